// The three-character codes of scripts and queries, both ways, in the text languages. The expected
// numbers and codes are those of the program's published code tables (aspects, signs, houses,
// points, techniques, point categories) and of the language abbreviations of the text modules.

#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"

#include <QFile>
#include <gtest/gtest.h>

namespace essai_codes_script {

namespace {

// One row of the tables below. Some tables are checked both ways, others only from code to number
// or from number to code, because several codes have no exact inverse.
struct Code {
    int16_t nombre;
    const char* code;
};

class CodesScript : public ::testing::Test {
protected:
    // The abbreviations and key prefixes are global, so language 1 is loaded again before each
    // test of this fixture; the language test leaves other tables behind.
    void SetUp() override
    {
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
    }
    // The picture-name switch is global too; clearing it here keeps a test that sets it from
    // changing the codes read by the next one.
    void TearDown() override { CodesImagesPoints = false; }
};

TEST_F(CodesScript, EveryAspectCodeReadsBothWays)
{
    // Plain aspects are coded one below their number (10 is "A09"), up to 34. From 42 to 49 the
    // distance is 29 the other way (42 is "A71"), and "AS1" to "AS5" are the digit minus 37, so
    // "AS1" is -36.
    const Code cas[] = {
        {1, "A00"},  {2, "A01"},  {3, "A02"},  {4, "A03"},  {5, "A04"},  {6, "A05"},  {7, "A06"},  {9, "AM3"},
        {10, "A09"}, {11, "A10"}, {12, "A11"}, {13, "A12"}, {14, "A13"}, {15, "A14"}, {16, "AM2"}, {17, "A16"},
        {18, "A17"}, {19, "AM4"}, {20, "A19"}, {21, "A20"}, {22, "A21"}, {23, "A22"}, {24, "AM5"}, {25, "A24"},
        {26, "A25"}, {27, "A26"}, {28, "A27"}, {29, "A28"}, {30, "A29"}, {31, "A30"}, {32, "A31"}, {33, "A32"},
        {34, "A33"}, {35, "0NS"}, {36, "0SN"}, {37, "23N"}, {38, "23S"}, {39, "MMX"}, {40, "MMI"}, {41, "ANG"},
        {42, "A71"}, {43, "A72"}, {44, "A73"}, {45, "A74"}, {46, "A75"}, {47, "A76"}, {48, "A77"}, {49, "A78"},
        {-1, "A+0"}, {-2, "A--"}, {-3, "A++"}, {-4, "A-0"}, {-5, "AAA"}, {-16, "A**"}, {-36, "AS1"},
        {-35, "AS2"}, {-34, "AS3"}, {-33, "AS4"}, {-32, "AS5"},
    };
    for (const Code& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SC3::IndexDeCodeAspect(QString::fromUtf8(c.code)), c.nombre);
        EXPECT_EQ(SC3::CodeAspect(c.nombre), QString::fromUtf8(c.code));
    }
    // "A07", "A08", "A15", "A18" and "A23" are holes in the numbering: 8 has no code, and 9, 16,
    // 19 and 24 are written "AM3", "AM2", "AM4" and "AM5". The others try letter case and length.
    // Not found is -99, since -1 is a real aspect, "A+0".
    for (const char* absent : {"A07", "A08", "A15", "A18", "A23", "A34", "A70", "A79", "a00", "A0", "A000", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(SC3::IndexDeCodeAspect(QString::fromUtf8(absent)), -99);
    }
    // Numbers in the hole at 8 and just outside the coded runs, such as -31 and -37 around -36 to
    // -32, give an empty code.
    for (int16_t n : {0, 8, 50, -6, -31, -37})
        EXPECT_TRUE(SC3::CodeAspect(n).isEmpty()) << n;
}

TEST_F(CodesScript, FixedPointCodesReadBothWays)
{
    // Several codes differ by their last character only: "LS-" is 67, "LS0" is 87 and "LS." is 91.
    // The whole code, punctuation included, has to be compared.
    const Code cas[] = {
        {57, "SN-"},  {58, "A-V"},  {59, "SUM"},  {60, "VP-"},  {61, "LUP"},  {62, "VR-"},  {63, "UNP"},
        {64, "PTK"},  {65, "ES-"},  {66, "OU-"},  {67, "LS-"},  {68, "CS-"},  {69, "LL-"},  {70, "CL-"},
        {71, "CU-"},  {72, "HA-"},  {73, "ZE-"},  {74, "KR-"},  {75, "AP-"},  {76, "AD-"},  {77, "VU-"},
        {78, "PO-"},  {79, "NL0"},  {80, "NL1"},  {81, "LN0"},  {82, "LN1"},  {83, "LN2"},  {84, "LN3"},
        {85, "NS0"},  {86, "NS1"},  {87, "LS0"},  {88, "LS1"},  {89, "LS2"},  {90, "LS3"},  {91, "LS."},
        {92, "VLC"},  {93, "PR."},  {94, "LA."},  {95, "LM."},  {96, "GA."},  {97, "GM."},  {98, "ME."},
        {99, "FE."},  {100, "M/J"}, {101, "J/P"}, {102, "TPL"}, {103, "KOR"}, {119, "eSO"}, {120, "eLU"},
        {121, "ePF"}, {122, "EX0"}, {123, "EX1"}, {124, "EX2"}, {125, "EX3"}, {126, "EX4"}, {127, "EX5"},
        {128, "EX6"}, {129, "EX7"}, {130, "EX8"}, {131, "EX9"}, {159, "SYZ"}, {160, "LA1"}, {161, "LM1"},
        {162, "LA2"}, {163, "LM2"}, {164, "LA3"}, {165, "LM3"}, {166, "NLU"}, {167, "Tyc"}, {168, "Dai"},
        {169, "POL"}, {170, "NL-"}, {171, "1Q-"}, {172, "PL-"}, {173, "3Q-"}, {174, "NEM"}, {175, "YLA"},
        {184, "PH."}, {185, "GAC"}, {186, "MAX"}, {187, "GAP"}, {188, "BAC"}, {189, "PRS"}, {190, "BAK"},
        {200, "PL0"}, {201, "PPR"}, {202, "POS"}, {204, "EXA"}, {205, "MXX"}, {206, "AMA"},
    };
    for (const Code& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SC3::IndexDePoint(QString::fromUtf8(c.code)), c.nombre);
        EXPECT_EQ(SC3::CodeDePoint(c.nombre), QString::fromUtf8(c.code));
    }
    // Read as a number only, or written for a number only.
    EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("VPT")), 17);
    // These negative results do not write back as the same code: -2 is read from "PLX", but
    // CodeDePoint(-2) gives a sign, as checked below.
    EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("PLX")), -2);
    EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("LIS")), -3);
    // Asteroids are numbered from their own code plus 132: Ceres, 106, is 238.
    const Code seuls[] = {{238, "CER"}, {243, "CHI"}, {256, "ERI"}, {265, "HAU"}, {290, "MAK"}, {321, "SED"}};
    for (const Code& c : seuls) EXPECT_EQ(SC3::CodeDePoint(c.nombre), QString::fromUtf8(c.code)) << c.nombre;
    // Signs written as points run from -12 to -1, the sign's index being the number plus 12: -2
    // gives 10, Aquarius when Aries is 0.
    EXPECT_EQ(SC3::CodeDePoint(-2), QStringLiteral("VER"));   // a sign written as a point: Aquarius
    // The edge cases: the empty code, letter case, the points between the tables.
    EXPECT_EQ(SC3::IndexDePoint(QString()), -1);
    // Letter case counts: "eSO" is 119, but "ESO" is nothing.
    EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("ESO")), -1);
    EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("ex7")), -1);
    // These numbers lie at the edges of the gaps, 104 and 118 for instance between "KOR" (103) and
    // "eSO" (119), and -13 just below the signs.
    for (int16_t n : {47, 56, 104, 118, 132, 158, 176, 183, 191, 199, 207, -13})
        EXPECT_TRUE(SC3::CodeDePoint(n).isEmpty()) << n;
    // Eight numbers share one code, so reading "LUN" cannot return the number it was written from.
    for (int16_t n = 48; n <= 55; ++n) EXPECT_EQ(SC3::CodeDePoint(n), QStringLiteral("LUN")) << n;
}

