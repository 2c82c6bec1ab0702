// The transits text as a user reaches it: the natal chart shown, the menu item of the program's
// transits text asks the moment the period starts, a date search of the period finds the
// transits, and the family's text window shows the paragraph of each transit of the program's
// transits module under its caption and its dates. A stop asked during the search shows no text
// and gives the date-search options back.
//
// Reference dates (tests/e2e/data/references_texte_transits.mjs, npm astronomy-engine 2.1.19,
// apparent geocentric longitudes): the test chart's natal Sun stands at 54.496 degrees; transiting
// Jupiter squares it (Jupiter at 144.5 degrees) on 2026 November 2, 2027 January 22 and 2027 June
// 27 (a retrograde loop), and no other aspect of Jupiter or Saturn to the natal Sun is exact from
// 2026 October 1 to 2027 October 1.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "common/ParagraphesSources.h"
#include "SaisiesDialogues.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "shell/Dispatch.h"
#include "shell/TableCommandes.h"
#include "tables/SortieListe.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FenetreArret.h"
#include "windows/FilePrnt.h"
#include "windows/NatalTxt.h"
#include "RechercheEssai.h"
#include "core/Dossiers.h"
#include "core/DialoguesCommuns.h"
#include "core/Cp1252.h"
#include "shell/ClassesCommandes.h"
#include "core/CatalogueCommandes.h"
#include "shell/FichiersReglages.h"
#include <QLabel>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "charts/forms/FrmSaisie9.h"

#include <QAction>
#include <QMenu>
#include "predictive/forms/AspFigures.h"
#include <QSpinBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace essai_texte_transits {

namespace {

using TexteTransitsProgramme = ProgrammeEssai;
using EssaiCartes::CarteAnne;

// Answers the next chart entry form: the moment the period starts, as the second chart.
void RepondreSaisie(const QStringList& date)
{
    essai::RepondreSecondTheme(true, QStringLiteral("Transits"), date);
}

using essai::ActionMenu;

// The natal text dialog answered as the user does: the script "Transits de la periode" ticked, OK.
void ChoisirTransitsDeLaPeriode(QWidget* w)
{
    auto* d = static_cast<NatalTxt*>(w);
    for (int i = 0; i < d->NombreScripts(); ++i)
        if (d->ChxInt(i)->text().startsWith(QStringLiteral("Transits de la periode"))) d->ChxInt(i)->click();
    d->CmdOP[0]->click();
}

}  // namespace

