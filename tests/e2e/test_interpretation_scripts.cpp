// The natal interpretation written by a script, as a user reaches it: the Interpretation menu's
// natal item asks for the output (screen), the natal text dialog lists the scripts installed with
// the program, the user picks one and presses OK; the script runs on the chart, its keys make a
// document read from the program's natal module, and the text is shown in a rich-text window. The
// choice is remembered for the next time.
#include "common/ParagraphesSources.h"
#include "texts/Rtf.h"
#include "CarteAnne.h"
#include "RechercheEssai.h"
#include "ProgrammeEssai.h"
#include "TableauxEssai.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "tables/forms/FrmDonne.h"
#include "tables/SortieListe.h"
#include "tables/forms/ExportTableauFenetre.h"
#include "tables/forms/FenetresTableau.h"
#include "core/Cp1252.h"
#include "core/Restaurer.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "drawing/Titres.h"
#include "core/MiseEnForme.h"
#include "core/CatalogueCommandes.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FilePrnt.h"
#include "windows/NatalTxt.h"
#include "core/LangueTextes.h"
#include "texts/Abreviations.h"
#include "astro/CalculTheme.h"
#include "astro/ThemesDerivesInterne.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

namespace essai_interpretation_scripts {

namespace {

using InterpretationScripts = ProgrammeEssai;
using EssaiCartes::CarteAnne;

// The paragraphs of the Sun in Taurus (Anne Martin's) and in Aries as the shipped French natal
// module's source holds them.
QString Soleil(const char* signe)
{
    return essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"), QLatin1String(signe));
}

// The fixture script of the natal kind, in the Windows code page as the program's scripts are:
// the chart calculated, the Sun's sign paragraph by the sign command, a paragraph guarded by a
// query that holds only for a Sun in Aries, and a remark that is not a command.
const char* const kScriptNatal =
    "Portrait natal VELMOR\r\n"
    "' un commentaire : ignor\xE9\r\n"
    "# CAL\r\n"
    "N\r\n"
    "# SIG\r\n"
    "0,0,PLASIG0,,\r\n"
    "00,\r\n"
    "\xAB@xSOL\xB0" "BEL\xB0:\r\n"
    "# FIC\r\n"
    "PLASIG0,SOL BEL\r\n"
    "\xBB\r\n";

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The natal text dialog answered as the user does: the script of that caption ticked, then OK.
Veilleur::Reponse ChoisirScript(const QString& legende)
{
    return [legende](QWidget* w) {
        auto* d = static_cast<NatalTxt*>(w);
        for (int i = 0; i < d->NombreScripts(); ++i)
            if (d->ChxInt(i)->text() == legende) d->ChxInt(i)->click();
        d->CmdOP[0]->click();
    };
}

// The output dialog answered as the user does: the text to a file, its name typed, then OK.
Veilleur::Reponse SortieFichier(const QString& nom)
{
    return [nom](QWidget* w) {
        auto* f = static_cast<FilePrnt*>(w);
        f->OptDest[1]->click();
        f->txtPrintFile->clear();
        QTest::keyClicks(f->txtPrintFile, nom);
        f->CmdOk->click();
    };
}

}  // namespace

TEST_F(InterpretationScripts, TheNatalScriptChosenInTheDialogWritesTheTextOfTheChart)
{
    QStringList listes;
    QString titreDialogue;
    Executer([&](FrmPelwick&) {
        ASSERT_FALSE(AS::DansClasseCommande("attente-15", 329)) << "the natal script command is enabled";
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), kScriptNatal);
        Ecrire(DossierScripts + QStringLiteral("TransitsEssai.int"), "Transits\r\n");
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), SortieFichier(QStringLiteral("NatalAnne"))},
            {QStringLiteral("NatalTxt"),
             [&](QWidget* w) {
                 auto* d = static_cast<NatalTxt*>(w);
                 titreDialogue = d->windowTitle();
                 for (int i = 0; i < d->NombreScripts(); ++i) listes << d->ChxInt(i)->text();
                 for (int i = 0; i < d->NombreScripts(); ++i)
                     if (d->ChxInt(i)->text() == QStringLiteral("Portrait natal VELMOR")) d->ChxInt(i)->click();
                 d->CmdOP[0]->click();
             }},
        });
        Commande(329);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t) << veilleur.vus.join(u'\n').toStdString();
        EXPECT_TRUE(t->isVisible());
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        ASSERT_FALSE(Soleil("{P0} {S2}").isEmpty());
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S2}"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(Soleil("{P0} {S1}"))) << texte.toStdString();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        // The choice is remembered for the natal kind (2): the option's number, from 00.
        const int choisi = int(listes.indexOf(QStringLiteral("Portrait natal VELMOR")));
        EXPECT_EQ(Fichiers[47].mid(4, 2), QString::number(choisi).rightJustified(2, u'0'));
        EXPECT_EQ(Fichiers[8], QStringLiteral("NATALESSAI.INT"));
        // The file chosen in the output dialog holds the same text, as rich text.
        QFile sortie(DossierDocuments + QStringLiteral("Velmor_MyRTF/NatalAnne.rtf"));
        ASSERT_TRUE(sortie.open(QIODevice::ReadOnly));
        const QString rtf = Cp1252::Decoder(sortie.readAll());
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << rtf.left(40).toStdString();
        EXPECT_TRUE(essai::TexteAffiche(GestionRTF::RtfVersTextePlain(rtf)).contains(Soleil("{P0} {S2}")))
            << rtf.toStdString();
        t->close();
    });
    EXPECT_TRUE(listes.contains(QStringLiteral("Portrait natal VELMOR"))) << listes.join(u'|').toStdString();
    EXPECT_FALSE(listes.join(u'|').contains(QStringLiteral("Transits"))) << "a script of another kind";
}

