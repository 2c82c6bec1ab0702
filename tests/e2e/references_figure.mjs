// Independent reference of the planetary pattern of two charts for the "Figure" row of the ledger
// of strengths method 13: the apparent geocentric ecliptic longitudes of date of the ten planets from
// the npm package astronomy-engine 2.1.19, put in zodiacal order starting just after the widest
// empty arc, then the figure read from the empty arc (G0), the larger gap at either end (G1) and
// the inner gaps by the published thresholds of the classical patterns (bundle: everything within
// 130 degrees; bowl: within 180; fan, bucket, locomotive, seesaw).
//   npm install astronomy-engine@2.1.19 && node references_figure.mjs > data/references_figure.txt
// Prints, per chart: the planets in ring order with their longitudes, G0, G1, the figure, and the
// points of the "Figure" row: 1 for the first planet of the ring, 0.75 for the last, 0.5 for the
// planet left out of a fan, bucket or locomotive.
import * as A from 'astronomy-engine';

const bodies = [A.Body.Sun, A.Body.Moon, A.Body.Mercury, A.Body.Venus, A.Body.Mars, A.Body.Jupiter,
  A.Body.Saturn, A.Body.Uranus, A.Body.Neptune, A.Body.Pluto];
const names = ['Soleil', 'Lune', 'Mercure', 'Vénus', 'Mars', 'Jupiter', 'Saturne', 'Uranus', 'Neptune', 'Pluton'];
const norm = (x) => ((x % 360) + 360) % 360;
// Of date: the J2000 vector corrected for light time and aberration, turned to the true equator
// and equinox of date, then to the ecliptic of date.
function longitude(body, t) {
  const tilt = A.e_tilt(t);
  const eps = (tilt.tobl * Math.PI) / 180;
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(body, t, true)));
  const ra = (e.ra * 15 * Math.PI) / 180, dec = (e.dec * Math.PI) / 180;
  return norm((Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) * 180) / Math.PI);
}

const charts = [
  ['1955-08-21 12:00 UT, Paris', Date.UTC(1955, 7, 21, 12, 0)],
  ['1942-11-01 12:00 UT, Paris', Date.UTC(1942, 10, 1, 12, 0)],
];
for (const [label, ms] of charts) {
  const t = A.MakeTime(new Date(ms));
  const o = bodies.map((b, i) => ({ i, l: longitude(b, t) })).sort((a, b) => a.l - b.l);
  let g0 = -1, k = 0;
  for (let j = 0; j < o.length; j++) {
    const g = norm(o[(j + 1) % o.length].l - o[j].l);
    if (g > g0) { g0 = g; k = (j + 1) % o.length; }
  }
  const r = [...o.slice(k), ...o.slice(0, k)];
  const n = r.length;
  const initial = norm(r[1].l - r[0].l), final = norm(r[n - 1].l - r[n - 2].l);
  const g1 = Math.max(initial, final);
  let inner = 0;
  for (let j = 1; j + 2 < n; j++) inner = Math.max(inner, norm(r[j + 1].l - r[j].l));
  const bundle = g0 >= 230, fan = !bundle && g0 >= 100 && g1 >= 100 && g0 + g1 >= 230;
  const bowl = !bundle && !fan && g0 >= 180;
  const bucket = !bundle && !fan && !bowl && g0 > 70 && g1 > 70 && g0 + g1 >= 180;
  const loco = !bundle && !fan && !bowl && !bucket && g0 >= 120;
  const seesaw = g0 > 120 && inner > 120;
  const figure = [bundle && 'bundle', fan && 'fan', bowl && 'bowl', bucket && 'bucket', loco && 'locomotive',
    seesaw && 'seesaw'].filter(Boolean).join(' ') || 'none';
  const points = new Array(10).fill(0);
  let ring = r.slice();
  if (fan || bucket || (loco && g1 > 40)) {
    const out = final >= initial ? ring.pop() : ring.shift();
    points[out.i] += 0.5;
  }
  if (bundle || fan || bowl || bucket || loco) {
    points[ring[0].i] += 1;
    points[ring[ring.length - 1].i] += 0.75;
  }
  console.log(`# ${label}`);
  console.log(`ring\t${r.map((p) => `${names[p.i]} ${p.l.toFixed(2)}`).join(', ')}`);
  console.log(`G0\t${g0.toFixed(2)}\nG1\t${g1.toFixed(2)}\nlargest inner gap\t${inner.toFixed(2)}\nfigure\t${figure}`);
  console.log(`Figure row\t${points.map((v) => v.toFixed(2)).join(' ')}`);
}
