// Independent reference times of the transits text's test, computed with the npm package
// astronomy-engine 2.1.19 (apparent geocentric longitudes on the true ecliptic of date):
//   npm install astronomy-engine@2.1.19 && node references_texte_transits.mjs
// The natal Sun of the test chart (1990 May 15, 14:30 UT, JD 2448027.104167) and the exact passes
// of transiting Jupiter and Saturn over the aspects of that Sun from 2022 January 1 to 2028
// January 1. Day numbers are days from J2000.0 in universal time.
import * as A from 'astronomy-engine';

const natal = A.MakeTime(2448027.104167 - 2451545.0);
const lonOf = (body, ut) => {
  const t = A.MakeTime(ut);
  return A.Ecliptic(A.GeoVector(body, t, true)).elon;
};
const soleil = A.SunPosition(natal).elon;
console.log('natal Sun', soleil.toFixed(4));
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const from = A.MakeTime(new Date(Date.UTC(2022, 0, 1))).ut;
const to = A.MakeTime(new Date(Date.UTC(2028, 0, 1))).ut;
for (const body of [A.Body.Jupiter, A.Body.Saturn]) {
  for (const angle of [0, 60, 90, 120, 180, 240, 270, 300]) {
    const f = (u) => wrap(lonOf(body, u) - soleil - angle);
    for (let t = from; t < to; t += 1) {
      const a = f(t), b = f(t + 1);
      if ((a < 0) !== (b < 0) && Math.abs(a - b) < 10) {
        const u = bisect(f, t, t + 1);
        console.log(body, angle, u.toFixed(4), new Date(Date.UTC(2000, 0, 1, 12) + u * 86400000).toISOString());
      }
    }
  }
}
