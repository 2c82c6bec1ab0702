// The wordings that the options store shows, against the French texts as they are quoted.
#include "options/AideDialogues.h"
#include "options/Onglets.h"
#include "options/OrbesTables.h"
#include "test_noms_commun.h"

namespace essai_noms_textes {

using namespace GestionOptions;

namespace {

// Loads the French texts and rebuilds the name tables before each test. Expected values here are
// literal wordings rather than look-ups by text number, so an altered text fails as well as a
// wrong number.
class TextesFR : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        // Must precede InitNomsZodiaque, which builds the names in the loaded language. A failed
        // load ends SetUp, and the test body is skipped.
        ASSERT_TRUE(m_langue.charge());
        InitNomsZodiaque();
    }
    void TearDown() override
    {
        CommandeOptions = 254;
        EtatNoms::TearDown();
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST_F(TextesFR, NamesQuotedInFrench)
{
    OptInt[56] = 2;
    // With option 56 at 2, the value 1 adds the night word to the name.
    JourNuitSlot[0] = 1;
    EXPECT_EQ(NomPoint(16), QStringLiteral("Part de Fortune Nocturne"));
    EXPECT_EQ(NomZodiaque(6), QString::fromUtf8("Sidéral 'Raman'"));
    EXPECT_EQ(NomSigne(0), QString::fromUtf8("Bélier"));
}

TEST_F(TextesFR, MenusAndTabsQuotedInFrench)
{
    EXPECT_EQ(LegendeMenuOptions(), QStringLiteral("&Options"));
    EXPECT_EQ(EntreesMenuOptions()[0].legende, QStringLiteral("&Graphisme et Affichage..."));
    OptInt[92] = 18;
    // Both options are set before the menu is built; entry 2 and the title suffix must then carry
    // the same wording.
    OptInt[62] = 3;
    const MenuMethodeOrbes m = ConstruireMenuMethodeOrbes();
    EXPECT_EQ(m.legendeMenu, QString::fromUtf8("&Méthode"));
    EXPECT_EQ(m.entrees[0].legende, QString::fromUtf8("&Simplifiée par Aspects"));
    EXPECT_EQ(m.entrees[1].legende, QString::fromUtf8("&Par Planètes et par Aspects"));
    EXPECT_EQ(m.entrees[2].legende, QStringLiteral("Orbes fixes Belsande"));
    EXPECT_EQ(m.entrees[3].legende, QString::fromUtf8("Par Planète * Planète * Aspect"));
    EXPECT_EQ(m.suffixeTitre, QStringLiteral(" (Orbes fixes Belsande)"));

    // Letters are case-sensitive and belong to their dialog: in dialog 1 'p' is Positions and 'P'
    // Planètes, while 'Z' reads differently in dialogs 1 and 8.
    struct Cas { int16_t dialogue; char lettre; const char* legende; };
    for (const Cas c : {Cas{0, 'T', "Temps"},
                        {0, 'P', "Pos."},
                        {0, 'A', "Asp."},
                        {1, 'G', "Général"},
                        {1, 'Z', "Zodiaque"},
                        {1, 'p', "Positions"},
                        {1, 'M', "Maisons"},
                        {1, 'P', "Planètes"},
                        {1, 'A', "Aspects"},
                        {4, 'D', "Divers"},
                        {8, 'Z', "Signes Zodiaque"}})
        EXPECT_EQ(TABS::LegendeOnglet(c.dialogue, QChar(c.lettre)), QString::fromUtf8(c.legende))
            << c.dialogue << c.lettre;
    // In dialog 5 the caption also depends on the preceding command: 'A' reads Cycles after 81 but
    // Transit/Transit after 113.
    CommandePrecedente = 81;
    EXPECT_EQ(TABS::LegendeOnglet(5, u'A'), QStringLiteral("Cycles"));
    CommandePrecedente = 113;
    EXPECT_EQ(TABS::LegendeOnglet(5, u'A'), QStringLiteral("Transit/Transit"));
    CommandePrecedente = 187;
    EXPECT_EQ(TABS::LegendeOnglet(5, u'B'), QStringLiteral("Progr./Progr."));
    CommandePrecedente = 0;
    TransitsSurNiveau3 = true;
    EXPECT_EQ(TABS::LegendeOnglet(5, u'N'), QString::fromUtf8("Sur thème de Niveau 3"));
    // The flag is global and would still change the 'N' caption in later calls.
    TransitsSurNiveau3 = false;

    const TableOrbes t = RemplirTableOrbes(true, 90, 2200, 300, 600, 400);
    // Only the start is compared, so whatever follows the word is left unchecked.
    EXPECT_TRUE(t.majeurs.legende.startsWith(QStringLiteral("Majeurs")));
    EXPECT_TRUE(t.mineurs.legende.startsWith(QStringLiteral("Mineurs")));
}

}  // namespace essai_noms_textes