// The keys-only check ("Vérification du Canevas") ticked in the natal text's window belongs to that
// text: the natal interpretation a script writes afterwards shows its paragraphs, not their keys.
TEST_F(InterpretationScripts, TheKeysOnlyCheckOfTheNatalTextStaysOutOfTheScriptsText)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), kScriptNatal);
        CarteAnne();
        CommandeCourante = 421;
        QString libelle = Ressources::Texte(1158);
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
        FrmShowTextes* natal = FrmShowTextes::Derniere();
        ASSERT_TRUE(natal);
        ASSERT_GE(natal->QorChk.size(), 29u);
        ASSERT_EQ(natal->QorChk[28]->text().toStdString(), "V\u00e9rification du Canevas");
        natal->QorChk[28]->setChecked(true);
        natal->CmdOk->click();
        QApplication::processEvents();
        ASSERT_TRUE(FrmShowTextes::Derniere()->TxtLib->toPlainText().contains(QStringLiteral("SOL TAU")));
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Portrait natal VELMOR"))},
        });
        Commande(329);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t && t != natal) << veilleur.vus.join(u'\n').toStdString();
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        ASSERT_FALSE(Soleil("{P0} {S2}").isEmpty());
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S2}"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("clef absente"))) << texte.toStdString();
        t->close();
        natal->close();
    });
}

TEST_F(InterpretationScripts, CancelInTheNatalTextDialogShowsNoText)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), kScriptNatal);
        CarteAnne();
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"), [](QWidget* w) { static_cast<NatalTxt*>(w)->CmdOP[1]->click(); }},
        });
        Commande(329);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        EXPECT_TRUE(!t || !t->isVisible());
        EXPECT_TRUE(DialogueAnnule);
    });
}

