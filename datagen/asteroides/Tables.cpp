#include "Tables.h"

#include "Ecriture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace AsteroidesGen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Multiples of the integration step tried as tabular steps, largest first (even, so that the
// check below samples the middle between two tabulated dates).
constexpr int kMultiples[] = {64, 48, 32, 24, 16, 12, 8, 6, 4, 2};
constexpr int kMultipleMax = 64;
constexpr double kPasMax = 8;
// The first entry's table starts at most this many days before the first accepted year: its
// first year, rounded, must stay that year.
constexpr double kAvanceMaxPremiere = 170;

double JourAnnee(double annee) { return (annee - 2000) * kJoursAnnee; }

struct SeriesJ2000 {
    std::vector<double> lon, lat, r;   // longitudes made continuous
};

SeriesJ2000 Spheriques(const Trajectoire& tr)
{
    SeriesJ2000 s;
    const std::size_t n = tr.etats.size();
    s.lon.resize(n);
    s.lat.resize(n);
    s.r.resize(n);
    double tours = 0, precedente = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Vect& v = tr.etats[k].r;
        const double l = std::atan2(v[1], v[0]);
        if (k > 0) {
            if (l - precedente > kPi) tours -= 2 * kPi;
            else if (l - precedente < -kPi) tours += 2 * kPi;
        }
        precedente = l;
        s.lon[k] = l + tours;
        s.lat[k] = std::atan2(v[2], std::hypot(v[0], v[1]));
        s.r[k] = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    }
    return s;
}

bool EcrireTexte(const std::string& chemin, const std::string& texte)
{
    const std::string temp = chemin + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(texte.data(), static_cast<std::streamsize>(texte.size()));
        if (!out) return false;
    }
    return std::rename(temp.c_str(), chemin.c_str()) == 0;
}

}  // namespace

Couverture CouvertureAnnees(double debut, double fin)
{
    Couverture c;
    c.anneeMin = static_cast<int>(std::nearbyint(debut / kJoursAnnee + 2000));
    c.anneeMax = static_cast<int>(std::nearbyint(fin / kJoursAnnee + 2000)) - 1;
    c.ancre = std::floor(JourAnnee(c.anneeMin) - 0.5) + 0.5;
    c.fin = JourAnnee(c.anneeMax + 1);
    return c;
}

// Integration steps whose even multiples are whole half days (the tabular steps stay exact singles).
constexpr double kPasPossibles[] = {8, 6, 4, 3, 2, 1.5, 1, 0.75, 0.5, 0.25};

double PasIntegration(const Elements& el)
{
    const auto& kPas = kPasPossibles;
    const double limite = 0.03 / VitessePerihelie(el);
    for (double h : kPas)
        if (h <= limite) return h;
    return kPas[std::size(kPas) - 1];
}

double InterpolerCinqPoints(const double y[5], double p)
{
    const double a1 = y[1] - y[0], a2 = y[2] - y[1], a3 = y[3] - y[2], a4 = y[4] - y[3];
    const double b1 = a2 - a1, b2 = a3 - a2, b3 = a4 - a3;
    const double c1 = b2 - b1, c2 = b3 - b2;
    const double d = c2 - c1;
    return y[2] + p * (a2 + a3) / 2 + p * p * b2 / 2 + p * (p * p - 1) * (c1 + c2) / 12 + p * p * (p * p - 1) * d / 24;
}

EphemGen::Spherique PositionDate(const Etat& e, double t)
{
    return EphemGen::VersSpherique(Precession(t).VersDate(e.r));
}

bool TabulerAvecPas(const Elements& el, const Modele& modele, const Couverture& c, bool premiere,
                    bool garderTrajectoire, double h, double tolerance, TableAsteroide& table);

