// Independent reference times of the planets' passages of the statistics, computed with the npm
// package astronomy-engine 2.1.19 (apparent geocentric longitudes on the true ecliptic of date):
//   npm install astronomy-engine@2.1.19 && node references_passages.mjs
// The natal chart of 15 June 1990 12:30 UT; the search starts twenty years later (day number
// -3486.979167 + 7304.8439294, days from J2000.0 in UT). Lines: body, event (R or D station, or the
// angle transit - natal Sun in degrees), day number, the body's speed in degrees a day.
import * as A from 'astronomy-engine';

const natal = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const soleil = A.SunPosition(natal).elon;
const debut = natal.ut + 7304.8439294, fin = 6600;
const lon = (b, ut) => A.Ecliptic(A.GeoVector(b, A.MakeTime(ut), true)).elon;
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
const vitesse = (b, ut) => wrap(lon(b, ut + 0.01) - lon(b, ut - 0.01)) / 0.02;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const out = [];
for (const b of ['Jupiter', 'Saturn', 'Uranus']) {
  for (let t = debut; t < fin; t += 1) {
    const v0 = vitesse(b, t), v1 = vitesse(b, t + 1);
    if ((v0 < 0) !== (v1 < 0)) out.push([b, v0 > 0 ? 'R' : 'D', bisect((u) => vitesse(b, u), t, t + 1), 0]);
    for (const a of [0, 60, 90, 120, 180, 240, 270, 300]) {
      const f = (u) => wrap(lon(b, u) - soleil - a);
      const d0 = f(t), d1 = f(t + 1);
      if ((d0 < 0) !== (d1 < 0) && Math.abs(d0 - d1) < 90) {
        const s = bisect(f, t, t + 1);
        out.push([b, a, s, vitesse(b, s)]);
      }
    }
  }
}
out.sort((x, y) => x[2] - y[2]);
for (const l of out) console.log([l[0], l[1], l[2].toFixed(5), l[3].toFixed(4)].join('\t'));
