// Independent reference moments of the risings table, of the eclipses of the aspectarian and of
// the converse transits (tests/predictive/test_levers_zones.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_levers.mjs
// Day numbers are days from J2000.0 in universal time. Risings and settings are the geocentric
// centre of the body on the true horizon (no refraction, no parallax), from its apparent
// equatorial coordinates of date and the apparent sidereal time; the MC and IC passages are hour
// angles 0 and 12 h. The place: 2°21' E, 48°52' N.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString();
const T = (ut) => A.MakeTime(ut);
const lon = 2 + 21 / 60, phi = (48 + 52 / 60) * Math.PI / 180;
function eq(body, ut) {
  const t = T(ut);
  const v = A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(body, t, true));
  return A.EquatorFromVector(v);
}
const wrap12 = (h) => ((h % 24) + 36) % 24 - 12;
function hourAngle(body, ut) { return wrap12(A.SiderealTime(T(ut)) + lon / 15 - eq(body, ut).ra); }
function alt(body, ut) {
  const e = eq(body, ut), d = e.dec * Math.PI / 180, H = hourAngle(body, ut) * Math.PI / 12;
  return Math.asin(Math.sin(phi) * Math.sin(d) + Math.cos(phi) * Math.cos(d) * Math.cos(H));
}
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const day = J(Date.UTC(2024, 2, 1));
console.log('day ' + day);
for (const body of ['Sun', 'Moon', 'Mars', 'Jupiter']) {
  const out = [];
  const step = 10 / 1440;
  for (let t = day - 1 / 24; t < day + 1; t += step) {
    const a0 = alt(body, t), a1 = alt(body, t + step);
    if (a0 < 0 && a1 >= 0) out.push(['rise', bisect((u) => alt(body, u), t, t + step)]);
    if (a0 >= 0 && a1 < 0) out.push(['set', bisect((u) => alt(body, u), t, t + step)]);
    const h0 = hourAngle(body, t), h1 = hourAngle(body, t + step);
    if (h0 < 0 && h1 >= 0 && h1 - h0 < 1) out.push(['MC', bisect((u) => hourAngle(body, u), t, t + step)]);
    const g = (u) => wrap12(hourAngle(body, u) + 12);
    if (g(t) < 0 && g(t + step) >= 0 && g(t + step) - g(t) < 1) out.push(['IC', bisect(g, t, t + step)]);
  }
  for (const [k, r] of out) console.log(body + '\t' + k + '\t' + r.toFixed(6) + '\t' + iso(r));
}
// The converse transits (596): the sky as far before the birth (15 June 1990 12:30 UT) as the date
// is after it; the converse Sun reaches natal Mars (apparent longitude of date) on the date below.
{
  const N = J(Date.UTC(1990, 5, 15, 12, 30));
  const mars = A.Ecliptic(A.GeoVector('Mars', T(N), true)).elon;
  const f = (u) => ((A.SunPosition(T(2 * N - u)).elon - mars) % 360 + 540) % 360 - 180;
  for (let t = J(Date.UTC(2024, 0, 1)); t < J(Date.UTC(2025, 0, 1)); t += 1)
    if ((f(t) < 0) !== (f(t + 1) < 0) && Math.abs(f(t)) < 10) {
      const r = bisect(f, t, t + 1);
      console.log('converse\tSun-Mars\t' + r.toFixed(6) + '\t' + iso(r));
    }
}
// The eclipses of 2024 (greatest eclipse, UT).
let e = A.SearchGlobalSolarEclipse(T(J(Date.UTC(2024, 0, 1))));
while (e.peak.ut < J(Date.UTC(2025, 0, 1))) {
  console.log('solar\t' + e.kind + '\t' + e.peak.ut.toFixed(6) + '\t' + iso(e.peak.ut));
  e = A.NextGlobalSolarEclipse(e.peak);
}
let l = A.SearchLunarEclipse(T(J(Date.UTC(2024, 0, 1))));
while (l.peak.ut < J(Date.UTC(2025, 0, 1))) {
  console.log('lunar\t' + l.kind + '\t' + l.peak.ut.toFixed(6) + '\t' + iso(l.peak.ut));
  l = A.NextLunarEclipse(l.peak);
}
