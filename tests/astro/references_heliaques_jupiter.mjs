// Independent reference of the heliacal phenomena of Jupiter over the year that follows the
// calculation tests' chart (1879 March 14, 11:30 UT, at Ulm, 48.4 N 9.9833 E), computed with the
// npm package astronomy-engine 2.1.19: the Sun's moment at the twilight altitude by its altitude
// search, Jupiter's apparent place and geometric altitude (no refraction) at that moment, and
// Jupiter's visual magnitude by its illumination routine. The visibility rule is the arcus
// visionis one: AV = 1.44 m + 10.5 degrees scales Jupiter's limits (2 degrees for the body, -6 for
// the Sun) by AV / 8; the Sun's altitude is -6 AV / 8, the body's limit 2 AV / 8 - 0.61 for a
// rising in the morning or a setting in the evening, -0.61 (the horizon) for a setting in the
// morning or a rising in the evening.
//   npm install astronomy-engine@2.1.19 && node references_heliaques_jupiter.mjs
// Lines: the phenomenon (morning rising, evening rising, morning setting, evening setting), the
// day (UT) on which it happens: the first day on which the body stands at or above its limit for a
// rising, the last such day for a setting.
import * as A from 'astronomy-engine';

const obs = new A.Observer(48.4, 9.9833, 0);
const debut = Date.UTC(1879, 2, 11);
const jours = 370;
function altitudes(soir) {
  const r = [];
  for (let j = 0; j < jours; ++j) {
    const minuit = A.MakeTime(new Date(debut + j * 86400000 - (9.9833 / 360) * 86400000));
    const ill = A.Illumination(A.Body.Jupiter, minuit.AddDays(soir ? 0.75 : 0.25));
    const mag = -9.0 + 5 * Math.log10(ill.helio_dist * ill.geo_dist) + 1.48 * ill.phase_angle / 100;
    const av = 1.44 * mag + 10.5;
    const soleil = A.SearchAltitude(A.Body.Sun, obs, soir ? -1 : +1, minuit.AddDays(soir ? 0.5 : 0), 1, -6 * av / 8);
    if (!soleil) { r.push(null); continue; }
    const eq = A.Equator(A.Body.Jupiter, soleil, obs, true, true);
    const hor = A.Horizon(soleil, obs, eq.ra, eq.dec, null);
    r.push({ jour: new Date(debut + j * 86400000), h: hor.altitude, lever: 2 * av / 8 - 0.61 });
  }
  return r;
}
const texte = (d) => d.toISOString().slice(0, 10);
for (const soir of [false, true]) {
  const a = altitudes(soir);
  for (let j = 1; j < a.length; ++j) {
    if (!a[j] || !a[j - 1]) continue;
    const monte = a[j].h > a[j - 1].h;
    // Rising: below the limit the day before, at or above it this day. Setting: at or above it
    // this day, below it the next day (the falling altitude crosses it).
    const limite = monte === !soir ? a[j].lever : -0.61;
    if (monte && a[j - 1].h < limite && a[j].h >= limite)
      console.log(`${soir ? 'evening' : 'morning'} rising\t${texte(a[j].jour)}`);
    if (!monte && a[j - 1].h >= limite && a[j].h < limite)
      console.log(`${soir ? 'evening' : 'morning'} setting\t${texte(a[j - 1].jour)}`);
  }
}
