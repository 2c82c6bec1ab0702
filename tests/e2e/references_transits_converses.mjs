// Independent reference values of the transits to the natal chart asked as a converse table over
// 2024 (test chart 15 June 1990, 12:30 UT): the sky as far before the birth as the date is after
// it. Computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_transits_converses.mjs
// Prints, for Mars, Jupiter, Saturn, Venus and Mercury and the angles 0, 90, 180, 270, 120 and 240
// to the natal Sun (apparent longitude of date), each crossing in the mirrored sky: the sky's
// moment, the calendar date it stands for (twice the birth less it), and the planet's speed.
import * as A from 'astronomy-engine';
const N = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30))).ut;
const target = A.SunPosition(A.MakeTime(N)).elon;
const start = 8765.5, dur = 365.24219647;
const skyA = 2*N - (start+dur), skyB = 2*N - start;
function lon(body, ut){ const t=A.MakeTime(ut); const v=A.GeoVector(body,t,true); return A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), v)).lon; }
for (const [name, body] of [['Mars',A.Body.Mars],['Jupiter',A.Body.Jupiter],['Saturn',A.Body.Saturn],['Venus',A.Body.Venus],['Mercury',A.Body.Mercury]]) {
 for (const asp of [0, 90, 180, 270, 120, 240]) {
  const tg = (target + asp) % 360;
  const diff = ut => ((lon(body,ut) - tg + 540) % 360) - 180;
  let prev = diff(skyA);
  for (let d = skyA + 0.25; d <= skyB; d += 0.25) {
    const x = diff(d);
    if (Math.sign(x) !== Math.sign(prev) && Math.abs(x - prev) < 10) {
      let a = d - 0.25, b = d;
      for (let i = 0; i < 60; i++) { const m = (a + b) / 2; if (Math.sign(diff(m)) === Math.sign(diff(a))) a = m; else b = m; }
      const v = (lon(body, a + 0.01) - lon(body, a - 0.01)) / 0.02;
      const cal = 2*N - a;
      console.log(name, asp, 'sky', a.toFixed(6), 'calendar', cal.toFixed(6), new Date(Date.UTC(2000,0,1,12) + cal*86400000).toISOString(), 'speed', v.toFixed(4));
    }
    prev = x;
  }
 }
}
