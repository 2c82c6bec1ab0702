// Independent reference values of the septenary diagram of the test natal chart (15 June 1990,
// 12:30 UT, Paris): the geocentric apparent longitudes of the Moon, Mercury, Venus, the Sun,
// Mars, Jupiter and Saturn from the npm package astronomy-engine 2.1.19 (true equator and equinox
// of date), then the crossings of the path from ring to ring computed here by plain analytic
// geometry (Cramer's rule for two segments, the quadratic for a segment and a circle, a segment
// against the half-line of each sign boundary): ring n (Moon 1 .. Saturn 7) has radius n + 1 and
// begins at the age 0, 4, 14, 21, 28, 45, 65; along a segment the age grows linearly.
//   npm install astronomy-engine && node references_septenaire.mjs
// Prints the seven longitudes, then one line per crossing: kind, j, k, age (years).
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const eps = A.e_tilt(t).tobl * rad;
function longitude(body) {
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(body, t, true)));
  const ra = e.ra * 15 * rad, dec = e.dec * rad;
  return norm(Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) / rad);
}
const bodies = [A.Body.Moon, A.Body.Mercury, A.Body.Venus, A.Body.Sun, A.Body.Mars, A.Body.Jupiter, A.Body.Saturn];
const lon = bodies.map(longitude);
const ages = [0, 4, 14, 21, 28, 45, 65];
const P = lon.map((l, n) => { const a = Math.PI - l * rad, r = n + 2; return [r * Math.cos(a), r * Math.sin(a)]; });
const age = (j, s) => ages[j - 1] + (ages[j] - ages[j - 1]) * s;
const out = [];
for (let j = 1; j <= 6; j++) {
  const [ax, ay] = P[j - 1], [bx, by] = P[j];
  const dx = bx - ax, dy = by - ay;
  for (let k = 1; k <= 6; k++) {
    if (j < k && j < 6) {
      const [cx, cy] = P[k - 1], [ex, ey] = P[k];
      const fx = ex - cx, fy = ey - cy;
      const det = dx * (-fy) - dy * (-fx);
      if (Math.abs(det) < 1e-12) continue;
      const s = ((cx - ax) * (-fy) - (cy - ay) * (-fx)) / det;
      const u = (dx * (cy - ay) - dy * (cx - ax)) / det;
      if (s > 1e-6 && s < 0.999999 && u >= 0 && u <= 1) out.push(['S', j, k, age(j, s), age(k, u)]);
    } else {
      const R = k + 1;
      const a = dx * dx + dy * dy, b = 2 * (ax * dx + ay * dy), c = ax * ax + ay * ay - R * R;
      const D = b * b - 4 * a * c;
      if (D < 0) continue;
      for (const s of [(-b - Math.sqrt(D)) / (2 * a), (-b + Math.sqrt(D)) / (2 * a)])
        if (s > 1e-6 && s < 0.999999) out.push(['C', j, k, age(j, s)]);
    }
  }
  for (let s = 0; s < 12; s++) {
    const th = Math.PI - s * 30 * rad, ux = Math.cos(th), uy = Math.sin(th);
    const det = dx * (-uy) - dy * (-ux);
    if (Math.abs(det) < 1e-12) continue;
    const p = ((0 - ax) * (-uy) - (0 - ay) * (-ux)) / det;
    const q = (dx * (0 - ay) - dy * (0 - ax)) / det;
    if (p >= 0 && p < 1 - 1e-6 && q > 0) out.push(['Z', j, s, age(j, p)]);
  }
}
console.log(lon.map((l) => l.toFixed(4)).join(' '));
for (const e of out) console.log(e.map((v) => (typeof v === 'number' && !Number.isInteger(v) ? v.toFixed(4) : v)).join(' '));
