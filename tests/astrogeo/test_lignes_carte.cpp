// The lines of a chart's point drawn on the world map: with parans on and a zoom zone whose bounds
// fall between the 2.5-degree rows of the paran search, the rising and setting lines still get
// their labels at both edges (a leader line from the label to the line), besides the MC and IC
// labels; and the drawing leaves the chart's command and output mode as they were.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "astrogeo/CotesLieux.h"
#include "drawing/FixtureDessin.h"
#include "options/Options.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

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


// The zodiac-lines start: in place of the chart's points, each sign's first degree has the line
// where it culminates and the line where it rises. The culminating degree of ecliptic longitude x
// stands at the right ascension atan2(sin x cos e, cos x) (J. Meeus, Astronomical Algorithms, 2nd
// ed., eq. 13.3, latitude 0), over a chart whose sidereal time is 0 at Greenwich; on the equator
// every degree rises a quarter of a day (90 degrees) west of where it culminates.
TEST_F(LignesCarte, TheZodiacLinesStartDrawsTheSignsInPlaceOfThePoints)
{
    const int32_t code = CodeDemarrage;
    const auto couleurs = OptCouleur;
    CodeDemarrage = 31;
    // Each sign in a colour of its own, none the map's line colour.
    for (int k = 1; k <= 12; ++k) OptCouleur[size_t(180 + k)] = 0x101010 * k + 7;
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
    ecran->Vider();
    CalculerParans();
    CodeDemarrage = code;
    const auto couleursSignes = OptCouleur;
    const double eps = ObliquiteSlot[0];
    const int32_t couleurMC = GetCouleurLigne(1);
    std::vector<double> meridiens;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
        if (p.couleur == couleurMC && std::fabs(p.debut.x() - p.fin.x()) < 1e-3 &&
            std::fabs(p.debut.y()) < 65 * std::fabs(e.echelleY) + 1)
            meridiens.push_back(p.debut.x() / e.echelleX);
    int signesTrouves = 0;
    for (int k = 0; k < 12; ++k) {
        const double x = k * 30 * M_PI / 180;
        double ra = std::atan2(std::sin(x) * std::cos(eps), std::cos(x)) * 180 / M_PI;
        if (ra >= 180) ra -= 360;
        bool vu = false;
        for (double m : meridiens) vu = vu || std::fabs(m - ra) < 0.01 || std::fabs(std::fabs(m - ra) - 360) < 0.01;
        EXPECT_TRUE(vu) << "the culmination line of sign " << k + 1 << " at " << ra;
        signesTrouves += vu;
    }
    EXPECT_EQ(signesTrouves, 12);
    // The rising lines cross the equator 90 degrees west of the culmination lines (a quarter of a
    // day: the semi-diurnal arc at latitude 0), in the colours of their signs.
    auto traverse = [&](double longitude, int signe) {
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
            for (const QPointF& q : {p.debut, p.fin})
                if (p.couleur == couleursSignes[size_t(180 + signe)] && std::fabs(q.y()) < 1e-3
                    && std::fabs(q.x() / e.echelleX - longitude) < 0.01)
                    return true;
        return false;
    };
    for (int k = 0; k < 12; ++k) {
        const double x = k * 30 * M_PI / 180;
        double l = std::atan2(std::sin(x) * std::cos(eps), std::cos(x)) * 180 / M_PI - 90;
        if (l < -180) l += 360;
        EXPECT_TRUE(traverse(l, k + 1)) << "the rising line of sign " << k + 1 << " at " << l;
    }
    // One sign label on each rising line; no point of the chart, no curve, no paran.
    std::set<int32_t> signesEtiquetes;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
        for (int k = 1; k <= 12; ++k)
            if (p.texte.startsWith(u'0') && p.couleur == couleursSignes[size_t(180 + k)]) signesEtiquetes.insert(k);
    EXPECT_EQ(signesEtiquetes.size(), 12u);
    EXPECT_TRUE(CourbesCarte.empty());
    EXPECT_TRUE(ParansCarte.empty());
    OptCouleur = couleurs;
}

}  // namespace

}  // namespace essai_test_lignes_carte
