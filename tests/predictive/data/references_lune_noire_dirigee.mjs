// Independent reference for the symbolic directions (one degree a tropical year) and the solar arc
// of the mean Black Moon, a point left out of the natal points of the date searches by the factory
// settings
// (tests/predictive/test_outil_recherche.cpp). The natal chart: 15 March 1965 13:30 UT. The mean
// Black Moon is the mean lunar apogee, the mean perigee of Meeus, Astronomical Algorithms (2nd ed.),
// chapter 47, plus 180 degrees; the natal Sun and Venus are apparent geocentric longitudes of
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_lune_noire_dirigee.mjs
// The directed point meets a natal point when the arc, a degree for each tropical year of life
// (symbolic), or the secondary progressed Sun's advance on the natal Sun (solar arc: the Sun a day
// after the birth for each tropical year of life), equals their separation. Day numbers are days
// from J2000.0 (UT).
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1965, 2, 15, 13, 30));
const T = N / 36525;
const perigee = 83.3532465 + 4069.0137287 * T - 0.0103200 * T * T - T * T * T / 80053 + T * T * T * T / 18999000;
const lune = (((perigee + 180) % 360) + 360) % 360;
console.log('mean Black Moon\t' + lune.toFixed(4));
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString();
for (const body of ['Sun', 'Venus']) {
  const l = body === 'Sun' ? A.SunPosition(A.MakeTime(N)).elon : A.Ecliptic(A.GeoVector(body, A.MakeTime(N), true)).elon;
  const arc = (((l - lune) % 360) + 360) % 360;
  const d = N + arc * 365.24219647;
  console.log(body + '\t' + l.toFixed(4) + '\t' + d.toFixed(3) + '\t' + iso(d));
}
const soleil = (u) => A.SunPosition(A.MakeTime(u)).elon;
const arcSolaire = (t) => ((soleil(N + (t - N) / 365.24219647) - soleil(N)) % 360 + 360) % 360;
const venus = A.Ecliptic(A.GeoVector('Venus', A.MakeTime(N), true)).elon;
const cible = (((venus - lune) % 360) + 360) % 360;
let a = J(Date.UTC(2024, 0, 1)), b = J(Date.UTC(2034, 0, 1));
for (let i = 0; i < 60; ++i) {
  const m = (a + b) / 2;
  if (arcSolaire(m) < cible) a = m; else b = m;
}
console.log('solar arc on 2024-01-01\t' + arcSolaire(J(Date.UTC(2024, 0, 1))).toFixed(4));
console.log('solar arc Venus\t' + cible.toFixed(4) + '\t' + a.toFixed(3) + '\t' + iso(a));
// Output:
//   mean Black Moon	287.4202
//   Sun	354.7567	11884.200	2032-07-15T16:47:37.880Z
//   Venus	347.7454	9323.376	2025-07-11T21:01:50.068Z
//   solar arc on 2024-01-01	57.6113
//   solar arc Venus	60.3252	9793.731	2026-10-25T05:32:53.442Z
