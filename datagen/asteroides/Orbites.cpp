/*
 * Computes the motion of light bodies about the Sun. Lines of orbital elements are parsed and
 * checked, turned into a two-body state at their epoch, and that state is stepped over a regular
 * time grid under the Sun and, optionally, eight planets. The planets must be tabulated first,
 * because the acceleration interpolates their positions at the times the integrator asks for.
 * States enter and leave heliocentric, but the stepping runs about the barycentre of the Sun and
 * planets. Precession matrices bring the planetary theory from the frame of date to J2000 while
 * the tables are filled.
 */
#include "Orbites.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace AsteroidesGen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

double Norme(const Vect& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Splits at tabs. An empty field in the middle is kept, so positions do not shift, but a trailing
// one is dropped: "a, tab, tab, b" gives three fields, "a, tab" gives one.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::string champ;
    std::istringstream in(ligne);
    while (std::getline(in, champ, '\t')) champs.push_back(champ);
    return champs;
}

// True only when the whole text is one finite number: trailing characters, even a space, are
// refused, and so are "nan" and "inf", which strtod itself accepts. v may be overwritten even when
// the result is false.
bool Nombre(const std::string& texte, double& v)
{
    if (texte.empty()) return false;
    char* fin = nullptr;
    v = std::strtod(texte.c_str(), &fin);
    return fin && *fin == '\0' && std::isfinite(v);
}

// The Moon's geocentric position, mean ecliptic and equinox of date, from the principal terms of
// its theory (Meeus, Astronomical Algorithms, chapter 47): a few hundredths of a degree, enough
// to place the Earth-Moon barycentre within a few kilometres.
Vect LuneGeocentriqueDate(double t)
{
    // Julian centuries from J2000; the angles below are polynomials cut to their linear part and
    // converted to radians at once.
    const double T = t / 36525.0;
    const double lp = (218.3164477 + 481267.88123421 * T) * kDeg;
    const double d = (297.8501921 + 445267.1114034 * T) * kDeg;
    const double m = (357.5291092 + 35999.0502909 * T) * kDeg;
    const double mp = (134.9633964 + 477198.8675055 * T) * kDeg;
    const double f = (93.2720950 + 483202.0175233 * T) * kDeg;
    // The coefficients are in degrees, hence the factor applied to the bracket before it joins lp,
    // which is already in radians.
    const double lon = lp + (6.288774 * std::sin(mp) + 1.274027 * std::sin(2 * d - mp) + 0.658314 * std::sin(2 * d) +
                             0.213618 * std::sin(2 * mp) - 0.185116 * std::sin(m) - 0.114332 * std::sin(2 * f)) *
                                kDeg;
    const double lat = (5.128122 * std::sin(f) + 0.280602 * std::sin(mp + f) + 0.277693 * std::sin(mp - f) +
                        0.173237 * std::sin(2 * d - f)) *
                       kDeg;
    const double km = 385000.56 - 20905.355 * std::cos(mp) - 3699.111 * std::cos(2 * d - mp) -
                      2955.968 * std::cos(2 * d) - 569.925 * std::cos(2 * mp);
    // The distance series is in kilometres; it is divided into AU so that the vector can be added
    // to a planet's position.
    return EphemGen::VersRectangulaire({lon, lat, km / EphemGen::kKmParUA});
}

// Mass of the Moon over the mass of the Earth and the Moon.
constexpr double kFractionLune = 1.0 / (1.0 + 81.30056);

}  // namespace

// ---- Elements ------------------------------------------------------------------------------------

