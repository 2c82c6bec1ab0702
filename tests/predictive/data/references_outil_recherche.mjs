// Independent reference times for the date-search tool's test (tests/predictive/test_outil_recherche.cpp),
// computed with the npm package astronomy-engine 2.1.19 (apparent geocentric longitudes on the true
// ecliptic of date, as in references_recherche.mjs):
//   npm install astronomy-engine@2.1.19 && node references_outil_recherche.mjs > references_outil_recherche.tsv
// The natal chart is 15 March 1965, 13:30 UT (the chart line "Raroza*Jean" of the tests, Paris); the
// moving points are the Sun (0), Mercury (2) and Mars (4) of 2024, the targets the natal Sun to Pluto
// (0 to 9), the aspects the conjunction, the squares (90 and 270: the moving point 90 degrees after
// or before the natal one) and the opposition.
// Lines: moving point, natal point, angle, day number (days from J2000.0 in UT), speed of the moving
// point in degrees a day.
import * as A from 'astronomy-engine';

const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
function lon(body, ut) {
  const t = A.MakeTime(ut);
  if (body === 'Sun') return A.SunPosition(t).elon;
  if (body === 'Moon') return A.EclipticGeoMoon(t).lon;
  return A.Ecliptic(A.GeoVector(body, t, true)).elon;
}
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
const vitesse = (b, ut) => wrap(lon(b, ut + 0.005) - lon(b, ut - 0.005)) / 0.01;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}

const naissance = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30))).ut;
const natals = corps.map((b) => lon(b, naissance));
const debut = A.MakeTime(new Date(Date.UTC(2024, 0, 1))).ut;
const fin = A.MakeTime(new Date(Date.UTC(2025, 0, 1))).ut;
const pas = 0.25;
const lignes = [];
for (const m of [0, 2, 4]) {
  for (let n = 0; n < natals.length; ++n) {
    for (const angle of [0, 90, 180, 270]) {
      const f = (u) => wrap(lon(corps[m], u) - natals[n] - angle);
      for (let t = debut; t < fin; t += pas) {
        const d0 = f(t), d1 = f(Math.min(t + pas, fin));
        if ((d0 < 0) !== (d1 < 0) && Math.abs(d0 - d1) < 90) {
          const s = bisect(f, t, Math.min(t + pas, fin));
          lignes.push([m, n, angle, s.toFixed(6), vitesse(corps[m], s).toFixed(4)]);
        }
      }
    }
  }
}
lignes.sort((a, b) => Number(a[3]) - Number(b[3]));
for (const l of lignes) console.log(l.join('\t'));
