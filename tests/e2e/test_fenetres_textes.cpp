// The text windows of the text families as a user meets them: the natal text (the program's own
// modules) and the general summary (the user's modules) open side by side, each in its own window;
// activating one hands its family and commands to the program and OK in it makes its own text;
// Cancel hides a window and keeps it, closing it unloads it; the text goes to the word processor as
// an RTF file read back with the same paragraphs; the Edit menu opens the user's copy of the
// module; the Init menu ticks and clears the panel; under start code 178 a right click lists the
// module's keys and a click on a row shows its paragraph; under 2000 the chart's significations
// are appended.
#include "common/ParagraphesSources.h"
#include "CarteAnne.h"
#include "DossierProgrammeLie.h"
#include "LecturePdf.h"
#include "RepondeurImpression.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/forms/FontesApplication.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "drawing/Titres.h"
#include "shell/BarreMenus.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/GenerationRtf.h"
#include "texts/Rtf.h"
#include "texts/Significations.h"
#include "texts/forms/FrmShowTextes.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QFontDatabase>
#include <QScrollBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTextBlock>
#include <QUrl>

namespace essai_fenetres_textes {

namespace {

using FenetresTextesProgramme = ProgrammeEssai;
using EssaiCartes::CarteAnne;

using essai::ActionMenu;

// The natal text from its menu item (the program's own modules, family 1).
FrmShowTextes* TexteNatal(FrmPelwick& fenetre)
{
    QAction* a = ActionMenu(fenetre, 421);
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    QApplication::processEvents();
    return FrmShowTextes::Fenetre(1, false);
}

// A right click in the text of the window, as the mouse gives it.
void ClicDroit(FrmShowTextes& f)
{
    QWidget* zone = f.TxtLib->viewport();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), zone->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(zone, &e);
    QApplication::processEvents();
}

void Activer(QWidget& w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
}

// The user leaves the window (the chart window's state it kept is given back).
void Quitter(QWidget& w)
{
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
}

// The paragraph of Anne Martin's Sun in Taurus as the shipped French natal module's source holds it.
QString Soleil()
{
    static const QString p = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"),
                                                        QStringLiteral("{P0} {S2}"));
    return p;
}

}  // namespace

TEST_F(FenetresTextesProgramme, EachFamilyHasItsWindowAndActivationHandsItsCommandsOver)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        EXPECT_TRUE(natal->isVisible());
        EXPECT_TRUE(essai::TexteAffiche(natal->TxtLib->toPlainText()).contains(Soleil()));
        // The data line of the chart over the text.
        EXPECT_TRUE(natal->LibDonnees1->text().startsWith(
            QStringLiteral("Th\u00e8me Natal : 15.Mai.1990 14h 30 T.U., 4E51 - 45N45  Lyon")))
            << natal->LibDonnees1->text().toStdString();
        // The output buttons act once a text is made.
        EXPECT_TRUE(natal->CmdPrint->isEnabled());
        EXPECT_TRUE(natal->CmdWordPad->isEnabled());
        EXPECT_EQ(natal->CmdWordPad->text().toStdString(), "Traitement de texte");
        // Mail goes through the mail service: the text as an RTF attachment of the local folder.
        ASSERT_TRUE(ServicesDispatch.EnvoyerParEmail) << "the mail service is installed";
        ASSERT_TRUE(natal->CmdeMail->isEnabled());
        EXPECT_EQ(natal->CmdeMail->text().toStdString(), "Courriel");
        {
            auto envoi = ServicesDispatch.EnvoyerParEmail;
            QString joint;
            ServicesDispatch.EnvoyerParEmail = [&joint](const QString& chemin, const QString&) { joint = chemin; };
            // With its glyphs ticked the natal text is not sent: the user is told to untick them.
            const int symboles = natal->Choix().indexCaseSymboles;
            ASSERT_GE(symboles, 0);
            QCheckBox* caseSymboles = natal->QorChk[size_t(symboles)];
            caseSymboles->setChecked(true);
            {
                Veilleur veilleur;
                natal->CmdeMail->click();
                for (int i = 0; i < 50 && veilleur.vus.isEmpty(); ++i) QTest::qWait(10);
                EXPECT_EQ(
                    veilleur.vus.join(u'|').toStdString(),
                    "QMessageBox \"Velmor 11\": Les symboles ne peuvent \u00eatre transmis directement dans l'Email\n"
                    "D\u00e9sactiver le choix Afficher symboles");
            }
            EXPECT_TRUE(joint.isEmpty());
            caseSymboles->setChecked(false);
            natal->CmdeMail->click();
            ServicesDispatch.EnvoyerParEmail = envoi;
            EXPECT_EQ(joint, DossierLocal + QStringLiteral("Interpr\u00e9tation.rtf"));
            QFile piece(joint);
            ASSERT_TRUE(piece.open(QIODevice::ReadOnly));
            QTextDocument lu;
            GestionRTF::RtfVersDocument(Cp1252::Decoder(piece.readAll()), lu);
            EXPECT_TRUE(essai::TexteAffiche(lu.toPlainText()).contains(Soleil())) << lu.toPlainText().toStdString();
        }

        QAction* resume = ActionMenu(fenetre, 448);
        ASSERT_TRUE(resume && resume->isEnabled());
        resume->trigger();
        QApplication::processEvents();
        FrmShowTextes* donnees = FrmShowTextes::Fenetre(2, false);
        ASSERT_TRUE(donnees);
        ASSERT_NE(donnees, natal);
        EXPECT_TRUE(natal->isVisible()) << "both families' windows stay open";
        EXPECT_TRUE(donnees->isVisible());
        // Each panel says whose texts it offers: the program's own, or the user's.
        const auto legende = [](const FrmShowTextes* f) {
            const auto* cadre = qobject_cast<const QGroupBox*>(f->CadVelmor);
            return cadre ? cadre->title().toStdString() : std::string("(no frame)");
        };
        EXPECT_EQ(legende(natal), "Interpr\u00e9tation Velmor");
        EXPECT_EQ(legende(donnees), "Mon interpr\u00e9tation");
        const QString resumeTexte = donnees->TxtLib->toPlainText();
        EXPECT_TRUE(resumeTexte.contains(QStringLiteral("R\u00e9capitulatif"))) << resumeTexte.toStdString();

        Activer(*natal);
        EXPECT_EQ(FamilleTextes, 1);
        EXPECT_EQ(CommandePrecedente, 421);
        EXPECT_EQ(CommandeCarte, 421);
        Activer(*donnees);
        EXPECT_EQ(FamilleTextes, 2);
        EXPECT_EQ(CommandePrecedente, 448);

        // OK in the natal window, the summary's window active before: the natal text, not the
        // summary.
        ASSERT_TRUE(natal->ChoixVisible());
        natal->QorChk[6]->setChecked(false);   // the Sun
        natal->CmdOk->click();
        QApplication::processEvents();
        EXPECT_FALSE(essai::TexteAffiche(natal->TxtLib->toPlainText()).contains(Soleil()));
        EXPECT_TRUE(natal->TxtLib->toPlainText().contains(QStringLiteral("Th\u00e8me natal de Anne Martin")));
        EXPECT_EQ(donnees->TxtLib->toPlainText(), resumeTexte) << "the other family's text is left alone";
        natal->QorChk[6]->setChecked(true);
        natal->CmdOk->click();
        QApplication::processEvents();

        // Cancel hides the window and keeps it; closing it unloads it.
        donnees->CmdCan->click();
        EXPECT_FALSE(donnees->isVisible());
        EXPECT_EQ(FrmShowTextes::Fenetre(2, false), donnees);
        EXPECT_TRUE(donnees->TxtLib->toPlainText().isEmpty());
        EXPECT_FALSE(FrmShowTextes::Ouverte(2));
        QPointer<FrmShowTextes> garde = natal;
        natal->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(garde.isNull());
        EXPECT_EQ(FrmShowTextes::Fenetre(1, false), nullptr);
        // The next natal text loads the family's window afresh, with the choices recorded.
        natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        EXPECT_TRUE(essai::TexteAffiche(natal->TxtLib->toPlainText()).contains(Soleil()));
        ASSERT_GE(natal->QorChk.size(), 7u);
        EXPECT_TRUE(natal->QorChk[6]->isChecked());
        natal->close();
        if (FrmShowTextes* d = FrmShowTextes::Fenetre(2, false)) d->close();
    });
}