// The solar-return interpretation (332): the dialog lists the return scripts, is titled with the
// return's date and offers the year steps.
TEST_F(InterpretationScripts, TheSolarReturnDialogIsTitledWithTheReturnsDate)
{
    QString titre, prefixe, titreSuivant, attendu;
    bool pas = false, retourRemis = false;
    double ecart = 0, ecartDebut = 0;
    QStringList listes;
    QString legendeSaisie;
    int16_t genreSaisie = 0;
    const auto entree = [&](QWidget* w) {
        legendeSaisie = TitreNiveau2;
        genreSaisie = NiveauxSaisie.TypeSaisie;
        static_cast<QDialog*>(w)->reject();
    };
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("RSEssai.int"), "Retour VELMOR\r\n");
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), kScriptNatal);
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"),
             [](QWidget* w) {
                 auto* f = static_cast<FilePrnt*>(w);
                 f->OptDest[1]->click();
                 f->CmdOk->click();
             }},
            {QStringLiteral("NatalTxt"),
             [&](QWidget* w) {
                 auto* d = static_cast<NatalTxt*>(w);
                 titre = d->windowTitle();
                 pas = d->CmdPlus1R->isVisible() && d->CmdMoins1R->isVisible();
                 for (int i = 0; i < d->NombreScripts(); ++i) listes << d->ChxInt(i)->text();
                 // The next return: both dates a tropical year on, the caption names the technique
                 // and the new date.
                 const double retour = JourJulienSlot[2], debut = JourJulienSlot[1];
                 d->CmdPlus1R->click();
                 ecart = JourJulienSlot[2] - retour;
                 ecartDebut = JourJulienSlot[1] - debut;
                 titreSuivant = d->windowTitle();
                 attendu = TI::GetNomTechnique(1) + u' ' + MiseEnForme::FormatDateSlot(2, 2);
                 d->CmdMoins1R->click();
                 retourRemis = JourJulienSlot[2] == retour;
                 // The entry button asks for the natal chart and the return, the second column
                 // headed "Révolution Solaire".
                 d->CmdSaisie->click();
                 d->CmdOP[1]->click();
             }},
            {QStringLiteral("FrmSaisie9"), entree},
            {QStringLiteral("FrmSaisieSimpl"), entree},
        });
        Commande(332);
        prefixe = Ressources::Texte(4947).section(QStringLiteral("|1"), 0, 0);
    });
    EXPECT_FALSE(prefixe.isEmpty());
    EXPECT_TRUE(titre.startsWith(prefixe)) << titre.toStdString();
    EXPECT_TRUE(pas);
    EXPECT_NEAR(ecart, 365.24219647, 1e-9);
    EXPECT_NEAR(ecartDebut, 365.24219647, 1e-9);
    EXPECT_EQ(titreSuivant, attendu);
    EXPECT_FALSE(attendu.trimmed().isEmpty());
    EXPECT_NE(titreSuivant, titre);
    EXPECT_TRUE(retourRemis);
    EXPECT_EQ(legendeSaisie, QStringLiteral("R\u00e9volution Solaire"));
    EXPECT_EQ(genreSaisie, -1);
    // The return scripts only: the user's and the one shipped with the program.
    EXPECT_EQ(listes, (QStringList{QStringLiteral("VELMOR - RS"), QStringLiteral("Retour VELMOR")}))
        << listes.join(u'|').toStdString();
}

// The check of the text templates (the output dialog's check box): the keys that the script writes
// are listed in a table window with their module, and a key that the module lacks is marked. The
// table is headed by the chart the script calculates first (its CAL): the names of Anne's chart and
// its natal data line (Lyon, 15 May 1990 at 14:30 UT, as CarteAnne enters it), whatever chart
// window was shown before.
TEST_F(InterpretationScripts, TheTemplateCheckListsTheKeysInATable)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalVerif.int"),
               "Verification VELMOR\r\n# CAL\r\nN\r\n# SIG\r\n0,0,PLASIG0,,\r\n00,\r\n# FIC\r\nPLASIG0,ZZZ ZZZ\r\n");
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"),
             [](QWidget* w) {
                 auto* f = static_cast<FilePrnt*>(w);
                 f->OptDest[1]->click();
                 f->ChxMiseAuPt->click();
                 f->CmdOk->click();
             }},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Verification VELMOR"))},
        });
        Commande(329);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_TRUE(g) << veilleur.vus.join(u'|').toStdString();
        const FrmDonne* fenetre = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(fenetre, nullptr);
        // The caption lines over the grid, as the window shows and exports them; 4.85 E and 45.75 N
        // as degrees and minutes: 4E51, 45N45.
        EXPECT_EQ(ExportTableauFenetre::TitresTableau(*fenetre).join(u'|'),
                  QStringLiteral("Anne Martin|Th\u00e8me Natal : 15.Mai.1990 14h 30 T.U., 4E51 - 45N45  Lyon"));
        const QString t = Vider(*g, 3);
        EXPECT_TRUE(
            t.startsWith(Ressources::Texte(1921) + u'|' + Ressources::Texte(4123) + u'|' + Ressources::Texte(4093)))
            << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("natalvelmorfr.rtf|SOL TAU|"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("|ZZZ ZZZ||\n***|") + Ressources::Texte(1438) + QStringLiteral("|***|")))
            << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("SOL TAU|\n***"))) << "the Sun's key is in the module";
        FrmShowTextes* texte = FrmShowTextes::Derniere();
        EXPECT_TRUE(!texte || !texte->isVisible()) << "no text is written";
    });
}

