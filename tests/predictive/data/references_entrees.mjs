// Independent reference moments of the sign ingresses written to the ingress files
// (tests/predictive/test_export_entrees.cpp), computed with the npm package astronomy-engine
// 2.1.19: npm install astronomy-engine@2.1.19 && node references_entrees.mjs
// Apparent geocentric longitudes on the true ecliptic of date; day numbers from J2000.0 in UT.
// Each line: the body, the sign entered (0 Aries .. 11 Pisces), the motion (D direct, R
// retrograde), the day number and the UT moment.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString();
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon
  : b === 'Sun' ? A.SunPosition(T(ut)).elon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const d = (y, m, j) => J(Date.UTC(y, m - 1, j));
for (const [body, from, to, step] of [['Moon', d(2024, 1, 1), d(2024, 1, 15), 0.05],
                                       ['Mercury', d(2024, 7, 1), d(2024, 10, 1), 0.25]])
  for (let t = from; t < to; t += step) {
    const s0 = Math.floor(geo(body, t) / 30), s1 = Math.floor(geo(body, t + step) / 30);
    if (s0 === s1) continue;
    const direct = (s1 - s0 + 12) % 12 === 1;
    const edge = (direct ? s1 : s0) * 30;
    const r = bisect((u) => ((geo(body, u) - edge + 540) % 360) - 180, t, t + step);
    console.log(body + '\t' + s1 + '\t' + (direct ? 'D' : 'R') + '\t' + r.toFixed(6) + '\t' + iso(r));
  }
