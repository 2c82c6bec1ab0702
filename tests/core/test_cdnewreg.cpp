#include "core/Blowfish.h"
#include "core/CDNewReg.h"
#include "core/CleChiffre.h"

#include <gtest/gtest.h>

namespace essai_cdnewreg {

namespace {

const QChar kPrefixe(u'\u00DB');

QString A0() { return QString::fromUtf16(CleChiffre::kAlphabetClair, CleChiffre::kLongueurAlphabet); }
QString A1() { return QString::fromUtf16(CleChiffre::kAlphabetSubstitution, CleChiffre::kLongueurAlphabet); }

}  // namespace

TEST(CDNewRegTables, SubstitutionAlphabetIsAReorderingOfThePlainOne)
{
    QString a = A0(), b = A1();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_NE(A0(), A1());
    for (QChar c : A0()) EXPECT_EQ(A0().count(c), 1) << int(c.unicode());
    // Blanks, markers and the reserved character stay out of the alphabets, and every offset
    // code 32 to 123 is one Windows-1252 character.
    for (int i = 0; i < CleChiffre::kNombreSubstitutsBlanc; ++i)
        EXPECT_FALSE(A0().contains(QChar(CleChiffre::kSubstitutsBlanc[i])));
    EXPECT_FALSE(A0().contains(QChar(CleChiffre::kCaractereReserve)));
    EXPECT_FALSE(A0().contains(QChar(CleChiffre::kMarqueurReserve)));
    EXPECT_FALSE(A0().contains(u' '));
}

TEST(CDNewReg, PlainLinesComeBackUnchanged)
{
    for (const QString& l : {QString(), QStringLiteral("x"), QStringLiteral("Paris;2.35;48.86"), QStringLiteral("Z"),
                             QStringLiteral("ZY12")})
        EXPECT_EQ(CDNewReg::DechiffrerLigneAtlas(l), l);
    EXPECT_EQ(CDNewReg::DechiffrerLigneAtlas(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(CDNewReg::DechiffrerLigneAtlas(QString(kPrefixe)), QString());
}

TEST(CDNewReg, CipheredLinesAreDeciphered)
{
    ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    const QString ligne = QStringLiteral("9076;France;Europe/Paris;+1");
    EXPECT_EQ(CDNewReg::DechiffrerLigneAtlas(QStringLiteral("ZZ") + Blowfish::ChiffrerTexteHex(true, ligne)), ligne);
}

TEST(CDNewReg, ScrambledLinesRoundTrip)
{
    const QString textes[] = {
        QStringLiteral("ab"),
        QStringLiteral("Île-de-France; Paris 75000"),
        QStringLiteral("deux lignes\r\nla seconde | \"citée\""),
        QStringLiteral("  blancs   en tête et en fin  "),
        A0() + QStringLiteral(" ") + A0() + A0(),   // longer than the alphabet: the shift wraps
        QStringLiteral("||"),
    };
    for (const QString& t : textes) {
        for (int essai = 0; essai < 20; ++essai) {   // every call draws another rotation
            const QString brouille = CDNewReg::BrouillerTexte(true, t);
            ASSERT_EQ(brouille.size(), t.size() + 1);
            // The only blank a scrambled line may hold is an offset character of code 32.
            const qsizetype s = std::max<qsizetype>(t.size() / 2, 1) - 1;
            EXPECT_FALSE(QString(brouille).remove(s, 1).contains(u' '));
            EXPECT_FALSE(brouille.contains(u'|'));
            EXPECT_FALSE(brouille.contains(u'\n'));
            EXPECT_EQ(CDNewReg::DechiffrerLigneAtlas(kPrefixe + brouille), t);
        }
    }
}

TEST(CDNewReg, OffsetCharacterSitsInTheMiddle)
{
    // The offset character is inserted at position m / 2 (from 1) and its code, 32 to 123, is
    // the rotation; scrambling never changes the characters around it.
    const QString t = QStringLiteral("abcdefghij");
    for (int essai = 0; essai < 50; ++essai) {
        const QString b = CDNewReg::BrouillerTexte(true, t);
        const int k = b[4].unicode();
        EXPECT_GE(k, 32);
        EXPECT_LE(k, 123);
    }
}

TEST(CDNewReg, UnscramblingByHand)
{
    const QString a0 = A0(), a1 = A1();
    // One character: no offset character, the table unrotated and the shift -1.
    const QChar c = a1[9];   // position 10 -> A0[10 - 1] = A0 position 9
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QString(c)), QString(a0[8]));
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QString(a1[0])), QString(a0[a0.size() - 1]));   // d = 0 wraps to L
    // Three characters with the offset "!" (code 33) at position 1: A1 turned by 33.
    const QString tourne = a1.mid(32) + a1.left(32);
    const QString b = QStringLiteral("!") + tourne[4] + tourne[9];
    // j = 1: p = 5, d = 4; j = 2: p = 10, d = 8.
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, b), QString(a0[3]) + a0[7]);
    // An offset character of code 0 gives the empty text.
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QChar(0) + QStringLiteral("abc")), QString());
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QStringLiteral("a") + QChar(0) + QStringLiteral("bcde")), QString());
    // Characters in no table pass through; blank substitutes become blanks.
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QString(QChar(CleChiffre::kSubstitutsBlanc[3]))), QStringLiteral(" "));
    EXPECT_EQ(CDNewReg::BrouillerTexte(false, QStringLiteral("\t")), QStringLiteral("\t"));
    EXPECT_EQ(CDNewReg::BrouillerTexte(true, QStringLiteral("\t")), QStringLiteral("\t"));
}

TEST(CDNewReg, HexDigits)
{
    EXPECT_EQ(CDNewReg::ChiffreHex(0), QStringLiteral("0"));
    EXPECT_EQ(CDNewReg::ChiffreHex(9), QStringLiteral("9"));
    EXPECT_EQ(CDNewReg::ChiffreHex(10), QStringLiteral("A"));
    EXPECT_EQ(CDNewReg::ChiffreHex(15), QStringLiteral("F"));
    EXPECT_EQ(CDNewReg::ChiffreHex(16), QString());
    EXPECT_EQ(CDNewReg::ChiffreHex(-1), QString());
    struct Cas { int32_t v; const char* hex; };
    for (const Cas& c :
         {Cas{0, "00"}, Cas{13, "0D"}, Cas{16, "10"}, Cas{171, "AB"}, Cas{255, "FF"}, Cas{256, ""}, Cas{-1, ""}})
        EXPECT_EQ(CDNewReg::OctetEnHex(c.v), QString::fromLatin1(c.hex)) << c.v;
}

}  // namespace essai_cdnewreg
