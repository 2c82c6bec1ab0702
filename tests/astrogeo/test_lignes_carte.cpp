// The lines of a chart's point drawn on the world map: with parans on and a zoom zone whose bounds
// fall between the 2.5-degree rows of the paran search, the rising and setting lines still get
// their labels at both edges (a leader line from the label to the line), besides the MC and IC
// labels; and the drawing leaves the chart's command and output mode as they were.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "drawing/FixtureDessin.h"
#include "options/Options.h"

#include <gtest/gtest.h>
#include <cmath>

namespace essai_test_lignes_carte {

using namespace ASTROGEO;

namespace {

class LignesCarte : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_str = OptStr;
        m_longitudes = LongitudeTropicalePoint;
        m_latitudes = LatitudePoint;
        m_obliquites = ObliquiteSlot;
        m_ts = TempsSideralSlot;
        m_lieux = LongitudeLieuSlot;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        CommandeCarte = CommandeCourante = 299;
        SlotCourant = 0;
        // The Sun alone, at 57 degrees of ecliptic longitude (declination about 19 N).
        OptStr[22] = QStringLiteral("20000000000000000000000000000000000000000000000");
        LongitudeTropicalePoint[0][0] = 1.0;
        LatitudePoint[0][0] = 0;
        ObliquiteSlot[0] = 0.40909;
        TempsSideralSlot[0] = 0.3;
        LongitudeLieuSlot[0] = 2.35f;
        OptInt[209] = 1;
        CartePlane = true;
        CarteSoustraireTS = false;
        CarteLongitudeAbsolue = true;
        CarteToutTracer = false;
        TempsSideralCarte = TempsSideralSlot[0];
        LongitudeLieuCarte = float(2.35 * M_PI / 180);
    }
    void TearDown() override
    {
        OptStr = m_str;
        LongitudeTropicalePoint = m_longitudes;
        LatitudePoint = m_latitudes;
        ObliquiteSlot = m_obliquites;
        TempsSideralSlot = m_ts;
        LongitudeLieuSlot = m_lieux;
        ZoneCarte = {};
        CarteZoomee = false;
        FixtureDessin::TearDown();
    }
    // The leader lines of the edge labels: from 1.04 or 1.17 times the anchor height (the map's top
    // or bottom edge) down or up to the anchor.
    int Etiquettes(float haut, float bas) const
    {
        int n = 0;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment)) {
            const double a = p.fin.y();
            if (std::fabs(a - haut) > 1e-2 && std::fabs(a - bas) > 1e-2) continue;
            if (std::fabs(p.debut.y() - 1.04 * a) < 1e-2 || std::fabs(p.debut.y() - 1.17 * a) < 1e-2) ++n;
        }
        return n;
    }

private:
    decltype(OptStr) m_str;
    decltype(LongitudeTropicalePoint) m_longitudes;
    decltype(LatitudePoint) m_latitudes;
    decltype(ObliquiteSlot) m_obliquites;
    decltype(TempsSideralSlot) m_ts;
    decltype(LongitudeLieuSlot) m_lieux;
};

TEST_F(LignesCarte, AZoneBetweenTheParanRowsKeepsTheEdgeLabelsOfTheRisingAndSettingLines)
{
    // A zone across the whole width, from 41.2 N to 33.7 S: its working bounds (30.0 N, 22.4 S)
    // are not multiples of 2.5 degrees.
    ZoneCarte = {-500, -229, 500, 187};
    const EtendueCarte e = CalculerEtendue(299, ZoneCarte, {}, true, 65);
    ASSERT_TRUE(e.zoomee);
    ASSERT_NE(std::fmod(e.nord - 0.15f * (e.nord - e.sud), 2.5f), 0.0f);
    CarteZoomee = true;
    CarteBorneOuest = e.ouest;
    CarteBorneEst = e.est;
    CarteBorneNord = e.nord;
    CarteBorneSud = e.sud;
    DecalageCarteX = e.decalageX;
    DecalageCarteY = e.decalageY;
    EchelleCarteX = e.echelleX;
    EchelleCarteY = e.echelleY;
    ecran->Vider();
    CalculerParans();
    // The working bounds: 15% of the height inside the zone.
    const float nord = e.nord - 0.15f * (e.nord - e.sud), sud = e.sud + 0.15f * (e.nord - e.sud);
    // MC at the top, IC at the bottom, and the ascendant and descendant lines at both edges.
    EXPECT_EQ(Etiquettes((nord + e.decalageY) * e.echelleY, (sud + e.decalageY) * e.echelleY), 6);
    ASSERT_EQ(CourbesCarte.size(), 4u);
    EXPECT_EQ(CommandeCourante, 299);
    EXPECT_EQ(CommandeCarte, 299);
    EXPECT_EQ(ModeAffichage, 0);
}

TEST_F(LignesCarte, TheWholeMapLabelsEveryLineOfThePoint)
{
    ZoneCarte = {};
    const EtendueCarte e = CalculerEtendue(299, ZoneCarte, {}, true, 65);
    CarteZoomee = false;
    CarteBorneOuest = e.ouest;
    CarteBorneEst = e.est;
    CarteBorneNord = e.nord;
    CarteBorneSud = e.sud;
    DecalageCarteX = DecalageCarteY = 0;
    EchelleCarteX = e.echelleX;
    EchelleCarteY = e.echelleY;
    for (int parans : {0, 1}) {
        OptInt[209] = int16_t(parans);
        ecran->Vider();
        CalculerParans();
        EXPECT_EQ(Etiquettes(65 * e.echelleY, -65 * e.echelleY), 6) << parans;
    }
}

}  // namespace

}  // namespace essai_test_lignes_carte
