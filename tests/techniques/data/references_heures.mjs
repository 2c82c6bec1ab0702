// Independent reference times of the planetary-hour tests, computed with the npm package
// astronomy-engine 2.1.19 (sunrise and sunset of the Sun's upper limb with standard refraction):
//   npm install astronomy-engine && node references_heures.mjs > references_heures.tsv
// Day numbers are days from J2000.0 in universal time (astronomy-engine's AstroTime.ut).
// Each line: case, latitude, east longitude, moment, last sunrise, sunset, next sunrise, weekday of
// the sunrise's local mean date (0 Sunday), ruler of the day and of the hour of the moment in the
// weekday order (0 Sun, 1 Moon, 2 Mars, 3 Mercury, 4 Jupiter, 5 Venus, 6 Saturn). The rulers follow
// the Chaldean order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon from the day's own planet.
import * as A from 'astronomy-engine';

const cases = [
  // name, latitude, longitude, moment (UTC)
  ['paris-afternoon', 48.8667, 2.35, Date.UTC(1965, 2, 15, 13, 30)],
  ['paris-before-dawn', 48.8667, 2.35, Date.UTC(1965, 2, 16, 3, 0)],
  ['paris-evening', 48.8667, 2.35, Date.UTC(1965, 2, 15, 20, 0)],
  ['rome-midsummer-morning', 41.9, 12.5, Date.UTC(2024, 5, 21, 6, 10)],
  ['newyork-winter-night', 40.7128, -74.006, Date.UTC(2023, 11, 10, 3, 45)],
  ['sydney-noon', -33.8688, 151.2093, Date.UTC(2022, 0, 10, 2, 0)],
  // Between the apparent sunrise (03:47 UT) and the geometric one (the centre at 0, 03:53 UT).
  ['paris-midsummer-dawn', 48.8667, 2.35, Date.UTC(2024, 5, 21, 3, 50)],
];

const chaldean = [6, 4, 2, 0, 5, 3, 1];   // Saturn .. Moon in the weekday numbering

for (const [name, lat, lon, ms] of cases) {
  const obs = new A.Observer(lat, lon, 0);
  const t = A.MakeTime(new Date(ms));
  let rise = null;
  let s = A.MakeTime(t.ut - 2);
  for (;;) {
    const r = A.SearchRiseSet(A.Body.Sun, obs, +1, s, 3);
    if (!r || r.ut > t.ut) break;
    rise = r;
    s = A.MakeTime(r.ut + 0.01);
  }
  const set = A.SearchRiseSet(A.Body.Sun, obs, -1, A.MakeTime(rise.ut + 0.01), 2);
  const next = A.SearchRiseSet(A.Body.Sun, obs, +1, A.MakeTime(set.ut + 0.01), 2);
  // The weekday of the local mean date of the sunrise: J2000.0 (day 0) is Saturday 2000-01-01 12h.
  const local = rise.ut + lon / 360;
  const weekday = (((Math.floor(local + 0.5) + 6) % 7) + 7) % 7;
  const hour = t.ut < set.ut ? 12 * (t.ut - rise.ut) / (set.ut - rise.ut)
                             : 12 + 12 * (t.ut - set.ut) / (next.ut - set.ut);
  const start = chaldean.indexOf(weekday);
  const hourRuler = chaldean[(start + Math.floor(hour)) % 7];
  console.log([name, lat, lon, t.ut.toFixed(6), rise.ut.toFixed(6), set.ut.toFixed(6), next.ut.toFixed(6),
               weekday, weekday, hourRuler].join('\t'));
}
