// Independent dates of planetary phenomena for the mean-phenomenon dating of the Indian motion
// strength, computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_phenomenes.mjs
// For each planet and kind (0: opposition, or the inferior conjunction of Mercury and Venus; 1:
// conjunction, or their superior conjunction), the phenomenon nearest to a start date, as a day
// number from J2000.0 (UT), found as the time the geocentric ecliptic longitude difference with the
// Sun reaches 180 or 0 degrees (SearchRelativeLongitude on the heliocentric longitudes, which
// coincide at those moments).
import * as A from 'astronomy-engine';

const cases = [
  ['Mercury', 0, '1993-10-01'], ['Mercury', 1, '2024-09-15'],
  ['Venus', 0, '2004-05-20'], ['Venus', 1, '2021-03-01'],
  ['Mars', 0, '2003-08-01'], ['Mars', 1, '2019-09-01'],
  ['Jupiter', 0, '2023-11-01'], ['Jupiter', 1, '2010-03-01'],
  ['Saturn', 0, '1965-09-01'], ['Saturn', 1, '2000-05-01'],
];
for (const [body, kind, start] of cases) {
  const t0 = A.MakeTime(new Date(start + 'T00:00:00Z'));
  const inferior = body === 'Mercury' || body === 'Venus';
  // Relative heliocentric longitude planet - Earth: 0 at an opposition or inferior conjunction,
  // 180 at a conjunction or superior conjunction.
  const target = kind === 0 ? 0 : 180;
  const after = A.SearchRelativeLongitude(body, target, t0);
  const before = A.SearchRelativeLongitude(body, target, t0.AddDays(inferior && body === 'Mercury' ? -130 : -900));
  let best = after;
  for (let t = before; t.ut < after.ut; t = A.SearchRelativeLongitude(body, target, t.AddDays(1)))
    if (Math.abs(t.ut - t0.ut) < Math.abs(best.ut - t0.ut)) best = t;
  console.log(`${body}\t${kind}\t${start}\t${t0.ut.toFixed(3)}\t${best.ut.toFixed(3)}`);
}
