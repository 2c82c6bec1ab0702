// The aspects of the pair orb table (orb method 2) as the user reads them: in columns by kind,
// majors on the left, minors beside them, each column under its own heading, and the parallels
// and antiscia under the majors after a gap of four rows.
#include "common/LangueChargee.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "test_noms_commun.h"

#include <QApplication>
#include <QLabel>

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

}  // namespace essai_colonnes_orbes_paires
