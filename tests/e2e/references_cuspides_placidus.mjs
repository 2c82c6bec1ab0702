// Independent reference of the Placidus house cusps of the day chart of the table tests (15 March
// 1965, 13:30 UT, Paris 48°52' N, 2°21' E), computed with the npm package astronomy-engine 2.1.19
// (apparent sidereal time, true obliquity of date) and the definition of the semi-arc houses: the
// cusp at mundane position m (0 the Ascendant, 90 the IC, 180 the Descendant, 270 the MC, 30 a house)
// is the degree of the ecliptic whose hour angle is the matching fraction of its own diurnal or
// nocturnal semi-arc (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 13 for the sphere); each
// cusp is found by bisection on the longitude, without any iteration of the pole.
//   npm install astronomy-engine@2.1.19 && node references_cuspides_placidus.mjs
// Lines: house 1 to 12, its cusp (tropical longitude) in degrees.
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const norm = (x, p = 360) => ((x % p) + p) % p;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const eps = A.e_tilt(t).tobl * rad;
const phi = (48 + 52 / 60) * rad;
const ramc = norm(A.SiderealTime(t) * 15 + 2 + 21 / 60);
// Right ascension and declination (degrees) of the ecliptic degree l.
function equateur(l) {
  const L = l * rad;
  return [norm(Math.atan2(Math.cos(eps) * Math.sin(L), Math.cos(L)) / rad),
          Math.asin(Math.sin(eps) * Math.sin(L)) / rad];
}
// The hour angle (degrees, west positive) of mundane position m for a diurnal semi-arc dsa.
function angleHoraire(m, dsa) {
  const nsa = 180 - dsa;
  if (m >= 180) return (270 - m) * dsa / 90;
  if (m > 90) return dsa + (180 - m) * nsa / 90;
  return 180 + (90 - m) * nsa / 90 - 360;
}
// How far the degree l stands from mundane position m, in degrees of hour angle.
function ecart(l, m) {
  const [ra, dec] = equateur(l);
  const dsa = Math.acos(-Math.tan(phi) * Math.tan(dec * rad)) / rad;
  return norm(ramc - ra - angleHoraire(m, dsa) + 180) - 180;
}
for (let maison = 1; maison <= 12; ++maison) {
  const m = (maison - 1) * 30;
  const racines = [];
  for (let l = 0; l < 360; l += 0.25) {
    let a = l, b = l + 0.25, fa = ecart(a, m), fb = ecart(b, m);
    if (fa * fb > 0 || Math.abs(fa - fb) > 10) continue;
    for (let i = 0; i < 60; ++i) {
      const c = (a + b) / 2, fc = ecart(c, m);
      if (fa * fc <= 0) { b = c; fb = fc; } else { a = c; fa = fc; }
    }
    racines.push((a + b) / 2);
  }
  if (racines.length !== 1) throw new Error(`house ${maison}: ${racines.length} degrees`);
  console.log(`${maison}\t${norm(racines[0]).toFixed(4)}`);
}
