/*
 * Gives Pluto's heliocentric position beyond the years of its series by an integrated orbit fitted
 * to that series. PlutonIntegre::Construire tabulates the planets, then OrbitePluton::Construire
 * adjusts the state at day 0 by least squares, integrates it over the whole span and records the
 * gap to the series at both ends of its years. Position then answers from the series inside those
 * years and from the orbit, corrected by the fading gap, outside them. The series is held by
 * pointer and must outlive the orbit.
 */
#include "OrbitePluton.h"

#include <algorithm>
#include <cmath>

namespace AsteroidesGen {

namespace {

// The fit's dates: every twelfth step of the grid (96 days) inside the series' years.
constexpr long kEchantillon = 12;

Vect Serie(const EphemGen::Pluton& serie, double t)
{
    return EphemGen::VersRectangulaire(serie.HeliocentriqueJ2000(t));
}

double Norme(const Vect& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Positions of the orbit from state x (heliocentric at day 0) at the fit's dates j * kPas.
std::vector<Vect> Positions(const std::array<double, 6>& x, const Modele& modele, long jA, long jB)
{
    const Etat e{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    const Trajectoire tr = IntegrerEtat(e, 0, modele, 0, OrbitePluton::kPas, jA, jB);
    std::vector<Vect> p;
    // The states are indexed from jA, so step j sits at j - jA. The caller must pass the same
    // first and last steps as for the target positions, or the two lists no longer pair up.
    for (long j = jA; j <= jB; j += kEchantillon) p.push_back(tr.etats[static_cast<std::size_t>(j - jA)].r);
    return p;
}

// Solves the 6 x 6 system a x = b (Gaussian elimination with partial pivoting).
bool Resoudre(std::array<std::array<double, 6>, 6> a, std::array<double, 6> b, std::array<double, 6>& x)
{
    // The matrix and right-hand side are by-value copies, so the row swaps and reductions leave
    // the caller's untouched.
    for (int c = 0; c < 6; ++c) {
        int pivot = c;
        for (int l = c + 1; l < 6; ++l)
            if (std::fabs(a[l][c]) > std::fabs(a[pivot][c])) pivot = l;
        // Written as a negation so that a NaN pivot is refused along with a zero one.
        if (!(std::fabs(a[pivot][c]) > 0)) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int l = c + 1; l < 6; ++l) {
            const double f = a[l][c] / a[c][c];
            for (int k = c; k < 6; ++k) a[l][k] -= f * a[c][k];
            b[l] -= f * b[c];
        }
    }
    // Back substitution runs from the last unknown, as each row needs those after it.
    for (int c = 5; c >= 0; --c) {
        double s = b[c];
        for (int k = c + 1; k < 6; ++k) s -= a[c][k] * x[k];
        x[c] = s / a[c][c];
    }
    return true;
}

}  // namespace

bool OrbitePluton::Construire(const EphemGen::Pluton& serie, const Modele& modele, double debut, double fin,
                              std::string& erreur)
{
    using EphemGen::Pluton;
    // Set before the fit: even if the rest fails, Position can still answer inside the series'
    // years.
    m_serie = &serie;
    const long jA = static_cast<long>(std::ceil(Pluton::kDebut / kPas));
    const long jB = static_cast<long>(std::floor(Pluton::kFin / kPas));
    // The second modulo is needed because a C++ remainder takes the sign of its dividend: jA = 5
    // gives -5, then 7, so j0 = 12; jA = -100 gives 4, so j0 = -96.
    const long j0 = jA + ((-jA) % kEchantillon + kEchantillon) % kEchantillon;   // first multiple of 12 steps
    std::vector<Vect> cible;
    for (long j = j0; j <= jB; j += kEchantillon) cible.push_back(Serie(serie, static_cast<double>(j) * kPas));

    // Start from the series' own state at the epoch.
    const Vect p0 = Serie(serie, 0), pm = Serie(serie, -1), pp = Serie(serie, 1);
    // The velocity is the central difference over two days, hence in AU a day.
    std::array<double, 6> x{p0[0], p0[1], p0[2], (pp[0] - pm[0]) / 2, (pp[1] - pm[1]) / 2, (pp[2] - pm[2]) / 2};
    // Steps of the partial derivatives: 1e-4 AU and 1e-7 AU a day (both about 1e-4 of the state).
    constexpr double kDelta[6] = {1e-4, 1e-4, 1e-4, 1e-7, 1e-7, 1e-7};
    // Gauss-Newton with a fixed four rounds and no convergence test. Each round costs 13
    // integrations: one for the residuals and two for each of the six unknowns.
    for (int iteration = 0; iteration < 4; ++iteration) {
        const std::vector<Vect> p = Positions(x, modele, j0, jB);
        std::array<std::vector<Vect>, 6> derivees;
        for (int k = 0; k < 6; ++k) {
            std::array<double, 6> plus = x, moins = x;
            plus[k] += kDelta[k];
            moins[k] -= kDelta[k];
            const std::vector<Vect> a = Positions(plus, modele, j0, jB), b = Positions(moins, modele, j0, jB);
            derivees[k].resize(a.size());
            for (std::size_t i = 0; i < a.size(); ++i)
                for (int c = 0; c < 3; ++c) derivees[k][i][c] = (a[i][c] - b[i][c]) / (2 * kDelta[k]);
        }
        // Normal equations in units of the steps, so that the six unknowns weigh alike.
        std::array<std::array<double, 6>, 6> n{};
        std::array<double, 6> second{}, dx{};
        for (std::size_t i = 0; i < p.size(); ++i)
            for (int c = 0; c < 3; ++c) {
                const double r = cible[i][c] - p[i][c];
                for (int k = 0; k < 6; ++k) {
                    // Scaled this way, dx counts steps: dx[0] = 2 means a move of 2e-4 AU. The
                    // update of x multiplies by kDelta again to return to real units.
                    const double jk = derivees[k][i][c] * kDelta[k];
                    second[k] += jk * r;
                    for (int l = 0; l < 6; ++l) n[k][l] += jk * derivees[l][i][c] * kDelta[l];
                }
            }
        if (!Resoudre(n, second, dx)) {
            erreur = "Pluto: the orbit fit is singular";
            return false;
        }
        for (int k = 0; k < 6; ++k) x[k] += dx[k] * kDelta[k];
    }
    {
        // x has moved since the last residuals, so the orbit is integrated again. The residual
        // kept is the largest distance relative to the Sun's: 0.003 AU at 30 AU counts as 1e-4.
        const std::vector<Vect> p = Positions(x, modele, j0, jB);
        m_residu = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vect d{cible[i][0] - p[i][0], cible[i][1] - p[i][1], cible[i][2] - p[i][2]};
            m_residu = std::max(m_residu, Norme(d) / Norme(cible[i]));
        }
    }

