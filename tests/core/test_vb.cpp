/*
 * Pins down the number and text conversions of Vb, the Cp1252 byte encoding and the fixed-size
 * binary records built with them. The expected values follow Visual Basic's conventions: halves
 * round to even, text positions start at 1 and True is stored as -1. Record fields are addressed
 * by byte offset and records in a file by a number starting at 1, so a changed width or base would
 * misread stored data.
 */
#include "core/Cp1252.h"
#include "core/Enregistrement.h"
#include "core/Vb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_vb {

// The two differ only below zero: Int goes down, -2.3 to -3, while Fix goes towards zero, -2.7 to
// -2.
TEST(Vb, IntIsFloorAndFixTruncates)
{
    EXPECT_EQ(Vb::Int(2.7), 2.0);
    EXPECT_EQ(Vb::Int(-2.3), -3.0);
    EXPECT_EQ(Vb::Fix(-2.7), -2.0);
}

TEST(Vb, CIntRoundsHalvesToEven)
{
    struct Cas { double x; int16_t attendu; };
    // The last case is beyond 16 bits: 40000 is held at 32767 instead of wrapping to a negative
    // number.
    for (const Cas c : {Cas{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.6, 3}, {40000, 32767}})
        EXPECT_EQ(Vb::CInt(c.x), c.attendu) << c.x;
}

TEST(Vb, RoundAtDecimals)
{
    // The tie goes to the even last digit: 2.345 keeps the 4, while 2.355 moves from 5 to 6.
    EXPECT_DOUBLE_EQ(Vb::Round(2.345, 2), 2.34);
    EXPECT_DOUBLE_EQ(Vb::Round(2.355, 2), 2.36);
    EXPECT_DOUBLE_EQ(Vb::Round(100.5), 100.0);
    EXPECT_DOUBLE_EQ(Vb::Round(101.5), 102.0);
}

