// The extent of the flat maps by zoom zone (the zoom bounds table), the coastline file it chooses,
// and the maps' dialog settings: its boxes by command, their enabled states, the duration typed,
// and what OK writes into the options.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ParametresCartes.h"
#include "astrogeo/ProjectionCarte.h"
#include "common/LangueChargee.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"

#include <gtest/gtest.h>
#include <cmath>

namespace essai_test_etendue_parametres {

using namespace ASTROGEO;

namespace {

TEST(EtendueCarte, TheZoomBoundsOfTheMapByZone)
{
    using Z = std::array<int16_t, 4>;
    struct Cas {
        const char* quoi;
        int16_t commande;
        Z zone, precedente;
        bool depuisPleine;
        bool zoomee;
        float ouest, est, nord, sud;
        const char* fichier;
    } cas[] = {
        {"whole world map", 299, {}, {}, true, false, -180, 180, 65, -65, "mwdb5.all"},
        {"whole plain map", 249, {}, {}, true, false, -180, 180, 90, -90, "mwdb5.all"},
        {"half the map each way", 299, {-250, -250, 250, 250}, {}, true, true, -90, 90, 45, -45, "mwdb4.all"},
        {"corners in either order", 299, {250, 250, -250, -250}, {}, true, true, -90, 90, 45, -45, "mwdb4.all"},
        {"a zone dragged on the zoomed map is carried into the whole map", 299, {0, 0, 250, 250},
         {-250, -250, 250, 250}, false, true, 0, 45, 0, -22.5f, "mwdb3.all"},
        {"fifty degrees", 299, {0, -11, 139, 11}, {}, true, true, 0, 50.04f, 1.98f, -1.98f, "mwdb4.all"},
        {"forty-nine degrees", 299, {0, -11, 136, 11}, {}, true, true, 0, 48.96f, 1.98f, -1.98f, "mwdb3.all"},
        {"the east bound stops at 180", 299, {300, -100, 600, 100}, {}, true, true, 108, 180, 18, -18, "mwdb4.all"},
        {"21 by 21 units is a zone", 299, {0, 0, 21, 21}, {}, true, true, 0, 7.56f, 0, -3.78f, "mwdb3.all"},
        {"20 by 200 units is not", 299, {0, 0, 20, 200}, {}, true, false, -180, 180, 65, -65, "mwdb5.all"},
        {"the place pick is never zoomed", 337, {-250, -250, 250, 250}, {}, true, false, -180, 180, 90, -90,
         "mwdb5.all"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const EtendueCarte e =
            CalculerEtendue(c.commande, c.zone, c.precedente, c.depuisPleine, c.commande == 299 ? 65 : 90);
        EXPECT_EQ(e.zoomee, c.zoomee);
        EXPECT_NEAR(e.ouest, c.ouest, 0.01);
        EXPECT_NEAR(e.est, c.est, 0.01);
        EXPECT_NEAR(e.nord, c.nord, 0.01);
        EXPECT_NEAR(e.sud, c.sud, 0.01);
        EXPECT_EQ(FichierCotesPourEtendue(e.etendue), QLatin1String(c.fichier));
        if (c.commande == 337) {
            EXPECT_FLOAT_EQ(e.echelleX, 60 * UniteMinuteX);
        } else if (!c.zoomee) {
            // The band of +-65 degrees keeps the vertical scale of 180 degrees: 130/180 of the height.
            EXPECT_FLOAT_EQ(e.echelleY, -1000.0f / 180);
            EXPECT_FLOAT_EQ(e.echelleX, 1000.0f / 360);
        }
    }
    // Printed: a zone on a portrait page takes its vertical span from its 180 degrees of longitude,
    // on a landscape page (or the screen) from its 90 degrees of latitude.
    struct Page {
        int16_t orientation;
        float echelleY;
    } pages[] = {{1, -1000.0f / 180}, {2, -1000.0f / 90}, {0, -1000.0f / 90}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.orientation);
        const EtendueCarte e = CalculerEtendue(299, {-250, -250, 250, 250}, {}, true, 65, p.orientation);
        EXPECT_FLOAT_EQ(e.echelleY, p.echelleY);
        EXPECT_FLOAT_EQ(e.echelleX, 1000.0f / 180);
    }
    // The carried zone is kept for the next drag.
    const EtendueCarte e = CalculerEtendue(299, {0, 0, 250, 250}, {-250, -250, 250, 250}, false, 65);
    EXPECT_EQ(e.zone, (std::array<int16_t, 4>{0, 0, 125, 125}));
    // The zone fills the surface: 45 degrees over 1000 units.
    EXPECT_NEAR(e.echelleX, 1000.0 / 45, 1e-3);
    EXPECT_NEAR(e.decalageX, -22.5, 1e-4);
}

TEST(VueCarte, ANewChartTurnsTheGlobeToFortyFiveDegreesEastOfItsPlace)
{
    struct Cas {
        float lieu, longitude;
    } cas[] = {{2.35f, 47.35f}, {150, -165}, {-170, -125}, {135, -180}};
    for (const Cas& c : cas) {
        VueReinitialisee = false;
        ReinitialiserVue(c.lieu);
        EXPECT_NEAR(LongitudeVue, c.longitude, 1e-4) << c.lieu;
        EXPECT_EQ(LatitudeVue, -15);
        EXPECT_TRUE(VueReinitialisee);
    }
    VueReinitialisee = false;
    LatitudeVue = LongitudeVue = 0;
}

class ParametresDialogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_int = OptInt;
        m_int2 = OptInt2;
        m_str = OptStr;
        m_presentation = ChoixPresentation;
    }
    void TearDown() override
    {
        OptInt = m_int;
        OptInt2 = m_int2;
        OptStr = m_str;
        ChoixPresentation = m_presentation;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};

private:
    decltype(OptInt) m_int;
    decltype(OptInt2) m_int2;
    decltype(OptStr) m_str;
    int16_t m_presentation = 0;
};

