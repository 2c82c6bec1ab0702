// Independent reference of the karmic data table of the day chart (15 March 1965, 13:30 UT,
// Paris), computed with the npm package astronomy-engine 2.1.19 and the mean lunar node of
// J. Meeus, Astronomical Algorithms (2nd ed.), eq. 47.7:
//   npm install astronomy-engine@2.1.19 && node references_karmique.mjs
// Prints, for the Sun to Pluto, the apparent geocentric longitude of date, the distance from the
// mean node axis (0..90 degrees) and the nearer node; then the real dates (day numbers from 2000
// January 1 12h UT, a day after the birth for a year of life) at which the progressed Moon meets
// the natal Sun to Pluto in the first 999 months.
import * as A from 'astronomy-engine';

const norm = (x) => ((x % 360) + 360) % 360;
const naissance = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const rot = (t) => A.Rotation_EQJ_ECT(t);
const lon = (body, t) => {
  if (body === 'Sun') return A.SunPosition(t).elon;
  if (body === 'Moon') return A.EclipticGeoMoon(t).lon;
  return A.SphereFromVector(A.RotateVector(rot(t), A.GeoVector(A.Body[body], t, true))).lon;
};
// Meeus 47.7, T in Julian centuries of TT from J2000.0.
const T = naissance.tt / 36525;
const noeud = norm(125.0445479 - 1934.1362891 * T + 0.0020754 * T * T + T * T * T / 467441 - T * T * T * T / 60616000);
console.log(`Node\t${noeud.toFixed(4)}`);
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const natal = {};
for (const b of corps) {
  const l = lon(b, naissance);
  natal[b] = l;
  let d = Math.abs(((noeud - l + 540) % 360) - 180);
  const nord = d <= 90;
  if (!nord) d = 180 - d;
  console.log([b, l.toFixed(4), d.toFixed(4), nord ? 'North' : 'South'].join('\t'));
}
const annee = 365.24219647;
const fin = 999 / 12;   // days of ephemeris
for (const b of corps) {
  if (b === 'Moon') continue;
  let precedent = null;
  for (let j = 0; j <= fin; j += 0.02) {
    const t = naissance.AddDays(j);
    const d = ((lon('Moon', t) - natal[b] + 540) % 360) - 180;
    if (precedent !== null && precedent.d < 0 && d >= 0) {
      let a = precedent.j, c = j;
      for (let k = 0; k < 40; ++k) {
        const m = (a + c) / 2;
        const dm = ((lon('Moon', naissance.AddDays(m)) - natal[b] + 540) % 360) - 180;
        if (dm < 0) a = m; else c = m;
      }
      console.log(['Moon', b, (naissance.ut + a * annee).toFixed(4)].join('\t'));
    }
    precedent = {j, d};
  }
}
