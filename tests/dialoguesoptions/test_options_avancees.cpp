// The advanced-users page's rules: the clock interval typed (1 to 60 seconds, halves to even),
// the whole numbers of 16-bit slots, the flags line of contextual information (worked examples of
// the page's description: "nnnnyyyyyy" switched off gives "yyynyyyyyy", an empty line "yyy" and
// seven blanks), and a record written with only what changed.
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "dialoguesoptions/OptionsAvancees.h"
#include "dialoguesoptions/OptionsTableaux.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/FichiersReglages.h"

#include <gtest/gtest.h>

namespace essai_options_avancees {

namespace {

// Unlike the size fields, the interval is never refused: what can't be read as a number counts as
// too low and gives 1, and a number followed by text keeps its number ("7 s" gives 7). The limit
// must hold before any narrowing, since 99999999999 fits no 32-bit integer and still has to give
// 60.
TEST(OptionsAvancees, TheClockIntervalIsBroughtIntoOneToSixtySeconds)
{
    const struct {
        const char* tape;
        int16_t secondes;
    } cas[] = {
        {"90", 60}, {"0", 1}, {"-4", 1}, {"1", 1}, {"60", 60}, {"61", 60}, {"30", 30},
        {"2.5", 2}, {"3.5", 4}, {"7 s", 7}, {"", 1}, {"abc", 1}, {"99999999999", 60},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        EXPECT_EQ(OptionsAvancees::SecondesHorloge(QString::fromLatin1(c.tape)), c.secondes);
    }
}

// Entier refuses what lies outside the bounds instead of bringing it to the nearest one. Both
// bounds are allowed, and halves go to the even neighbour: 120.5 gives 120, 121.5 gives 122.
TEST(OptionsAvancees, NumbersForSixteenBitSlotsAreWholeAndInRange)
{
    const struct {
        const char* tape;
        int bas, haut;
        int attendu;   // -1: refused
    } cas[] = {
        {"100", 50, 150, 100}, {"150", 50, 150, 150}, {"151", 50, 150, -1}, {"49", 50, 150, -1},
        {"120.5", 50, 150, 120}, {"121.5", 50, 150, 122}, {"", 50, 150, -1}, {"x", 0, 32767, -1},
        {"40000", 0, 32767, -1}, {"174", 0, 32767, 174}, {"-1", 0, 32767, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        const auto r = OptionsAvancees::Entier(QString::fromLatin1(c.tape), c.bas, c.haut);
        // The -1 can mark a refusal because no accepted row expects a negative number.
        if (c.attendu < 0) EXPECT_FALSE(r.has_value());
        else {
            // The assertion must come before the dereference, as reading an empty optional is
            // undefined; it ends the whole test at the first wrong refusal.
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, c.attendu);
        }
    }
}

// The switch sets the first three characters, y for true and n for false, and the rest keep their
// places. The result has ten characters: thirteen are cut to ten, and a single "y" is filled up
// with blanks.
TEST(OptionsAvancees, TheContextFlagsKeepTheirOtherCharacters)
{
    EXPECT_EQ(OptionsAvancees::DrapeauxContexte(QStringLiteral("nnnnyyyyyy"), true), QStringLiteral("yyynyyyyyy"));
    EXPECT_EQ(OptionsAvancees::DrapeauxContexte(QString(), true), QStringLiteral("yyy       "));
    EXPECT_EQ(OptionsAvancees::DrapeauxContexte(QStringLiteral("yyyyyyyyyyyyy"), false), QStringLiteral("nnnyyyyyyy"));
    EXPECT_EQ(OptionsAvancees::DrapeauxContexte(QStringLiteral("y"), false), QStringLiteral("nnn       "));
}

// The options, file settings and start code are globals shared by the whole test program, so each
// test starts from fixed values and puts the earlier ones back.
class Ecriture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fichiers = Fichiers;
        m_code = CodeDemarrage;
        m_int = {OptInt[50], OptInt[194], OptInt[232], OptInt[239]};
        OptInt[50] = 5;
        OptInt[194] = 100;
        OptInt[232] = 0;
        OptInt[239] = 0;
        CodeDemarrage = 0;
        Fichiers[65] = QStringLiteral("15");
        Fichiers[77] = QStringLiteral("nnnnyyyyyy");
        // Taken after the two settings above, so it is the state a test compares with; m_fichiers
        // holds the earlier state for TearDown.
        m_avant = Fichiers;
    }
    void TearDown() override
    {
        Fichiers = m_fichiers;
        CodeDemarrage = m_code;
        // An accepted record leaves its start code here, so it is set back to -1 for the next
        // test.
        OPNEW::CodeDemarrageSession = -1;
        OptInt[50] = m_int[0];
        OptInt[194] = m_int[1];
        OptInt[232] = m_int[2];
        OptInt[239] = m_int[3];
    }
    std::array<QString, kNombreFichiers> m_fichiers, m_avant;
    int32_t m_code = 0;
    std::array<int16_t, 4> m_int{};
};