TEST_F(TexteTransitsProgramme, TheTransitsTextShowsTheParagraphOfEachTransitWithItsDates)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* action = ActionMenu(fenetre, 424);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the transits text is offered";
        OptInt2[58] = 12;   // a period of twelve months
        const QString drapeaux = OptStr[30];
        // The busy window names the writing of the text ("Interprétation").
        QStringList legendes;
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&legendes, mettreAJour](const QString& legende, const QString& libelle,
                                                                       double fraction) {
            legendes << legende;
            if (mettreAJour) mettreAJour(legende, libelle, fraction);
        };
        RepondreSaisie({"1", "10", "2026", "0", "0"});
        action->trigger();
        QApplication::processEvents();
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_TRUE(legendes.contains(QStringLiteral("Interpr\u00e9tation"))) << qPrintable(legendes.join(u'\n'));
        EXPECT_FALSE(legendes.contains(QStringLiteral("Affichage du tableau")));
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Dates de Transits");
        const QString texte = t->TxtLib->toPlainText();
        // The introduction, the square of Jupiter to the Sun with its three passes, the end.
        const qsizetype intro = texte.indexOf(QStringLiteral("Voici les passages des plan\u00e8tes lentes"));
        // The paragraphs of the program's module for Jupiter square and conjunct the Sun.
        const QString paragrapheCarre = essai::PremiereLigneSource(
            QStringLiteral("TransitsVelmor"), QStringLiteral("FR"), QStringLiteral("{P5} {P0} 090"));
        const QString paragrapheConjonction = essai::PremiereLigneSource(
            QStringLiteral("TransitsVelmor"), QStringLiteral("FR"), QStringLiteral("{P5} {P0} 000"));
        ASSERT_FALSE(paragrapheCarre.isEmpty());
        ASSERT_FALSE(paragrapheConjonction.isEmpty());
        const QString debutCarre = paragrapheCarre.left(40);
        const qsizetype carre = texte.indexOf(debutCarre);
        const qsizetype fin = texte.indexOf(QStringLiteral("Ces transits d\u00e9crivent des tendances."));
        EXPECT_GE(intro, 0) << texte.toStdString();
        EXPECT_GT(carre, intro) << texte.toStdString();
        EXPECT_GT(fin, carre) << texte.toStdString();
        EXPECT_EQ(texte.count(debutCarre), 1) << "one paragraph for the three passes";
        EXPECT_FALSE(texte.contains(paragrapheConjonction.left(40))) << "no conjunction in the period";
        // The caption and the periods in orb around the three exact passes (from the start of the
        // period, in orb already, to the spring; then the summer's pass).
        const qsizetype titre = texte.indexOf(QStringLiteral("Jupiter - Soleil 090\u00b0 du 01 Octobre 2026 au "));
        EXPECT_GT(titre, intro) << texte.toStdString();
        EXPECT_LT(titre, carre) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral(" Mars 2027\ndu "))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral(" Ao\u00fbt 2027\n") + debutCarre)) << texte.toStdString();
        // The options switched for the text are given back.
        EXPECT_EQ(OptStr[30], drapeaux);

        // The duration and orb frames under the boxes: the period's months and the orb in percent
        // of the natal orb; a shorter period (six months, to 1 April 2027) made on OK ends before
        // the summer's pass.
        auto* duree = t->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree"));
        auto* orbe = t->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree2"));
        ASSERT_TRUE(duree && orbe);
        EXPECT_EQ(duree->value(), 12);
        EXPECT_TRUE(duree->prefix().startsWith(QStringLiteral("Dur\u00e9e"))) << duree->prefix().toStdString();
        EXPECT_TRUE(duree->suffix().contains(QStringLiteral("en mois"))) << duree->suffix().toStdString();
        EXPECT_TRUE(orbe->suffix().contains(QStringLiteral("de l'orbe Natal"))) << orbe->suffix().toStdString();
        EXPECT_EQ(orbe->value(), OptInt2[75]);
        // The day the forecasts start from, over the frames.
        auto* debut = t->CadVelmor->findChild<QLabel*>(QStringLiteral("LibQor2"));
        ASSERT_TRUE(debut);
        EXPECT_TRUE(debut->text().startsWith(QStringLiteral("Pr\u00e9visions \u00e0 partir du ")) &&
                    debut->text().contains(QStringLiteral("01.10.2026")))
            << debut->text().toStdString();
        duree->setValue(6);
        EXPECT_FALSE(t->CliqSurOk->isHidden());
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_EQ(OptInt2[58], 6);
        const QString court = t->TxtLib->toPlainText();
        EXPECT_TRUE(court.contains(QStringLiteral("Jupiter - Soleil 090\u00b0 du 01 Octobre 2026 au ")))
            << court.toStdString();
        EXPECT_FALSE(court.contains(QStringLiteral(" Ao\u00fbt 2027\n") + debutCarre)) << court.toStdString();
        EXPECT_EQ(t->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree"))->value(), 6);
        t->close();
    });
}

// The user's transits text (the user's modules, family 2): the same search of the period reads the
// user's own module Transits1 of the Velmor_Rtf folder; a transit whose key the module lacks is
// left out.
TEST_F(TexteTransitsProgramme, TheUsersTransitsTextReadsTheUsersModule)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("Transits1FR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
            "_COMMENTAIRE\r\n"
            "_INTRO               \r\n"
            "Mes transits de l'ann\u00e9e.\\par\r\n"
            "_JUP SOL 090         \r\n"
            "Mon Jupiter au carr\u00e9 du Soleil.\\par\r\n"
            "_FINAL               \r\n"
            "Fin de mes transits.\\par\r\n"
            "_END\r\n"
            "}\r\n")));
        f.close();
        QAction* action = ActionMenu(fenetre, 444);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        OptInt2[58] = 12;
        RepondreSaisie({"1", "10", "2026", "0", "0"});
        action->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        FrmShowTextes* t = FrmShowTextes::Fenetre(2, false);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        const QString texte = t->TxtLib->toPlainText();
        const qsizetype intro = texte.indexOf(QStringLiteral("Mes transits de l'ann\u00e9e."));
        const qsizetype carre = texte.indexOf(QStringLiteral("Mon Jupiter au carr\u00e9 du Soleil."));
        const qsizetype fin = texte.indexOf(QStringLiteral("Fin de mes transits."));
        EXPECT_GE(intro, 0) << texte.toStdString();
        EXPECT_GT(carre, intro) << texte.toStdString();
        EXPECT_GT(fin, carre) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Jupiter fait un carr\u00e9"))) << "not the program's module";
        // The caption of a transit without a paragraph in the user's module is left out with its dates.
        EXPECT_FALSE(texte.contains(QStringLiteral("Mercure - Saturne"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Saturne - "))) << texte.toStdString();
        t->close();
    });
}

