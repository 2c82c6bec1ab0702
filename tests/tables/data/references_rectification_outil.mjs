// Independent reference of the rectification written by the table tool (535) for the chart of
// 15 June 1990, 12:30 UT, Paris (2°21' E, 48°52' N), the search day 1 January 2024 (--date) and the
// events of 3 September 2008 and 21 May 2012 (0h UT), the Sun chosen with the conjunction, computed
// with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_rectification_outil.mjs > references_rectification_outil.tsv
// The Sun's apparent longitude of date at each event; the moments of that day at which the
// Midheaven and the Ascendant of Paris reach it (apparent sidereal time, true obliquity), found to
// the second. Lines: event number, moving point, moment UT (HH:MM:SS).
import * as A from 'astronomy-engine';

const rad = Math.PI / 180;
const lon = 2 + 21 / 60, lat = 48 + 52 / 60;
const norm = (x) => ((x % 360) + 360) % 360;
function angles(t) {
  const ramc = norm(A.SiderealTime(t) * 15 + lon) * rad;
  const eps = A.e_tilt(t).tobl * rad;
  return {
    'Milieu-Ciel': norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) / rad),
    Ascendant: norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad),
  };
}
const jour = Date.UTC(2024, 0, 1);
[[2008, 8, 3], [2012, 4, 21]].forEach(([a, m, j], k) => {
  const soleil = A.SunPosition(A.MakeTime(new Date(Date.UTC(a, m, j)))).elon;
  for (const point of ['Milieu-Ciel', 'Ascendant']) {
    let avant = null;
    for (let s = 0; s <= 86400; s += 1) {
      const d = ((angles(A.MakeTime(new Date(jour + s * 1000)))[point] - soleil + 540) % 360) - 180;
      if (avant !== null && avant < 0 && d >= 0) {
        const t = s - (d < -avant ? 0 : 1);
        const hh = String(Math.floor(t / 3600)).padStart(2, '0'), mm = String(Math.floor(t % 3600 / 60)).padStart(2, '0');
        console.log([k + 1, point, `${hh}:${mm}:${String(t % 60).padStart(2, '0')}`].join('\t'));
      }
      avant = d;
    }
  }
});
