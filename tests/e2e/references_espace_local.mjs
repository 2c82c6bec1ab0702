// Reference values of the local space chart test, computed with the npm package astronomy-engine
// 2.1.19:  npm install astronomy-engine && node references_espace_local.mjs
// Geocentric apparent horizontal places of the Sun..Saturn for 15 March 1965 13:30 UT at Paris
// (2E21, 48N52): azimuth from north through east, altitude without refraction.
import * as A from 'astronomy-engine';
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const obs = new A.Observer(48 + 52/60, 2 + 21/60, 0);
for (const b of ['Sun','Moon','Mercury','Venus','Mars','Jupiter','Saturn']) {
  const v = A.GeoVector(b, t, true);
  const r = A.RotateVector(A.Rotation_EQJ_EQD(t), v);
  const s = A.SphereFromVector(r);
  const h = A.Horizon(t, obs, s.lon / 15, s.lat, null);
  console.log(b, h.azimuth.toFixed(3), h.altitude.toFixed(3));
}
