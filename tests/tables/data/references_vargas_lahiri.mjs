// Independent reference of the divisional charts (vargas) of the Indian table (command 90) of the day
// chart of the table tests (15 March 1965, 13:30 UT, Paris 2°21' E 48°52' N) in the Lahiri zodiac
// (integer option 6 = 4), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_vargas_lahiri.mjs > references_vargas_lahiri.tsv
// - the apparent geocentric longitudes of date of the Sun to Saturn (astronomy-engine), and the
//   Ascendant at Paris from the apparent sidereal time and the true obliquity;
// - the Lahiri ayanamsa: 23 deg 51' 25.53" at J2000.0 (Indian Astronomical Ephemeris), carried to the
//   date by the general precession in longitude of IAU 2006 (Capitaine, Wallace and Chapront 2003);
// - the vargas of Brihat Parasara Hora Sastra ch. 6-7: hora (odd signs: Sun then Moon; even signs:
//   Moon then Sun), drekkana (the sign, the 5th, the 9th), chaturthamsa (the sign, 4th, 7th, 10th),
//   saptamsa (odd signs from the sign, even from the 7th), navamsa (from Aries, Capricorn, Libra,
//   Cancer for fire, earth, air, water signs), dasamsa (odd from the sign, even from the 9th),
//   dvadasamsa (from the sign), shodasamsa and akshavedamsa (movable from Aries, fixed from Leo,
//   dual from Sagittarius), vimsamsa (movable from Aries, fixed from Sagittarius, dual from Leo),
//   chaturvimsamsa (odd from Leo, even from Cancer), bhamsa (fire from Aries, earth from Cancer, air
//   from Libra, water from Capricorn), trimsamsa (odd: Mars 5, Saturn 5, Jupiter 8, Mercury 7,
//   Venus 5 degrees, their signs Aries, Aquarius, Sagittarius, Gemini, Libra; even: Venus 5, Mercury
//   7, Jupiter 8, Saturn 5, Mars 5, in Taurus, Virgo, Pisces, Capricorn, Scorpio), khavedamsa (odd
//   from Aries, even from Libra), shashtiamsa (from the sign).
// Lines: point, sidereal longitude, then for each division "D=sign" (the table's three-letter sign,
// or the planet of the hora; "-" for a place within 0.01 degree of a boundary of the division).
import * as A from 'astronomy-engine';

const signes = ['Bél', 'Tau', 'Gém', 'Can', 'Lio', 'Vie', 'Bal', 'Sco', 'Sag', 'Cap', 'Ver', 'Poi'];
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const T = t.tt / 36525;
const ayanamsa = 23 + 51 / 60 + 25.53 / 3600 + (5028.796195 * T + 1.1054348 * T * T) / 3600;
const norm = (x) => ((x % 360) + 360) % 360;
const rad = Math.PI / 180;
const lon = 2 + 21 / 60, lat = 48 + 52 / 60;
const eps = A.e_tilt(t).tobl * rad;
const ramc = norm(A.SiderealTime(t) * 15 + lon) * rad;
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad);
const points = [['Ascendant', asc], ['Soleil', A.SunPosition(t).elon]];
for (const [nom, b] of [['Lune', 'Moon'], ['Mars', 'Mars'], ['Mercure', 'Mercury'], ['Jupiter', 'Jupiter'],
  ['Vénus', 'Venus'], ['Saturne', 'Saturn']])
  points.push([nom, A.Ecliptic(A.GeoVector(b, t, true)).elon]);

const impair = (s) => s % 2 === 0;           // Aries (0) is an odd sign
const mobile = (s) => s % 3 === 0, fixe = (s) => s % 3 === 1;
const depuis = (s, d, n, premier) => signes[(premier + Math.floor(d * n / 30)) % 12];
const divisions = {
  1: (s) => signes[s],
  2: (s, d) => (impair(s) === (d < 15) ? 'Soleil' : 'Lune'),
  3: (s, d) => signes[(s + 4 * Math.floor(d / 10)) % 12],
  4: (s, d) => signes[(s + 3 * Math.floor(d / 7.5)) % 12],
  7: (s, d) => depuis(s, d, 7, impair(s) ? s : s + 6),
  9: (s, d) => depuis(s, d, 9, [0, 9, 6, 3][s % 4]),
  10: (s, d) => depuis(s, d, 10, impair(s) ? s : s + 8),
  12: (s, d) => depuis(s, d, 12, s),
  16: (s, d) => depuis(s, d, 16, mobile(s) ? 0 : fixe(s) ? 4 : 8),
  20: (s, d) => depuis(s, d, 20, mobile(s) ? 0 : fixe(s) ? 8 : 4),
  24: (s, d) => depuis(s, d, 24, impair(s) ? 4 : 3),
  27: (s, d) => depuis(s, d, 27, [0, 3, 6, 9][s % 4]),
  30: (s, d) => {
    const [bornes, maisons] = impair(s) ? [[5, 10, 18, 25, 30], [0, 10, 8, 2, 6]] : [[5, 12, 20, 25, 30], [1, 5, 11, 9, 7]];
    return signes[maisons[bornes.findIndex((b) => d < b)]];
  },
  40: (s, d) => depuis(s, d, 40, impair(s) ? 0 : 6),
  45: (s, d) => depuis(s, d, 45, mobile(s) ? 0 : fixe(s) ? 4 : 8),
  60: (s, d) => depuis(s, d, 60, s),
};
const limites = { 30: [5, 10, 12, 18, 20, 25] };
for (const [nom, tropical] of points) {
  const l = norm(tropical - ayanamsa);
  const s = Math.floor(l / 30), d = l - 30 * s;
  const cases = [];
  for (const [n, f] of Object.entries(divisions)) {
    const pas = 30 / Number(n);
    let marge = Math.min(d % pas, pas - (d % pas));
    for (const b of limites[n] ?? []) marge = Math.min(marge, Math.abs(d - b));
    // A place within 0.01 degree of a boundary of the division is left out ("-").
    cases.push(`${n}=${marge < 0.01 ? '-' : f(s, d)}`);
  }
  console.log([nom, l.toFixed(4), ...cases].join('\t'));
}