TEST_F(Ecriture, AnUntouchedRecordWritesNothingAndAPreviewOnlyTheOptions)
{
    const OptionsAvancees::Etat ouvert = OptionsAvancees::Ouvrir();
    // A ratio below 20 shows 100; the file keeps its line while the user leaves it.
    EXPECT_EQ(ouvert.ovale, QStringLiteral("100"));
    // The same record as opened and as edited means no change. Ecrire has to compare the two
    // records, not the shown 100 with the stored "15", or an untouched page would overwrite that
    // line.
    EXPECT_TRUE(OptionsAvancees::Ecrire(ouvert, ouvert, true));
    EXPECT_TRUE(Fichiers == m_avant);
    EXPECT_EQ(Fichiers[65], QStringLiteral("15"));
    EXPECT_EQ(OptInt[50], 5);
    EXPECT_EQ(OptInt[194], 100);

    // Starting from a copy leaves just the four fields set below different from the opened record.
    OptionsAvancees::Etat e = ouvert;
    e.tailleFixe = QStringLiteral("120");
    e.traitsFins = true;
    e.horloge = QStringLiteral("90");
    e.cle = QStringLiteral("174");
    OptionsAvancees::Ecrire(ouvert, e, false);
    EXPECT_EQ(OptInt[194], 120);
    EXPECT_EQ(OptInt[232], 1);
    // The typed 90 passes through the same limit as SecondesHorloge.
    EXPECT_EQ(OptInt[50], 60);
    EXPECT_EQ(CodeDemarrage, 0);   // a preview leaves the start code and the file settings
    EXPECT_TRUE(Fichiers == m_avant);
}

TEST_F(Ecriture, TheStartCodeHoldsForTheSessionAndIsNotStoredWithTheOptions)
{
    const OptionsAvancees::Etat ouvert = OptionsAvancees::Ouvrir();
    OptionsAvancees::Etat e = ouvert;
    e.cle = QStringLiteral("174");
    EXPECT_TRUE(OptionsAvancees::Ecrire(ouvert, e, true));
    EXPECT_EQ(CodeDemarrage, 174);
    // The option slot keeps its 0 although the code is in force, which keeps it out of what is
    // stored with the options.
    EXPECT_EQ(OptInt[239], 0);
    EXPECT_EQ(OPNEW::CodeDemarrageSession, 174);
}

TEST(OptionsAvancees, OutOfRangeNumbersAreRefusedWithTheirReason)
{
    OptionsAvancees::Etat e;
    e.cle = QStringLiteral("0");
    e.tailleFixe = QStringLiteral("100");
    EXPECT_TRUE(OptionsAvancees::Refus(e).isEmpty());
    // Without this check an empty resource text would equal an empty answer, and the comparison
    // below would pass with nothing refused.
    ASSERT_FALSE(Ressources::Texte(8871).isEmpty());
    e.tailleFixe = QStringLiteral("400");
    EXPECT_EQ(OptionsAvancees::Refus(e), Ressources::Texte(8871));
    // Back in range, so that the start code is the one field left to refuse.
    e.tailleFixe = QStringLiteral("100");
    e.cle = QStringLiteral("70000");
    EXPECT_EQ(OptionsAvancees::Refus(e), Ressources::Texte(8872));
}

// The character size of the table windows: the worked examples of the tables page's description
// (45 refused, 150 accepted, 150.5 refused, 99.5 gives 100 and 98.5 gives 98).
TEST(OptionsTableaux, TheTableSizeIsAWholePercentFromSixtyToOneHundredFifty)
{
    // The range is tested on the number as typed, before rounding: 150.5 would round to 150 and
    // 59.9 to 60, yet both are refused. Blanks around the number and a percent sign after it are
    // accepted.
    const struct {
        const char* tape;
        int attendu;   // -1: refused
    } cas[] = {
        {"45", -1}, {"150", 150}, {"150.5", -1}, {"99.5", 100}, {"98.5", 98}, {"60", 60}, {"59.9", -1},
        {"", -1}, {"abc", -1}, {"-100", -1}, {" 120 ", 120}, {"120%", 120},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        const auto t = OptionsTableaux::Taille(QString::fromLatin1(c.tape));
        if (c.attendu < 0) EXPECT_FALSE(t.has_value());
        else {
            ASSERT_TRUE(t.has_value());
            EXPECT_EQ(*t, c.attendu);
        }
    }
}

TEST(OptionsTableaux, AFrameValueNoButtonShowsIsKeptAndAnUntouchedRecordWritesNothing)
{
    // No fixture restores this setting, so it is saved here and put back on the last line; the
    // EXPECT checks between don't stop the test before it.
    const auto memo = Fichiers[82];
    const std::array<int16_t, 2> options{OptInt[18], OptInt[185]};
    const int32_t couleur = OptCouleur[278];
    const struct {
        const char* valeur;
        int bouton;
    } cas[] = {{"", 0}, {"0", 0}, {"2", 2}, {"3", 3}, {"7", -1}, {"12", -1}, {"x", -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        Fichiers[82] = QString::fromLatin1(c.valeur);
        const OptionsTableaux::Etat e = OptionsTableaux::Ouvrir();
        EXPECT_EQ(e.complement, c.bouton);
        // An empty setting and "0" both show button 0, and 7, 12 and "x" all show none (-1), so
        // the stored text can't be rebuilt from the button. It survives because an unchanged
        // record leaves it alone.
        EXPECT_TRUE(OptionsTableaux::Ecrire(e, e, true));
        EXPECT_EQ(Fichiers[82], QString::fromLatin1(c.valeur));
    }
    EXPECT_EQ(OptInt[18], options[0]);
    EXPECT_EQ(OptInt[185], options[1]);
    EXPECT_EQ(OptCouleur[278], couleur);
    Fichiers[82] = memo;
}

}  // namespace

}  // namespace essai_options_avancees
