// Independent reference of the comparison of an observed and a control chart file (command 307 after
// the distribution of the planets in the signs of each file), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_comparaison_statistique.mjs > references_comparaison_statistique.tsv
// Two files of 24 charts at Paris, 12:00 UT on the 5th of a month: the control file two charts a
// month (1990 and 1991), the observed file six in January (1980 to 1985), two a month from February
// to August (1980, 1981) and one a month from September to December (1980). Lines: "observed" or
// "control" and a chart line (the files the test writes); then "sun", the sign (0 Aries .. 11
// Pisces), the observed and the control number of charts with the Sun in it (apparent geocentric
// longitude of date, SunPosition), for the twelve signs.
import * as A from 'astronomy-engine';

const dates = { control: [], observed: [] };
for (const a of [1990, 1991]) for (let m = 1; m <= 12; ++m) dates.control.push([a, m]);
for (let a = 1980; a <= 1985; ++a) dates.observed.push([a, 1]);
for (const a of [1980, 1981]) for (let m = 2; m <= 8; ++m) dates.observed.push([a, m]);
for (let m = 9; m <= 12; ++m) dates.observed.push([1980, m]);
const comptes = { control: new Array(12).fill(0), observed: new Array(12).fill(0) };
for (const genre of ['observed', 'control']) {
  dates[genre].forEach(([a, m], i) => {
    console.log(`${genre}\tEssai${i},${a}${String(m).padStart(2, '0')}0512.00,002E2100,48N5200,France,Paris,UT,M.,,,,`);
    const l = A.SunPosition(A.MakeTime(new Date(Date.UTC(a, m - 1, 5, 12)))).elon;
    if (Math.min(l % 30, 30 - (l % 30)) < 1) throw new Error(`${a}-${m}: the Sun near a boundary`);
    comptes[genre][Math.floor(l / 30)] += 1;
  });
}
for (let s = 0; s < 12; ++s) console.log(['sun', s, comptes.observed[s], comptes.control[s]].join('\t'));
