// Independent reference of the heliocentric distance map of the day chart of the table tests (15 March
// 1965, 13:30 UT), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_carte_distances.mjs > references_carte_distances.tsv
// For the Earth (the chart's point 0) and Mercury to Pluto (points 2 to 9): the heliocentric longitude
// on the true ecliptic of date and the distance from the Sun in astronomical units (HelioVector), at the
// moment less the light time from the body to the Earth (none for the Earth).
// Lines: point code, longitude in degrees, distance in AU.
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const norm = (x) => ((x % 360) + 360) % 360;
const rot = A.Rotation_EQJ_ECT(t);
const corps = ['Earth', null, 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
corps.forEach((b, p) => {
  if (!b) return;
  const body = A.Body[b];
  const retard = body === A.Body.Earth ? 0 : A.GeoVector(body, t, false).Length() * 0.0057755183;   // days an AU
  const v = A.HelioVector(body, t.AddDays(-retard));
  console.log([p, norm(A.SphereFromVector(A.RotateVector(rot, v)).lon).toFixed(4), v.Length().toFixed(5)].join('\t'));
});
