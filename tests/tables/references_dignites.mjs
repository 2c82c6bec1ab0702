// Independent reference values of the dignity table of the tool's chart line (15 March 1965, 13:30 UT,
// Paris 48N52 002E21), computed with the npm package astronomy-engine 2.1.19 and the published rules:
//   npm install astronomy-engine && node references_dignites.mjs
// Places: the Sun, the Moon, the prenatal syzygy (the later of the last new and full moon, the
// Moon's longitude there), the Ascendant (from the apparent sidereal time and the true obliquity)
// and the Part of Fortune by day (Ascendant + Moon - Sun). Rules: domiciles (Ptolemy, Tetrabiblos
// I.17), exaltations (I.19), the Dorothean triplicities by day, all three rulers (Dorotheus, Carmen
// Astrologicum I.1), the Egyptian terms (Tetrabiblos I.21), the Chaldean faces (al-Biruni, Book of
// Instruction sec. 453); weights 5, 4, 3 each, 2, 1.
// Prints for each place its longitude and the cell of each planet (Sun .. Saturn) as "5+3=8"; then,
// for the Almuten table, each planet's row: its rulers by domicile, exaltation, triplicity, term and
// face, "<>" before a planet in mutual reception with it in that dignity, its own name in brackets.
import * as A from 'astronomy-engine';

const SUN = 0, MOON = 1, MERCURY = 2, VENUS = 3, MARS = 4, JUPITER = 5, SATURN = 6;
const names = ['Soleil', 'Lune', 'Mercure', 'Vénus', 'Mars', 'Jupiter', 'Saturne'];
const domicile = [MARS, VENUS, MERCURY, MOON, SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, SATURN, JUPITER];
const exaltation = [SUN, MOON, -1, JUPITER, -1, MERCURY, SATURN, -1, -1, MARS, -1, VENUS];
const triplicity = [[SUN, JUPITER, SATURN], [VENUS, MOON, MARS], [SATURN, MERCURY, JUPITER], [VENUS, MARS, MOON]];
const terms = [
  [[JUPITER, 6], [VENUS, 12], [MERCURY, 20], [MARS, 25], [SATURN, 30]],
  [[VENUS, 8], [MERCURY, 14], [JUPITER, 22], [SATURN, 27], [MARS, 30]],
  [[MERCURY, 6], [JUPITER, 12], [VENUS, 17], [MARS, 24], [SATURN, 30]],
  [[MARS, 7], [VENUS, 13], [MERCURY, 19], [JUPITER, 26], [SATURN, 30]],
  [[JUPITER, 6], [VENUS, 11], [SATURN, 18], [MERCURY, 24], [MARS, 30]],
  [[MERCURY, 7], [VENUS, 17], [JUPITER, 21], [MARS, 28], [SATURN, 30]],
  [[SATURN, 6], [MERCURY, 14], [JUPITER, 21], [VENUS, 28], [MARS, 30]],
  [[MARS, 7], [VENUS, 11], [MERCURY, 19], [JUPITER, 24], [SATURN, 30]],
  [[JUPITER, 12], [VENUS, 17], [MERCURY, 21], [SATURN, 26], [MARS, 30]],
  [[MERCURY, 7], [JUPITER, 14], [VENUS, 22], [SATURN, 26], [MARS, 30]],
  [[MERCURY, 7], [VENUS, 13], [JUPITER, 20], [MARS, 25], [SATURN, 30]],
  [[VENUS, 12], [JUPITER, 16], [MERCURY, 19], [MARS, 28], [SATURN, 30]],
];
const chaldean = [MARS, SUN, VENUS, MERCURY, MOON, SATURN, JUPITER];

