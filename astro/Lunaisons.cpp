// Lunation and syzygy searches by repeated single phase searches of the Sun and the Moon.

#include "astro/Lunaisons.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"

namespace NLPROG {
namespace {

// Holds a single save, so saves cannot be nested: a second one before the restore loses the first.
struct MemoireSoleilLune {
    PositionPoint soleil, lune, point15;
    // States of points 0, 1 and 15, in that order.
    int16_t etats[3] = {0, 0, 0};
    double ayanamsa = 0;
    double nutation = 0;
};
MemoireSoleilLune g_memo;

}  // namespace

// A slot out of range is ignored without notice, for a save as for a restore. A restore must name
// the slot that was saved, since the memory does not record it.
void MemoriserSoleilLune(int16_t sauver, int16_t slot)
{
    if (slot < 0 || slot >= kNombreSlots) return;
    const size_t s = size_t(slot);
    if (sauver != 0) {
        g_memo.soleil = ASTHEME::LirePositionPoint(0, slot);
        g_memo.lune = ASTHEME::LirePositionPoint(1, slot);
        g_memo.point15 = ASTHEME::LirePositionPoint(15, slot);
        g_memo.etats[0] = EtatPointSlot[s][0];
        g_memo.etats[1] = EtatPointSlot[s][1];
        g_memo.etats[2] = EtatPointSlot[s][15];
        g_memo.ayanamsa = AyanamsaSlot[s];
        g_memo.nutation = NutationSlot[s];
    } else {
        ASTHEME::EcrirePositionPoint(g_memo.soleil, 0, slot);
        ASTHEME::EcrirePositionPoint(g_memo.lune, 1, slot);
        ASTHEME::EcrirePositionPoint(g_memo.point15, 15, slot);
        EtatPointSlot[s][0] = g_memo.etats[0];
        EtatPointSlot[s][1] = g_memo.etats[1];
        EtatPointSlot[s][15] = g_memo.etats[2];
        // Kept as double in the memory but narrowed to float on the way back into the slot arrays.
        AyanamsaSlot[s] = float(g_memo.ayanamsa);
        NutationSlot[s] = float(g_memo.nutation);
    }
}

// Walks forward from phase to phase until one falls at or after the target, keeping the last one
// before it. If the searches give 80 and then 109.53 for a target of 100, the result is -20 from
// day 100 and `suivante` is 109.53.
double ChercherLunaison(int16_t garder, double jour, double depart, float decalage, double angle, double& suivante)
{
    const double cible = jour + decalage;
    suivante = kSansDate;
    double meilleure = ASTHEME::ChercherDatePhaseLune(garder, 1, depart - kMoisSynodique, angle);
    double courante = meilleure;
    // The start of each new search lies i steps after the last date found: the step grows.
    for (int i = 1; courante < cible + kTolerance && i <= kIterationsMax; ++i) {
        courante = ASTHEME::ChercherDatePhaseLune(garder, 0, courante + i * kPasRecherche, angle);
        if (courante < cible + kTolerance) meilleure = courante;
    }
    // If the cap ended the loop, this is the last date found and may still lie before the target.
    suivante = courante;
    // Relative to `jour`, not to the shifted target.
    return meilleure - jour;
}

double GetDateSyzygie(int16_t genre, int16_t calendrier, double reference, double jour, double& trouvee)
{
    // These dates are put back by hand at the end, so any return added in between must restore
    // them too, along with the Sun and Moon.
    const double jour2 = JourJulienSlot[2];
    const double calcul2 = JourJulienCalculSlot[2];
    const int16_t calendrier2 = CalendrierSlot[2];
    GardeSlotCourant garde(2);
    CalendrierSlot[2] = calendrier;
    JourJulienSlot[2] = jour;
    MemoriserSoleilLune(-1, 2);

    // Kinds 2, 6 and 7 look for the full moon; the others start from the new moon.
    const double angle = (genre == 2 || genre == 6 || genre == 7) ? 180 : 0;
    double suivante = kSansDate;
    const double p = reference + ChercherLunaison(0, jour, jour, 0, angle, suivante);
    trouvee = p;
    if (genre >= 4 && genre <= 7) {
        if (trouvee < jour) {
            double precedente = p;
            for (int i = 1; i <= kIterationsMax; ++i) {
                // Holds the result of the search before, so when the loop stops at the first phase
                // on or after the day, this is the phase preceding it, which kinds 5 and 7 want.
                precedente = trouvee;
                trouvee = ASTHEME::ChercherDatePhaseLune(0, 0, jour + i * kPasRecherche, angle);
                if (trouvee >= jour) break;
            }
            if (genre == 5 || genre == 7) trouvee = precedente;
        } else if (genre == 5 || genre == 7) {
            // The first estimate already lies at or after the day: the phase one month before it.
            trouvee = ASTHEME::ChercherDatePhaseLune(0, 0, p - kMoisSynodique, angle);
        }
    } else {
        double opposeeSuivante = kSansDate;
        // 180 - angle is the opposite phase: the full moon when looking for the new moon, and the
        // reverse.
        double opposee = reference + ChercherLunaison(0, jour, jour, 0, 180 - angle, opposeeSuivante);
        if (genre == 3) {
            // The later of the two phases is the last syzygy: with a new moon 17 days ago and a
            // full moon 2 days ago, the full moon is taken.
            if (p < opposee) trouvee = opposee;
        } else if (genre == 1 || genre == 2) {
            // While the opposite phase of this lunation is still to come, the phase that opened it;
            // once it has passed, the coming one.
            if (p < opposeeSuivante && opposeeSuivante < suivante) opposee = opposeeSuivante;
            // With new moons at 80 and 109.5 and a full moon at 94.8, day 90 keeps 80 because the
            // full moon is still ahead, while day 100 moves on to 109.5.
            if (jour > opposee) trouvee = suivante;
        }
    }

    double d = trouvee;
    int16_t point = 1, mode = 0;
    CANEW::CalculerPositions(d, point, mode);
    // Must be read before the next line, which writes the former Moon back over slot 2.
    const double longitude = LongitudePoint[2][1];
    MemoriserSoleilLune(0, 2);
    JourJulienSlot[2] = jour2;
    JourJulienCalculSlot[2] = calcul2;
    CalendrierSlot[2] = calendrier2;
    return longitude;
}

// Each set of hooks is changed from the one already installed, so hooks set elsewhere stay in
// place.
void InstallerServices()
{
    AutresCalAstronomie::Services calcul = AutresCalAstronomie::ServicesInstalles();
    calcul.ChercherLunaison = [](double angle, double jour) {
        double suivante = 0;
        // Returns days relative to `jour`, unlike ChercherLunaisonPrecedente below, which adds
        // `jour` to give a date.
        return ChercherLunaison(-1, jour, jour, 0, angle, suivante);
    };
    AutresCalAstronomie::InstallerServices(std::move(calcul));
    AutresCalAstronomie::ServicesHeliaques heliaques = AutresCalAstronomie::ServicesHeliaquesInstalles();
    heliaques.GetDateSyzygie = [](int16_t calendrier, double jourNatal, double jour) {
        double trouvee = kSansDate;
        // Kind 4, the first new moon at or after the day. Here the date is wanted and the Moon's
        // longitude is dropped.
        GetDateSyzygie(4, calendrier, jourNatal, jour, trouvee);
        return trouvee;
    };
    AutresCalAstronomie::InstallerServicesHeliaques(std::move(heliaques));
    ASTHEME::ServicesPoints& points = ASTHEME::ServicesPointsInstalles();
    // The reverse of the hook above: the Moon's longitude at the syzygy is returned and its date
    // dropped. The slot's own date serves as both reference and day.
    points.ValeurSyzygie = [](int16_t slot) {
        double trouvee = kSansDate;
        return GetDateSyzygie(3, CalendrierSlot[size_t(slot)], JourJulienSlot[size_t(slot)],
                              JourJulienSlot[size_t(slot)], trouvee);
    };
    points.ChercherLunaisonPrecedente = [](double angle, double jour) {
        double suivante = 0;
        return jour + ChercherLunaison(-1, jour, jour, 0, angle, suivante);
    };
}

}  // namespace NLPROG
