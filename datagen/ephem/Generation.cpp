#include "Generation.h"

#include "SerieGrille.h"
#include "astro/Nutation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace EphemGen {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pas {
    int corps;
    double pas;   // days
};
// Steps that keep the five-point interpolation error within 0.02" (0.05" for the Moon and
// Pluto), over -3000 to 3000 as well as over the default span.
constexpr Pas kPas[10] = {{0, 2}, {1, 0.5}, {2, 0.5}, {3, 1}, {4, 2}, {5, 4}, {6, 4}, {7, 8}, {8, 8}, {9, 8}};

bool AvecNutation(double debut) { return debut >= -36865.0 || debut == 625649.5 - 2451545.0; }

}  // namespace


double PasCorps(int corps, bool avecNutation)
{
    // The short-period terms of the nutation (13.7 and 9.1 days) need a step of 2 days at most.
    return avecNutation ? std::min(kPas[corps].pas, 2.0) : kPas[corps].pas;
}

bool AvecNutationCorps(double debut) { return AvecNutation(debut); }

namespace {

// Rectangular positions on an even grid of dates; value k at debut + k pas.
struct GrilleRect {
    double debut = 0, pas = 1;
    std::vector<Vect> p;
    // Position at index k and, by five-point central differences, its first and second
    // derivatives in time: the position at t - tau follows by Taylor's formula.
    Vect Retardee(std::size_t k, double tau) const
    {
        const Vect& a = p[k - 2];
        const Vect& b = p[k - 1];
        const Vect& c = p[k];
        const Vect& d = p[k + 1];
        const Vect& e = p[k + 2];
        Vect r{};
        for (int i = 0; i < 3; ++i) {
            const double d1 = (a[i] - 8 * b[i] + 8 * d[i] - e[i]) / (12 * pas);
            const double d2 = (-a[i] + 16 * b[i] - 30 * c[i] + 16 * d[i] - e[i]) / (12 * pas * pas);
            r[i] = c[i] - tau * d1 + 0.5 * tau * tau * d2;
        }
        return r;
    }
};

double Distance(const Vect& a, const Vect& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double Norme(const Vect& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Chunks of dates for the threads.
constexpr std::size_t kMorceau = 65536;

// Spherical (L, B, R) series of three variables along the grid, turned into rectangular vectors.
void RemplirGrille(const SerieGrille series[3], double u0, double du, double facteurAngle, double facteurDistance,
                   unsigned fils, std::vector<Vect>& sortie)
{
    const std::size_t n = sortie.size();
    std::vector<double> v[3];
    for (int k = 0; k < 3; ++k) {
        v[k].resize(n);
        series[k].EvaluerParallele(u0, du, n, v[k].data(), fils);
    }
    ExecuterEnParallele((n + kMorceau - 1) / kMorceau, fils, [&](std::size_t m) {
        for (std::size_t i = m * kMorceau; i < std::min(n, (m + 1) * kMorceau); ++i)
            sortie[i] = VersRectangulaire({v[0][i] * facteurAngle, v[1][i] * facteurAngle, v[2][i] * facteurDistance});
    });
}

GrilleRect GrilleVsop(const Vsop87& vsop, int planete, double debut, double pas, std::size_t n, unsigned fils)
{
    GrilleRect g;
    g.debut = debut;
    g.pas = pas;
    g.p.resize(n);
    const SerieGrille series[3] = {vsop.Grille(planete, 0), vsop.Grille(planete, 1), vsop.Grille(planete, 2)};
    RemplirGrille(series, debut / 365250.0, pas / 365250.0, 1, 1, fils, g.p);
    return g;
}

}  // namespace

bool CalculerTables(const Ephemeride& eph, double jdDebut, double jdFin, unsigned fils,
                    std::vector<TableCorps>& lon, std::vector<TableCorps>& lat, std::vector<TableCorps>& dis)
{
    static constexpr int kIndexVsop[10] = {2, -1, 0, 1, 3, 4, 5, 6, 7, -1};
    const double s0 = jdDebut - 2451545.0, e0 = jdFin - 2451545.0;
    const bool nutation = AvecNutation(s0);

    // The Earth every half day (every body's grid is a subset of it), with two more points on
    // each side for the differences.
    constexpr double kPasTerre = 0.5;
    const double debutTerre = s0 - 2 * kPasTerre;
    const auto nTerre = static_cast<std::size_t>(std::floor((e0 - s0) / kPasTerre + 1e-9)) + 5;
    const GrilleRect terre = GrilleVsop(eph.vsop(), kIndexVsop[kSoleil], debutTerre, kPasTerre, nTerre, fils);

    lon.clear();
    lat.clear();
    dis.clear();
    for (const Pas& pc : kPas) {
        const int corps = pc.corps;
        const double pas = PasCorps(corps, nutation);
        double s = s0, e = e0;
        if (corps == kPluton && !(eph.Couvre(kPluton, s0 - 2 * pas) && eph.Couvre(kPluton, e0 + 2 * pas))) {
            // Without a source beyond its series, Pluto only where the series holds; the
            // program takes it from its orbital elements elsewhere.
            s = s0 + std::ceil((std::max(s0, Pluton::kDebut + 2 * pas) - s0) / pas) * pas;
            e = std::min(e0, Pluton::kFin - 2 * pas);
        }
        if (e < s) continue;
        const auto n = static_cast<std::size_t>(std::floor((e - s) / pas + 1e-9)) + 1;

        // The body on its own grid, two points beyond each end.
        GrilleRect g;
        if (corps == kLune) {
            g.debut = s - 2 * pas;
            g.pas = pas;
            g.p.resize(n + 4);
            const SerieGrille series[3] = {eph.elp().Grille(0), eph.elp().Grille(1), eph.elp().Grille(2)};
            constexpr double kSec = kPi / 180 / 3600;
            RemplirGrille(series, g.debut / 36525.0, pas / 36525.0, kSec, 1 / kKmParUA, fils, g.p);
        } else if (corps == kPluton) {
            g.debut = s - 2 * pas;
            g.pas = pas;
            g.p.resize(n + 4);
            std::atomic<bool> echec{false};
            ExecuterEnParallele((g.p.size() + kMorceau - 1) / kMorceau, fils, [&](std::size_t m) {
                for (std::size_t i = m * kMorceau; i < std::min(g.p.size(), (m + 1) * kMorceau); ++i) {
                    Spherique h;
                    if (!eph.Heliocentrique(kPluton, g.debut + pas * static_cast<double>(i), h)) echec = true;
                    g.p[i] = VersRectangulaire(h);
                }
            });
            if (echec) return false;
        } else if (corps != kSoleil) {
            g = GrilleVsop(eph.vsop(), kIndexVsop[corps], s - 2 * pas, pas, n + 4, fils);
        }

        TableCorps tl{corps, s, pas, std::vector<double>(n)}, tb{corps, s, pas, std::vector<double>(n)},
            tr{corps, s, pas, std::vector<double>(n)};
        ExecuterEnParallele((n + kMorceau - 1) / kMorceau, fils, [&](std::size_t m) {
            for (std::size_t i = m * kMorceau; i < std::min(n, (m + 1) * kMorceau); ++i) {
                const double t = s + pas * static_cast<double>(i);
                const auto kTerre = static_cast<std::size_t>(std::lround((t - debutTerre) / kPasTerre));
                Spherique r;
                if (corps == kLune) {
                    // Light time on the Moon's geocentric motion (the aberration of the Earth's
                    // orbital motion is cancelled by the light time of the Moon's share of it).
                    const double d = Norme(g.p[i + 2]);
                    r = VersSpherique(g.Retardee(i + 2, d * kTempsLumiereUA));
                    r.r = d;
                } else {
                    const Vect& e0v = terre.p[kTerre];
                    Vect corpsRetard{};
                    double tau = 0, distance = 0;
                    if (corps == kSoleil) {
                        distance = Norme(e0v);
                        tau = distance * kTempsLumiereUA;
                    } else {
                        // Light time of the geometric distance, then the distance of the body at
                        // t - tau; the body and the Earth both taken at t - tau give the light
                        // time and the aberration together.
                        tau = Distance(g.p[i + 2], e0v) * kTempsLumiereUA;
                        corpsRetard = g.Retardee(i + 2, tau);
                        distance = Distance(corpsRetard, e0v);
                    }
                    const Vect e1 = terre.Retardee(kTerre, tau);
                    r = VersSpherique({corpsRetard[0] - e1[0], corpsRetard[1] - e1[1], corpsRetard[2] - e1[2]});
                    if (corps != kPluton) CorrectionFK5(t, r.lon, r.lat);
                    r.r = distance;
                }
                tl.valeurs[i] = r.lon;
                tb.valeurs[i] = r.lat;
                tr.valeurs[i] = r.r;
            }
        });
        // The nutation where the program expects apparent longitudes (its memo is not shared
        // between threads).
        if (nutation)
            for (std::size_t i = 0; i < n; ++i) {
                const double l = tl.valeurs[i] + Nutation::GetNutationLongitude(s + pas * static_cast<double>(i));
                tl.valeurs[i] = l - 2 * kPi * std::floor(l / (2 * kPi));
            }
        lon.push_back(std::move(tl));
        lat.push_back(std::move(tb));
        dis.push_back(std::move(tr));
    }
    return true;
}

bool EcrireFichiers(const std::string& sortie, const std::vector<TableCorps>& lon, const std::vector<TableCorps>& lat,
                    const std::vector<TableCorps>& dis, const std::vector<ElementMoyen>& moyens,
                    const std::vector<ElementsOrbite>& osculateurs)
{
    constexpr int32_t kNumeroFichier = 11;
    return EcrireFichierEphemeride(sortie + "EphLon.dat", lon, true, kNumeroFichier) &&
           EcrireFichierEphemeride(sortie + "EphLonHT.dat", lon, true, kNumeroFichier) &&
           EcrireFichierEphemeride(sortie + "EphLat.dat", lat, false, kNumeroFichier) &&
           EcrireFichierEphemeride(sortie + "EphDis.dat", dis, false, kNumeroFichier) &&
           EcrirePldat(sortie + "Pldat.dat", moyens, osculateurs);
}

}  // namespace EphemGen
