// Independent reference of the angelic periods (command 305) written by the table tool for the day
// chart of the table tests (15 March 1965, 13:30 UT) and the moment 1 January 2024 0h UT, computed
// with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_anges_outil.mjs > references_anges_outil.tsv
// The natal angel is the Sun's five-degree span (apparent longitude of date), the angel of the day
// the whole degrees e of the Sun of the moment beyond the natal Sun, modulo 72; its five periods
// are the passages of the Sun over natal + e + 72 k and one degree further, each the passage
// nearest to the one before, the first the nearest to half a year before the moment (moved a year
// on when it falls more than three quarters of a year before the moment). Lines: "natal" angel; "day" angel; "period" k start end (UT day
// numbers from J2000.0).
import * as A from 'astronomy-engine';

const natal = A.SunPosition(A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)))).elon;
const moment = A.MakeTime(new Date(Date.UTC(2024, 0, 1, 0, 0)));
const jour = A.SunPosition(moment).elon;
const e0 = Math.floor(jour - natal + 0.00001);
const e = e0 - Math.floor(e0 / 72) * 72;
console.log(`natal\t${Math.floor(natal / 5) + 1}`);
console.log(`day\t${e + 1}`);
// The passage of the Sun over L nearest to the day number t.
function proche(L, t) {
  let meilleur = null;
  for (let s = t - 400; s < t + 400;) {
    const r = A.SearchSunLongitude(L, A.MakeTime(s), 380);
    if (!r) break;
    if (meilleur === null || Math.abs(r.ut - t) < Math.abs(meilleur - t)) meilleur = r.ut;
    s = r.ut + 10;
  }
  return meilleur;
}
let t = moment.ut - 365.24219647 / 2;
for (let k = 0; k < 5; ++k) {
  const p = [];
  for (let i = 0; i < 2; ++i) {
    const L = (e + natal + i + 72 * k) % 360;
    t = proche(L, t);
    if (k === 0 && i === 0 && t < moment.ut - 273.9316473525) t = proche(L, t + 365.24219647);
    p.push(t);
  }
  console.log(`period\t${k + 1}\t${p[0].toFixed(4)}\t${p[1].toFixed(4)}`);
}
