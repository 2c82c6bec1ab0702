// Independent reference of the Sun's row of the statistics by term ruler: the 120 charts of the
// graph kinds' test (chart n on the 5th of month n / 10 + 1, at 12:(n x 13 mod 60) UT, in year
// 1950 + n x 7 mod 20), the Sun's apparent longitude of date from the npm package
// astronomy-engine 2.1.19, and the Egyptian terms as Ptolemy gives them (Tetrabiblos I.21):
// for each sign the rulers and the degree where each term ends.
//   npm install astronomy-engine@2.1.19 && node references_termes_statistiques.mjs
// Printed: the charts by term ruler, Mercury Venus Mars Jupiter Saturn, and the nearest distance
// of a Sun to a term boundary, in degrees.
import * as A from 'astronomy-engine';

const [ME, VE, MA, JU, SA] = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const termes = [
  [[JU, 6], [VE, 12], [ME, 20], [MA, 25], [SA, 30]],   // Aries
  [[VE, 8], [ME, 14], [JU, 22], [SA, 27], [MA, 30]],   // Taurus
  [[ME, 6], [JU, 12], [VE, 17], [MA, 24], [SA, 30]],   // Gemini
  [[MA, 7], [VE, 13], [ME, 19], [JU, 26], [SA, 30]],   // Cancer
  [[JU, 6], [VE, 11], [SA, 18], [ME, 24], [MA, 30]],   // Leo
  [[ME, 7], [VE, 17], [JU, 21], [MA, 28], [SA, 30]],   // Virgo
  [[SA, 6], [ME, 14], [JU, 21], [VE, 28], [MA, 30]],   // Libra
  [[MA, 7], [VE, 11], [ME, 19], [JU, 24], [SA, 30]],   // Scorpio
  [[JU, 12], [VE, 17], [ME, 21], [SA, 26], [MA, 30]],  // Sagittarius
  [[ME, 7], [JU, 14], [VE, 22], [SA, 26], [MA, 30]],   // Capricorn
  [[ME, 7], [VE, 13], [JU, 20], [MA, 25], [SA, 30]],   // Aquarius
  [[VE, 12], [JU, 16], [ME, 19], [MA, 28], [SA, 30]],  // Pisces
];
const comptes = {[ME]: 0, [VE]: 0, [MA]: 0, [JU]: 0, [SA]: 0};
let marge = 99;
for (let n = 0; n < 120; ++n) {
  const mois = Math.floor(n / 10) + 1;
  const t = A.MakeTime(new Date(Date.UTC(1950 + (n * 7) % 20, mois - 1, 5, 12, (n * 13) % 60)));
  const lon = A.SunPosition(t).elon;
  const signe = Math.floor(lon / 30), degre = lon - 30 * signe;
  let debut = 0;
  for (const [maitre, fin] of termes[signe]) {
    if (degre < fin) {
      comptes[maitre] += 1;
      marge = Math.min(marge, degre - debut, fin - degre);
      break;
    }
    debut = fin;
  }
}
console.log([ME, VE, MA, JU, SA].map((m) => comptes[m]).join(' '));
console.log('nearest boundary (degrees):', marge.toFixed(3));