TEST(Vb, ValReadsTheNumberAtTheStart)
{
    struct Cas { const char* texte; double attendu; };
    // Blanks are skipped even between digits, a comma ends the number, and an exponent mark
    // without digits is ignored. "&HFFFF" is read as a signed 16-bit word, hence -1.
    for (const Cas c : {Cas{"12.5abc", 12.5}, {"  -3", -3}, {"1 2 3", 123}, {"abc", 0}, {"", 0},
                        {".5", 0.5}, {"1e3", 1000}, {"&H10", 16}, {"&HFFFF", -1}, {"12,5", 12},
                        {"+7.", 7}, {"2E", 2}, {"-.25x", -0.25},
                        // Digits alone, as a chart line's fields hold them; 15 digits and more
                        // (the exact integers of a double reach 2^53, about 9.007e15).
                        {"0", 0}, {"002", 2}, {"48", 48}, {"00", 0}, {"123456789012345", 123456789012345.0},
                        {"9007199254740993", 9007199254740992.0}, {"0000000000000007", 7}, {"12 5", 125}})
        EXPECT_EQ(Vb::Val(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

TEST(Vb, ModuloTakesTheSignOfThePeriod)
{
    EXPECT_DOUBLE_EQ(Vb::ModuloPositif(-30, 360), 330);
    EXPECT_DOUBLE_EQ(Vb::ModuloPositif(725, 360), 5);
    // ModEntier keeps the sign of the dividend, unlike ModuloPositif: -7 is -2 times 3, with -1
    // left over.
    EXPECT_EQ(Vb::ModEntier(-7, 3), -1);
}

TEST(Vb, StrAndCStr)
{
    EXPECT_EQ(Vb::CStr(12.5), "12.5");
    // Str keeps a leading blank in the place of the sign for a positive number; CStr does not.
    EXPECT_EQ(Vb::Str(12.5), " 12.5");
    EXPECT_EQ(Vb::Str(-3), "-3");
    EXPECT_EQ(Vb::CStr(1e20), "1E+20");
    EXPECT_EQ(Vb::Hex(100), "64");
    EXPECT_EQ(Vb::Hex(-1), "FFFF");
}

TEST(Vb, TextFunctionsCountFromOne)
{
    const QString s = QStringLiteral("Bélier");
    EXPECT_EQ(Vb::Mid(s, 2, 3), QStringLiteral("éli"));
    EXPECT_EQ(Vb::Mid(s, 10), QString());
    EXPECT_EQ(Vb::InStr(s, QStringLiteral("i")), 4);
    EXPECT_EQ(Vb::InStr(s, QStringLiteral("z")), 0);
    EXPECT_EQ(Vb::Left(s, 0), QString());
    EXPECT_EQ(Vb::Right(s, 2), QStringLiteral("er"));
}

TEST(Cp1252, RoundTripOfEveryByte)
{
    // Windows-1252 leaves a few byte values unassigned. They must still decode to distinct
    // characters, or they could not be written back unchanged.
    QByteArray tous;
    for (int i = 0; i < 256; ++i) tous.append(static_cast<char>(i));
    EXPECT_EQ(Cp1252::Encoder(Cp1252::Decoder(tous)), tous);
}

TEST(Cp1252, SpecialCharacters)
{
    EXPECT_EQ(Cp1252::Decoder(QByteArray("\x80\x9c\xe9", 3)), QString::fromUtf8("€œé"));
    // A character outside the code page becomes a question mark, so the text keeps its length.
    EXPECT_EQ(Cp1252::Encoder(QString::fromUtf8("€Ā")), QByteArray("\x80?", 2));
}

TEST(Enregistrement, FieldsAreLittleEndianAndPadded)
{
    // Layout of the 20 bytes: Int16 at 0, Int32 at 2, Single at 6, six bytes of text at 10,
    // Boolean at 16. Two bytes stay free at 18, too few for the Double read at the end.
    Enregistrement e(20);
    e.ecrireInt16(0, -2);
    e.ecrireInt32(2, 0x01020304);
    e.ecrireSingle(6, 1.5f);
    e.ecrireTexte(10, 6, QString::fromUtf8("Zürich"));
    e.ecrireBooleen(16, true);
    EXPECT_EQ(static_cast<unsigned char>(e.octets()[0]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(e.octets()[2]), 0x04);
    EXPECT_EQ(e.lireInt32(2), 0x01020304);
    EXPECT_FLOAT_EQ(e.lireSingle(6), 1.5f);
    EXPECT_EQ(e.lireTexte(10, 6), QString::fromUtf8("Zürich"));
    EXPECT_EQ(e.lireInt16(16), -1);
    e.ecrireTexte(10, 6, QStringLiteral("Nice"));
    EXPECT_EQ(e.lireTexte(10, 6), QStringLiteral("Nice  "));
    // Reads past the end give zero, never memory outside the record.
    EXPECT_EQ(e.lireDouble(18), 0.0);
}

TEST(Enregistrement, FileByRecordNumber)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("r.dat"));
    {
        // The inner scope destroys the writing object before the file is opened again for reading.
        FichierEnregistrements f(chemin, 4);
        ASSERT_TRUE(f.ouvrirEcriture());
        for (int n = 1; n <= 3; ++n) {
            Enregistrement e(4);
            e.ecrireInt32(0, n * 10);
            ASSERT_TRUE(f.ecrire(n, e));
        }
    }
    FichierEnregistrements f(chemin, 4);
    ASSERT_TRUE(f.ouvrirLecture());
    EXPECT_EQ(f.nombre(), 3);
    Enregistrement e;
    ASSERT_TRUE(f.lire(2, e));
    EXPECT_EQ(e.lireInt32(0), 20);
    // Both neighbours of the valid range 1 to 3 are refused.
    EXPECT_FALSE(f.lire(4, e));
    EXPECT_FALSE(f.lire(0, e));
}

}  // namespace essai_vb
