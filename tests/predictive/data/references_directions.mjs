// Reference dates of primary directions to the Midheaven for the natal chart of 15 June 1990
// 12:30 UT in Paris (2°21'E, 48°52'N), computed with the npm package astronomy-engine 2.1.19:
// apparent longitudes and the apparent sidereal time of the birth, the true obliquity of date.
// A promissor's aspect point (longitude + angle, no latitude) comes to the Midheaven after the arc
// RA - RAMC at one degree a year (the arc to the meridian is the same in every house system).
//   npm install astronomy-engine && node references_directions.mjs
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1990, 5, 15, 12, 30)));
const ramc = ((A.SiderealTime(t) * 15 + 2 + 21 / 60) % 360 + 360) % 360;
const eps = A.e_tilt(t).tobl * Math.PI / 180;
const lon = (b) => b === 'Sun' ? A.SunPosition(t).elon : A.Ecliptic(A.GeoVector(b, t, true)).elon;
const ra = (l) => { const r = l * Math.PI / 180; return (Math.atan2(Math.cos(eps) * Math.sin(r), Math.cos(r)) * 180 / Math.PI + 360) % 360; };
console.log(`ramc\t${ramc.toFixed(4)}\tobliquity\t${(eps * 180 / Math.PI).toFixed(5)}`);
for (const b of ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto']) {
  const l = lon(b);
  for (const a of [0, 60, 90, 120, 180, 240, 270, 300]) {
    const arc = ((ra(l + a) - ramc) % 360 + 360) % 360;
    if (arc < 30 || arc > 50) continue;
    const jour = t.ut + arc * 365.24219647;
    const d = A.MakeTime(jour).date.toISOString();
    console.log(`${b}\t${l.toFixed(4)}\t${a}\t${arc.toFixed(4)}\t${jour.toFixed(3)}\t${d}`);
  }
}
