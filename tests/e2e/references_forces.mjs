// Independent reference values of the strengths table (command 70) of the test day chart (15 March
// 1965, 13:30 UT, Paris 48N52 002E21): the chart from the npm package astronomy-engine 2.1.19 (the
// apparent geocentric positions of date (true equator and equinox), their daily motions over one day, the Ascendant and MC
// from the apparent sidereal time and the true obliquity, the Placidus cusps by the semi-arc
// iteration, the Placidus mundane positions from the hour angle and the semi-arcs), then the
// scores written out from the published criteria of three methods:
// - seven criteria (built-in weights): sign of the Ascendant, sign, house, lunar mansion of the
//   quadrant, sector of the house, sex of the sign, speed against the slow and fast bounds;
// - angularity and clusters: Ascendant or Milieu Ecliptique within 10, fourteen aspects with
//   their orbs, radiance, the Sun's aspects, dignity, rulers of the signs of the Ascendant, the
//   Sun, the clusters and the MC, aspects to a ruler;
// - the certified dominant: seven weighted criteria.
// - the scripted methods 3, 4, 11 and 12: the criteria of the program's strengths scripts.
//   npm install astronomy-engine && node references_forces.mjs
// Prints the chart quantities, then one line per method: its ten scores, Sun to Pluto.
import * as A from 'astronomy-engine';

const lat = 48 + 52 / 60, lonE = 2 + 21 / 60;
const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const rad = Math.PI / 180;
const norm = (x, p = 360) => ((x % p) + p) % p;
const tilt = A.e_tilt(t);
const eps = tilt.tobl * rad;
const bodies = [A.Body.Sun, A.Body.Moon, A.Body.Mercury, A.Body.Venus, A.Body.Mars, A.Body.Jupiter,
  A.Body.Saturn, A.Body.Uranus, A.Body.Neptune, A.Body.Pluto];
// Geocentric (not from a place on the Earth): the vector corrected for light time and aberration,
// turned to the true equator and equinox of date.
function position(body, time) {
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(time), A.GeoVector(body, time, true)));
  const ra = e.ra * 15 * rad, dec = e.dec * rad;
  const lon = norm(Math.atan2(Math.sin(ra) * Math.cos(eps) + Math.tan(dec) * Math.sin(eps), Math.cos(ra)) / rad);
  return { lon, ra: e.ra * 15, dec: e.dec };
}
const P = bodies.map((b) => {
  const p = position(b, t);
  const a = position(b, t.AddDays(-0.5)).lon, c = position(b, t.AddDays(0.5)).lon;
  p.speed = ((c - a + 540) % 360) - 180;
  return p;
});
const L = P.map((p) => p.lon);

