// Independent reference of the central line of the total solar eclipse of 8 April 2024, computed with
// the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_ligne_eclipse.mjs > references_ligne_eclipse.tsv
// At each moment (UT), the axis of the Moon's shadow (from the Sun through the Moon: the apparent
// geocentric Sun and the geocentric Moon of astronomy-engine, as its eclipse search takes them)
// meets the Earth's ellipsoid (equatorial radius 6378.1366 km, flattening 1/298.25642, IERS 2003) in the
// equator and equinox of date; its geodetic latitude, and its longitude east from the apparent
// sidereal time. The first line is astronomy-engine's own greatest eclipse (SearchGlobalSolarEclipse):
// "peak", its time, latitude and longitude. Then one line a moment every 5 minutes from 16:00 to
// 20:30 UT while the axis meets the Earth: time, longitude, latitude.
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const a = 6378.1366, f = 1 / 298.25642, b = a * (1 - f);
const KM = A.KM_PER_AU;

function centre(t) {
  const m = A.GeoMoon(t);
  const rot = A.Rotation_EQJ_EQD(t);
  const mv = A.RotateVector(rot, m), sv = A.RotateVector(rot, A.GeoVector(A.Body.Sun, t, true));
  // Moon and Sun in km, z scaled so that the ellipsoid becomes a sphere of radius a.
  const M = [mv.x * KM, mv.y * KM, mv.z * KM * a / b], S = [sv.x * KM, sv.y * KM, sv.z * KM * a / b];
  const d = [M[0] - S[0], M[1] - S[1], M[2] - S[2]];
  const n = Math.hypot(...d);
  const u = d.map((x) => x / n);
  const o = -(M[0] * u[0] + M[1] * u[1] + M[2] * u[2]);
  const disc = o * o + a * a - (M[0] ** 2 + M[1] ** 2 + M[2] ** 2);
  if (disc < 0) return null;
  const s = o - Math.sqrt(disc);
  const P = [M[0] + s * u[0], M[1] + s * u[1], (M[2] + s * u[2]) * b / a];
  const lonGeo = Math.atan2(P[1], P[0]) / rad - A.SiderealTime(t) * 15;
  const lon = ((lonGeo + 540) % 360) - 180;
  const lat = Math.atan2(P[2] * (a * a) / (b * b), Math.hypot(P[0], P[1])) / rad;
  return [lon, lat];
}

const e = A.SearchGlobalSolarEclipse(A.MakeTime(new Date(Date.UTC(2024, 3, 1))));
console.log(['peak', e.peak.date.toISOString(), e.latitude.toFixed(3), e.longitude.toFixed(3)].join('\t'));
for (let minutes = 16 * 60; minutes <= 20 * 60 + 30; minutes += 5) {
  const t = A.MakeTime(new Date(Date.UTC(2024, 3, 8, 0, minutes)));
  const c = centre(t);
  if (!c) continue;
  const hh = String(Math.floor(minutes / 60)).padStart(2, '0'), mm = String(minutes % 60).padStart(2, '0');
  console.log([`2024-04-08 ${hh}:${mm}`, c[0].toFixed(3), c[1].toFixed(3)].join('\t'));
}