// A text sent to a file the user had written before: the new text takes its place and the old one
// is kept whole as its ".Bak". The heading of the script's chart, listed for tables and listings,
// goes into neither (the file takes the document, not a listing).
TEST_F(InterpretationScripts, TheFileChosenForTheTextKeepsTheOldTextWholeAsItsBackup)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), kScriptNatal);
        const QString chemin = DossierDocuments + QStringLiteral("Velmor_MyRTF/AncienAnne.rtf");
        const QByteArray ancien = "{\\rtf1 Texte d'avant\\par}";
        Ecrire(chemin, ancien);
        QFile::remove(chemin + QStringLiteral(".Bak"));
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), SortieFichier(QStringLiteral("AncienAnne"))},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Portrait natal VELMOR"))},
        });
        Commande(329);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        QFile copie(chemin + QStringLiteral(".Bak"));
        ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
        EXPECT_EQ(copie.readAll(), ancien);
        QFile nouveau(chemin);
        ASSERT_TRUE(nouveau.open(QIODevice::ReadOnly));
        const QString rtf = Cp1252::Decoder(nouveau.readAll());
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << rtf.left(40).toStdString();
        EXPECT_TRUE(essai::TexteAffiche(GestionRTF::RtfVersTextePlain(rtf)).contains(Soleil("{P0} {S2}")));
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
        // No listing was opened on the user's file: the next listing or table sent to a file opens
        // its own.
        EXPECT_FALSE(PO::FichierListeOuvert());
    });
}

// A script that runs program commands: each one is let into the dispatch (no refusal beep), while
// the interpretation that runs the script holds it.
TEST_F(InterpretationScripts, TheProgramCommandsOfAScriptRun)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalCommandes.int"),
               "Commandes VELMOR\r\n# COM\r\nN\r\n# COM\r\nN\r\n# SIG\r\n0,0,PLASIG0,,\r\n00,\r\n");
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"),
             [](QWidget* w) {
                 auto* f = static_cast<FilePrnt*>(w);
                 f->OptDest[1]->click();
                 f->txtPrintFile->clear();
                 QTest::keyClicks(f->txtPrintFile, QStringLiteral("Commandes"));
                 f->CmdOk->click();
             }},
            {QStringLiteral("NatalTxt"),
             [](QWidget* w) {
                 auto* d = static_cast<NatalTxt*>(w);
                 for (int i = 0; i < d->NombreScripts(); ++i)
                     if (d->ChxInt(i)->text() == QStringLiteral("Commandes VELMOR")) d->ChxInt(i)->click();
                 d->CmdOP[0]->click();
             }},
        });
        const int bips = m_bips;
        Commande(329);
        EXPECT_EQ(m_bips, bips) << "a command of the script was refused";
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(essai::TexteAffiche(t->TxtLib->toPlainText()).contains(Soleil("{P0} {S2}")));
        t->close();
    });
}

