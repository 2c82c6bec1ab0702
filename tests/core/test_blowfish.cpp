#include "core/Blowfish.h"
#include "core/BlowfishByteFns.h"
#include "core/BlowfishUnsignedWord.h"
#include "core/CleChiffre.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_blowfish {

namespace {

QByteArray Octets(const char* hex) { return QByteArray::fromHex(hex); }

// One block enciphered with a key given as bytes, written in hexadecimal.
QString BlocChiffre(const char* cleHex, const char* clairHex)
{
    const QByteArray cle = Octets(cleHex);
    Blowfish::PreparerCle(reinterpret_cast<const uint8_t*>(cle.constData()), int(cle.size()));
    QByteArray bloc = Octets(clairHex);
    Blowfish::ChiffrerBlocOctets(reinterpret_cast<uint8_t*>(bloc.data()));
    return BlowfishByteFns::OctetsEnHex(bloc);
}

class BlowfishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModeUnicodeChiffre = false;
        ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    }
    void TearDown() override { ModeUnicodeChiffre = false; }
};

}  // namespace

// Published test vectors of the cipher: they check the initial tables, the key schedule, the
// round function and the byte order of the blocks all at once.
TEST(BlowfishVecteurs, PublishedVectors)
{
    struct Cas { const char* cle; const char* clair; const char* chiffre; };
    const Cas cas[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    };
    for (const Cas& c : cas) EXPECT_EQ(BlocChiffre(c.cle, c.clair), QString::fromLatin1(c.chiffre)) << c.cle;

    // Deciphering gives the plain block back.
    QByteArray bloc = Octets("61F9C3802281B096");
    Blowfish::PreparerCle(reinterpret_cast<const uint8_t*>(Octets("0123456789ABCDEF").constData()), 8);
    Blowfish::DechiffrerBlocOctets(reinterpret_cast<uint8_t*>(bloc.data()));
    EXPECT_EQ(bloc, Octets("1111111111111111"));
}

TEST(BlowfishVecteurs, TextKeyThroughInitCle)
{
    // A key text of 26 letters and the block "BLOWFISH".
    ASSERT_TRUE(Blowfish::InitCle(QStringLiteral("abcdefghijklmnopqrstuvwxyz")));
    QByteArray bloc("BLOWFISH");
    Blowfish::ChiffrerBlocOctets(reinterpret_cast<uint8_t*>(bloc.data()));
    EXPECT_EQ(BlowfishByteFns::OctetsEnHex(bloc), QStringLiteral("324ED0FEF413A203"));
}

TEST(BlowfishMots, WordOperations)
{
    const uint8_t b[4] = {0x12, 0x34, 0xAB, 0xCD};
    EXPECT_EQ(UnsignedWord::OctetsEnLong(b), 0x1234ABCDu);
    uint8_t sortie[4];
    UnsignedWord::LongEnOctets(0xFEDCBA98u, sortie);
    EXPECT_EQ(sortie[0], 0xFE);
    EXPECT_EQ(sortie[3], 0x98);
    EXPECT_EQ(UnsignedWord::AjouterModulo32(0xFFFFFFFFu, 2u), 1u);
    EXPECT_EQ(UnsignedWord::DecalerGauche8(0xAB123456u), 0x12345600u);
}

TEST_F(BlowfishTest, AccentedTextsRoundTrip)
{
    const QString textes[] = {
        QStringLiteral("Éphémérides à Zürich, naïveté — œuvre € 12°34'"),
        QStringLiteral("Soleil en Bélier"),
        QStringLiteral("12345678"),
        QStringLiteral("ÀÉÎÕÜçñ"),
    };
    for (const QString& t : textes) {
        const QString hex = Blowfish::ChiffrerTexteHex(true, t);
        EXPECT_NE(hex, t);
        EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, hex), t);
        EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, Blowfish::ChiffrerTexteBinaire(true, t)), t);
    }
}

