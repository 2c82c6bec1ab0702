// The key vocabulary: abbreviations of signs and points, prefixes and letters per language.

#include "options/Options.h"
#include "texts/Abreviations.h"

#include <gtest/gtest.h>

namespace essai_abreviations {

namespace {

// Runs one row per language code through the table builder and reads the global tables straight
// after, because the next InitAbreviations call overwrites them.
TEST(Abreviations, SunInAriesAndTheLanguageEntries)
{
    struct Cas {
        int16_t langue;
        const char* soleil;
        const char* belier;
        const char* point17;
        const char* mc;
        const char* maison;
        const char* prefixe1;
        const char* prefixe3;
        const char* intro;
    } cas[] = {
        {1, "SOL", "BEL", "VPT", "MC.", "M", "ASP", "MAI", "M00"},
        {2, "SUN", "ARI", "VPT", "MH.", "H", "ASP", "HOU", "H00"},
        {3, "SOL", "ARI", "VPT", "MC.", "C", "SEG", "CAS", "C00"},
        {4, "SOL", "ARI", "VPT", "MC.", "C", "ASP", "CAS", "C00"},
        {5, "SON", "WID", "WID", "MC.", "H", "ASP", "MAI", "H00"},
        {6, "SOL", "BEL", "VPT", "MC.", "M", "ASP", "MAI", "M00"},
    };
    // The option is global and at 1 it swaps entries 2 and 3, so it is fixed before the tables are
    // built.
    OptInt[213] = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        GestionShowTextes::InitAbreviations(c.langue, true);
        EXPECT_EQ(TableAbreviations[0], QLatin1String(c.soleil));
        // Signs sit at negative indexes, Aries at -12 up to Pisces at -1: sign n counted from 0 is
        // entry n - 12, so Aquarius (10) is entry -2, "VER" in French.
        EXPECT_EQ(TableAbreviations[-12], QLatin1String(c.belier));
        // In language 5 this entry and Aries are both "WID", so an abbreviation alone does not
        // identify an index.
        EXPECT_EQ(TableAbreviations[17], QLatin1String(c.point17));
        EXPECT_EQ(TableAbreviations[19], QLatin1String(c.mc));
        EXPECT_EQ(LettreMaison, QLatin1String(c.maison));
        EXPECT_EQ(PrefixesClefs[1], QLatin1String(c.prefixe1));
        EXPECT_EQ(PrefixesClefs[2], QStringLiteral("SIG"));
        EXPECT_EQ(PrefixesClefs[3], QLatin1String(c.prefixe3));
        EXPECT_EQ(PrefixesClefs[7], QLatin1String(c.intro));
        EXPECT_EQ(TableAbreviations[22], QStringLiteral("DES"));
        EXPECT_EQ(TableAbreviations[46], QStringLiteral("PO."));
        // Index -13 lies just below the first sign; it, 23 and 55 can be read and give an empty
        // string in all six languages.
        EXPECT_TRUE(TableAbreviations[-13].isEmpty());
        EXPECT_TRUE(TableAbreviations[23].isEmpty());
        EXPECT_TRUE(TableAbreviations[55].isEmpty());
    }
    GestionShowTextes::InitAbreviations(1, true);
    // The house number is padded to two digits after the house letter, 5 giving "M05"; the "M00"
    // of the table above has the same form with number zero.
    EXPECT_EQ(GestionShowTextes::CodeMaisonTexte(5), QStringLiteral("M05"));
    EXPECT_EQ(TableAbreviations[-1], QStringLiteral("POI"));
    EXPECT_EQ(TableAbreviations[-2], QStringLiteral("VER"));
    EXPECT_EQ(TableAbreviations[13], QStringLiteral("NLS"));
    GestionShowTextes::InitAbreviations(2, true);
    EXPECT_EQ(TableAbreviations[13], QStringLiteral("SLN"));
    EXPECT_EQ(LettreMaitre, QStringLiteral("R"));
}

// The second argument of InitAbreviations picks the asteroid set: entry 29 is "BSU" with true and
// "SED" with false.
TEST(Abreviations, MercuryVenusExchangeAndAsteroidSets)
{
    OptInt[213] = 1;
    GestionShowTextes::InitAbreviations(1, true);
    EXPECT_EQ(TableAbreviations[2], QStringLiteral("VEN"));
    EXPECT_EQ(TableAbreviations[3], QStringLiteral("MER"));
    // Put back to 0 before the next build, since later tests read the same global option.
    OptInt[213] = 0;
    GestionShowTextes::InitAbreviations(3, true);
    EXPECT_EQ(TableAbreviations[27], QStringLiteral("GIU"));
    EXPECT_EQ(TableAbreviations[29], QStringLiteral("BSU"));
    for (int16_t langue : {1, 2, 3, 4, 5}) {
        GestionShowTextes::InitAbreviations(langue, false);
        EXPECT_EQ(TableAbreviations[29], QStringLiteral("SED"));
        EXPECT_EQ(TableAbreviations[26], QStringLiteral("HAU"));
    }
}

TEST(Abreviations, ALanguageOutsideTheTableLeavesItsEntriesEmpty)
{
    GestionShowTextes::InitAbreviations(1, true);
    // The French call just before fills the entries, so finding them empty shows that code 0
    // clears them rather than leaving the previous language in place.
    GestionShowTextes::InitAbreviations(0, true);
    for (int code : {-12, -1, 0, 9, 10, 14, 16, 17, 19, 20, 21, 26, 27, 28})
        EXPECT_TRUE(TableAbreviations[code].isEmpty()) << code;
    EXPECT_EQ(TableAbreviations[15], QStringLiteral("LNM"));
    EXPECT_EQ(TableAbreviations[29], QStringLiteral("BSU"));
    EXPECT_EQ(PrefixesClefs[3], QStringLiteral("MAI"));
    EXPECT_EQ(LettreMaison, QStringLiteral("M"));   // kept from the previous language
}

}  // namespace

}  // namespace essai_abreviations
