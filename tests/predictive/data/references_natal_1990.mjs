// Independent references on the natal chart of the fixture Natal2024 (15 June 1990 12:30 UT at
// Paris) for tests/predictive/test_transits.cpp and tests/predictive/test_references.cpp, computed
// with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_natal_1990.mjs
// Day numbers are days from J2000.0 in universal time.
// 1. The natal chart the heliocentric aspectarians aim at. Heliocentric longitudes are geometric,
//    on the true ecliptic of date, retarded by the light time from the Earth (as in
//    references_helio.mjs); geocentric longitudes apparent, on the true ecliptic of date. Printed:
//    natal Mars seen from the Sun and from the Earth, then each moment of the first quarter of 2024
//    at which Mercury seen from the Sun passes either of them (the place aimed at, day number, ISO
//    date, Mercury's speed in degrees a day).
// 2. The transiting Midheaven. The Midheaven of a place of longitude L is the ecliptic longitude
//    atan2(sin T, cos T cos e) of the local apparent sidereal time T (the Greenwich apparent
//    sidereal time plus L) on the true equator of date, e the true obliquity. Printed: for Paris
//    (2 21' E, the birth place) and Sydney (151 13' E), each moment of 1 January 2024 (0h UT to
//    24h UT) at which the Midheaven stands 2.5 degrees before or after 84.14929 degrees (the natal
//    Sun).
// 3. The heliocentric aspectarian to the natal chart seen from the Sun (tests/e2e/
//    test_recherche_dates.cpp): natal Pluto seen from the Sun, and the moment of January 2024 at
//    which Venus seen from the Sun comes within 8 degrees before it (day number, ISO date).
import * as A from 'astronomy-engine';

const J0 = Date.UTC(2000, 0, 1, 12);
const iso = (d) => new Date(J0 + d * 86400000).toISOString();
const ecart = (a) => ((a + 540) % 360) - 180;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fa < 0) === (fm < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}

// 1.
const T = (ut) => A.MakeTime(ut);
const C = 173.1446326846693;   // astronomical units a day
const hel = (b, ut) => {
  const d = A.GeoVector(b, T(ut), false).Length();
  return A.Ecliptic(A.HelioVector(b, T(ut - d / C))).elon;
};
const geo = (b, ut) => A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const N = (Date.UTC(1990, 5, 15, 12, 30) - J0) / 86400000;
const marsHelio = hel('Mars', N), marsGeo = geo('Mars', N);
console.log(['natal-mars-helio', marsHelio.toFixed(6)].join('\t'));
console.log(['natal-mars-geo', marsGeo.toFixed(6)].join('\t'));
const trimestre = [(Date.UTC(2024, 0, 1) - J0) / 86400000, (Date.UTC(2024, 3, 1) - J0) / 86400000];
for (const [nom, cible] of [['helio', marsHelio], ['geo', marsGeo]]) {
  const f = (t) => ecart(hel('Mercury', t) - cible);
  for (let t = trimestre[0]; t < trimestre[1]; t += 0.5) {
    const a = f(t), b = f(t + 0.5);
    if (a < 0 && b >= 0 && Math.abs(a - b) < 90) {
      const x = bisect(f, t, t + 0.5);
      const v = ecart(hel('Mercury', x + 0.01) - hel('Mercury', x - 0.01)) / 0.02;
      console.log([nom, x.toFixed(6), iso(x), v.toFixed(2)].join('\t'));
    }
  }
}

// 2.
const rad = Math.PI / 180;
const mc = (d, L) => {
  const t = A.MakeTime(d);
  const S = (A.SiderealTime(t) * 15 + L) * rad;
  const e = A.e_tilt(t).tobl * rad;
  return ((Math.atan2(Math.sin(S), Math.cos(S) * Math.cos(e)) / rad) % 360 + 360) % 360;
};
const jour = trimestre[0];
for (const [lieu, L] of [['Paris', 2 + 21 / 60], ['Sydney', 151 + 13 / 60]])
  for (const cible of [84.14929 - 2.5, 84.14929 + 2.5]) {
    const f = (d) => ecart(mc(d, L) - cible);
    for (let d = jour; d < jour + 1; d += 1 / 96)
      if (f(d) < 0 && f(d + 1 / 96) >= 0) {
        const x = bisect(f, d, d + 1 / 96);
        console.log([lieu, cible.toFixed(5), x.toFixed(6), iso(x)].join('\t'));
      }
  }

// 3.
const plutonHelio = hel('Pluto', N);
console.log(['natal-pluto-helio', plutonHelio.toFixed(6)].join('\t'));
{
  const f = (t) => ecart(hel('Venus', t) - (plutonHelio - 8));
  for (let t = jour; t < jour + 31; t += 0.5)
    if (f(t) < 0 && f(t + 0.5) >= 0) {
      const x = bisect(f, t, t + 0.5);
      console.log(['venus-8-before-pluto', x.toFixed(6), iso(x)].join('\t'));
    }
}
