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
