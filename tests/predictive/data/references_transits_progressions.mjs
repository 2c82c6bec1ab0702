// Independent reference for the aspects that the transits to the progressions find already in orb
// on the first day (tests/predictive/test_outil_recherche.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_transits_progressions.mjs
// The natal chart: 15 March 1965 13:30 UT (N); the first day: 1 January 2024 0h UT (t). The
// progressed points stand where the bodies were a day after the birth for each tropical year of
// life, N + (t - N) / 365.24219647; the moving Sun, Mercury and Mars where they are at t. Longitudes
// are apparent geocentric on the true ecliptic of date. Each line: the chart aimed at (progressed
// or natal), the moving body, its longitude, the body aimed at, its longitude, the aspect (0, 90,
// 120, 180) and how far from it the pair stands, for every pair within 10 degrees of one.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1965, 2, 15, 13, 30));
const t = J(Date.UTC(2024, 0, 1));
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Sun' ? A.SunPosition(T(ut)).elon
  : b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const progresse = N + (t - N) / 365.24219647;
for (const mobile of ['Sun', 'Mercury', 'Mars']) {
  const l = geo(mobile, t);
  for (const [theme, u] of [['progressed', progresse], ['natal', N]])
    for (const vise of corps) {
      const m = geo(vise, u);
      const ecart = Math.abs((((l - m) % 360) + 540) % 360 - 180);
      for (const a of [0, 90, 120, 180])
        if (Math.abs(ecart - a) < 10)
          console.log([theme, mobile, l.toFixed(4), vise, m.toFixed(4), a, Math.abs(ecart - a).toFixed(3)].join('\t'));
    }
}
// Output:
//   progressed	Sun	280.0389	Mars	161.7746	120	1.736
//   progressed	Sun	280.0389	Uranus	160.7065	120	0.668
//   progressed	Sun	280.0389	Pluto	163.7156	120	3.677
//   natal	Sun	280.0389	Mercury	11.3377	90	1.299
//   natal	Sun	280.0389	Mars	166.3650	120	6.326
//   natal	Sun	280.0389	Uranus	162.2840	120	2.245
//   natal	Sun	280.0389	Pluto	164.7748	120	4.736
//   progressed	Mercury	262.2805	Mercury	27.0879	120	4.807
//   progressed	Mercury	262.2805	Saturn	345.5366	90	6.744
//   progressed	Mercury	262.2805	Pluto	163.7156	90	8.565
//   natal	Mercury	262.2805	Sun	354.7567	90	2.476
//   natal	Mercury	262.2805	Moon	149.1388	120	6.858
//   natal	Mercury	262.2805	Venus	347.7454	90	4.535
//   natal	Mercury	262.2805	Mars	166.3650	90	5.916
//   natal	Mercury	262.2805	Uranus	162.2840	90	9.997
//   natal	Mercury	262.2805	Pluto	164.7748	90	7.506
//   progressed	Mars	267.3086	Mercury	27.0879	120	0.221
//   natal	Mars	267.3086	Sun	354.7567	90	2.552
//   natal	Mars	267.3086	Moon	149.1388	120	1.830
//   natal	Mars	267.3086	Venus	347.7454	90	9.563