// The natal text opens at its beginning, its first heading in view (it opened scrolled to its
// end), the headings written with glyphs use a symbol font the system has, and the data line
// above it names the natal chart alone (no " / " and a place left from an earlier second level).
TEST_F(FenetresTextesProgramme, TheNatalTextOpensAtItsBeginningWithItsGlyphsInAnInstalledFont)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        natal->resize(900, 600);
        QApplication::processEvents();
        EXPECT_FALSE(natal->LibDonnees1->text().contains(QStringLiteral(" / ")))
            << natal->LibDonnees1->text().toStdString();
        EXPECT_EQ(natal->TxtLib->textCursor().position(), 0);
        EXPECT_EQ(natal->TxtLib->verticalScrollBar()->value(), 0);
        ASSERT_GT(natal->TxtLib->verticalScrollBar()->maximum(), 0) << "a text longer than its window";
        const QStringList installees = QFontDatabase::families();
        QStringList manquantes;
        for (QTextBlock b = natal->TxtLib->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QString famille = it.fragment().charFormat().fontFamilies().toStringList().value(0);
                if (famille.startsWith(QStringLiteral("Velmor")) && !installees.contains(famille) &&
                    !manquantes.contains(famille))
                    manquantes << famille;
            }
        EXPECT_TRUE(manquantes.isEmpty()) << manquantes.join(u',').toStdString();
    });
}

