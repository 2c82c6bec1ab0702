// The method choice dialog: the methods each caller is offered (four equivalence methods, seven
// under start code 319, the four periods methods), a stored method not offered opening on the
// first one without changing the option, and what OK and Cancel write. Expected captions from the
// language table (texts 5488 to 5494, the coordinate suffixes of the positions).
#include "common/LangueChargee.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "dialoguesoptions/ChoixMethode.h"
#include "dialoguesoptions/forms/Chx1.h"
#include "options/Options.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace essai_choix_methode {

namespace {

// The tests write the global options and start code, which other tests in the same program share.
// Both are saved before each test and put back after it, even when an ASSERT ends the test early.
class ChoixMethodeEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        m_code = CodeDemarrage;
    }
    void TearDown() override
    {
        m_options.Remettre();
        CodeDemarrage = m_code;
    }
    InstantaneOptions m_options;
    int32_t m_code = 0;
};

TEST_F(ChoixMethodeEssai, EachCallerIsOfferedItsMethods)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    struct Cas {
        int16_t commande, carte;
        int32_t code;
        ChoixMethode::Cas cas;
        size_t nombre;
    };
    // Command 597 gets four methods, or seven under start code 319; command 501 gets its four with
    // carte 83 and none with 78.
    const Cas cas[] = {
        {597, 0, 0, ChoixMethode::Cas::Equivalence, 4},
        {597, 83, 319, ChoixMethode::Cas::Equivalence, 7},
        {501, 83, 0, ChoixMethode::Cas::Periodes, 4},
        {501, 78, 0, ChoixMethode::Cas::Aucun, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.carte << " " << c.code);
        // Set before Ouvrir, which takes the start code from this global and not as an argument.
        CodeDemarrage = c.code;
        const ChoixMethode::Etat e = ChoixMethode::Ouvrir(c.commande, c.carte);
        EXPECT_EQ(e.cas, c.cas);
        EXPECT_EQ(e.methodes.size(), c.nombre);
    }
    CodeDemarrage = 319;
    // Carte is 0 here and index 6 is still read below: the start code, not the carte, brings the
    // longer list.
    const ChoixMethode::Etat e = ChoixMethode::Ouvrir(597, 0);
    EXPECT_EQ(e.methodes[0].legende, QStringLiteral("Déclinaison Héliocentrique montante ou descendante (eh)"));
    EXPECT_EQ(e.methodes[2].legende, QStringLiteral("Quartes saisonnières (6h <= AR <= 18h) (e)"));
    EXPECT_EQ(e.methodes[6].legende, QStringLiteral("Azimut (az)"));
    EXPECT_EQ(e.methodes[0].info,
              QStringLiteral("Suivant sens de la Déclinaison Héliocentrique montante ou descendante"));
    EXPECT_TRUE(e.methodes[2].souligne);
    EXPECT_EQ(ChoixMethode::Ouvrir(501, 83).methodes[3].legende, Ressources::Texte(5464));
}

TEST_F(ChoixMethodeEssai, AMethodNotOfferedOpensOnTheFirstAndOnlyOkChangesTheOption)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    CodeDemarrage = 0;
    // Four methods have indexes 0 to 3, so 5 is not among them.
    OptInt[279] = 5;
    {
        Chx1 d(597, 0);
        ASSERT_EQ(d.Options.size(), size_t(4));
        EXPECT_TRUE(d.Options[0]->isChecked());
        // The dialog is never shown, so isVisible would be false for every button; isVisibleTo
        // tells whether this one was hidden itself.
        EXPECT_FALSE(d.CmdOP[2]->isVisibleTo(&d));
        d.Options[3]->click();
        d.CmdOP[1]->click();
    }
    // Neither opening on the first method nor clicking the fourth has written anything.
    EXPECT_EQ(OptInt[279], 5) << "Cancel keeps the stored method";
    OptInt[267] = 9;
    {
        Chx1 d(501, 83);
        EXPECT_TRUE(d.Options[0]->isChecked());
        d.Options[2]->click();
        d.CmdOP[0]->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(OptInt[267], 2);
    // Each case has its own option: accepting a periods method wrote 267 and left 279 alone.
    EXPECT_EQ(OptInt[279], 5);
    const ChoixMethode::Etat e = ChoixMethode::Ouvrir(597, 0);
    // The option still holds 5 while the first method is shown, so accepting index 0 counts as a
    // change. Opened again, the state starts from the stored 0, and the same choice returns false.
    EXPECT_TRUE(ChoixMethode::Accepter(e, 0)) << "OK on the method shown stores it";
    EXPECT_EQ(OptInt[279], 0);
    EXPECT_FALSE(ChoixMethode::Accepter(ChoixMethode::Ouvrir(597, 0), 0)) << "an unchanged method is not written";
}

}  // namespace

}  // namespace essai_choix_methode
