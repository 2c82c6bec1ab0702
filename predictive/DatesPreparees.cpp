/*
 * Looks up, in date-ordered records held in memory, the two records of a point that surround a
 * date, and derives from them the angles and the retrograde state. Lire and DeOctets fill the
 * records; Chercher guesses a place, walks to both neighbours through EnregistrementPoint, and may
 * move the pair according to the mode. Record numbers start at 1, so 0 and Nombre() + 1 both mean
 * that nothing was found.
 */
#include "predictive/DatesPreparees.h"

#include "astro/MomentTheme.h"
#include "core/CatalogueCommandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace DX {

namespace {

constexpr double kDegre = 0.017453292519943306;

}  // namespace

DatesPreparees DatesPreparees::Lire(const QString& chemin)
{
    DatesPreparees d;
    DAT1::LectureDates l = DAT1::LireFichierDates(chemin);
    d.m_e = std::move(l.enregistrements);
    d.erreur = l.erreur;
    return d;
}

DatesPreparees DatesPreparees::DeOctets(const QByteArray& octets, const QString& nom)
{
    DatesPreparees d;
    DAT1::LectureDates l = DAT1::LireOctetsDates(octets, nom);
    d.m_e = std::move(l.enregistrements);
    d.erreur = l.erreur;
    return d;
}

int32_t DatesPreparees::EnregistrementPoint(int32_t premier, int pas, int16_t point, int16_t evenement) const
{
    const int32_t n = Nombre();
    int32_t debut = std::max(premier, 1);
    if (debut > n) {
        // Past the last record a forward walk has nothing to read, while a backward one begins at
        // the last record. With no records at all the results 0 and 1 are both out of range.
        if (pas >= 0) return n + 1;
        debut = n;
    }
    for (int32_t r = debut; r >= 1 && r <= n; r += pas) {
        const EnregistrementDate& e = m_e[size_t(r - 1)];
        // The records hold codes shifted by 48, so point 5 is compared as 53.
        if (e.mobile[0] == point + 48 && (evenement == 1000 || e.cible[0] == evenement + 48)) return r;
        if (pas == 0) break;
    }
    return pas < 0 ? 0 : n + 1;
}

