// Independent reference values of the symbolic-degrees text on Anne Martin's chart (1990 May 15,
// 14:30 UT, Lyon 45N45 004E51), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_degres.mjs
// Prints, one per line: the point and its apparent geocentric ecliptic longitude of date in
// degrees (Sun to Pluto), then the Midheaven and the Ascendant from the local apparent sidereal
// time and the true obliquity; then the degree begun, 1 to 360, that the text reads for it.
import * as A from 'astronomy-engine';

const lat = 45.75, lonE = 4.85;
const t = A.MakeTime(new Date(Date.UTC(1990, 4, 15, 14, 30)));
const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const out = [];
for (const b of ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto']) {
  const v = A.GeoVector(A.Body[b], t, true);
  // Ecliptic of date: rotate the equatorial-of-date vector by the true obliquity.
  const e = A.e_tilt(t).tobl * rad;
  const r = A.RotateVector(A.Rotation_EQJ_EQD(t), v);
  const lon = norm(Math.atan2(r.y * Math.cos(e) + r.z * Math.sin(e), r.x) / rad);
  out.push([b, lon]);
}
const e = A.e_tilt(t).tobl * rad;
const ramc = norm(A.SiderealTime(t) * 15 + lonE) * rad;
const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(e)) / rad);
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(e) + Math.tan(lat * rad) * Math.sin(e))) / rad);
out.push(['Midheaven', mc], ['Ascendant', asc]);
for (const [n, l] of out) console.log(n, l.toFixed(4), String(Math.floor(l) + 1).padStart(3, '0'));
