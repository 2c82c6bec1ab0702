// Independent reference positions of three catalogue stars for the test day chart (15 March 1965,
// 13:30 UT), computed with the npm package astronomy-engine 2.1.19:
//   npm install astronomy-engine && node references_etoiles.mjs
// The J2000 right ascension and declination and the proper motions (arc seconds a year) are those
// of the star lines shipped in StarUS.dat (from the Yale Bright Star catalogue): the motion is
// carried back to the chart's date, then the direction is turned to the true ecliptic of date
// (precession and nutation, no aberration). Prints: name, longitude and latitude in degrees.
import * as A from 'astronomy-engine';

const t = A.MakeTime(new Date(Date.UTC(1965, 2, 15, 13, 30)));
const years = t.tt / 365.24219647;
// D.MMSSs fields as the catalogue writes them.
const dms = (s, sec2) => {
  const neg = s.trim().startsWith('-');
  const [d, f = ''] = s.trim().replace('-', '').split('.');
  let rest = f.slice(2);
  if (sec2 && rest.length === 2) rest += '0';
  const v = Number(d) + Number(f.slice(0, 2) || 0) / 60 + Number(rest || 0) / 36000;
  return neg ? -v : v;
};
const stars = [
  ['Aldebaran', '4.35552', 0.0659, '16.30334', -0.1897],
  ['Regulus', '10.08223', -0.2540, '11.58019', 0.0064],
  ['Spica', '13.25116', -0.0417, '-11.09407', -0.0283],
];
const rot = A.Rotation_EQJ_ECT(t);
for (const [name, ra, pmra, dec, pmdec] of stars) {
  const raDeg = dms(ra, false) * 15 + pmra * years / 3600;
  const decDeg = dms(dec, true) + pmdec * years / 3600;
  const v = A.VectorFromSphere(new A.Spherical(decDeg, raDeg, 1), t);
  const e = A.SphereFromVector(A.RotateVector(rot, v));
  console.log(name, e.lon.toFixed(4), e.lat.toFixed(4));
}
