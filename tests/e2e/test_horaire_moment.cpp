// The horary chart as the astrologer casts it: the question is asked now, so the chart's dialog
// offers the present moment at the usual place ("Initialiser données avec Heure actuelle et Lieu
// Habituel", ticked), whatever the second level held before (here Ettore Romain's birth at Rome
// in 1985, as after a synastry).
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "core/CartesSlots.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/PostMenu.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QTest>

namespace essai_horaire_moment {

namespace {

using HoraireMoment = ProgrammeEssai;

// Days since J2000.0 of the present instant (the slots' day numbers count from 2000 January 1.5).
double Maintenant()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 86400000.0 + 2440587.5 - 2451545.0;
}

}  // namespace

TEST_F(HoraireMoment, TheHoraryChartIsCastAtThePresentMomentNotAtTheSecondLevelsChart)
{
    Executer([](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        essai::ChargerLigne(1, essai::kLigneRome);
        MontrerThemeNatal();
        ASSERT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
        QString ligne;
        bool coche = false;
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMenu*>(w);
                                if (auto* l = qobject_cast<QLabel*>(d->Widget(&d->Modele().LibDonnees[1])))
                                    ligne = l->text();
                                if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().ChkLieu2)))
                                    coche = b->isChecked();
                                if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0])))
                                    b->click();
                            }}});
        QAction* action = essai::ActionMenu(fenetre, 339);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        const double avant = Maintenant();
        action->trigger();
        for (int i = 0; i < 200 && ligne.isEmpty(); ++i) QTest::qWait(10);
        QTest::qWait(100);
        ASSERT_FALSE(ligne.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(coche);
        // The dialog's line names the present moment at the usual place (Paris), not Rome in 1985.
        const QString annee = QString::number(QDateTime::currentDateTimeUtc().date().year());
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("Thème Horaire : "))) << qPrintable(ligne);
        EXPECT_TRUE(ligne.contains(annee)) << qPrintable(ligne);
        EXPECT_FALSE(ligne.contains(QStringLiteral("1985"))) << qPrintable(ligne);
        EXPECT_FALSE(ligne.contains(QStringLiteral("Rome"))) << qPrintable(ligne);
        // The horary chart, in the natal slot, is the moment of the question, to the minute.
        ASSERT_EQ(CommandeFenetre, 339);
        EXPECT_NEAR(JourJulienSlot[0], avant, 2.0 / 1440) << qPrintable(ligne);
        EXPECT_NEAR(LatitudeLieuSlot[0], 48.87, 0.1) << "the usual place is Paris";
    });
}

}  // namespace essai_horaire_moment