// The progressions of a period (the user's modules): the secondary directions of the year from the
// entered moment, read from the user's module Progressions1. The Sun enters Cancer 37.04 days after
// the birth (the June solstice of 1990, 1990 June 21 15:33 UT, npm astronomy-engine 2.1.19
// Seasons(1990)): at a day for a year, the progressed Sun enters Cancer 37.04 years after the
// birth, in 2027 June, inside the year from 2026 October 1.
TEST_F(TexteTransitsProgramme, TheProgressionsOfAPeriodReadTheUsersModule)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("Progressions1FR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
            "_COMMENTAIRE\r\n"
            "_INTRO               \r\n"
            "Mes progressions.\\par\r\n"
            "_SOL CAN             \r\n"
            "Mon Soleil progress\u00e9 entre en Cancer.\\par\r\n"
            "_FINAL               \r\n"
            "Fin de mes progressions.\\par\r\n"
            "_END\r\n"
            "}\r\n")));
        f.close();
        OptInt2[57] = 12;
        const QString drapeaux = OptStr[30], points = OptStr[14], aspects = OptStr[36];
        const int16_t option74 = OptInt2[74], option184 = OptInt2[184];
        RepondreSaisie({"1", "10", "2026", "0", "0"});
        // The command as the user's text list sends it (it has no menu item).
        CommandeCourante = 590;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        FrmShowTextes* t = FrmShowTextes::Fenetre(2, false);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Dates de Progressions");
        const QString texte = t->TxtLib->toPlainText();
        const qsizetype intro = texte.indexOf(QStringLiteral("Mes progressions."));
        const qsizetype cancer = texte.indexOf(QStringLiteral("Mon Soleil progress\u00e9 entre en Cancer."));
        const qsizetype fin = texte.indexOf(QStringLiteral("Fin de mes progressions."));
        EXPECT_GE(intro, 0) << texte.toStdString();
        EXPECT_GT(cancer, intro) << texte.toStdString();
        EXPECT_GT(fin, cancer) << texte.toStdString();
        // The settings the text gave its search are the user's again.
        EXPECT_EQ(OptStr[30], drapeaux);
        EXPECT_EQ(OptStr[14], points);
        EXPECT_EQ(OptStr[36], aspects);
        EXPECT_EQ(OptInt2[74], option74);
        EXPECT_EQ(OptInt2[184], option184);
        t->close();
    });
}

// The user presses Escape in the stop window while the search of the period runs: no text is
// shown, and every option switched for the text run is given back as it was.
TEST_F(TexteTransitsProgramme, AStopDuringTheSearchShowsNoTextAndGivesTheOptionsBack)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* action = ActionMenu(fenetre, 424);
        ASSERT_NE(action, nullptr);
        OptInt2[58] = 120;   // ten years: the search lasts long enough to be stopped
        OptInt2[75] = 3;
        OptInt2[185] = 1;
        const QString drapeaux = OptStr[30], mobiles = OptStr[19], aspects = OptStr[37], natals = OptStr[9];
        bool arretee = false;
        int vue = 0;
        QTimer echap;
        echap.setInterval(0);
        QObject::connect(&echap, &QTimer::timeout, [&] {
            FrmEsc* arret = FenetreArret::Courante();
            if (!arret || !arret->isVisible() || arretee || ++vue < 2) return;
            arretee = true;
            QTest::keyClick(arret, Qt::Key_Escape);
        });
        echap.start();
        RepondreSaisie({"1", "10", "2026", "0", "0"});
        action->trigger();
        for (int i = 0; i < 250 && !arretee; ++i) QTest::qWait(20);
        QTest::qWait(100);
        echap.stop();
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_TRUE(arretee);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        EXPECT_TRUE(!t || !t->isVisible()) << "a stopped search shows no text: "
                                          << (t ? t->TxtLib->toPlainText().toStdString() : std::string());
        EXPECT_EQ(OptStr[30], drapeaux);
        EXPECT_EQ(OptStr[19], mobiles);
        EXPECT_EQ(OptStr[37], aspects);
        EXPECT_EQ(OptStr[9], natals);
        EXPECT_EQ(OptInt2[75], 3);
        EXPECT_EQ(OptInt2[185], 1);
        EXPECT_FALSE(SauvegardeOptionsTexte.active) << "nothing left saved";
        EXPECT_TRUE(fenetre.menuBar()->isEnabled());
    });
}

