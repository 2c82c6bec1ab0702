// Independent reference values of the angel tests, computed with the npm package astronomy-engine
// 2.1.19:  npm install astronomy-engine@2.1.19 && node references_anges.mjs
// The natal Sun (15 June 1990 12:30 UT, apparent longitude of date), the Sun of 1 January 2024 0h UT,
// and the moments (from half a year before that day) the Sun reaches the starts and ends of the five periods of the angel of that day.
import * as A from 'astronomy-engine';

const natal = A.SunPosition(A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)))).elon;
const jour = A.SunPosition(A.MakeTime(new Date(Date.UTC(2024, 0, 1, 0, 0)))).elon;
const e0 = Math.floor(jour - natal + 0.00001);
const e = e0 - Math.floor(e0 / 72) * 72;
console.log(['natal', natal.toFixed(4), 'jour', jour.toFixed(4), 'e', e].join('\t'));
// Half a year before the day: the first passages after it.
const depart = A.MakeTime(new Date(Date.UTC(2023, 6, 3)));
for (let k = 0; k < 5; ++k) {
  for (let i = 0; i < 2; ++i) {
    const L = (e + natal + i + 72 * k) % 360;
    const p = A.SearchSunLongitude(L, depart, 366);
    console.log([k, i, L.toFixed(4), p.ut.toFixed(4), p.date.toISOString()].join('\t'));
  }
}
