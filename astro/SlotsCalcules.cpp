/*
 * Fills the four angle points of a chart slot from its house cusps and keeps the planet records of
 * a slot complete when the ephemeris files are closed. CalculerAngles sets points 19 and 20, then
 * calls CalculerAnglesOpposes, which derives 21 and 22 from them, so the cusps must be computed
 * first. Results go straight into the shared slot arrays, where kSansValeur marks an angle the
 * chart does not have. The same arrays are lent by address to the lower-level point routines.
 */
#include "astro/SlotsCalcules.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/FichiersEphemerides.h"
#include "astro/PositionsPlanetes.h"
#include "core/FC.h"

namespace ASTHEME {

namespace {

// A chart without hour, on a level whose houses are drawn, has no angles.
bool SansAngles(int16_t slot)
{
    // Until the command dispatch says otherwise, the houses of every level are drawn.
    const bool maisons = FC::services.AfficheMaisonsNiveau ? FC::services.AfficheMaisonsNiveau(slot) : true;
    return maisons && SansHeureSlot[SlotCourant] == 1;
}

// Longitudes and speed take the no-value mark; latitude, distance and state keep what they held.
void EffacerAngle(int16_t slot, int point)
{
    LongitudePoint[slot][point] = kSansValeur;
    LongitudeTropicalePoint[slot][point] = kSansValeur;
    VitessePoint[slot][point] = static_cast<float>(kSansValeur);
}

// Daily motion of an angle of the slot at its entered date, from the angle 0.002 day before and
// after.
float VitesseAngle(int16_t slot, int point)
{
    GardeSlotCourant garde(slot);
    return AutresCalAstronomie::CalculerVitesseAngle(point, true, JourJulienSlot[slot]).Vitesse;
}

}  // namespace

void CalculerAngles(int16_t a)
{
    if (SansAngles(a)) {
        EffacerAngle(a, 19);
        EffacerAngle(a, 20);
    } else {
        LongitudePoint[a][20] = CuspesSlot[a][12];
        LongitudeTropicalePoint[a][20] = CuspesTropicalesSlot[a][12];
        // Cusp entry 13 holds the IC, so half a turn gives the MC: 100 degrees becomes 280.
        LongitudePoint[a][19] = FC::NormaliserDeuxPi(FC::Pi + CuspesSlot[a][13]);
        LongitudeTropicalePoint[a][19] = FC::NormaliserDeuxPi(FC::Pi + CuspesTropicalesSlot[a][13]);
        for (int p : {19, 20}) {
            LatitudePoint[a][p] = 0;
            DistancePoint[a][p] = 0;
            EtatPointSlot[a][p] = kEtatCalcule;
        }
        VitessePoint[a][20] = VitesseAngle(a, 20);
        VitessePoint[a][19] = VitesseAngle(a, 19);
    }
    CalculerAnglesOpposes(a);
}

void CalculerAnglesOpposes(int16_t a)
{
    VitessePoint[a][21] = static_cast<float>(kSansValeur);
    VitessePoint[a][22] = static_cast<float>(kSansValeur);
    if (SansAngles(a)) {
        EffacerAngle(a, 21);
        EffacerAngle(a, 22);
        return;
    }
    // 22 opposite 20, 21 opposite 19.
    for (auto [cible, source] : {std::pair{22, 20}, std::pair{21, 19}}) {
        LongitudePoint[a][cible] = FC::NormaliserDeuxPi(LongitudePoint[a][source] + FC::Pi);
        LongitudeTropicalePoint[a][cible] = FC::NormaliserDeuxPi(LongitudeTropicalePoint[a][source] + FC::Pi);
        LatitudePoint[a][cible] = 0;
        DistancePoint[a][cible] = 0;
        EtatPointSlot[a][cible] = kEtatCalcule;
        const float v = VitessePoint[a][source];
        // Opposite points move at the same speed, so the source's speed is reused; without one,
        // the speed is computed for the point itself.
        VitessePoint[a][cible] = v != static_cast<float>(kSansValeur) ? v : VitesseAngle(a, cible);
    }
}

void PreterSlotsCalcules()
{
    // These are addresses, not copies, so later changes to the slots are seen through them.
    FC::donneesSlots = {&LongitudePoint[0][0], &LongitudeTropicalePoint[0][0], &LatitudePoint[0][0],
                        &DistancePoint[0][0], &VitessePoint[0][0], &EtatPointSlot[0][0], JourJulienSlot.data(),
                        &SlotCourant, nullptr};
}

void ActualiserPlanetesSlot(int16_t slot)
{
    GardeSlotCourant garde(slot);
    // One missing file out of the three is enough to count them as closed.
    const bool fermes = FichiersEphemerides[0] <= 0 || FichiersEphemerides[1] <= 0 || FichiersEphemerides[2] <= 0;
    if (!fermes) return;
    for (int16_t p = 0; p <= 9; ++p) {
        if (EtatPointSlot[slot][p] != kEtatFichier) continue;
        // CalculerPositions rewrites the whole record of the planet, so both longitudes from the
        // file are set aside and put back after it.
        const double l = LongitudePoint[slot][p];
        const double lt = LongitudeTropicalePoint[slot][p];
        double jour = JourJulienCalculSlot[slot];
        int16_t point = p, mode = 0;
        CANEW::CalculerPositions(jour, point, mode);
        LongitudePoint[slot][p] = l;
        LongitudeTropicalePoint[slot][p] = lt;
    }
}

}  // namespace ASTHEME