TEST_F(FenetresTextesProgramme, TheTextGoesToTheWordProcessorAndTheModuleToItsUsersCopy)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        const QString montre = natal->TxtLib->toPlainText();
        // Saved under the chart's whole name; the user is told where.
        Veilleur veilleur;
        natal->CmdWordPad->click();
        for (int i = 0; i < 100 && veilleur.vus.isEmpty(); ++i) QTest::qWait(10);
        const QString chemin = DossierDocuments + QStringLiteral("Velmor_MyRTF/Anne Martin.RTF");
        ASSERT_EQ(veilleur.vus.size(), 1);
        EXPECT_TRUE(veilleur.vus[0].endsWith(QStringLiteral(": Le texte est enregistr\u00e9 dans ") + chemin + u'.'))
            << veilleur.vus[0].toStdString();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        QTextDocument relu;
        GestionRTF::RtfVersDocument(Cp1252::Decoder(f.readAll()), relu);
        EXPECT_EQ(relu.toPlainText().trimmed(), montre.trimmed()) << "the same paragraphs read back";
        EXPECT_TRUE(essai::TexteAffiche(relu.toPlainText()).contains(Soleil()));

        // F7: the user's copy of the natal module, made in Velmor_Rtf, opened in the word
        // processor.
        auto demarrer = ServicesDispatch.DemarrerProgramme;
        ASSERT_TRUE(demarrer) << "the command layer starts programs";
        QString ouvert;
        ServicesDispatch.DemarrerProgramme = [&ouvert](const QString&, const QString& document) {
            ouvert = document;
            return true;
        };
        EXPECT_EQ(natal->menEdi->shortcut(), QKeySequence(Qt::Key_F7));
        natal->menEdi->trigger();
        ServicesDispatch.DemarrerProgramme = demarrer;
        const QString copie = DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf");
        EXPECT_EQ(ouvert, copie);
        EXPECT_TRUE(QFileInfo::exists(copie));

        // Init: F3 clears the point boxes (from the Sun on), F2 ticks those that can be ticked;
        // the header and option boxes keep their state.
        ASSERT_GE(natal->QorChk.size(), 29u);
        EXPECT_EQ(natal->QorChk[6]->text().toStdString(), "Soleil");
        const bool entete = natal->QorChk[0]->isChecked();
        natal->MenIni[1]->trigger();
        EXPECT_FALSE(natal->QorChk[6]->isChecked());
        EXPECT_EQ(natal->QorChk[0]->isChecked(), entete);
        EXPECT_TRUE(natal->CliqSurOk->isVisible()) << "the changed choices wait for OK";
        natal->MenIni[0]->trigger();
        EXPECT_TRUE(natal->QorChk[6]->isChecked());
        EXPECT_FALSE(natal->QorChk[28]->isChecked()) << "the keys-only box is no point box";

        // Clicks on the caption: every box but 0, 1 and 25 to 28 ticked, then cleared.
        natal->QorChk[28]->setChecked(false);
        natal->QorChk[1]->setChecked(true);
        QTest::mouseClick(natal->LibQor, Qt::LeftButton);
        for (size_t i = 2; i < natal->QorChk.size(); ++i)
            if (i < 25 || i > 28) { EXPECT_TRUE(natal->QorChk[i]->isChecked()) << i; }
        EXPECT_FALSE(natal->QorChk[28]->isChecked());
        QTest::mouseClick(natal->LibQor, Qt::LeftButton);
        for (size_t i = 2; i < natal->QorChk.size(); ++i)
            if (i < 25 || i > 28) { EXPECT_FALSE(natal->QorChk[i]->isChecked()) << i; }
        EXPECT_TRUE(natal->QorChk[1]->isChecked());
        natal->close();
    });
}

// The chart window's state is kept when a text window becomes active and given back when the user
// leaves it: a chart moment the text window changed is the chart window's again (the state files
// of the chart window are the authority); a solar-return text keeps its return's year.
TEST_F(FenetresTextesProgramme, LeavingATextWindowGivesTheChartWindowItsChartsBack)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        const auto activer = [](QWidget* w) {
            w->activateWindow();
            for (int i = 0; i < 20 && QApplication::activeWindow() != w; ++i) QApplication::processEvents();
            return QApplication::activeWindow() == w;
        };
        if (!activer(&fenetre) || !activer(natal)) GTEST_SKIP() << "the platform gives no window the focus";
        const double jour1 = JourJulienSlot[1];
        // What the text window changes in the charts (a year later).
        JourJulienSlot[1] = jour1 + 365.24219647;
        ASSERT_TRUE(activer(&fenetre));
        EXPECT_NEAR(JourJulienSlot[1], jour1, 1e-6) << "the chart window's moment given back";
        EXPECT_EQ(CommandeCarte, CommandeFenetre);

        // A solar-return text keeps its year when the user leaves it.
        FrmShowTextes::Decharger(1);
        natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        natal->CommandeTexte = 423;
        ASSERT_TRUE(activer(natal));
        JourJulienSlot[1] = jour1 + 365.24219647;
        ASSERT_TRUE(activer(&fenetre));
        EXPECT_NEAR(JourJulienSlot[1], jour1 + 365.24219647, 1e-6) << "the return's year stays";
        JourJulienSlot[1] = jour1;
        natal->close();
    });
}

