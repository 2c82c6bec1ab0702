// Independent reference moments of the aspectarians and of the searches started from a chart
// (tests/e2e/test_recherche_dates.cpp, test_transits_menu.cpp), computed with the npm package
// astronomy-engine 2.1.19:
//   npm install astronomy-engine@2.1.19 && node references_aspectarians.mjs
// Day numbers are days from J2000.0 in universal time. Geocentric longitudes are apparent, on the
// true ecliptic of date; heliocentric ones are geometric, retarded by the light time from the
// Earth. The natal chart: 15 June 1990 12:30 UT at 2°21' E, 48°52' N. The directions: a day of the
// ephemeris for a tropical year (secondary), for a sidereal month (tertiary), from the birth.
import * as A from 'astronomy-engine';

const J = (ms) => (ms - Date.UTC(2000, 0, 1, 12)) / 86400000;
const N = J(Date.UTC(1990, 5, 15, 12, 30));
const iso = (d) => new Date(Date.UTC(2000, 0, 1, 12) + d * 86400000).toISOString();
const T = (ut) => A.MakeTime(ut);
const geo = (b, ut) => b === 'Moon' ? A.EclipticGeoMoon(T(ut)).lon
  : b === 'Sun' ? A.SunPosition(T(ut)).elon : A.Ecliptic(A.GeoVector(b, T(ut), true)).elon;
const C = 173.1446326846693;   // astronomical units a day
const hel = (b, ut) => {
  const d = A.GeoVector(b, T(ut), false).Length();
  return A.Ecliptic(A.HelioVector(b, T(ut - d / C))).elon;
};
const wrap = (x) => ((x % 360) + 540) % 360 - 180;
function bisect(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 60; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}
const secondaire = (t) => N + (t - N) / 365.24219647;
const tertiaire = (t) => N + (t - N) / 27.3215816;
const show = (name, r) => console.log(name + '\t' + r.toFixed(6) + '\t' + iso(r));

// The natal points aimed at.
const tn = T(N);
const soleil = geo('Sun', N), mars = geo('Mars', N);
const eps = A.e_tilt(tn).tobl * Math.PI / 180;
const ramc = (A.SiderealTime(tn) + (2 + 21 / 60) / 15) * 15 * Math.PI / 180;
const phi = (48 + 52 / 60) * Math.PI / 180;
const asc = ((Math.atan2(Math.cos(ramc), -(Math.sin(ramc) * Math.cos(eps) + Math.tan(phi) * Math.sin(eps)))
  * 180 / Math.PI) + 360) % 360;
console.log('natal Sun ' + soleil.toFixed(4) + ', Mars ' + mars.toFixed(4) + ', Ascendant ' + asc.toFixed(4));

const d = (y, m, j) => J(Date.UTC(y, m - 1, j));
show('113 Pluto 8 deg ahead of the Sun',
  bisect((t) => wrap(geo('Pluto', t) - geo('Sun', t)) - 8, d(2024, 1, 9), d(2024, 1, 15)));
show('187 directed Moon 8 deg before directed Venus',
  bisect((t) => wrap(geo('Moon', secondaire(t)) - geo('Venus', secondaire(t))) + 8, d(2024, 6, 1), d(2024, 6, 25)));
show('385 tertiary Moon 8 deg before tertiary Sun',
  bisect((t) => wrap(geo('Moon', tertiaire(t)) - geo('Sun', tertiaire(t))) + 8, d(2024, 1, 20), d(2024, 1, 30)));
show('395 directed Moon 8 deg before the natal Sun',
  bisect((t) => wrap(geo('Moon', secondaire(t)) - soleil) + 8, d(2024, 2, 1), d(2024, 2, 12)));
show('601 heliocentric Mercury 8 deg behind Venus',
  bisect((t) => wrap(hel('Venus', t) - hel('Mercury', t)) - 8, d(2024, 1, 12), d(2024, 1, 16)));
show('602 heliocentric Venus 8 deg past the natal Ascendant',
  bisect((t) => wrap(hel('Venus', t) - asc) - 8, d(2024, 1, 1), d(2024, 1, 6)));
// The heliocentric aspectarian to the natal chart aims at no point that depends on the birth time:
// Venus 8 deg before the natal Pluto.
const pluton = geo('Pluto', N);
show('602 heliocentric Venus 8 deg before the natal Pluto',
  bisect((t) => wrap(hel('Venus', t) - pluton) + 8, d(2024, 1, 18), d(2024, 1, 22)));
for (const [name, target] of [['Mars', mars], ['Ascendant', asc]])
  for (let t = d(2022, 1, 1); t < d(2026, 1, 1); t += 1) {
    const f = (u) => wrap(geo('Sun', u) - target);
    if (f(t) < 0 && f(t + 1) >= 0) show('the Sun on natal ' + name, bisect(f, t, t + 1));
  }
