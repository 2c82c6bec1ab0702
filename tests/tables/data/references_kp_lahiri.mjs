// Independent reference of the nakshatra lords and sub-lords of the day chart of the table tests
// (15 March 1965, 13:30 UT, Paris) in the Lahiri zodiac, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_kp_lahiri.mjs > references_kp_lahiri.tsv
// The apparent geocentric longitudes of date of the Sun to Saturn (astronomy-engine) less the Lahiri
// ayanamsa (23 deg 51' 25.53" at J2000.0, the Indian Astronomical Ephemeris, carried by the IAU 2006
// general precession, as references_vimshottari_lahiri.mjs); each nakshatra of 13 deg 20' is ruled
// in turn by Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn and Mercury and divided, from its
// own lord on in that order, in proportion to their Vimshottari years (7, 20, 6, 10, 7, 18, 16, 19,
// 17 of 120): the sub-lord rules the part where the point falls.
// Lines: point code, sidereal longitude, lord, sub-lord, distance to the nearest boundary of a part
// (degrees).
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const T = t.tt / 36525;
const ayanamsa = 23 + 51 / 60 + 25.53 / 3600 + (5028.796195 * T + 1.1054348 * T * T) / 3600;
const rot = A.Rotation_EQJ_ECT(t);
const geo = (body) => {
  if (body === A.Body.Sun) return A.SunPosition(t).elon;
  if (body === A.Body.Moon) return A.EclipticGeoMoon(t).lon;
  return A.SphereFromVector(A.RotateVector(rot, A.GeoVector(body, t, true))).lon;
};
const maitres = ['Ketu', 'Venus', 'Sun', 'Moon', 'Mars', 'Rahu', 'Jupiter', 'Saturn', 'Mercury'];
const annees = [7, 20, 6, 10, 7, 18, 16, 19, 17];
const portion = 360 / 27;
['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'].forEach((b, p) => {
  const l = ((geo(A.Body[b]) - ayanamsa) % 360 + 360) % 360;
  const n = Math.floor(l / portion);
  let x = l - n * portion, k = n % 9, marge = x;
  for (let i = 0; i < 9; ++i) {
    const largeur = annees[(n + i) % 9] * portion / 120;
    if (x < largeur) { k = (n + i) % 9; marge = Math.min(marge, x, largeur - x); break; }
    x -= largeur;
    marge = Math.min(marge, Math.abs(x));
  }
  console.log([p, l.toFixed(4), maitres[n % 9], maitres[k], marge.toFixed(4)].join('\t'));
});