function cells(lon) {
  const sign = Math.floor(lon / 30), deg = lon - 30 * sign;
  const rulers = [[domicile[sign], 5], [exaltation[sign], 4]];
  for (const p of triplicity[sign % 4]) rulers.push([p, 3]);
  rulers.push([terms[sign].find(([, end]) => deg < end)[0], 2]);
  rulers.push([chaldean[Math.floor(lon / 10) % 7], 1]);
  const out = names.map(() => []);
  for (const [p, w] of rulers) if (p >= 0) out[p].push(w);
  return out.map((ws) => ws.length ? ws.join('+') + '=' + ws.reduce((a, b) => a + b, 0) : '');
}

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const sun = A.SunPosition(t).elon;
const moon = A.EclipticGeoMoon(t).lon;
const eps = A.e_tilt(t).tobl * Math.PI / 180;
const ramc = ((A.SiderealTime(t) * 15 + lonE) % 360) * Math.PI / 180;
let asc = Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * Math.PI / 180) * Math.sin(eps)));
asc = ((asc * 180 / Math.PI) % 360 + 360) % 360;
const pf = ((asc + moon - sun) % 360 + 360) % 360;
function lastPhase(angle) {
  let r = A.SearchMoonPhase(angle, A.MakeTime(t.ut - 32), 32);
  let last = null;
  while (r && r.ut < t.ut) { last = r; r = A.SearchMoonPhase(angle, A.MakeTime(r.ut + 1), 32); }
  return last;
}
const nm = lastPhase(0), fm = lastPhase(180);
const syz = fm.ut > nm.ut ? fm : nm;
const syzLon = A.EclipticGeoMoon(syz).lon;
for (const [place, lon] of [['Soleil', sun], ['Lune', moon], [fm.ut > nm.ut ? 'PL' : 'NL', syzLon],
                            ['Ascendant', asc], ['Part de Fortune', pf]]) {
  console.log([place, lon.toFixed(4), ...cells(lon)].join('\t'));
}

const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const lons = bodies.map((b, i) => i === 0 ? sun : i === 1 ? moon : A.Ecliptic(A.GeoVector(b, t, true)).elon);
function rulers(kind, lon) {
  const sign = Math.floor(lon / 30), deg = lon - 30 * sign;
  if (kind === 0) return [domicile[sign]];
  if (kind === 1) return [exaltation[sign]];
  if (kind === 2) return triplicity[sign % 4];
  if (kind === 3) return [terms[sign].find(([, end]) => deg < end)[0]];
  return [chaldean[Math.floor(lon / 10) % 7]];
}
for (let x = 0; x < 7; ++x) {
  const row = [names[x]];
  for (let kind = 0; kind < 5; ++kind) {
    const rs = rulers(kind, lons[x]).filter((r) => r >= 0);
    const out = [], done = [];
    for (let o = 0; o < 7; ++o) {
      if (o === x || !rs.includes(o) || !rulers(kind, lons[o]).includes(x)) continue;
      out.push('<>' + names[o]); done.push(o);
    }
    for (const r of rs) if (!done.includes(r)) { out.push(r === x ? '(' + names[r] + ')' : names[r]); done.push(r); }
    row.push(out.join(', '));
  }
  console.log(row.join('\t'));
}

// The house list of the dignity table with equal houses from the Ascendant: each house's start, the
// rulers of each dignity there (several joined by ", ") and the planets scoring most there. Counted
// the usual way house h begins at Ascendant + 30(h - 1); counted the other way round, at
// Ascendant - 30(h - 1).
const roman = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII'];
for (const sens of [1, -1]) {
  console.log(sens === 1 ? 'houses counted the usual way' : 'houses counted the other way round');
  for (let h = 1; h <= 12; ++h) {
    const lon = ((asc + sens * 30 * (h - 1)) % 360 + 360) % 360;
    const score = names.map(() => 0);
    const weights = [5, 4, 3, 2, 1];
    const row = ['Maison ' + roman[h - 1]];
    for (let kind = 0; kind < 5; ++kind) {
      const rs = rulers(kind, lon).filter((r) => r >= 0);
      for (const r of rs) score[r] += weights[kind];
      row.push(rs.map((r) => names[r]).join(', '));
    }
    const best = Math.max(...score);
    row.push(names.filter((_, i) => score[i] === best).join(', '));
    console.log(row.join('\t') + '\t' + lon.toFixed(4));
  }
}
