// The aspects of the pair orb table (orb method 2) as the user reads them: in columns by kind,
// majors on the left, minors beside them, each column under its own heading, and the parallels
// and antiscia under the majors after a gap of four rows.
#include "common/LangueChargee.h"
#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "test_noms_commun.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTableWidget>

namespace essai_colonnes_orbes_paires {

namespace {

using ColonnesOrbesPaires = EtatNomsFenetres;

}  // namespace

TEST_F(ColonnesOrbesPaires, TheAspectsStandInColumnsByKindUnderTheirHeadings)
{
    CommandeOptions = 261;
    OptInt[62] = 2;
    OptInt[92] = 0;
    DialoguesOrbesFenetres::OrbTab3 table;
    table.show();
    QApplication::processEvents();
    auto libelle = [&table](int rang) { return table.findChild<QLabel*>(QStringLiteral("LibAsp(%1)").arg(rang)); };
    auto place = [&table](const QWidget* w) { return w->mapTo(&table, QPoint(0, 0)); };
    // Ranks of the orb dialogs' order: 0 the conjunction, 4 the sextile (the last major), 5 the
    // semi-sextile (the first minor), 33 the parallel.
    const QLabel* conjonction = libelle(0);
    const QLabel* sextile = libelle(4);
    const QLabel* semiSextile = libelle(5);
    const QLabel* parallele = libelle(33);
    const QLabel* mineurs = table.findChild<QLabel*>(QStringLiteral("LibMin"));
    const QLabel* majeurs = table.findChild<QLabel*>(QStringLiteral("LibMAJ"));
    ASSERT_TRUE(conjonction && sextile && semiSextile && parallele && mineurs && majeurs);
    EXPECT_EQ(conjonction->text(), QString::fromUtf8("0° Conjonction"));
    EXPECT_EQ(semiSextile->text(), QString::fromUtf8("30° SemiSextile"));

    // The minors start a column of their own, level with the majors, right of the majors' boxes.
    EXPECT_EQ(place(semiSextile).y(), place(conjonction).y());
    EXPECT_GT(place(semiSextile).x(), place(conjonction).x() + conjonction->width());
    // Each heading over the first aspect of its column.
    EXPECT_EQ(place(mineurs).x(), place(semiSextile).x());
    EXPECT_LT(place(mineurs).y(), place(semiSextile).y());
    EXPECT_EQ(place(majeurs).x(), place(conjonction).x());
    EXPECT_EQ(place(majeurs).y(), place(mineurs).y());
    // The parallel under the majors, five rows below the sextile (four empty rows between).
    const int pas = place(libelle(1)).y() - place(conjonction).y();
    ASSERT_GT(pas, 0);
    EXPECT_EQ(place(parallele).x(), place(conjonction).x());
    EXPECT_GE(place(parallele).y() - place(sextile).y(), 5 * pas - 2);
}

// The per-point orb table in twips as it is laid out: every column at least 600 twips, the names'
// column 200 twips wider than its widest name, each aspect's column 100 twips wider than its
// heading; the pair table keeps its 100 and 500. The printed page divides its width by the same
// columns.
TEST_F(ColonnesOrbesPaires, ThePerPointOrbTableLeavesItsColumnsTheirRoom)
{
    CommandeOptions = 261;
    OptInt[92] = 0;
    const double twips = TwipsParPixelX > 0 ? TwipsParPixelX : 15;
    const LangueChargee francais{1, QStringLiteral("FR")};
    ASSERT_TRUE(francais.charge());
    // The ten planets and the MC offered.
    const Restaurer<QString> ordre(OrdrePointsListe);
    OrdrePointsListe = QStringLiteral("0001020304050607080919");
    {
        OptInt[62] = 1;
        DialoguesOrbesFenetres::OrbTab3 table;
        table.show();
        QApplication::processEvents();
        QTableWidget* g = table.Grid1;
        ASSERT_NE(g, nullptr);
        ASSERT_GT(g->rowCount(), 3);
        ASSERT_GT(g->columnCount(), 3);
        const QFontMetricsF mesure(g->font());
        double nom = 0;
        for (int r = 2; r < g->rowCount(); ++r) nom = std::max(nom, mesure.horizontalAdvance(g->item(r, 0)->text()));
        EXPECT_GE(g->columnWidth(0), nom + 200 / twips - 1);
        ASSERT_EQ(table.record.largeurs.size(), size_t(g->columnCount()));
        int larges = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_GE(g->columnWidth(c), 600 / twips - 1);
            if (c < 2) continue;
            const double entete = mesure.horizontalAdvance(g->item(0, c)->text());
            EXPECT_GE(g->columnWidth(c), entete + 100 / twips - 1);
            EXPECT_NEAR(table.record.largeurs[size_t(c)], std::max(600.0, entete * twips + 100), 1);
            if (entete * twips + 100 > 600) ++larges;
        }
        EXPECT_GT(larges, 0) << "no heading wider than its column";
        EXPECT_NEAR(table.record.largeurs[0], std::max(600.0, nom * twips + 200), 1);
        EXPECT_DOUBLE_EQ(table.record.largeurs[1], 600);
    }
    {
        OptInt[62] = 2;
        DialoguesOrbesFenetres::OrbTab3 table;
        ASSERT_TRUE(table.record.modePaires);
        ASSERT_GT(table.record.largeurs.size(), 3u);
        EXPECT_DOUBLE_EQ(table.record.largeurs[1], 100);
        for (size_t c : {size_t(0), size_t(2), table.record.largeurs.size() - 1})
            EXPECT_DOUBLE_EQ(table.record.largeurs[c], 500);
    }
}

}  // namespace essai_colonnes_orbes_paires
