/*
 * Finds the next date at which a planet's motion turns, to retrograde or to direct. Periode asks
 * the table first and falls back on PeriodeModele, which predicts the turn from a mean cycle and
 * has Affiner correct it on sampled longitudes. The table route leaves its date in
 * m_derniereStation and the model route its unrefined prediction; a later model call goes on from
 * there, so the calls for one planet belong together, in date order.
 */
#include "predictive/Stations.h"

#include "core/FC.h"
#include "predictive/Interpolation.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace D2 {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDegre = 0.017453292519943306;

// The mean model as fixed-width decimal text, indexed by the planet number n (2..9).
constexpr const char* kReferences = "+054-155-266+256-128+140+128+060";
constexpr const char* kSynodiques = "11587655839198779905339889083781304369667336748953667451";
constexpr const char* kDurees = "02290422072712061377151815851620";
constexpr const char* kPas = "0806282418090420";
constexpr int kPremiers[8] = {5, 961, 1159, 1309, 1594, 1894, 2199, 2507};
constexpr int kDerniers[8] = {951, 1148, 1298, 1583, 1883, 2190, 2496, 2805};

double Champ(const char* table, int debut, int largeur)
{
    return QByteArray(table + debut - 1, largeur).toDouble();
}

}  // namespace

std::optional<ConstantesPlanete> ConstantesStations(int planete)
{
    if (planete < 2 || planete > 9) return std::nullopt;
    const int n = planete;
    ConstantesPlanete c;
    c.premier = kPremiers[n - 2];
    c.dernier = kDerniers[n - 2];
    c.reference = Champ(kReferences, 4 * n - 7, 4);
    c.synodique = Champ(kSynodiques, 7 * n - 13, 7) / 10000;
    c.dureeRetrograde = Champ(kDurees, 4 * n - 7, 4) / 10;
    c.pas = Champ(kPas, 2 * n - 3, 2);
    return c;
}

TableStations TableStations::Lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return TableStations(f.readAll());
}

bool TableStations::Enregistrement(int n, char& planete, char& lettre, double& jd) const
{
    if (n < 1) return false;
    const qsizetype debut = qsizetype(n - 1) * kTailleEnregStation;
    if (debut + kTailleEnregStation > m_octets.size()) return false;
    const char* o = m_octets.constData() + debut;
    planete = o[0];
    lettre = o[1];
    unsigned char b[8];
    // The double sits at offset 2 of the record, so it is copied out rather than read through a
    // cast pointer; the bytes are stored in little-endian order.
    std::memcpy(b, o + 2, 8);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + 8);
    std::memcpy(&jd, b, 8);
    return std::isfinite(jd);
}

QByteArray TableStations::Encoder(char planete, char lettre, double jd)
{
    QByteArray o(kTailleEnregStation, '\0');
    o[0] = planete;
    o[1] = lettre;
    unsigned char b[8];
    std::memcpy(b, &jd, 8);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + 8);
    std::memcpy(o.data() + 2, b, 8);
    return o;
}

std::optional<Station> TableStations::Suivante(int planete, double jour) const
{
    const auto c = ConstantesStations(planete);
    if (!c || jour < kDebutTableStations || jour > kFinTableStations) return std::nullopt;
    const double jd = jour + kJ2000;
    char p = 0, l = 0;
    double premier = 0;
    if (!Enregistrement(c->premier, p, l, premier)) return std::nullopt;
    const double cycles = std::floor((jd - premier) / c->synodique);
    if (!std::isfinite(cycles) || std::abs(cycles) > 1e6) return std::nullopt;
    // A cycle holds two stations, hence two records. With a first record of 961 and 3 whole cycles
    // the estimate is 967, and records 965 to 970 are tried, which absorbs the uneven length of
    // real cycles.
    const int index = c->premier + 2 * int(cycles);
    for (int n = index - 2; n <= index + 3; ++n) {
        if (n < c->premier || n > c->dernier) continue;
        double date = 0;
        if (!Enregistrement(n, p, l, date)) return std::nullopt;   // past the end of a short table
        // The test is strict: a day that falls exactly on a station yields a later one. The first
        // hit wins, so a planet's records have to be in date order.
        if (p >= '2' && p <= '9' && date > jd) return Station{date - kJ2000, l == 'R'};
    }
    return std::nullopt;
}

double PeriodesRetrogrades::Longitude(int planete, double jour)
{
    ++nombreLongitudes;
    return m_longitude(planete, jour);
}

std::optional<PeriodeMouvement> PeriodesRetrogrades::Periode(double dateTravail, double dateReference, int planete)
{
    if (planete < 2 || planete > 9) return std::nullopt;
    if (planete != m_planete) {
        m_c = *ConstantesStations(planete);
        m_planete = planete;
    }
    if (m_table && !m_table->EstVide()) {
        if (const auto s = m_table->Suivante(planete, dateTravail)) {
            PeriodeMouvement r;
            r.station = s->jour;
            r.versRetrograde = s->versRetrograde;
            r.longitude = FC::Normaliser360(Longitude(planete, s->jour));
            r.longitudeConnue = true;
            // A turn to retrograde ends a direct stretch, so half of that stretch is taken. With a
            // cycle of 100 days, 20 of them retrograde, it is 40, or 10 for the other kind; the
            // cap below cuts 40 to 15 for planets 2 and 3.
            r.demiLargeur =
                float(s->versRetrograde ? (m_c.synodique - m_c.dureeRetrograde) / 2 : m_c.dureeRetrograde / 2);
            r.demiLargeur = std::min(r.demiLargeur, planete <= 3 ? 15.0f : 75.0f);
            m_derniereStation = s->jour;
            return r;
        }
    }
    return PeriodeModele(dateTravail, dateReference, planete);
}

