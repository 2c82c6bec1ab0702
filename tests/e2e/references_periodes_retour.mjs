// Independent reference values of the seven periods of the solar return of the traditional tables'
// day chart (15 March 1965, 13:30 UT, Paris) for the year of 1 June 2020, from the npm package
// astronomy-engine 2.1.19: the moment of the return (the Sun back at its natal apparent longitude of
// date) and the seven planets of the return in increasing longitude. The Lord of the Year is the
// domicile ruler of the Ascendant's sign (7°42' Leo) profected one sign a year: 55 years on, Pisces,
// Jupiter.
//   npm install astronomy-engine && node references_periodes_retour.mjs
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
function longitude(body, t) {
  const eps = A.e_tilt(t).tobl * rad;
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(A.Body[body], t, true)));
  const ra = e.ra * 15 * rad, dec = e.dec * rad;
  return norm(Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) / rad);
}
const natal = longitude('Sun', A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30))));
let t = A.MakeTime(new Date(Date.UTC(2020, 2, 14)));
for (let i = 0; i < 20; i++) t = t.AddDays(-(((longitude('Sun', t) - natal + 540) % 360) - 180) / 0.9856);
console.log('return', t.date.toISOString());
const planets = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const ordre = planets.map((p) => [p, longitude(p, t)]).sort((a, b) => a[1] - b[1]);
console.log(ordre.map(([p, l]) => `${p} ${l.toFixed(2)}`).join(', '));
