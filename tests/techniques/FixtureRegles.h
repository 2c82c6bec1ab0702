#pragma once
// A chart state for the rules library: slot 0 with factory rulership tables, no inversion, twelve
// cusps given by the test, and the options that the rules read set to their factory values; the
// globals touched are put back afterwards.

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"

#include <gtest/gtest.h>

inline constexpr double kDeg = FC::Pi / 180.0;

class FixtureRegles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        m_inversion = InversionSignesSlot;
        m_systemes = SystemeMaisonsSlot;
        m_cuspes = CuspesSlot;
        m_tropicales = LongitudeTropicalePoint;
        m_longitudes = LongitudePoint;
        m_mondaines = PositionMondainePoint;
        m_slot = SlotCourant;
        m_sansHeure = SansHeureSlot;
        m_code = CodeDemarrage;
        CodeDemarrage = 0;
        SlotCourant = 0;
        InversionSignesSlot = {};
        SystemeMaisonsSlot = {};
        SansHeureSlot = {};
        OptInt[11] = 0;
        OptInt[16] = 0;
        OptInt[71] = 0;
        OptInt[64] = 0;
        OptInt[112] = 1;
        OptInt[149] = 0;
        OptInt[213] = 0;
        OptInt[251] = 0;
        I8::ChoisirMaitrises(0);
        I8::ChoisirExaltations(0);
        I8::ChoisirTriplicites(3);
        I8::ChoisirDecans(1);
        // Equal houses from 15 Aries, with the angles in entries 12 (Ascendant) and 13 (IC).
        Cuspes(15.0);
        Diurne(true);
    }
    void TearDown() override
    {
        m_options.Remettre();
        InversionSignesSlot = m_inversion;
        SystemeMaisonsSlot = m_systemes;
        CuspesSlot = m_cuspes;
        LongitudeTropicalePoint = m_tropicales;
        LongitudePoint = m_longitudes;
        PositionMondainePoint = m_mondaines;
        SlotCourant = m_slot;
        SansHeureSlot = m_sansHeure;
        CodeDemarrage = m_code;
    }
    // Twelve equal houses, the first at `ascendant` degrees.
    void Cuspes(double ascendant, int16_t slot = 0)
    {
        for (int i = 0; i < 12; ++i)
            CuspesSlot[size_t(slot)][size_t(i)] = FC::NormaliserDeuxPi((ascendant + 30.0 * i) * kDeg);
        CuspesSlot[size_t(slot)][12] = ascendant * kDeg;
        CuspesSlot[size_t(slot)][13] = FC::NormaliserDeuxPi((ascendant + 90.0) * kDeg);
    }
    // A day chart (the Sun above the horizon) or a night chart, in slot 0.
    void Diurne(bool jour)
    {
        LongitudeTropicalePoint[0][20] = 0;
        LongitudeTropicalePoint[0][0] = (jour ? 300.0 : 60.0) * kDeg;
        PositionMondainePoint[0][0] = float((jour ? 270.0 : 90.0) * kDeg);
        PositionMondainePoint[0][1] = float(45.0 * kDeg);
    }

private:
    InstantaneOptions m_options;
    ParSlot<int16_t> m_inversion{}, m_systemes{}, m_sansHeure{};
    ParSlot<std::array<double, 14>> m_cuspes{};
    ParSlotPoint<double> m_tropicales{}, m_longitudes{};
    ParSlotPoint<float> m_mondaines{};
    int16_t m_slot = 0;
    int32_t m_code = 0;
};
