// The interpretation-text options page: which groups each command and text family show, the
// check of the field Txt1 when it is left, the refusals at OK, and what OK writes (only what the
// user changed; an orb coefficient of 0 shown as 20 is stored only on OK). Expected values from
// the page's description (its worked edge cases) and the language table.
#include "common/LangueChargee.h"
#include "core/Ressources.h"
#include "dialoguesoptions/OptionsTextes.h"
#include "dialoguesoptions/forms/FrmOptTextes.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace essai_options_textes {

namespace {

namespace OT = OptionsTextes;

// The tests write straight into the global option arrays, so the fixture captures the options
// before each test and puts them back in TearDown, which gtest runs even after a failed assertion.
class OptionsTextesEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        // With the C locale as default, the decimal point in the typed and expected texts does not
        // depend on the machine running the tests.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { m_options.Remettre(); }
    InstantaneOptions m_options;
};

TEST_F(OptionsTextesEssai, TheCommandAndTheTextFamilyChooseTheGroups)
{
    struct Cas {
        int16_t commande, famille;
        bool natal, famille1;
        OT::Champ1 champ1;
    };
    // The same text family appears with and without command 441 to show that the two inputs act
    // separately: family 1 gives the house field under 441 and under 329, but the natal group only
    // under 441.
    const Cas cas[] = {
        {441, 1, true, false, OT::Champ1::Maisons},  {329, 1, false, false, OT::Champ1::Maisons},
        {441, 2, true, false, OT::Champ1::Maisons},  {0, -1, false, true, OT::Champ1::Maisons},
        {441, 3, true, false, OT::Champ1::Orbe},     {0, 5, false, false, OT::Champ1::Orbe},
        {0, 4, false, false, OT::Champ1::Aucun},     {0, -2, false, false, OT::Champ1::Aucun},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande << " family " << c.famille);
        const OT::Etat e = OT::Ouvrir(c.commande, c.famille);
        EXPECT_EQ(e.natal, c.natal);
        EXPECT_EQ(e.famille1, c.famille1);
        EXPECT_EQ(e.champ1, c.champ1);
    }
}

TEST_F(OptionsTextesEssai, TheFieldLeftShowsHundredthsAndRefusesAboveThree)
{
    // Rounding to hundredths comes with trailing zeros dropped, so 3.004 becomes 3.00 and reads 3.
    // A minus sign is dropped, a comma counts as a decimal point, and text without a number gives
    // 0, which is accepted here and refused only at OK.
    const struct {
        const char* tape;
        const char* montre;   // nullptr: refused
    } cas[] = {
        {"2.567", "2.57"}, {"3.004", "3"}, {"3.5", nullptr}, {"-1.2", "1.2"},
        {"0,95", "0.95"},  {"abc", "0"},   {"3", "3"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        const auto r = OT::QuitterTexte1(QString::fromLatin1(c.tape));
        if (!c.montre) EXPECT_FALSE(r.has_value());
        else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, QString::fromLatin1(c.montre));
        }
    }
}

TEST_F(OptionsTextesEssai, AnOrbOfZeroOrAboveThreeAndACoefficientOutOfTheSlotAreRefused)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // Family 3 makes Txt1 an orb. Only texte1 changes in the loop, so the refusal can come from
    // nothing else.
    OT::Etat e = OT::Ouvrir(0, 3);
    const QString orbe = QStringLiteral("Réduire l'orbe, orbe maximum = 3°");   // text 2024 with 3
    for (const char* t : {"0", "3.2", "-4"}) {
        e.texte1 = QString::fromLatin1(t);
        EXPECT_EQ(OT::Refus(e), orbe) << t;
    }
    e.texte1 = QStringLiteral("0.95");
    EXPECT_TRUE(OT::Refus(e).isEmpty());
    OT::Etat f = OT::Ouvrir(0, -1);
    // 40000 is beyond 32767, the largest signed 16-bit value; a negative number, an empty box and
    // a fraction get the same refusal text.
    for (const char* t : {"40000", "-3", "", "12.5"}) {
        f.coefficient = QString::fromLatin1(t);
        EXPECT_EQ(OT::Refus(f), Ressources::Texte(8929)) << t;
    }
    f.coefficient = QStringLiteral("35");
    EXPECT_TRUE(OT::Refus(f).isEmpty());
}

