/*
 * Saves one slot's entries by value on construction and writes them back on destruction, together
 * with a few current values that belong to no slot. The constructor, the destructor and the
 * members hold the same list, so a new per-slot array has to be added in all three places. Guards
 * on one slot can be nested, since local objects are destroyed in reverse order and the outermost
 * copy is written last.
 */
#pragma once
// A guard that keeps every array of one chart slot (its entered data and its computed chart)
// and puts them back when it goes out of scope, with SlotCourant. The searches that borrow a
// slot as their working slot (eclipses, heliacal phenomena) use it, so that a chart shown in
// that slot is intact afterwards, whatever way the search ends.

#include "core/CartesSlots.h"

#include <QString>
#include <array>
#include <cstdint>

class GardeSlotCalcul {
public:
    // Build the guard before changing SlotCourant or the slot's data, because the values to
    // restore are read here. The slot is used unmasked and must be a valid index.
    explicit GardeSlotCalcul(int16_t slot) : m_slot(slot), m_courant(SlotCourant)
    {
        const int s = m_slot;
        m_jour = JourJulienSlot[s];
        m_jourSaisi = JourSaisiSlot[s];
        m_decalage = DecalageUTSlot[s];
        m_longitude = LongitudeLieuSlot[s];
        m_latitude = LatitudeLieuSlot[s];
        m_pays = PaysSlot[s];
        m_zone = ZoneSlot[s];
        m_ville = VilleSlot[s];
        m_jourCalcul = JourJulienCalculSlot[s];
        m_tempsSideral = TempsSideralSlot[s];
        m_deltaT = DeltaTSlot[s];
        m_ayanamsa = AyanamsaSlot[s];
        m_nutation = NutationSlot[s];
        m_obliquite = ObliquiteSlot[s];
        m_equationTemps = EquationTempsSlot[s];
        m_longitudes = LongitudePoint[s];
        m_tropicales = LongitudeTropicalePoint[s];
        m_latitudes = LatitudePoint[s];
        m_distances = DistancePoint[s];
        m_vitesses = VitessePoint[s];
        m_mondaines = PositionMondainePoint[s];
        m_cuspes = CuspesSlot[s];
        m_cuspesTropicales = CuspesTropicalesSlot[s];
        m_etats = EtatPointSlot[s];
        m_centre = CentreSlot[s];
        // These three are single values not indexed by slot, so they are saved separately.
        m_ayanamsaCourant = AyanamsaCourant;
        m_tempsSideralCourant = TempsSideralCourant;
        m_latitudeCourante = LatitudeCourante;
    }
    // Anything computed in the slot during the scope is overwritten here, so results have to be
    // copied out beforehand.
    ~GardeSlotCalcul()
    {
        const int s = m_slot;
        JourJulienSlot[s] = m_jour;
        JourSaisiSlot[s] = m_jourSaisi;
        DecalageUTSlot[s] = m_decalage;
        LongitudeLieuSlot[s] = m_longitude;
        LatitudeLieuSlot[s] = m_latitude;
        PaysSlot[s] = m_pays;
        ZoneSlot[s] = m_zone;
        VilleSlot[s] = m_ville;
        JourJulienCalculSlot[s] = m_jourCalcul;
        TempsSideralSlot[s] = m_tempsSideral;
        DeltaTSlot[s] = m_deltaT;
        AyanamsaSlot[s] = m_ayanamsa;
        NutationSlot[s] = m_nutation;
        ObliquiteSlot[s] = m_obliquite;
        EquationTempsSlot[s] = m_equationTemps;
        LongitudePoint[s] = m_longitudes;
        LongitudeTropicalePoint[s] = m_tropicales;
        LatitudePoint[s] = m_latitudes;
        DistancePoint[s] = m_distances;
        VitessePoint[s] = m_vitesses;
        PositionMondainePoint[s] = m_mondaines;
        CuspesSlot[s] = m_cuspes;
        CuspesTropicalesSlot[s] = m_cuspesTropicales;
        EtatPointSlot[s] = m_etats;
        CentreSlot[s] = m_centre;
        AyanamsaCourant = m_ayanamsaCourant;
        TempsSideralCourant = m_tempsSideralCourant;
        LatitudeCourante = m_latitudeCourante;
        // The writes above go through m_slot, so they reach the guarded slot whichever one is
        // current at that moment.
        SlotCourant = m_courant;
    }
    // A copy would restore the same chart a second time, at the end of its own scope.
    GardeSlotCalcul(const GardeSlotCalcul&) = delete;
    GardeSlotCalcul& operator=(const GardeSlotCalcul&) = delete;

private:
    int16_t m_slot;
    int16_t m_courant;
    double m_jour, m_jourSaisi;
    float m_decalage, m_longitude, m_latitude;
    QString m_pays, m_zone, m_ville;
    double m_jourCalcul, m_tempsSideral;
    float m_deltaT, m_ayanamsa, m_nutation;
    double m_obliquite;
    float m_equationTemps;
    // Whole tables are copied by one assignment, which compiles only while the sizes and element
    // types match those of the slot arrays.
    std::array<double, kNombrePoints> m_longitudes, m_tropicales, m_latitudes;
    std::array<float, kNombrePoints> m_distances, m_vitesses, m_mondaines;
    std::array<double, 14> m_cuspes, m_cuspesTropicales;
    std::array<int16_t, 48> m_etats;
    int16_t m_centre;
    double m_ayanamsaCourant, m_tempsSideralCourant, m_latitudeCourante;
};
