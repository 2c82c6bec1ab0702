// Independent reference values of the weekly positions chart's tests, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_hebdo.mjs
// The Moon's apparent geocentric longitude on the true ecliptic of date (degrees) at 15 March 1965,
// 13:30 UT (the day chart of the point-list tests) and every 7 days after it, four moments.
import * as A from 'astronomy-engine';

const debut = Date.UTC(1965, 2, 15, 13, 30);
for (let k = 0; k < 4; ++k) {
  const t = A.MakeTime(new Date(debut + k * 7 * 86400000));
  const lune = A.Ecliptic(A.GeoVector('Moon', t, true)).elon;
  console.log([k, t.ut.toFixed(4), lune.toFixed(4)].join('\t'));
}
