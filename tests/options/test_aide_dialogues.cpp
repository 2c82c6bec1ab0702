// Dialog helpers: placing, the Options menu, the orb-method menu and the fitting of texts.
#include "options/AideDialogues.h"
#include "test_noms_commun.h"

namespace essai_aide_dialogues {

using namespace GestionOptions;

namespace {

class AideDialogues : public EtatNoms {
protected:
    void SetUp() override
    {
        // The base class prepares its state first, so the two values set after it are the ones the
        // tests start from. A test may therefore leave the frame height at 120 without moving the
        // next one's figures.
        EtatNoms::SetUp();
        CommandeOptions = 254;
        HauteurCadreFenetre = 0;
    }
    void TearDown() override
    {
        CommandeOptions = 254;
        EtatNoms::TearDown();
    }
    // Each character 100 twips wide.
    static double Largeur(const QString& t) { return 100.0 * t.size(); }
};

}  // namespace

TEST_F(AideDialogues, PlacingNeverNegative)
{
    // The left edge is half the free width, (12000 - 6001) / 2 = 2999.5, cut down to 2999. The top
    // is not the true middle: half the free height would be 2500, and the dialog sits higher, at
    // 1750.
    Rectangle r = PositionCentree(12000, 9000, 6001, 4000);
    EXPECT_EQ(r.left, 2999);
    EXPECT_EQ(r.top, 1750);
    r = PositionCentree(5000, 3000, 8000, 6000);   // larger than the main window
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    r = PositionFenetreDroite(500, 19200, 14400, 2400);
    EXPECT_EQ(r.left, 3660);
    EXPECT_EQ(r.top, 1250);
    EXPECT_EQ(r.width, 19200 - 3660 - 2400);
    EXPECT_EQ(r.height, 14400 - 1250 - 460);
    HauteurCadreFenetre = 120;
    // The 240 is twice the frame height of 120 set just above.
    EXPECT_EQ(HauteurDialogueOptions(5000, 400), 5000 + 880 + 240);
}

TEST_F(AideDialogues, OptionsMenu)
{
    CommandeOptions = 261;
    std::array<EntreeMenuOptions, 12> e = EntreesMenuOptions();
    EXPECT_EQ(e[2].commande, 261);
    EXPECT_FALSE(e[2].actif);   // the dialog being shown is greyed
    EXPECT_TRUE(e[0].actif);
    EXPECT_TRUE(e[0].visible);
    EXPECT_EQ(e[0].legende, Ressources::TextePartie(1179, 1));
    EXPECT_EQ(e[11].tag, QStringLiteral("418"));
    EXPECT_EQ(e[11].aide, 418);
    EXPECT_EQ(IndexMenuOptionsOrbes, 2);
    // Entries whose command cannot run are hidden; captions come from the title text.
    Voisins.TitreCommandeDe = [](int16_t c) {
        TitreCommande = 1000 + c;
        return c != 265 && c != 504;
    };
    // The entries are returned by value, so the menu must be built again to see the new answers.
    e = EntreesMenuOptions();
    EXPECT_FALSE(e[8].visible);
    EXPECT_FALSE(e[10].visible);
    EXPECT_TRUE(e[9].visible);
    EXPECT_EQ(e[9].texteTitre, 1502);
    ChoisirEntreeMenuOptions(e[3]);
    EXPECT_EQ(CommandeOptions, 262);
}

TEST_F(AideDialogues, OrbMethodMenu)
{
    struct Cas { int16_t ecole; int16_t methode; int entrees; int cochee; };
    // Menu position and stored method differ for the last two entries: method 3 ticks entry 2 and
    // method 2 ticks entry 3. A cochee of -1 means that no entry is ticked, as for method 7.
    const Cas cas[] = {{18, 3, 4, 2}, {18, 2, 4, 3}, {23, 0, 2, 0}, {0, 1, 3, 1}, {0, 3, 3, -1}, {0, 7, 3, -1}};
    for (const Cas& c : cas) {
        OptInt[92] = c.ecole;
        OptInt[62] = c.methode;
        const MenuMethodeOrbes m = ConstruireMenuMethodeOrbes();
        int visibles = 0, cochee = -1;
        for (int i = 0; i < 4; ++i) {
            if (m.entrees[i].visible) ++visibles;
            if (m.entrees[i].cochee) cochee = i;
        }
        EXPECT_EQ(visibles, c.entrees) << c.ecole << " " << c.methode;
        EXPECT_EQ(cochee, c.cochee) << c.ecole << " " << c.methode;
        // Entry 0 adds nothing to the title even when it is ticked, hence the strict comparison.
        if (cochee > 0) EXPECT_EQ(m.suffixeTitre, QStringLiteral(" (") + m.entrees[cochee].legende + u')');
        else EXPECT_TRUE(m.suffixeTitre.isEmpty());
    }
    OptInt[92] = 18;
    EXPECT_EQ(ConstruireMenuMethodeOrbes().entrees[2].aide, 2300);
    // The argument is the menu position, so the same exchange applies when writing: 2 stores 3, 3
    // stores 2, and 1 stays 1. The call also moves CommandeOptions from 254 to 261.
    SetMethodeOrbes(2);
    EXPECT_EQ(OptInt[62], 3);
    EXPECT_EQ(CommandeOptions, 261);
    SetMethodeOrbes(3);
    EXPECT_EQ(OptInt[62], 2);
    SetMethodeOrbes(1);
    EXPECT_EQ(OptInt[62], 1);
}

TEST_F(AideDialogues, FittingTexts)
{
    // Largeur is static so that it can be passed as a plain function, without a test object.
    const MesureTexte l = &AideDialogues::Largeur;
    // 30 is taken off the width first, then what the kind of control needs. With a height of 315
    // instead of 300, the same box gets 970 * 1.5 = 1455 and the 280 is not taken off.
    EXPECT_EQ(PlaceLegende(GenreControle::Case, 1000, 300, false, false), 970 - 280);
    EXPECT_EQ(PlaceLegende(GenreControle::Case, 1000, 315, false, false), 970 * 1.5);
    EXPECT_EQ(PlaceLegende(GenreControle::Bouton, 1000, 300, true, true), 970 - 65 - 20 - 40);
    EXPECT_EQ(PlaceLegende(GenreControle::Option, 1000, 300, false, false), 690);
    // 690 twips hold six characters of 100; a seventh would need 700.
    EXPECT_EQ(AjusterLegende(GenreControle::Option, 1000, 300, false, false, QStringLiteral("Abcdefghij"), l),
              QStringLiteral("Abcdef"));
    // The accelerator sign is not shown: its width is given back.
    EXPECT_EQ(AjusterLegende(GenreControle::Option, 1000, 300, false, false, QStringLiteral("&bcdefghij"), l),
              QStringLiteral("&bcdefg"));
    EXPECT_EQ(DebutTenant(QStringLiteral("Xyz"), 10, l), QStringLiteral("X"));   // at least one character
    EXPECT_EQ(DebutTenant(QString(), 10, l), QString());
    // The limit is inclusive: "un deux" measures exactly 700. At 650 the cut would fall inside
    // "deux", so it goes back to the end of "un".
    EXPECT_EQ(CouperTexteMot(700, QStringLiteral("un deux trois"), l), QStringLiteral("un deux"));
    EXPECT_EQ(CouperTexteMot(650, QStringLiteral("un deux trois"), l), QStringLiteral("un"));
    EXPECT_EQ(CouperTexteMot(250, QStringLiteral("un deux trois"), l), QStringLiteral("un"));
    // A first word that is too wide stays whole, here 1900 twips for 300, as there is no earlier
    // word to cut after. A leading space does not count as a cut, which would leave nothing.
    EXPECT_EQ(CouperTexteMot(300, QStringLiteral("anticonstitutionnel"), l), QStringLiteral("anticonstitutionnel"));
    EXPECT_EQ(CouperTexteMot(300, QStringLiteral(" anticonstitutionnel"), l), QStringLiteral(" anticonstitutionnel"));

    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[14] = QStringLiteral("Lune");
    QString t = QStringLiteral("rien");
    // Index 0 reads NomsPoints[13] and index 1 reads NomsPoints[14]. The full name replaces t,
    // while the shortened text is only returned. With -1, t itself is measured and left unchanged.
    EXPECT_EQ(TronquerTexteLargeur(350, 0, t, l), QStringLiteral("Sol"));
    EXPECT_EQ(t, QStringLiteral("Soleil"));
    t = QStringLiteral("Texte libre");
    EXPECT_EQ(TronquerTexteLargeur(50, -1, t, l), QStringLiteral("T"));
    EXPECT_EQ(t, QStringLiteral("Texte libre"));
    TronquerTexteLargeur(1000, 1, t, l);
    EXPECT_EQ(t, QStringLiteral("Lune"));
}

}  // namespace essai_aide_dialogues