const ramc = norm(A.SiderealTime(t) * 15 + lonE);
const asc = norm(Math.atan2(Math.cos(ramc * rad), -(Math.sin(ramc * rad) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad);
const mc = norm(Math.atan2(Math.sin(ramc * rad), Math.cos(ramc * rad) * Math.cos(eps)) / rad);
// Placidus: the cusp of 11, 12 (f = 1/3, 2/3 of the diurnal semi-arc from the MC) and 2, 3
// (of the nocturnal semi-arc from the IC), by iteration on the declination of the cusp.
function placidus(f, nocturne) {
  let ra = norm(ramc + (nocturne ? 180 - 90 * f : 90 * f) * (nocturne ? -1 : 1));
  let lon = 0;
  for (let i = 0; i < 50; i++) {
    lon = norm(Math.atan2(Math.sin(ra * rad), Math.cos(ra * rad) * Math.cos(eps)) / rad);
    const dec = Math.asin(Math.sin(eps) * Math.sin(lon * rad)) / rad;
    const ad = Math.asin(Math.tan(lat * rad) * Math.tan(dec * rad)) / rad;
    ra = nocturne ? norm(ramc + 180 - f * (90 - ad)) : norm(ramc + f * (90 + ad));
  }
  return lon;
}
const cusps = new Array(12);
cusps[0] = asc; cusps[9] = mc; cusps[6] = norm(asc + 180); cusps[3] = norm(mc + 180);
cusps[10] = placidus(1 / 3, false); cusps[11] = placidus(2 / 3, false);
cusps[1] = placidus(2 / 3, true); cusps[2] = placidus(1 / 3, true);
cusps[4] = norm(cusps[10] + 180); cusps[5] = norm(cusps[11] + 180);
cusps[7] = norm(cusps[1] + 180); cusps[8] = norm(cusps[2] + 180);
function maison(l) {
  for (let h = 0; h < 12; h++) {
    const a = cusps[h], b = cusps[(h + 1) % 12];
    if (norm(l - a) < norm(b - a)) return h + 1;
  }
  return 12;
}
function domitude(ra, dec) {
  const h = norm(ramc - ra + 180) - 180;
  const dsa = Math.acos(-Math.tan(lat * rad) * Math.tan(dec * rad)) / rad, nsa = 180 - dsa;
  if (h >= -dsa && h <= dsa) return 270 - 90 * h / dsa;
  if (h > dsa) return 180 - 90 * (h - dsa) / nsa;
  return norm(90 - 90 * (h + 360 - 180) / nsa);
}
const M = P.map((p) => domitude(p.ra, p.dec));
console.log(`ascendant\t${asc.toFixed(4)}\nmc\t${mc.toFixed(4)}`);
console.log(`cusps\t${cusps.map((c) => c.toFixed(3)).join(' ')}`);
P.forEach((p, i) => console.log(`planet${i}\t${p.lon.toFixed(4)}\t${p.speed.toFixed(4)}\thouse ${maison(p.lon)}\tmundane ${M[i].toFixed(3)}`));

// ---- Seven criteria -----------------------------------------------------------------------------
const signes = [[8, 0, 1, 0, 8, 1, -4, 1, 3, 1, -5, 0], [0, 9, 0, 9, 0, 3, 1, -1, 1, -2, 1, 3],
  [2, 3, 8, 3, 2, 13, 5, 2, -1, 2, 6, -3], [-2, 10, 2, 6, 2, 2, 8, 1, 2, 5, 3, 9], [11, -3, 3, 1, 3, 2, -3, 10, 5, 7, 2, 6],
  [5, 2, 1, 8, 6, -3, 6, 2, 10, 1, 5, 9], [-2, 6, 5, -3, 0, 5, 10, 2, 3, 10, 10, 2], [3, -2, 5, 6, -5, 8, 6, 9, 3, 6, 9, 6],
  [0, 3, 5, 5, 10, -5, 3, 6, 6, 3, -2, 8], [-1, 2, -1, 1, 5, 1, 8, 1, 8, 1, 3, 1]];
const maisons = [[4, 0, 0, 0, 4, 0, -3, 0, 0, 0, -2, 0], [0, 4, 0, 4, 0, 0, 0, -1, 0, -3, 0, 0], [0, 0, 2, 0, 0, 3, 0, 0, -1, 0, 0, -2],
  [-1, 3, 0, 0, 0, -1, 2, -1, 0, 0, 0, 2], [4, -1, 0, -1, 1, 0, -1, 2, 0, 3, 0, 0], [0, 0, -1, 2, 0, -1, 0, 0, 2, 0, 0, 2],
  [-1, 0, 0, -2, -1, 0, 1, 0, 0, 3, 2, 0], [0, -1, 0, 0, -2, 1, 0, 2, 0, 0, 2, 0], [0, 0, 0, 0, 2, -1, 0, 0, 0, 0, -1, 2],
  [-1, 1, -1, 0, 0, 0, 2, 0, 2, 0, 0, 0]];
const secteurs = [[11, 10, 9, 8, 7], [7, 6, 4, 2, 2, 2], [2, 2, 2, 4, 6, 8, 10], [10, 9, 8, 7], [7, 6, 4, 3, 2, 2], [2, 2, 2, 4, 7, 10],
  [10, 10, 9, 8, 7], [7, 6, 4, 2, 4, 5], [5, 6, 8, 10], [10, 9, 8, 8], [8, 7, 6, 4], [4, 3, 2, 4, 6, 8, 11]];
const bornes = [[58 / 60, 1], [12.5, 14], [50 / 60, 1 + 40 / 60], [0.6, 1], [20 / 60, 37 / 60], [5 / 60, 10 / 60], [3 / 60, 5.5 / 60],
  [1.5 / 60, 0.05], [50 / 3600, (1 + 40 / 60) / 60], [30 / 3600, (1 + 10 / 60) / 60]];
const regentsMansions = [0, 1, 4, 2, 5, 3, 6];
const sexe = 'MF-FMM7MFM', tailles = [3, 3, 0, 3, 3, 3, 3, 3, 3, 3];
const signeAsc = Math.floor(asc / 30), suivant = asc % 30 >= 27 ? (signeAsc + 1) % 12 : -1;
const sept = L.map((l, p) => {
  const s = Math.floor(l / 30), h = maison(l);
  let total = signes[p][signeAsc] + (suivant >= 0 ? signes[p][suivant] : 0);
  total += signes[p][s] + maisons[p][h - 1];
  total += regentsMansions[Math.floor((l / 90 - Math.floor(l / 90)) * 7)] === p ? 5 : 0;
  const c1 = cusps[h - 1], c2 = cusps[h % 12], largeur = norm(c2 - c1) / secteurs[h - 1].length;
  total += secteurs[h - 1][Math.floor(norm(l - c1) / largeur)] ?? 0;
  const masculin = s % 2 === 0;
  const r = sexe[p] === 'M' ? (masculin ? 1 : -1) : sexe[p] === 'F' ? (masculin ? -1 : 1) : sexe[p] === '7' ? (s === 9 || s === 10 ? 1 : 0) : 0;
  total += tailles[p] * r;
  const v = P[p].speed, w = Math.abs(v < 0 ? 2 * v : v);
  const vitesse = w < bornes[p][0] ? 1 : w <= bornes[p][1] ? 3 : 5;
  return total + (v < 0 ? -vitesse : vitesse);
});
console.log(`method0\t${sept.join(' ')}`);

// ---- Angularity and clusters -------------------------------------------------------------------
const dignite = [[[4, 0], 1.5], [[3, 1], 1.5], [[5, 2], 1.5], [[6, 1, 11], 1], [[7, 0, 9], 1], [[11, 8, 3], 1], [[10, 9, 6], 1],
  [[10, 7], 1.5], [[11, 4, 8], 1], [[7, 0], 1.5]];
const poids = (p, s) => (dignite[p][0].includes(s) ? dignite[p][1] : 0);
const amas = [];
for (let s = 0; s < 12; s++) {
  const l = L.filter((x) => Math.floor(x / 30) === s).sort((a, b) => a - b);
  if (l.length < 3) continue;
  let run = 1;
  for (let j = 1; j < l.length; j++) {
    if (l[j] - l[j - 1] < 10) run++;
    else { if (run > 2) amas.push(s); run = 1; }
  }
  if (run > 2) amas.push(s);
}
const f21 = new Array(10).fill(0);
for (const s of [Math.floor(asc / 30), Math.floor(L[0] / 30), ...amas, Math.floor(mc / 30)])
  for (let p = 0; p < 10; p++) f21[p] += poids(p, s);
const angles = [0, 60, 90, 120, 180, 30, 40, 45, 72, 108, 135, 144, 150, 162], orbes = [10, 4, 6, 8, 10, 2, 2, 2, 2, 2, 2, 2, 3, 3];
for (let g = 0; g < 10; g++) {
  const s = Math.floor(L[g] / 30);
  let b = norm(asc - L[g]);
  if (Math.abs(b - 90) <= 10) f21[g] += 1;
  if (b > 180) b = 360 - b;
  if (b <= 10) f21[g] += 1;
  let n = 0, rayonnement = 0, configuration = false;
  const cotes = [[0, 0, 0, 0, 0], [0, 0, 0, 0, 0]];
  for (let i = 0; i < 10; i++) {
    if (i === g) continue;
    let e = norm(L[g] - L[i]);
    const cote = e > 180 ? 1 : 0;
    if (e > 180) e = 360 - e;
    for (let k = 0; k < 14; k++) {
      if (Math.abs(e - angles[k]) > orbes[k]) continue;
      const m = k <= 4 ? 1 : 0.5;
      if (i === 0) f21[g] += m;
      if (poids(i, s) > 0) f21[g] += m;
      rayonnement += k <= 4 ? 0.3 : 0.2;
      n++;
      if (k <= 4) {
        cotes[cote][k]++;
        if (k <= 3 && cotes[0][k] > 0 && cotes[1][k] > 0) configuration = true;
      }
    }
  }
  const ts = (cotes[0][3] && cotes[0][1]) || (cotes[1][3] && cotes[1][1]);
  const oc = cotes[0][4] + cotes[1][4] > 0 && cotes[0][2] + cotes[1][2] > 0;
  if (n >= 5 || ts || oc || configuration) f21[g] += rayonnement;
  f21[g] += poids(g, s);
}
console.log(`method21\t${f21.map((x) => +x.toFixed(4)).join(' ')}`);

// ---- Certified dominant ---------------------------------------------------------------------------
const orbe23 = [10, 0, 6, 8, 8, 0, 10];
const nb = new Array(10).fill(0), lune = new Array(10).fill(false), ascAsp = new Array(10).fill(false);
const pts = [...L, null, null, null, null, null, null, null, null, null, mc, asc];
for (let a = 0; a < 10; a++)
  for (let b = a + 1; b <= 20; b++) {
    if (pts[b] === null) continue;
    const sep = Math.abs(norm(L[a] - pts[b] + 180) - 180);
    let k = Math.round(sep / 30);
    if (Math.abs(sep / 30 - Math.floor(sep / 30) - 0.5) < 1e-12 && k % 2) k--;
    if (!(Math.abs(sep - 30 * k) < orbe23[k])) continue;
    nb[a]++;
    if (b < 10) nb[b]++;
    if (a === 1 && b < 10) lune[b] = true;
    if (b === 1) lune[a] = true;
    if (b === 20) ascAsp[a] = true;
  }
const regents = [4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8];
const milieu9 = (() => { let c10 = cusps[9]; if (c10 < cusps[8]) c10 += 360; let m = (cusps[8] + c10) / 2; return m > 360 ? m - 360 : m; })();
const dansArc = (d, f, x) => (norm(f - x + 180) - 180 > 0) && (norm(d - x + 180) - 180 < 0);
const f23 = L.map((l, p) => {
  let f = 0;
  if (p !== 1 && lune[p]) f += 8.3;
  if (nb[p] >= 5) f += 8.2;
  if (regents[Math.floor(asc / 30)] === p) f += 7.6;
  if (dansArc(330, 360, M[p])) f += 5.3;
  if (regents[Math.floor(norm(asc + 180) / 30)] === p) f += 5.2;
  if (ascAsp[p]) f += 4.7;
  if (dansArc(norm(milieu9 - 5), milieu9 + 5, l)) f += 1.9;
  return +f.toFixed(4);
});
console.log(`method23\t${f23.join(' ')}`);

// ---- The scripted methods (the program's strengths scripts FORCES3FR, FORCES4FR, FORCES11FR and
// FORCES12FR), written out from their criteria with the factory rulership tables of the options:
// domicile rulers Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto, Jupiter, Saturn, Uranus,
// Neptune, with Mars, Saturn and Jupiter beside Pluto, Uranus and Neptune; exaltations Sun Aries,
// Moon Taurus, Jupiter Cancer, Mercury Virgo, Saturn Libra, Mars Capricorn, Venus Pisces.
const domiciles = [[4], [3], [2], [1], [0], [2], [3], [9, 4], [5], [6], [7, 6], [8, 5]];
const exaltations = [0, 1, -1, 5, -1, 2, 6, -1, -1, 4, -1, 3];
const dignites = (p, s, w) => (domiciles[s].includes(p) ? w[0] : 0) + (exaltations[s] === p ? w[1] : 0)
  + (domiciles[(s + 6) % 12].includes(p) ? w[2] : 0) + (exaltations[(s + 6) % 12] === p ? w[3] : 0);
const genreMaison = (h) => ([1, 4, 7, 10].includes(h) ? 'A' : [2, 5, 8, 11].includes(h) ? 'S' : [3, 9].includes(h) ? 'C' : 'D');
const f3 = L.map((l, p) => {
  let f = dignites(p, Math.floor(l / 30), [5, 4, -5, -4]);
  f += { A: 5, S: 3, C: 1, D: -2 }[genreMaison(maison(l))];
  if (p >= 2) f += P[p].speed < 0 ? -4 : 2;
  return f;
});
console.log(`method3\t${f3.join(' ')}`);
// Whole numbers as the program rounds them (halves to the even neighbour).
const arrondiPair = (x) => { const f = Math.floor(x); const d = x - f; return d > 0.5 ? f + 1 : d < 0.5 ? f : (f % 2 === 0 ? f : f + 1); };
const f4 = L.map((l, p) => {
  let f = dignites(p, Math.floor(l / 30), [4, 3, -3, -2]);
  f += { A: 4, S: 2, C: 0, D: 0 }[genreMaison(maison(l))];
  for (const [r, lr] of [[0, L[0]], [1, L[1]], [20, asc]]) {
    if (r === p) continue;
    let d = norm(l - lr);
    if (d > 180) d = 360 - d;
    for (const a of [0, 60, 90, 120, 180]) {
      const D = 8 - Math.abs(d - a);
      if (D >= 0) f += arrondiPair(2 + 4 * D / 8);
    }
  }
  return f;
});
console.log(`method4\t${f4.join(' ')}`);
// The index methods score the ten planets, the MC and the Ascendant; the strengths table tallies
// them by the quality (cardinal, fixed, mutable) and the element (fire, earth, air, water) of
// their signs.
const pointsIndex = [...L, mc, asc];
for (const [m, poidsIndex] of [[11, [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]], [12, [3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 2, 3]]]) {
  const qualites = [0, 0, 0], elements = [0, 0, 0, 0];
  pointsIndex.forEach((l, i) => { qualites[Math.floor((l % 90) / 30)] += poidsIndex[i]; elements[Math.floor((l % 120) / 30)] += poidsIndex[i]; });
  console.log(`method${m}\tqualities ${qualites.join(' ')}\telements ${elements.join(' ')}`);
}

// ---- Method 16, the study engine's weighing: twelve criteria in whole points, written out from
// their published rules (a man's chart; Placidus houses; the ten planets and the four angles
// chosen).
{
  const prim = [4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8], sec = [-1, -1, -1, -1, -1, -1, -1, 4, -1, -1, 6, 5];
  const ic = norm(mc + 180), desc = norm(asc + 180);
  const f = new Array(10).fill(0);
  const add = (p, w) => { if (p >= 0 && p <= 9) f[p] += w; };
  const sep = (a, b) => { const x = (a - b) / 360 + 0.5; const v = Math.abs(x - Math.floor(x) - 0.5) * 12; const g = Math.floor(v + 0.5); return { v, g, orbe: Math.abs(v - g) * 30 }; };
  const conj = (p, lon, o1, w1, o2, w2, o3, w3) => {
    if (p < 0) return;
    const s = sep(L[p], lon);
    if (s.g !== 0 || s.v * 30 >= 15) return;
    const e = s.v * 30;
    if (e <= o1) add(p, w1); else if (e <= o2) add(p, w2); else if (o3 && e <= o3) add(p, w3);
  };
  const signe = (l) => Math.floor(norm(l) / 30);
  const voisin = (l) => { const d = norm(l) - 30 * signe(l); return d < 5 ? prim[(signe(l) + 11) % 12] : d > 25 ? prim[(signe(l) + 1) % 12] : -1; };
  add(prim[signe(asc)], 12); add(voisin(asc), 12); add(prim[signe(mc)], 10); add(voisin(mc), 10);
  for (let i = 0; i < 10; i++) {
    conj(i, asc, 2, 15, 5, 12, 10, 10); conj(i, mc, 2, 15, 5, 12, 10, 10);
    conj(i, ic, 2, 11, 5, 9, 10, 8); conj(i, desc, 2, 11, 5, 9, 10, 8);
  }
  for (const a of [asc, mc, desc, ic]) for (const [b, w1, w2] of [[asc, 8, 5], [mc, 8, 5], [desc, 5, 3], [ic, 5, 3]]) conj(prim[signe(a)], b, 10, w1, 15, w2, 0, 0);
  for (let i = 0; i < 10; i++) { if (prim[signe(L[i])] === i) add(i, 2); if (sec[signe(L[i])] === i) add(i, 1); }
  for (let i = 0; i < 10; i++) { if (i !== 0) conj(i, L[0], 5, 8, 10, 5, 0, 0); if (i !== 1) conj(i, L[1], 5, 5, 10, 3, 0, 0); }
  const parMaison = new Array(12).fill(0);
  L.forEach((l) => parMaison[maison(l) - 1]++);
  parMaison.forEach((n, h) => { if (n >= 3) add(prim[h], (n === 3 ? 2 : 3) + (h % 3 === 0 ? 1 : 0)); });
  for (let s = 0; s < 12; s++) {
    const l = L.filter((x) => signe(x) === s).sort((a, b) => a - b);
    if (l.length < 3) continue;
    let run = 1;
    for (let j = 1; j <= l.length; j++) {
      if (j < l.length && l[j] - l[j - 1] < 13) { run++; continue; }
      if (run > 2) add(prim[s], 2 * run);
      run = 1;
    }
  }
  for (const r of [L[0], L[1], asc, mc]) for (let i = 0; i < 10; i++) {
    if (L[i] === r) continue;
    const s = sep(L[i], r);
    if (![0, 2, 3, 4, 6].includes(s.g)) continue;
    if (s.orbe <= 3) add(i, 2); else if (s.orbe <= 7 && s.g !== 2) add(i, 1);
  }
  for (let i = 0; i < 10; i++) for (let j = i + 1; j < 10; j++) {
    const s = sep(L[i], L[j]);
    if (![0, 2, 3, 4, 6].includes(s.g)) continue;
    if (s.orbe <= 1) { add(i, 3); add(j, 3); }
    if (s.orbe <= { 0: 12, 6: 12, 2: 4, 3: 7, 4: 8 }[s.g]) { add(i, 1); add(j, 1); }
  }
  add(prim[signe(L[0])], 8); add(prim[signe(L[1])], 8); add(prim[signe(asc)], 8);
  for (let i = 0; i < 10; i++) for (const c of cusps) conj(i, c, 3, 2, 5, 1, 0, 0);
  const tetes = [];
  for (let p = 0; p < 10; p++) {
    const vus = [p];
    let c = p;
    for (;;) { const m = prim[signe(L[c])]; if (vus.includes(m)) { if (!tetes.includes(m)) tetes.push(m); break; } vus.push(m); c = m; }
  }
  tetes.forEach((t) => add(t, 10));
  console.log(`method16\t${f.join(' ')}`);
}

// ---- Method 18 (Vintor): the criteria that need no star catalogue, written out from the method's
// rules: C2 the symbolic value of the planet's sign, 2 more in a decan of its own (the Chaldean
// faces: Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter from 0 Aries, ten degrees each) and 3
// in a term of its own (none in this chart under the Egyptian or Ptolemy's terms: Sun, Venus and
// Saturn in Pisces 24.8, 17.7, 9.7 fall in the terms of Mars, Mercury, Venus or Jupiter, Mercury
// 11.3 Aries in Venus's, Jupiter 22.3 Taurus in Saturn's, Mars 16.4 Virgo in Venus's or
// Jupiter's, the Moon 29.1 Leo in Mars's, the outer planets have no terms), C4 the
// declination band, T1 the three planets nearest the MC (12, 6, 3) and the ruler of the unequal
// hour (sunrise to sunset cut in twelve, the hours following the descending order of the planets
// from the ruler of the weekday), T2 the value of the Placidus house, T4 the value of the sector of
// 15 degrees of the mundane position.
{
  const symboliques = [[7, 9, 2, 1, 12, 1, 2, 3, 7, 3, 6, 1], [9, 5, 1, 12, 3, 2, 3, 4, 1, 6, 1, 4],
    [2, 1, 12, 1, 5, 9, 4, 4, 6, 3, 4, 9], [2, 12, 3, 2, 3, 4, 12, 6, 1, 4, 9, 2], [12, 1, 2, 3, 4, 1, 6, 9, 4, 9, 2, 1],
    [4, 3, 6, 5, 4, 9, 2, 3, 12, 3, 2, 9], [3, 4, 1, 6, 1, 4, 9, 2, 1, 12, 9, 2], [2, 3, 4, 1, 6, 1, 4, 9, 6, 1, 12, 1],
    [1, 2, 3, 4, 3, 6, 1, 4, 9, 2, 3, 12], [3, 6, 3, 4, 9, 2, 1, 12, 1, 2, 3, 4]];
  const valeursMaisons = [[6, 0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0], [0, 6, 0, 12, 0, 0, 0, 0, 0, 0, 0, 3],
    [0, 0, 12, 0, 3, 12, 6, 0, 3, 0, 6, 0], [0, 12, 0, 0, 3, 0, 12, 6, 0, 3, 0, 6], [12, 0, 0, 0, 6, 0, 0, 9, 0, 6, 0, 0],
    [0, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 6], [0, 3, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0], [0, 0, 3, 0, 0, 0, 0, 6, 0, 0, 12, 0],
    [0, 0, 0, 3, 0, 0, 0, 0, 6, 0, 0, 12], [0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 0, 3]];
  const secteurs = [12, 6, 1, 1, 2, 3, 6, 3, 1, 1, 3, 6, 9, 6, 1, 1, 3, 6, 12, 6, 1, 1, 3, 6];
  const faces = [4, 0, 3, 2, 1, 6, 5];
  const c2 = L.map((l, p) => symboliques[p][Math.floor(l / 30)] + (faces[Math.floor(l / 10) % 7] === p ? 2 : 0));
  const c4 = P.map((p) => { const x = Math.abs(p.dec); return x <= 5 ? 12 : x <= 10 ? 6 : x <= 20 ? 0 : x <= 25 ? 6 : 12; });
  const t1 = new Array(10).fill(0);
  const ordre = [...Array(10).keys()].sort((a, b) => Math.abs(norm(L[a] - mc + 180) - 180) - Math.abs(norm(L[b] - mc + 180) - 180));
  [12, 6, 3].forEach((v, i) => { t1[ordre[i]] += v; });
  const obs = new A.Observer(lat, lonE, 0);
  const lever = A.SearchRiseSet(A.Body.Sun, obs, +1, t.AddDays(-1), 1);
  const coucher = A.SearchRiseSet(A.Body.Sun, obs, -1, lever, 1);
  const heure = Math.floor(12 * (t.ut - lever.ut) / (coucher.ut - lever.ut));
  const chaldeen = [6, 5, 4, 0, 3, 2, 1];                 // Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon
  const jour = new Date(lever.date.getTime() + lonE / 15 * 3600e3).getUTCDay();   // local mean date
  const maitreJour = [0, 1, 4, 2, 5, 3, 6][jour];
  const maitreHeure = chaldeen[(chaldeen.indexOf(maitreJour) + heure) % 7];
  t1[maitreHeure] += 12;
  const t2 = L.map((l, p) => valeursMaisons[p][maison(l) - 1]);
  const t4 = M.map((m) => secteurs[Math.floor(norm(m) / 15)]);
  console.log(`method18 hour\trise ${lever.date.toISOString()} set ${coucher.date.toISOString()} hour ${heure} ruler ${maitreHeure}`);
  console.log(`method18 declinations\t${P.map((p) => p.dec.toFixed(3)).join(' ')}`);
  for (const [n, v] of [['C2', c2], ['C4', c4], ['T1', t1], ['T2', t2], ['T4', t4]]) console.log(`method18 ${n}\t${v.join(' ')}`);
}
