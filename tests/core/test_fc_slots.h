/*
 * Lends zeroed arrays for four chart slots to FC: building the object stores their addresses in
 * FC::donneesSlots, and destroying it clears them. The object must outlive every call that reads
 * slot data.
 */
#pragma once
// Chart-slot arrays of the tests, lent to module FC as chart calculation lends its own.

#include "core/FC.h"

struct SlotsDeTest {
    double LongitudePoint[4][47] = {};
    double LongitudeTropicalePoint[4][47] = {};
    double LatitudePoint[4][47] = {};
    float DistancePoint[4][47] = {};
    float VitessePoint[4][47] = {};
    int16_t EtatPointSlot[4][48] = {};
    double JourJulienSlot[4] = {};
    int16_t SlotCourant = 0;
    bool CalculPositionsEnCours = false;

    SlotsDeTest()
    {
        FC::donneesSlots = {&LongitudePoint[0][0], &LongitudeTropicalePoint[0][0], &LatitudePoint[0][0],
                            &DistancePoint[0][0], &VitessePoint[0][0], &EtatPointSlot[0][0], JourJulienSlot,
                            &SlotCourant, &CalculPositionsEnCours};
    }
    ~SlotsDeTest() { FC::donneesSlots = {}; }
    // A copy's destructor would withdraw the pointers while the first object is still in use.
    SlotsDeTest(const SlotsDeTest&) = delete;
    SlotsDeTest& operator=(const SlotsDeTest&) = delete;
};
