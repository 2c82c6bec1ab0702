// The formatter of angles, hours and durations, and the coordinate texts.

#include "test_miseenforme_fixture.h"

#include "core/Vb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_miseenforme_angles {

using namespace MiseEnForme;

namespace {

struct CasAngle {
    double valeur;
    int16_t code;
    const char* attendu;
};

void Verifier(std::initializer_list<CasAngle> cas)
{
    for (const CasAngle& c : cas)
        EXPECT_EQ(FormatAngle(c.valeur, c.code), QString::fromUtf8(c.attendu)) << c.valeur << " code " << c.code;
}

}  // namespace

TEST(MiseEnFormeAngles, ZodiacPositionsAndTheirSign)
{
    TextesDeTest textes;
    Verifier({{123.456789, 0, "03"}, {123.456789, 1, "03°27"}, {123.456789, 2, "03°27'24"}, {123.456789, 3, "03°"},
              {123.456789, 4, "03°27'"}, {123.456789, 5, "03°27'24\""}, {123.456789, 6, "03°27'24\"44"},
              {123.456789, 7, "03° 27' "}, {123.456789, 8, "03° 27' 24\""}, {123.456789, 9, "03°2724"},
              {123.456789, 103, "03°"}, {123.456789, 107, "03° 27' "}});
    FormatAngle(123.456789, 4);
    EXPECT_EQ(SigneDernierFormat, 5);   // Leo

    // A value that rounds up to the end of a sign is 00° of the next sign.
    EXPECT_EQ(FormatAngle(29.99999, 4), QString::fromUtf8("00°00'"));
    EXPECT_EQ(SigneDernierFormat, 2);
    EXPECT_EQ(FormatAngle(359.9999, 4), QString::fromUtf8("00°00'"));
    EXPECT_EQ(SigneDernierFormat, 1);
    FormatAngle(-15.0, 4);
    EXPECT_EQ(SigneDernierFormat, 12);   // -15° is in Pisces
}

TEST(MiseEnFormeAngles, AValueThatIsNotANumberHasNoText)
{
    // The midpoint of a point never computed: its longitude is NaN, and so is any reduction of it.
    TextesDeTest textes;
    for (int16_t code : {int16_t(0), int16_t(4), int16_t(34), int16_t(103), int16_t(-12)}) {
        EXPECT_EQ(FormatAngle(std::nan(""), code), QString()) << code;
        EXPECT_EQ(FormatAngle(HUGE_VAL, code), QString()) << code;
    }
}

TEST(MiseEnFormeAngles, SignsOfAnInvertedChart)
{
    TextesDeTest textes;
    MiseEnForme::services.SignesInversesSlot = [](int16_t slot) { return slot == 2; };
    textes.tableaux.SlotCourant = 2;
    FormatAngle(123.456789, 4);
    EXPECT_EQ(SigneDernierFormat, 11);   // Leo shown as Aquarius
    textes.tableaux.SlotCourant = 0;
    FormatAngle(123.456789, 4);
    EXPECT_EQ(SigneDernierFormat, 5);
}

TEST(MiseEnFormeAngles, LongitudesAndAngles)
{
    TextesDeTest textes;
    Verifier({{123.456789, 14, "123°27'"}, {123.456789, 34, "123°27'"}, {123.456789, 44, "23°27'"},
              {123.456789, 54, "123°27'"}, {123.456789, 64, "123°27'"}, {123.456789, 36, "123°272444"},
              {359.9999, 14, "000°00'"}, {5.5, 10, "006"}, {-30, 14, "330°00'"}, {725.25, 34, "5°15'"},
              {-10.99, 64, "-10°58'"}, {-10.99, 54, "-010°58'"}, {1234.5, 62, "1234°30'00"}});
    EXPECT_EQ(FormatAngleSigne(-10.99, 64), QString::fromUtf8("-10°59'"));
    EXPECT_EQ(FormatAngleSimple(2.35f, 11), QString::fromUtf8("002°21"));
    // Seconds 59.996 are written 60 with hundredths 00: no carry into the minutes.
    EXPECT_EQ(FormatAngle(10.0 + 27.0 / 60 + 59.996 / 3600, 6), QString::fromUtf8("10°27'60\"00"));
    // Code 36 drops trailing zeros of the four second digits while more than two remain.
    EXPECT_EQ(FormatAngle(10.0 + 27.0 / 60 + 24.4 / 3600, 36), QString::fromUtf8("10°27244"));
    EXPECT_EQ(FormatAngle(10.0 + 27.0 / 60 + 24.0 / 3600 + 1e-9, 36), QString::fromUtf8("10°2724"));
}

