// Independent reference dates of the Vimshottari periods of the day chart of the tests (15 March
// 1965, 13:30 UT, Paris) in the sidereal zodiac of Lahiri, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_dasas.mjs
// The scheme (Brihat Parashara Hora Shastra, ch. 46): the 27 nakshatras of 13 deg 20' from 0 deg
// Aries are ruled in turn by Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn and Mercury, whose
// periods last 7, 20, 6, 10, 7, 18, 16, 19 and 17 years (120 in all); the first period is that of
// the lord of the Moon's nakshatra, of which the part still to cross at birth remains; each period
// is shared in sub-periods in the same order from its own lord, in proportion to their years.
// Years of 365.25 days. Lahiri's ayanamsa: 23 deg 15' 00.658" on 21 March 1956 (Indian Calendar
// Reform Committee), moving with the general precession of 50.2388" a year.
// Prints the Moon, then each main period's lord and start date, then the sub-periods of the first
// two main periods with their start dates (UT dates, a period starting at the birth's time of day).
import * as A from 'astronomy-engine';

const lords = ['Ketu', 'Venus', 'Sun', 'Moon', 'Mars', 'Rahu', 'Jupiter', 'Saturn', 'Mercury'];
const years = [7, 20, 6, 10, 7, 18, 16, 19, 17];
const birth = new Date(Date.UTC(1965, 2, 15, 13, 30));
const t = A.MakeTime(birth);
const t1956 = A.MakeTime(new Date(Date.UTC(1956, 2, 21, 0, 0)));
const lahiri = (23 + 15 / 60 + 0.658 / 3600) + (t.tt - t1956.tt) / 365.25 * 50.2388 / 3600;
const moon = ((A.EclipticGeoMoon(t).lon - lahiri) % 360 + 360) % 360;
const width = 360 / 27;
const n = Math.floor(moon / width);
const k0 = n % 9;
const elapsed = (moon - n * width) / width;   // part of the first period gone at birth
const day = 86400000;
const date = (ms) => new Date(ms).toISOString().slice(0, 10);
console.log('Moon', moon.toFixed(5), 'nakshatra', n + 1, 'lord', lords[k0], 'balance (years)',
  ((1 - elapsed) * years[k0]).toFixed(5));
let start = birth.getTime() - elapsed * years[k0] * 365.25 * day;
for (let m = 0; m < 9; m++) {
  const k = (k0 + m) % 9;
  console.log('period', lords[k], date(start));
  if (m < 2) {
    let s = start;
    for (let j = 0; j < 9; j++) {
      const q = (k + j) % 9;
      console.log('  sub', lords[q], date(s));
      s += years[k] * years[q] / 120 * 365.25 * day;
    }
  }
  start += years[k] * 365.25 * day;
}
