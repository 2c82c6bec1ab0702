/*
 * Finds when points cross the four angles and when their heliacal visibility changes, then writes
 * the moments as table rows. `TableauLeversAngles` calls the two searches one point at a time;
 * both move slot 2 to trial moments with `CalculerPoint` and read the slot's arrays back. Slot 2
 * is therefore shared working state: a value must be read before the next moment is computed, and
 * each search holds a `GardeDateSlot2` so that the next one starts from the chart's own date.
 */
#include "predictive/LeversAngles.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>

namespace DX {

namespace {

constexpr int16_t kSlot = 2;
constexpr double kDegre = 0.017453292519943295;

// Slot 2's date and current slot, given back however the table ends.
struct GardeDateSlot2 {
    // Read before any trial moment is written. The destructor puts this one value into both dates
    // of the slot; it does not recompute the positions.
    double jour = JourJulienSlot[kSlot];
    GardeSlotCourant slot{kSlot};
    ~GardeDateSlot2()
    {
        JourJulienSlot[kSlot] = jour;
        JourJulienCalculSlot[kSlot] = jour;
    }
};

// The point computed in slot 2 at `t`; its tropical longitude (the south node's is the north
// node's plus pi), radians; false when it has no position then.
bool CalculerPoint(int16_t point, double t, double& tropicale)
{
    JourJulienSlot[kSlot] = t;
    JourJulienCalculSlot[kSlot] = t;
    // The south node is not computed itself: point 12 is computed and 13 is derived from it by
    // adding pi to the longitudes and changing the sign of the latitude. A longitude of 1 radian
    // for 12 gives 4.1416 for 13.
    const int16_t calcule = point == 13 ? int16_t(12) : point;
    double j = t;
    int16_t p = calcule, mode = 0;
    CANEW::CalculerPositions(j, p, mode);
    const double l = LongitudePoint[kSlot][size_t(calcule)];
    // `tropicale` stays unwritten on this path, so a caller may use it only after a true result.
    if (l == kSansValeur || !std::isfinite(l)) return false;
    tropicale = LongitudeTropicalePoint[kSlot][size_t(calcule)] + (point == 13 ? M_PI : 0.0);
    if (point == 13) {
        LongitudePoint[kSlot][13] = FC::NormaliserDeuxPi(LongitudePoint[kSlot][12] + M_PI);
        LongitudeTropicalePoint[kSlot][13] = tropicale;
        LatitudePoint[kSlot][13] = -LatitudePoint[kSlot][12];
    }
    return true;
}

// Reads the selection through `SlotCourant`, so slot 2 has to be current at the call, as
// `TableauLeversAngles` arranges.
bool EstChoisi(int16_t point) { return FC::PointSelectionne(true, SlotCourant, point, 2); }

}  // namespace

std::vector<PassageAngle> ChercherPassagesAngles(int16_t point, double jour)
{
    const GardeDateSlot2 garde;
    std::vector<PassageAngle> r;
    int16_t a = 0;
    double t = jour - 1.0 / 24 - 0.5;
    // Each angle is sought from six hours after the last passage, and the passage found is the
    // one nearest that guess: a guess up to a quarter of a day past the end may still find a
    // passage of the day (a winter sunset three hours before the day's end, six hours after the
    // culmination).
    while (t >= jour - 1 && t <= jour + 1.25) {
        bool regle = false;
        for (int i = 0; i < 30; ++i) {
            double tropicale = 0;
            if (!CalculerPoint(point, t, tropicale)) break;
            const double p = SphereLocale::GetPositionMondainePoint(point, 0, tropicale);
            // The target is p = -a * pi / 2 and `m` is the angle still to travel. With a = 1 and p
            // = 0, a point just rising, m = pi / 2 and `t` advances 0.125 day. For a point turning
            // about once a day this is half the way left, so the gap roughly halves at each step:
            // some fourteen halvings bring pi below 0.0002, inside the 30 allowed.
            const double m = FC::NormaliserPi(a * M_PI / 2 + p);
            t += m / (4 * M_PI);
            if (std::fabs(m) <= 0.0002) {
                regle = true;
                break;
            }
        }
        if (regle && t >= jour - 1.0 / 24 && t <= jour + 1) {
            double tropicale = 0;
            // `t` took a last correction after the position was computed, so the point is computed
            // again to make the recorded longitude that of the recorded moment.
            CalculerPoint(point, t, tropicale);
            r.push_back({point, a, t, LongitudePoint[kSlot][size_t(point)] / kDegre});
        }
        // The search goes on to the next angle whether or not this one settled, starting from
        // wherever the steps left `t`.
        a = int16_t((a + 1) % 4);
        t += 0.25;
    }
    return r;
}

std::vector<ChangementVisibilite> ChercherVisibilites(int16_t point, double jour)
{
    const GardeDateSlot2 garde;
    std::vector<ChangementVisibilite> r;
    const double latitude = SphereLocale::GetLatitudeRadians(kSlot);
    bool avant = false;
    // Uses the latitude and the sidereal time held in slot 2, so it is right only after both have
    // been computed for the same moment as `tropicale`.
    const auto hauteur = [latitude](int16_t p, double tropicale) {
        double dec = 0, ra = 0, h = 0, az = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[kSlot][size_t(p)], tropicale, dec, ra);
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, latitude, TempsSideralSlot[kSlot], dec, ra, h, az);
        return h;
    };
    // Minute by minute, counted from the minute before the date so that no rounding drifts.
    for (int minute = -1; minute <= 1440; ++minute) {
        const double t = jour + minute / 1440.0;
        double soleil = 0, corps = 0;
        // A minute at which the Sun or the point has no position is skipped and `avant` keeps the
        // last known state, so a gap is not itself a change.
        if (!CalculerPoint(0, t, soleil) || !CalculerPoint(point, t, corps)) continue;
        AutresCalAstronomie::CalculerTempsSideral(t, kSlot);
        const bool visible =
            AutresCalAstronomie::TesterVisibiliteHeliaque(hauteur(0, soleil), point, hauteur(point, corps));
        // Minute -1 lies before `jour` and only sets `avant`: a point visible at minutes -1 and 0
        // gives no row.
        if (t >= jour && visible != avant) r.push_back({point, visible, t});
        avant = visible;
    }
    return r;
}