// The codes that follow the text language: signs, houses, chart points and the house keyword.
TEST_F(CodesScript, LanguageCodesFollowTheTextLanguage)
{
    // Languages 3 and 4 agree on the house codes and differ in Pisces, so each row needs its own
    // tables loaded before it is checked.
    struct Cas {
        int16_t langue;
        const char* belier;
        const char* poissons;
        const char* soleil;
        const char* maison5;
        const char* motMaison;
    } cas[] = {
        {1, "BEL", "POI", "SOL", "M05", "MAI"},
        {2, "ARI", "PIS", "SUN", "H05", "HOU"},
        {3, "ARI", "PES", "SOL", "C05", "CAS"},
        {4, "ARI", "PIS", "SOL", "C05", "CAS"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        GestionShowTextes::InitAbreviations(c.langue, true);
        GestionShowTextes::InitPrefixesClefs(c.langue);
        EXPECT_EQ(SC3::IndexDeCodeSigne(QString::fromUtf8(c.belier)), 0);
        EXPECT_EQ(SC3::CodeSigne(0), QString::fromUtf8(c.belier));
        EXPECT_EQ(SC3::IndexDeCodeSigne(QString::fromUtf8(c.poissons)), 11);
        EXPECT_EQ(SC3::IndexDePoint(QString::fromUtf8(c.soleil)), 0);
        EXPECT_EQ(SC3::CodeDePoint(0), QString::fromUtf8(c.soleil));
        // Codes count houses from 1 and indexes from 0, so house "05" is index 4.
        EXPECT_EQ(SC3::IndexDeCodeMaison(QString::fromUtf8(c.maison5)), 4);
        EXPECT_EQ(SC3::CodeMaisonScript(4), QString::fromUtf8(c.maison5));
        // The bare house keyword is a point code, 203, missing from the fixed table above because
        // it changes with the language.
        EXPECT_EQ(SC3::IndexDePoint(QString::fromUtf8(c.motMaison)), 203);
        EXPECT_EQ(SC3::CodeDePoint(203), QString::fromUtf8(c.motMaison));
        // Every chart point with a code reads back as itself, except where a fixed code comes first.
        for (int16_t p = 0; p <= 46; ++p) {
            const QString code = SC3::CodeDePoint(p);
            // A chart point may have no code at all in the loaded tables, and an empty code would
            // read as -1.
            if (code.isEmpty()) continue;
            const int16_t lu = SC3::IndexDePoint(code);
            // When two numbers share a code, the reader returns one of them. That is accepted only
            // if the number found writes the same code and is either a lower chart point or one
            // beyond the chart points, above 46.
            if (lu != p) {
                EXPECT_EQ(SC3::CodeDePoint(lu), code) << p << " " << code.toStdString();
                EXPECT_TRUE(lu < p || lu > 46) << p;
            }
        }
        // Signs and houses get no such exception: their twelve codes must be distinct in each
        // language.
        for (int16_t s = 0; s < 12; ++s) EXPECT_EQ(SC3::IndexDeCodeSigne(SC3::CodeSigne(s)), s) << s;
        for (int16_t m = 0; m < 12; ++m) EXPECT_EQ(SC3::IndexDeCodeMaison(SC3::CodeMaisonScript(m)), m) << m;
        // The fixed codes, the same in every language.
        EXPECT_EQ(SC3::IndexDeCodeSigne(QStringLiteral("SG0")), 12);
        EXPECT_EQ(SC3::IndexDeCodeSigne(QStringLiteral("SG1")), 13);
        EXPECT_EQ(SC3::IndexDeCodeSigne(QStringLiteral("S^Z")), 17);
        EXPECT_EQ(SC3::IndexDeCodeMaison(QStringLiteral("M^Z")), 17);
        EXPECT_EQ(SC3::IndexDeCodeMaison(QStringLiteral("MA3")), 15);
        EXPECT_EQ(SC3::IndexDePoint(QStringLiteral("VPT")), 17);
    }
    // A code of one language is not found in another.
    GestionShowTextes::InitAbreviations(2, true);
    // Only the abbreviations change here; the key prefixes remain those of language 4, the last of
    // the loop. The value for "not found" depends on the reader: -99 for signs and aspects, -1 for
    // houses, points and techniques.
    EXPECT_EQ(SC3::IndexDeCodeSigne(QStringLiteral("BEL")), -99);
    EXPECT_EQ(SC3::IndexDeCodeMaison(QStringLiteral("M05")), -1);
    GestionShowTextes::InitAbreviations(1, true);
    EXPECT_EQ(SC3::IndexDeCodeSigne(QStringLiteral("bel")), -99);
    EXPECT_EQ(SC3::IndexDeCodeMaison(QStringLiteral("H05")), -1);
    // Signs have fixed codes at 12, 13 and 17 only, whereas houses fill 12 to 17 without a gap.
    const Code signes[] = {{12, "SG0"}, {13, "SG1"}, {17, "S^Z"}};
    for (const Code& c : signes) EXPECT_EQ(SC3::CodeSigne(c.nombre), QString::fromUtf8(c.code));
    const Code maisons[] = {{12, "MA0"}, {13, "MA1"}, {14, "MA2"}, {15, "MA3"}, {16, "MA4"}, {17, "M^Z"}};
    for (const Code& c : maisons) {
        EXPECT_EQ(SC3::CodeMaisonScript(c.nombre), QString::fromUtf8(c.code));
        EXPECT_EQ(SC3::IndexDeCodeMaison(QString::fromUtf8(c.code)), c.nombre);
    }
    // 14 to 16 are coded for houses but empty for signs, so the two ranges cannot be tested by one
    // common bound.
    for (int16_t n : {14, 15, 16, 18, -1}) EXPECT_TRUE(SC3::CodeSigne(n).isEmpty()) << n;
    for (int16_t n : {18, -1}) EXPECT_TRUE(SC3::CodeMaisonScript(n).isEmpty()) << n;
}

TEST_F(CodesScript, TechniqueCodes)
{
    // Numbers 18 to 117 are left out of this table because they are computed from "D" and a
    // number; "FO0" comes after them, at 125.
    const Code cas[] = {{1, "X00"},  {2, "X01"},  {3, "X02"},  {4, "X03"},  {5, "X04"},  {6, "Q01"},
                        {7, "Q02"},  {8, "Q03"},  {9, "Q04"},  {10, "T01"}, {11, "T02"}, {12, "T03"},
                        {13, "RET"}, {14, "DIR"}, {15, "FO1"}, {16, "FO2"}, {17, "FO3"}, {125, "FO0"}};
    for (const Code& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SC3::IndexDeCodeTechnique(QString::fromUtf8(c.code)), c.nombre);
        EXPECT_EQ(SC3::CodeTechnique(c.nombre), QString::fromUtf8(c.code));
    }
    // The number after "D" is added to 18, so "D5" and "D05" both give 23. "FO0123" is refused
    // rather than cut to "FO0", and a minus sign or a small "d" is refused as well.
    const Code lus[] = {{18, "D00"}, {117, "D99"}, {23, "D5"}, {23, "D05"}, {-1, "D0"}, {-1, "E00"},
                        {-1, "FO0123"}, {-1, "D-1"}, {-1, "d00"}, {-1, ""}};
    for (const Code& c : lus) EXPECT_EQ(SC3::IndexDeCodeTechnique(QString::fromUtf8(c.code)), c.nombre) << c.code;
    // Writing does not pad with a zero: 25 is 18 + 7 and gives "D7".
    const Code ecrits[] = {{18, "D0"}, {25, "D7"}, {117, "D99"}};
    for (const Code& c : ecrits) EXPECT_EQ(SC3::CodeTechnique(c.nombre), QString::fromUtf8(c.code));
    // 118 and 124 are the two ends of the gap before "FO0".
    for (int16_t n : {0, 118, 124, 126, -1}) EXPECT_TRUE(SC3::CodeTechnique(n).isEmpty()) << n;
    // Every code reads back, but "D0" (18), which lies below "D00" and reads as nothing.
    for (int16_t n = 19; n <= 117; ++n) EXPECT_EQ(SC3::IndexDeCodeTechnique(SC3::CodeTechnique(n)), n) << n;
}