double PeriodesRetrogrades::Affiner(int planete, double predite, double pas, double& longitude, bool& connue)
{
    DAT1::Interpolation5 interp;
    auto echantillonner = [&](double centre, double h) {
        for (int j = 0; j < 5; ++j) interp.echantillons[size_t(j)] = Longitude(planete, centre + (j - 2) * h);
        auto& y = interp.echantillons;
        // A jump above 180 between samples means the longitude passed through 0. Folding turns 359
        // and 1 into -1 and 1, so the interpolation sees a smooth curve.
        bool saut = std::abs(y[0] - y[4]) > 180;
        for (int j = 0; j < 4; ++j) saut = saut || std::abs(y[size_t(j)] - y[size_t(j + 1)]) > 180;
        if (saut)
            for (double& v : y) v = FC::Normaliser180(v);
        interp.Preparer();
    };
    connue = false;
    double h = pas / 2;
    echantillonner(predite, h);
    if (interp.coefs[1] == 0) return predite;
    double t = 0, n = 0;
    int nombre = 0;
    interp.Extremum(h, predite, t, n, nombre);
    // Closer samples around the extremum found, taken again until the extremum lies inside
    // samples an eighth of the first spacing apart (the mean model may miss a station of Mercury
    // by more than a step, and a wide spacing places it poorly).
    const double fin = h / 8;
    // With a step of 8 days h is 4 and fin 0.5. A usable extremum goes straight to the 0.5
    // spacing; otherwise the samples widen to 8 days apart.
    double h2 = (std::abs(n) < 30 && nombre > 0) ? fin : 2 * h;
    for (int passe = 0; passe < 12; ++passe) {
        const double centre = t;
        echantillonner(centre, h2);
        if (interp.coefs[1] == 0) return centre;
        interp.Extremum(h2, centre, t, n, nombre);
        if (std::abs(n) > 100 || nombre == 0) {
            t = centre + 2 * h2;
            break;
        }
        if (std::abs(n) <= 1 && h2 <= fin) {
            longitude = interp.Valeur(h2, centre, t);
            connue = true;
            return t;
        }
        // Once n is within 1 the samples close in, from 8 days to 1 and then 0.5 in the example
        // above; an n between 1 and 30 only moves the centre.
        if (std::abs(n) <= 1) h2 = std::max(h2 / 8, fin);
        else if (std::abs(n) >= 30) h2 *= 2;
    }
    longitude = Longitude(planete, t);
    connue = true;
    return t;
}

std::optional<PeriodeMouvement> PeriodesRetrogrades::PeriodeModele(double dateTravail, double dateReference,
                                                                  int planete)
{
    if (planete < 2 || planete > 9) return std::nullopt;
    if (planete != m_planete) {
        m_c = *ConstantesStations(planete);
        m_planete = planete;
    }
    double reference = m_c.reference;
    // Planet 9 gets a reference that drifts with the working date: at day 0 it is 60 - 34 *
    // cos(102°), about 67.07.
    if (planete == 9)
        reference = dateTravail * 0.0001848 + 60 - 34 * std::cos((dateTravail * 0.004285 + 102) * kDegre);
    int k = 1;
    // Equal dates mark the start of a scan and begin one step earlier; otherwise the search
    // resumes one step past the last station.
    double t = dateTravail == dateReference ? dateTravail - m_c.pas : m_derniereStation + k * m_c.pas;
    // Each pass moves on by at least one refinement step; a bounded walk stops a runaway.
    for (int tour = 0; tour < 10000; ++tour) {
        const double n = std::floor((t - reference) / m_c.synodique);
        const double base = n * m_c.synodique + reference;
        PeriodeMouvement r;
        double predite = 0;
        // base is the mean turn to retrograde at or before t. With reference 0, a cycle of 100
        // days and 20 of them retrograde, t = 250 gives base 200 and a next turn at 300; t = 210
        // gives 220, a turn to direct.
        if (t - base - m_c.dureeRetrograde > 0) {
            predite = base + m_c.synodique;
            r.versRetrograde = true;
            r.demiLargeur = float((m_c.synodique - m_c.dureeRetrograde) / 2);
        } else {
            predite = base + m_c.dureeRetrograde;
            r.versRetrograde = false;
            r.demiLargeur = float(m_c.dureeRetrograde / 2);
        }
        r.demiLargeur = std::min(r.demiLargeur, planete <= 3 ? 30.0f : 75.0f);
        m_derniereStation = predite;
        r.station = Affiner(planete, predite, m_c.pas, r.longitude, r.longitudeConnue);
        ++k;
        if (r.station >= dateReference && r.station > dateTravail - 1e-9) {
            // Affiner may hand back a folded, negative longitude.
            if (r.longitudeConnue) r.longitude = FC::Normaliser360(r.longitude);
            return r;
        }
        t = m_derniereStation + k * m_c.pas;
    }
    return std::nullopt;
}

}  // namespace D2
