// Independent reference values of the planets on the angles by group of charts (the file
// Chien12.Txt of the distribution "Planètes en Angles" under start code 191), computed with the npm
// package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_angles_groupes.mjs
// The charts are in Paris (48N52 002E21), at moments given in UT. For each chart: the apparent
// geocentric ecliptic longitudes of date (true equinox) of the Sun to Pluto, the Ascendant and the
// MC from the apparent sidereal time and the true obliquity (IC and Descendant opposite). A planet
// is on an angle when it stands less than the conjunction orb (8 degrees, the factory setting) from
// one of the four. Moments that put a planet less than 0.5 degree (1.5 for the Moon, whose
// topocentric place may differ by its parallax) from the edge of the orb are passed over, so that
// no count rests on a fraction of a degree.
// Prints the charts kept (UT moment, the three code fields, the ten flags Sun to Pluto), then the
// table: for each planet and for the totals, the counts "X=1" and "X=0" of the groups EA, ED, ER,
// NA, NN, NS and the row's total. A chart belongs to each group one of its code fields names
// (trimmed, cut to two characters, without regard to case).
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const orbe = 8;
const norm = (x) => ((x % 360) + 360) % 360;
const rad = Math.PI / 180;
const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto'];
const groupes = ['EA', 'ED', 'ER', 'NA', 'NN', 'NS'];
// The code fields of the charts kept, in turn (the last ones in no group).
const codes = [
  ['EA', '', ''], ['', 'NS', ''], ['ea', 'ns', ''], ['NN', '', ''], ['', '', 'ER'], ['EA', 'EA', ''],
  [' na', '', ''], ['EDX', '', ''], ['Ns', '', 'nn'], ['XX', '', ''], ['E', '', ''], ['', '', ''],
];
const nCartes = 24;

function longitudes(t) {
  const eps = A.e_tilt(t).tobl;
  const l = [];
  for (const b of bodies) {
    if (b === 'Sun') l.push(norm(A.SunPosition(t).elon));
    else if (b === 'Moon') l.push(norm(A.EclipticGeoMoon(t).lon));
    else l.push(norm(A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), A.GeoVector(b, t, true))).lon));
  }
  const ramc = norm(A.SiderealTime(t) * 15 + lonE) * rad;
  const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps * rad) + Math.tan(lat * rad) * Math.sin(eps * rad))) / rad);
  const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps * rad)) / rad);
  return { l, angles: [mc, asc, norm(mc + 180), norm(asc + 180)] };
}

const gardees = [];
for (let i = 0; gardees.length < nCartes && i < 1000; ++i) {
  const an = 1950 + (i * 7) % 40, mois = 1 + (i * 5) % 12, jour = 1 + (i * 11) % 28;
  const heure = (i * 7) % 24, minute = (i * 17) % 60;
  const t = A.MakeTime(new Date(Date.UTC(an, mois - 1, jour, heure, minute)));
  const { l, angles } = longitudes(t);
  let sure = true;
  const drapeaux = l.map((x, p) => {
    const d = Math.min(...angles.map((a) => Math.abs(((x - a + 540) % 360) - 180)));
    if (Math.abs(d - orbe) < (p === 1 ? 1.5 : 0.5)) sure = false;
    return d < orbe ? 1 : 0;
  });
  if (sure) gardees.push({ an, mois, jour, heure, minute, drapeaux });
}
const table = Array.from({ length: 11 }, () => new Array(13).fill(0));
gardees.forEach((c, k) => {
  const champs = codes[k % codes.length];
  const dans = groupes.map((g) => champs.some((f) => (f.trim() + '..').slice(0, 2).toUpperCase() === g));
  for (let p = 0; p < 10; ++p)
    dans.forEach((d, g) => { if (d) table[p][2 * g + (c.drapeaux[p] ? 0 : 1)] += 1; });
  const pad = (n, w) => String(n).padStart(w, '0');
  console.log(`chart\t${c.an}-${pad(c.mois, 2)}-${pad(c.jour, 2)} ${pad(c.heure, 2)}:${pad(c.minute, 2)}\t${champs.map((f) => JSON.stringify(f)).join('\t')}\t${c.drapeaux.join('')}`);
});
for (let p = 0; p < 10; ++p) table[p][12] = table[p].slice(0, 12).reduce((a, b) => a + b, 0);
for (let c = 0; c < 13; ++c) table[10][c] = table.slice(0, 10).reduce((a, r) => a + r[c], 0);
table.forEach((r, p) => console.log(`${p < 10 ? bodies[p] : 'Total'}\t${r.join('\t')}`));
