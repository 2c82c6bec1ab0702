/*
 * Loads the series for the planets, the Moon and Pluto from text files and turns them into
 * positions, either heliocentric or geocentric with light time and aberration. Dates are days from
 * J2000, angles leave the position functions in radians and distances in AU. Ephemeride picks the
 * theory for a body, brings Pluto from J2000 to the equinox of date, and combines the body with
 * the Earth in rectangular coordinates. The Grille methods offer the same planetary and lunar
 * series as SerieGrille objects for evaluation along a grid. Charger must succeed before positions
 * are asked for.
 */
#include "Theories.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace EphemGen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kSec = kDeg / 3600;

// Brings an angle into the turn from 0 to 2 pi; floor, unlike fmod, also does so for negative
// angles: -0.5 becomes 2 pi - 0.5.
double Reduire(double a) { return a - 2 * kPi * std::floor(a / (2 * kPi)); }

// The general precession in longitude from J2000, arc seconds, by powers of T: the IAU 1976
// value (Lieske), which the program's own precession and the equinox of date of VSOP87D use, so
// that the Moon and the planets share one equinox. (ELP/MPP02's own corrected rate, 0.3" a
// century slower, would set the Moon 15" apart from the planets in -3000; the published places
// of the Moon, in the IAU 1976 frame, agree with this one.)
constexpr double kPrecession[5] = {0, 5029.0966, 1.11113, -0.000006, 0};

// Next non-comment line of a data file.
bool LigneSuivante(std::istream& in, std::string& ligne)
{
    while (std::getline(in, ligne))
        if (!ligne.empty() && ligne[0] != '#') return true;
    return false;
}

}  // namespace

Vect VersRectangulaire(const Spherique& s)
{
    const double cb = std::cos(s.lat);
    return {s.r * cb * std::cos(s.lon), s.r * cb * std::sin(s.lon), s.r * std::sin(s.lat)};
}

Spherique VersSpherique(const Vect& v)
{
    Spherique s;
    s.r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    s.lon = Reduire(std::atan2(v[1], v[0]));
    // Latitude comes from the two legs rather than asin(z / r): there is no division by r, and
    // precision holds near the poles.
    s.lat = std::atan2(v[2], std::hypot(v[0], v[1]));
    return s;
}

// ---- VSOP87D -----------------------------------------------------------------------------------

bool Vsop87::Charger(const std::string& fichier, double seuil)
{
    // The order fixes the first index of m_series, on which the kIndexVsop tables rely: earth is
    // 2, jupiter 4.
    static const char* const kNoms[8] = {"mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune"};
    std::ifstream in(fichier);
    if (!in) return false;
    std::string ligne;
    int blocs = 0;
    while (LigneSuivante(in, ligne)) {
        std::istringstream tete(ligne);
        std::string nom, variable;
        int puissance = 0, nombre = 0;
        // A block is a header (planet, variable, power, count) followed by exactly that many term
        // lines. Terms are appended to m_series, so an object is loaded once, and a false return
        // can leave it partly filled.
        if (!(tete >> nom >> variable >> puissance >> nombre)) return false;
        int p = 0;
        while (p < 8 && nom != kNoms[p]) ++p;
        const int v = variable == "L" ? 0 : variable == "B" ? 1 : variable == "R" ? 2 : -1;
        if (p == 8 || v < 0 || puissance < 0 || puissance > 5) return false;
        auto& serie = m_series[p][v][puissance];
        for (int i = 0; i < nombre; ++i) {
            Terme t{};
            if (!LigneSuivante(in, ligne)) return false;
            std::istringstream l(ligne);
            if (!(l >> t.a >> t.b >> t.c)) return false;
            // The cut weighs a term by its size five millennia from J2000, where tau to the power
            // p reaches 5^p. With a threshold of 1e-8, an amplitude of 1e-10 is dropped at power 0
            // but kept at power 3 (1.25e-8). Terms without a frequency are kept whatever their
            // size, as they cost nothing on a grid.
            if (std::fabs(t.a) * std::pow(5.0, puissance) >= seuil || (t.c == 0)) serie.push_back(t);
        }
        ++blocs;
    }
    // A file with nothing but comments counts as a failure.
    return blocs > 0;
}

std::size_t Vsop87::NombreTermes() const
{
    std::size_t n = 0;
    for (const auto& p : m_series)
        for (const auto& v : p)
            for (const auto& s : v) n += s.size();
    return n;
}