TEST_F(ParametresDialogue, TheWorldMapOffersItsLayersAndItsPoints)
{
    ASSERT_TRUE(m_langue.charge());
    OptInt[147] = 1;
    OptInt[209] = 0;
    OptInt[114] = 1;
    OptStr[22] = QStringLiteral("22020000000000000000200000000000000000000000000");
    ParametresCarte p;
    p.Charger(299);
    ASSERT_EQ(p.couches.size(), 3u);
    EXPECT_EQ(p.couches[0].legende, QStringLiteral("Villes"));
    EXPECT_EQ(p.couches[1].legende, QStringLiteral("Afficher les parans (63S..63N)"));
    EXPECT_EQ(p.couches[2].legende, QStringLiteral("Eclipse"));
    EXPECT_TRUE(p.couches[0].coche);
    EXPECT_FALSE(p.couches[1].coche);
    EXPECT_EQ(p.legendesPresentation[0], QStringLiteral("Carte"));
    EXPECT_EQ(p.legendesPresentation[1], QStringLiteral("Sphère"));
    EXPECT_EQ(p.astuce, QStringLiteral("Z006"));
    // The globe leaves the cities out; the flat map has them at once.
    p.ChoisirPresentation(1);
    EXPECT_FALSE(p.couches[0].active);
    p.ChoisirPresentation(0);
    EXPECT_TRUE(p.couches[0].active);
    // The points: never the IC and the Descendant, nor the scratch point.
    ASSERT_FALSE(p.points.empty());
    for (const CasePoint& b : p.points) {
        EXPECT_NE(b.point, 21);
        EXPECT_NE(b.point, 22);
        EXPECT_NE(b.point, 23);
    }
    EXPECT_TRUE(p.points[0].coche);
    EXPECT_FALSE(p.points[2].coche);
    EXPECT_TRUE(p.points[3].coche);
    EXPECT_EQ(p.premiereDeuxiemeColonne, int((p.points.size() + 1) / 2));
    // OK writes the boxes and the points.
    p.CocherCouche(1, true);
    p.CocherPoint(0, false);
    p.CocherPoint(2, true);
    p.Enregistrer();
    EXPECT_EQ(OptInt[209], 1);
    EXPECT_EQ(OptStr[22].left(4), QStringLiteral("0222"));
    EXPECT_EQ(ChoixPresentation, 0);
}