bool LireElements(const std::string& fichier, std::vector<Elements>& elements, std::string& erreur)
{
    std::ifstream in(fichier);
    if (!in) {
        erreur = "cannot read " + fichier;
        return false;
    }
    // Cleared only once the file is open, so a missing file leaves the caller's list as it was. A
    // failure further on leaves the bodies accepted so far in it; the caller must look at the
    // return value.
    elements.clear();
    std::string ligne;
    int numeroLigne = 0;
    bool entete = false;
    while (std::getline(in, ligne)) {
        ++numeroLigne;
        // Removes the carriage return that a file with Windows line ends keeps after getline;
        // otherwise it would stick to the last field and make Nombre refuse it.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> c = Champs(ligne);
        const std::string ou = fichier + ", line " + std::to_string(numeroLigne) + ": ";
        if (!entete) {
            if (c.empty() || c[0] != "code") {
                erreur = ou + "the header line is missing";
                return false;
            }
            entete = true;
            continue;
        }
        // Fields after the tenth are accepted and ignored.
        if (c.size() < 10) {
            erreur = ou + "10 fields expected";
            return false;
        }
        double v[10] = {};
        // Index 2 is left out because it is the name; v keeps the same indices as the fields, so
        // v[2] stays 0.
        for (int k : {0, 1, 3, 4, 5, 6, 7, 8, 9})
            if (!Nombre(c[k], v[k])) {
                erreur = ou + "field " + std::to_string(k + 1) + " is not a number";
                return false;
            }
        Elements el;
        el.code = static_cast<int>(v[0]);
        el.numero = static_cast<int>(v[1]);
        el.nom = c[2];
        // From Julian day to days since J2000, the time scale of all the functions below:
        // 2451545.0 becomes 0.
        el.epoque = v[3] - 2451545.0;
        el.a = v[4];
        el.e = v[5];
        el.i = v[6] * kDeg;
        el.noeud = v[7] * kDeg;
        el.perihelie = v[8] * kDeg;
        el.anomalie = v[9] * kDeg;
        // Entry m of the asteroid files has the code 220 + m: the codes follow each other.
        const int attendu = 220 + static_cast<int>(elements.size());
        // The second test refuses a fractional code: 220.5 is cut to 220, which would pass the
        // first test alone. Since the expected code follows the number of bodies already read,
        // gaps, duplicates and lines out of order all stop the reading.
        if (el.code != attendu || v[0] != el.code) {
            erreur = ou + "code " + std::to_string(attendu) + " expected";
            return false;
        }
        // The name file is Windows-1252 text read field by field: plain ASCII names without commas
        // or quotes read back exactly.
        const bool nomSimple = !el.nom.empty() && el.nom.front() != ' ' && el.nom.back() != ' ' &&
                               std::all_of(el.nom.begin(), el.nom.end(), [](char ch) {
                                   // Through unsigned char, bytes above 127 compare as large
                                   // values and are refused, whether or not char is signed.
                                   const auto u = static_cast<unsigned char>(ch);
                                   return u >= 0x20 && u < 0x7F && ch != ',' && ch != '"';
                               });
        if (!nomSimple) {
            erreur = ou + "a name of ASCII letters without commas or quotes is expected";
            return false;
        }
        if (!(el.a > 0) || !(el.e >= 0 && el.e < 1) || !(el.i >= 0 && el.i <= kPi)) {
            erreur = ou + "the orbit must be an ellipse (a > 0, 0 <= e < 1, 0 <= i <= 180)";
            return false;
        }
        // Tested before the insertion: the 121st body still passes, with 120 in the list, and the
        // 122nd is refused.
        if (elements.size() == 121) {
            erreur = ou + "the asteroid files hold 121 bodies at most";
            return false;
        }
        elements.push_back(el);
    }
    if (elements.empty()) {
        erreur = fichier + ": no body";
        return false;
    }
    return true;
}

