// Independent reference times of the transit engine's tests, computed with the npm package
// astronomy-engine 2.1.19 (apparent geocentric longitudes on the true ecliptic of date):
//   npm install astronomy-engine@2.1.19 && node references_transits.mjs > references_transits.tsv
// Day numbers are days from J2000.0 in universal time (astronomy-engine's AstroTime.ut).
// Lines: kind, body, value, day number.
//   phase    Moon  0|180     <day>   new moon (Moon - Sun = 0) or full moon (180) of 2024
//   ingress  Moon  <sign 0-11> <day> the Moon enters a sign in January 2024
//   conjunction Jupiter 0 <day>      Jupiter passes Uranus in longitude in 2024
import * as A from 'astronomy-engine';

const from = A.MakeTime(new Date(Date.UTC(2024, 0, 1))).ut;
const to = A.MakeTime(new Date(Date.UTC(2025, 0, 1))).ut;
const out = [];

for (const phase of [0, 180]) {
  let t = A.MakeTime(from);
  for (;;) {
    const r = A.SearchMoonPhase(phase, t, 40);
    if (!r || r.ut >= to) break;
    out.push(['phase', 'Moon', phase, r.ut.toFixed(6)]);
    t = r.AddDays(1);
  }
}

const lon = (ut) => A.EclipticGeoMoon(A.MakeTime(ut)).lon;
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const finJanvier = A.MakeTime(new Date(Date.UTC(2024, 1, 1))).ut;
for (let t = from; t < finJanvier; t += 0.25) {
  const s0 = Math.floor(lon(t) / 30), s1 = Math.floor(lon(t + 0.25) / 30);
  if (s0 !== s1) {
    const L = 30 * s1;
    const s = bisect((u) => wrap(lon(u) - L), t, t + 0.25);
    out.push(['ingress', 'Moon', s1, s.toFixed(6)]);
  }
}

const lonP = (b, ut) => A.Ecliptic(A.GeoVector(b, A.MakeTime(ut), true)).elon;
for (let t = from; t < to; t += 1) {
  const d0 = wrap(lonP('Jupiter', t) - lonP('Uranus', t)), d1 = wrap(lonP('Jupiter', t + 1) - lonP('Uranus', t + 1));
  if ((d0 < 0) !== (d1 < 0) && Math.abs(d0 - d1) < 90)
    out.push(['conjunction', 'Jupiter', 0,
              bisect((u) => wrap(lonP('Jupiter', u) - lonP('Uranus', u)), t, t + 1).toFixed(6)]);
}

out.sort((a, b) => a[0].localeCompare(b[0]) || Number(a[3]) - Number(b[3]));
for (const l of out) console.log(l.join('\t'));