TEST_F(CodesScript, PointCategoryCodesAndDegreeMarker)
{
    const Code cas[] = {{1, "ETO"},   {-27, "ANT"}, {-26, "CTA"}, {-25, "PER"}, {-24, "NOD"},
                        {-22, "GRM"}, {-21, "UFG"}, {-19, "EXT"}, {-18, "ECH"}, {-17, "AUT"},
                        {-12, "PLA"}, {-7, "MPT"},  {-5, "AST"},  {-2, "PTS"},  {-1, "PAR"}};
    for (const Code& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SC3::IndexDeCategoriePoint(QString::fromUtf8(c.code)), c.nombre);
        EXPECT_EQ(SC3::CodeCategoriePoint(c.nombre), QString::fromUtf8(c.code));
    }
    // Not found is -13 here, a number that no category of the table uses; -1 could not serve,
    // being "PAR".
    EXPECT_EQ(SC3::IndexDeCategoriePoint(QStringLiteral("XYZ")), -13);
    EXPECT_EQ(SC3::IndexDeCategoriePoint(QStringLiteral("eto")), -13);
    EXPECT_EQ(SC3::IndexDeCategoriePoint(QString()), -13);
    EXPECT_TRUE(SC3::CodeCategoriePoint(0).isEmpty());
    // Zero gives the degree sign, while the nonzero values tried, on both sides of zero, give the
    // caret.
    EXPECT_EQ(SC3::SymboleDegre(0), QStringLiteral("°"));
    EXPECT_EQ(SC3::SymboleDegre(1), QStringLiteral("^"));
    EXPECT_EQ(SC3::SymboleDegre(-3), QStringLiteral("^"));
}

