// The period of a forecast header and the point codes of text keys (the header variables
// themselves are tested through the program's installers, tests/e2e/test_entete_textes.cpp).

#include "outils_textes.h"

#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/EnteteTexte.h"

namespace essai_entete {

namespace {

// Checks two independent helpers of the text headers and keys. CodePeriodePrevision takes all it
// is given here as arguments, so a plain table of cases is enough. The point codes also depend on
// globals, the loaded abbreviation table and LangueTextesChoisie, which the second test sets
// itself.
TEST(CodePeriodePrevision, TheCommandAndTheChoiceLineChooseThePeriod)
{
    // For chart 437 the second character decides: "01" gives 4 and "02" gives 10, while a missing
    // or non-numeric one counts like 0 and gives 11. Command 554 comes first: with the same "01"
    // it gives 10, not 4.
    struct Cas {
        int16_t carte, commande;
        const char* ligne;
        int16_t code;
    } cas[] = {
        {424, 421, "", 10}, {529, 421, "", 10},
        // The dated forecast study: the second character of the choice line.
        {437, 421, "03", 11}, {437, 421, "00", 11}, {437, 421, "01", 4}, {437, 421, "02", 10},
        {437, 421, "07", 0}, {437, 421, "0", 11}, {437, 421, "0x", 11},
        {500, 421, "", 4}, {423, 421, "", 0}, {375, 421, "", 10}, {400, 421, "", 4},
        {83, 421, "", 0}, {332, 421, "", 0}, {106, 421, "", 10}, {78, 421, "", 4},
        // The biorhythms take the "du |1 au |2" period whatever the chart.
        {78, 554, "", 10}, {437, 554, "01", 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.carte << " " << c.commande << " \"" << c.ligne << '"');
        EXPECT_EQ(GestionShowTextes::CodePeriodePrevision(c.carte, c.commande, QString::fromLatin1(c.ligne)), c.code);
    }
}

TEST(CodesPointsTextes, TwoLetterCodesFollowTheChosenTextLanguage)
{
    const int16_t choisie = LangueTextesChoisie;
    OptInt[213] = 0;
    GestionShowTextes::InitAbreviations(1, true);
    struct Cas {
        int16_t choisie, point;
        const char* abrev;
    } cas[] = {
        {0, 0, "SO"}, {0, 12, "NL"}, {0, 17, "VP"}, {0, 19, "MC"},
        {2, 12, "NO"}, {2, 17, "AR"}, {2, 0, "SO"}, {2, 19, "MC"},
        {5, 0, "SO"}, {5, 12, "KN"}, {5, 17, "WI"}, {5, 19, "MC"}, {5, 1, "LU"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.choisie << " " << c.point);
        // The abbreviation table stays the one loaded above; changing this global alone turns
        // point 12 from NL into NO or KN.
        LangueTextesChoisie = c.choisie;
        EXPECT_EQ(GestionShowTextes::AbrevPoint(c.point), QLatin1String(c.abrev));
    }
    // The language is a global, so it is put back for the tests that follow.
    LangueTextesChoisie = choisie;
    // With no point (-1), types 1 and 2 give three blanks, which keep the width of a code, while
    // type 0 gives an empty string.
    EXPECT_EQ(GestionShowTextes::LibellePointParType(2, -1), QStringLiteral("   "));
    EXPECT_EQ(GestionShowTextes::LibellePointParType(1, -1), QStringLiteral("   "));
    EXPECT_EQ(GestionShowTextes::LibellePointParType(0, -1), QString());
    EXPECT_EQ(GestionShowTextes::LibellePointParType(1, 20), QStringLiteral("ASC"));
    EXPECT_EQ(GestionShowTextes::LibellePointParType(3, -12), QStringLiteral("BEL"));
    // An unknown type gives an empty string, not an error.
    EXPECT_EQ(GestionShowTextes::LibellePointParType(7, 0), QString());
    EXPECT_EQ(GestionShowTextes::CodeDePoint(50), QStringLiteral("LUN"));   // 48..55: the Moon
    EXPECT_EQ(GestionShowTextes::CodeDePoint(47), QString());
}

}  // namespace

}  // namespace essai_entete
