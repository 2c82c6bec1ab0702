// Independent reference of the table of the oblique ascensions of the Ascendant's semi-arcs (command
// 541) written by the table tool for the day chart of the table tests (15 March 1965, 13:30 UT, Paris
// 48°52' N, 2°21' E), computed with the npm package astronomy-engine 2.1.19 (apparent sidereal time,
// true obliquity of date) and the textbook relations of the sphere (J. Meeus, Astronomical
// Algorithms, 2nd ed., ch. 13: ecliptic to equator; the rising degree of a sidereal time):
//   npm install astronomy-engine@2.1.19 && node references_ascensions_obliques.mjs > references_ascensions_obliques.tsv
// The Ascendant stands on the eastern horizon; its semi-diurnal arc S = acos(-tan(phi) tan(dec)).
// Row 0 is its oblique ascension, alpha - (S - 90); rows 1 to 6 add a third of S each, rows 7 to 11 a
// third of 180 - S each; each row's rising degree is the Ascendant of the sidereal time that puts
// that oblique ascension on the eastern horizon (RAMC = oblique ascension - 90).
// Lines: row, oblique ascension in degrees, rising degree (tropical longitude) in degrees.
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const eps = A.e_tilt(t).tobl * rad;
const phi = (48 + 52 / 60) * rad;
const ascendant = (ramc) =>
  norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(phi) * Math.sin(eps))) / rad);
const ramc = (A.SiderealTime(t) * 15 + 2 + 21 / 60) * rad;
const asc = ascendant(ramc) * rad;
const dec = Math.asin(Math.sin(eps) * Math.sin(asc));
const ra = Math.atan2(Math.cos(eps) * Math.sin(asc), Math.cos(asc));
const S = Math.acos(-Math.tan(phi) * Math.tan(dec));
let o = ra - (S - Math.PI / 2);
for (let i = 0; i < 12; ++i) {
  if (i > 0) o += (i <= 6 ? S : Math.PI - S) / 3;
  console.log(`${i}\t${norm(o / rad).toFixed(4)}\t${ascendant(o - Math.PI / 2).toFixed(4)}`);
}
