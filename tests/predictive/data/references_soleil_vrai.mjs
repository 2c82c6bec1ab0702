// Independent reference for the dating by the true Sun of the special searches under start code
// 317 (tests/predictive/test_outil_recherche.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_soleil_vrai.mjs
// For a day number d (days from J2000.0, UT) the mean-Sun residue of the true Sun is
// f(d) = the Sun's apparent right ascension of date in degrees less 0.98564724 d, brought into
// [-180, 180). The correction of a date whose moment a day a year after the birth N is B is
// 365.24219647 (f(B) - f(N)) / 360 days. Printed: f(N) for the natal chart of 15 March 1965
// 13:30 UT, then f every 6 hours from 11 to 17 May 1965 0h UT (the moments that the years 2024
// and 2025 stand for in the secondary directions of that chart).
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
// Geocentric: the Sun's apparent place (light time and aberration) on the true equator of date.
const f = (d) => {
  const t = A.MakeTime(d);
  const vecteur = A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(A.Body.Sun, t, true));
  const ra = A.EquatorFromVector(vecteur).ra * 15;
  let r = ra - 0.98564724 * d;
  r = ((r + 180) % 360 + 360) % 360 - 180;
  return r;
};
const N = J(Date.UTC(1965, 2, 15, 13, 30));
console.log(['natal', N.toFixed(6), f(N).toFixed(6)].join('\t'));
for (let d = J(Date.UTC(1965, 4, 11)); d <= J(Date.UTC(1965, 4, 17)) + 1e-9; d += 0.25)
  console.log([d.toFixed(6), f(d).toFixed(6)].join('\t'));