// Solves Kepler's equation for the eccentric anomaly E, places the body in the plane of its orbit,
// then turns position and velocity into the ecliptic frame. Needs a > 0 and 0 <= e < 1, which
// LireElements ensures for the elements it reads.
Etat EtatKepler(const Elements& el, double t, double gm)
{
    const double n = std::sqrt(gm / (el.a * el.a * el.a));
    // Brought into [-pi, pi], so that the starting value below is close to the root however many
    // revolutions separate t from the epoch.
    const double m = std::remainder(el.anomalie + n * (t - el.epoque), 2 * kPi);
    // For a strongly eccentric orbit, starting near m can throw Newton's method far off, because
    // the slope 1 - e cos E almost vanishes near perihelion. Starting at pi, on the side of m,
    // avoids that.
    double E = el.e < 0.8 ? m + el.e * std::sin(m) : (m < 0 ? -kPi : kPi);
    // Newton's iteration. The cap of 60 ends the loop when rounding keeps the correction just
    // above the threshold.
    for (int k = 0; k < 60; ++k) {
        const double d = (E - el.e * std::sin(E) - m) / (1 - el.e * std::cos(E));
        E -= d;
        if (std::fabs(d) < 1e-15) break;
    }
    const double co = std::cos(el.perihelie), so = std::sin(el.perihelie);
    const double cn = std::cos(el.noeud), sn = std::sin(el.noeud);
    const double ci = std::cos(el.i), si = std::sin(el.i);
    // p is the unit vector towards perihelion, q the one 90 degrees ahead of it in the direction
    // of motion; both lie in the orbit's plane.
    const Vect p{co * cn - so * sn * ci, co * sn + so * cn * ci, so * si};
    const Vect q{-so * cn - co * sn * ci, -so * sn + co * cn * ci, co * si};
    const double racine = std::sqrt(1 - el.e * el.e);
    const double cE = std::cos(E), sE = std::sin(E);
    const double x = el.a * (cE - el.e), y = el.a * racine * sE;
    // Common factor of the velocity, from dE/dt = n / (1 - e cos E). With a = 2, e = 0.5 and E =
    // 0: x = 1, y = 0, vx = 0 and f = 4n, so the speed is 4n * 0.866, all of it along q.
    const double f = n * el.a / (1 - el.e * cE);
    const double vx = -f * sE, vy = f * racine * cE;
    Etat e;
    for (int k = 0; k < 3; ++k) {
        e.r[k] = x * p[k] + y * q[k];
        e.v[k] = vx * p[k] + vy * q[k];
    }
    return e;
}

// Angular momentum per unit mass divided by the square of the perihelion distance. For a circle
// with a = 1 it reduces to kGauss.
double VitessePerihelie(const Elements& el)
{
    const double q = el.a * (1 - el.e);
    return std::sqrt(kGMSoleil * el.a * (1 - el.e * el.e)) / (q * q);
}

// ---- Precession ----------------------------------------------------------------------------------

