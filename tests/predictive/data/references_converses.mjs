// Independent reference moments of the converse secondary progressions to the natal chart
// (tests/e2e/test_recherche_dates.cpp), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_converses.mjs
// Day numbers are days from J2000.0 in universal time; longitudes are apparent geocentric, on the
// true ecliptic of date. The natal chart: 15 June 1990 12:30 UT. The converse chart of a date t is
// the sky a day before the birth for each tropical year of life: N - (t - N) / 365.24219647. Each
// line: the moving converse point, its angle ahead of the natal point, the natal point, the moment.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1990, 5, 15, 12, 30));
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString();
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon
  : b === 'Sun' ? A.SunPosition(T(ut)).elon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const converse = (t) => N - (t - N) / 365.24219647;
const d = (y, m, j) => J(Date.UTC(y, m - 1, j));
for (const body of ['Sun', 'Moon'])
  for (const target of ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'])
    for (const angle of [0, 60, 90, 120, 180, 240, 270, 300]) {
      const natal = geo(target, N);
      for (let t = d(2024, 1, 1); t < d(2027, 1, 1); t += 5) {
        const f = (u) => wrap(geo(body, converse(u)) - natal - angle);
        if ((f(t) < 0) !== (f(t + 5) < 0) && Math.abs(f(t)) < 30) {
          const r = bisect(f, t, t + 5);
          console.log(body + '\t' + angle + '\t' + target + '\t' + r.toFixed(6) + '\t' + iso(r));
        }
      }
    }
// Output (2024-01-01 to 2027-01-01):
//   Moon 180 Sun     8838.077052 2024-03-13T13:50:57Z
//   Moon 270 Moon    9098.664766 2024-11-29T03:57:15Z
//   Moon 240 Mars    9239.223323 2025-04-18T17:21:35Z
//   Moon 180 Mercury 9402.957369 2025-09-29T10:58:36Z
//   Moon 300 Saturn  9762.654416 2026-09-24T03:42:21Z