// The transits text of an interpretation script (the Interpretation menu's transit dates): the
// output dialog (screen), the natal text dialog lists the transit scripts, the user picks one,
// accepts the date-search options, and the events of the period are read from the text file that
// the script's transit text file names ("[File]" TRDAT: the program's transits module), after
// the script its "[Script]" line names has run. A "[File]" name that leaves the scripts folder is
// refused with its message and the name before it kept.
TEST_F(TexteTransitsProgramme, TheTransitScriptWritesTheParagraphsOfItsTextFile)
{
    Executer([](FrmPelwick&) {
        ASSERT_FALSE(AS::DansClasseCommande("attente-15", 35)) << "the transit dates command is enabled";
        const auto ecrire = [](const QString& chemin, const QByteArray& octets) {
            QDir().mkpath(QFileInfo(chemin).absolutePath());
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        };
        ecrire(DossierScripts + QStringLiteral("TrDatPla.int"),
               "Transits de la periode\r\n[File]\r\nTRDAT\r\n[File]\r\n../../hors/TRANSITS\r\n");
        CarteAnne();
        MontrerThemeNatal();
        // The period starts with the second chart of the chart window: 2026 October 1, 0h UT.
        JourJulienSlot[1] = 2461314.5 - 2451545.0;
        CalendrierSlot[1] = 0;
        OptInt2[55] = 12;
        const QString drapeaux = OptStr[30], points = OptStr[12];
        std::map<QString, Veilleur::Reponse> reponses = OkReglagesRecherche();
        reponses[QStringLiteral("FilePrnt")] = [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); };
        reponses[QStringLiteral("NatalTxt")] = ChoisirTransitsDeLaPeriode;
        Veilleur veilleur(reponses);
        Commande(35);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t) << veilleur.vus.join(u'\n').toStdString();
        EXPECT_TRUE(t->isVisible());
        const QString texte = t->TxtLib->toPlainText();
        const qsizetype intro = texte.indexOf(QStringLiteral("Voici les passages des plan\u00e8tes lentes"));
        // The paragraphs of the program's module for Jupiter square and conjunct the Sun.
        const QString paragrapheCarre = essai::PremiereLigneSource(
            QStringLiteral("TransitsVelmor"), QStringLiteral("FR"), QStringLiteral("{P5} {P0} 090"));
        const QString paragrapheConjonction = essai::PremiereLigneSource(
            QStringLiteral("TransitsVelmor"), QStringLiteral("FR"), QStringLiteral("{P5} {P0} 000"));
        ASSERT_FALSE(paragrapheCarre.isEmpty());
        ASSERT_FALSE(paragrapheConjonction.isEmpty());
        const QString debutCarre = paragrapheCarre.left(40);
        const qsizetype carre = texte.indexOf(debutCarre);
        const qsizetype fin = texte.indexOf(QStringLiteral("Ces transits d\u00e9crivent des tendances."));
        EXPECT_GE(intro, 0) << texte.toStdString();
        EXPECT_GT(carre, intro) << texte.toStdString();
        EXPECT_GT(fin, carre) << texte.toStdString();
        // The refused name was told to the user.
        EXPECT_TRUE(veilleur.vus.join(u'\n').contains(QStringLiteral("../../hors/TRANSITS")))
            << veilleur.vus.join(u'\n').toStdString();
        EXPECT_FALSE(DialogueAnnule);
        // The options switched for the run are given back.
        EXPECT_EQ(OptStr[30], drapeaux);
        EXPECT_EQ(OptStr[12], points);
        // The search's heading was not listed into the file that takes the text: no listing was
        // left open there for the next listing sent to a file.
        EXPECT_FALSE(PO::FichierListeOuvert());
        t->close();
    });
}