TEST_F(ParametresDialogue, StarNamesFollowTheCataloguesAndCuspsTheHouseSystem)
{
    ASSERT_TRUE(m_langue.charge());
    for (int i = 121; i <= 124; ++i) OptInt[size_t(i)] = 0;
    ParametresCarte p;
    p.Charger(301);
    ASSERT_EQ(p.couches.size(), 12u);
    EXPECT_EQ(p.couches[6].legende, QStringLiteral("Etoiles Fixes 0"));
    EXPECT_EQ(p.couches[10].option, 128);
    EXPECT_FALSE(p.couches[10].active);
    p.CocherCouche(8, true);
    EXPECT_TRUE(p.couches[10].active);
    p.CocherCouche(8, false);
    EXPECT_FALSE(p.couches[10].active);
    EXPECT_TRUE(p.catalogueVisible);
    OptInt[4] = 0;
    p.Charger(300);
    ASSERT_EQ(p.couches.size(), 12u);
    EXPECT_EQ(p.couches[10].option, 117);
    EXPECT_FALSE(p.couches[10].active);
    EXPECT_TRUE(p.couches[10].legende.startsWith(QStringLiteral("Pointes Maisons, ")));
}

// Start code 1 adds the inner view to the celestial map and the sphere (not to the local space
// map); start code 404 turns the celestial map's dialog into the temporal cylinder's, over the
// duration of the forecasts.
TEST_F(ParametresDialogue, TheSpecialStartCodesChangeTheSkyMapsDialog)
{
    ASSERT_TRUE(m_langue.charge());
    const int32_t code = CodeDemarrage;
    const int16_t courante = CommandeCourante, carte = CommandeCarte, precedente = CommandePrecedente;
    struct Cas {
        int32_t code;
        int16_t commande;
        size_t couches;
    } cas[] = {{0, 300, 12}, {1, 300, 13}, {1, 490, 13}, {1, 393, 12}, {0, 490, 12}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CodeDemarrage = c.code;
        ParametresCarte p;
        p.Charger(c.commande);
        ASSERT_EQ(p.couches.size(), c.couches);
        if (c.couches == 13) {
            EXPECT_EQ(p.couches[12].legende, QStringLiteral("Vue interne"));
            EXPECT_EQ(p.couches[12].option, 165);
        }
    }
    CodeDemarrage = 404;
    OptInt2[52] = 12;
    OptInt2[55] = 30;
    CommandeCourante = CommandeCarte = 300;
    ParametresCarte p;
    p.Charger(300);
    EXPECT_EQ(p.commande, 404);
    EXPECT_EQ(CommandeCarte, 404);
    EXPECT_EQ(CommandeCourante, 404);
    EXPECT_EQ(CommandePrecedente, 404);
    EXPECT_TRUE(p.dureeVisible);
    EXPECT_EQ(p.duree, QStringLiteral("30"));
    EXPECT_EQ(p.astuce, QStringLiteral("Z008"));
    EXPECT_EQ(p.couches.size(), 3u);
    // Without it, the celestial map keeps its own dialog.
    CodeDemarrage = 0;
    p.Charger(300);
    EXPECT_EQ(p.commande, 300);
    CodeDemarrage = code;
    CommandeCourante = courante;
    CommandeCarte = carte;
    CommandePrecedente = precedente;
}

TEST_F(ParametresDialogue, TheDurationTypedIsRoundedHalfToEvenAndTwelveBelowOne)
{
    struct Cas {
        const char* texte;
        int16_t mois;
    } cas[] = {{"6", 6}, {"0", 12}, {"-3", 12}, {"2.5", 2}, {"3.5", 4}, {"0.4", 12}, {"", 12},
               {"abc", 12}, {" 24 ", 24}, {"1e9", 32767}};
    for (const Cas& c : cas) EXPECT_EQ(ParametresCarte::Mois(QString::fromLatin1(c.texte)), c.mois) << c.texte;
    ParametresCarte p;
    p.Charger(404);
    EXPECT_TRUE(p.dureeVisible);
    EXPECT_EQ(p.legendeDuree, QStringLiteral("Durée en mois :"));
    p.duree = QStringLiteral("-3");
    // A map without a presentation choice records the flat map for its command.
    ChoixPresentation = 1;
    p.Enregistrer();
    EXPECT_EQ(OptInt2[52], 12);
    EXPECT_EQ(ChoixPresentation, 0);
    for (const CasePoint& b : p.points) {
        EXPECT_LE(b.point, 18);
        EXPECT_NE(b.point, 17);
    }
}

}  // namespace

}  // namespace essai_test_etendue_parametres
