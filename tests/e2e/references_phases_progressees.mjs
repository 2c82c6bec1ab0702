// Independent reference of the dates of the progressed lunar phases, computed with the npm package
// astronomy-engine 2.1.19:  npm install astronomy-engine@2.1.19 && node references_phases_progressees.mjs
// Birth 15 June 1990 12:30 UT. A day of motion after the birth stands for a year of life: the
// moment t at which the Moon's angle from the Sun (astronomy-engine's MoonPhase) reaches each
// multiple of 30 degrees in the first 40 days after the birth is read as the real date
// birth + (t - birth) x 365.24219647. The angle is that of the apparent longitudes of date (the
// Moon's EclipticGeoMoon, the Sun's SunPosition, aberration included, as a chart shows them):
// MoonPhase, measured from the geometric Sun, reaches it some 40 seconds earlier, so its moment is
// refined by the secant method on the apparent angle. Printed: the angle, the real date (day
// number from 2000 January 1 12h UT) and the Sun's and the Moon's apparent longitudes at t.
import * as A from 'astronomy-engine';

const naissance = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const annee = 365.24219647;
const lignes = [];
for (let k = 0; k < 12; ++k) {
  let debut = naissance;
  for (;;) {
    const t0 = A.SearchMoonPhase(30 * k, debut, 40);
    if (!t0 || t0.ut - naissance.ut > 40) break;
    const ecart = (u) => {
      const tt = A.MakeTime(u);
      return ((A.EclipticGeoMoon(tt).lon - A.SunPosition(tt).elon - 30 * k) % 360 + 540) % 360 - 180;
    };
    let a = t0.ut - 0.01, b = t0.ut + 0.01;
    for (let i = 0; i < 30 && Math.abs(b - a) > 1e-10; ++i) {
      const fa = ecart(a), fb = ecart(b);
      const c = b - fb * (b - a) / (fb - fa);
      a = b;
      b = c;
    }
    const t = A.MakeTime(b);
    const reelle = naissance.ut + (t.ut - naissance.ut) * annee;
    const soleil = A.SunPosition(t).elon;
    const lune = A.EclipticGeoMoon(t).lon;
    lignes.push([reelle, 30 * k, soleil, lune]);
    debut = t0.AddDays(1);
  }
}
lignes.sort((a, b) => a[0] - b[0]);
for (const [reelle, angle, soleil, lune] of lignes)
  console.log([angle, reelle.toFixed(5), soleil.toFixed(4), lune.toFixed(4)].join('\t'));
