// Independent reference moments of the heliocentric aspectarians
// (tests/predictive/test_transits.cpp), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_helio.mjs
// Day numbers are days from J2000.0 in universal time. Heliocentric longitudes are geometric, on
// the true ecliptic of date, retarded by the light time from the Earth (as in
// references_aspectarians.mjs). Printed: each sign ingress of Mercury, Venus and Mars over the
// first quarter of 2024 (planet, sign 0 Aries .. 11 Pisces, day number, ISO date, speed in degrees
// a day).
import * as A from 'astronomy-engine';

const J0 = Date.UTC(2000, 0, 1, 12);
const iso = (d) => new Date(J0 + d * 86400000).toISOString();
const T = (ut) => A.MakeTime(ut);
const C = 173.1446326846693;   // astronomical units a day
const hel = (b, ut) => {
  const d = A.GeoVector(b, T(ut), false).Length();
  return A.Ecliptic(A.HelioVector(b, T(ut - d / C))).elon;
};
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const d0 = 8765.5;   // 2024-01-01 0h UT
for (const b of ['Mercury', 'Venus', 'Mars']) {
  let avant = Math.floor(hel(b, d0) / 30);
  for (let d = d0; d < d0 + 92; d += 0.25) {
    const s = Math.floor(hel(b, d + 0.25) / 30);
    if (s !== avant) {
      const t = bisect((x) => ((hel(b, x) - s * 30 + 540) % 360) - 180, d, d + 0.25);
      let v = hel(b, t + 0.01) - hel(b, t - 0.01);
      if (v < -180) v += 360;
      console.log(`${b}\t${s}\t${t.toFixed(6)}\t${iso(t)}\t${(v / 0.02).toFixed(2)}`);
      avant = s;
    }
  }
}
