// Independent reference values of the day positions' tests, computed with the npm package
// astronomy-engine 2.1.19 for every day of January 2024 at 0h UT:
//   npm install astronomy-engine@2.1.19 && node references_ephemerides.mjs > references_ephemerides.tsv
// Columns: date, Greenwich apparent sidereal time (hours), apparent geocentric longitudes on the
// true ecliptic of date (degrees) of the Sun, Moon, Mercury ... Pluto, of the Moon at 12h UT, then
// the apparent declinations (true equator of date, degrees) of the Sun ... Pluto.
import * as A from 'astronomy-engine';

const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const lon = (b, t) => A.Ecliptic(A.GeoVector(b, t, true)).elon;
const dec = (b, t) => A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(b, t, true))).dec;
for (let j = 1; j <= 31; ++j) {
  const t = A.MakeTime(new Date(Date.UTC(2024, 0, j)));
  const midi = A.MakeTime(new Date(Date.UTC(2024, 0, j, 12)));
  const ligne = [`2024-01-${String(j).padStart(2, '0')}`, A.SiderealTime(t).toFixed(7)];
  for (const b of corps) ligne.push(lon(b, t).toFixed(5));
  ligne.push(lon('Moon', midi).toFixed(5));
  for (const b of corps) ligne.push(dec(b, t).toFixed(5));
  console.log(ligne.join('\t'));
}