TEST_F(CodesScript, GlyphPictureNamesAreEnglishWhileTheSwitchIsSet)
{
    // The French abbreviations stay loaded while the switch is set, so "SUN" and "ARI" below show
    // that it takes precedence over the text language.
    CodesImagesPoints = true;
    const Code cas[] = {{-12, "ARI"}, {-1, "PIS"}, {0, "SUN"}, {10, "NLN"}, {13, "PFO"},
                        {20, "MH."}, {21, "ASC"}, {22, "LNC"}};
    for (const Code& c : cas) EXPECT_EQ(SC3::CodeDePoint(c.nombre), QString::fromUtf8(c.code)) << c.nombre;
    // Point 23 has no English picture name and falls back on the loaded abbreviation.
    EXPECT_EQ(SC3::CodeDePoint(23), TableAbreviations[23]);
    // Clearing the switch is enough to get the French codes back without loading them again, so
    // the tables themselves were not altered.
    CodesImagesPoints = false;
    EXPECT_EQ(SC3::CodeDePoint(0), QStringLiteral("SOL"));
    EXPECT_EQ(SC3::CodeDePoint(-12), QStringLiteral("BEL"));
}

TEST(CartesPointsScript, ListNumbersToPointIndexesAndBack)
{
    // Not one to one: 20 and 23 both give 19, and 21 and 24 both give 20. Entry 27 stands for no
    // point and gives -1.
    const int16_t convertis[47] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 14, 15, 16, 10, 11,
                                   26, 27, 28, 13, 19, 20, 18, 19, 20, 21, 22, -1, 32, 33, 34, 30,
                                   31, 24, 25, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
    for (int16_t n = 0; n <= 46; ++n) EXPECT_EQ(SC1::ConvertirIndexPoint(n), convertis[n]) << n;
    // Out of range gives 0, the same result as entry 0, so a caller that must tell them apart has
    // to check the range itself.
    for (int16_t n : {-1, 47, 1000}) EXPECT_EQ(SC1::ConvertirIndexPoint(n), 0) << n;
    // An inverse for part of the list only: 10 converts to 12 and comes back as 10, but 23
    // converts to 19 and comes back as 20. Here -1 serves both for points 21 to 23 and for numbers
    // out of range.
    const int16_t remap[47] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  14, 15, 10, 19, 11, 12,
                               13, 23, 22, 20, 21, -1, -1, -1, 24, 25, 16, 17, 18, 29, 30, 31,
                               32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
    for (int16_t n = 0; n <= 46; ++n) EXPECT_EQ(SC1::RemapIndexPoint(n), remap[n]) << n;
    for (int16_t n : {-1, 47, 200}) EXPECT_EQ(SC1::RemapIndexPoint(n), -1) << n;
}

