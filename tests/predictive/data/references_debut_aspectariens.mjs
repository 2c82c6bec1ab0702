// Independent reference for what holds at the first day of the aspectarians (the sign and the
// direction of motion of the Sun, Mercury and Mars; tests/predictive/test_outil_recherche.cpp),
// computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_debut_aspectariens.mjs
// The natal chart: 15 March 1965 13:30 UT; the first day: 1 January 2024 0h UT (t). The sky of each
// technique at t: the transits the sky of t; the converse transits the sky as far before the birth
// N as t is after it, 2N - t; the secondary progressions a day after the birth for each tropical
// year of life, N + (t - N) / 365.24219647; the converse ones a day before, N - (t - N) / 365.24219647;
// the solar arc moves each natal point by the secondary progressed Sun's advance on the natal Sun.
// Longitudes are apparent geocentric on the true ecliptic of date; the sign is 1 (Aries) to 12, the
// motion from the longitude half a day either side (none for the solar arc, which always moves
// forward). Each line: technique, body, longitude, sign, motion, and how far (degrees) the body
// stands from the nearest sign boundary.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1965, 2, 15, 13, 30));
const t = J(Date.UTC(2024, 0, 1));
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Sun' ? A.SunPosition(T(ut)).elon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
const ciels = {
  transits: t,
  'converse-transits': 2 * N - t,
  secondary: N + (t - N) / 365.24219647,
  'converse-secondary': N - (t - N) / 365.24219647,
};
const ligne = (technique, body, l, sens) => {
  const bord = Math.min(l % 30, 30 - (l % 30));
  console.log(technique + '\t' + body + '\t' + l.toFixed(4) + '\t' + (Math.floor(l / 30) + 1) + '\t' + sens + '\t' +
              bord.toFixed(2));
};
for (const [technique, u] of Object.entries(ciels))
  for (const body of ['Sun', 'Mercury', 'Mars'])
    ligne(technique, body, geo(body, u), wrap(geo(body, u + 0.5) - geo(body, u - 0.5)) < 0 ? 'R' : 'D');
const arc = geo('Sun', ciels.secondary) - geo('Sun', N);
for (const body of ['Sun', 'Mercury', 'Mars'])
  ligne('solar-arc', body, (((geo(body, N) + arc) % 360) + 360) % 360, '-');
// Output:
//   transits	Sun	280.0389	10	D	10.04
//   transits	Mercury	262.2805	9	R	7.72
//   transits	Mars	267.3086	9	D	2.69
//   converse-transits	Sun	66.8273	3	D	6.83
//   converse-transits	Mercury	54.2648	2	D	5.74
//   converse-transits	Mars	80.8200	3	D	9.18
//   secondary	Sun	52.3680	2	D	7.63
//   secondary	Mercury	27.0879	1	D	2.91
//   secondary	Mars	161.7746	6	D	11.77
//   converse-secondary	Sun	295.4147	10	D	4.59
//   converse-secondary	Mercury	273.2692	10	D	3.27
//   converse-secondary	Mars	177.0254	6	D	2.97
//   solar-arc	Sun	52.3680	2	-	7.63
//   solar-arc	Mercury	68.9490	3	-	8.95
//   solar-arc	Mars	223.9763	8	-	13.98
