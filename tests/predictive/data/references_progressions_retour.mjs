// Independent reference for the aspects that the progressions on the solar return find already in
// orb on the first day (tests/predictive/test_outil_recherche.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_progressions_retour.mjs
// The natal chart: 15 March 1965 13:30 UT (N); the first day: 1 January 2024 0h UT (t). The solar
// return in force at t is the last moment before t at which the Sun comes back to its natal
// longitude (R); its chart is the sky at R. The progressed points stand where the bodies were a
// day after the return for each tropical year since it, R + (t - R) / 365.24219647. Longitudes are
// apparent geocentric on the true ecliptic of date. First line: the return; then each pair of a
// progressed body and a body of the return's chart, or of the natal chart, within 10 degrees of
// 0, 90, 120 or 180: the chart aimed at, the progressed body, its longitude, the body aimed at,
// its longitude, the aspect and how far from it the pair stands.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1965, 2, 15, 13, 30));
const t = J(Date.UTC(2024, 0, 1));
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Sun' ? A.SunPosition(T(ut)).elon
  : b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const natal = geo('Sun', N);
const R = A.SearchSunLongitude(natal, T(t - 366), 370).ut;
console.log(['return', R.toFixed(6), geo('Sun', R).toFixed(4)].join('\t'));
const P = R + (t - R) / 365.24219647;
for (const mobile of ['Sun', 'Moon', 'Mercury', 'Mars']) {
  const l = geo(mobile, P);
  for (const [theme, u] of [['return', R], ['natal', N]])
    for (const vise of corps) {
      const m = geo(vise, u);
      const ecart = Math.abs((((l - m) % 360) + 540) % 360 - 180);
      for (const a of [0, 90, 120, 180])
        if (Math.abs(ecart - a) < 10)
          console.log([theme, mobile, l.toFixed(4), vise, m.toFixed(4), a, Math.abs(ecart - a).toFixed(3)].join('\t'));
    }
}
// Output:
//   return	8474.124754	354.7567
//   return	Sun	355.5517	Sun	354.7567	0	0.795
//   return	Sun	355.5517	Moon	271.6932	90	6.142
//   return	Sun	355.5517	Mercury	353.0234	0	2.528
//   return	Sun	355.5517	Mars	85.3683	90	0.183
//   return	Sun	355.5517	Neptune	355.1058	0	0.446
//   natal	Sun	355.5517	Sun	354.7567	0	0.795
//   natal	Sun	355.5517	Venus	347.7454	0	7.806
//   natal	Sun	355.5517	Mars	166.3650	180	9.187
//   natal	Sun	355.5517	Neptune	229.8530	120	5.699
//   return	Moon	282.9853	Jupiter	15.2235	90	2.238
//   return	Moon	282.9853	Uranus	46.0564	120	3.071
//   natal	Moon	282.9853	Mercury	11.3377	90	1.648
//   natal	Moon	282.9853	Mars	166.3650	120	3.380
//   natal	Moon	282.9853	Jupiter	52.3485	120	9.363
//   natal	Moon	282.9853	Uranus	162.2840	120	0.701
//   natal	Moon	282.9853	Pluto	164.7748	120	1.789
//   return	Mercury	354.5704	Sun	354.7567	0	0.186
//   return	Mercury	354.5704	Moon	271.6932	90	7.123
//   return	Mercury	354.5704	Mercury	353.0234	0	1.547
//   return	Mercury	354.5704	Mars	85.3683	90	0.798
//   return	Mercury	354.5704	Neptune	355.1058	0	0.535
//   natal	Mercury	354.5704	Sun	354.7567	0	0.186
//   natal	Mercury	354.5704	Venus	347.7454	0	6.825
//   natal	Mercury	354.5704	Mars	166.3650	180	8.205
//   natal	Mercury	354.5704	Neptune	229.8530	120	4.717
//   natal	Mercury	354.5704	Pluto	164.7748	180	9.796
//   return	Mars	85.7319	Sun	354.7567	90	0.975
//   return	Mars	85.7319	Moon	271.6932	180	5.961
//   return	Mars	85.7319	Mercury	353.0234	90	2.708
//   return	Mars	85.7319	Mars	85.3683	0	0.364
//   return	Mars	85.7319	Saturn	330.9346	120	5.203
//   return	Mars	85.7319	Neptune	355.1058	90	0.626
//   natal	Mars	85.7319	Sun	354.7567	90	0.975
//   natal	Mars	85.7319	Venus	347.7454	90	7.987
//   natal	Mars	85.7319	Mars	166.3650	90	9.367
