// Independent reference of the statistics over the twelve public births of
// tests/e2e/CartesStatistiquesEssai.h (NaissancesPubliques): their published birth moments turned
// into UT by hand (local mean time from the place's longitude, or the zone time of the day), the
// apparent longitudes of date of the Sun, the Moon and Mars from the npm package astronomy-engine
// 2.1.19, then the counts by sign and the Sun's decans worked from them.
//   npm install astronomy-engine@2.1.19 && node references_naissances_statistiques.mjs
// Printed: each chart's three longitudes, the three rows by sign (Aries to Pisces), the Sun's
// row by decan (36 columns), the Moon's row by its distance from the Sun in twelve zones of 30
// degrees (zone z from 30 z - 15 to 30 z + 15 degrees east of the Sun: the counting rule turns the
// zodiac by 375 degrees less the Sun's longitude) and the nearest distance of a point to a
// boundary.
import * as A from 'astronomy-engine';

const naissances = [
  // name, year, month, day, hour and minute UT
  ['Einstein', 1879, 3, 14, 10, 50],    // 11:30 local mean time at Ulm, 10E00
  ['Mozart', 1756, 1, 27, 19, 8],       // 20:00 local mean time at Salzburg, 13E02
  ['Windsor', 1926, 4, 21, 1, 40],      // 02:40 British summer time, London
  ['Kennedy', 1917, 5, 29, 20, 0],      // 15:00 eastern standard time, Brookline
  ['Obama', 1961, 8, 5, 5, 24],         // 19:24 on 4 August, Hawaii time (UT - 10), Honolulu
  ['Spencer', 1961, 7, 1, 18, 45],      // 19:45 British summer time, Sandringham
  ['Bonaparte', 1769, 8, 15, 10, 25],   // 11:00 local mean time at Ajaccio, 8E44
  ['Hugo', 1802, 2, 26, 22, 6],         // 22:30 local mean time at Besancon, 6E02
  ['Monroe', 1926, 6, 1, 17, 30],       // 09:30 Pacific standard time, Los Angeles
  ['Picasso', 1881, 10, 25, 23, 33],    // 23:15 local mean time at Malaga, 4W25
  ['Chaplin', 1889, 4, 16, 20, 0],      // 20:00 Greenwich mean time, London
  ['Van Gogh', 1853, 3, 30, 10, 41],    // 11:00 local mean time at Zundert, 4E40
];
const lon = {
  Sun: (t) => A.SunPosition(t).elon,
  Moon: (t) => A.EclipticGeoMoon(t).lon,
  Mars: (t) => A.Ecliptic(A.GeoVector(A.Body.Mars, t, true)).elon,
};
const parSigne = {Sun: Array(12).fill(0), Moon: Array(12).fill(0), Mars: Array(12).fill(0)};
const decans = Array(36).fill(0);
const zones = Array(12).fill(0);
let marge = 99;
for (const [nom, y, m, d, h, mi] of naissances) {
  const date = new Date(Date.UTC(2000, m - 1, d, h, mi));
  date.setUTCFullYear(y);
  const t = A.MakeTime(date);
  const l = {};
  for (const corps of Object.keys(lon)) {
    l[corps] = lon[corps](t);
    parSigne[corps][Math.floor(l[corps] / 30)] += 1;
    marge = Math.min(marge, l[corps] % 30, 30 - (l[corps] % 30));
  }
  decans[Math.floor(l.Sun / 10)] += 1;
  const ecart = (((l.Moon - l.Sun + 15) % 360) + 360) % 360;
  zones[Math.floor(ecart / 30)] += 1;
  marge = Math.min(marge, ecart % 30, 30 - (ecart % 30));
  marge = Math.min(marge, l.Sun % 10, 10 - (l.Sun % 10));
  console.log(nom.padEnd(10), Object.values(l).map((v) => v.toFixed(2)).join(' '));
}
for (const corps of Object.keys(parSigne)) console.log(corps, parSigne[corps].join(' '));
console.log('Sun by decan', decans.join(' '));
console.log('Moon by zone from the Sun', zones.join(' '));
console.log('nearest boundary (degrees):', marge.toFixed(3));