bool TabulerAsteroide(const Elements& el, const Modele& modele, const Couverture& c, bool premiere,
                      bool garderTrajectoire, TableAsteroide& table, std::string& erreur, double tolerance)
{
    // A body whose tabular step would have to be a single integration step is integrated again
    // at the next smaller step, so that the check below still samples between tabulated dates.
    for (double h : kPasPossibles)
        if (h <= PasIntegration(el) && TabulerAvecPas(el, modele, c, premiere, garderTrajectoire, h, tolerance, table))
            return true;
    erreur = el.nom + ": no tabular step keeps the interpolation within the tolerances";
    return false;
}

bool TabulerAvecPas(const Elements& el, const Modele& modele, const Couverture& c, bool premiere,
                    bool garderTrajectoire, double h, double tolerance, TableAsteroide& table)
{
    // The grid of a table is anchored at the start of the accepted dates; that of the first
    // entry at its end, the last half day before the end of the accepted dates, so that the
    // program's reading past its last value (the rest of that day) stays short.
    const double ancre = premiere ? std::ceil(c.fin - 0.5) - 0.5 : c.ancre;
    const long jDebut = static_cast<long>(std::floor((c.ancre - ancre) / h)) - 3L * kMultipleMax;
    const long jFin = static_cast<long>(std::ceil((c.fin - ancre) / h)) + 3L * kMultipleMax;
    Trajectoire tr = Integrer(el, modele, ancre, h, jDebut, jFin);
    const SeriesJ2000 s = Spheriques(tr);
    auto index = [&](long j) { return static_cast<std::size_t>(j - jDebut); };

    for (int m : kMultiples) {
        const double H = m * h;
        // Samples k = 0 .. L at the integration points j0 + k m.
        long L = 0, j0 = 0;
        if (premiere) {
            L = static_cast<long>(std::ceil((ancre - c.ancre) / H)) + 2;
            j0 = -L * m;
            // The first year of the table, rounded, must stay the first accepted year.
            if (ancre - static_cast<double>(L) * H < c.ancre - kAvanceMaxPremiere) continue;
        } else {
            L = static_cast<long>(std::floor((c.fin - c.ancre) / H + 2.5)) + 2;
            j0 = -2L * m;
        }
        if (j0 < jDebut || j0 + L * m > jFin) continue;
        // Every accepted date on the integration grid, read as the program reads the file.
        double pireAngle = 0, pireDistance = 0;
        for (long j = static_cast<long>(std::ceil((c.ancre - ancre) / h)); ancre + h * static_cast<double>(j) < c.fin;
             ++j) {
            const double u = static_cast<double>(j - j0) / m;
            long n = static_cast<long>(std::floor(u + 0.5));
            n = std::clamp(n, 2L, L - 2);
            const double p = u - static_cast<double>(n);
            double yl[5], yb[5], yr[5];
            for (int k = 0; k < 5; ++k) {
                const std::size_t i = index(j0 + (n - 2 + k) * m);
                yl[k] = s.lon[i];
                yb[k] = s.lat[i];
                yr[k] = s.r[i];
            }
            const std::size_t i = index(j);
            pireAngle = std::max(pireAngle, std::fabs(InterpolerCinqPoints(yl, p) - s.lon[i]));
            pireAngle = std::max(pireAngle, std::fabs(InterpolerCinqPoints(yb, p) - s.lat[i]));
            pireDistance = std::max(pireDistance, std::fabs(InterpolerCinqPoints(yr, p) / s.r[i] - 1));
            if (pireAngle > tolerance || pireDistance > tolerance) break;
        }
        if (pireAngle > tolerance || pireDistance > tolerance) continue;

        table.elements = el;
        table.pasIntegration = h;
        table.multiple = m;
        table.pas = H;
        table.debut = ancre + h * static_cast<double>(j0);
        table.erreurAngle = pireAngle;
        table.erreurDistance = pireDistance;
        table.lon.resize(static_cast<std::size_t>(L + 1));
        table.lat.resize(static_cast<std::size_t>(L + 1));
        table.dis.resize(static_cast<std::size_t>(L + 1));
        for (long k = 0; k <= L; ++k) {
            const double t = table.debut + H * static_cast<double>(k);
            const EphemGen::Spherique p = PositionDate(tr.etats[index(j0 + k * m)], t);
            table.lon[static_cast<std::size_t>(k)] = p.lon;
            table.lat[static_cast<std::size_t>(k)] = p.lat;
            table.dis[static_cast<std::size_t>(k)] = p.r;
        }
        if (garderTrajectoire) table.trajectoire = std::move(tr);
        return true;
    }
    return false;
}