TEST(MiseEnFormeAngles, ThreeHundredSixtyDegreeNotation)
{
    TextesDeTest textes;
    textes.optInt(39) = 1;
    Verifier({{123.456789, 4, "123°27'"}, {123.456789, 104, "123°27'"}, {-1.0, 3, "359°"}, {370.0, 44, "10°00'"}});
    EXPECT_EQ(SigneDernierFormat, 0);
    FormatAngle(123.456789, 64);   // unreduced families leave the sign alone
    EXPECT_EQ(SigneDernierFormat, 0);
}

TEST(MiseEnFormeAngles, UnequalConstellations)
{
    TextesDeTest textes;
    // Boundaries shifted: the first constellation starts at 5°, then every 30° but the sixth,
    // which starts at 160°.
    static const double bornes[13] = {5, 35, 65, 95, 125, 160, 185, 215, 245, 275, 305, 335, 365};
    MiseEnForme::services.ConstellationsInegalesActives = [] { return true; };
    MiseEnForme::services.OptZod = [](int16_t k) { return bornes[k]; };
    MiseEnForme::services.SigneDeLongitude = [](double r) {
        const double l = FC::Normaliser360(r / Vb::Degre - bornes[0]);
        int16_t k = 0;
        for (int16_t i = 1; i <= 12; ++i)
            if (bornes[i] - bornes[0] <= l) k = i;
        return static_cast<int16_t>(k % 12);
    };
    EXPECT_EQ(FormatAngle(170.0, 4), QString::fromUtf8("15°00'"));   // 10° into the sixth, plus 5
    EXPECT_EQ(SigneDernierFormat, 6);
    EXPECT_EQ(FormatAngle(170.0, 24), QString::fromUtf8("15°00'"));
    EXPECT_EQ(FormatAngle(170.0, 14), QString::fromUtf8("170°00'"));   // longitudes are not affected
}

TEST(MiseEnFormeAngles, DecimalCodes)
{
    TextesDeTest textes;
    Verifier({{7.345678, -10, "7."}, {7.345678, -11, "7.3"}, {7.345678, -12, "7.35"}, {7.345678, -14, "7.3457"},
              {7.345678, -15, "7.00000"}, {7.345678, -20, "07."}, {7.345678, -22, "07.35"}, {7.345678, -30, "007."},
              {7.345678, -34, "007.3457"}, {-7.345678, -12, "-7.35"}, {123.456789, -12, "3.46"},
              {123.456789, -32, "123.46"}, {0.999, -12, "1.00"}, {7.3, -10, "7."}});
}

TEST(MiseEnFormeAngles, HoursInFrenchLetters)
{
    TextesDeTest textes;
    const double h = 14.5125;   // 14:30:45
    Verifier({{h, -1, "14h31"}, {h, -2, "14h30m45"}, {h, -3, "15h"}, {h, -4, "14h31m"}, {h, -5, "14h30m45s"},
              {h, -6, "14h30m45s00"}, {h, -7, "14h 31m "}, {h, -8, "14h 30m 45s"}, {h, -9, "14h3045"},
              {-1.5, -4, "22h30m"}, {23.9999, -4, "00h00m"}});
    SigneDernierFormat = 7;
    FormatAngle(h, -4);
    EXPECT_EQ(SigneDernierFormat, 7);   // hours leave the sign alone
}

TEST(MiseEnFormeAngles, DurationsInYears)
{
    TextesDeTest textes;
    const double a = 12.3456;
    Verifier({{a, -41, "012a04"}, {a, -44, "012a04m"}, {a, -45, "012a04m04j"}, {a, -48, "012a 04m 04j"},
              {a, -53, "12 ans"}, {a, -55, "12 ans04mois04jour"}});
    TextesDeTest anglais(true);
    Verifier({{a, -45, "012y04m04d"}, {a, -53, "12 years"}});
}

TEST(MiseEnFormeAngles, CodesOutsideTheFamilies)
{
    TextesDeTest textes;
    Verifier({{12.5, 70, ""}, {12.5, 99, ""}, {12.5, 110, ""}, {12.5, -60, ""}, {-12.5, 80, "-"}, {-12.5, -99, "-"},
              {12.5, 199, ""}, {12.5, 270, ""}, {12.5, 300, ""}});
}

// The codes 200 to 269 write as their last two digits, the way 100 to 109 write as 0 to 9: the
// sector numbers (235), the hour distances (255) and the seconds of a longitude (222) read with
// their numbers, not as an empty text. Values worked by hand with the family rules.
TEST(MiseEnFormeAngles, TheHundredsOfTwoReadAsTheirLastTwoDigits)
{
    TextesDeTest textes;
    Verifier({{123.456789, 222, "123°27'24"}, {14.5, 235, "14°30'00\""}, {4.5, 255, "004°30'00\""},
              {123.456789, 204, "03°27'"}, {-10.99, 264, "-10°58'"}});
}

