// The search of dates by numbers of aspects on the user's road (command 433, offered with the
// start code 49): the aspect-count dialog answered, then the file of periods opened in the text
// editor. Without any condition every hour matches: one period from the first hour to the last,
// the last line of the file, with no "Fin"; with at least 99 aspects of the first kind no hour
// matches: the headings, then "Fin". The natal moment is put back.

#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "techniques/RechercheAspects.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace essai_recherche_aspects_menu {

namespace {

using RechercheAspectsMenu = ProgrammeEssai;

QStringList Lancer(const QString& premiereCase)
{
    QFile::remove(AspFigure::CheminResultat());
    std::map<QString, Veilleur::Reponse> reponses;
    reponses[QStringLiteral("AspFigures")] = [premiereCase](QWidget* w) {
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) e->setText(QString());
        if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("TxtAsp(0)"))) e->setText(premiereCase);
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isDefault()) {
                b->click();
                return;
            }
    };
    Veilleur veilleur(reponses);
    CommandeCourante = 433;
    GroupeMenu = 0;
    QString libelle;
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    QFile f(AspFigure::CheminResultat());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

}  // namespace

TEST_F(RechercheAspectsMenu, ThePeriodsOfADayWrittenAndOpened)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        CodeDemarrage = 49;
        CheminWordPad = QStringLiteral("/bin/true");
        const double natal = JourJulienSlot[0];
        JourJulienSlot[1] = natal + 1;   // 25 hourly charts

        // The busy window shows each hour's moment and the share of the search done.
        QStringList etapes;
        const auto attente = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString& libelle, double) {
            etapes << legende + u'|' + libelle;
            if (attente) attente(legende, libelle, -1.0);
        };
        const QStringList toutes = Lancer(QString());
        ServicesDialogues.MettreAJourAttente = attente;
        ASSERT_EQ(etapes.size(), 25) << qPrintable(etapes.join(u'\n'));
        EXPECT_EQ(etapes[0], QStringLiteral("15.Jun.1990 12h|0%"));
        EXPECT_EQ(etapes[6], QStringLiteral("15.Jun.1990 18h|25%"));
        EXPECT_EQ(etapes[24], QStringLiteral("16.Jun.1990 12h|100%"));
        ASSERT_EQ(toutes.size(), 4) << qPrintable(toutes.join(u'\n'));
        EXPECT_TRUE(toutes[2].isEmpty());
        // The single period runs from the start to the end, as the headings' first part.
        EXPECT_EQ(toutes[0], QStringLiteral("15.Jun.1990 12h  \t16.Jun.1990 12h"));
        EXPECT_EQ(toutes[3], toutes[0] + QStringLiteral("  \t")) << qPrintable(toutes.join(u'\n'));
        EXPECT_FALSE(toutes.contains(QStringLiteral("Fin")));
        EXPECT_EQ(ProgrammeLance.NomProgramme, QStringLiteral("true"));
        EXPECT_EQ(JourJulienSlot[0], natal);
        // The editor started for the first list has ended before the second list is opened (else
        // the program asks to close it first).
        for (int i = 0; i < 1000 && AS::ProgrammeLanceEnCours(); ++i) QTest::qWait(10);
        ASSERT_FALSE(AS::ProgrammeLanceEnCours());

        const QStringList aucune = Lancer(QStringLiteral("99"));
        ASSERT_EQ(aucune.size(), 4) << qPrintable(aucune.join(u'\n'));
        EXPECT_EQ(aucune.last(), QStringLiteral("Fin"));
        // The conditions line names the one condition.
        EXPECT_TRUE(aucune[1].endsWith(QStringLiteral("\t99"))) << qPrintable(aucune[1]);
        EXPECT_EQ(JourJulienSlot[0], natal);
    });
}

}  // namespace essai_recherche_aspects_menu