Spherique Vsop87::Heliocentrique(int planete, double t) const
{
    // The series run in Julian millennia, so the frequencies c are radians per millennium.
    const double tau = t / 365250.0;
    double res[3];
    for (int v = 0; v < 3; ++v) {
        double somme = 0, puissance = 1;
        for (int a = 0; a < 6; ++a) {
            double s = 0;
            for (const Terme& terme : m_series[planete][v][a]) s += terme.a * std::cos(terme.b + terme.c * tau);
            somme += s * puissance;
            puissance *= tau;
        }
        res[v] = somme;
    }
    // Only the longitude is reduced: the latitude must keep its sign.
    return {Reduire(res[0]), res[1], res[2]};
}

// The time variable of the result is in millennia, as in Heliocentrique, but its longitude is not
// reduced to one turn. A caller that goes on to rectangular coordinates need not care.
SerieGrille Vsop87::Grille(int planete, int variable) const
{
    SerieGrille g;
    for (int a = 0; a < 6; ++a)
        for (const Terme& t : m_series[planete][variable][a]) {
            const double phi[5] = {t.b, t.c, 0, 0, 0};
            g.Ajouter(a, t.a, phi);
        }
    return g;
}

// ---- ELP/MPP02 ---------------------------------------------------------------------------------

bool ElpMpp02::Charger(const std::string& fichier)
{
    std::ifstream in(fichier);
    if (!in) return false;
    std::string ligne;
    if (!LigneSuivante(in, ligne)) return false;
    {
        std::istringstream l(ligne);
        std::string mot;
        l >> mot;
        if (mot != "W1") return false;
        // Coefficients of the Moon's mean longitude by powers of T, in radians, whereas the series
        // for longitude and latitude are in arc seconds.
        for (double& w : m_w1)
            if (!(l >> w)) return false;
    }
    int blocs = 0;
    while (LigneSuivante(in, ligne)) {
        std::istringstream tete(ligne);
        std::string variable;
        int puissance = 0, nombre = 0;
        if (!(tete >> variable >> puissance >> nombre)) return false;
        const int v = variable == "L" ? 0 : variable == "B" ? 1 : variable == "R" ? 2 : -1;
        // The powers stop at 3 here, against 5 for the planets; the loops over m_series in
        // Geocentrique and Grille have the same bound.
        if (v < 0 || puissance < 0 || puissance > 3) return false;
        auto& serie = m_series[v][puissance];
        for (int i = 0; i < nombre; ++i) {
            Terme t{};
            if (!LigneSuivante(in, ligne)) return false;
            std::istringstream l(ligne);
            if (!(l >> t.a >> t.p0 >> t.p1 >> t.p2 >> t.p3 >> t.p4)) return false;
            serie.push_back(t);
        }
        ++blocs;
    }
    return blocs > 0;
}

Spherique ElpMpp02::Geocentrique(double t) const
{
    const double T = t / 36525.0;
    double res[3];
    for (int v = 0; v < 3; ++v) {
        double somme = 0, puissance = 1;
        for (int a = 0; a < 4; ++a) {
            double s = 0;
            for (const Terme& x : m_series[v][a])
                s += x.a * std::sin(x.p0 + T * (x.p1 + T * (x.p2 + T * (x.p3 + T * x.p4))));
            somme += s * puissance;
            puissance *= T;
        }
        res[v] = somme;
    }
    const double w1 = m_w1[0] + T * (m_w1[1] + T * (m_w1[2] + T * (m_w1[3] + T * m_w1[4])));
    // From the departure point of J2000 to the mean equinox of date: the precession in longitude.
    const double pa = T * (kPrecession[1] + T * (kPrecession[2] + T * (kPrecession[3] + T * kPrecession[4]))) * kSec;
    // Three units meet here: w1 is already in radians, the two angular sums are arc seconds, and
    // the distance sum is divided by kKmParUA to give AU.
    return {Reduire(w1 + res[0] * kSec + pa), res[1] * kSec, res[2] / kKmParUA};
}

// Unlike Geocentrique, this leaves the series in their own units: the caller multiplies the angles
// by the radians in an arc second and divides the distance by kKmParUA. The time variable is in
// centuries.
SerieGrille ElpMpp02::Grille(int variable) const
{
    SerieGrille g;
    for (int a = 0; a < 4; ++a)
        for (const Terme& x : m_series[variable][a]) {
            // sin(phi) = cos(phi - pi/2)
            const double phi[5] = {x.p0 - kPi / 2, x.p1, x.p2, x.p3, x.p4};
            g.Ajouter(a, x.a, phi);
        }
    // The mean longitude and the precession have no period, so they enter as constants of the
    // powers 0 to 4. m_w1 is divided by kSec to match the arc seconds of the series; kPrecession
    // is in arc seconds already.
    if (variable == 0)
        for (int a = 0; a < 5; ++a) g.AjouterConstante(a, m_w1[a] / kSec + kPrecession[a]);
    return g;
}