// A script that runs the summary of strengths (COM 448): the natal text dialog opens again on the
// user's strengths scripts ("Forces*.int"), the chosen one runs, and its lines go to the listing of
// the natal text: the data module's summary window is not opened.
TEST_F(InterpretationScripts, AScriptRunsTheSummaryOfStrengthsFromTheUsersStrengthsScripts)
{
    Executer([&](FrmPelwick&) {
        // The Sun's sign paragraph before the summary, the Sun in Aries paragraph after it.
        Ecrire(DossierScripts + QStringLiteral("NatalForces.int"),
               "Natal et forces\r\n# SIG\r\n0,0,PLASIG0,,\r\n00,\r\n# COM\r\n448\r\n# FIC\r\nPLASIG0,SOL BEL\r\n");
        Ecrire(DossierScripts + QStringLiteral("ForcesEssai.int"),
               "Forces VELMOR\r\n# IMP\r\nForces du th\xE8me\r\n#\r\n");
        CarteAnne();
        QList<QStringList> listes;
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"),
             [&](QWidget* w) {
                 auto* d = static_cast<NatalTxt*>(w);
                 QStringList l;
                 for (int i = 0; i < d->NombreScripts(); ++i) l << d->ChxInt(i)->text();
                 listes << l;
                 for (int i = 0; i < d->NombreScripts(); ++i)
                     if (d->ChxInt(i)->text().startsWith(QStringLiteral("Natal et forces"))
                         || d->ChxInt(i)->text().startsWith(QStringLiteral("Forces VELMOR")))
                         d->ChxInt(i)->click();
                 d->CmdOP[0]->click();
             }},
        });
        Commande(329);
        ASSERT_EQ(listes.size(), 2) << veilleur.vus.join(u'|').toStdString();
        // The user's scripts are listed with the caption of the user's texts after the program's.
        const QString utilisateur = QStringLiteral(" (Textes saisis par l'utilisateur)");
        EXPECT_TRUE(listes[0].contains(QStringLiteral("Natal et forces") + utilisateur))
            << listes[0].join(u'|').toStdString();
        EXPECT_FALSE(listes[0].contains(QStringLiteral("Forces VELMOR") + utilisateur));
        // The strengths kind: the program's strengths script and the user's.
        EXPECT_TRUE(listes[1].contains(QStringLiteral("VELMOR - Forces"))) << listes[1].join(u'|').toStdString();
        EXPECT_TRUE(listes[1].contains(QStringLiteral("Forces VELMOR"))) << listes[1].join(u'|').toStdString();
        EXPECT_FALSE(listes[1].join(u'|').contains(QStringLiteral("Natal")));
        // The strengths script ran: it is the last script chosen.
        EXPECT_EQ(Fichiers[8], QStringLiteral("FORCESESSAI.INT"));
        // The natal text keeps what its script wrote before and after the summary.
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->windowTitle().contains(QStringLiteral("R\u00e9capitulatif")))
            << "no summary of the data module";
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S2}"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S1}"))) << texte.toStdString();
        t->close();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'|').toStdString();
    });
}

// A script that calculates a transit chart ("J") for a chart line of its own: the line is the
// second chart, computed into the transit level, while the natal chart of the text stays Anne's.
// Each query writes the natal module's paragraph of the Sun in its sign. Reference: the Sun at
// 129.73 degrees (Leo 9 43') on 1 August 2024 at 12:00 UT, astronomy-engine 2.1.19; Anne Martin's
// Sun in Taurus (15 May 1990).
TEST_F(InterpretationScripts, AChartLineReadForATransitChartIsTheSecondChartOfTheText)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"),
               "Transit d'un jour VELMOR\r\n"
               "# CA!\r\nJ\r\n"
               "Jour*Essai,2024080112.00,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n"
               "\xAB@xSOL^LIO^:\r\n# FIC\r\nPLASIG0,SOL LIO\r\n\xBB\r\n"
               "\xAB@xSOL\xB0TAU\xB0:\r\n# FIC\r\nPLASIG0,SOL TAU\r\n\xBB\r\n");
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Transit d'un jour VELMOR"))},
        });
        Commande(329);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t) << veilleur.vus.join(u'\n').toStdString();
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        ASSERT_FALSE(Soleil("{P0} {S5}").isEmpty());
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S5}"))) << "the day's Sun in Leo\n" << texte.toStdString();
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S2}"))) << "the natal Sun in Taurus\n" << texte.toStdString();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        t->close();
    });
}

