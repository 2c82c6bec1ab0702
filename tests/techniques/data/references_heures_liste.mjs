// Independent reference moments of the list of the 24 planetary hours, computed with the npm package
// astronomy-engine 2.1.19 (sunrise and sunset of the Sun's upper limb with standard refraction):
//   npm install astronomy-engine && node references_heures_liste.mjs > references_heures_liste.tsv
// The planetary day of Paris (48°52' N, 2°21' E) on Monday 15 March 1965: twelve equal day hours from
// sunrise to sunset, twelve equal night hours from sunset to the next sunrise. Each line: the hour
// (0 to 23) and the moment it begins, in days from J2000.0 in universal time (AstroTime.ut).
import * as A from 'astronomy-engine';

const obs = new A.Observer(48 + 52 / 60, 2 + 21 / 60, 0);
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const rise = A.SearchRiseSet(A.Body.Sun, obs, +1, A.MakeTime(t.ut - 1), 1);
const set = A.SearchRiseSet(A.Body.Sun, obs, -1, rise, 1);
const next = A.SearchRiseSet(A.Body.Sun, obs, +1, set, 1);
for (let i = 0; i < 24; ++i) {
  const ut = i < 12 ? rise.ut + i * (set.ut - rise.ut) / 12 : set.ut + (i - 12) * (next.ut - set.ut) / 12;
  console.log([i, ut.toFixed(6)].join('\t'));
}