TEST_F(FenetresTextesProgramme, UnderStartCode178TheModulesKeysAreBrowsedFromTheText)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 178;
        ClicDroit(*natal);
        FrmDonne* liste = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_TRUE(liste);
        const GrilleTableau& g = liste->Modele().grille();
        ASSERT_GE(g.lignes.size(), 3u);
        EXPECT_EQ(g.texte(0, 0).trimmed().toStdString(), "Titre");
        EXPECT_EQ(g.texte(0, 1).trimmed().toStdString(), "Balise");
        int soleil = -1;
        for (size_t r = 1; r < g.lignes.size(); ++r) {
            const QString clef = g.texte(r, 1).trimmed();
            EXPECT_TRUE(clef.startsWith(u'_')) << clef.toStdString();
            for (const int texte : {4179, 4180, 4181, 4182, 4183})
                EXPECT_NE(clef.mid(1).trimmed(), Ressources::Texte(texte)) << "no framework key is listed";
            if (clef == QStringLiteral("_SOL TAU")) soleil = int(r);
        }
        ASSERT_GT(soleil, 0);
        // A second right click lists the keys again in the place of the first list.
        ClicDroit(*natal);
        int listes = 0;
        for (int16_t s = 0; s < FenetresTableau::kNombre; ++s)
            if (FenetresTableau::Fenetre(s) && FenetresTableau::Fenetre(s)->property("parcoursFamille").isValid())
                ++listes;
        EXPECT_EQ(listes, 1);
        liste = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_TRUE(liste);

        // A click on the Sun's row: its paragraph in the natal window.
        QTableView* grille = liste->Grid1;
        const QModelIndex i = grille->model()->index(soleil - 1, 1);
        ASSERT_TRUE(i.isValid());
        grille->scrollTo(i);
        QTest::mousePress(grille->viewport(), Qt::LeftButton, Qt::NoModifier, grille->visualRect(i).center());
        QTest::mouseRelease(grille->viewport(), Qt::LeftButton, Qt::NoModifier, grille->visualRect(i).center());
        QApplication::processEvents();
        const QString texte = natal->TxtLib->toPlainText();
        EXPECT_TRUE(essai::TexteAffiche(texte).contains(Soleil())) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Th\u00e8me natal de Anne Martin")))
            << "the paragraph alone: " << texte.toStdString();

        // Outside start code 178 a click on a row does not touch the text.
        CodeDemarrage = 0;
        natal->TxtLib->setPlainText(QStringLiteral("inchang\u00e9"));
        QTest::mousePress(grille->viewport(), Qt::LeftButton, Qt::NoModifier, grille->visualRect(i).center());
        QApplication::processEvents();
        EXPECT_EQ(natal->TxtLib->toPlainText().toStdString(), "inchang\u00e9");
        CodeDemarrage = code;
        natal->close();
    });
}

TEST_F(FenetresTextesProgramme, UnderStartCode2000ARightClickAppendsTheChartsSignifications)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        const QString avant = natal->TxtLib->toPlainText();
        ClicDroit(*natal);
        EXPECT_EQ(natal->TxtLib->toPlainText(), avant) << "no start code: the right click does nothing";
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 2000;
        ClicDroit(*natal);
        CodeDemarrage = code;
        const QString apres = natal->TxtLib->toPlainText();
        ASSERT_TRUE(apres.startsWith(avant));
        const QString ajout = apres.mid(avant.size());
        EXPECT_TRUE(ajout.startsWith(QStringLiteral("\n\nSignificateurs"))) << ajout.toStdString();
        SlotCourant = 0;
        const QString significations = Significat::EvaluerSignifications(true);
        EXPECT_FALSE(significations.isEmpty()) << "Anne's chart holds significations";
        EXPECT_TRUE(ajout.contains(QString(significations).remove(u'\r').trimmed())) << ajout.toStdString();
        EXPECT_TRUE(ajout.contains(QStringLiteral("Bons aspects entre Mercure, Lune et Neptune : Oui")))
            << ajout.toStdString();
        natal->close();
    });
}

namespace {

// The groups of a shipped keyword file that its report names, as the file lists them after its
// "_ON" mark, with the words of a group joined by ", ".
QStringList GroupesRapportes(const QString& fichier)
{
    QFile f(Dossiers::CheminSansCasse(DossierProgramme, fichier));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList groupes;
    bool rapportes = false;
    for (QString ligne : Cp1252::Decoder(f.readAll()).split(u'\n')) {
        ligne = ligne.trimmed();
        if (ligne.startsWith(QStringLiteral("_ON"))) rapportes = true;
        if (!rapportes || !ligne.startsWith(u'"') || ligne.startsWith(QStringLiteral("\"'"))) continue;
        groupes << ligne.mid(1, ligne.size() - 2).split(u',').join(QStringLiteral(", "));
    }
    return groupes;
}

// How many times a keyword stands as a whole word in a text: between two of the report's separators
// (or a line end, or the text's edge), in lower case.
int MotsEntiers(const QString& texte, const QString& mot)
{
    static const QString separateurs = QStringLiteral("[ .,;:#\\-+\\\\()\\[\\]=%*$?!|\"\\n]");
    const QRegularExpression re(
        QStringLiteral("(?<=^|%1)%2(?=$|%1)").arg(separateurs, QRegularExpression::escape(mot)));
    int n = 0;
    for (auto it = re.globalMatch(texte.toLower()); it.hasNext(); it.next()) ++n;
    return n;
}

}  // namespace

