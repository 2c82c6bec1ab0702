// Independent reference moment of the lunar return of May 2026 of the natal chart of
// test_retours_moments.cpp (Torino, 1975 May 12, 05:40 UT): the moment the Moon's geocentric ecliptic
// longitude of date comes back to its natal value, with the npm package astronomy-engine 2.1.19 and the
// published delta T (45.83 s in May 1975, 69.15 s in May 2026; the package's own is 75.3 s for 2026):
//   npm install astronomy-engine && node references_retours_lune.mjs
import * as A from 'astronomy-engine';

const moment = (ms, deltaT) => A.AstroTime.FromTerrestrialTime(ms / 86400000 - 10957.5 + deltaT / 86400);
const lune = (t) => A.EclipticGeoMoon(t).lon;
const natal = lune(moment(Date.UTC(1975, 4, 12, 5, 40), 45.83));
let bas = Date.UTC(2026, 4, 17, 4), haut = Date.UTC(2026, 4, 17, 8);
for (let i = 0; i < 60; ++i) {
  const m = (bas + haut) / 2;
  let d = lune(moment(m, 69.15)) - natal;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  if (d < 0) bas = m; else haut = m;
}
console.log(natal.toFixed(5), (bas / 86400000 + 2440587.5).toFixed(6), new Date(bas).toISOString());