void PlagePerturbateurs(const std::vector<Elements>& elements, const Couverture& c, double& debut, double& fin)
{
    const double marge = 3 * kMultipleMax * kPasMax + 64;
    debut = c.ancre - marge;
    fin = c.fin + marge;
    for (const Elements& el : elements) {
        debut = std::min(debut, el.epoque - 64);
        fin = std::max(fin, el.epoque + 64);
    }
}

bool TabulerTout(const std::vector<Elements>& elements, const Modele& modele, const Couverture& c, unsigned fils,
                 std::vector<TableAsteroide>& tables, std::string& erreur, double tolerance)
{
    tables.assign(elements.size(), TableAsteroide{});
    std::vector<std::string> erreurs(elements.size());
    std::atomic<std::size_t> suivante{0};
    // The slow bodies last: the threads share the work more evenly.
    std::vector<std::size_t> ordre(elements.size());
    for (std::size_t k = 0; k < ordre.size(); ++k) ordre[k] = k;
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
        return PasIntegration(elements[x]) < PasIntegration(elements[y]);
    });
    auto travail = [&]() {
        for (;;) {
            const std::size_t k = suivante.fetch_add(1);
            if (k >= ordre.size()) return;
            const std::size_t b = ordre[k];
            TabulerAsteroide(elements[b], modele, c, b == 0, false, tables[b], erreurs[b], tolerance);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < std::max(1u, fils); ++i) pool.emplace_back(travail);
    travail();
    for (auto& th : pool) th.join();
    for (const std::string& e : erreurs)
        if (!e.empty()) {
            erreur = e;
            return false;
        }
    return true;
}

std::string TexteNoms(const std::vector<TableAsteroide>& tables)
{
    std::string texte;
    for (const TableAsteroide& t : tables)
        texte += std::to_string(t.elements.code) + "," + t.elements.nom + "\r\n";
    return texte;
}

bool EcrireFichiersAsteroides(const std::string& sortie, const std::vector<TableAsteroide>& tables,
                              std::string& erreur)
{
    constexpr int32_t kNumeroFichier = 11;
    std::vector<EphemGen::TableCorps> lon, lat, dis;
    for (const TableAsteroide& t : tables) {
        lon.push_back({t.elements.code, t.debut, t.pas, t.lon});
        lat.push_back({t.elements.code, t.debut, t.pas, t.lat});
        dis.push_back({t.elements.code, t.debut, t.pas, t.dis});
    }
    struct Fichier { const char* nom; const std::vector<EphemGen::TableCorps>* corps; bool brouille; };
    const Fichier fichiers[] = {{"AstHLon11.dat", &lon, true}, {"AstHLat11.dat", &lat, false},
                                {"AstHDis11.dat", &dis, false}};
    for (const Fichier& f : fichiers)
        if (!EphemGen::EcrireFichierEphemeride(sortie + f.nom, *f.corps, f.brouille, kNumeroFichier)) {
            erreur = sortie + f.nom + ": cannot be written (or more than 2^24 records)";
            return false;
        }
    if (!EcrireTexte(sortie + "AstHNam11.dat", TexteNoms(tables))) {
        erreur = sortie + "AstHNam11.dat: cannot be written";
        return false;
    }
    return true;
}

}  // namespace AsteroidesGen
