// Independent reference for the aspects that the searches against a fixed chart find already in
// orb on the first day (tests/predictive/test_outil_recherche.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_en_orbe_debut.mjs
// The natal chart: 15 March 1965 13:30 UT (N); the first day: 1 January 2024 0h UT (t).
// - transits: the Sun, Mercury and Mars where they are at t, against the natal chart and against
//   the progressed chart (the sky a day after the birth for each tropical year of life,
//   N + (t - N) / 365.24219647);
// - progressions-on-return: the solar return in force at t is the last moment before t at which
//   the Sun comes back to its natal longitude (R); the Sun, Mercury and Mars progressed from it (the
//   sky a day after the return for each tropical year since it, R + (t - R) / 365.24219647),
//   against the return's chart (the sky at R) and against the natal chart.
// Longitudes are apparent geocentric on the true ecliptic of date. First line: the return. Then
// each pair within 10 degrees of 0, 90, 120 or 180: technique, chart aimed at, moving body, its
// longitude, body aimed at, its longitude, the aspect and how far from it the pair stands.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1965, 2, 15, 13, 30));
const t = J(Date.UTC(2024, 0, 1));
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Sun' ? A.SunPosition(T(ut)).elon
  : b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const R = A.SearchSunLongitude(geo('Sun', N), T(t - 366), 370).ut;
console.log(['return', R.toFixed(6), geo('Sun', R).toFixed(4)].join('\t'));
const techniques = [
  ['transits', t, [['progressed', N + (t - N) / 365.24219647], ['natal', N]]],
  ['progressions-on-return', R + (t - R) / 365.24219647, [['return', R], ['natal', N]]],
];
for (const [technique, u, themes] of techniques)
  for (const mobile of ['Sun', 'Mercury', 'Mars']) {
    const l = geo(mobile, u);
    for (const [theme, v] of themes)
      for (const vise of corps) {
        const m = geo(vise, v);
        const ecart = Math.abs((((l - m) % 360) + 540) % 360 - 180);
        for (const a of [0, 90, 120, 180])
          if (Math.abs(ecart - a) < 10)
            console.log([technique, theme, mobile, l.toFixed(4), vise, m.toFixed(4), a, Math.abs(ecart - a).toFixed(3)]
                          .join('\t'));
      }
  }
// Output:
//   return	8474.124754	354.7567
//   transits	progressed	Sun	280.0389	Mars	161.7746	120	1.736
//   transits	progressed	Sun	280.0389	Uranus	160.7065	120	0.668
//   transits	progressed	Sun	280.0389	Pluto	163.7156	120	3.677
//   transits	natal	Sun	280.0389	Mercury	11.3377	90	1.299
//   transits	natal	Sun	280.0389	Mars	166.3650	120	6.326
//   transits	natal	Sun	280.0389	Uranus	162.2840	120	2.245
//   transits	natal	Sun	280.0389	Pluto	164.7748	120	4.736
//   transits	progressed	Mercury	262.2805	Mercury	27.0879	120	4.807
//   transits	progressed	Mercury	262.2805	Saturn	345.5366	90	6.744
//   transits	progressed	Mercury	262.2805	Pluto	163.7156	90	8.565
//   transits	natal	Mercury	262.2805	Sun	354.7567	90	2.476
//   transits	natal	Mercury	262.2805	Moon	149.1388	120	6.858
//   transits	natal	Mercury	262.2805	Venus	347.7454	90	4.535
//   transits	natal	Mercury	262.2805	Mars	166.3650	90	5.916
//   transits	natal	Mercury	262.2805	Uranus	162.2840	90	9.997
//   transits	natal	Mercury	262.2805	Pluto	164.7748	90	7.506
//   transits	progressed	Mars	267.3086	Mercury	27.0879	120	0.221
//   transits	natal	Mars	267.3086	Sun	354.7567	90	2.552
//   transits	natal	Mars	267.3086	Moon	149.1388	120	1.830
//   transits	natal	Mars	267.3086	Venus	347.7454	90	9.563
//   progressions-on-return	return	Sun	355.5517	Sun	354.7567	0	0.795
//   progressions-on-return	return	Sun	355.5517	Moon	271.6932	90	6.142
//   progressions-on-return	return	Sun	355.5517	Mercury	353.0234	0	2.528
//   progressions-on-return	return	Sun	355.5517	Mars	85.3683	90	0.183
//   progressions-on-return	return	Sun	355.5517	Neptune	355.1058	0	0.446
//   progressions-on-return	natal	Sun	355.5517	Sun	354.7567	0	0.795
//   progressions-on-return	natal	Sun	355.5517	Venus	347.7454	0	7.806
//   progressions-on-return	natal	Sun	355.5517	Mars	166.3650	180	9.187
//   progressions-on-return	natal	Sun	355.5517	Neptune	229.8530	120	5.699
//   progressions-on-return	return	Mercury	354.5704	Sun	354.7567	0	0.186
//   progressions-on-return	return	Mercury	354.5704	Moon	271.6932	90	7.123
//   progressions-on-return	return	Mercury	354.5704	Mercury	353.0234	0	1.547
//   progressions-on-return	return	Mercury	354.5704	Mars	85.3683	90	0.798
//   progressions-on-return	return	Mercury	354.5704	Neptune	355.1058	0	0.535
//   progressions-on-return	natal	Mercury	354.5704	Sun	354.7567	0	0.186
//   progressions-on-return	natal	Mercury	354.5704	Venus	347.7454	0	6.825
//   progressions-on-return	natal	Mercury	354.5704	Mars	166.3650	180	8.205
//   progressions-on-return	natal	Mercury	354.5704	Neptune	229.8530	120	4.717
//   progressions-on-return	natal	Mercury	354.5704	Pluto	164.7748	180	9.796
//   progressions-on-return	return	Mars	85.7319	Sun	354.7567	90	0.975
//   progressions-on-return	return	Mars	85.7319	Moon	271.6932	180	5.961
//   progressions-on-return	return	Mars	85.7319	Mercury	353.0234	90	2.708
//   progressions-on-return	return	Mars	85.7319	Mars	85.3683	0	0.364
//   progressions-on-return	return	Mars	85.7319	Saturn	330.9346	120	5.203
//   progressions-on-return	return	Mars	85.7319	Neptune	355.1058	90	0.626
//   progressions-on-return	natal	Mars	85.7319	Sun	354.7567	90	0.975
//   progressions-on-return	natal	Mars	85.7319	Venus	347.7454	90	7.987
//   progressions-on-return	natal	Mars	85.7319	Mars	166.3650	90	9.367
