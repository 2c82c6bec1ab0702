// The rulership text of a chart point, as the point pop-up menu shows it, for the Sun and the Moon
// of a natal chart.
//
// Reference values: the longitudes from references_parts.mjs (astronomy-engine 2.1.19; 15 March
// 1965, 14:30 Paris): Sun 354.7567 (24 deg 45' Pisces, 25 to the nearest degree; house IX in
// Placidus), Moon 149.1388 (29 Leo, house II). Pisces is a mutable water sign ruled by Jupiter
// and, in the modern scheme, Neptune; the Sun has neither domicile, exaltation, exile nor fall
// there (peregrine). Leo is a fixed fire sign with the Sun its only ruler. The 28 equal lunar mansions of
// 12 6/7 degrees put the Moon in the 12th (149.14 / 12.857 = 11.6).

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Restaurer.h"
#include "tables/MaitrisesPoint.h"

namespace essai_maitrises_point {

TEST_F(TableauxListes, TheRulershipTextOfAPointNamesItsSignsQualitiesHouseAndDispositors)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> slot(SlotCourant);
        SlotCourant = 0;
        const QStringList soleil = I2::TexteMaitrisesPoint(0).split(QStringLiteral("\r\n"));
        SCOPED_TRACE(soleil.join(u'|').toStdString());
        ASSERT_GE(soleil.size(), 10);
        EXPECT_EQ(soleil[0], QString::fromUtf8("Soleil : 25° Poissons"));
        EXPECT_EQ(soleil[1], QString());
        EXPECT_EQ(soleil[2], QStringLiteral("Mutable"));
        EXPECT_EQ(soleil[3], QStringLiteral("Eau"));
        EXPECT_EQ(soleil[4], QString::fromUtf8("Pérégrin"));
        EXPECT_EQ(soleil[5], QString());
        EXPECT_EQ(soleil[6], QStringLiteral("en Maison IX"));
        EXPECT_TRUE(soleil.contains(QStringLiteral("Jupiter Dispose de Soleil")));
        EXPECT_TRUE(soleil.contains(QStringLiteral("Neptune Dispose de Soleil")));

        const QStringList lune = I2::TexteMaitrisesPoint(1).split(QStringLiteral("\r\n"));
        SCOPED_TRACE(lune.join(u'|').toStdString());
        ASSERT_GE(lune.size(), 10);
        EXPECT_EQ(lune[2], QStringLiteral("Fixe"));
        EXPECT_EQ(lune[3], QStringLiteral("Feu"));
        EXPECT_EQ(lune[6], QStringLiteral("en Maison II"));
        // A sign of a single ruler: one line of its dispositor.
        EXPECT_EQ(lune.filter(QStringLiteral("Dispose de Lune")),
                  QStringList{QStringLiteral("Soleil Dispose de Lune")});
        EXPECT_TRUE(lune.contains(QStringLiteral("Demeure Lunaire : 12"))) << lune.join(u'|').toStdString();
    });
}

}  // namespace essai_maitrises_point
