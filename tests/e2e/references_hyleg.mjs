// Independent reference values of the Hyleg and Alchocoden tests of the two charts of the
// traditional tables (15 March 1965 in Paris, 48°52' N, 2°21' E, at 13:30 UT and at 01:30 UT), from
// the npm package astronomy-engine 2.1.19: the apparent geocentric longitudes of the seven planets
// (true equator and equinox of date), their Placidus house positions by the semi-arcs (0 the
// Ascendant, 90 the IC, 180 the Descendant, 270 the MC, growing in the direction of the houses),
// and the moment and Moon of the last new moon (day chart) and the last full moon (night chart)
// before birth.
//   npm install astronomy-engine && node references_hyleg.mjs
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const norm = (x) => ((x % 360) + 360) % 360;
const lat = 48 + 52 / 60, lon = 2 + 21 / 60;
const names = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
function equateur(body, t) {
  return A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(A.Body[body], t, true)));
}
function longitude(e, eps) {
  const ra = e.ra * 15 * rad, dec = e.dec * rad;
  return norm(Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) / rad);
}
const charts = [['day', Date.UTC(1965, 2, 15, 13, 30), 0], ['night', Date.UTC(1965, 2, 15, 1, 30), 180]];
for (const [chart, date, phase] of charts) {
  const t = A.MakeTime(new Date(date));
  const eps = A.e_tilt(t).tobl * rad;
  const lst = norm(A.SiderealTime(t) * 15 + lon);
  console.log(chart, 'local sidereal time (deg)', lst.toFixed(3));
  for (const n of names) {
    const e = equateur(n, t);
    const H = norm(lst - e.ra * 15);   // hour angle, west positive
    const dsa = Math.acos(Math.max(-1, Math.min(1, -Math.tan(lat * rad) * Math.tan(e.dec * rad)))) / rad;
    const nsa = 180 - dsa;
    let p;
    if (H <= dsa) p = 270 - 90 * H / dsa;                  // MC to Descendant
    else if (H <= 180) p = 180 - 90 * (H - dsa) / nsa;      // Descendant to IC
    else if (H <= 360 - dsa) p = 90 - 90 * (H - 180) / nsa; // IC to Ascendant
    else p = 270 + 90 * (360 - H) / dsa;                    // Ascendant to MC
    console.log(n.padEnd(8), 'longitude', longitude(e, eps).toFixed(2), 'house position', norm(p).toFixed(1));
  }
  let l = A.SearchMoonPhase(phase, t.AddDays(-35), 35);
  const suivante = (u) => A.SearchMoonPhase(phase, u.AddDays(1), 35);
  for (let s = suivante(l); s && s.ut < t.ut; s = suivante(s)) l = s;
  const lune = longitude(equateur('Moon', l), A.e_tilt(l).tobl * rad);
  console.log(phase ? 'full moon' : 'new moon', l.date.toISOString(), 'Moon', lune.toFixed(2));
}