Vect MatricePrecession::VersDate(const Vect& v) const
{
    Vect r{};
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// Multiplies by the transpose, which is the inverse because the matrix is a rotation; a matrix
// that is not orthogonal would not come back this way.
Vect MatricePrecession::VersJ2000(const Vect& v) const
{
    Vect r{};
    for (int i = 0; i < 3; ++i) r[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
    return r;
}

MatricePrecession Precession(double t)
{
    // Lieske's angles as the planet generator's PrecesserEcliptiqueJ2000 takes them: the J2000
    // ecliptic turns by eta about the line of longitude Pi, and the longitudes gain p.
    constexpr double kSec = kDeg / 3600;
    // Centuries from J2000. At T = 0 both eta and p vanish and the product is the identity; at T =
    // 1, p is about 5030.2 arc seconds, or 1.397 degrees.
    const double T = t / 36525.0;
    const double eta = (47.0029 - 0.03302 * T + 0.000060 * T * T) * T * kSec;
    const double grandPi = 174.876384 * kDeg + (-869.8089 + 0.03536 * T) * T * kSec;
    const double p = (5029.0966 + 1.11113 * T - 0.000006 * T * T) * T * kSec;
    // date = Rz(p + Pi) Rx(eta) Rz(-Pi) J2000, with Rz(a) turning longitudes by +a.
    const double ce = std::cos(eta), se = std::sin(eta);
    const double c1 = std::cos(grandPi), s1 = std::sin(grandPi);
    const double c2 = std::cos(p + grandPi), s2 = std::sin(p + grandPi);
    const std::array<Vect, 3> a{Vect{c1, s1, 0}, Vect{-s1, c1, 0}, Vect{0, 0, 1}};             // Rz(-Pi)
    const std::array<Vect, 3> b{Vect{1, 0, 0}, Vect{0, ce, se}, Vect{0, -se, ce}};             // Rx(eta)
    const std::array<Vect, 3> c{Vect{c2, -s2, 0}, Vect{s2, c2, 0}, Vect{0, 0, 1}};             // Rz(p + Pi)
    std::array<Vect, 3> ba{};
    // The order matters, since rotations do not commute: Rx * Rz(-Pi) first, then Rz(p + Pi) on
    // its left.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ba[i][j] = b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j];
    MatricePrecession m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = c[i][0] * ba[0][j] + c[i][1] * ba[1][j] + c[i][2] * ba[2][j];
    return m;
}

// ---- Perturbing planets --------------------------------------------------------------------------

// Mercury, Venus, Earth and Moon, Mars, Jupiter, Saturn, Uranus, Neptune (DE405 mass ratios).
const std::array<double, Perturbateurs::kNombre> Perturbateurs::kMasses = {
    1 / 6023600.0, 1 / 408523.71, 1 / 328900.56, 1 / 3098708.0,
    1 / 1047.3486, 1 / 3497.898,  1 / 22902.98,  1 / 19412.24};

// Follows the same steps as one point of Tabuler, so the two must be changed together for the
// interpolated positions to remain comparable with this one.
Vect Perturbateurs::PositionTheorie(const EphemGen::Vsop87& vsop, int planete, double t)
{
    Vect date = EphemGen::VersRectangulaire(vsop.Heliocentrique(planete, t));
    // Index 2 is the Earth. Its barycentre with the Moon lies towards the Moon at 1/82.3 of the
    // distance, about 4,680 km. The sum is made before the rotation because both vectors are in
    // the frame of date.
    if (planete == 2) {
        const Vect lune = LuneGeocentriqueDate(t);
        for (int k = 0; k < 3; ++k) date[k] += kFractionLune * lune[k];
    }
    return Precession(t).VersJ2000(date);
}

// Replaces all the grids. They must not be read by Positions in another thread meanwhile.
void Perturbateurs::Tabuler(const EphemGen::Vsop87& vsop, double debut, double fin, unsigned fils)
{
    // Grid steps, days: the eight-point interpolation stays within 1e-7 AU of the theory
    // (Mercury; the others, the Moon's share of the barycentre included, much closer): the
    // attraction of the planets is then right to a few parts in 1e7.
    static constexpr double kPas[kNombre] = {2, 4, 2, 4, 16, 16, 32, 32};
    constexpr std::size_t kMorceau = 16384;
    for (int p = 0; p < kNombre; ++p) {
        Grille& g = m_grilles[p];
        g.pas = kPas[p];
        // The start is aligned on a multiple of the step, so planets with equal steps get
        // identical grids, which Positions relies on to share weights. The four extra steps leave
        // room for the three nodes before the interval.
        g.debut = std::floor(debut / g.pas) * g.pas - 4 * g.pas;
        // Five points beyond the rounded-up end. For debut = 0, fin = 100 and a step of 16, the
        // grid starts at -64 and has 11 + 5 = 16 points; fin is at u = 10.25 and uses nodes 7 to
        // 14.
        const auto n = static_cast<std::size_t>(std::ceil((fin - g.debut) / g.pas)) + 5;
        g.points.assign(n, Vect{});
        // The theory's series along the grid (recurrences, EphemGen::SerieGrille), then each
        // point turned to rectangular J2000, the Moon's share added to the Earth.
        std::vector<double> v[3];
        for (int k = 0; k < 3; ++k) {
            v[k].resize(n);
            // The series takes its time in thousands of Julian years, hence the division of both
            // the start and the step by 365250.
            vsop.Grille(p, k).EvaluerParallele(g.debut / 365250.0, g.pas / 365250.0, n, v[k].data(), fils);
        }
        // The number of blocks is rounded up: 40,000 points make 3 blocks, the last one shorter.
        // Each block writes only its own range of g.points, already at full size, so no lock is
        // needed.
        EphemGen::ExecuterEnParallele((n + kMorceau - 1) / kMorceau, fils, [&](std::size_t m) {
            for (std::size_t i = m * kMorceau; i < std::min(n, (m + 1) * kMorceau); ++i) {
                const double t = g.debut + g.pas * static_cast<double>(i);
                Vect date = EphemGen::VersRectangulaire({v[0][i], v[1][i], v[2][i]});
                if (p == 2) {
                    const Vect lune = LuneGeocentriqueDate(t);
                    for (int k = 0; k < 3; ++k) date[k] += kFractionLune * lune[k];
                }
                g.points[i] = Precession(t).VersJ2000(date);
            }
        });
    }
}

// True when t has its eight nodes inside the grid of each planet, three before and four after;
// false as long as a grid is empty.
bool Perturbateurs::Couvre(double t) const
{
    for (const Grille& g : m_grilles) {
        if (g.points.empty()) return false;
        const double u = (t - g.debut) / g.pas;
        if (u < 3 || u > static_cast<double>(g.points.size()) - 5) return false;
    }
    return true;
}

// Interpolates each planet with a polynomial of degree 7 through eight nodes. It does not test the
// range: callers must have filled the grids and should keep to times that Couvre accepts.
void Perturbateurs::Positions(double t, std::array<Vect, kNombre>& p, std::array<Vect, kNombre>* vitesses) const
{
    // Inverse denominators of the Lagrange weights of the nodes -3 .. 4.
    static const std::array<double, 8> kInverses = [] {
        // The differences of node numbers do not depend on t, so they are computed once. For i = 0
        // the product is (-1)(-2)...(-7) = -5040.
        std::array<double, 8> d{};
        for (int i = 0; i < 8; ++i) {
            double produit = 1;
            for (int m = 0; m < 8; ++m)
                if (m != i) produit *= i - m;
            d[i] = 1 / produit;
        }
        return d;
    }();
    // Planets on the same grid share their weights.
    struct Poids { double debut, pas; long j; double w[8], dw[8]; };
    // One entry per distinct grid. The steps set by Tabuler take four values, 2, 4, 16 and 32, so
    // four sets of weights serve the eight planets.
    Poids caches[kNombre];
    int nombreCaches = 0;
    for (int k = 0; k < kNombre; ++k) {
        const Grille& g = m_grilles[k];
        const Poids* w = nullptr;
        for (int c = 0; c < nombreCaches; ++c)
            if (caches[c].pas == g.pas && caches[c].debut == g.debut) w = &caches[c];
        if (!w) {
            Poids& n = caches[nombreCaches++];
            n.debut = g.debut;
            n.pas = g.pas;
            const double u = (t - g.debut) / g.pas;
            // The clamp keeps nodes j - 3 to j + 4 inside the table. Outside the covered span x
            // leaves [0, 1] and the polynomial extrapolates, losing accuracy quickly.
            n.j = std::clamp(static_cast<long>(std::floor(u)), 3L, static_cast<long>(g.points.size()) - 5);
            const double x = u - static_cast<double>(n.j);
            // Products of (x - node) before and after each node, and their derivatives.
            double avant[8], apres[8], dAvant[8], dApres[8];
            avant[0] = 1;
            dAvant[0] = 0;
            for (int i = 1; i < 8; ++i) {
                // i - 1 - 3 is the abscissa of the node before i, since node numbers 0 to 7 stand
                // for -3 to 4. The next line but one is the product rule.
                const double f = x - (i - 1 - 3);
                avant[i] = avant[i - 1] * f;
                dAvant[i] = dAvant[i - 1] * f + avant[i - 1];
            }
            apres[7] = 1;
            dApres[7] = 0;
            for (int i = 6; i >= 0; --i) {
                const double f = x - (i + 1 - 3);
                apres[i] = apres[i + 1] * f;
                dApres[i] = dApres[i + 1] * f + apres[i + 1];
            }
            for (int i = 0; i < 8; ++i) {
                // The product of all the factors except the node's own, without dividing by x -
                // node, so a time exactly on a node is no special case. At x = 0, node 3 gets 6 *
                // 24 / 144 = 1 and the others 0: the tabulated point comes back.
                n.w[i] = avant[i] * apres[i] * kInverses[i];
                // The derivative is per grid step; dividing by the step makes it per day.
                n.dw[i] = (dAvant[i] * apres[i] + avant[i] * dApres[i]) * kInverses[i] / g.pas;
            }
            w = &n;
        }
        const Vect* q = &g.points[static_cast<std::size_t>(w->j - 3)];
        Vect s{}, v{};
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c) {
                s[c] += w->w[i] * q[i][c];
                v[c] += w->dw[i] * q[i][c];
            }
        p[k] = s;
        if (vitesses) (*vitesses)[k] = v;
    }
}

// ---- Equations of motion -------------------------------------------------------------------------

Vect Modele::Acceleration(double t, const Vect& r) const
{
    // Without planets the barycentre is the Sun itself, so r is used directly.
    if (!planetes) {
        const double d = Norme(r);
        const double f = -kGMSoleil / (d * d * d);
        return {f * r[0], f * r[1], f * r[2]};
    }
    std::array<Vect, Perturbateurs::kNombre> p;
    planetes->Positions(t, p);
    // The Sun about the barycentre, and the body from the Sun.
    Vect soleil{};
    // Starts at 1, the Sun's own mass in these units. The Sun's offset is minus the mass-weighted
    // sum of the planets' positions over this total, which puts the common centre of mass at the
    // origin.
    double masses = 1;
    for (int k = 0; k < Perturbateurs::kNombre; ++k) {
        masses += Perturbateurs::kMasses[k];
        for (int i = 0; i < 3; ++i) soleil[i] -= Perturbateurs::kMasses[k] * p[k][i];
    }
    Vect rho{};
    for (int i = 0; i < 3; ++i) rho[i] = r[i] - soleil[i] / masses;
    const double d = Norme(rho);
    const double f = -kGMSoleil / (d * d * d);
    Vect a{f * rho[0], f * rho[1], f * rho[2]};
    for (int k = 0; k < Perturbateurs::kNombre; ++k) {
        // The tables are heliocentric, so the difference is taken with rho, not with the
        // barycentric r. Only direct attractions are summed: the origin is the barycentre, not the
        // accelerated Sun.
        const Vect delta{p[k][0] - rho[0], p[k][1] - rho[1], p[k][2] - rho[2]};
        const double dd = Norme(delta);
        const double direct = kGMSoleil * Perturbateurs::kMasses[k] / (dd * dd * dd);
        for (int i = 0; i < 3; ++i) a[i] += direct * delta[i];
    }
    return a;
}

// Uses the same sums as Acceleration, with velocities added. The two must agree on the barycentre,
// or the converted states would not match the forces.
Etat Modele::Soleil(double t) const
{
    Etat s;
    if (!planetes) return s;
    std::array<Vect, Perturbateurs::kNombre> p, v;
    planetes->Positions(t, p, &v);
    double masses = 1;
    for (int k = 0; k < Perturbateurs::kNombre; ++k) {
        masses += Perturbateurs::kMasses[k];
        for (int i = 0; i < 3; ++i) {
            s.r[i] -= Perturbateurs::kMasses[k] * p[k][i];
            s.v[i] -= Perturbateurs::kMasses[k] * v[k][i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        s.r[i] /= masses;
        s.v[i] /= masses;
    }
    return s;
}

Etat Modele::VersBarycentre(double t, const Etat& e) const
{
    const Etat s = Soleil(t);
    Etat b;
    for (int i = 0; i < 3; ++i) {
        b.r[i] = e.r[i] + s.r[i];
        b.v[i] = e.v[i] + s.v[i];
    }
    return b;
}

Etat Modele::VersHeliocentre(double t, const Etat& e) const
{
    const Etat s = Soleil(t);
    Etat h;
    for (int i = 0; i < 3; ++i) {
        h.r[i] = e.r[i] - s.r[i];
        h.v[i] = e.v[i] - s.v[i];
    }
    return h;
}

// ---- Integrator ----------------------------------------------------------------------------------

Integrateur::Integrateur(const Modele& modele, double pas) : m_modele(modele), m_h(pas)
{
    // Coefficients of the backward-difference Adams formulas: gamma_j = 1 - sum gamma_i / (j + 1 - i).
    constexpr int K = kOrdre;
    // Gives gamma = 1, 1/2, 5/12, ...: for j = 2, s = 1/3 + 1/4 = 7/12.
    std::array<double, K + 1> gamma{};
    gamma[0] = 1;
    for (int j = 1; j <= K; ++j) {
        double s = 0;
        for (int i = 0; i < j; ++i) s += gamma[i] / (j + 1 - i);
        gamma[j] = 1 - s;
    }
    // Pascal's triangle, to rewrite backward differences as sums of ordinates.
    std::array<std::array<double, K + 1>, K + 1> c{};
    for (int n = 0; n <= K; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
    // Collects the weight of each past derivative, so a step needs no table of differences. With
    // only two ordinates this would give 3/2 and -1/2, the familiar two-step formula.
    for (int i = 0; i < K; ++i) {
        double s = 0;
        for (int j = i; j < K; ++j) s += gamma[j] * c[j][i];
        m_beta[i] = (i % 2 ? -1 : 1) * s;
    }
    m_gammaK = gamma[K];
    for (int i = 0; i <= K; ++i) m_binome[i] = (i % 2 ? -1 : 1) * c[K][i];
}

// The order, velocity then acceleration, matches that of y in Avancer: component c of the result
// is the derivative of component c of the state.
Integrateur::Derivee Integrateur::Evaluer(double t, const Etat& e) const
{
    const Vect a = m_modele.Acceleration(t, e.r);
    return {e.v[0], e.v[1], e.v[2], a[0], a[1], a[2]};
}

// n must be at least 1; h may be negative. The model is evaluated at both ends and the middle of
// each sub-step, so the planets' tables must cover the whole interval.
Etat Integrateur::PasRungeKutta(const Modele& modele, double t, const Etat& e, double h, int n)
{
    Etat y = e;
    const double s = h / n;
    for (int k = 0; k < n; ++k) {
        const double t0 = t + s * k;
        auto deriv = [&](const Etat& z, double tz, Etat& d) {
            // Here an Etat holds a derivative: r receives the velocity and v the acceleration.
            d.r = z.v;
            d.v = modele.Acceleration(tz, z.r);
        };
        auto plus = [](const Etat& z, const Etat& d, double f) {
            Etat w;
            for (int i = 0; i < 3; ++i) {
                w.r[i] = z.r[i] + f * d.r[i];
                w.v[i] = z.v[i] + f * d.v[i];
            }
            return w;
        };
        Etat k1, k2, k3, k4;
        deriv(y, t0, k1);
        deriv(plus(y, k1, s / 2), t0 + s / 2, k2);
        deriv(plus(y, k2, s / 2), t0 + s / 2, k3);
        deriv(plus(y, k3, s), t0 + s, k4);
        for (int i = 0; i < 3; ++i) {
            y.r[i] += s / 6 * (k1.r[i] + 2 * k2.r[i] + 2 * k3.r[i] + k4.r[i]);
            y.v[i] += s / 6 * (k1.v[i] + 2 * k2.v[i] + 2 * k3.v[i] + k4.v[i]);
        }
    }
    return y;
}

// Must come before the first Avancer, with a barycentric state. It can also restart the
// integrator: resetting the count to 1 makes the old history be rebuilt before the multistep
// formula uses it.
void Integrateur::Demarrer(double t, const Etat& e)
{
    m_t = t;
    m_etat = e;
    m_historique[0] = Evaluer(t, e);
    m_remplies = 1;
}

// Moves the state by one step. The first ten calls after Demarrer use Runge-Kutta, as the history
// starts with one derivative and needs eleven at equal spacing; the step therefore cannot change
// along the way.
void Integrateur::Avancer()
{
    constexpr int K = kOrdre;
    if (m_remplies < K) {
        // Start: Runge-Kutta on sub-steps until the history holds K values.
        m_etat = PasRungeKutta(m_modele, m_t, m_etat, m_h, 16);
        m_t += m_h;
        // Shifted from the oldest end, so that no value is overwritten before it is copied.
        for (int i = K - 1; i > 0; --i) m_historique[i] = m_historique[i - 1];
        m_historique[0] = Evaluer(m_t, m_etat);
        ++m_remplies;
        return;
    }
    // Predict.
    std::array<double, 6> y{m_etat.r[0], m_etat.r[1], m_etat.r[2], m_etat.v[0], m_etat.v[1], m_etat.v[2]};
    for (int c = 0; c < 6; ++c) {
        double s = 0;
        for (int i = 0; i < K; ++i) s += m_beta[i] * m_historique[i][c];
        y[c] += m_h * s;
    }
    const double t1 = m_t + m_h;
    Etat p{{y[0], y[1], y[2]}, {y[3], y[4], y[5]}};
    // Evaluate, correct with the last backward difference, evaluate.
    const Derivee fp = Evaluer(t1, p);
    for (int c = 0; c < 6; ++c) {
        // The eleventh backward difference, with the derivative at the predicted state as its
        // newest term; hence the shift by one between m_binome and m_historique.
        double diff = m_binome[0] * fp[c];
        for (int i = 1; i <= K; ++i) diff += m_binome[i] * m_historique[i - 1][c];
        // Added to the predicted y, this single term turns the predictor into the implicit formula
        // one order higher.
        y[c] += m_h * m_gammaK * diff;
    }
    m_etat = Etat{{y[0], y[1], y[2]}, {y[3], y[4], y[5]}};
    m_t = t1;
    for (int i = K - 1; i > 0; --i) m_historique[i] = m_historique[i - 1];
    // Evaluated again at the corrected state, so the predicted derivative never enters the
    // history.
    m_historique[0] = Evaluer(m_t, m_etat);
}

Trajectoire Integrer(const Elements& el, const Modele& modele, double ancre, double pas, long jDebut, long jFin)
{
    return IntegrerEtat(EtatKepler(el, el.epoque), el.epoque, modele, ancre, pas, jDebut, jFin);
}

// Fills the grid outwards from the point nearest the epoch. Needs pas > 0 and jDebut <= jFin, and
// planets' tables covering both the grid and the epoch.
Trajectoire IntegrerEtat(const Etat& heliocentrique, double epoque, const Modele& modele, double ancre, double pas,
                         long jDebut, long jFin)
{
    Trajectoire tr;
    tr.ancre = ancre;
    tr.pas = pas;
    tr.jDebut = jDebut;
    tr.etats.assign(static_cast<std::size_t>(jFin - jDebut + 1), Etat{});
    // From the epoch to the nearest grid point.
    long jc = std::lround((epoque - ancre) / pas);
    // An epoch outside the grid starts from the nearer end.
    jc = std::clamp(jc, jDebut, jFin);
    const double tc = ancre + pas * static_cast<double>(jc);
    Etat ec = modele.VersBarycentre(epoque, heliocentrique);
    if (tc != epoque) {
        // At least 16 sub-steps, and 16 per grid step when the epoch is far. With a step of 8
        // days, an epoch 3 days off gets 16; one 80 days off gets 160.
        const int n = std::max(16, static_cast<int>(std::ceil(std::fabs(tc - epoque) / pas * 16)));
        ec = Integrateur::PasRungeKutta(modele, epoque, ec, tc - epoque, n);
    }
    tr.etats[static_cast<std::size_t>(jc - jDebut)] = modele.VersHeliocentre(tc, ec);
    // Both directions start from the same barycentric state, so the two halves join at jc without
    // a jump. Each has its own integrator, whose history belongs to one sign of the step.
    for (double sens : {1.0, -1.0}) {
        Integrateur integ(modele, sens * pas);
        integ.Demarrer(tc, ec);
        for (long j = jc + static_cast<long>(sens); j >= jDebut && j <= jFin; j += static_cast<long>(sens)) {
            integ.Avancer();
            // Only the stored copy is converted to heliocentric; the integrator goes on with its
            // barycentric state.
            tr.etats[static_cast<std::size_t>(j - jDebut)] = modele.VersHeliocentre(integ.Temps(), integ.EtatCourant());
        }
    }
    return tr;
}

}  // namespace AsteroidesGen
