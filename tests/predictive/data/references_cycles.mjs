// Independent reference moments of the cycle starts of a chart
// (tests/e2e/test_tableaux_points_liste.cpp), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_cycles.mjs
// The chart: 15 June 1990 12:30 UT. For each pair of the bodies Sun to Pluto, the latest exact
// conjunction in geocentric apparent longitude (true ecliptic of date) of the year before the
// chart; day numbers from J2000.0 in UT, and the longitude of the conjunction.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const R = J(Date.UTC(1990, 5, 15, 12, 30));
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
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const pas = 0.1;
for (let i = 0; i < corps.length; ++i)
  for (let j = i + 1; j < corps.length; ++j) {
    const f = (u) => wrap(geo(corps[i], u) - geo(corps[j], u));
    let dernier = null;
    for (let t = R - 365.24219647; t < R; t += pas) {
      const b = Math.min(t + pas, R);
      if ((f(t) < 0) !== (f(b) < 0) && Math.abs(f(t)) < 90) dernier = bisect(f, t, b);
    }
    if (dernier !== null)
      console.log(i + '\t' + j + '\t' + dernier.toFixed(6) + '\t' + geo(corps[i], dernier).toFixed(4) + '\t' + iso(dernier));
  }
// Output: 33 pairs (Sun-Jupiter, and the pairs of Jupiter, Uranus and Pluto with the slower
// bodies, met no conjunction in the year), among them:
//   0  3  -3634.553312  298.5874  1990-01-18T22:43:13Z   Sun and Venus
//   1  6  -3490.999982  294.2580  1990-06-11T12:00:01Z   Moon and Saturn
//   2  5  -3834.783124   83.8736  1989-07-02T17:12:18Z   Mercury and Jupiter
//   4  9  -3686.728482  225.9190  1989-11-27T18:30:59Z   Mars and Pluto
//   6  8  -3701.021024  280.3640  1989-11-13T11:29:43Z   Saturn and Neptune (the last of three)
