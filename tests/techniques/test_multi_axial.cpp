// The multi-axial analysis record: the rows of an axis text and back, the orb of its index, and the
// combinations read from the options and written back on OK only.

#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "techniques/MultiAxial.h"

#include <gtest/gtest.h>

namespace essai_multi_axial {

using Uranian::LigneAxe;
using Uranian::LignesAxes;

LignesAxes Lignes(std::initializer_list<LigneAxe> l)
{
    LignesAxes r{};
    size_t i = 0;
    for (const LigneAxe& x : l) r[i++] = x;
    return r;
}

TEST(MultiAxial, RowsGiveTheAxisText)
{
    struct Cas {
        LignesAxes lignes;
        const char* texte;
    } cas[] = {
        {Lignes({{true, 2, 5}, {true, 9, -1}}), "+02+05009"},
        // The first list on "none" and the second on a point: a point axis.
        {Lignes({{true, -1, 4}}), "004"},
        // The same point twice: the midpoint of the point with itself.
        {Lignes({{true, 7, 7}}), "+07+07"},
        {Lignes({{true, -1, -1}, {true, 0, -1}}), "000"},     // a row with no point adds nothing
        {Lignes({{false, 3, 4}, {true, 1, -1}}), "001"},      // an unticked row adds nothing
        {Lignes({{true, 100, 5}}), "100"},                    // 100 is an axis of its own
        {Lignes({}), ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Uranian::TexteDeLignes(c.lignes), QString::fromLatin1(c.texte));
    }
    // Nine midpoint rows make a text of 54 characters, read back to the same rows.
    LignesAxes neuf{};
    for (int16_t k = 0; k < 9; ++k) neuf[size_t(k)] = {true, k, int16_t(39 + (k % 8))};
    const QString t = Uranian::TexteDeLignes(neuf);
    EXPECT_EQ(t.size(), 54);
    EXPECT_EQ(Uranian::LignesDeTexte(t), neuf);
    EXPECT_EQ(Uranian::LireAxesPictures(t).size(), 9u);
    // The rows after the last axis are unticked with no points.
    const LignesAxes deux = Uranian::LignesDeTexte(QStringLiteral("+02+05009"));
    EXPECT_EQ(deux[0], (LigneAxe{true, 2, 5}));
    EXPECT_EQ(deux[1], (LigneAxe{true, 9, -1}));
    for (size_t k = 2; k < 9; ++k) EXPECT_EQ(deux[k], LigneAxe{});
}

TEST(MultiAxial, OrbIndexGivesQuartersOfADegree)
{
    struct Cas {
        int16_t index;
        float orbe;
    } cas[] = {{0, 0.25f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f}, {7, 1.0f}, {-1, 1.0f}, {4, 1.0f}};
    for (const Cas& c : cas) EXPECT_EQ(Uranian::OrbeMultiAxial(c.index), c.orbe) << c.index;
}

TEST(MultiAxial, CombinationsComeFromTheOptionsAndGoBackOnlyWhenApplied)
{
    const InstantaneOptions options = InstantaneOptions::Prendre();
    Restaurer<int32_t> code(CodeDemarrage);
    for (int k = 55; k <= 63; ++k) OptStr[size_t(k)] = QStringLiteral("%1").arg(k - 55, 3, 10, QChar(u'0'));
    OptInt[179] = 2;
    OptInt2[252] = 7;   // out of range: read as 1 degree
    CodeDemarrage = 0;
    Uranian::EtatMultiAxial e = Uranian::EtatMultiAxial::Lire();
    EXPECT_EQ(e.combinaisons.size(), 3u);
    EXPECT_EQ(e.courante, 2);
    EXPECT_EQ(e.indexOrbe, 3);
    EXPECT_EQ(e.combinaisons[1], QStringLiteral("001"));
    // Edited but not applied (Cancel): the options are as they were.
    e.combinaisons[0] = QStringLiteral("+02+05");
    e.courante = 0;
    EXPECT_EQ(OptStr[55], QStringLiteral("000"));
    EXPECT_EQ(OptInt[179], 2);
    e.Appliquer();
    EXPECT_EQ(OptStr[55], QStringLiteral("+02+05"));
    EXPECT_EQ(OptInt[179], 0);
    EXPECT_EQ(OptInt2[252], 3);
    EXPECT_EQ(OptStr[58], QStringLiteral("003"));   // beyond the three combinations: untouched
    // Under start code 164 nine combinations.
    CodeDemarrage = 164;
    EXPECT_EQ(Uranian::EtatMultiAxial::Lire().combinaisons.size(), 9u);
    OptInt[179] = 12;   // out of range: the first
    EXPECT_EQ(Uranian::EtatMultiAxial::Lire().courante, 0);
    options.Remettre();
}

}  // namespace essai_multi_axial
