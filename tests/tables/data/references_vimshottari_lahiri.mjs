// Independent reference of the Vimshottari periods (command 122) of the day chart of the table tests
// (15 March 1965, 13:30 UT, Paris) in the Lahiri zodiac (integer option 6 = 4), computed with the
// npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_vimshottari_lahiri.mjs > references_vimshottari_lahiri.tsv
// - the Moon's apparent geocentric longitude of date (astronomy-engine, EclipticGeoMoon);
// - the Lahiri ayanamsa: 23 deg 51' 25.53" at J2000.0 (the value of the Indian Astronomical
//   Ephemeris), carried to the date by the general precession in longitude of IAU 2006 (Capitaine,
//   Wallace and Chapront 2003: p = 5028.796195" T + 1.1054348" T^2, T in Julian centuries of TT);
// - the Vimshottari periods of Brihat Parasara Hora Sastra ch. 46: the twenty-seven nakshatras of
//   13 deg 20' from 0 Aries sidereal, ruled in turn by Ketu 7, Venus 20, Sun 6, Moon 10, Mars 7,
//   Rahu 18, Jupiter 16, Saturn 19 and Mercury 17 years of 365.25 days; the part of the Moon's
//   nakshatra still to run at birth is the part of its ruler's period still to run.
// Lines: "moon" sidereal longitude; "balance" ruler years; then "period" ruler start (UT day number
// from J2000.0) for the nine periods from the second on.
import * as A from 'astronomy-engine';

const naissance = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const T = naissance.tt / 36525;
const precession = (5028.796195 * T + 1.1054348 * T * T) / 3600;
const ayanamsa = 23 + 51 / 60 + 25.53 / 3600 + precession;
const lune = ((A.EclipticGeoMoon(naissance).lon - ayanamsa) % 360 + 360) % 360;
const maitres = ['Ketu', 'Venus', 'Sun', 'Moon', 'Mars', 'Rahu', 'Jupiter', 'Saturn', 'Mercury'];
const annees = [7, 20, 6, 10, 7, 18, 16, 19, 17];
const portion = 360 / 27;
const n = Math.floor(lune / portion);
const m = n % 9;
const reste = 1 - (lune - n * portion) / portion;
console.log(`moon\t${lune.toFixed(5)}`);
console.log(`balance\t${maitres[m]}\t${(reste * annees[m]).toFixed(5)}`);
let debut = naissance.ut + reste * annees[m] * 365.25;
for (let k = 1; k <= 8; ++k) {
  const i = (m + k) % 9;
  console.log(`period\t${maitres[i]}\t${debut.toFixed(4)}`);
  debut += annees[i] * 365.25;
}