TEST_F(BlowfishTest, CiphertextLengthFollowsThePadding)
{
    struct Cas { QString texte; int chiffres; };
    const Cas cas[] = {
        {QString(), 16}, {QStringLiteral("abcdefg"), 16}, {QStringLiteral("abcdefgh"), 32},
        {QStringLiteral("é"), 16}, {QString(15, u'x'), 32}, {QString(16, u'x'), 48},
    };
    for (const Cas& c : cas) {
        const QString hex = Blowfish::ChiffrerTexteHex(true, c.texte);
        EXPECT_EQ(hex.size(), c.chiffres) << c.texte.toStdString();
        EXPECT_EQ(hex, hex.toUpper());
        EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, hex), c.texte);
    }
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, QString()), QString());
}

TEST_F(BlowfishTest, DecipheringAcceptsLowerCaseAndOddLength)
{
    const QString hex = Blowfish::ChiffrerTexteHex(true, QStringLiteral("Mercure"));
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, hex.toLower()), QStringLiteral("Mercure"));
    EXPECT_EQ(BlowfishByteFns::HexEnOctets(QStringLiteral("abC")), Octets("0ABC"));
    EXPECT_EQ(BlowfishByteFns::HexEnOctets(QString()), QByteArray());
    // A pair that is not two digits gives the value of its leading digits.
    EXPECT_EQ(BlowfishByteFns::HexEnOctets(QStringLiteral("4GG4")), Octets("0400"));
    // A ciphertext with its first digit dropped is read with a "0" in front; the text whose
    // ciphertext starts with "0" therefore survives losing that digit.
    for (int i = 0; i < 200; ++i) {
        const QString t = QStringLiteral("texte %1").arg(i);
        const QString h = Blowfish::ChiffrerTexteHex(true, t);
        if (h.startsWith(u'0')) {
            EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, h.mid(1)), t);
            break;
        }
    }
}

TEST_F(BlowfishTest, IncompleteBlocksAreDropped)
{
    const QString hex = Blowfish::ChiffrerTexteHex(true, QStringLiteral("abcdefghij"));   // two blocks
    ASSERT_EQ(hex.size(), 32);
    // The first block alone holds no padding byte of value 1 to 8 at its end: kept whole.
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, hex.left(16) + QStringLiteral("ABCDEF")), QStringLiteral("abcdefgh"));
    // Fewer than 8 bytes: no whole block, nothing comes back.
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(false, QStringLiteral("ABCDEF")), QString());
    EXPECT_EQ(Blowfish::TraiterOctetsEcb(QByteArray(7, 'x'), true), QByteArray());
}

