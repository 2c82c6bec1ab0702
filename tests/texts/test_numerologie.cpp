// Numerology: the worked examples of the life path (master numbers 11 and 22 kept where they
// appear), the letter values and vowels of names (accents folded, other signs ignored), the
// personal year, the reduction rules, and the birth read from chart slot 0 with its local offset.
// Reference values: the digit sums done by hand beside each case.

#include "core/CartesSlots.h"
#include "texts/Numerologie.h"

#include <gtest/gtest.h>

namespace essai_numerologie {

namespace {

TEST(Numerologie, TheLifePathKeepsTheMasterNumbersWhereTheyAppear)
{
    struct Cas {
        int an, mois, jour, chemin;
    } cas[] = {
        // 2+9+1+2+1+9+8+7 = 39 -> 12 -> 3; 12+29+1987 = 2028 -> 12 -> 3.
        {1987, 12, 29, 3},
        // 19040 1950: 1+9+4+1+9+5 = 29 -> 11 (kept); 4+19+1950 = 1973 -> 20 -> 2.
        {1950, 4, 19, 11},
        // 1+9+6+1+9+5 = 31 -> 4; 6+19+1950 = 1975 -> 22 (kept).
        {1950, 6, 19, 22},
        // 1012000: 1+1+2 = 4; 1+1+2000 = 2002 -> 4. 2 June 1946: 2061946 -> 28 -> 10 -> 1;
        // 6+2+1946 = 1954 -> 19 -> 10 -> 1.
        {2000, 1, 1, 4}, {1946, 6, 2, 1},
        // 5061990 -> 30 -> 3; 6+5+1990 = 2001 -> 3. 15 August 1990: 15081990 -> 33 -> 6 (33 is
        // reduced); 8+15+1990 = 2013 -> 6.
        {1990, 6, 5, 3}, {1990, 8, 15, 6},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.jour << "/" << c.mois << "/" << c.an);
        EXPECT_EQ(Numero::NombresDe(c.an, c.mois, c.jour, QString(), QString(), 2025).CheminDeVie, c.chemin);
    }
}

TEST(Numerologie, TheLettersOfTheNamesAreSummedByKind)
{
    // MARTIN: M4 A1 R9 T2 I9 N5 = 30, vowels A I = 10; ANNE: A1 N5 N5 E5 = 16, vowels A E = 6.
    const Numero::Nombres r = Numero::NombresDe(1990, 5, 15, QStringLiteral("Martin"), QStringLiteral("Anne"), 2026);
    EXPECT_EQ(r.TotalNom, 30);
    EXPECT_EQ(r.TotalPrenom, 16);
    EXPECT_EQ(r.TotalLettres, 46);
    EXPECT_EQ(r.TotalVoyelles, 16);
    EXPECT_EQ(r.TotalConsonnes, 30);
    // Values: 1 A A, 2 T, 4 M, 5 N N N E, 9 R I; 3, 6, 7 and 8 are missing numbers.
    const std::array<int16_t, 10> comptes{0, 2, 1, 0, 1, 4, 0, 0, 0, 2};
    EXPECT_EQ(r.ComptesValeurs, comptes);

    struct Cas {
        const char* nom;
        int total, voyelles;
    } cas[] = {
        {"\u00c9lo\u00efse", 5 + 3 + 6 + 9 + 1 + 5, 5 + 6 + 9 + 5},   // É as E, ï as I
        {"Yves", 7 + 4 + 5 + 1, 7 + 5},                                // Y a vowel worth 7
        {"O'Neil-Smith", 6 + 5 + 5 + 9 + 3 + 1 + 4 + 9 + 2 + 8, 6 + 5 + 9 + 9},
        {"\u00c6\u00d8", 0, 0},                                        // letters without a plain form
        {" - ' ", 0, 0},
        {"", 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Numero::Nombres n = Numero::NombresDe(1990, 5, 15, QString::fromUtf8(c.nom), QString(), 2026);
        EXPECT_EQ(n.TotalNom, c.total);
        EXPECT_EQ(n.TotalVoyelles, c.voyelles);
        EXPECT_EQ(n.TotalPrenom, 0);
    }
}

TEST(Numerologie, TheReductionRules)
{
    struct Cas {
        int n, reduire, racine, annee, index;
    } cas[] = {
        {0, 0, 0, 0, 0},       {9, 9, 9, 9, 9},        {11, 11, 2, 2, 10},    {22, 22, 4, 4, 11},
        {29, 11, 2, 2, 29},   {33, 6, 6, 6, 33},      {38, 11, 2, 2, 38},    {1975, 22, 4, 22, 1975},
        {2048, 5, 5, 23, 2048}, {99, 9, 9, 9, 99},     {100, 1, 1, 1, 100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Numero::Reduire(c.n), c.reduire);
        EXPECT_EQ(Numero::RacineNumerique(c.n), c.racine);
        EXPECT_EQ(Numero::ReduireAnnee(c.n), c.annee);
        EXPECT_EQ(Numero::IndexTexteNombre(c.n), c.index);
        // The year's reduction followed by the digital root is the digital root.
        EXPECT_EQ(Numero::RacineNumerique(Numero::ReduireAnnee(c.n)), Numero::RacineNumerique(c.n));
    }
    EXPECT_EQ(Numero::SommeChiffres(1975), 22);
}

TEST(Numerologie, ThePersonalYear)
{
    // 2025 + 8 + 15 = 2048 -> digital root 5; 2026 + 5 + 15 = 2046 -> 3.
    EXPECT_EQ(Numero::NombresDe(1990, 8, 15, QString(), QString(), 2025).AnneePersonnelle, 5);
    EXPECT_EQ(Numero::NombresDe(1990, 5, 15, QString(), QString(), 2026).AnneePersonnelle, 3);
}

// The birth of chart slot 0: its local date with the offset (29 December 1987 at 23:00 UT, two
// hours east: 30 December, 3+0+1+2+1+9+8+7 = 31 -> 4; 12+30+1987 = 2029 -> 13 -> 4).
TEST(Numerologie, TheBirthOfSlotZeroIsReadAtItsLocalTime)
{
    const double jour = JourJulienSlot[0];
    const float decalage = DecalageUTSlot[0];
    const int16_t calendrier = CalendrierSlot[0];
    // JD 2447159.4583333 is 1987-12-29 23:00 UT (day numbers count from J2000).
    JourJulienSlot[0] = 2447159.4583333 - 2451545.0;
    CalendrierSlot[0] = 0;
    DecalageUTSlot[0] = 99;
    Numero::CalculerNombres(QStringLiteral("Martin"), QStringLiteral("Anne"), 2026);
    EXPECT_EQ(Numero::Resultats.CheminDeVie, 3);
    DecalageUTSlot[0] = 2;
    Numero::CalculerNombres(QStringLiteral("Martin"), QStringLiteral("Anne"), 2026);
    EXPECT_EQ(Numero::Resultats.CheminDeVie, 4);
    EXPECT_EQ(Numero::Resultats.TotalLettres, 46);
    JourJulienSlot[0] = jour;
    DecalageUTSlot[0] = decalage;
    CalendrierSlot[0] = calendrier;
}

}  // namespace

}  // namespace essai_numerologie