// Under start codes 2002 and 2003 a right click appends the keyword report of the text. The natal
// text written in English from the French program reads the English keywords: the groups of
// MotsUS.dat, counted in the text the user reads, under the French heading of the report.
TEST_F(FenetresTextesProgramme, TheKeywordReportReadsTheKeywordsOfTheTextsLanguage)
{
    Executer([](FrmPelwick& fenetre) {
        ASSERT_EQ(LangueCourante, 1);
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        QRadioButton* anglais = nullptr;
        for (QRadioButton* b : natal->CadLangue->findChildren<QRadioButton*>())
            if (b->text() == QStringLiteral("English")) anglais = b;
        ASSERT_TRUE(anglais) << "the natal window offers its English text";
        anglais->click();
        natal->CmdOk->click();
        QApplication::processEvents();
        natal = FrmShowTextes::Fenetre(1, false);
        ASSERT_TRUE(natal);
        const QString avant = natal->TxtLib->toPlainText();
        const QString soleil = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("US"),
                                                          QStringLiteral("{P0} {S2}"));
        ASSERT_FALSE(soleil.isEmpty());
        ASSERT_TRUE(essai::TexteAffiche(avant).contains(soleil)) << "the text shown is the English one";

        const QStringList anglaises = GroupesRapportes(QStringLiteral("MotsUS.dat"));
        const QStringList francaises = GroupesRapportes(QStringLiteral("MotsFR.dat"));
        ASSERT_GE(anglaises.size(), 40);
        const Restaurer<decltype(CodeDemarrage)> code(CodeDemarrage);
        for (const int depart : {2002, 2003}) {
            SCOPED_TRACE(depart);
            natal->TxtLib->setPlainText(avant);
            CodeDemarrage = depart;
            ClicDroit(*natal);
            const QString apres = natal->TxtLib->toPlainText();
            ASSERT_TRUE(apres.startsWith(avant));
            const QString entete = QStringLiteral("\n\nMots-Clefs :\n");
            ASSERT_TRUE(apres.mid(avant.size()).startsWith(entete)) << apres.mid(avant.size()).toStdString();
            const QStringList lignes = apres.mid(avant.size() + entete.size()).split(u'\n', Qt::SkipEmptyParts);
            ASSERT_GE(lignes.size(), 3) << apres.mid(avant.size()).toStdString();
            for (const QString& ligne : lignes) {
                const qsizetype deuxPoints = ligne.lastIndexOf(QStringLiteral(" : "));
                ASSERT_GT(deuxPoints, 0) << ligne.toStdString();
                const QString groupe = ligne.left(deuxPoints);
                EXPECT_TRUE(anglaises.contains(groupe)) << ligne.toStdString();
                EXPECT_FALSE(francaises.contains(groupe)) << ligne.toStdString();
            }
            // The love group counted with a regular expression: each word of the group standing
            // alone, less the "love" inside "self-love", which the file names before its mark.
            int amour = -MotsEntiers(avant, QStringLiteral("self-love"));
            for (const char* m : {"love", "loving", "affection", "tenderness", "romance"})
                amour += MotsEntiers(avant, QString::fromLatin1(m));
            ASSERT_GT(amour, 0) << "Anne's English natal text speaks of love";
            EXPECT_TRUE(lignes.contains(
                QStringLiteral("love, loving, affection, tenderness, romance : %1").arg(amour)))
                << apres.mid(avant.size()).toStdString();
        }
        natal->close();
    });
}

// Under start code 250 the module list leads to a module's keys, and a double click on a key opens
// the user's copy of the module in the text editor on that key's line.
TEST_F(FenetresTextesProgramme, UnderStartCode250AKeyOfTheListOpensTheUsersCopyOnItsLine)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        QTemporaryDir outils;
        ASSERT_TRUE(outils.isValid());
        // A text editor of gedit's name that writes down its arguments.
        const QString editeur = outils.path() + QStringLiteral("/gedit");
        const QString trace = outils.path() + QStringLiteral("/arguments");
        {
            QFile s(editeur);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            // Shell built-ins only: the program runs with the test's own PATH.
            s.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(trace).toUtf8());
            s.close();
            s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const QString cheminAvant = CheminWordPad;
        CheminWordPad = editeur;
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 250;
        Commande(428);
        auto doubleClic = [](const QString& colonne1) {
            FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
            if (!t) return false;
            const GrilleTableau& g = t->Modele().grille();
            for (size_t r = 1; r < g.lignes.size(); ++r) {
                if (!g.texte(r, 1).trimmed().endsWith(colonne1)) continue;
                QTableView* grille = t->Grid1;
                const QModelIndex i = grille->model()->index(int(r) - 1, 1);
                grille->scrollTo(i);
                QTest::mouseDClick(grille->viewport(), Qt::LeftButton, Qt::NoModifier, grille->visualRect(i).center());
                QApplication::processEvents();
                return true;
            }
            return false;
        };
        ASSERT_TRUE(doubleClic(QStringLiteral("NatalVelmorFR.rtf"))) << "the natal module is listed";
        ASSERT_TRUE(doubleClic(QStringLiteral("_SOL TAU"))) << "its keys are listed";
        CodeDemarrage = code;
        CheminWordPad = cheminAvant;
        const QString copie = DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf");
        ASSERT_TRUE(QFileInfo::exists(copie)) << "the user's copy is made first";
        QFile a(trace);
        for (int essai = 0; essai < 100 && !a.exists(); ++essai) QTest::qWait(50);
        QTest::qWait(100);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << "the editor was started";
        const QStringList arguments = QString::fromUtf8(a.readAll()).trimmed().split(u'\n');
        ASSERT_EQ(arguments.size(), 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(arguments[1], copie);
        // The line the editor opens on holds the key.
        QFile m(copie);
        ASSERT_TRUE(m.open(QIODevice::ReadOnly));
        const QStringList lignes = Cp1252::Decoder(m.readAll()).split(u'\n');
        const int ligne = arguments[0].mid(1).toInt();
        ASSERT_TRUE(arguments[0].startsWith(u'+'));
        ASSERT_GE(ligne, 1);
        ASSERT_LE(ligne, lignes.size());
        EXPECT_TRUE(lignes[ligne - 1].contains(QStringLiteral("_SOL TAU"))) << lignes[ligne - 1].toStdString();
    });
}

