// The rulership tables: the option strings read into the list boxes and written back. Entries
// "00", ".." and blanks are no ruler and come back as "00"; " 5" reads as "05"; codes 47 and 92
// (strengths columns 18 and 17) come back as stored when the lists cannot show them, and in the
// lists of the school presets 897 to 899. A preset rewrites the option strings at once.
#include "dialoguesoptions/Maitrises.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_maitrises {

class Maitrises_ : public ::testing::Test {
protected:
    void TearDown() override { m_garde.Remettre(); }
    InstantaneOptions m_garde = InstantaneOptions::Prendre();
};

QString Douze(const QString& entree, const QString& autres = QStringLiteral("01"))
{
    QString s = entree;
    for (int i = 1; i < 12; ++i) s += autres;
    return s;
}

TEST_F(Maitrises_, EntriesRoundTripThroughTheListBoxes)
{
    OptInt[92] = 0;
    struct Cas {
        const char* quoi;
        int genre;
        QString stocke;       // the first entry, then eleven "01"
        int16_t colonne;      // the list box's choice, -1 none
        QString ecrit;        // the first entry after OK
    };
    const Cas cas[] = {
        {"no ruler", 4, QStringLiteral("00"), 0, QStringLiteral("00")},
        {"a sign without exaltation", 4, QStringLiteral(".."), 0, QStringLiteral("00")},
        {"two blanks", 4, QStringLiteral("  "), 0, QStringLiteral("00")},
        {"a leading blank", 4, QStringLiteral(" 5"), 5, QStringLiteral("05")},
        {"Chiron", 4, QStringLiteral("11"), 12, QStringLiteral("11")},
        {"point 47, not in the list", 4, QStringLiteral("48"), -1, QStringLiteral("48")},
        {"body 92, not in the list", 4, QStringLiteral("93"), -1, QStringLiteral("93")},
        {"a code past the list", 4, QStringLiteral("41"), -1, QStringLiteral("41")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        OptStr[29] = Douze(c.stocke);
        Maitrises::Table t = Maitrises::Ouvrir(c.genre);
        ASSERT_EQ(t.choix.size(), 12u);
        EXPECT_EQ(t.choix[0], c.colonne);
        Maitrises::Accepter(t);
        EXPECT_EQ(OptStr[29], Douze(c.ecrit));
    }

    // With the school presets 897 to 899 the lists show columns 17 and 18.
    OptInt[92] = 898;
    EXPECT_EQ(Maitrises::TailleListe(), 19);
    OptStr[29] = Douze(QStringLiteral("48"));
    Maitrises::Table t = Maitrises::Ouvrir(4);
    EXPECT_EQ(t.choix[0], 18);
    Maitrises::Accepter(t);
    EXPECT_EQ(OptStr[29].left(2), QStringLiteral("48"));
    OptStr[29] = Douze(QStringLiteral("93"));
    t = Maitrises::Ouvrir(4);
    EXPECT_EQ(t.choix[0], 17);
}

TEST_F(Maitrises_, DecansAreZeroPaddedAndDomicilesKeepTheirSecondColumn)
{
    OptInt[92] = 0;
    QString decans;
    for (int i = 0; i < 36; ++i) decans += QStringLiteral(" %1").arg(i % 9 + 1);
    OptStr[24] = decans;
    Maitrises::Table t = Maitrises::Ouvrir(1);
    ASSERT_EQ(t.choix.size(), 36u);
    EXPECT_EQ(t.choix[12], 2);   // sign 0, second decan: entry 1 " 2" -> code 1 -> column 2
    Maitrises::Accepter(t);
    EXPECT_FALSE(OptStr[24].contains(u' '));
    EXPECT_EQ(OptStr[24].left(6), QStringLiteral("010203"));

    OptStr[27] = Douze(QStringLiteral("05"));
    OptStr[28] = Douze(QStringLiteral("00"), QStringLiteral("00"));
    OptInt[149] = 1;
    t = Maitrises::Ouvrir(3);
    ASSERT_EQ(t.choix.size(), 24u);
    EXPECT_EQ(t.choix[0], 5);
    EXPECT_EQ(t.choix[12], 0);
    t.choix[12] = 3;   // Mercury as the second ruler of Aries
    Maitrises::Accepter(t);
    EXPECT_EQ(OptStr[28].left(4), QStringLiteral("0300"));
    EXPECT_EQ(OptInt[149], 1);
}

TEST_F(Maitrises_, APresetRewritesTheOptionsAtOnceAndTheExileMethodSurvivesItOnOk)
{
    OptStr[27] = Douze(QStringLiteral("05"));
    OptStr[28] = Douze(QStringLiteral("00"), QStringLiteral("00"));
    OptInt[149] = 1;
    Maitrises::Table t = Maitrises::Ouvrir(3);
    Maitrises::Preset(t, 2);   // the usual rulers
    // The usual domiciles, Aries first: Mars (code 4, "05"), Venus ("04"), Mercury ("03"), the
    // Moon ("02"), the Sun ("01"), Mercury, Venus, Pluto ("10"), Jupiter ("06"), Saturn ("07"),
    // Uranus ("08"), Neptune ("09"): the table every textbook gives for the modern rulers.
    EXPECT_EQ(OptStr[27].left(24), QStringLiteral("050403020103041006070809"));
    EXPECT_EQ(t.chaines[0], OptStr[27]);
    // The preset sets the exile method back to its first choice; the dialog keeps the user's.
    EXPECT_EQ(OptInt[149], 0);
    EXPECT_EQ(t.methode, 1);
    Maitrises::Accepter(t);
    EXPECT_EQ(OptStr[27].left(24), QStringLiteral("050403020103041006070809"));
    EXPECT_EQ(OptInt[149], 1);
}

}  // namespace essai_maitrises
