// Reference Ascendants of the progressed level of the transits to the progressions (command 400):
// the progressed moment of 1 January 2024 for a birth on 15 June 1990 12:30 UT (day -3453.432990
// from J2000), at the birth place (Paris, 2°21' E, 48°52' N) and at a level-3 place (New York,
// 74°00' W, 40°43' N); and the natal Ascendant (Paris, 1990-06-15 12:30 UT) on which the
// rings of the window of the progressions on the solar return turn. astronomy-engine: apparent
// sidereal time and true obliquity.
//   npm install astronomy-engine && node references_niveau3.mjs
import * as Astronomy from 'astronomy-engine';

const rad = Math.PI / 180;
const naissance = Astronomy.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
for (const [nom, t, lon, lat] of [['progressed, Paris', Astronomy.MakeTime(-3453.432990), 2 + 21 / 60, 48 + 52 / 60],
                                 ['progressed, New York', Astronomy.MakeTime(-3453.432990), -74, 40 + 43 / 60],
                                 ['natal, Paris', naissance, 2 + 21 / 60, 48 + 52 / 60]]) {
    const gast = Astronomy.SiderealTime(t);   // hours
    const eps = Astronomy.e_tilt(t).tobl * rad;
    const ramc = (gast * 15 + lon) * rad;
    const asc = Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps)));
    console.log(nom, ((asc / rad) % 360 + 360) % 360);
}
