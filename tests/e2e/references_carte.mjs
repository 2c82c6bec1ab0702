// Independent reference values of the chart tables of the test day chart (15 March 1965, 13:30 UT,
// Paris 48N52 002E21), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_carte.mjs
// Prints, one per line: the name of the quantity and its value.
// - Julian day (UT) and days from J2000.0;
// - delta T in seconds (astronomy-engine's Espenak-Meeus polynomials);
// - nutation in longitude (arc seconds) and the true obliquity (degrees) of IAU 2000B;
// - the local apparent sidereal time (hours) at 002E21;
// - the equation of time (minutes): apparent minus mean solar time, from the Sun's Greenwich hour
//   angle;
// - the Sun's apparent right ascension (degrees) and declination (degrees) of date, its altitude
//   (no refraction) and its azimuth counted from the south towards the west (degrees);
// - the Placidus mundane positions (domitude, degrees: 0 the Ascendant, 90 the IC, 180 the
//   Descendant, 270 the MC) of the Sun and of the Moon (geocentric, of date), from the hour angle
//   and the diurnal and nocturnal semi-arcs, and the echo of the Sun's (540 minus it).
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const norm = (x, p) => ((x % p) + p) % p;
const tilt = A.e_tilt(t);
const gast = A.SiderealTime(t);
const obs = new A.Observer(lat, lonE, 0);
const sun = A.Equator(A.Body.Sun, t, new A.Observer(0, 0, 0), true, true);
const sunTopo = A.Equator(A.Body.Sun, t, obs, true, true);
const hor = A.Horizon(t, obs, sunTopo.ra, sunTopo.dec);
const ha = norm(gast - sun.ra, 24);
let eot = norm(ha + 12 - 13.5 + 12, 24) - 12;
// Placidus mundane position from the hour angle H (degrees, west positive) and the declination.
const rad = Math.PI / 180;
function domitude(ra, dec) {
  const ramc = norm(gast + lonE / 15, 24) * 15;
  let h = norm(ramc - ra + 180, 360) - 180;
  const dsa = Math.acos(-Math.tan(lat * rad) * Math.tan(dec * rad)) / rad, nsa = 180 - dsa;
  if (h >= -dsa && h <= 0) return 270 - 90 * h / dsa;
  if (h > 0 && h <= dsa) return 270 - 90 * h / dsa;
  if (h > dsa) return 180 - 90 * (h - dsa) / nsa;
  return norm(90 - 90 * (h + 360 - 180) / nsa, 360);
}
const moonEcl = A.EclipticGeoMoon(t);
const eps = tilt.tobl * rad, ml = moonEcl.lon * rad, mb = moonEcl.lat * rad;
const moonDec = Math.asin(Math.sin(mb) * Math.cos(eps) + Math.cos(mb) * Math.sin(eps) * Math.sin(ml)) / rad;
const moonRa = norm(Math.atan2(Math.sin(ml) * Math.cos(eps) - Math.tan(mb) * Math.sin(eps), Math.cos(ml)) / rad, 360);
const domSun = domitude(sun.ra * 15, sun.dec);
const out = [
  ['julian_day', (t.ut + 2451545).toFixed(4)],
  ['days_from_j2000', t.ut.toFixed(4)],
  ['delta_t_s', ((t.tt - t.ut) * 86400).toFixed(2)],
  ['nutation_arcsec', tilt.dpsi.toFixed(2)],
  ['true_obliquity_deg', tilt.tobl.toFixed(5)],
  ['local_sidereal_time_h', norm(gast + lonE / 15, 24).toFixed(5)],
  ['equation_of_time_min', (eot * 60).toFixed(3)],
  ['sun_ra_deg', (sun.ra * 15).toFixed(4)],
  ['sun_dec_deg', sun.dec.toFixed(4)],
  ['sun_altitude_deg', hor.altitude.toFixed(3)],
  ['sun_azimuth_south_deg', norm(hor.azimuth - 180, 360).toFixed(3)],
  ['sun_domitude_deg', domSun.toFixed(3)],
  ['sun_echo_deg', norm(540 - domSun, 360).toFixed(3)],
  ['moon_domitude_deg', domitude(moonRa, moonDec).toFixed(3)],
  ['moon_latitude_deg', moonEcl.lat.toFixed(4)],
];
for (const [k, v] of out) console.log(`${k}\t${v}`);