// ---- Pluto -------------------------------------------------------------------------------------

bool Pluton::Charger(const std::string& fichier)
{
    std::ifstream in(fichier);
    if (!in) return false;
    std::string ligne;
    while (LigneSuivante(in, ligne)) {
        Terme t{};
        std::istringstream l(ligne);
        // Three integer-like multipliers i, j, k come first, then a sine and a cosine coefficient
        // for longitude, latitude and radius in turn; a line with fewer than nine values rejects
        // the file.
        if (!(l >> t.i >> t.j >> t.k >> t.la >> t.lb >> t.ba >> t.bb >> t.ra >> t.rb)) return false;
        m_termes.push_back(t);
    }
    return !m_termes.empty();
}

// Nothing here checks the date: callers compare t with kDebut and kFin first.
Spherique Pluton::HeliocentriqueJ2000(double t) const
{
    const double T = t / 36525.0;
    // Mean longitudes of Jupiter, Saturn and Pluto in degrees, T in centuries. A term with i = 0,
    // j = 0, k = 1 follows P alone and repeats after 360 / 144.96 = 2.48 centuries.
    const double J = 34.35 + 3034.9057 * T, S = 50.08 + 1222.1138 * T, P = 238.96 + 144.96 * T;
    double l = 0, b = 0, r = 0;
    for (const Terme& x : m_termes) {
        const double a = (x.i * J + x.j * S + x.k * P) * kDeg;
        const double sa = std::sin(a), ca = std::cos(a);
        l += x.la * sa + x.lb * ca;
        b += x.ba * sa + x.bb * ca;
        r += x.ra * sa + x.rb * ca;
    }
    // The sums are departures from a mean orbit: a longitude growing at the rate of P, a fixed
    // latitude and a mean distance in AU.
    return {Reduire((l + 238.958116 + 144.96 * T) * kDeg), (b - 3.908239) * kDeg, r + 40.7241346};
}

// ---- Frames ------------------------------------------------------------------------------------

Spherique PrecesserEcliptiqueJ2000(const Spherique& s, double t)
{
    // Rotates from the ecliptic and equinox of J2000 to those of date; the distance is unchanged.
    // eta is the angle between the two ecliptics, pi (an angle here, not the constant kPi) the
    // longitude of their node, and p the precession along the ecliptic. At T = 0 both eta and p
    // vanish, atan2 returns pi - lon and the input comes back.
    const double T = t / 36525.0;
    const double eta = (47.0029 - 0.03302 * T + 0.000060 * T * T) * T * kSec;
    const double pi = 174.876384 * kDeg + (-869.8089 + 0.03536 * T) * T * kSec;
    // Same coefficients as kPrecession, and they must stay so for Pluto and the Moon to share one
    // equinox. At T = 1 this gives 5030.21 arc seconds, about 1.397 degrees.
    const double p = (5029.0966 + 1.11113 * T - 0.000006 * T * T) * T * kSec;
    const double a = std::cos(eta) * std::cos(s.lat) * std::sin(pi - s.lon) - std::sin(eta) * std::sin(s.lat);
    const double b = std::cos(s.lat) * std::cos(pi - s.lon);
    const double c = std::cos(eta) * std::sin(s.lat) + std::sin(eta) * std::cos(s.lat) * std::sin(pi - s.lon);
    return {Reduire(p + pi - std::atan2(a, b)), std::asin(c), s.r};
}

// Small rotation from the VSOP87 frame to FK5, applied in place. Both corrections are computed, in
// arc seconds, before lon and lat change. l1 is the longitude with the precession since J2000
// taken off and serves only as their argument; at latitude 0 the longitude moves by -0.09033 arc
// second.
void CorrectionFK5(double t, double& lon, double& lat)
{
    const double T = t / 36525.0;
    const double l1 = lon - (1.397 * T + 0.00031 * T * T) * kDeg;
    const double dl = -0.09033 + 0.03916 * (std::cos(l1) + std::sin(l1)) * std::tan(lat);
    const double db = 0.03916 * (std::cos(l1) - std::sin(l1));
    lon = Reduire(lon + dl * kSec);
    lat += db * kSec;
}

// ---- Apparent positions ------------------------------------------------------------------------

bool Ephemeride::Charger(const std::string& dossier, double seuilVsop)
{
    // The names are appended as they stand, so dossier must end with a separator. Loading stops at
    // the first file that fails, and the threshold applies to the planets alone.
    return m_vsop.Charger(dossier + "vsop87d.txt", seuilVsop) && m_elp.Charger(dossier + "elpmpp02.txt") &&
           m_pluton.Charger(dossier + "pluton.txt");
}

