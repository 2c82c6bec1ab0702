// The techniques and calculations page: the user's sidereal offset typed in packed degrees, the
// refusal of a sidereal strengths method with the tropical zodiac, the factory choices, and what
// OK writes: only what the user changed (an untouched offset is not rounded through its text),
// a new zodiac carried into the chart levels, a new house system into the slots that used the old.
// Values: the worked examples of the page's description (24.5 -> 24°50' = 24.8333°, 23.5125 ->
// 23.8569°).
#include "core/CartesSlots.h"
#include "dialoguesoptions/PageTechniques.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_page_techniques {

PageTechniques::Offre OffreUsuelle()
{
    PageTechniques::Offre o;
    for (int16_t s = 0; s <= 18; ++s) o.systemes.push_back(s);
    for (int16_t z = 0; z <= 11; ++z) o.zodiaques.push_back(z);
    o.methodes = {0, 14, 2, 3, 13, 4, 5, 6, 8, 17, 16, 18, 11, 12, 15};
    o.pageForces = true;
    o.luneHelio = true;
    return o;
}

class Techniques : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_garde.Remettre();
        SystemeMaisonsSlot = {};
        ZodiaquesNiveaux = {-2, -2, -2};
    }
    InstantaneOptions m_garde = InstantaneOptions::Prendre();
};

TEST_F(Techniques, TheUsersOffsetIsTypedInPackedDegrees)
{
    EXPECT_NEAR(PageTechniques::DecalageDegres(QStringLiteral("24.5")), 24 + 50 / 60.0, 1e-6);
    EXPECT_NEAR(PageTechniques::DecalageDegres(QStringLiteral("23.5125")), 23.8569, 1e-4);
    EXPECT_NEAR(PageTechniques::DecalageDegres(QStringLiteral("abc")), 0, 1e-6);
    EXPECT_TRUE(PageTechniques::DecalageCompacte(QStringLiteral("24.5")).startsWith(QStringLiteral("24.50")))
        << qPrintable(PageTechniques::DecalageCompacte(QStringLiteral("24.5")));
    EXPECT_TRUE(PageTechniques::DecalageCompacte(QStringLiteral("23.5125")).startsWith(QStringLiteral("23.5125")));
}

TEST_F(Techniques, AnUntouchedOkWritesNothingAndKeepsTheStoredOffset)
{
    OptInt[6] = 1;
    OptReel[72] = 24.1094;       // its text is rounded to the second
    OptInt[55] = 7;              // no button: the first one shows
    OptInt[31] = 5;              // no button
    const PageTechniques::Offre offre = OffreUsuelle();
    const PageTechniques::Etat o = PageTechniques::Ouvrir(offre);
    EXPECT_EQ(o.luneNoire, 0);
    EXPECT_EQ(o.deltaT, -1);
    const auto avant = InstantaneOptions::Prendre();
    EXPECT_EQ(PageTechniques::Accepter(o, o, offre), 0);
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
    EXPECT_EQ(OptReel[72], 24.1094);
}

