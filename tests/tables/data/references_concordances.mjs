// Independent reference of the concordances (command 454) of a small family file, computed with the
// npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_concordances.mjs > references_concordances.tsv
// Six charts at Paris (times in UT), chosen so that the Sun and the Moon stand at least one degree
// from a sign boundary. Lines: "chart" and its chart line (the file the test writes); then "sign",
// the point (0 the Sun, 1 the Moon), the sign (0 Aries .. 11 Pisces), the number of charts and their
// names in reading order, for every sign holding the point in at least one chart. The apparent
// geocentric longitudes of date: SunPosition and EclipticGeoMoon.
import * as A from 'astronomy-engine';

const dates = [[1990, 1, 5, 12], [1992, 1, 7, 8], [1994, 1, 3, 18], [1991, 4, 10, 6], [1993, 4, 8, 15],
  [1988, 7, 21, 10]];
const lignes = [];
const places = [[], []];
dates.forEach(([a, m, j, h], i) => {
  const nom = `Famille${i}*P${i}`;
  const texte = `${a}${String(m).padStart(2, '0')}${String(j).padStart(2, '0')}${String(h).padStart(2, '0')}.00`;
  lignes.push(`${nom},${texte},002E2100,48N5200,France,Paris,UT,M.,,,,`);
  const t = A.MakeTime(new Date(Date.UTC(a, m - 1, j, h)));
  [A.SunPosition(t).elon, A.EclipticGeoMoon(t).lon].forEach((l, p) => {
    const marge = Math.min(l % 30, 30 - (l % 30));
    if (marge < 1) throw new Error(`${nom} point ${p} is ${marge.toFixed(2)} degree from a boundary`);
    places[p].push([Math.floor(l / 30), `${String(i + 1).padStart(4, '0')} ${nom}`]);
  });
});
for (const l of lignes) console.log(`chart\t${l}`);
places.forEach((liste, p) => {
  for (let s = 0; s < 12; ++s) {
    const noms = liste.filter(([signe]) => signe === s).map(([, n]) => n);
    if (noms.length) console.log(['sign', p, s, noms.length, noms.join(', ')].join('\t'));
  }
});
