// Makes the station table EpAsp2B.dat of the date searches from the program's own ephemeris
// files: for Mercury to Pluto, every station from 1899-11-12 to 2050-01-02, found by the mean
// synodic model of the retrograde periods and refined on the computed longitudes, then checked
// by a direct look at the longitudes around it (an extremum, turning the other way from the one
// before). Records of 10 bytes: the planet's digit, "R" or "D", the Julian day; each planet in
// its fixed range of records, the unused records left as zeros.
// The same stations, in date order, make the prepared stations file DR.dat: results records
// (the station's code 98 or 99 as the point reached, the planet as the moving point, its
// longitude at the station), ended by the end record, as a search of the stations writes them.
// Mercury's heliocentric passages over the same span make PeriBary.dat, results records in date
// order: the ascending node (code 100), the descending node (101), the perihelion (102) and the
// aphelion (103) as the point reached, Mercury as the moving point, its heliocentric longitude
// there; found where its heliocentric latitude changes sign and where its distance from the Sun
// turns, refined by halving.
//
//   genstations <data folder ending in />  (writes <folder>EpAsp2B.dat, <folder>DR.dat, <folder>PeriBary.dat)
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "predictive/Stations.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double Longitude(int planete, double jour)
{
    SlotCourant = 0;
    JourJulienCalculSlot[0] = jour;
    double j = jour;
    int16_t p = int16_t(planete), mode = 0;
    CANEW::CalculerPositions(j, p, mode);
    return FC::Normaliser360(LongitudePoint[0][size_t(planete)] / 0.017453292519943306);
}

// Mercury seen from the Sun at a day: its latitude and longitude (radians), its distance (AU).
struct Helio {
    double latitude, longitude, distance;
};

Helio MercureHelio(double jour)
{
    constexpr int16_t kMercure = 2;
    SlotCourant = 0;
    CentreSlot[0] = 1;
    JourJulienCalculSlot[0] = jour;
    double j = jour;
    int16_t p = kMercure, mode = 0;
    CANEW::CalculerPositions(j, p, mode);
    CentreSlot[0] = 0;
    return {LatitudePoint[0][kMercure], LongitudePoint[0][kMercure], double(DistancePoint[0][kMercure])};
}

// The moment within [a, b] where f changes sign (f(a) and f(b) of opposite signs), to 1e-7 day.
template <class F>
double Changement(F f, double a, double b)
{
    const bool signeA = f(a) > 0;
    while (b - a > 1e-7) {
        const double m = (a + b) / 2;
        (f(m) > 0) == signeA ? a = m : b = m;
    }
    return (a + b) / 2;
}