    // The orbit over the whole span (and the series' years, for the joints).
    const long jDebut = static_cast<long>(std::floor(std::min(debut, Pluton::kDebut) / kPas)) - 2;
    const long jFin = static_cast<long>(std::ceil(std::max(fin, Pluton::kFin) / kPas)) + 2;
    // The planets must reach one step beyond each end of the trajectory.
    if (!modele.planetes || !modele.planetes->Couvre(static_cast<double>(jDebut) * kPas - kPas) ||
        !modele.planetes->Couvre(static_cast<double>(jFin) * kPas + kPas)) {
        erreur = "Pluto: the planets' tables do not cover the span";
        return false;
    }
    const Etat e{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    m_trajectoire = IntegrerEtat(e, 0, modele, 0, kPas, jDebut, jFin);
    Vect a, b;
    PositionOrbite(Pluton::kDebut, a);
    PositionOrbite(Pluton::kFin, b);
    const Vect sa = Serie(serie, Pluton::kDebut), sb = Serie(serie, Pluton::kFin);
    for (int c = 0; c < 3; ++c) {
        // Series minus orbit, so that adding the gap to the orbit gives the series' position at
        // the joint.
        m_ecartDebut[c] = sa[c] - a[c];
        m_ecartFin[c] = sb[c] - b[c];
    }
    return true;
}

bool OrbitePluton::PositionOrbite(double t, Vect& p) const
{
    const Trajectoire& tr = m_trajectoire;
    if (tr.etats.size() < 2) return false;
    const double u = (t - tr.Temps(0)) / tr.pas;
    // The negated form also refuses a NaN date; p is left untouched on failure.
    if (!(u >= 0 && u <= static_cast<double>(tr.etats.size() - 1))) return false;
    // The last date has no step after it, so it uses the last interval: with 5 states, u = 4 gives
    // k = 3 and x = 1, which yields the last state exactly.
    const auto k = std::min(static_cast<std::size_t>(u), tr.etats.size() - 2);
    const double x = u - static_cast<double>(k);
    // Cubic Hermite interpolation on the positions and velocities of the two steps around t.
    const double h00 = (1 + 2 * x) * (1 - x) * (1 - x), h10 = x * (1 - x) * (1 - x);
    const double h01 = x * x * (3 - 2 * x), h11 = x * x * (x - 1);
    const Etat& a = tr.etats[k];
    const Etat& b = tr.etats[k + 1];
    // The velocities are per day while x runs in steps, hence the factor tr.pas.
    for (int c = 0; c < 3; ++c)
        p[c] = h00 * a.r[c] + h10 * tr.pas * a.v[c] + h01 * b.r[c] + h11 * tr.pas * b.v[c];
    return true;
}

bool OrbitePluton::Position(double t, Vect& p) const
{
    using EphemGen::Pluton;
    if (!m_serie) return false;
    if (t >= Pluton::kDebut && t <= Pluton::kFin) {
        p = Serie(*m_serie, t);
        return true;
    }
    if (!PositionOrbite(t, p)) return false;
    const bool avant = t < Pluton::kDebut;
    const double x = (avant ? Pluton::kDebut - t : t - Pluton::kFin) / kFondu;
    // The weight is 1 at the joint, 0.5 halfway through kFondu and 0 from its end on. The position
    // therefore meets the series without a jump, and the cosine's flat ends add no kink to the
    // motion.
    const double w = x >= 1 ? 0 : 0.5 * (1 + std::cos(3.14159265358979323846 * x));
    const Vect& ecart = avant ? m_ecartDebut : m_ecartFin;
    for (int c = 0; c < 3; ++c) p[c] += w * ecart[c];
    return true;
}

bool PlutonIntegre::Construire(const EphemGen::Vsop87& vsop, const EphemGen::Pluton& serie, double debut, double fin,
                               unsigned fils, std::string& erreur)
{
    using EphemGen::Pluton;
    // The planets over the span and the series' years, with a margin for the integration's
    // first steps and the interpolation.
    const double marge = 100 * OrbitePluton::kPas;
    planetes.Tabuler(vsop, std::min(debut, Pluton::kDebut) - marge, std::max(fin, Pluton::kFin) + marge, fils);
    // The pointer aims inside this same object, so a memberwise copy would still refer to the
    // first one's table. The table must be filled before the orbit is built.
    modele.planetes = &planetes;
    return orbite.Construire(serie, modele, debut, fin, erreur);
}

EphemGen::SourcePluton PlutonIntegre::Source() const
{
    // The function captures this: the object must stay alive and in place as long as the source is
    // used.
    return [this](double t, EphemGen::Vect& p) { return orbite.Position(t, p); };
}

}  // namespace AsteroidesGen
