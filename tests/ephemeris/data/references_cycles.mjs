// Independent reference values of the graphic cycles' tests (tests/e2e/test_cycles_graphiques.cpp),
// computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_cycles.mjs > references_cycles.tsv
// Day numbers are days from J2000.0 in universal time. Geocentric longitudes are apparent, on the
// true ecliptic of date; heliocentric ones are geometric, retarded by the light time from the Earth
// (the Earth's is the Sun's geocentric longitude plus 180 degrees). The natal chart: 15 June 1990
// 12:30 UT. Secondary progressions: a day of the ephemeris for a tropical year of life.
// Rows: kind, date (ISO, UT), day number, then the values of the columns the kind names.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1990, 5, 15, 12, 30));
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString().slice(0, 16);
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon
  : b === 'Sun' ? A.SunPosition(T(ut)).elon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const C = 173.1446326846693;   // astronomical units a day
const hel = (b, ut) => {
  if (b === 'Earth') return (A.SunPosition(T(ut)).elon + 180) % 360;
  const d = A.GeoVector(b, T(ut), false).Length();
  return A.Ecliptic(A.HelioVector(b, T(ut - d / C))).elon;
};
const secondaire = (t) => N + (t - N) / 365.24219647;
const ligne = (genre, d, valeurs) => console.log([genre, iso(d), d.toFixed(6), ...valeurs.map((v) => v.toFixed(5))].join('\t'));

// 383: the progressed Sun, Mercury, Venus and Mars at the progressed moments of three civil dates.
for (const [a, m, j] of [[2024, 0, 1], [2034, 0, 1], [2044, 0, 1]]) {
  const p = secondaire(J(Date.UTC(a, m, j)));
  ligne('progresse', p, ['Sun', 'Mercury', 'Venus', 'Mars'].map((b) => geo(b, p)));
}
// 603: heliocentric Earth, Mercury, Venus and Mars in 2024.
for (const [a, m, j] of [[2024, 1, 15], [2024, 5, 15], [2024, 9, 15]]) {
  const d = J(Date.UTC(a, m, j));
  ligne('helio', d, ['Earth', 'Mercury', 'Venus', 'Mars'].map((b) => hel(b, d)));
}
// 81 with midpoints: the Sun, Mars and the plain mean of their longitudes.
for (const [a, m, j] of [[2024, 0, 5], [2024, 0, 15], [2024, 0, 25]]) {
  const d = J(Date.UTC(a, m, j));
  const s = geo('Sun', d), ma = geo('Mars', d);
  ligne('milieu', d, [s, ma, (s + ma) / 2]);
}
// 492: Jupiter to Pluto; the cyclical index of start code 85, 360 - (the sum of the angular
// distances of every ordered pair of different planets) / 5, and the mean of the longitudes
// taken as plain numbers of start code 86. The axis is a turn: an index below 0 stands a turn higher.
const lents = ['Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
for (const a of [2025, 2035, 2044]) {
  const d = J(Date.UTC(a, 0, 1));
  const l = lents.map((b) => geo(b, d));
  let somme = 0;
  for (const x of l) for (const y of l) somme += Math.abs(((x - y) % 360 + 540) % 360 - 180);
  ligne('indice', d, [...l, 360 - somme / 5, l.reduce((s, x) => s + x, 0) / 5]);
}
// The distances of start code 353: the Sun and Mars from the Earth (astronomical units).
for (const j of [1, 15]) {
  const d = J(Date.UTC(2024, 0, j));
  ligne('distance', d, ['Sun', 'Mars'].map((b) => A.GeoVector(b, T(d), true).Length()));
}
