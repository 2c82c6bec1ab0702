// Independent reference moments of the solar returns of the natal chart of the e2e tests (1990
// May 15, 14:30 UT): the moments the Sun's apparent ecliptic longitude of date comes back to its
// natal value in 2024, 2025 and 2026, computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_retours.mjs
// Prints: the natal Sun in degrees, then per year the return as a Julian day (UT) and its date.
import * as A from 'astronomy-engine';

const natal = A.MakeTime(new Date(Date.UTC(1990, 4, 15, 14, 30)));
const soleil = A.SunPosition(natal).elon;
console.log(soleil.toFixed(6));
for (const annee of [2024, 2025, 2026]) {
  const debut = A.MakeTime(new Date(Date.UTC(annee, 4, 1)));
  const r = A.SearchSunLongitude(soleil, debut, 40);
  console.log(annee, (r.ut + 2451545.0).toFixed(6), r.date.toISOString());
}
