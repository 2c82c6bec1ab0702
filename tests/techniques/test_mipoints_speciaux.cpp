// The special midpoints of the batch table of directions: typed and pasted midpoints read with
// abbreviations given here, the stored forms, pasted spreadsheet rows, and the pairs found on a
// special midpoint of a fixture chart (the strict orb, the wrap at the end of the 22.5-degree arc,
// each pair once in the order of the formula list, no angles without an hour).

#include "core/CartesSlots.h"
#include "core/Vb.h"
#include "techniques/MiPointsSpeciaux.h"

#include <gtest/gtest.h>

namespace essai_mipoints_speciaux {

// Two-letter abbreviations of the Uranian points (the text modules' in the program).
QString Abrev(int16_t p)
{
    switch (p) {
    case 0: return QStringLiteral("SO");
    case 1: return QStringLiteral("MO");
    case 2: return QStringLiteral("ME");
    case 3: return QStringLiteral("VE");
    case 4: return QStringLiteral("MA");
    case 5: return QStringLiteral("JU");
    case 6: return QStringLiteral("SA");
    case 12: return QStringLiteral("NO");
    case 17: return QStringLiteral("AR");
    case 19: return QStringLiteral("MC");
    case 20: return QStringLiteral("AS");
    case 39: return QStringLiteral("CU");
    case 46: return QStringLiteral("PO");
    default: return QString();
    }
}

QString Nom(int16_t p) { return QStringLiteral("N%1").arg(p); }

TEST(MiPointsSpeciaux, TypedMidpointsGiveTheirCodesInPointOrder)
{
    struct Cas {
        const char* texte;
        const char* codes;
        const char* reste;
    } cas[] = {
        {"JU/ME", "002005", ""},   // increasing point order
        {"ME", "002", ""},
        {"me/ju", "002005", ""},   // case does not count
        {"ME/XX", "002", "XX"},    // the unknown part is given back
        {"XX", "", "XX"},
        {"", "", ""},
        {"SO.MO", "000001", ""},
        {"PO/CU", "039046", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        QString reste;
        EXPECT_EQ(Uranian::CodesMiPointTape(QString::fromLatin1(c.texte), Abrev, reste), QString::fromLatin1(c.codes));
        EXPECT_EQ(reste, QString::fromLatin1(c.reste));
    }
    EXPECT_EQ(Uranian::NomsMiPointTape(QStringLiteral("ME/JU"), Abrev, Nom), QStringLiteral("N2 N5"));
    EXPECT_EQ(Uranian::NomsMiPointTape(QStringLiteral("ME/XX"), Abrev, Nom), QStringLiteral("N2 XX."));
}

TEST(MiPointsSpeciaux, PastedMidpointLinesAndStoredForms)
{
    const std::vector<QString> e = Uranian::MiPointsColles(QStringLiteral("VE\r\nME/JU\r\nXX/SA\r\n\r\nJU"), Abrev);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0], QStringLiteral("003"));
    EXPECT_EQ(e[1], QStringLiteral("002005"));
    EXPECT_EQ(e[2], QStringLiteral("006"));   // only the second point matched
    EXPECT_EQ(e[3], QString());
    EXPECT_EQ(e[4], QStringLiteral("005"));
    // A text ending with a line break gives a last empty entry.
    EXPECT_EQ(Uranian::MiPointsColles(QStringLiteral("VE\r\n"), Abrev).size(), 2u);

    using P = std::pair<int16_t, int16_t>;
    EXPECT_EQ(Uranian::LireMiPointSpecial(QStringLiteral("002005")), (P{2, 5}));
    EXPECT_EQ(Uranian::LireMiPointSpecial(QStringLiteral("+02+05")), (P{2, 5}));
    EXPECT_EQ(Uranian::LireMiPointSpecial(QStringLiteral("003")), (P{3, -1}));
    EXPECT_EQ(Uranian::LireMiPointSpecial(QString()), (P{-1, -1}));
    EXPECT_EQ(Uranian::LireMiPointSpecial(QStringLiteral("099abc")), (P{-1, -1}));
}

TEST(MiPointsSpeciaux, PastedRowsSplitAtTabsAndBackslashes)
{
    const std::vector<QStringList> l =
        Uranian::LignesCollees(QStringLiteral("Dupont\\Jean\\12.03.1960\r\nMartin\tPaul\t1.1.1970\t10:30\r\nshort"));
    ASSERT_EQ(l.size(), 2u);   // the last row of 5 characters (6 with the end added) is not read
    EXPECT_EQ(l[0], (QStringList{QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("12.03.1960"),
                                  QString(), QString()}));
    EXPECT_EQ(l[1][3], QStringLiteral("10:30"));
    EXPECT_TRUE(Uranian::LignesCollees(QString()).empty());
    // A row of exactly ten characters with its end: eleven left, read.
    EXPECT_EQ(Uranian::LignesCollees(QStringLiteral("abcdefghij")).size(), 1u);
}

class PairesSpeciales : public testing::Test {
protected:
    void SetUp() override
    {
        l.fill(kSansValeur);
        auto deg = [](double d) { return d * Vb::Degre; };
        l[17] = 0;
        l[0] = deg(100.0);   // Sun
        l[12] = deg(40.0);   // node
        l[2] = deg(130.0);   // Mercury
        l[5] = deg(200.0);   // Jupiter
        l[19] = deg(60.0);   // MC: its midpoints at 7.5, 12.5 and 5 on the dial
    }
    std::array<double, 47> l{};
    std::vector<int16_t> formule{17, 19, 20, 12, 0, 1, 2, 3, 4, 5};
};

TEST_F(PairesSpeciales, PairsWithinTheOrbAreListedOnceInFormulaOrder)
{
    // Sun/Mercury 115 -> 2.5 on the dial; Sun/node 70 -> 2.5; vernal point/Sun 50 -> 5.
    const auto r = Uranian::PairesSurMiPoint(l, 2.5, 1.0f, formule, false, {});
    const std::vector<std::pair<int16_t, int16_t>> attendu{{12, 0}, {0, 2}};
    EXPECT_EQ(r, attendu);
    // Strict orb: 2.5 against 3.5 is exactly 1 degree and is not listed; 3.4 is.
    EXPECT_TRUE(Uranian::PairesSurMiPoint(l, 3.5, 1.0f, formule, false, {}).empty());
    EXPECT_EQ(Uranian::PairesSurMiPoint(l, 3.4, 1.0f, formule, false, {}).size(), 2u);
}

TEST_F(PairesSpeciales, TheArcEndWrapsAndAnglesNeedAnHour)
{
    // A special midpoint at 22.4 and the vernal point/MC at 0.2: 0.3 apart across the arc's end
    // (the vernal point alone, at 0, is no pair).
    l[19] = 0.4 * Vb::Degre;   // vernal point/MC at 0.2
    const auto r = Uranian::PairesSurMiPoint(l, 22.4, 0.5f, formule, false, {});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (std::pair<int16_t, int16_t>{17, 19}));
    EXPECT_TRUE(Uranian::PairesSurMiPoint(l, 22.4, 0.5f, formule, true, {}).empty());
    // A point that fails the display test is left out.
    EXPECT_TRUE(Uranian::PairesSurMiPoint(l, 22.4, 0.5f, formule, false, [](int16_t p) { return p != 19; }).empty());
}

}  // namespace essai_mipoints_speciaux