// The quick selections of the Uranian families: four clicks on the caption give every box but 18
// to 25, then every box, then 18 to 25 only, then none; boxes 0 to 3 and 26 are never touched.
TEST(FenetreTexteUranienne, FourClicksOnTheCaptionCycleTheQuickSelections)
{
    ChoixTextes::Liste liste;
    for (int i = 0; i < 27; ++i) {
        ChoixTextes::Case c;
        c.position = i;
        c.item = i;
        c.libelle = QString::number(i);
        c.cochee = i == 2 || i == 26;
        liste.cases.push_back(c);
    }
    FrmShowTextes f(5);
    f.DefinirChoix(QStringLiteral("Mi-points"), liste);
    ASSERT_EQ(f.QorChk.size(), 27u);
    auto attendu = [](int clic, int i) {
        if (i <= 3 || i == 26) return i == 2 || i == 26;
        if (i >= 18 && i <= 25) return clic == 2 || clic == 3;
        return clic == 1 || clic == 2;
    };
    for (int clic : {1, 2, 3, 0, 1}) {
        QTest::mouseClick(f.LibQor, Qt::LeftButton);
        for (int i = 0; i < 27; ++i) EXPECT_EQ(f.QorChk[size_t(i)]->isChecked(), attendu(clic, i)) << clic << " " << i;
    }
    // Another family's caption selects nothing.
    FrmShowTextes autre(7);
    autre.DefinirChoix(QStringLiteral("Enfant"), liste);
    QTest::mouseClick(autre.LibQor, Qt::LeftButton);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(autre.QorChk[size_t(i)]->isChecked(), i == 2 || i == 26) << i;
}

namespace {

// A degree module of the user's module folder, laid out as the shipped modules are (a comment
// paragraph first, the title layout): one paragraph for each degree 001 to 360, which names its
// degree and the module ("Degré 055 : <qui>.").
void EcrireModuleDegres(const QString& nom, const QString& qui)
{
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
    QDir().mkpath(dossier);
    QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
                       "_COMMENTAIRE\r\n_TITRE PARAGRAPHE\r\n\\b |TI\\b0 \\par\r\n");
    for (int d = 1; d <= 360; ++d)
        rtf += QStringLiteral("_%1\r\nDegr\u00e9 %1 : %2.\\par\r\n").arg(d, 3, 10, QChar(u'0')).arg(qui);
    rtf += QStringLiteral("_END\r\n}\r\n");
    QFile f(dossier + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cp1252::Encoder(rtf));
}

}  // namespace

// The symbolic degrees (command 425) in the French program, a degree marker (MONO_*.rii) in the
// program folder and two of the four degree modules in the user's module folder: the menu item
// writes each natal point's degree from the first module present; the panel names the four
// modules by their captions, offers those present, ticks one at a time, and OK writes the degrees
// from the one ticked. Anne Martin's Sun stands at 54.496 degrees (astronomy-engine 2.1.19,
// SunPosition on 15 May 1990 14:30 UT), in its 55th degree.
TEST_F(FenetresTextesProgramme, TheDegreeTextReadsEachPointsDegreeInTheModuleTicked)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        DossierProgrammeLie programme;
        programme.Ecrire(QStringLiteral("MONO_Essai.rii"), QByteArray("1\r\n"));
        EcrireModuleDegres(QStringLiteral("Mono_Cha.rtf"), QStringLiteral("premier recueil"));
        EcrireModuleDegres(QStringLiteral("Mono_The.rtf"), QStringLiteral("troisi\u00e8me recueil"));
        A2::ConstruireMenus();
        QAction* a = ActionMenu(fenetre, 425);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QStringLiteral("Interpr\u00e9tation Velmor - Degr\u00e9s monom\u00e8res..."));
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        FrmShowTextes* f = FrmShowTextes::Fenetre(1, false);
        ASSERT_TRUE(f);
        QString texte = f->TxtLib->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("Soleil\nDegr\u00e9 055 : premier recueil.")))
            << qPrintable(texte.left(600));
        EXPECT_FALSE(texte.contains(QStringLiteral("troisi\u00e8me recueil"))) << qPrintable(texte.left(600));

        const struct {
            size_t boite;
            const char* libelle;
            bool offerte, cochee;
        } modules[] = {{1, "Monom\u00e8res Charubel", true, true},
                       {2, "Monom\u00e8res Alan Leo", false, false},
                       {3, "Monom\u00e8res Th\u00e9ba\u00efques", true, false},
                       {4, "Monom\u00e8res Volasfera/Borelli", false, false}};
        ASSERT_EQ(f->QorChk.size(), 6u);
        for (const auto& m : modules) {
            SCOPED_TRACE(m.boite);
            EXPECT_EQ(f->QorChk[m.boite]->text(), QString::fromUtf8(m.libelle));
            EXPECT_EQ(f->QorChk[m.boite]->isEnabled(), m.offerte);
            EXPECT_EQ(f->QorChk[m.boite]->isChecked(), m.cochee);
        }
        f->QorChk[3]->click();
        EXPECT_FALSE(f->QorChk[1]->isChecked());
        EXPECT_TRUE(f->QorChk[3]->isChecked());
        f->CmdOk->click();
        QApplication::processEvents();
        texte = f->TxtLib->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("Soleil\nDegr\u00e9 055 : troisi\u00e8me recueil.")))
            << qPrintable(texte.left(600));
        EXPECT_FALSE(texte.contains(QStringLiteral("premier recueil"))) << qPrintable(texte.left(600));
        // F7 opens the degree module ticked.
        const auto demarrer = ServicesDispatch.DemarrerProgramme;
        QString ouvert;
        ServicesDispatch.DemarrerProgramme = [&ouvert](const QString&, const QString& document) {
            ouvert = document;
            return true;
        };
        f->menEdi->trigger();
        ServicesDispatch.DemarrerProgramme = demarrer;
        EXPECT_EQ(ouvert, DossierDocuments + QStringLiteral("Velmor_Rtf/Mono_The.rtf"));
        f->close();
        QApplication::processEvents();
    });
}

}  // namespace essai_fenetres_textes