// The transit script chosen, then the date search's options cancelled: nothing is run, no text is
// shown, and the options switched for the run are given back.
TEST_F(TexteTransitsProgramme, CancellingTheSearchOptionsOfTheTransitScriptShowsNoText)
{
    Executer([](FrmPelwick&) {
        const QString chemin = DossierScripts + QStringLiteral("TrDatPla.int");
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Transits de la periode\r\n[File]\r\nTRDAT\r\n");
        }
        CarteAnne();
        MontrerThemeNatal();
        JourJulienSlot[1] = 2461314.5 - 2451545.0;
        CalendrierSlot[1] = 0;
        const QString drapeaux = OptStr[30], points = OptStr[12];
        const FrmShowTextes* avant = FrmShowTextes::Derniere();
        bool annule = false;
        std::map<QString, Veilleur::Reponse> reponses;
        reponses[QStringLiteral("frmOpt5")] = [&annule](QWidget* w) {
            annule = true;
            static_cast<frmOpt5*>(w)->CmdOP[1]->click();
        };
        reponses[QStringLiteral("FilePrnt")] = [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); };
        reponses[QStringLiteral("NatalTxt")] = ChoisirTransitsDeLaPeriode;
        Veilleur veilleur(reponses);
        Commande(35);
        ASSERT_TRUE(annule) << veilleur.vus.join(u'\n').toStdString();
        const FrmShowTextes* t = FrmShowTextes::Derniere();
        EXPECT_TRUE(t == avant && (!t || !t->isVisible()))
            << (t ? t->TxtLib->toPlainText().toStdString() : std::string());
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(OptStr[30], drapeaux);
        EXPECT_EQ(OptStr[12], points);
    });
}

// The transits text's "Orbes fixes" menu: its first item switches the fixed orbs of the period's
// search on (option 185 at 2) and greys the orb coefficient's frame, which then no longer counts;
// a second click switches them off. Its second item opens the fixed orbs of the text's planets:
// the Sun and Mercury to Pluto, the Moon left out of the transits text.
TEST_F(TexteTransitsProgramme, TheFixedOrbsMenuSwitchesTheOrbsAndSetsThemForThePlanets)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* action = ActionMenu(fenetre, 424);
        ASSERT_NE(action, nullptr);
        OptInt2[58] = 6;
        OptInt2[185] = 1;   // a stored 1 reads as off
        RepondreSaisie({"1", "10", "2026", "0", "0"});
        action->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        auto* menu = t->findChild<QMenu*>(QStringLiteral("MenOrb1"));
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->menuAction()->isVisible());
        EXPECT_EQ(menu->title().toStdString(), "Orbes fixes");
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->text().toStdString(), "Utiliser les Orbes Fixes");
        EXPECT_EQ(items[1]->text().toStdString(), "Modifier Orbes Fixes");
        EXPECT_EQ(OptInt2[185], 0);
        EXPECT_FALSE(items[0]->isChecked());
        auto* orbe = t->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree2"));
        ASSERT_TRUE(orbe);
        EXPECT_TRUE(orbe->isEnabled());
        items[0]->trigger();
        EXPECT_EQ(OptInt2[185], 2);
        EXPECT_FALSE(orbe->isEnabled());
        items[0]->trigger();
        EXPECT_EQ(OptInt2[185], 0);
        EXPECT_TRUE(orbe->isEnabled());
        QStringList lignes;
        QTimer::singleShot(50, [&lignes] {
            auto* d = qobject_cast<AspFigures*>(QApplication::activeModalWidget());
            if (!d) return;
            for (const auto& l : d->modele.lignes) lignes << QString::number(l.cle);
            d->reject();
        });
        items[1]->trigger();
        EXPECT_EQ(lignes.join(u','), QStringLiteral("0,2,3,4,5,6,7,8,9"));
        t->close();
    });
}

}  // namespace essai_texte_transits
