// The aspects-and-orbs dialog on the user's road: "Aspects et Orbes" chosen in the menu bar of a
// natal chart (15 March 1965, 14:30 in Paris), a conjunction orb of 35 degrees typed. Leaving the
// box warns that 30 is the maximum, the value staying as typed; OK stores it, and the chart's aspect
// table then lists the conjunctions up to 30 degrees wide that the default orb of 10 leaves out.
// The aspect search measures a conjunction up to half the way to the sextile, so a pair 31.7
// degrees apart is no conjunction whatever the orb.
// Reference: the apparent geocentric longitudes of date at 13:30 UT (astronomy-engine 2.1.19,
// GeoVector with aberration rotated by Rotation_EQJ_ECT): Sun 354.757, Mercury 11.338, Venus
// 347.745, Saturn 339.670 degrees; Venus-Mercury 23.59, Sun-Mercury 16.58, Mercury-Saturn 31.67.
#include "CartesDuMenu.h"
#include "FigureEnregistree.h"
#include "TableauxEssai.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace essai_dialogue_orbes {

namespace {

class DialogueOrbes : public essai::CartesDuMenu {};

// The rows of the current table naming both points (as the table abbreviates them) and `aspect`.
QStringList Rangees(const QStringList& lignes, const QString& a, const QString& b, const QString& aspect)
{
    QStringList r;
    for (const QString& l : lignes) {
        const QStringList c = l.split(u'|');
        if (c.size() < 4 || c[1] != aspect) continue;
        if ((c[0] == a && c[2] == b) || (c[0] == b && c[2] == a)) r << c[0] + u'|' + c[1] + u'|' + c[2] + u'|' + c[3];
    }
    return r;
}

}  // namespace

TEST_F(DialogueOrbes, AConjunctionOrbAboveThirtyIsWarnedOfThenStoredAndWidensTheChartsAspectTable)
{
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        OptInt[62] = 0;   // one reference orb per aspect: the dialog of the aspect orbs
        Declencher(fenetre, 279);
        const QStringList avant = LignesTableau();
        ASSERT_FALSE(avant.isEmpty());
        EXPECT_TRUE(
            Rangees(avant, QStringLiteral("Vén"), QStringLiteral("Mer"), QStringLiteral("Conjonction")).isEmpty())
            << qPrintable(avant.join(u'\n'));

        Messages::Enregistreur enr;
        QString titre;
        int vus = 0;
        bool resteOuvert = false;
        DuMenu(fenetre, 261, [&] {
            auto* d = dynamic_cast<DialoguesOrbesFenetres::frmOpt3*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (++vus > 1) {   // still open after OK: refused
                resteOuvert = true;
                d->CmdOP[1]->click();
                return;
            }
            titre = d->windowTitle();
            ASSERT_NE(d->OA[0], nullptr);
            d->OA[0]->setText(QStringLiteral("35"));
            QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(d->OA[0], &sortie);
            QApplication::processEvents();
            EXPECT_EQ(d->OA[0]->text(), QStringLiteral("35"));
            d->CmdGo->click();
        });
        EXPECT_TRUE(titre.startsWith(QStringLiteral("Options :  Aspects et Orbes"))) << qPrintable(titre);
        ASSERT_EQ(enr.textes.size(), 1) << qPrintable(enr.textes.join(u'|'));
        EXPECT_EQ(enr.textes[0], QString::fromUtf8("Réduire l'orbe, orbe maximum = 30°"));
        EXPECT_EQ(enr.titres.value(0), titre);
        EXPECT_FALSE(resteOuvert);
        EXPECT_EQ(OptInt2[17 + 1], 350);

        Declencher(fenetre, 279);
        const QStringList apres = LignesTableau();
        EXPECT_EQ(Rangees(apres, QStringLiteral("Vén"), QStringLiteral("Mer"), QStringLiteral("Conjonction")).size(), 1)
            << qPrintable(apres.join(u'\n'));
        const QStringList soleil =
            Rangees(apres, QStringLiteral("Sol"), QStringLiteral("Mer"), QStringLiteral("Conjonction"));
        ASSERT_EQ(soleil.size(), 1) << qPrintable(apres.join(u'\n'));
        EXPECT_TRUE(soleil[0].endsWith(QStringLiteral("|17"))) << qPrintable(soleil[0]);
        EXPECT_TRUE(
            Rangees(apres, QStringLiteral("Sat"), QStringLiteral("Mer"), QStringLiteral("Conjonction")).isEmpty());
    });
}

}  // namespace essai_dialogue_orbes