namespace essai_fenetres_textes {

namespace {

// Where the printed page 1 shows a colour (rows and columns at 40 dots an inch).
struct Tache {
    int haut = -1, bas = -1, gauche = -1;
};

}  // namespace

// The pictures a composed study leaves at the head of its pages (a study section opening with one
// or two pictures) are printed in every page heading of the text window: none without a name, one
// red, or a red and a green side by side, the red at the left; the text starts below the band,
// never under a logo.
TEST_F(FenetresTextesProgramme, ThePrintedTextCarriesTheLogosOfItsStudyAboveItsText)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"), {QStringLiteral("/usr/bin")});
    if (essai::Pdftotext().isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftotext / pdftoppm (poppler-utils) are not installed";
    struct Cas {
        const char* logo1;
        const char* logo2;
        bool rouge, vert;
    };
    const Cas cas[] = {
        {"", "", false, false},
        {"LogoRouge", "", true, false},
        {"LogoRouge", "LogoVert", true, true},
    };
    const auto bmp = [](QColor couleur) {
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(couleur);
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "BMP");
        return octets;
    };
    Executer([&](FrmPelwick& fenetre) {
        DossierProgrammeLie programme;
        programme.Ecrire(QStringLiteral("LogoRouge.bmp"), bmp(QColor(255, 0, 0)));
        programme.Ecrire(QStringLiteral("LogoVert.bmp"), bmp(QColor(0, 255, 0)));
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.logo1) + "/" + c.logo2);
            const QString pdf = m_maison.filePath(QStringLiteral("logos.pdf"));
            const QString png = m_maison.filePath(QStringLiteral("page.png"));
            QFile::remove(pdf);
            QFile::remove(png);
            ImageEntetePage1 = QString::fromLatin1(c.logo1);
            ImageEntetePage2 = QString::fromLatin1(c.logo2);
            EXPECT_EQ(essai::RepondreImpression([&] { natal->CmdPrint->click(); }, pdf), 1);
            ImageEntetePage1.clear();
            ImageEntetePage2.clear();
            const QStringList pages = essai::PagesPdf(pdf);
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_TRUE(pages.first().contains(QStringLiteral("Page 1"))) << pages.first().left(300).toStdString();
            QProcess p;
            p.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), pdf, m_maison.filePath(QStringLiteral("page"))});
            ASSERT_TRUE(p.waitForFinished(60000));
            const QImage page(png);
            ASSERT_FALSE(page.isNull());
            // Where page 1 shows the red, the green and the black of the text (40 dots an inch).
            Tache rouge, vert;
            int premierNoir = -1;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QColor k = page.pixelColor(x, y);
                    Tache* t = k.red() > 200 && k.green() < 60 && k.blue() < 60   ? &rouge
                               : k.green() > 200 && k.red() < 60 && k.blue() < 60 ? &vert
                                                                                   : nullptr;
                    if (t) {
                        if (t->haut < 0) t->haut = y;
                        t->bas = y;
                        if (t->gauche < 0 || x < t->gauche) t->gauche = x;
                    }
                    if (premierNoir < 0 && k.red() < 60 && k.green() < 60 && k.blue() < 60) premierNoir = y;
                }
            EXPECT_EQ(rouge.haut >= 0, c.rouge);
            EXPECT_EQ(vert.haut >= 0, c.vert);
            ASSERT_GE(premierNoir, 0) << "the text is printed";
            if (c.rouge) {
                EXPECT_LT(rouge.bas, page.height() / 5) << "the logo heads the page";
                EXPECT_LT(rouge.bas, premierNoir) << "the text starts below the band";
            }
            if (c.vert) {
                EXPECT_EQ(vert.haut, rouge.haut);
                EXPECT_GT(vert.gauche, rouge.gauche);
            }
        }
        natal->close();
    });
}

}  // namespace essai_fenetres_textes

namespace essai_fenetres_textes {

// Cancel in a text window, or closing it from its title bar, brings the main window to the front
// and makes it the active window, the chart windows at hand again.
TEST_F(FenetresTextesProgramme, CancelAndClosingBringTheMainWindowToTheFront)
{
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        for (bool fermer : {false, true}) {
            SCOPED_TRACE(fermer ? "closed" : "Cancel");
            FrmShowTextes* natal = TexteNatal(fenetre);
            ASSERT_TRUE(natal);
            natal->activateWindow();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), natal);
            const QPointer<FrmShowTextes> garde = natal;
            if (fermer) natal->close();
            else natal->CmdCan->click();
            QApplication::processEvents();
            EXPECT_TRUE(garde.isNull() || !garde->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), &fenetre);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (FrmShowTextes* f = FrmShowTextes::Fenetre(1, false)) f->close();
    });
}

