// Independent reference values of the Part of Fortune and the Part of Spirit of the test charts of
// the point lists (15 March 1965, Paris 48N52 002E21, at 13:30 UT: a day chart; at 01:30 UT: a
// night chart), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_parts.mjs
// The Ascendant from the apparent sidereal time and the true obliquity. Formulas: the Part of
// Fortune is Ascendant + Moon - Sun by day and Ascendant + Sun - Moon by night (Ptolemy,
// Tetrabiblos III; Vettius Valens, Anthology II); the Part of Spirit the reverse (Paulus
// Alexandrinus, Introduction 23).
// Prints: chart, Sun, Moon, Ascendant, Fortune, Spirit, the Moon's latitude, the Sun-Moon distance.
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const norm = (x) => ((x % 360) + 360) % 360;
for (const [label, hour] of [['day', 13], ['night', 1]]) {
  const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, hour, 30)));
  const sun = A.SunPosition(t).elon;
  const moon = A.EclipticGeoMoon(t).lon;
  const eps = A.e_tilt(t).tobl * Math.PI / 180;
  const ramc = ((A.SiderealTime(t) * 15 + lonE) % 360) * Math.PI / 180;
  let asc = Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * Math.PI / 180) * Math.sin(eps)));
  asc = norm(asc * 180 / Math.PI);
  const day = label === 'day';
  const fortune = norm(day ? asc + moon - sun : asc + sun - moon);
  const spirit = norm(day ? asc + sun - moon : asc + moon - sun);
  // The spherical distance of the Sun (ecliptic latitude 0) and the Moon, from their ecliptic
  // longitudes and latitudes (the cosine rule of the sphere).
  const mlat = A.EclipticGeoMoon(t).lat * Math.PI / 180;
  const dl = (moon - sun) * Math.PI / 180;
  const dist = Math.acos(Math.cos(mlat) * Math.cos(dl)) * 180 / Math.PI;
  console.log([label, sun.toFixed(4), moon.toFixed(4), asc.toFixed(4), fortune.toFixed(4), spirit.toFixed(4),
               (mlat * 180 / Math.PI).toFixed(4), dist.toFixed(4)].join('\t'));
}
