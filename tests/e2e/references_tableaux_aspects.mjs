// Independent reference values of the aspect tables of the day test chart of the point lists
// (15 March 1965, 13:30 UT, Paris 48N52 002E21), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_tableaux_aspects.mjs
// Apparent geocentric ecliptic longitudes of date (true equinox) and declinations of the ten
// planets; the Ascendant and the MC from the apparent sidereal time and the true obliquity; the
// true lunar node as the osculating node of the Moon's orbit (the ecliptic of date crossed by the
// plane of the Moon's geocentric position and velocity).
// Prints: each body's longitude and declination, then the antiscia (sum of longitudes near 180)
// and contra-antiscia (near 0/360) within 2 degrees, the parallels and contra-parallels of
// declination within 1 degree, and each planet's distance from the nearer node.
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const norm = (x) => ((x % 360) + 360) % 360;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const eps = A.e_tilt(t).tobl;
const rad = Math.PI / 180;
const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const rows = [];
for (const b of bodies) {
  let lon, latb;
  if (b === 'Sun') { const s = A.SunPosition(t); lon = s.elon; latb = s.elat; }
  else if (b === 'Moon') { const m = A.EclipticGeoMoon(t); lon = m.lon; latb = m.lat; }
  else {
    const v = A.GeoVector(b, t, true);
    const e = A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), v));
    lon = e.lon; latb = e.lat;
  }
  const dec = Math.asin(Math.sin(latb * rad) * Math.cos(eps * rad) + Math.cos(latb * rad) * Math.sin(eps * rad) * Math.sin(lon * rad)) / rad;
  rows.push([b, norm(lon), dec]);
}
const ramc = norm(A.SiderealTime(t) * 15 + lonE) * rad;
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps * rad) + Math.tan(lat * rad) * Math.sin(eps * rad))) / rad);
const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps * rad)) / rad);
const decOf = (l) => Math.asin(Math.cos(eps * rad) * 0 + Math.sin(eps * rad) * Math.sin(l * rad)) / rad;
rows.push(['Asc', asc, decOf(asc)], ['MC', mc, decOf(mc)]);
// The osculating node: h = r x v in the ecliptic of date; the ascending node lies along z x h.
const dt = 1 / 1440;
const m0 = A.RotateVector(A.Rotation_EQJ_ECT(t), A.GeoMoon(t));
const t1 = t.AddDays(dt);
const m1 = A.RotateVector(A.Rotation_EQJ_ECT(t1), A.GeoMoon(t1));
const v = [(m1.x - m0.x) / dt, (m1.y - m0.y) / dt, (m1.z - m0.z) / dt];
const h = [m0.y * v[2] - m0.z * v[1], m0.z * v[0] - m0.x * v[2], m0.x * v[1] - m0.y * v[0]];
const node = norm(Math.atan2(h[0], -h[1]) / rad);
for (const [n, l, d] of rows) console.log(n, l.toFixed(4), d.toFixed(4));
console.log('TrueNode', node.toFixed(4));
for (let i = 0; i < rows.length; ++i)
  for (let j = i + 1; j < rows.length; ++j) {
    const s = norm(rows[i][1] + rows[j][1]);
    const anti = Math.abs(s - 180), contra = Math.min(s, 360 - s);
    if (anti < 2) console.log('antiscion', rows[i][0], rows[j][0], anti.toFixed(4));
    if (contra < 2) console.log('contra-antiscion', rows[i][0], rows[j][0], contra.toFixed(4));
    const [di, dj] = [rows[i][2], rows[j][2]];
    if (Math.abs(di - dj) < 1 && Math.sign(di) === Math.sign(dj)) console.log('parallel', rows[i][0], rows[j][0], Math.abs(di - dj).toFixed(4));
    if (Math.abs(di + dj) < 1 && Math.sign(di) !== Math.sign(dj)) console.log('contra-parallel', rows[i][0], rows[j][0], Math.abs(di + dj).toFixed(4));
  }
for (const [n, l] of rows.slice(0, 10)) {
  const d = Math.abs(((l - node + 540) % 360) - 180);
  console.log('node-distance', n, d <= 90 ? 'north' : 'south', (d <= 90 ? d : 180 - d).toFixed(4));
}
