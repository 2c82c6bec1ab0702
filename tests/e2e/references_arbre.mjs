// Independent reference values of the tree of houses of the test natal chart (15 June 1990,
// 12:30 UT, Paris 48N52 002E21): the Ascendant and the Midheaven from the apparent sidereal time
// and the true obliquity of the npm package astronomy-engine 2.1.19, and the geocentric apparent
// longitudes of the planets (true equator and equinox of date), with their signs (0 Aries).
//   npm install astronomy-engine && node references_arbre.mjs
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const t = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const eps = A.e_tilt(t).tobl * rad;
const ramc = norm(A.SiderealTime(t) * 15 + lonE) * rad;
const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) / rad);
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad);
function longitude(body) {
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(body, t, true)));
  const ra = e.ra * 15 * rad, dec = e.dec * rad;
  return norm(Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) / rad);
}
const noms = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
console.log('ASC', asc.toFixed(4), 'sign', Math.floor(asc / 30), 'MC', mc.toFixed(4), 'sign', Math.floor(mc / 30));
for (const n of noms) { const l = longitude(A.Body[n]); console.log(n, l.toFixed(4), 'sign', Math.floor(l / 30)); }