TEST_F(OptionsTextesEssai, OkWritesOnlyWhatChangedAndTheShownCoefficientOfAZeroSlot)
{
    OptInt[252] = 1;
    OptInt[253] = 0;
    OptInt[254] = 0;
    OptInt2[72] = 0;
    OptInt[242] = 0;
    OptInt[16] = 1;
    // Ouvrir turns the stored 0 into a shown 20 in the returned state alone; the option keeps its
    // 0 until Ecrire runs.
    const OT::Etat o = OT::Ouvrir(441, -1);
    EXPECT_EQ(o.coefficient, QStringLiteral("20"));
    EXPECT_EQ(OptInt2[72], 0) << "opening changes no option";
    // Untouched: the shown coefficient of 20 is the only slot written.
    EXPECT_EQ(OT::Ecrire(o, o), 1);
    EXPECT_EQ(OptInt2[72], 20);
    EXPECT_EQ(OptInt[252], 1);
    OT::Etat e = o;
    e.luneNoire = 2;
    e.doublons = true;
    e.heure = 1;
    e.texte1 = QStringLiteral("2.5");   // a whole number of degrees, halves to even
    // The four writes are slots 252, 253, 242 and 16. The coefficient is not counted again,
    // because the first Ecrire already left 20 in its slot.
    EXPECT_EQ(OT::Ecrire(o, e), 4);
    EXPECT_EQ(OptInt[252], 2);
    EXPECT_EQ(OptInt[253], 1);
    EXPECT_EQ(OptInt[242], 1);
    EXPECT_EQ(OptInt[16], 2);
    // Families 3 and 5: the orb of harmonic 16 in hundredths of a degree.
    const OT::Etat h = OT::Ouvrir(0, 5);
    OT::Etat g = h;
    g.texte1 = QStringLiteral("0.95");
    OT::Ecrire(h, g);
    // In this family texte1 goes to an orb slot and is scaled, 0.95 x 100 = 95, where family -1
    // rounded it to whole degrees in OptInt[16].
    EXPECT_EQ(OptInt[size_t(Uranian::SlotOrbeHarmonique(16))], 95);
}

TEST_F(OptionsTextesEssai, ThePageShowsTheNatalGroupsOnlyAfterTheNatalCommandAndCancelWritesNothing)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    OptInt2[72] = 0;
    // Taken after slot 72 is set to 0, so the later comparison also catches a shown 20 that leaks
    // into the options.
    const auto avant = InstantaneOptions::Prendre();
    {
        FrmOptTextes f(441, -1);
        // The form is never shown, so isVisible would be false for every child; isVisibleTo tells
        // whether it would appear with its parent.
        EXPECT_TRUE(f.CadLIL->isVisibleTo(&f));
        EXPECT_TRUE(f.Cad2->isVisibleTo(&f));
        EXPECT_EQ(f.Txt2->text(), QStringLiteral("20"));
        EXPECT_EQ(f.ChxHr[1]->text(), Ressources::Texte(8932));
        f.ChkAspBis->click();
        // Cancel comes after a real change to a check box, and the form is destroyed at the end of
        // this block before the options are compared.
        f.CmdOP[1]->click();
    }
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
    // Neither command 441 nor family -1 applies here, so both kinds of group are hidden, while
    // family 2 still uses Txt1 for the houses.
    FrmOptTextes g(329, 2);
    EXPECT_FALSE(g.CadLIL->isVisibleTo(&g));
    EXPECT_FALSE(g.ChkAspBis->isVisibleTo(&g));
    EXPECT_FALSE(g.Cad2->isVisibleTo(&g));
    EXPECT_TRUE(g.Txt1->isEnabled());
}

}  // namespace

}  // namespace essai_options_textes
