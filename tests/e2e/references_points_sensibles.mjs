// Independent reference values of the list of sensitive points of the test natal chart (15 June
// 1990, 12:30 UT, Paris 48N52 002E21), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_points_sensibles.mjs
// Prints the Sun's apparent longitude of date, the Ascendant and the Midheaven (degrees), the
// angles from the apparent sidereal time and the true obliquity.
import * as A from 'astronomy-engine';
const t = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const lat = 48 + 52/60, lonE = 2 + 21/60;
const rad = Math.PI/180, norm = x => ((x % 360) + 360) % 360;
const sun = A.SunPosition(t).elon;
const eps = A.e_tilt(t).tobl;
const ramc = norm(A.SiderealTime(t) * 15 + lonE);
const mc = norm(Math.atan2(Math.sin(ramc*rad), Math.cos(ramc*rad)*Math.cos(eps*rad)) / rad);
const asc = norm(Math.atan2(Math.cos(ramc*rad), -(Math.sin(ramc*rad)*Math.cos(eps*rad) + Math.tan(lat*rad)*Math.sin(eps*rad))) / rad);
console.log('sun', sun.toFixed(5), 'asc', asc.toFixed(5), 'mc', mc.toFixed(5));