DatesAutour DatesPreparees::Chercher(int mode, double date, int16_t point, double longitude, bool conjonctions,
                                     int orbeStellium, const std::function<double(double jour)>& ayanamsa) const
{
    DatesAutour r;
    const int32_t n = Nombre();
    if (n == 0) return r;
    const double d1 = m_e.front().date1, dn = m_e.back().date1;
    if (d1 == dn || !(date >= d1 && date <= dn)) return r;
    const auto dans = [n](int32_t k) { return k >= 1 && k <= n; };
    // The first guess in proportion to the date's place, then record by record.
    int32_t k = std::clamp(int32_t(std::lround((date - d1) / (dn - d1) * n)), 1, n);
    // Both are record numbers, with 0 for not yet found. A record before the date sends the walk
    // forward and one at or after the date sends it back, until each side has its record.
    int32_t avant = 0, apres = 0;
    int pas = 1;
    while (dans(k)) {
        const int32_t t = EnregistrementPoint(k, pas, point, 1000);
        if (!dans(t)) break;   // no record of the point on this side
        if (date > m_e[size_t(t - 1)].date1) {
            avant = t;
            pas = 1;
            if (apres > 0) break;
        } else {
            apres = t;
            pas = -1;
            if (avant > 0) break;
        }
        k = t + pas;
    }
    if (avant == 0) return r;
    double a = m_e[size_t(avant - 1)].position1, b = 0;
    r.date1 = m_e[size_t(avant - 1)].date1;
    // date1 is already filled here although trouve stays false, so a caller has to test trouve
    // before it uses the dates.
    if (apres == 0) return r;
    b = m_e[size_t(apres - 1)].position1;
    r.date2 = m_e[size_t(apres - 1)].date1;
    // The number of the record read last is kept because its event code, or its two point codes
    // for conjunctions, go into the result.
    int32_t dernier = apres;
    // Takes the record `t` as the first (true) or the second end of the pair; false when none.
    const auto prendre = [&](int32_t t, bool premier) {
        if (!dans(t)) return false;
        const EnregistrementDate& e = m_e[size_t(t - 1)];
        (premier ? a : b) = e.position1;
        (premier ? r.date1 : r.date2) = e.date1;
        dernier = t;
        return true;
    };
    if (mode == 3 && m_e[size_t(apres - 1)].evenement == 98) {
        // The retrograde station ahead and the direct station after it.
        a = b;
        r.date1 = r.date2;
        avant = apres;
        apres = EnregistrementPoint(apres + 1, 1, point, 99);
        if (!prendre(apres, false)) return r;
    }
    int compte = -1;
    if (mode == 0) {
        if (conjonctions) {
            r.premierPoint = int16_t(m_e[size_t(dernier - 1)].cible[0] - 48);
            r.secondPoint = int16_t(m_e[size_t(dernier - 1)].mobile[0] - 48);
            compte = 0;
        } else if (m_e[size_t(dernier - 1)].evenement == 99) {
            compte = 1;   // inside a retrograde period
        } else {
            if (point >= 2 && point <= 5) {
                // The nearer retrograde period.
                if (date - r.date1 > r.date2 - date) {
                    a = b;
                    r.date1 = r.date2;
                    if (!prendre(EnregistrementPoint(apres + 1, 1, point, 1000), false)) return r;
                } else {
                    b = a;
                    r.date2 = r.date1;
                    if (!prendre(EnregistrementPoint(avant - 1, -1, point, 1000), true)) return r;
                }
            } else if (point >= 6 && point <= 9) {
                // The span from the retrograde station before to the direct station after.
                if (!prendre(EnregistrementPoint(avant - 1, -1, point, 1000), true)) return r;
                if (!prendre(EnregistrementPoint(apres + 1, 1, point, 1000), false)) return r;
            }
            // One is counted when a lies ahead of the longitude and one when b lies behind it.
            // With a at 100°, b at 90° and the longitude at 95° the count is 2.
            compte = (FC::NormaliserPi(a - longitude) > 0 ? 1 : 0) + (FC::NormaliserPi(b - longitude) < 0 ? 1 : 0);
        }
    }
    // A sidereal zodiac: each longitude loses the ayanamsa of the date it goes with.
    if (ayanamsa && !(mode == 0 && conjonctions)) {
        a = FC::NormaliserDeuxPi(a - ayanamsa(r.date1));
        b = FC::NormaliserDeuxPi(b - ayanamsa(r.date2));
    }
    r.trouve = true;
    r.evenement = m_e[size_t(dernier - 1)].evenement;
    if (mode == 0) {
        r.compte = compte;
        r.angle1 = b;
        r.angle2 = a;
    } else if (mode == -1) {
        // The orb comes in tenths of a degree: 80 gives 8°, added to the first angle and taken off
        // the second. For event 99 both signs turn round.
        double w = orbeStellium / 10.0 * kDegre;
        if (r.evenement == 99) w = -w;
        r.angle1 = a + w;
        r.angle2 = b - w;
    } else {
        r.angle1 = a;
        r.angle2 = b;
    }
    return r;
}

std::function<double(double jour)> AyanamsaDuZodiaque()
{
    // An empty function tells Chercher to leave the longitudes as they are.
    if (OptInt[6] == 0) return {};
    return [](double jour) {
        // The order counts: the day is prepared first, then the global ayanamsa is read.
        CANEW::PreparerDateTheme(jour);
        return AyanamsaCourant;
    };
}

std::vector<EnregistrementDate> StationsPlanetes(double debut, double fin, const FonctionMobiles& planetes)
{
    ParametresTransits p;
    p.commande = 591;
    p.debut = debut;
    p.fin = fin;
    // The moving points must be set before PasTransits, which derives the step from them.
    p.mobiles = {2, 3, 4, 5, 6, 7, 8, 9};
    p.stations = true;
    p.pas = PasTransits(p.mobiles, 0, false);
    return ChercherTransits(p, planetes).enregistrements;
}

bool EstRechercheFenetreMemo(int16_t commande)
{
    return commande == 186 && CodeDemarrage == 120 && AS::DansClasseCommande("composite-synastrie", CommandeFenetre);
}

}  // namespace DX
