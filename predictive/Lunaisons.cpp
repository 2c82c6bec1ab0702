/*
 * Builds an alternating list of new and full moons around a search period, then turns it into
 * dated records: the Moon's entries into the 28 houses, or the lunations with their sign. Both
 * searches take the list as an argument, only read it and keep no state. The house search walks it
 * two entries at a time and relies on the order new, full, new. Angles are worked in degrees and
 * stored in the records as radians.
 */
#include "predictive/Lunaisons.h"

#include "techniques/ReglesTraditionnelles.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcLunaisons, "velmor.lunaisons")

namespace DX {

namespace {

constexpr double kRadian = 0.017453292519943306;

// The signed shortest arc, from -180 up to but not including 180: 370 gives 10, -190 gives 170.
// fmod keeps the sign of its argument, hence the 360 added to a negative remainder.
double Reduire180(double x)
{
    x = std::fmod(x + 180.0, 360.0);
    return (x < 0 ? x + 360.0 : x) - 180.0;
}

double Reduire360(double x)
{
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

// The start of lunar house k (1..28) in degrees of the lunation: 0 for the first.
double DebutMaison(int k) { return k <= 1 ? 0.0 : I8::FinMaisonLunaire(int16_t(k - 1)); }

}  // namespace

std::vector<Lunaison> EtablirListeLunaisons(double debut, double fin, const FonctionMobiles& soleilLune)
{
    ParametresTransits p;
    p.commande = 556;
    // The margins complete the lunations at both ends: houses before the full moon need the
    // opening new moon and those after it the closing one, even outside the period.
    p.debut = debut - kMoisSynodique;
    p.fin = fin + 1.5 * kMoisSynodique;
    p.mobiles = {0, 1};
    p.aspects = {1, 7};
    p.pas = PasTransits(p.mobiles, 0, false);
    const ResultatTransits r = ChercherTransits(p, soleilLune);
    std::vector<Lunaison> liste;
    for (const EnregistrementDate& e : r.enregistrements) {
        const int16_t phase = e.evenement == 1 ? 0 : 180;
        if (liste.empty() && phase != 0) continue;   // the list opens with a new moon
        if (!liste.empty()) {
            const Lunaison& precedente = liste.back();
            // Phases must alternate about 14.77 days apart, within 3 days: after a new moon on day
            // 100, the full moon is accepted from day 111.77 to 117.77. Stopping here keeps a gap
            // from upsetting the new, full, new order.
            if (precedente.phase == phase || std::abs(precedente.date + kMoisSynodique / 2 - e.date1) > 3) {
                qCWarning(lcLunaisons) << "the list of lunations breaks off after day" << precedente.date
                                       << "(next lunation on day" << e.date1 << ")";
                break;
            }
        }
        liste.push_back({e.date1, e.position1 / kRadian, phase});
    }
    return liste;
}

std::vector<EnregistrementDate> RechercherMaisonsLunaires(const std::vector<Lunaison>& l, double debut, double fin,
                                                          const FonctionLune& lune, int16_t commande,
                                                          const QString& prefixe)
{
    std::vector<EnregistrementDate> r;
    auto enregistrer = [&](int maison, double jour, double longitude, double reference) {
        if (jour < debut || jour > fin) return;
        EnregistrementDate e;
        e.date1 = e.date2 = jour;
        e.mobile[0] = -11;
        e.cible[0] = 49;
        e.genre = 1;
        e.commande = commande;
        e.evenement = 112;
        e.valeur = float(DebutMaison(maison) * kRadian);
        e.second = e.valeur;
        // The prefix is padded or cut to two characters and the number zero-filled, so the label
        // has exactly four: prefix "L" and house 3 give "L 03".
        const QString libelle =
            (prefixe + QStringLiteral("    ")).left(2) + QStringLiteral("%1").arg(maison, 2, 10, QChar(u'0'));
        for (int i = 0; i < 4; ++i) e.libelle[size_t(i)] = char(libelle.at(i).toLatin1());
        e.position1 = Reduire360(longitude) * kRadian;
        e.position2 = double(float(Reduire360(reference) * kRadian));
        r.push_back(e);
    };
    // The Moon at a longitude between two dates, by Newton's steps on its daily motion.
    auto atteindre = [&](double cible, double t0, double t1, double& jour, double& longitude) {
        double t = t0 + (t1 - t0) * 0.5, v = 13;
        for (int i = 0; i < 12; ++i) {
            lune(t, longitude, v);
            const double d = Reduire180(cible - longitude);
            if (std::abs(d) < 1e-6) break;
            // Dividing by at least 9 degrees a day bounds the step, and the clamp keeps the day
            // away from the Moon's passage at the same longitude a month earlier or later.
            t = std::clamp(t + d / std::max(v, 9.0), t0, t1);
        }
        jour = t;
    };
    // The closing new moon of one lunation opens the next and is recorded there as house 1.
    // Testing i + 2 avoids subtracting from an unsigned size, which would wrap on an empty list.
    for (size_t i = 0; i + 2 < l.size(); i += 2) {
        const Lunaison& nouvelle = l[i];
        const Lunaison& pleine = l[i + 1];
        const Lunaison& suivante = l[i + 2];
        if (nouvelle.phase != 0 || pleine.phase != 180 || suivante.phase != 0) break;
        if (pleine.date < debut - kMoisSynodique || nouvelle.date > fin) continue;
        enregistrer(1, nouvelle.date, nouvelle.longitudeLune, nouvelle.longitudeLune);
        for (int k = 2; k <= 14; ++k) {
            // The waxing half: from the Moon at the opening new moon.
            const double fraction = DebutMaison(k) / 180.0;
            // The bracket reaches a tenth of the half lunation on each side of the proportional
            // date. A house starting at 90 degrees gives 0.5, so with 15 days between the moons
            // the search runs from day 6 to day 9.
            const double t0 = nouvelle.date + (pleine.date - nouvelle.date) * std::max(0.0, fraction - 0.1);
            const double t1 = nouvelle.date + (pleine.date - nouvelle.date) * std::min(1.0, fraction + 0.1);
            double jour = 0, longitude = 0;
            atteindre(nouvelle.longitudeLune + DebutMaison(k), t0, t1, jour, longitude);
            enregistrer(k, jour, longitude, nouvelle.longitudeLune);
        }
        enregistrer(15, pleine.date, pleine.longitudeLune, pleine.longitudeLune);
        for (int k = 16; k <= 28; ++k) {
            // The waning half: back from the Moon at the closing new moon.
            const double fraction = (DebutMaison(k) - 180.0) / 180.0;
            const double t0 = pleine.date + (suivante.date - pleine.date) * std::max(0.0, fraction - 0.1);
            const double t1 = pleine.date + (suivante.date - pleine.date) * std::min(1.0, fraction + 0.1);
            double jour = 0, longitude = 0;
            atteindre(suivante.longitudeLune - (360.0 - DebutMaison(k)), t0, t1, jour, longitude);
            enregistrer(k, jour, longitude, suivante.longitudeLune);
        }
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    return r;
}

std::vector<EnregistrementDate> RechercherSignesLunaisons(const std::vector<Lunaison>& l, int16_t point, double debut,
                                                          double fin, int16_t commande)
{
    std::vector<EnregistrementDate> r;
    const int16_t phase = point == 30 ? 0 : 180;
    for (const Lunaison& x : l) {
        if (x.phase != phase || x.date < debut || x.date > fin) continue;
        // The new moon stands at the Moon's longitude, and so does the full moon's Moon.
        const int signe = int(Reduire360(x.longitudeLune) / 30) % 12;
        EnregistrementDate e;
        e.date1 = e.date2 = x.date;
        // A Moon at 95.5 degrees has sign index 3, giving mobile 17 and event -31. The remainder
        // by 12 brings back to 0 a longitude that rounding has carried to exactly 360.
        e.mobile[0] = int16_t(signe + 14);
        e.cible[0] = int16_t(point + 48);
        e.genre = 1;
        e.commande = commande;
        e.evenement = int16_t(signe - 34);
        e.valeur = float(Reduire360(x.longitudeLune) * kRadian);
        e.position1 = e.position2 = Reduire360(x.longitudeLune) * kRadian;
        r.push_back(e);
    }
    return r;
}

}  // namespace DX