// Mercury's heliocentric node passages, perihelia and aphelia between two days, in date order.
std::vector<EnregistrementDate> PassagesMercure(double debut, double fin)
{
    const auto latitude = [](double j) { return MercureHelio(j).latitude; };
    // The distance's motion, over a quarter of a day on either side: the distance is kept to
    // single precision, which a narrower step would leave as the noise of the difference.
    const auto variation = [](double j) { return MercureHelio(j + 0.25).distance - MercureHelio(j - 0.25).distance; };
    std::vector<EnregistrementDate> r;
    const auto ajouter = [&r](double jour, int16_t code) {
        EnregistrementDate e;
        e.date1 = e.date2 = jour;
        e.evenement = code;
        e.cible[0] = int16_t(code + 48);
        e.mobile[0] = int16_t(2 + 48);
        e.genre = 1;
        e.valeur = e.second = kSansValeurDate;
        e.position1 = e.position2 = FC::NormaliserDeuxPi(MercureHelio(jour).longitude);
        r.push_back(e);
    };
    double b0 = latitude(debut), v0 = variation(debut);
    for (double j = debut; j + 1 <= fin; j += 1) {
        const double b1 = latitude(j + 1), v1 = variation(j + 1);
        if ((b0 > 0) != (b1 > 0)) ajouter(Changement(latitude, j, j + 1), b1 > 0 ? 100 : 101);
        if ((v0 > 0) != (v1 > 0)) ajouter(Changement(variation, j, j + 1), v1 > 0 ? 102 : 103);
        b0 = b1;
        v0 = v1;
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    return r;
}

int Erreur(const char* texte, int planete, double jour)
{
    std::fprintf(stderr, "genstations: %s (planet %d, day %.4f)\n", texte, planete, jour);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genstations <data folder>/\n");
        return 2;
    }
    DossierProgramme = QString::fromLocal8Bit(argv[1]);
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    OptInt[31] = 1;   // delta T applied, as the program computes charts
    if (!CANEW::OuvrirFichiersEphemerides()) {
        std::fprintf(stderr, "genstations: the ephemeris files cannot be opened in %s\n", argv[1]);
        return 1;
    }
    CANEW::InstallerServicesMoment();
    QByteArray table(D2::ConstantesStations(9)->dernier * D2::kTailleEnregStation, '\0');
    int total = 0;
    std::vector<EnregistrementDate> dr;
    for (int planete = 2; planete <= 9; ++planete) {
        const auto c = *D2::ConstantesStations(planete);
        D2::PeriodesRetrogrades modele(nullptr, Longitude);
        double date = D2::kDebutTableStations;
        int n = c.premier;
        bool precedente = false, premiere = true;
        for (;;) {
            const auto s = modele.PeriodeModele(date, premiere ? date : D2::kDebutTableStations, planete);
            if (!s) return Erreur("no station found", planete, date);
            if (s->station > D2::kFinTableStations) break;
            // The direct check: both neighbours lie on the same side, below a retrograde station
            // (the longitude has risen to it) and above a direct one.
            const double d = c.pas / 4, l = Longitude(planete, s->station);
            const double avant = FC::Normaliser180(Longitude(planete, s->station - d) - l);
            const double apres = FC::Normaliser180(Longitude(planete, s->station + d) - l);
            const bool retrograde = avant < 0 && apres < 0, direct = avant > 0 && apres > 0;
            if (!(retrograde || direct) || retrograde != s->versRetrograde)
                return Erreur("the longitudes around a station do not turn", planete, s->station);
            if (!premiere && precedente == s->versRetrograde)
                return Erreur("two stations of the same kind follow each other", planete, s->station);
            if (n > c.dernier) return Erreur("more stations than the planet's records", planete, s->station);
            EnregistrementDate e;
            e.date1 = e.date2 = s->station;
            e.evenement = s->versRetrograde ? 98 : 99;
            e.cible[0] = int16_t(e.evenement + 48);
            e.mobile[0] = int16_t(planete + 48);
            e.genre = 1;
            e.commande = 106;
            e.valeur = e.second = kSansValeurDate;
            e.DefinirLibelle(s->versRetrograde ? QStringLiteral("R") : QStringLiteral("D"));
            e.position1 = e.position2 = l * 0.017453292519943306;
            dr.push_back(e);
            table.replace(qsizetype(n - 1) * D2::kTailleEnregStation, D2::kTailleEnregStation,
                          D2::TableStations::Encoder(char('0' + planete), s->versRetrograde ? 'R' : 'D',
                                                     s->station + 2451545.0));
            ++n;
            ++total;
            precedente = s->versRetrograde;
            premiere = false;
            date = s->station + 0.001;
        }
    }
    QSaveFile f(DossierProgramme + QStringLiteral("EpAsp2B.dat"));
    if (!f.open(QIODevice::WriteOnly) || f.write(table) != table.size() || !f.commit()) {
        std::fprintf(stderr, "genstations: EpAsp2B.dat cannot be written in %s\n", argv[1]);
        return 1;
    }
    std::stable_sort(dr.begin(), dr.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    QString erreur;
    if (!DAT1::EcrireFichierDates(DossierProgramme + QStringLiteral("DR.dat"), dr, erreur)) {
        std::fprintf(stderr, "genstations: %s\n", qPrintable(erreur));
        return 1;
    }
    const std::vector<EnregistrementDate> passages = PassagesMercure(D2::kDebutTableStations, D2::kFinTableStations);
    if (!DAT1::EcrireFichierDates(DossierProgramme + QStringLiteral("PeriBary.dat"), passages, erreur)) {
        std::fprintf(stderr, "genstations: %s\n", qPrintable(erreur));
        return 1;
    }
    std::printf("genstations: %d stations and %d passages of Mercury written\n", total, int(passages.size()));
    return 0;
}
