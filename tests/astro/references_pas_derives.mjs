// Independent reference instants of the stepped lunation charts and lunar returns, computed with
// the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_pas_derives.mjs
// Printed as UT day numbers from J2000.0 (2000 January 1, 12h UT) and calendar text:
// - the full moons (Moon - Sun ecliptic longitude 180 degrees) from 1 December 2023;
// - the Moon's apparent ecliptic longitude of date of the natal chart 1975 January 23, 16:48 UT,
//   then the moments from 1 December 2023 at which the Moon comes back to it (lunar returns).
import * as A from 'astronomy-engine';

let t = A.MakeTime(new Date(Date.UTC(2023, 11, 1)));
for (let k = 0; k < 4; ++k) {
  const p = A.SearchMoonPhase(180, t, 40);
  console.log(['pleine', p.ut.toFixed(5), p.date.toISOString()].join('\t'));
  t = p.AddDays(1);
}
const natal = A.MakeTime(new Date(Date.UTC(1975, 0, 23, 16, 48)));
const lune = A.Ecliptic(A.GeoVector('Moon', natal, true)).elon;
console.log(['lune natale', lune.toFixed(5)].join('\t'));
// Bisection of the Moon's longitude (of date, with aberration) against the natal value.
const ecart = (u) => {
  const e = A.Ecliptic(A.GeoVector('Moon', A.MakeTime(u), true)).elon - lune;
  return ((e + 540) % 360) - 180;
};
let u = A.MakeTime(new Date(Date.UTC(2023, 11, 1))).ut;
for (let k = 0; k < 4; ++k) {
  let a = u;
  while (!(ecart(a) < 0 && ecart(a + 0.25) >= 0)) a += 0.25;
  let b = a + 0.25;
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2;
    if (ecart(m) < 0) a = m; else b = m;
  }
  console.log(['retour', a.toFixed(5), A.MakeTime(a).date.toISOString()].join('\t'));
  u = a + 20;
}