// A script that calculates the heliocentric chart ("k") computes slot 0 around the Sun: point 0
// is then the Earth, opposite the Sun seen from the Earth. Reference (astronomy-engine 2.1.19,
// 15 May 1990 14:30 UT): the geocentric Sun at 54.50 degrees (Taurus 24), the heliocentric Earth
// at 234.50 degrees (Scorpio 24). A natal chart calculated after it in the same run is geocentric
// again, and the run leaves the chart window's slot 0 as it found it.
TEST_F(InterpretationScripts, AScriptsHeliocentricChartPutsTheEarthOppositeTheSun)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"),
               "Terre h\xE9liocentrique VELMOR\r\n# CAL\r\nk\r\n"
               "\xAB@xSOL\xB0SCO\xB0:\r\n# FIC\r\nPLASIG0,SOL SCO\r\n\xBB\r\n"
               "\xAB@xSOL\xB0TAU\xB0:\r\n# FIC\r\nPLASIG0,SOL TAU\r\n\xBB\r\n"
               "# CAL\r\nN\r\n"
               "\xAB@xSOL\xB0TAU\xB0:\r\n# FIC\r\nPLASIG0,SOL BEL\r\n\xBB\r\n");
        CarteAnne();
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Terre h\u00e9liocentrique VELMOR"))},
        });
        Commande(329);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t) << veilleur.vus.join(u'\n').toStdString();
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        ASSERT_FALSE(Soleil("{P0} {S8}").isEmpty());
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S8}"))) << "the Earth in Scorpio\n" << texte.toStdString();
        EXPECT_FALSE(texte.contains(Soleil("{P0} {S2}"))) << "no Sun in Taurus for the heliocentric chart\n"
                                                          << texte.toStdString();
        EXPECT_TRUE(texte.contains(Soleil("{P0} {S1}"))) << "the natal chart after it, geocentric\n"
                                                         << texte.toStdString();
        EXPECT_EQ(CentreSlot[0], 0) << "the chart window's slot 0 keeps its rule";
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        t->close();
    });
}

// A script whose calculation names a date search ("j", the transits to the natal chart) runs that
// search in place of a chart and lists its results in a table window, as the options stand: the
// transits of a year from 1 January 2024 to the chart of 15 June 1990 12:30 UT in Paris. Reference
// dates as for the menu's search (astronomy-engine 2.1.19): with the factory orb of 8 degrees, Mars
// leaves the opposition to the natal Sun on 2024-01-07 12:10:25 UT and enters the conjunction with
// Neptune on 2024-01-12 06:36:59 UT.
TEST_F(InterpretationScripts, AScriptsCalculationOfADateSearchListsTheDatesFound)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierScripts + QStringLiteral("NatalEssai.int"), "Transits d'une ann\xE9"
                                                                  "e VELMOR\r\n# CAL\r\nj\r\n");
        ChargerNatal();
        // The results as a list of dates, the display the search options give by default (a transit
        // text shown before would have its events written as keys instead).
        const Restaurer<int16_t> sortie(SortieRecherche);
        SortieRecherche = 0;
        Veilleur veilleur({
            {QStringLiteral("FilePrnt"), [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); }},
            {QStringLiteral("NatalTxt"), ChoisirScript(QStringLiteral("Transits d'une ann\u00e9e VELMOR"))},
        });
        ASSERT_TRUE(OuvreTableau([&] { Commande(329); }, veilleur));
        const QStringList lignes = LignesResultats();
        for (const char* a : {"07.Jan.2024 12h 11 (033a07m)|Mars|180\u00b0~|Soleil",
                              "12.Jan.2024 06h 38 (033a07m)|Mars|000\u00b0+|Neptune"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(a))) << a << "\n"
                                                               << qPrintable(lignes.mid(0, 12).join(u'\n'));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
}

