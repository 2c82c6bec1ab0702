// Independent reference angles of the couple study's two charts, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_couple.mjs
// The Ascendant and the MC (degrees of the zodiac, tropical, of date) from the apparent sidereal
// time (SiderealTime plus the east longitude) and the true obliquity (e_tilt), with the usual
// formulas: MC = atan2(sin RAMC, cos RAMC cos eps), ASC = atan2(cos RAMC, -(sin RAMC cos eps +
// tan lat sin eps)); the planets' apparent geocentric longitudes of date (GeoVector with
// aberration, rotated to the true ecliptic of date).
//   Claire, Lyon 004E51 45N45, 1978-06-12 06:45 UT;
//   Ettore, Rome 012E29 41N54, 1985-11-03 20:10 UT, and the same moment at Paris 002E21 48N52.
import * as A from 'astronomy-engine';

const rad = Math.PI / 180, norm = (x, p) => ((x % p) + p) % p;
function angles(nom, date, lat, lonE) {
  const t = A.MakeTime(date);
  const eps = A.e_tilt(t).tobl * rad;
  const ramc = norm((A.SiderealTime(t) + lonE / 15) * 15, 360) * rad;
  const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) / rad, 360);
  const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad, 360);
  console.log(`${nom}\tascendant\t${asc.toFixed(3)}\tmc\t${mc.toFixed(3)}`);
}
angles('lyon', new Date(Date.UTC(1978, 5, 12, 6, 45)), 45 + 45 / 60, 4 + 51 / 60);
angles('rome', new Date(Date.UTC(1985, 10, 3, 20, 10)), 41 + 54 / 60, 12 + 29 / 60);
angles('rome-a-paris', new Date(Date.UTC(1985, 10, 3, 20, 10)), 48 + 52 / 60, 2 + 21 / 60);
for (const [nom, date] of [['lyon', new Date(Date.UTC(1978, 5, 12, 6, 45))], ['rome', new Date(Date.UTC(1985, 10, 3, 20, 10))]]) {
  const t = A.MakeTime(date);
  for (const b of ['Mars', 'Jupiter', 'Pluto']) {
    const e = A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), A.GeoVector(A.Body[b], t, true)));
    console.log(`${nom}\t${b}\t${e.lon.toFixed(3)}`);
  }
}
