// Independent references of the texts of the table tool, computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_textes_outil.mjs > references_textes_outil.tsv
// First the solar return of 2024 of the day chart of the table tests (15 March 1965, 13:30 UT,
// Paris 2°21' E 48°52' N): the moment the Sun's apparent ecliptic longitude of date comes back to
// its natal value in 2024; at that moment, the Ascendant and the Midheaven at Paris (apparent sidereal time, true obliquity)
// and the apparent geocentric longitude of date of the Sun to Pluto, each with its sign (French names,
// as the text names them) and its distance to the nearest sign boundary in degrees.
import * as A from 'astronomy-engine';

const signes = ['Bélier', 'Taureau', 'Gémeaux', 'Cancer', 'Lion', 'Vierge', 'Balance', 'Scorpion', 'Sagittaire',
  'Capricorne', 'Verseau', 'Poissons'];
const lon = 2 + 21 / 60, lat = 48 + 52 / 60;
const natal = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const soleil = A.SunPosition(natal).elon;
const r = A.SearchSunLongitude(soleil, A.MakeTime(new Date(Date.UTC(2024, 0, 1))), 366);
const rad = Math.PI / 180;
const eps = A.e_tilt(r).tobl * rad;
const ramc = ((A.SiderealTime(r) * 15 + lon) % 360 + 360) % 360 * rad;
const norm = (x) => ((x % 360) + 360) % 360;
const asc = norm(Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(lat * rad) * Math.sin(eps))) / rad);
const mc = norm(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) / rad);
// Each row: the item, its longitude in degrees, its sign and its distance to the nearest sign boundary.
const ligne = (nom, l) => {
  const s = Math.floor(l / 30);
  const marge = Math.min(l - 30 * s, 30 * (s + 1) - l);
  console.log([nom, l.toFixed(4), signes[s], marge.toFixed(2)].join('\t'));
};
console.log(['moment', (r.ut + 2451545.0).toFixed(6), r.date.toISOString(), ''].join('\t'));
ligne('Ascendant', asc);
ligne('Milieu du Ciel', mc);
const corps = [['Soleil', 'Sun'], ['Lune', 'Moon'], ['Mercure', 'Mercury'], ['Vénus', 'Venus'], ['Mars', 'Mars'],
  ['Jupiter', 'Jupiter'], ['Saturne', 'Saturn'], ['Uranus', 'Uranus'], ['Neptune', 'Neptune'], ['Pluton', 'Pluto']];
for (const [nom, b] of corps) {
  const v = A.GeoVector(b, r, true);
  const e = A.Ecliptic(v);
  ligne(nom, b === 'Sun' ? A.SunPosition(r).elon : e.elon);
}
// Then the planets of the second chart of the couple texts (15 June 1990, 12:30 UT), each row
// headed "partner".
const partenaire = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
for (const [nom, b] of corps) {
  const e = A.Ecliptic(A.GeoVector(b, partenaire, true));
  const l = b === 'Sun' ? A.SunPosition(partenaire).elon : e.elon;
  const s = Math.floor(l / 30);
  console.log(['partner', nom, l.toFixed(4), signes[s]].join('\t'));
}