TEST(TableCodesScript, FaultyLinesAreSkippedWithTheirLineNumber)
{
    const QByteArray texte = "# comment\n"
                             "kind\tnumber\tcode\tway\n"
                             "aspect\t1\tA00\tboth\n"
                             "planet\t1\tA00\tboth\n"
                             "aspect\tx\tA00\tboth\n"
                             "aspect\t99999\tA00\tboth\n"
                             "aspect\t1\tA0\tboth\n"
                             "aspect\t1\tA00\tsideways\n"
                             "aspect\t1\tA00\n"
                             "point\t17\tVPT\tcode\r\n";
    QStringList fautes;
    const auto lignes = SC3::LireTableCodes(texte, &fautes);
    ASSERT_EQ(lignes.size(), 2u);
    // The way "code" means from code to number only, which is why "VPT" reads as 17 but is not
    // checked as the code written for 17.
    EXPECT_EQ(lignes[1].sens, SC3::LigneCode::Sens::VersNombre);
    ASSERT_EQ(fautes.size(), 6);
    EXPECT_TRUE(fautes[0].startsWith(QStringLiteral("line 4: unknown kind"))) << fautes[0].toStdString();
    EXPECT_TRUE(fautes[5].startsWith(QStringLiteral("line 9: 3 columns"))) << fautes[5].toStdString();
    QStringList entete;
    // One wrong column name in the header is a fault by itself, even with no row after it.
    SC3::LireTableCodes("kind\tnumero\tcode\tway\n", &entete);
    EXPECT_EQ(entete.size(), 1);
    // The shipped table reads without a fault.
    QFile f(QStringLiteral(":/scripts/CodesScript.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList aucune;
    // Equal sizes show that the table in use holds as many rows as a fresh reading of the
    // resource.
    EXPECT_EQ(SC3::LireTableCodes(f.readAll(), &aucune).size(), SC3::TableCodes().size());
    EXPECT_TRUE(aucune.isEmpty()) << aucune.join(u'\n').toStdString();
    // Two empty tables would also have equal sizes; this lower bound rules that out.
    EXPECT_GT(SC3::TableCodes().size(), 150u);
}

}  // namespace

}  // namespace essai_codes_script