void TableauLeversAngles(int16_t point, bool entete)
{
    const GardeSlotCourant slot(kSlot);
    const double jour = JourJulienSlot[kSlot];
    const int16_t calendrier = CalendrierSlot[kSlot];
    const auto moment = [calendrier](double t) {
        QString texte = MiseEnForme::FormatDate(2, 2, calendrier, t);
        // The conversion has just set the weekday and the hour of the moment.
        if (OptInt[223] == 1) texte = GestionDate::NomJourSemaine(2, JourSemDat).remove(u'.') + u' ' + texte;
        return texte + u' ' + MiseEnForme::FormatHeure(false, 2, HeureDat) + u' ' + Ressources::Texte(1212);
    };
    if (entete) {
        GestionGrille::DefinirColonnes({1, 52, 38, 33, 73});
        GestionGrille::AjouterCelluleTexte(MiseEnForme::TitreColonnePlanetes(false));
        QString angle = Ressources::Texte(1843);
        if (LangueCourante == 4) angle = angle.toLower();
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(angle, OptCouleur[246]));
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(1536));
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(1733));
        GestionGrille::AjouterCelluleTexte(QString(), true);
    }
    const auto nom = [](int16_t p) {
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomPointCouleur(0, p, 4));
        GestionGrille::AjouterCellule(c);
    };
    // A named point makes a single pass and skips the selection test; -1 goes through 0 to 46 and
    // keeps the chosen ones.
    for (int16_t p = point < 0 ? int16_t(0) : point; p <= (point < 0 ? int16_t(46) : point); ++p) {
        if (p != point && !EstChoisi(p)) continue;
        if (!entete) continue;
        for (const PassageAngle& passage : ChercherPassagesAngles(p, jour)) {
            nom(p);
            // Texts 1844 to 1847 must stay in the order of the angle codes: a setting, angle 2,
            // takes text 1846.
            GestionGrille::AjouterCelluleTexte(Ressources::Texte(int16_t(1844 + passage.angle)));
            GestionGrille::AjouterCelluleTexte(moment(passage.jour));
            TypCelluleTableau c;
            c.prendre(MiseEnForme::FormatPositionPoint(kSlot, p, 0, 2, false, false, passage.longitude, -1));
            GestionGrille::AjouterCellule(c, true);
        }
    }
    if (CodeDemarrage == 292) {
        for (int16_t p = 0; p <= 46; ++p) {
            if (!EstChoisi(p)) continue;
            for (const ChangementVisibilite& v : ChercherVisibilites(p, jour)) {
                nom(p);
                GestionGrille::AjouterCelluleTexte(Ressources::Texte(v.visible ? 4379 : 4380));
                GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatDate(2, 2, calendrier, v.jour) + u' ' +
                                                       MiseEnForme::FormatHeure(false, 2, HeureDat) + u' ' +
                                                       Ressources::Texte(1212),
                                                   true);
            }
        }
    }
    JourJulienCalculSlot[kSlot] = jour;
    JourJulienSlot[kSlot] = jour;
}

}  // namespace DX
