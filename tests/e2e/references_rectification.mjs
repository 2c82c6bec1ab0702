// Independent reference of the rectification test, computed with the npm package astronomy-engine
// 2.1.19:  npm install astronomy-engine@2.1.19 && node references_rectification.mjs
// The Sun's apparent longitude of date at the first event (3 September 2008, 0h UT), and the moment
// of 1 January 2024 at which the Midheaven of Paris (2°21' east) reaches that longitude: the
// Midheaven's ecliptic longitude from the apparent sidereal time and the true obliquity of date.
import * as A from 'astronomy-engine';

const soleil = A.SunPosition(A.MakeTime(new Date(Date.UTC(2008, 8, 3)))).elon;
function mc(t) {
  const ramc = (A.SiderealTime(t) * 15 + 2.35) * Math.PI / 180;
  const eps = A.e_tilt(t).tobl * Math.PI / 180;
  let l = Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) * 180 / Math.PI;
  return (l + 360) % 360;
}
let t0 = Date.UTC(2024, 0, 1);
let best = null;
for (let s = 0; s < 86400; s += 1) {
  const a = mc(A.MakeTime(new Date(t0 + s * 1000)));
  const d = ((a - soleil + 540) % 360) - 180;
  if (best === null || Math.abs(d) < Math.abs(best.d)) best = {s, d};
}
const h = Math.floor(best.s / 3600), m = Math.floor(best.s % 3600 / 60), sec = best.s % 60;
console.log(['soleil', soleil.toFixed(4), 'mc', `${h}h ${m}m ${sec}s`].join('\t'));
