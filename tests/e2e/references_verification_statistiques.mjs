// Independent reference of the relative frequency table of the statistics' verification: the Sun
// stepped one day at a time, at 0:00 UT, from 2001 January 1 to 2001 December 31 (365 steps), and
// the days counted by the sign of its apparent longitude of date (astronomy-engine's SunPosition,
// aberration and nutation included, as a chart shows it). Computed with the npm package
// astronomy-engine 2.1.19:  npm install astronomy-engine@2.1.19 && node references_verification_statistiques.mjs
// Printed: the twelve counts from Aries, then the nearest ingress to a 0:00 UT step, in minutes,
// which tells how far the counts stand from a change of day.
import * as A from 'astronomy-engine';

const comptes = new Array(12).fill(0);
let marge = 1e9;
const debut = Date.UTC(2001, 0, 1, 0, 0);
for (let k = 0; k < 365; ++k) {
  const t = A.MakeTime(new Date(debut + k * 86400000));
  const lon = A.SunPosition(t).elon;
  comptes[Math.floor(lon / 30) % 12] += 1;
  // The distance to the nearest sign boundary, as time at about a degree a day.
  const reste = lon % 30;
  marge = Math.min(marge, Math.min(reste, 30 - reste) / 0.9856 * 1440);
}
console.log(comptes.join(' '));
console.log('nearest ingress (minutes):', marge.toFixed(0));