// A run over a chart file whose script calculates each chart with the next event of the user's
// events file as its second chart (CA2).
TEST_F(InterpretationScripts, ARunOverAChartFileTakesTheEventsOneByOne)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierDocuments + QStringLiteral("Evenements.gam"),
               "Ev1,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n"
               "Ev2,1991061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n");
        Ecrire(DossierDocuments + QStringLiteral("Deux.gam"),
               "Un,1980061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n"
               "Deux,1981061512.30,002E2100,48N5200,France,Paris,UT,F.,,,,\r\n");
        Ecrire(DossierDocuments + QStringLiteral("Evenements.INT"), "Evenements\r\n# CA2\r\nN\r\n");
        Veilleur veilleur;
        SC::ExecuterScript(1, DossierDocuments + QStringLiteral("Deux.gam"),
                           DossierDocuments + QStringLiteral("Evenements.INT"));
        EXPECT_EQ(SC2::CompteurCartes, 2);
        EXPECT_TRUE(SC::CarteCalculeeScript);
        EXPECT_EQ(NomSlot[0], QStringLiteral("Deux"));
        EXPECT_EQ(NomSlot[1], QStringLiteral("Ev2"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'|').toStdString();
    });
}

// A run over a chart file whose script calculates each chart as a transit chart ("J") with the
// next event of the user's events file: the event is computed as the transit level beside the
// chart of the file. References (astronomy-engine 2.1.19): the Sun at 84.54 degrees on 1980-06-15
// 12:30 UT (the chart), at 129.73 degrees on 2024-08-01 12:00 UT (the event).
TEST_F(InterpretationScripts, ARunOverAChartFileComputesEachEventAsTheTransitChart)
{
    Executer([&](FrmPelwick&) {
        Ecrire(DossierDocuments + QStringLiteral("Evenements.gam"),
               "Jour,2024080112.00,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n");
        Ecrire(DossierDocuments + QStringLiteral("Un.gam"),
               "Un,1980061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n");
        Ecrire(DossierDocuments + QStringLiteral("Transit.INT"), "Transit\r\n# CA2\r\nJ\r\n");
        Veilleur veilleur;
        SC::ExecuterScript(1, DossierDocuments + QStringLiteral("Un.gam"),
                           DossierDocuments + QStringLiteral("Transit.INT"));
        EXPECT_EQ(NomSlot[0], QStringLiteral("Un"));
        EXPECT_EQ(NomSlot[1], QStringLiteral("Jour"));
        EXPECT_NEAR(LongitudePoint[0][0] * 180 / M_PI, 84.54, 0.02) << "the chart of the file";
        EXPECT_NEAR(LongitudePoint[2][0] * 180 / M_PI, 129.73, 0.02) << "the event, as the transit chart";
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
}

// The scripted strength methods run their script, kept in the program folder, through the script
// engine: its criteria store the scores. Without the script the method is not available and gives
// no score; a chart of slot 3 is scored without touching the scores of slots 1 and 2.
TEST_F(InterpretationScripts, TheScriptedStrengthMethodRunsItsScript)
{
    Executer([&](FrmPelwick&) {
        CarteAnne();
        SlotCourant = 0;
        CommandeCourante = 78;
        ASTHEME::CalculerThemeCommande(78, 0);
        const int16_t methode = OptInt[38];
        OptInt[38] = 3;
        const QString chemin = DossierProgramme + QStringLiteral("FORCES3FR.dat");
        // The shipped script of the build's data is put back whatever happens here: the other tests
        // of the process read it.
        struct GardeScript {
            QString chemin;
            QByteArray contenu;
            bool present = false;
            ~GardeScript()
            {
                QFile::remove(chemin);
                QFile f(chemin);
                if (present && f.open(QIODevice::WriteOnly)) f.write(contenu);
            }
        } garde{chemin, {}, false};
        {
            QFile f(chemin);
            garde.present = f.open(QIODevice::ReadOnly);
            if (garde.present) garde.contenu = f.readAll();
        }
        QFile::remove(chemin);
        EXPECT_FALSE(FORCES::MethodeDisponible(3));
        FORCES::CalculerForces();
        for (int p = 0; p <= 9; ++p) EXPECT_EQ(ForcesPlanetes[0][size_t(p)], 360000.0f) << p;
        // Sun 25, Moon 7; Mercury 11 only with a Sun in Taurus (Anne's).
        Ecrire(chemin, "Forces d'essai\r\n"
                       "\xAB@[=01\xCD" "25:\r\n"
                       "\xAB@[=02\xCD" "07:\r\n"
                       "\xAB@xSOL\xB0TAU\xB0:\r\n"
                       "\xAB@[=03\xCD" "11:\r\n");
        EXPECT_TRUE(FORCES::MethodeDisponible(3));
        FORCES::CalculerForces();
        EXPECT_EQ(ForcesPlanetes[0][0], 25.0f);
        EXPECT_EQ(ForcesPlanetes[0][1], 7.0f);
        EXPECT_EQ(ForcesPlanetes[0][2], 11.0f);
        EXPECT_EQ(ForcesPlanetes[0][4], 360000.0f);
        EXPECT_EQ(FORCES::ClasserPlanetesForces(0, 9).left(3), QStringLiteral("021"));
        // Slot 3: scored in slot 2's place; slots 1 and 2 keep their scores.
        ASTHEME::Interne::CopierSlotCalcul(0, 3);
        ForcesPlanetes[1].fill(5.0f);
        ForcesPlanetes[2].fill(6.0f);
        SlotCourant = 3;
        FORCES::CalculerForces();
        SlotCourant = 0;
        EXPECT_EQ(ForcesPlanetes[3][0], 25.0f);
        EXPECT_EQ(ForcesPlanetes[3][1], 7.0f);
        EXPECT_EQ(ForcesPlanetes[2][0], 6.0f);
        EXPECT_EQ(ForcesPlanetes[1][0], 5.0f);
        OptInt[38] = methode;
        QFile::remove(chemin);
    });
}

// A script that opens a listing file and then runs the positions table (COM 56): the table goes to
// that file; after a condition line the file is no longer asked for, and the table opens in a table
// window (the listing file keeps the script's own lines).
TEST_F(InterpretationScripts, AConditionLineEndsTheFileAskedForTheTablesOfAScript)
{
    Executer([&](FrmPelwick&) {
        CarteAnne();
        // Anne's natal chart drawn first, as the user sees it when asking for its tables.
        MontrerThemeNatal();
        ASSERT_TRUE(CarteCalculee);
        // The script codes of the texts' language, as an interpretation run takes them.
        GestionShowTextes::InitAbreviations(LangueTextes != 0 ? LangueTextes : LangueCourante);
        // Anne's Sun is in Taurus: the condition holds, and the command after it runs.
        const struct {
            const char* condition;
            bool fenetre;
        } cas[] = {{"", false}, {"\xAB@xSOL\xB0TAU\xB0:\r\n", true}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.fenetre);
            const QString liste = DossierDocuments + QStringLiteral("PositionsScript.rtf");
            QFile::remove(liste);
            Ecrire(
                DossierDocuments + QStringLiteral("Positions.INT"),
                QByteArray(
                    "Positions\r\n# CAL\r\nN\r\n# OPE\r\nPositionsScript.rtf,1\r\n# IMP\r\nLignes du script\r\n#\r\n") +
                    c.condition + "# COM\r\n56\r\n# CLO\r\n");
            const int avant = FenetresTableau::NombreOuvertes();
            Veilleur veilleur;
            SC::ExecuterScript(0, QString(), DossierDocuments + QStringLiteral("Positions.INT"));
            QTest::qWait(20);
            QFile f(liste);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString ecrit = QString::fromLatin1(f.readAll());
            EXPECT_TRUE(ecrit.contains(QStringLiteral("Lignes du script"))) << qPrintable(ecrit);
            EXPECT_EQ(ecrit.contains(QStringLiteral("Soleil")), !c.fenetre) << qPrintable(ecrit);
            ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + (c.fenetre ? 1 : 0))
                << qPrintable(veilleur.vus.join(u'|'));
            if (c.fenetre) {
                const ModeleGrille& m = FenetresTableau::Fenetre(FenetresTableau::Courante())->Modele();
                QStringList cellules;
                for (int r = 0; r < m.rowCount(); ++r) cellules << m.data(m.index(r, 0)).toString();
                // The window names the points by their abbreviations, the Sun first.
                EXPECT_EQ(cellules.value(0), QStringLiteral("Sol")) << qPrintable(cellules.join(u'|'));
                EXPECT_TRUE(cellules.contains(QStringLiteral("Maison X"))) << qPrintable(cellules.join(u'|'));
            }
        }
        ModeAffichage = 0;
    });
}

}  // namespace essai_interpretation_scripts
