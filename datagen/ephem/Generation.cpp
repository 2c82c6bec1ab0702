#include "Generation.h"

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

struct Tables {
    double debut = 0;
    double pas = 1;
    std::vector<double> lon, lat, dis;
};

}  // namespace


double PasCorps(int corps, bool avecNutation)
{
    // The short-period terms of the nutation (13.7 and 9.1 days) need a step of 2 days at most.
    return avecNutation ? std::min(kPas[corps].pas, 2.0) : kPas[corps].pas;
}

bool AvecNutationCorps(double debut) { return AvecNutation(debut); }

bool CalculerTables(const Ephemeride& eph, double jdDebut, double jdFin, unsigned fils,
                    std::vector<TableCorps>& lon, std::vector<TableCorps>& lat, std::vector<TableCorps>& dis)
{
    const double s0 = jdDebut - 2451545.0, e0 = jdFin - 2451545.0;
    std::vector<Tables> tables(10);
    struct Tache { int corps; std::size_t de, a; };
    std::vector<Tache> taches;
    for (const Pas& p : kPas) {
        Tables& t = tables[p.corps];
        double s = s0, e = e0;
        t.pas = PasCorps(p.corps, AvecNutation(s0));
        if (p.corps == kPluton) {
            s = s0 + std::ceil((std::max(s0, Pluton::kDebut) - s0) / t.pas) * t.pas;
            e = std::min(e0, Pluton::kFin);
        }
        t.debut = s;
        // A span that misses the body's theory altogether (Pluto outside its years) leaves the
        // body out of the files; the program then takes it from its orbital elements.
        if (e < s) continue;
        const auto n = static_cast<std::size_t>(std::floor((e - s) / t.pas + 1e-9)) + 1;
        t.lon.resize(n);
        t.lat.resize(n);
        t.dis.resize(n);
        const std::size_t morceau = 1024;
        for (std::size_t de = 0; de < n; de += morceau) taches.push_back({p.corps, de, std::min(n, de + morceau)});
    }

    std::atomic<std::size_t> suivante{0};
    std::atomic<bool> echec{false};
    auto travail = [&]() {
        for (;;) {
            const std::size_t k = suivante.fetch_add(1);
            if (k >= taches.size()) return;
            const Tache& tache = taches[k];
            Tables& t = tables[tache.corps];
            for (std::size_t i = tache.de; i < tache.a; ++i) {
                Spherique s;
                if (!eph.Apparente(tache.corps, t.debut + t.pas * static_cast<double>(i), s)) echec = true;
                t.lon[i] = s.lon;
                t.lat[i] = s.lat;
                t.dis[i] = s.r;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < fils; ++i) pool.emplace_back(travail);
    for (auto& th : pool) th.join();
    if (echec) return false;

    // Nutation where the program expects apparent longitudes.
    lon.clear();
    lat.clear();
    dis.clear();
    for (const Pas& p : kPas) {
        Tables& t = tables[p.corps];
        if (t.lon.empty()) continue;
        if (AvecNutation(t.debut))
            for (std::size_t i = 0; i < t.lon.size(); ++i) {
                const double v = t.lon[i] + Nutation::GetNutationLongitude(t.debut + t.pas * static_cast<double>(i));
                t.lon[i] = v - 2 * kPi * std::floor(v / (2 * kPi));
            }
        lon.push_back({p.corps, t.debut, t.pas, std::move(t.lon)});
        lat.push_back({p.corps, t.debut, t.pas, std::move(t.lat)});
        dis.push_back({p.corps, t.debut, t.pas, std::move(t.dis)});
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