TEST(BlowfishOctets, PaddingRules)
{
    EXPECT_EQ(BlowfishByteFns::Completer(QByteArray()), QByteArray(8, 8));
    EXPECT_EQ(BlowfishByteFns::Completer(QByteArray("abcdefg")), QByteArray("abcdefg\x01"));
    EXPECT_EQ(BlowfishByteFns::Completer(QByteArray("abcdefgh")), QByteArray("abcdefgh") + QByteArray(8, 8));

    struct Cas { QByteArray entree, sortie; };
    const Cas cas[] = {
        {QByteArray(), QByteArray()},
        {QByteArray("abc\x09"), QByteArray("abc\x09")},            // above 8: nothing removed
        {QByteArray("abc", 3) + QByteArray(1, '\0'), QByteArray("abc", 3) + QByteArray(1, '\0')},  // 0 removes nothing
        {QByteArray("abcde\x03"), QByteArray("abc")},              // the other padding bytes are not examined
        {QByteArray("\x05\x05"), QByteArray()},                    // more than the string: empty
        {QByteArray(8, 8), QByteArray()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(BlowfishByteFns::OterCompletion(c.entree), c.sortie) << c.entree.toHex().toStdString();
}

TEST(BlowfishOctets, HexText)
{
    EXPECT_EQ(BlowfishByteFns::HexOctet(0), QStringLiteral("00"));
    EXPECT_EQ(BlowfishByteFns::HexOctet(13), QStringLiteral("0D"));
    EXPECT_EQ(BlowfishByteFns::HexOctet(255), QStringLiteral("FF"));
    EXPECT_EQ(BlowfishByteFns::OctetsEnHex(QByteArray()), QString());
    EXPECT_EQ(BlowfishByteFns::OctetsEnHex(Octets("00A1FF")), QStringLiteral("00A1FF"));
}

TEST_F(BlowfishTest, KeyLengthLimits)
{
    const QString texte = QStringLiteral("Lune noire");
    ASSERT_TRUE(Blowfish::InitCle(QString(56, u'k')));
    const QString avec56 = Blowfish::ChiffrerTexteHex(true, texte);
    // 57 bytes are refused and the key in force stays.
    EXPECT_FALSE(Blowfish::InitCle(QString(57, u'z')));
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(true, texte), avec56);
    // A key counts its Windows-1252 bytes: 56 accented letters are 56 bytes.
    EXPECT_TRUE(Blowfish::InitCle(QString(56, u'é')));
    // An empty key is refused and leaves the initial tables, with no key mixed in.
    EXPECT_FALSE(Blowfish::InitCle(QString()));
    const QString sansCle = Blowfish::ChiffrerTexteHex(true, texte);
    Blowfish::InitTables();
    EXPECT_EQ(Blowfish::ChiffrerTexteHex(true, texte), sansCle);
    EXPECT_NE(sansCle, avec56);
}

TEST_F(BlowfishTest, WrongKeyGivesMeaninglessTextNoError)
{
    const QString hex = Blowfish::ChiffrerTexteHex(true, QStringLiteral("Ascendant en Lion"));
    ASSERT_TRUE(Blowfish::InitCle(QStringLiteral("une autre clé")));
    const QString faux = Blowfish::ChiffrerTexteHex(false, hex);
    EXPECT_NE(faux, QStringLiteral("Ascendant en Lion"));
    EXPECT_GE(faux.size(), 24 - 8);   // 24 bytes, at most 8 taken off by the padding rule
}

TEST_F(BlowfishTest, BinaryFormAnsi)
{
    for (const QString& blancs : {QString(), QStringLiteral(" "), QStringLiteral("     ")}) {
        EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(true, blancs), blancs);
        EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, blancs), blancs);
    }
    const QString test = QStringLiteral("12éAùµU§~");
    const QString chiffre = Blowfish::ChiffrerTexteBinaire(true, test);
    EXPECT_EQ(chiffre.size(), 16);   // one character per byte, two blocks
    EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, chiffre), test);
}

TEST_F(BlowfishTest, BinaryFormUnicode)
{
    ModeUnicodeChiffre = true;
    const QString chiffre = Blowfish::ChiffrerTexteBinaire(true, QStringLiteral("12éAùµU§~"));
    // 9 characters are 18 bytes, padded to 24: 48 hexadecimal digits.
    EXPECT_EQ(chiffre.size(), 48);
    EXPECT_EQ(chiffre, chiffre.toUpper());
    EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, chiffre), QStringLiteral("12éAùµU§~").toUpper());
    // A character outside Windows-1252 survives this form.
    EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, Blowfish::ChiffrerTexteBinaire(true, QStringLiteral("ŁÓDŹ"))),
              QStringLiteral("ŁÓDŹ"));
}

TEST(CleChiffreTest, KeyTextAndSettingOverride)
{
    QTemporaryDir dossier;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    const QString cle = CleChiffre::TexteCle();
    EXPECT_EQ(cle.size(), 56);
    EXPECT_TRUE(Blowfish::InitCle(cle));

    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VELMOR"), QStringLiteral("Velmor11"));
    s.setValue(QStringLiteral("Instal/CleChiffre"), QStringLiteral("  "));
    s.sync();
    EXPECT_EQ(CleChiffre::TexteCle(), cle);   // a blank setting does not count
    s.setValue(QStringLiteral("Instal/CleChiffre"), QString(57, u'x'));
    s.sync();
    EXPECT_EQ(CleChiffre::TexteCle(), cle);   // nor one the cipher would refuse
    s.setValue(QStringLiteral("Instal/CleChiffre"), QStringLiteral("autre clé"));
    s.sync();
    EXPECT_EQ(CleChiffre::TexteCle(), QStringLiteral("autre clé"));
}

}  // namespace essai_blowfish
