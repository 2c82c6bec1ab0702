// Independent reference instants of the lunation tests, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_lunaisons.mjs
// The new moons and the full moons (Moon-Sun ecliptic longitude difference 0 and 180 degrees)
// from 1 January 2024 0h UT, thirteen of each, as UT day numbers from J2000.0 and calendar text.
import * as A from 'astronomy-engine';

function liste(angle) {
  let t = A.MakeTime(new Date(Date.UTC(2024, 0, 1)));
  for (let k = 0; k < 13; ++k) {
    const p = A.SearchMoonPhase(angle, t, 40);
    console.log([angle, p.ut.toFixed(5), p.date.toISOString()].join('\t'));
    t = p.AddDays(1);
  }
}
liste(0);
liste(180);
// The Moon's apparent longitude on the true ecliptic of date at the new moon of 11 January 2024
// and at the full moon of 25 January 2024 (degrees).
for (const p of [A.SearchMoonPhase(0, A.MakeTime(new Date(Date.UTC(2024, 0, 1))), 40),
                 A.SearchMoonPhase(180, A.MakeTime(new Date(Date.UTC(2024, 0, 1))), 40)]) {
  console.log(['lune', p.ut.toFixed(5), A.Ecliptic(A.GeoVector('Moon', p, true)).elon.toFixed(4)].join('\t'));
}
// The full moon before the first new moon of the list (27 December 2023).
console.log(['pleine', A.SearchMoonPhase(180, A.MakeTime(new Date(Date.UTC(2023, 11, 20))), 40).ut.toFixed(5)].join('\t'));