bool Ephemeride::Couvre(int corps, double t) const
{
    if (corps == kPluton) {
        // Both ends of the series count as covered. Beyond them the answer is whatever the outside
        // source gives for this very date, so it is called and its position discarded.
        if (t >= Pluton::kDebut && t <= Pluton::kFin) return true;
        Vect p;
        return m_horsSerie && m_horsSerie(t, p);
    }
    return corps >= 0 && corps <= 9;
}

bool Ephemeride::Heliocentrique(int corps, double t, Spherique& s) const
{
    // Index into the VSOP87 series by body code. Code 0, the Sun, maps to the Earth: asking for
    // kSoleil returns the heliocentric Earth, which Apparente relies on. The two -1 entries, the
    // Moon and Pluto, are dealt with before the table is read.
    static constexpr int kIndexVsop[10] = {2, -1, 0, 1, 3, 4, 5, 6, 7, -1};
    if (!Couvre(corps, t) || corps == kLune) return false;
    if (corps == kPluton) {
        if (t >= Pluton::kDebut && t <= Pluton::kFin) {
            s = PrecesserEcliptiqueJ2000(m_pluton.HeliocentriqueJ2000(t), t);
        } else {
            Vect p;
            if (!m_horsSerie || !m_horsSerie(t, p)) return false;
            // The outside source is taken to give rectangular ecliptic coordinates of J2000, like
            // the series, so both branches end in the equinox of date.
            s = PrecesserEcliptiqueJ2000(VersSpherique(p), t);
        }
        return true;
    }
    s = m_vsop.Heliocentrique(kIndexVsop[corps], t);
    return true;
}

bool Ephemeride::Apparente(int corps, double t, Spherique& s) const
{
    if (!Couvre(corps, t)) return false;
    if (corps == kLune) {
        // Light time on the Moon's geocentric motion; the aberration of the Earth's orbital
        // motion is cancelled by the light time of the Moon's share of that motion.
        const Spherique g = m_elp.Geocentrique(t);
        s = m_elp.Geocentrique(t - g.r * kTempsLumiereUA);
        // The distance stays that of date t; only the direction is retarded, by about 1.3 seconds
        // of light time.
        s.r = g.r;
        return true;
    }
    Spherique terre;
    // The result needs no test: the Earth's series is accepted at every date.
    Heliocentrique(kSoleil, t, terre);
    const Vect e0 = VersRectangulaire(terre);
    // Stays zero for the Sun, which is the origin of the heliocentric frame, so the subtraction
    // below gives the Sun as seen from the Earth.
    Vect corpsRetard{};
    double tau = 0;
    if (corps == kSoleil) {
        tau = terre.r * kTempsLumiereUA;
        s.r = terre.r;
    } else {
        // The light time of the geometric distance, then the distance of the body at t - tau:
        // the second pass moves the body by less than 0.01" (Mercury).
        // (Pluto a few hours past an end of its series, without a source beyond: no place.)
        Spherique p;
        if (!Heliocentrique(corps, t, p)) return false;
        // Pass 0 takes the body at t and derives tau; pass 1 takes it at t - tau and refreshes p
        // and s.r, but not tau. At 5 AU tau is about 42 minutes. The Earth stays at t in both
        // passes, so s.r is the distance the light has covered.
        for (int passe = 0; passe < 2; ++passe) {
            if (passe == 1 && !Heliocentrique(corps, t - tau, p)) return false;
            const Vect v = VersRectangulaire(p);
            s.r = std::sqrt((v[0] - e0[0]) * (v[0] - e0[0]) + (v[1] - e0[1]) * (v[1] - e0[1]) +
                            (v[2] - e0[2]) * (v[2] - e0[2]));
            if (passe == 0) tau = s.r * kTempsLumiereUA;
        }
        corpsRetard = VersRectangulaire(p);
    }
    // Light time and aberration together: the body and the Earth both taken at t - tau.
    Spherique terreRetard;
    Heliocentrique(kSoleil, t - tau, terreRetard);
    const Vect e1 = VersRectangulaire(terreRetard);
    Spherique g = VersSpherique({corpsRetard[0] - e1[0], corpsRetard[1] - e1[1], corpsRetard[2] - e1[2]});
    // The correction belongs to the VSOP87 frame, and Pluto's place does not come from that
    // theory.
    if (corps != kPluton) CorrectionFK5(t, g.lon, g.lat);
    // Only the direction is copied: g.r is the distance with both bodies at t - tau, and s.r
    // already holds the one to report. Nutation is not included; CalculerTables adds it to its own
    // longitudes where needed.
    s.lon = g.lon;
    s.lat = g.lat;
    return true;
}

}  // namespace EphemGen