TEST(MiseEnFormeAngles, FixedDigitIntegers)
{
    struct Cas { double v; int16_t n; const char* attendu; };
    for (const Cas c :
         {Cas{123, 2, "23"}, {7, 3, "007"}, {7.9, 2, "07"}, {12345, -1, "12345"}, {0, 0, ""}, {5, 4, "0005"}})
        EXPECT_EQ(EntierSurChiffres(c.v, c.n), QString::fromLatin1(c.attendu)) << c.v << " " << c.n;
}

TEST(MiseEnFormeAngles, NorthSouthAndSuffixes)
{
    TextesDeTest textes;
    EXPECT_EQ(LettreNordSud(0.0001), QStringLiteral(" "));
    EXPECT_EQ(LettreNordSud(-0.0001), QStringLiteral(" "));
    EXPECT_EQ(LettreNordSud(12.0), QStringLiteral("N"));    // from text 1704 "S N"
    EXPECT_EQ(LettreNordSud(-12.0), QStringLiteral("S"));
    MiseEnForme::services.CaractereSymbole = [](int16_t code) {
        return code == 369 ? QStringLiteral("x") : QStringLiteral("y");
    };
    textes.symboles(true, false);
    EXPECT_EQ(LettreNordSud(12.0), QStringLiteral("x"));   // the glyph of symbol code 369
    textes.symboles(true, true);
    EXPECT_EQ(LettreNordSud(-12.0), QStringLiteral("S"));  // the letter of the alternative font

    struct Cas { int16_t code; const char* suffixe; };
    for (const Cas c :
         {Cas{0, "eh"}, {1, "eg"}, {2, "e"}, {3, "dp"}, {4, "ar"}, {5, "ao"}, {6, "az"}, {7, "e"}, {-1, "e"}})
        EXPECT_EQ(SuffixeCoordonnees(c.code), QString::fromLatin1(c.suffixe)) << c.code;
}

TEST(MiseEnFormeAngles, CoordinatesOfPlaces)
{
    TextesDeTest textes;
    struct Cas { double v; const char* lettre; const char* attendu; };
    for (const Cas c : {Cas{48.8667, "N", "48N52"}, {48.999, "N", "48N60"}, {-33.5, "N", "33S30"}, {-0.5, "E", "00W30"},
                        {2.35, "E", "02E21"}, {151.2, "E", "151E12"}})
        EXPECT_EQ(FormatCoordonneeCourte(c.v, QString::fromLatin1(c.lettre)), QString::fromLatin1(c.attendu)) << c.v;

    struct CasAtlas { double v; const char* lettre; const char* sep; const char* attendu; };
    for (const CasAtlas c : {CasAtlas{2.35, "E", "'", "002E21'00"}, {-0.5, "E", ":", "000W30:00"},
                             {48.8667, "N", "'", "48N52'00"}, {-33.99999, "N", "'", "34S00'00"},
                             {5.25, "H", ".", "5H15.00"}})
        EXPECT_EQ(FormatCoordonneeAtlas(c.v, QString::fromLatin1(c.lettre), QString::fromLatin1(c.sep)),
                  QString::fromLatin1(c.attendu)) << c.v;

    EXPECT_EQ(FormatLongLat(false, 2.35f, 48.8667f), QString::fromUtf8("002°21E 48°52N"));   // Paris
    EXPECT_EQ(FormatLongLat(true, -73.9857f, -40.75f), QString::fromUtf8("073°59O 40°45'00S"));
    textes.optInt(40) = 1;   // longitudes in hours
    EXPECT_EQ(FormatLongLat(false, 2.35f, 48.8667f), QString::fromUtf8("00h09m24E 48°52N"));
}

TEST(MiseEnFormeAngles, GlyphCharactersAndTheirFallbacks)
{
    TextesDeTest textes;
    struct Cas { int16_t code; const char* attendu; };
    for (const Cas c :
         {Cas{369, "N"}, {370, "S"}, {375, "R"}, {376, "D"}, {371, "+"}, {32, " "}, {39, "'"}, {343, "?"}, {999, "?"}})
        EXPECT_EQ(CaractereSymbole(c.code), QString::fromLatin1(c.attendu)) << c.code;

    // With the symbol font, the character of the mapping in use; "?" in the mapping falls back.
    textes.symboles(true, false);
    const int32_t sauve343 = CodesSymboles.T1[0][343], sauve369 = CodesSymboles.T1[0][369];
    CodesSymboles.T1[0][343] = 'r';
    CodesSymboles.T1[0][369] = '?';
    EXPECT_EQ(CaractereSymbole(343), QStringLiteral("r"));
    EXPECT_EQ(CaractereSymbole(369), QStringLiteral("N"));
    CodesSymboles.T1[0][343] = sauve343;
    CodesSymboles.T1[0][369] = sauve369;
}

}  // namespace essai_miseenforme_angles