// The charts moved while the user was away from a text window: at its activation the yellow mark
// asks for OK (text 2371), unless the chart window shows the solar-arc chart (407) or the 90°
// directions with Uranian transits (419).
TEST_F(FenetresTextesProgramme, TheClickOkMarkStaysAwayOverTheSolarArcAndTheUranianDirections)
{
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        natal->CmdOk->click();
        QApplication::processEvents();
        ASSERT_TRUE(natal->CliqSurOk->isHidden());
        EXPECT_EQ(natal->CliqSurOk->text(), QStringLiteral("<- Cliquez sur Ok pour afficher le texte"));
        const Restaurer<int16_t> commandeFenetre(CommandeFenetre);
        struct Cas {
            int16_t commande;
            bool marque;
        };
        for (const Cas c : {Cas{78, true}, Cas{407, false}, Cas{419, false}}) {
            SCOPED_TRACE(c.commande);
            Quitter(*natal);
            natal->CliqSurOk->hide();
            // A year further on the palette: chart 1 moved.
            JourJulienSlot[1] += 365.25;
            CommandeFenetre = c.commande;
            Activer(*natal);
            EXPECT_EQ(!natal->CliqSurOk->isHidden(), c.marque);
        }
        natal->close();
    });
}

// Under the translators' start codes (-22 to -18) the activation of a text window fits the captions
// of its low controls (its buttons) to their width; under the others it leaves them.
TEST_F(FenetresTextesProgramme, UnderTheTranslatorsStartCodesActivationFitsTheButtonsCaptions)
{
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        static QStringList ajustes;
        const Restaurer<decltype(GestionFontes::AjusterLegende)> ajuster(GestionFontes::AjusterLegende);
        ASSERT_TRUE(GestionFontes::AjusterLegende) << "installed at start-up";
        const auto installe = GestionFontes::AjusterLegende;
        static decltype(GestionFontes::AjusterLegende) suivant;
        suivant = installe;
        GestionFontes::AjusterLegende = [](QWidget* w) {
            ajustes << w->objectName();
            suivant(w);
        };
        const Restaurer<int32_t> code(CodeDemarrage);
        for (int32_t c : {0, -20}) {
            SCOPED_TRACE(c);
            ajustes.clear();
            Quitter(*natal);
            CodeDemarrage = c;
            Activer(*natal);
            EXPECT_EQ(ajustes.contains(QStringLiteral("CmdOk")), c == -20) << ajustes.join(u' ').toStdString();
        }
        natal->close();
    });
}

// A passage selected in the text is offered alone in the printer dialog; the dialog opens with it
// chosen only when the text holds pictures, else with the whole text chosen. Cancelled, nothing is
// printed and the text stays as it was.
TEST_F(FenetresTextesProgramme, ThePrintDialogChoosesTheSelectionOnlyInATextWithPictures)
{
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        QTextDocument& document = *natal->TxtLib->document();
        const auto images = [&document] {
            int n = 0;
            for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) n += it.fragment().charFormat().isImageFormat();
            return n;
        };
        ASSERT_EQ(images(), 0) << "the natal text is made without pictures";
        const auto imprimer = [natal] { natal->CmdPrint->click(); };
        // Nothing selected: the dialog offers no selection.
        QTextCursor c(&document);
        natal->TxtLib->setTextCursor(c);
        EXPECT_EQ(essai::SelectionOfferte(imprimer), -1);
        // The first paragraph selected: offered, the whole text chosen.
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        ASSERT_TRUE(c.hasSelection());
        natal->TxtLib->setTextCursor(c);
        EXPECT_EQ(essai::SelectionOfferte(imprimer), 0);
        EXPECT_TRUE(DialogueAnnule);
        // A picture at the text's end (a chart drawing a study places): the selection is chosen.
        QImage rond(40, 40, QImage::Format_RGB32);
        rond.fill(Qt::blue);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("rond")), rond);
        QTextCursor fin(&document);
        fin.movePosition(QTextCursor::End);
        fin.insertImage(QStringLiteral("rond"));
        ASSERT_EQ(images(), 1);
        const QString texte = document.toPlainText();
        natal->TxtLib->setTextCursor(c);
        EXPECT_EQ(essai::SelectionOfferte(imprimer), 1);
        EXPECT_EQ(document.toPlainText(), texte);
        // Printed so: the selected paragraph alone, and the print told done to the caller.
        if (!essai::Pdftotext().isEmpty()) {
            const QString premier = c.selectedText().simplified();
            ASSERT_FALSE(premier.isEmpty());
            const QString pdf = m_maison.filePath(QStringLiteral("selection.pdf"));
            DialogueAnnule = false;
            EXPECT_EQ(essai::RepondreImpression(imprimer, pdf, true), 1);
            EXPECT_TRUE(DialogueAnnule);
            const QStringList pages = essai::PagesPdf(pdf);
            ASSERT_EQ(pages.size(), 1);
            EXPECT_TRUE(pages[0].simplified().contains(premier)) << pages[0].toStdString();
            EXPECT_FALSE(pages[0].contains(QStringLiteral("Page 1"))) << "no heading over a selection";
            EXPECT_FALSE(pages[0].simplified().contains(Soleil().simplified().left(40))) << pages[0].toStdString();
        }
        natal->close();
    });
}

}  // namespace essai_fenetres_textes
