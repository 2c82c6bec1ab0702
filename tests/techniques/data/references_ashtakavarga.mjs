// Independent reference values of the ashtakavarga of the day chart of the tests (15 March 1965,
// 13:30 UT, Paris 48N52 002E21) in the tropical zodiac and in the sidereal zodiac of Lahiri,
// computed with the npm package astronomy-engine 2.1.19 and the classical rules:
//   npm install astronomy-engine && node references_ashtakavarga.mjs
// Rules: Brihat Parashara Hora Shastra, chapter of the ashtakavarga (typed here from the text, not
// read from the program's file): for each planet, the houses counted from each reference (Sun,
// Moon, Mars, Mercury, Jupiter, Venus, Saturn, Ascendant) where it gives a point. Lahiri's
// ayanamsa: 23 deg 15' 00.658" on 21 March 1956 (Indian Calendar Reform Committee), moving with
// the general precession of 50.2388" a year.
// Prints, per zodiac: the signs of the references with the distance (degrees) of the nearest to a
// sign boundary, each planet's twelve counts (Aries first), then the twelve totals.
import * as A from 'astronomy-engine';

const rules = {
  Sun: [[1,2,4,7,8,9,10,11],[3,6,10,11],[1,2,4,7,8,9,10,11],[3,5,6,9,10,11,12],[5,6,9,11],[6,7,12],[1,2,4,7,8,9,10,11],[3,4,6,10,11,12]],
  Moon: [[3,6,7,8,10,11],[1,3,6,7,10,11],[2,3,5,6,9,10,11],[1,3,4,5,7,8,10,11],[1,4,7,8,10,11,12],[3,4,5,7,9,10,11],[3,5,6,11],[3,6,10,11]],
  Mars: [[3,5,6,10,11],[3,6,11],[1,2,4,7,8,10,11],[3,5,6,11],[6,10,11,12],[6,8,11,12],[1,4,7,8,9,10,11],[1,3,6,10,11]],
  Mercury: [[5,6,9,11,12],[2,4,6,8,10,11],[1,2,4,7,8,9,10,11],[1,3,5,6,9,10,11,12],[6,8,11,12],[1,2,3,4,5,8,9,11],[1,2,4,7,8,9,10,11],[1,2,4,6,8,10,11]],
  Jupiter: [[1,2,3,4,7,8,9,10,11],[2,5,7,9,11],[1,2,4,7,8,10,11],[1,2,4,5,6,9,10,11],[1,2,3,4,7,8,10,11],[2,5,6,9,10,11],[3,5,6,12],[1,2,4,5,6,7,9,10,11]],
  Venus: [[8,11,12],[1,2,3,4,5,8,9,11,12],[3,5,6,9,11,12],[3,5,6,9,11],[5,8,9,10,11],[1,2,3,4,5,8,9,10,11],[3,4,5,8,9,10,11],[1,2,3,4,5,8,9,11]],
  Saturn: [[1,2,4,7,8,10,11],[3,6,11],[3,5,6,10,11,12],[6,8,9,10,11,12],[5,6,11,12],[6,11,12],[3,5,6,11],[1,3,4,6,10,11]],
};
const order = ['Sun', 'Moon', 'Mars', 'Mercury', 'Jupiter', 'Venus', 'Saturn'];
const bodies = [A.Body.Sun, A.Body.Moon, A.Body.Mars, A.Body.Mercury, A.Body.Jupiter, A.Body.Venus, A.Body.Saturn];

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const norm = (x) => ((x % 360) + 360) % 360;
const lons = bodies.map((b) => b === A.Body.Sun ? A.SunPosition(t).elon
  : b === A.Body.Moon ? A.EclipticGeoMoon(t).lon : A.Ecliptic(A.GeoVector(b, t, true)).elon);
const eps = A.e_tilt(t).tobl * Math.PI / 180;
const ramc = ((A.SiderealTime(t) * 15 + lonE) % 360) * Math.PI / 180;
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * Math.PI / 180) * Math.sin(eps))) * 180 / Math.PI);
lons.push(asc);

const t1956 = A.MakeTime(new Date(Date.UTC(1956, 2, 21, 0, 0)));
const lahiri = (23 + 15 / 60 + 0.658 / 3600) + (t.tt - t1956.tt) / 365.25 * 50.2388 / 3600;

for (const [zodiac, ayanamsa] of [['tropical', 0], ['Lahiri', lahiri]]) {
  const sid = lons.map((l) => norm(l - ayanamsa));
  const signs = sid.map((l) => Math.floor(l / 30));
  const margin = Math.min(...sid.map((l) => Math.min(l % 30, 30 - (l % 30))));
  console.log(zodiac, 'ayanamsa', ayanamsa.toFixed(4), 'signs', signs.join(' '), 'margin', margin.toFixed(2));
  const totals = new Array(12).fill(0);
  for (const p of order) {
    const counts = new Array(12).fill(0);
    rules[p].forEach((houses, j) => houses.forEach((h) => counts[(signs[j] + h - 1) % 12]++));
    counts.forEach((c, s) => totals[s] += c);
    console.log(p, counts.join(' '));
  }
  console.log('total', totals.join(' '), '=', totals.reduce((a, b) => a + b, 0));
}
