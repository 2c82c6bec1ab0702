// Independent reference of the planetary pictures table (command 626) of the day chart of the
// table tests (15 March 1965, 13:30 UT, Paris), computed with the npm package astronomy-engine
// 2.1.19 (apparent geocentric longitudes of date, as references_mipoints.mjs):
//   npm install astronomy-engine@2.1.19 && node references_pictures.mjs > references_pictures.tsv
// The factory axes of the table are the Sun, Mars and the Mercury/Jupiter midpoint, read on the
// 22.5-degree dial with an orb of 1 degree. For each axis: its dial position, then each pair of
// the Sun..Pluto (a planet with itself: the planet alone) with the distance of its nearer midpoint
// from the axis on the dial. Lines: axis, "position", degrees; or axis, pair, distance (degrees).
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const norm = (x) => ((x % 360) + 360) % 360;
const rot = A.Rotation_EQJ_ECT(t);
const lon = (body) => {
  if (body === A.Body.Sun) return A.SunPosition(t).elon;
  if (body === A.Body.Moon) return A.EclipticGeoMoon(t).lon;
  return A.SphereFromVector(A.RotateVector(rot, A.GeoVector(body, t, true))).lon;
};
const noms = ['So', 'Lu', 'Me', 'Vé', 'Ma', 'Ju', 'Sa', 'Ur', 'Ne', 'Pl'];
const corps = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const l = corps.map((b) => lon(A.Body[b]));
const milieu = (a, b) => { const d = norm(b - a); return norm(d <= 180 ? a + d / 2 : a + d / 2 + 180); };
const arc = 22.5;
const cadran = (x) => x - arc * Math.floor(x / arc);
const axes = [['So', cadran(l[0])], ['Ma', cadran(l[4])], ['Me/Ju', cadran(milieu(l[2], l[5]))]];
for (const [nom, x] of axes) {
  console.log(`${nom}\tposition\t${x.toFixed(4)}`);
  for (let i = 0; i < 10; ++i)
    for (let j = i; j < 10; ++j) {
      const d = Math.abs(((cadran(milieu(l[i], l[j])) - x + arc / 2) % arc + arc) % arc - arc / 2);
      const paire = i === j ? `* ${noms[i]} *` : `${noms[i]}/${noms[j]}`;
      console.log(`${nom}\t${paire}\t${d.toFixed(4)}`);
    }
}