TEST_F(Techniques, AChangeOfZodiacAndHouseSystemReachesTheChartLevelsAndSlots)
{
    OptInt[1] = 0;
    OptInt[6] = 0;
    OptInt[167] = 0;
    OptInt[31] = 1;
    OptInt[54] = OptInt[55] = 0;
    SystemeMaisonsSlot = {0, 0, 5, 0};
    ZodiaquesNiveaux = {3, 3, 3};
    const PageTechniques::Offre offre = OffreUsuelle();
    const PageTechniques::Etat o = PageTechniques::Ouvrir(offre);
    PageTechniques::Etat e = o;
    e.maisons = 1;
    e.zodiaque = 1;
    e.decalage = QStringLiteral("23.5125");
    e.noeud = 1;
    e.luneNoire = 1;
    e.deltaT = 0;
    EXPECT_EQ(PageTechniques::Accepter(o, e, offre), 6);
    EXPECT_EQ(OptInt[1], 1);
    EXPECT_EQ(SystemeMaisonsSlot[0], 1);
    EXPECT_EQ(SystemeMaisonsSlot[1], 1);
    EXPECT_EQ(SystemeMaisonsSlot[2], 5);
    EXPECT_EQ(SystemeMaisonsSlot[3], 1);
    EXPECT_EQ(OptInt[6], 1);
    EXPECT_NEAR(OptReel[72], 23.8569, 1e-4);
    EXPECT_EQ(OptInt[167], 1);
    EXPECT_EQ(ZodiaquesNiveaux[1], 1);
    EXPECT_EQ(ZodiaquesNiveaux[0], 0);
    EXPECT_EQ(ZodiaquesNiveaux[2], 0);
    EXPECT_EQ(OptInt[54], 1);
    EXPECT_EQ(OptInt[55], 3);
    EXPECT_EQ(OptInt[31], 0);

    // The same zodiac again: the chart levels are left alone.
    ZodiaquesNiveaux = {3, 3, 3};
    const PageTechniques::Etat o2 = PageTechniques::Ouvrir(offre);
    EXPECT_EQ(PageTechniques::Accepter(o2, o2, offre), 0);
    EXPECT_EQ(ZodiaquesNiveaux[1], 3);
}

TEST_F(Techniques, StrengthsMethodsDetailAndRefusal)
{
    const PageTechniques::Offre offre = OffreUsuelle();
    PageTechniques::Etat e;
    e.methode = 6;
    e.zodiaque = 0;
    EXPECT_EQ(PageTechniques::Refus(e), 1994);
    e.zodiaque = 4;
    EXPECT_EQ(PageTechniques::Refus(e), 0);

    // Method 11 stores no detail whatever its box says.
    OptInt[38] = 15;
    OptInt[51] = 1;
    const PageTechniques::Etat o = PageTechniques::Ouvrir(offre);
    EXPECT_EQ(o.methode, 15);
    e = o;
    e.methode = 11;
    e.detail = true;
    PageTechniques::Accepter(o, e, offre);
    EXPECT_EQ(OptInt[38], 11);
    EXPECT_EQ(OptInt[51], 0);

    // A stored method that is not listed opens on the first one.
    OptInt[38] = 23;
    EXPECT_EQ(PageTechniques::Ouvrir(offre).methode, 0);

    // The factory choices: method 4, the first underlined one, not method 0.
    PageTechniques::Reinitialiser(e, offre);
    EXPECT_EQ(e.methode, 4);
    EXPECT_EQ(e.maisons, 0);
    EXPECT_EQ(e.zodiaque, 0);
    EXPECT_EQ(e.chx52, 1);
    EXPECT_EQ(e.deltaT, 1);
    EXPECT_TRUE(e.luneHelio);
}

TEST_F(Techniques, HouseSystemsCellsAndDomitudeButtons)
{
    EXPECT_EQ(PageTechniques::CelluleSysteme(1).ligne, 3);     // Koch, left column
    EXPECT_EQ(PageTechniques::CelluleSysteme(5).colonne, 1);   // equal houses from the Ascendant
    EXPECT_EQ(PageTechniques::CelluleSysteme(21).ligne, 9);
    EXPECT_EQ(PageTechniques::ValeurDomitude(0), 2);
    EXPECT_EQ(PageTechniques::ValeurDomitude(4), 8);
    EXPECT_EQ(PageTechniques::BoutonDomitude(7), 3);
    EXPECT_EQ(PageTechniques::BoutonDomitude(5), -1);
    // House strengths at the middle of the house: the box's caption.
    EXPECT_TRUE(PageTechniques::ForcesMaisonsOffertes(11));
    EXPECT_FALSE(PageTechniques::ForcesMaisonsOffertes(0));
    EXPECT_EQ(PageTechniques::TexteForcesMaisons(11), 5323);
    EXPECT_EQ(PageTechniques::TexteForcesMaisons(6), 5277);

    // A house system not offered becomes Placidus as the page opens.
    OptInt[1] = 19;
    EXPECT_EQ(PageTechniques::Ouvrir(OffreUsuelle()).maisons, 0);
    EXPECT_EQ(OptInt[1], 0);
}

}  // namespace essai_page_techniques
