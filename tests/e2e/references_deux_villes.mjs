// Reference values of the tests of a window of two charts born in two towns, computed with the npm
// package astronomy-engine 2.1.19:  npm install astronomy-engine && node references_deux_villes.mjs
//   Claire, Lyon 004E51 45N45, 1978-06-12 06:45 UT; Ettore, Rome 012E29 41N54, 1985-11-03 20:10 UT.
// Per body: the apparent geocentric longitude of date (GeoVector with aberration, rotated to the
// true ecliptic of date), and the geocentric apparent horizontal place at the chart's town
// (azimuth from the north through the east, altitude without refraction). The Ascendant and the
// MC from the apparent sidereal time and the true obliquity:
//   MC = atan2(sin RAMC, cos RAMC cos eps), ASC = atan2(cos RAMC, -(sin RAMC cos eps + tan lat sin eps)).
import * as A from 'astronomy-engine';

const rad = Math.PI / 180, norm = (x, p) => ((x % p) + p) % p;
for (const [nom, date, lat, lonE] of [['lyon', new Date(Date.UTC(1978, 5, 12, 6, 45)), 45.75, 4 + 51 / 60],
                                      ['rome', new Date(Date.UTC(1985, 10, 3, 20, 10)), 41.9, 12 + 29 / 60]]) {
  const t = A.MakeTime(date);
  const obs = new A.Observer(lat, lonE, 0);
  for (const b of ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto']) {
    const v = A.GeoVector(A.Body[b], t, true);
    const e = A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), v));
    const q = A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), v));
    const h = A.Horizon(t, obs, q.lon / 15, q.lat, null);
    console.log(`${nom}\t${b}\tlon ${e.lon.toFixed(4)}\taz ${h.azimuth.toFixed(3)}\talt ${h.altitude.toFixed(3)}`);
  }
  const eps = A.e_tilt(t).tobl * rad;
  const ramc = norm((A.SiderealTime(t) + lonE / 15) * 15, 360) * rad;
  const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) / rad, 360);
  const asc = norm(Math.atan2(Math.cos(ramc),
                              -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad, 360);
  console.log(`${nom}\tascendant ${asc.toFixed(3)}\tmc ${mc.toFixed(3)}`);
}
