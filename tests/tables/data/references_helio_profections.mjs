// Independent reference of two charts that their windows only draw, written by the table tool for
// the day chart of the table tests (15 March 1965, 13:30 UT), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_helio_profections.mjs > references_helio_profections.tsv
// - the heliocentric chart (107): the heliocentric longitudes of Mercury to Pluto on the true
//   ecliptic of date (HelioVector) at the moment less the light time from the planet to the Earth,
//   and of the Earth (the chart's Sun point); the chart's places may differ from these by the
//   aberration (under 0.01 degree);
// - the profections chart (106 moved 30 degrees a year, command 41) on 1 June 2024 0h UT: the natal
//   apparent geocentric longitudes of the Sun to Saturn plus 30 degrees for each tropical year
//   (365.24219647 days) lived.
// Lines: chart command, point code, longitude in degrees.
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const norm = (x) => ((x % 360) + 360) % 360;
const rot = A.Rotation_EQJ_ECT(t);
const helio = (body) => {
  const retard = body === A.Body.Earth ? 0 : A.GeoVector(body, t, false).Length() * 0.0057755183;   // days an AU
  return A.SphereFromVector(A.RotateVector(rot, A.HelioVector(body, t.AddDays(-retard)))).lon;
};
const corps = ['Earth', null, 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
corps.forEach((b, p) => { if (b) console.log(`107\t${p}\t${norm(helio(A.Body[b])).toFixed(4)}`); });
const geo = (body) => {
  if (body === A.Body.Sun) return A.SunPosition(t).elon;
  if (body === A.Body.Moon) return A.EclipticGeoMoon(t).lon;
  return A.SphereFromVector(A.RotateVector(rot, A.GeoVector(body, t, true))).lon;
};
const date = A.MakeTime(new Date(Date.UTC(2024, 5, 1)));
const annees = (date.ut - t.ut) / 365.24219647;
['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'].forEach((b, p) =>
  console.log(`41\t${p}\t${norm(geo(A.Body[b]) + 30 * annees).toFixed(4)}`));
