// The label above the picture of a window of three rings, drawn from the menus: the 90° directions
// and the Uranian transits around the natal chart (Directions menu) list the moment of each ring,
// joined by "&". The label showed the joining "&&" as it is kept, and the transits ring's moment as
// the first day of the count ("24.Nov.-4713 12h 00 T.U."): slot 3's line read a kept copy of its
// data that nothing had kept.
#include "ProgrammeDemarre.h"

#include <QDateTime>
#include <QLabel>

namespace essai_legende_anneaux {

namespace {

class LegendeTroisAnneaux : public ProgrammeDemarre {};

TEST_F(LegendeTroisAnneaux, TheLabelOfTheThreeRingsListsTheMomentOfEachRing)
{
    DessinerTheme();
    {
        Repondeur oui(m_racine.filePath(QStringLiteral("anneaux.pdf")));
        ASSERT_TRUE(Menu(419));
    }
    ASSERT_NE(Fenetre0(), nullptr);
    const QString libelle = Fenetre0()->LabelData[0]->text();
    const QStringList moments = libelle.split(QStringLiteral(" & "));
    ASSERT_EQ(moments.size(), 3) << qPrintable(libelle);
    // The birth of the chart line in universal time (14:30 at one hour east of Greenwich), as
    // langlib/texts/FR.txt abbreviates March and universal time.
    EXPECT_EQ(moments[0].toStdString(), "15.Mar.1965 13h 30 T.U.");
    // The directed and the transits rings stand at the present moment of the clock.
    const QString annee = QString::number(QDateTime::currentDateTimeUtc().date().year());
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(moments[i].contains(annee)) << qPrintable(moments[i]);
        EXPECT_TRUE(moments[i].endsWith(QStringLiteral(" T.U."))) << qPrintable(moments[i]);
    }
    EXPECT_FALSE(libelle.contains(QStringLiteral("&&"))) << qPrintable(libelle);
}

// The window's caption names the technique as the Directions menu does, its "&" between the two
// kinds of directions kept: it read "Directions 90°  transits Uraniens" with two blanks.
TEST_F(LegendeTroisAnneaux, TheCaptionOfTheThreeRingsKeepsTheAmpersandOfItsTechnique)
{
    DessinerTheme();
    {
        Repondeur oui(m_racine.filePath(QStringLiteral("anneaux.pdf")));
        ASSERT_TRUE(Menu(419));
    }
    ASSERT_NE(Fenetre0(), nullptr);
    // Text 4086 of langlib/texts/FR.txt ("&&" standing for the character), then two blanks and the
    // name of the chart line.
    EXPECT_EQ(Fenetre0()->windowTitle().toStdString(), "Directions 90° & transits Uraniens  Jean Raroza");
}

}  // namespace

}  // namespace essai_legende_anneaux
