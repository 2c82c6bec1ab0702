// Independent reference of four hypothetical bodies placed on configurable chart points by the
// table tool (--option OptPointsDef(N)=AUT,N,kind) for the day chart of the table tests (15 March
// 1965, 13:30 UT), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_points_hypothetiques.mjs > references_points_hypothetiques.tsv
// Each body's published mean elements (epoch JD, semi-major axis AU, eccentricity, inclination,
// node and its motion, argument of perihelion and its motion, mean anomaly and its motion, angles
// in degrees and motions in degrees a century, on the ecliptic and equinox of date) through
// Kepler's equation;
// seen from the Earth of astronomy-engine (heliocentric, true ecliptic of date), the body taken at
// the moment less its light time. Lines: kind, name, geocentric longitude in degrees.
import * as A from 'astronomy-engine';

const corps = [
  [92, 'Vulcain', 2415385, 0.13744, 0.019, 7.5, 0, 0, 0, 0, 136.143, 707540.75],
  [93, 'Proserpine', 2435109, 47.3, 0.05, 0, 0, 0, 275, 0, 298.71, 110.769],
  [102, 'Transpluto', 2415020, 77.775, 0.3, 0, 205.7, 0, 154.3439, 1.396, 66.806, 52.50492],
  [103, 'Koré', 2415021.5, 53.477, 0, 0, 0, 0, 0, 0, 345.67, 96],
];
const rad = Math.PI / 180;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const jd = t.tt + 2451545.0;
const terre = A.RotateVector(A.Rotation_EQJ_ECT(t), A.HelioVector(A.Body.Earth, t));
function helio([, , epoque, a, e, i, noeud, vNoeud, peri, vPeri, M0, n], jour) {
  const T = (jour - epoque) / 36525;
  const M = (M0 + n * T) * rad;
  let E = M;
  for (let k = 0; k < 60; ++k) E -= (E - e * Math.sin(E) - M) / (1 - e * Math.cos(E));
  const nu = 2 * Math.atan2(Math.sqrt(1 + e) * Math.sin(E / 2), Math.sqrt(1 - e) * Math.cos(E / 2));
  const r = a * (1 - e * Math.cos(E));
  const O = (noeud + vNoeud * T) * rad, w = (peri + vPeri * T) * rad, I = i * rad;
  const u = nu + w;
  return [r * (Math.cos(O) * Math.cos(u) - Math.sin(O) * Math.sin(u) * Math.cos(I)),
    r * (Math.sin(O) * Math.cos(u) + Math.cos(O) * Math.sin(u) * Math.cos(I)), r * Math.sin(u) * Math.sin(I)];
}
for (const c of corps) {
  let retard = 0, d = [0, 0, 0];
  for (let k = 0; k < 5; ++k) {
    const p = helio(c, jd - retard);
    d = [p[0] - terre.x, p[1] - terre.y, p[2] - terre.z];
    retard = Math.hypot(...d) * 0.0057755183;
  }
  const l = ((Math.atan2(d[1], d[0]) / rad) % 360 + 360) % 360;
  console.log([c[0], c[1], l.toFixed(4)].join('\t'));
}
