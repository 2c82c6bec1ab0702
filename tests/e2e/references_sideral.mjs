// Independent reference of the sidereal chart of the test day chart (15 March 1965, 13:30 UT,
// Paris 48N52 002E21), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_sideral.mjs
// - the Sun's apparent geocentric ecliptic longitude of date (degrees, tropical);
// - the Lahiri offset of the date: the sidereal zero point, 23°51'25.532" east of the J2000
//   equinox on the J2000 ecliptic (the Indian Astronomical Ephemeris value at 2000-01-01),
//   carried to the true ecliptic and equinox of date by astronomy-engine's precession and
//   nutation;
// - the Sun's sidereal longitude: the difference;
// - the mean lunar node (Meeus, Astronomical Algorithms, 2nd ed., eq. 47.7, T in Julian centuries
//   of TT from J2000.0), tropical and sidereal.
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const soleil = A.SunPosition(t).elon;
const zero = 23 + 51 / 60 + 25.532 / 3600;
const eclJ2000 = new A.Vector(Math.cos(zero * rad), Math.sin(zero * rad), 0, t);
const eqj = A.RotateVector(A.Rotation_ECL_EQJ(), eclJ2000);
const ect = A.RotateVector(A.Rotation_EQJ_ECT(t), eqj);
const ayanamsa = norm(Math.atan2(ect.y, ect.x) / rad);
console.log('sun_tropical_deg', soleil.toFixed(5));
console.log('lahiri_offset_deg', ayanamsa.toFixed(5));
console.log('sun_sidereal_deg', norm(soleil - ayanamsa).toFixed(5));
const T = t.tt / 36525;
const noeud = norm(125.0445479 - 1934.1362891 * T + 0.0020754 * T * T + T * T * T / 467441 - T ** 4 / 60616000);
console.log('mean_node_tropical_deg', noeud.toFixed(5));
console.log('mean_node_sidereal_deg', norm(noeud - ayanamsa).toFixed(5));
