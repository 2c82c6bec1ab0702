// Independent reference moments of the transits to the progressions (command 400,
// tests/e2e/test_transits_menu.cpp), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_progressions.mjs
// Day numbers are days from J2000.0 in universal time. Geocentric longitudes are apparent, on the
// true ecliptic of date. The natal chart: 15 June 1990 12:30 UT at 2°21' E, 48°52' N. The
// progressed chart of a date: the sky a day after the birth for each tropical year of life.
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
const progresse = (t) => N + (t - N) / 365.24219647;
const show = (name, r) => console.log(name + '\t' + r.toFixed(6) + '\t' + iso(r));
const d = (y, m, j) => J(Date.UTC(y, m - 1, j));

// The transiting Sun on the progressed Sun, and on the progressed Moon, in 2024; the transiting
// Mars square (90 degrees behind) the progressed Moon. Each crossing where the moving body passes
// the progressed one, found on a one-day grid and bisected.
for (const [name, body, target, angle] of [['Sun on the progressed Sun', 'Sun', 'Sun', 0],
                                           ['Sun on the progressed Moon', 'Sun', 'Moon', 0],
                                           ['Mars 90 deg behind the progressed Moon', 'Mars', 'Moon', -90]])
  for (let t = d(2024, 1, 1); t < d(2025, 1, 1); t += 1) {
    const f = (u) => wrap(geo(body, u) - geo(target, progresse(u)) - angle);
    if (f(t) < 0 && f(t + 1) >= 0) show(name, bisect(f, t, t + 1));
  }
// The progressed Sun and Moon at 1 January 2024 0h UT.
console.log('progressed Sun ' + geo('Sun', progresse(d(2024, 1, 1))).toFixed(4)
  + ', Moon ' + geo('Moon', progresse(d(2024, 1, 1))).toFixed(4));