// The degrees of the conjunctions of Mercury and Venus with the Sun (events 110 and 111): the
// conjunctions from mid-2022 to mid-2026, then between two of them the planet's crossings of the
// later one's degree (110) and of the earlier one's (111) in 2024, the conjunctions themselves
// left out.
for (const planet of ['Mercury', 'Venus']) {
  const conj = [];
  for (let t = d(2022, 6, 1); t < d(2026, 6, 1); t += 0.5) {
    const f = (u) => wrap(geo(planet, u) - geo('Sun', u));
    if ((f(t) < 0) !== (f(t + 0.5) < 0)) { const r = bisect(f, t, t + 0.5); conj.push([r, geo('Sun', r)]); }
  }
  for (let i = 0; i + 1 < conj.length; ++i) {
    const [d1, L1] = conj[i], [d2, L2] = conj[i + 1];
    for (const [code, L, exclue] of [[110, L2, d2], [111, L1, d1]])
      for (let t = d1; t < d2; t += 0.25) {
        const f = (u) => wrap(geo(planet, u) - L);
        if ((f(t) < 0) !== (f(t + 0.25) < 0) && Math.abs(f(t)) < 90) {
          const r = bisect(f, t, t + 0.25);
          if (Math.abs(r - exclue) > 0.01 && r >= d(2024, 1, 1) && r < d(2025, 1, 1))
            show(planet + ' ' + code + ' at ' + L.toFixed(4), r);
        }
      }
  }
}
// The solar arc: natal Mars moved by the arc of the date (the Sun a day of the ephemeris for a
// year of life after the birth, less the natal Sun), at the edge of the 7° orb of the trine to
// natal Uranus and Saturn, from 2024 to 2034.
const arc = (t) => geo('Sun', N + (t - N) / 365.24219647) - soleil;
for (const [name, target, edge] of [['Uranus', geo('Uranus', N), 127], ['Saturn', geo('Saturn', N), 113]])
  for (let t = d(2024, 1, 1); t < d(2034, 1, 1); t += 5) {
    const f = (u) => Math.abs(wrap(mars + arc(u) - target)) - edge;
    if ((f(t) < 0) !== (f(t + 5) < 0)) show('408 directed Mars at ' + edge + ' deg from natal ' + name, bisect(f, t, t + 5));
  }
show('408 directed Mercury 8 deg before natal Jupiter',
  bisect((t) => wrap(geo('Mercury', N) + arc(t) - geo('Jupiter', N)) + 8, d(2023, 6, 1), d(2025, 1, 1)));
// The transits to the progressions (400): the progressed chart of a date is the sky a day after
// the birth for each tropical year of life. The transiting Sun on the progressed Moon and on the
// progressed Sun, and transiting Mars 90 degrees behind the progressed Moon, in 2024.
for (const [name, body, target, angle] of [['400 Sun on the progressed Sun', 'Sun', 'Sun', 0],
                                           ['400 Sun on the progressed Moon', 'Sun', 'Moon', 0],
                                           ['400 Mars 90 deg behind the progressed Moon', 'Mars', 'Moon', -90]])
  for (let t = d(2024, 1, 1); t < d(2025, 1, 1); t += 1) {
    const f = (u) => wrap(geo(body, u) - geo(target, secondaire(u)) - angle);
    if (f(t) < 0 && f(t + 1) >= 0) show(name, bisect(f, t, t + 1));
  }
// The progressions on the solar return (401): the solar return in force on 1 January 2024 (the
// Sun back at its natal longitude in June 2023), then its sky a day later for each tropical year
// after it, against the points of the return. The progressed Moon on the return's Mercury, 90
// degrees past its Saturn, 60 degrees behind its Venus; progressed Mercury 60 degrees behind the
// return's Venus.
const retour = bisect((t) => wrap(geo('Sun', t) - soleil), d(2023, 6, 10), d(2023, 6, 20));
show('401 solar return in force', retour);
const surRetour = (t) => retour + (t - retour) / 365.24219647;
for (const [name, body, target, angle] of [['401 progressed Moon on the return Mercury', 'Moon', 'Mercury', 0],
                                           ['401 progressed Moon 90 deg past the return Saturn', 'Moon', 'Saturn', 90],
                                           ['401 progressed Moon 60 deg behind the return Venus', 'Moon', 'Venus', -60],
                                           ['401 progressed Mercury 60 deg behind the return Venus', 'Mercury', 'Venus', -60]])
  for (let t = d(2024, 1, 1); t < d(2025, 1, 1); t += 5) {
    const cible = geo(target, retour);
    const f = (u) => wrap(geo(body, surRetour(u)) - cible - angle);
    if ((f(t) < 0) !== (f(t + 5) < 0) && Math.abs(f(t)) < 30) show(name, bisect(f, t, t + 5));
  }
