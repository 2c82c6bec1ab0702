// Independent reference times of the date-search tests, computed with the npm package
// astronomy-engine 2.1.19 (apparent geocentric longitudes on the true ecliptic of date):
//   npm install astronomy-engine && node references_recherche.mjs > references_recherche.tsv
// Day numbers are days from J2000.0 in universal time (astronomy-engine's AstroTime.ut).
// Lines: kind, body, value, day number, extra.
//   ingress  Sun  <longitude>  <day>  -          the Sun reaches the start of a sign
//   station  <body> R|D  <day>  <longitude>      speed in longitude crosses zero
//   crossing <body> <longitude> <day> +|-        the body passes the longitude (direct, retrograde)
import * as A from 'astronomy-engine';

const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];

function lon(body, ut) {
  const t = A.MakeTime(ut);
  if (body === 'Sun') return A.SunPosition(t).elon;
  if (body === 'Moon') return A.EclipticGeoMoon(t).lon;
  return A.Ecliptic(A.GeoVector(body, t, true)).elon;
}
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
const speed = (b, ut) => wrap(lon(b, ut + 0.005) - lon(b, ut - 0.005)) / 0.01;

function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}

const from = A.MakeTime(new Date(Date.UTC(2024, 0, 1))).ut;
const to = A.MakeTime(new Date(Date.UTC(2025, 0, 1))).ut;
const out = [];

for (let k = 0; k < 12; ++k) {
  const r = A.SearchSunLongitude(30 * k, A.MakeTime(from), 366);
  if (r && r.ut < to) out.push(['ingress', 'Sun', 30 * k, r.ut.toFixed(6), '-']);
}

for (const b of bodies.slice(2)) {
  for (let t = from; t < to; t += 0.5) {
    const v0 = speed(b, t), v1 = speed(b, t + 0.5);
    if ((v0 < 0) !== (v1 < 0)) {
      const s = bisect((u) => speed(b, u), t, t + 0.5);
      out.push(['station', b, v0 > 0 ? 'R' : 'D', s.toFixed(6), lon(b, s).toFixed(4)]);
    }
  }
}

function crossings(b, L, a, z, step) {
  for (let t = a; t < z; t += step) {
    const d0 = wrap(lon(b, t) - L), d1 = wrap(lon(b, t + step) - L);
    if ((d0 < 0) !== (d1 < 0) && Math.abs(d0 - d1) < 90) {
      const s = bisect((u) => wrap(lon(b, u) - L), t, t + step);
      out.push(['crossing', b, L, s.toFixed(6), d1 > d0 ? '+' : '-']);
    }
  }
}
const to2 = A.MakeTime(new Date(Date.UTC(2025, 2, 1))).ut;
crossings('Saturn', 346, from, to2, 1);       // three passes: direct, retrograde, direct
crossings('Jupiter', 60, from, to, 1);        // Jupiter square a point at 330 degrees
crossings('Mars', 20, from, to, 0.5);
crossings('Moon', 123.4, from, from + 60, 0.05);
crossings('Mercury', 280, from, to, 0.25);
crossings('Venus', 10, from, to, 0.25);
crossings('Uranus', 53, from, to, 1);
crossings('Neptune', 357.5, from, to, 1);
crossings('Pluto', 300.5, from, to, 1);

for (const l of out) console.log(l.join('\t'));
