// Independent reference values of the point menu's search on the natal Sun of the test chart
// (15 June 1990, 12:30 UT: the Sun at 84.14937°, apparent longitude of date), computed with the
// npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_passages_mars.mjs
// Prints each moment (days from J2000.0, UT) at which Mars' apparent geocentric longitude on the
// true ecliptic of date crosses the natal Sun from 2022 to 2025, with Mars' speed (degrees a day):
// three crossings, Mars turning retrograde between the first two and direct between the last two.
import * as A from 'astronomy-engine';

const target = 84.14937477146961;
function lon(ut) {
  const t = A.MakeTime(ut);
  const v = A.GeoVector(A.Body.Mars, t, true);
  return A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), v)).lon;
}
const diff = (ut) => ((lon(ut) - target + 540) % 360) - 180;
let prev = diff(8200);
for (let d = 8200.5; d < 9500; d += 0.5) {
  const x = diff(d);
  if (Math.sign(x) !== Math.sign(prev) && Math.abs(x - prev) < 10) {
    let a = d - 0.5, b = d;
    for (let i = 0; i < 60; i++) {
      const m = (a + b) / 2;
      if (Math.sign(diff(m)) === Math.sign(diff(a))) a = m; else b = m;
    }
    const v = (lon(a + 0.01) - lon(a - 0.01)) / 0.02;
    console.log(a.toFixed(6), new Date(Date.UTC(2000, 0, 1, 12) + a * 86400000).toISOString(), v.toFixed(4));
  }
  prev = x;
}
