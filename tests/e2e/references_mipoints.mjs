// Independent reference values of the midpoint lists and of the astronomical points of the day
// chart of the point-list tests (15 March 1965, 13:30 UT, Paris 48N52 002E21), computed with the
// npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_mipoints.mjs
// Prints the apparent geocentric longitudes of date of the Sun to Pluto, the Ascendant and MC from
// the apparent sidereal time and the true obliquity, the East point (the Ascendant of the same
// sidereal time at latitude 0) and the nearer midpoints of the planet pairs.
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const norm = (x) => ((x % 360) + 360) % 360;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const eps = A.e_tilt(t).tobl * Math.PI / 180;
const ramc = ((A.SiderealTime(t) * 15 + lonE) % 360) * Math.PI / 180;
const ascendant = (phi) => norm(Math.atan2(Math.cos(ramc),
  -(Math.sin(ramc) * Math.cos(eps) + Math.tan(phi * Math.PI / 180) * Math.sin(eps))) * 180 / Math.PI);
const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) * 180 / Math.PI);
const rot = A.Rotation_EQJ_ECT(t);
const lon = (body) => {
  if (body === A.Body.Sun) return A.SunPosition(t).elon;
  if (body === A.Body.Moon) return A.EclipticGeoMoon(t).lon;
  const eqj = A.GeoVector(body, t, true);
  return A.SphereFromVector(A.RotateVector(rot, eqj)).lon;
};
const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const l = bodies.map((b) => lon(A.Body[b]));
bodies.forEach((b, i) => console.log(`${b}\t${l[i].toFixed(4)}`));
console.log(`Asc\t${ascendant(lat).toFixed(4)}\nMC\t${mc.toFixed(4)}\nEast point\t${ascendant(0).toFixed(4)}`);
const milieu = (a, b) => { const d = norm(b - a); return norm(d <= 180 ? a + d / 2 : a + d / 2 + 180); };
for (let i = 0; i < 10; ++i)
  for (let j = i + 1; j < 10; ++j) console.log(`${bodies[i]}/${bodies[j]}\t${milieu(l[i], l[j]).toFixed(4)}`);
// The stations of Mercury to Pluto before and after the chart's moment: the days where the
// apparent longitude of date stops moving (its daily motion changes sign), found by bisection.
const jour0 = t.ut;
const vitesse = (b, ut) => {
  const a = lonAt(b, ut - 0.5), c = lonAt(b, ut + 0.5);
  return ((c - a + 540) % 360) - 180;
};
function lonAt(b, ut) {
  const tt = A.MakeTime(ut);
  const r = A.Rotation_EQJ_ECT(tt);
  return A.SphereFromVector(A.RotateVector(r, A.GeoVector(A.Body[b], tt, true))).lon;
}
for (const b of bodies.slice(2)) {
  const found = [];
  for (const sens of [-1, 1]) {
    for (let d = 0; d < 800; ++d) {
      const u1 = jour0 + sens * d, u2 = jour0 + sens * (d + 1);
      if (Math.sign(vitesse(b, u1)) !== Math.sign(vitesse(b, u2))) {
        let lo = Math.min(u1, u2), hi = Math.max(u1, u2);
        const s0 = Math.sign(vitesse(b, lo));
        for (let k = 0; k < 40; ++k) { const m = (lo + hi) / 2; if (Math.sign(vitesse(b, m)) === s0) lo = m; else hi = m; }
        const kind = s0 > 0 ? 'r' : 'd';
        const date = A.MakeTime(lo).date.toISOString().slice(0, 16);
        found.push(`${sens < 0 ? 'before' : 'after'} ${kind} ${date} ${lonAt(b, lo).toFixed(2)} ${lo.toFixed(2)}`);
        break;
      }
    }
  }
  console.log(`${b}\t${found.join('\t')}`);
}
