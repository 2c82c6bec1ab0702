// The natal interpretation as a user reaches it: its menu item makes the text of the chart from the
// program's natal module and shows it in a rich-text window; the user's edited copy of the module
// in Velmor_Rtf is read in its place, its index rebuilt; its print button prints it on numbered
// pages (the printer dialog answered as a user prints to a PDF file, read back with pdftotext of
// poppler-utils).
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "LecturePdf.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "shell/EtatDispatch.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Dispatch.h"
#include "shell/TableCommandes.h"
#include "shell/MenusPopup.h"
#include "core/LigneCommande.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"
#include "drawing/Titres.h"
#include "texts/forms/FrmListView.h"
#include "texts/forms/FrmShowTextes.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "charts/forms/FrmSaisie9.h"
#include "PageAide.h"
#include "SaisiesDialogues.h"
#include "MenusEssai.h"
#include "common/ParagraphesSources.h"

#include <QFile>
#include <QApplication>
#include <QRegularExpression>
#include <QDir>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cctype>

namespace essai_texte_natal {

namespace {

using TexteNatalProgramme = ProgrammeEssai;


using EssaiCartes::CarteAnne;

// The paragraphs of the shipped French natal module for Anne Martin's Sun in Taurus and for a Sun
// in Aries, as its source holds them.
QString SoleilTaureau()
{
    static const QString p = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"),
                                                        QStringLiteral("{P0} {S2}"));
    return p;
}
QString SoleilBelier()
{
    static const QString p = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"),
                                                        QStringLiteral("{P0} {S1}"));
    return p;
}

// A user's edit of a module line that keeps its size: the ASCII letters of its text upper-cased,
// its RTF control words and escapes left as they are.
QByteArray EnMajuscules(const QByteArray& rtf)
{
    QByteArray r = rtf;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i] == '\\') {
            if (i + 1 < r.size() && r[i + 1] == '\'') {
                i += 3;
                continue;
            }
            while (i + 1 < r.size() && std::isalnum(static_cast<unsigned char>(r[i + 1]))) ++i;
            continue;
        }
        if (r[i] >= 'a' && r[i] <= 'z') r[i] = char(r[i] - 'a' + 'A');
    }
    return r;
}
QString MajusculesAscii(QString t)
{
    for (QChar& c : t)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return t;
}

QString TexteMontre()
{
    CommandeCourante = 421;
    QString libelle = Ressources::Texte(1158);
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    FrmShowTextes* t = FrmShowTextes::Derniere();
    return t ? t->TxtLib->toPlainText() : QString();
}

// The natal text shown under start code 210 (the start code put back): the paragraphs' list open
// beside it.
FrmListView* ListeSousCode210()
{
    const int16_t code = CodeDemarrage;
    CodeDemarrage = 210;
    TexteMontre();
    CodeDemarrage = code;
    return FrmListView::Courante();
}

}  // namespace

TEST_F(TexteNatalProgramme, TheNatalTextShowsTheParagraphsOfTheChartAndTheUsersCopyWins)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        ASSERT_TRUE(AS1FO::TitreCommande(421)) << "the program's natal module is shipped";
        ASSERT_FALSE(SoleilTaureau().isEmpty());
        const QString texte = TexteMontre();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Natal");
        // The header paragraph of the module with the chart's name, then the Sun in Taurus.
        const qsizetype entete = texte.indexOf(QStringLiteral("Th\u00e8me natal de Anne Martin"));
        const qsizetype soleil = essai::TexteAffiche(texte).indexOf(SoleilTaureau());
        EXPECT_GE(entete, 0) << texte.toStdString();
        EXPECT_GT(soleil, entete) << texte.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(texte).contains(SoleilBelier())) << "another sign's paragraph";
        // The Sun-Moon trine met again in the Moon's part: the module's line for an aspect described
        // above, after the Sun's paragraph.
        const QString bis = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"),
                                                       QStringLiteral("ASPECT BIS"));
        ASSERT_FALSE(bis.isEmpty());
        EXPECT_GT(essai::TexteAffiche(texte).indexOf(bis), soleil) << texte.toStdString();

        // The user's copy of the module, edited in Velmor_Rtf: its paragraph is shown instead, in the
        // window still open.
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("NatalVelmorFR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
            "_COMMENTAIRE\r\n"
            "_DONNEES             \r\n"
            "Pour |T1 \\par\r\n"
            "_SOL TAU             \r\n"
            "Mon Soleil en Taureau, r\u00e9\u00e9crit par moi.\\par\r\n"
            "_END\r\n"
            "}\r\n")));
        f.close();
        const QString copie = TexteMontre();
        EXPECT_TRUE(copie.contains(QStringLiteral("Pour Anne Martin"))) << copie.toStdString();
        EXPECT_TRUE(copie.contains(QStringLiteral("Mon Soleil en Taureau, r\u00e9\u00e9crit par moi.")))
            << copie.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(copie).contains(SoleilTaureau())) << copie.toStdString();
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
    });
}

// The user's natal text (F4, the user's modules): the program ships the user's natal module as a
// starting copy of its own, so the chart's paragraphs are there from the first use; the user's
// edited copy in Velmor_Rtf is then read instead, never the program's module.
TEST_F(TexteNatalProgramme, TheUsersNatalTextReadsTheStartingCopyThenTheUsersEdits)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        Messages::Enregistreur boites;
        const auto montrer = [] {
            CommandeCourante = 441;
            QString libelle = Ressources::Texte(1158);
            AS::DispatcherCommande(libelle);
            QApplication::processEvents();
            FrmShowTextes* t = FrmShowTextes::Derniere();
            return t && t->isVisible() ? essai::TexteAffiche(t->TxtLib->toPlainText()) : QString();
        };
        const QString livre = montrer();
        EXPECT_EQ(FamilleTextes, 2);
        EXPECT_TRUE(livre.contains(SoleilTaureau())) << livre.toStdString();
        EXPECT_FALSE(livre.contains(SoleilBelier())) << "another sign's paragraph";
        EXPECT_TRUE(boites.textes.isEmpty()) << qPrintable(boites.textes.join(u'\n'));
        // The user's texts carry no credits.
        ASSERT_TRUE(FrmShowTextes::Derniere());
        EXPECT_FALSE(FrmShowTextes::Derniere()->LibCopyright->isVisibleTo(FrmShowTextes::Derniere()));

        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("Natal1FR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
            "_COMMENTAIRE\r\n"
            "_ESPACEPARAGRAPHE    \r\n"
            "_SOL TAU             \r\n"
            "Mon Soleil en Taureau, dans mon module.\\par\r\n"
            "_END\r\n"
            "}\r\n")));
        f.close();
        const QString edite = montrer();
        EXPECT_TRUE(edite.contains(QStringLiteral("Mon Soleil en Taureau, dans mon module."))) << edite.toStdString();
        EXPECT_FALSE(edite.contains(SoleilTaureau())) << edite.toStdString();
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
    });
}

// A paragraph's conditions on the chart, in the user's copy of the module compiled from a source
// of the test: the header shows the part for Anne Martin's Sun in Taurus only, never a query.
TEST_F(TexteNatalProgramme, TheConditionsOfAParagraphFollowTheChart)
{
    const auto module = CompilationModule::Compiler(
        QStringLiteral(
            "@module NatalVelmor\n@langue FR\n@famille 1\n@forme rtf\n"
            "@entete {\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\n"
            "= {ESPACE}\n\n= {TITRE}\n<b>|TI</b>\n\n"
            "= DONNEES\n<b>Th\u00e8me natal de |T1</b>\n?? @x{P0}\u00b0{S2}\u00b0:\n"
            "Le Soleil de ce th\u00e8me est en Taureau, un signe de terre.\n?? @x{P0}\u00b0{S1}\u00b0:\n"
            "Le Soleil de ce th\u00e8me est en B\u00e9lier, un signe de feu.\n\n"
            "= {P0} {S2}\nLe Soleil en Taureau de l'essai.\n"),
        QStringLiteral("essai.txt"),
        CompilationModule::LireTextesLangue(QStringLiteral(VELMOR_SOURCE_DIR "/langlib/texts/FR.txt")));
    ASSERT_TRUE(module.erreurs.isEmpty()) << module.erreurs.join(u'\n').toStdString();
    Executer([&](FrmPelwick&) {
        CarteAnne();
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("NatalVelmorFR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(module.contenu);
        f.close();
        const QString texte = TexteMontre();
        EXPECT_TRUE(texte.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Le Soleil de ce th\u00e8me est en Taureau, un signe de terre.")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Le Soleil en Taureau de l'essai."))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("est en B\u00e9lier"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("@x"))) << "no condition is shown";
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
    });
}

TEST_F(TexteNatalProgramme, ThePrintButtonPrintsTheNatalTextOnNumberedPages)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("natal.pdf"));
    int dialogues = 0;
    QStringList messages;
    Executer([&](FrmPelwick&) {
        CarteAnne();
        TexteMontre();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->CmdPrint->isVisible()) << "a module text can be printed";
        // A long text: the user's copy of the module repeats the Sun's paragraph, so that the
        // text runs over several pages.
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("NatalVelmorFR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString long_;
        for (int i = 1; i <= 120; ++i)
            long_ += QStringLiteral("Ligne %1 du Soleil en Taureau, pour remplir les pages.\\par\r\n").arg(i);
        f.write(Cp1252::Encoder(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                               "\\pard\\plain\\f0\\fs22\r\n_COMMENTAIRE\r\n_SOL TAU             \r\n") +
                                long_ + QStringLiteral("_END\r\n}\r\n")));
        f.close();
        TexteMontre();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (auto* m = qobject_cast<QMessageBox*>(d)) messages << m->text();
            if (qobject_cast<QPrintDialog*>(d)) {
                ++dialogues;
                if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            }
            d->accept();
        });
        repondeur.start(20);
        t->CmdPrint->click();
        repondeur.stop();
        t->close();
    });
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_GE(pages.size(), 2) << "the text runs over pages";
    for (int n = 1; n <= pages.size(); ++n) {
        SCOPED_TRACE(n);
        // Every page carries the title and its number.
        EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("Anne Martin - Natal"))) << pages[n - 1].toStdString();
        EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("Page %1").arg(n))) << pages[n - 1].toStdString();
    }
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Ligne 1 du Soleil en Taureau"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Ligne 120 du Soleil en Taureau"))) << pages.last().toStdString();
}

// A part of the text selected: the printer dialog offers the selection, and the selection alone
// is printed.
TEST_F(TexteNatalProgramme, TheSelectionOfTheTextIsPrintedAlone)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("selection.pdf"));
    bool offerte = false;
    Executer([&](FrmPelwick&) {
        CarteAnne();
        TexteMontre();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        QTextCursor c = t->TxtLib->document()->find(SoleilTaureau());
        ASSERT_FALSE(c.isNull());
        t->TxtLib->setTextCursor(c);
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            if (auto* choix = d->findChild<QRadioButton*>(QStringLiteral("printSelection"))) {
                offerte = choix->isEnabled();
                choix->setChecked(true);
            }
            d->accept();
        });
        repondeur.start(20);
        t->CmdPrint->click();
        repondeur.stop();
        t->close();
    });
    EXPECT_TRUE(offerte) << "the dialog offers the selection";
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].simplified(), SoleilTaureau().simplified()) << pages[0].toStdString();
}

// The Help button of the paragraphs' list opens the help page of the text's command (421, the page
// names the command's number).
TEST_F(TexteNatalProgramme, UnderStartCode210TheListsHelpButtonOpensThePageOfTheTextsCommand)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        FrmListView* liste = ListeSousCode210();
        ASSERT_TRUE(liste);
        ASSERT_TRUE(liste->CmdOP[2]->isEnabled());
        EXPECT_EQ(liste->CmdOP[2]->text().toStdString(), "&Aide");
        liste->CmdOP[2]->click();
        EXPECT_EQ(essai::PageAideMontree(421), "421.htm");
        liste->close();
    });
}

// The e-mail button of the summary of positions warns that its glyphs need the symbol font at the
// correspondent's, titled with the glyphs' choice, and sends the text only on OK.
TEST_F(TexteNatalProgramme, TheMailOfTheSummaryWarnsOfItsGlyphsFont)
{
    Executer([](FrmPelwick& fenetre) {
        QStringList envois;
        const Restaurer<std::function<void(const QString&, const QString&)>> garde(ServicesDispatch.EnvoyerParEmail);
        ServicesDispatch.EnvoyerParEmail = [&envois](const QString& chemin, const QString&) { envois << chemin; };
        CarteAnne();
        MontrerThemeNatal();
        QAction* resume = essai::ActionMenu(fenetre, 448);
        ASSERT_NE(resume, nullptr);
        resume->trigger();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->CmdeMail->isEnabled());
        for (const Messages::Reponse reponse : {Messages::Reponse::Annuler, Messages::Reponse::Ok}) {
            envois.clear();
            Messages::Enregistreur boites(reponse);
            t->CmdeMail->click();
            QApplication::processEvents();
            ASSERT_EQ(boites.textes.size(), 1);
            EXPECT_EQ(boites.textes[0].toStdString(),
                      "Les symboles astrologiques ne seront pas lus correctement par votre correspondant si la fonte "
                      "astrologique VelmorA n'est pas install\u00e9e sur son ordinateur.");
            EXPECT_EQ(boites.titres.value(0).toStdString(), "Afficher symboles");
            ASSERT_EQ(envois.size(), reponse == Messages::Reponse::Ok ? 1 : 0);
            if (!envois.isEmpty()) {
                EXPECT_TRUE(envois[0].endsWith(QStringLiteral("Interpr\u00e9tation.rtf"))) << qPrintable(envois[0]);
            }
        }
        t->close();
    });
}

TEST_F(TexteNatalProgramme, UnderStartCode210TheParagraphsAreChosenInTheOrderedList)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 210;
        const QString complet = TexteMontre();
        FrmListView* liste = FrmListView::Courante();
        ASSERT_TRUE(liste);
        EXPECT_TRUE(liste->isVisible());
        const int lignes = liste->ListView1->topLevelItemCount();
        ASSERT_GE(lignes, 2);
        // Keep only the row of the Sun in Taurus, moved to the top.
        int soleil = -1;
        for (int i = 0; i < lignes; ++i)
            if (liste->ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString() == QStringLiteral("SOL TAU"))
                soleil = i;
        ASSERT_GE(soleil, 0) << "the Sun's key is listed";
        // The user clicks the Sun's row, types place 1 and presses the move button.
        emit liste->ListView1->itemClicked(liste->ListView1->topLevelItem(soleil), 0);
        ASSERT_TRUE(liste->CmdOkOrdre->isEnabled());
        liste->TxOrdre->setText(QStringLiteral("1"));
        liste->CmdOkOrdre->click();
        EXPECT_EQ(liste->ListView1->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("SOL TAU"));
        for (int i = 1; i < lignes; ++i) liste->ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        liste->CmdOP[0]->click();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        const QString choisi = t->TxtLib->toPlainText();
        EXPECT_TRUE(essai::TexteAffiche(choisi).contains(SoleilTaureau())) << choisi.toStdString();
        EXPECT_TRUE(essai::TexteAffiche(complet).contains(SoleilTaureau())) << complet.toStdString();
        // The Sun's row unchecked too: its paragraph is left out of the text made again.
        liste->ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        liste->CmdOP[0]->click();
        QApplication::processEvents();
        const QString sans = FrmShowTextes::Derniere()->TxtLib->toPlainText();
        EXPECT_FALSE(essai::TexteAffiche(sans).contains(SoleilTaureau())) << sans.toStdString();
        CodeDemarrage = code;
        liste->close();
        t->close();
    });
}

// The rows of the document are drawn in the emphasis colour of the tables, in both columns; a row
// the user inserts is not, and the colours stay with the places when a row moves.
TEST_F(TexteNatalProgramme, TheOrderedListDrawsTheDocumentsRowsInTheEmphasisColour)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const int32_t emphase = OptCouleur[246];
        OptCouleur[246] = 0x2060C0;   // red C0, green 60, blue 20 (red in the low byte)
        const QColor attendue(0xC0, 0x60, 0x20);
        FrmListView* liste = ListeSousCode210();
        ASSERT_TRUE(liste);
        QTreeWidget* vue = liste->ListView1;
        ASSERT_GE(vue->topLevelItemCount(), 3);
        auto couleur = [vue](int ligne, int colonne) {
            return vue->topLevelItem(ligne)->foreground(colonne).color();
        };
        for (int i = 0; i < vue->topLevelItemCount(); ++i)
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(testing::Message() << "row " << i << " column " << c);
                EXPECT_EQ(couleur(i, c), attendue);
            }
        EXPECT_EQ(vue->headerItem()->text(0), QStringLiteral("Balise"));
        EXPECT_EQ(vue->headerItem()->text(1), QStringLiteral("Titre"));
        EXPECT_EQ(vue->columnWidth(0), 1600 / TwipsParPixelX);
        // A row inserted at the first place is plain; moved to the third place, the plain colour
        // stays at the first place and the third keeps the emphasis.
        const QString deuxieme = vue->topLevelItem(1)->text(0);
        emit vue->itemClicked(vue->topLevelItem(0), 0);
        liste->CmdAdd->click();
        ASSERT_TRUE(vue->topLevelItem(0)->text(0).isEmpty());
        EXPECT_NE(couleur(0, 0), attendue);
        EXPECT_NE(couleur(0, 1), attendue);
        liste->TxOrdre->setText(QStringLiteral("3"));
        liste->CmdOkOrdre->click();
        EXPECT_TRUE(vue->topLevelItem(2)->text(0).isEmpty());
        EXPECT_EQ(couleur(2, 0), attendue);
        EXPECT_EQ(vue->topLevelItem(1)->text(0), deuxieme);
        EXPECT_NE(couleur(0, 0), attendue);
        liste->close();
        OptCouleur[246] = emphase;
    });
}

namespace {

// Answers the chart entry form of the next entry with the second chart "Durand".
void RepondreSaisie(bool accepter, const QStringList& date = {"15", "5", "1990", "16", "30"})
{
    essai::RepondreSecondTheme(accepter, QStringLiteral("Durand"), date);
}

// The menu item of a text command, which must be enabled (its module is shipped).
QAction* ActionMenu(FrmPelwick& fenetre, int commande)
{
    QAction* a = essai::ActionMenu(fenetre, commande);
    if (a) { EXPECT_TRUE(a->isEnabled()) << commande; }
    return a;
}

// The solar-return text of a year from its menu item, the natal chart shown and the year typed in
// the entry form (1 June at 12h); the window that shows it.
FrmShowTextes* RevolutionDeLAnnee(FrmPelwick& fenetre, const char* annee)
{
    QAction* action = ActionMenu(fenetre, 423);
    EXPECT_NE(action, nullptr);
    if (!action) return nullptr;
    RepondreSaisie(true, {"1", "6", annee, "12", "0"});
    action->trigger();
    QApplication::processEvents();
    SaisieFenetres::AvantAffichage = nullptr;
    return FrmShowTextes::Derniere();
}

}  // namespace

// The comparison from the menu: the natal chart shown, the command asks the second chart in the
// entry form (a cancelled entry shows no text), then shows the paragraphs of the aspects that the
// second chart's planets make to the natal ones. The second person is born the same day two hours
// later: the Sun (about 5' on), the Moon (about 1 degree on, near half a degree an hour) and Mercury
// stand on their natal places, the second Sun far from the natal Moon.
TEST_F(TexteNatalProgramme, TheComparisonAsksTheSecondChartAndShowsTheAspectsBetweenTheCharts)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* action = ActionMenu(fenetre, 422);
        ASSERT_NE(action, nullptr);

        RepondreSaisie(false);
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        EXPECT_TRUE(!t || !t->isVisible()) << "a cancelled entry shows no text";

        RepondreSaisie(true);
        action->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Comparaisons");
        EXPECT_EQ(NomSlot[1].trimmed(), QStringLiteral("Durand"));
        EXPECT_NEAR(JourJulienSlot[1], JourJulienSlot[0], 0.5);
        // The natal chart, entered in universal time, keeps its moment through the entry of the
        // second chart (to the second), whatever legal time the form shows it in.
        EXPECT_NEAR(JourJulienSlot[0], 2448027.104167 - 2451545.0, 1.0 / 86400);
        // The second chart is born the same day: each of its points stands on the same natal point
        // (the two Suns, the two Moons, the two Mercuries), never the Sun on the Moon.
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        const auto paragraphe = [](const char* clef) {
            return essai::PremiereLigneSource(QStringLiteral("ComparaisonVelmor"), QStringLiteral("FR"),
                                              QString::fromUtf8(clef));
        };
        const QString soleils = paragraphe("{P0}^{P0}\u00b0000"), lunes = paragraphe("{P1}^{P1}\u00b0000");
        for (const QString& attendu : {soleils, lunes, paragraphe("{P2}^{P2}\u00b0000")}) {
            ASSERT_FALSE(attendu.isEmpty());
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
        }
        EXPECT_FALSE(texte.contains(paragraphe("{P0}^{P1}\u00b0000"))) << texte.toStdString();
        EXPECT_LT(texte.indexOf(soleils), texte.indexOf(lunes));
        // Each paragraph is titled with its two points, the chart each belongs to, and the aspect.
        const QStringList lignes = texte.split(u'\n');
        const std::pair<QString, const char*> titres[] = {
            {soleils, "Soleil (2me Th\u00e8me) - Soleil (Th\u00e8me Natal) - en conjonction"},
            {lunes, "Lune (2me Th\u00e8me) - Lune (Th\u00e8me Natal) - en conjonction"},
        };
        for (const auto& [attendu, titre] : titres) {
            const QRegularExpression debut(QRegularExpression::escape(attendu) + QStringLiteral(".*"));
            const qsizetype i = lignes.indexOf(debut);
            ASSERT_GE(i, 1);
            EXPECT_EQ(lignes[i - 1].trimmed().toStdString(), titre);
        }
    });
}

// The solar return's panel in two steps under their headings: "1) Sélection des Maisons" above the
// twelve houses, "2) Choix interprétation" above the two readings (return and natal, return
// alone), then the keys-only box.
TEST_F(TexteNatalProgramme, TheSolarReturnPanelHeadsTheHousesAndTheReadings)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        FrmShowTextes* t = RevolutionDeLAnnee(fenetre, "2024");
        ASSERT_TRUE(t);
        t->show();
        QApplication::processEvents();
        ASSERT_EQ(t->QorChk.size(), 18u);
        struct Cas {
            int boite;
            const char* titre;
            const char* libelle;
        };
        for (const Cas& c : {Cas{3, "1) S\u00e9lection des Maisons", nullptr},
                             Cas{15, "2) Choix interpr\u00e9tation", "RS / Th\u00e8me Natal"}}) {
            SCOPED_TRACE(c.boite);
            auto* titre = t->CadVelmor->findChild<QLabel*>(QStringLiteral("TitreQorChk%1").arg(c.boite));
            ASSERT_TRUE(titre);
            EXPECT_EQ(titre->text().toStdString(), c.titre);
            EXPECT_TRUE(titre->isVisible());
            if (c.libelle) { EXPECT_EQ(t->QorChk[size_t(c.boite)]->text().toStdString(), c.libelle); }
            // Between the box before and the box itself.
            EXPECT_GT(titre->y(), t->QorChk[size_t(c.boite - 1)]->y());
            EXPECT_LT(titre->y(), t->QorChk[size_t(c.boite)]->y());
        }
        EXPECT_EQ(t->CadVelmor->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^TitreQorChk"))).size(), 2);
        t->close();
    });
}

// The solar return from the menu: the natal chart shown, the command asks the second chart, whose
// year (here 2024) gives the return; the return chart is the moment the Sun comes back to its
// natal longitude (near 54 degrees, 24 Taurus: about 2024 May 14-15), and the text reads the
// return Sun in Taurus.
TEST_F(TexteNatalProgramme, TheSolarReturnAsksTheYearAndShowsTheReturnOfThatYear)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        const double soleilNatal = LongitudePoint[0][0];

        FrmShowTextes* t = RevolutionDeLAnnee(fenetre, "2024");
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - R\u00e9volution Solaire");
        // 2024 May 14, 0h and May 16, 0h UT are JD 2460444.5 and 2460446.5.
        EXPECT_GT(JourJulienSlot[2], 2460444.5 - 2451545.0);
        EXPECT_LT(JourJulienSlot[2], 2460446.5 - 2451545.0);
        // The return Sun stands on the natal Sun of the charts as the entry form left them, near
        // 54.4 degrees (the Almanac's apparent Sun of 1990 May 15 is about 54 degrees).
        EXPECT_NEAR(LongitudePoint[2][0], LongitudePoint[0][0], 1e-4);
        EXPECT_NEAR(LongitudePoint[0][0] / 0.017453292519943295, 54.4, 0.2);
        // The natal chart keeps its moment through the entry: its Sun is where it was before the
        // command (two hours off would move it by 0.08 degree).
        EXPECT_NEAR(JourJulienSlot[0], 2448027.104167 - 2451545.0, 1.0 / 86400);
        EXPECT_NEAR(LongitudePoint[0][0], soleilNatal, 1e-6);
        // The year's Sun in Taurus, read from the program's solar-return module; never in Aries.
        const QString taureau =
            essai::PremiereLigneSource(QStringLiteral("RSVelmor"), QStringLiteral("FR"), QStringLiteral("{P0}^{S2}"));
        const QString belier =
            essai::PremiereLigneSource(QStringLiteral("RSVelmor"), QStringLiteral("FR"), QStringLiteral("{P0}^{S1}"));
        ASSERT_FALSE(taureau.isEmpty());
        ASSERT_FALSE(belier.isEmpty());
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(taureau)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(belier)) << texte.toStdString();

        // The next return from the text window: the charts move by a year, OK makes the text of
        // the return of 2025 (May 14, 0h and May 16, 0h UT are JD 2460809.5 and 2460811.5).
        ASSERT_TRUE(t->CmdPlus1R->isVisible());
        EXPECT_EQ(t->CmdPlus1R->text().toStdString(), "R\u00e9volution suivante");
        EXPECT_EQ(t->CmdMoins1R->text().toStdString(), "R\u00e9volution pr\u00e9c\u00e9dente");
        // The panel's caption names the return's date (in bold); the technique heads the boxes.
        EXPECT_TRUE(t->LegendeCadre().startsWith(QStringLiteral("RS le"))) << t->LegendeCadre().toStdString();
        EXPECT_TRUE(t->LegendeCadre().contains(QStringLiteral("2024"))) << t->LegendeCadre().toStdString();
        EXPECT_TRUE(t->CadVelmor->styleSheet().contains(QStringLiteral("bold")));
        EXPECT_EQ(t->LibQor->text().toStdString(), "R\u00e9volution Solaire");
        t->CmdPlus1R->click();
        EXPECT_TRUE(t->CliqSurOk->isVisible()) << "the text waits for OK";
        EXPECT_TRUE(t->LegendeCadre().contains(QStringLiteral("2025"))) << t->LegendeCadre().toStdString();
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->CliqSurOk->isVisible());
        EXPECT_GT(JourJulienSlot[2], 2460809.5 - 2451545.0);
        EXPECT_LT(JourJulienSlot[2], 2460811.5 - 2451545.0);
        EXPECT_NEAR(LongitudePoint[2][0], LongitudePoint[0][0], 1e-4);
        EXPECT_NEAR(JourJulienSlot[0], 2448027.104167 - 2451545.0, 1.0 / 86400) << "the natal chart stays";
        EXPECT_TRUE(essai::TexteAffiche(t->TxtLib->toPlainText()).contains(taureau));

        // The entry button of the window: the second chart typed again (2027), the return of that
        // year named over the panel and made on OK (2027 May 14, 0h and May 16, 0h UT are JD
        // 2461539.5 and 2461541.5).
        EXPECT_EQ(t->CmdSaisie->text().toStdString(), "Saisie des Donn\u00e9es");
        RepondreSaisie(true, {"1", "6", "2027", "12", "0"});
        t->CmdSaisie->click();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_TRUE(t->CliqSurOk->isVisible()) << "the text waits for OK";
        EXPECT_TRUE(t->LegendeCadre().contains(QStringLiteral("2027"))) << t->LegendeCadre().toStdString();
        t->CmdOk->click();
        QApplication::processEvents();
        EXPECT_GT(JourJulienSlot[2], 2461539.5 - 2451545.0);
        EXPECT_LT(JourJulienSlot[2], 2461541.5 - 2451545.0);
        EXPECT_NEAR(LongitudePoint[2][0], LongitudePoint[0][0], 1e-4);
        EXPECT_NEAR(JourJulienSlot[0], 2448027.104167 - 2451545.0, 1.0 / 86400) << "the natal chart stays";
        t->close();
    });
}

// The whole path of a user: the natal interpretation in its window, then the solar return of 2024
// stepped to the next year's, printed to a PDF file and exported as RTF; the PDF and the RTF read
// back hold the paragraphs the window shows, and the user's clipboard is never touched.
TEST_F(TexteNatalProgramme, TheNatalTextThenTheNextSolarReturnPrintedAndExportedHoldTheSameParagraphs)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("revolution.pdf"));
    QString montre, titre;
    QStringList messages;
    Executer([&](FrmPelwick& fenetre) {
        QApplication::clipboard()->setText(QStringLiteral("le presse-papiers de l'utilisateur"));
        CarteAnne();
        const QString natal = TexteMontre();
        ASSERT_TRUE(natal.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << natal.toStdString();
        MontrerThemeNatal();
        FrmShowTextes* t = RevolutionDeLAnnee(fenetre, "2024");
        ASSERT_TRUE(t);
        t->CmdPlus1R->click();
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        // The return of 2025 (May 14, 0h and May 16, 0h UT are JD 2460809.5 and 2460811.5).
        EXPECT_GT(JourJulienSlot[2], 2460809.5 - 2451545.0);
        EXPECT_LT(JourJulienSlot[2], 2460811.5 - 2451545.0);
        montre = t->TxtLib->toPlainText();
        titre = t->windowTitle();
        const QString taureau =
            essai::PremiereLigneSource(QStringLiteral("RSVelmor"), QStringLiteral("FR"), QStringLiteral("{P0}^{S2}"));
        ASSERT_FALSE(taureau.isEmpty());
        ASSERT_TRUE(essai::TexteAffiche(montre).contains(taureau)) << montre.toStdString();

        // Printed into a PDF file through the printer dialog.
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (auto* m = qobject_cast<QMessageBox*>(d)) messages << m->text();
            if (qobject_cast<QPrintDialog*>(d))
                if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            d->accept();
        });
        repondeur.start(20);
        t->CmdPrint->click();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

        // Exported as RTF into the user's folder under the chart's whole name, the user told where
        // it went; read back.
        t->CmdWordPad->click();
        QApplication::processEvents();
        repondeur.stop();
        const QString chemin = DossierDocuments + QStringLiteral("Velmor_MyRTF/Anne Martin.RTF");
        EXPECT_EQ(messages, QStringList{QStringLiteral("Le texte est enregistr\u00e9 dans ") + chemin + u'.'});
        messages.clear();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        QTextDocument relu;
        GestionRTF::RtfVersDocument(Cp1252::Decoder(f.readAll()), relu);
        const QStringList paragraphes = montre.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(relu.toPlainText().split(u'\n', Qt::SkipEmptyParts), paragraphes) << "the same paragraphs read back";
        EXPECT_TRUE(QDir(DossierDocuments + QStringLiteral("Velmor_MyRTF/")).entryList(QDir::Files).filter(
                        QRegularExpression(QStringLiteral("\\.tmp|~$|\\.[A-Za-z0-9]{6}$"))).isEmpty())
            << "no cut file left beside the export";
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "le presse-papiers de l'utilisateur");
        t->close();
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(titre)) << pages.first().toStdString();
    // Every paragraph of the window is on the pages (the PDF's text runs its lines together: the
    // first words of each paragraph are looked for, blanks folded).
    const QString imprime = pages.join(u' ').simplified();
    int vus = 0;
    for (const QString& p : montre.split(u'\n', Qt::SkipEmptyParts)) {
        const QString debut = p.simplified().section(u' ', 0, 3);
        if (debut.size() < 8) continue;
        EXPECT_TRUE(imprime.contains(debut)) << debut.toStdString();
        ++vus;
    }
    EXPECT_GT(vus, 10) << "the return's paragraphs";
}

// The language of the texts: the natal text's window names the language of its text and offers
// every language whose module is shipped (a client's text in the client's language), in the French
// program as under start code 78; the Italian one chosen, OK writes the Italian text and keeps the
// choice.
TEST_F(TexteNatalProgramme, TheLanguageFrameChoosesTheLanguageOfTheText)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const QString taureauFR = SoleilTaureau();
        const QString taureauIT = essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QStringLiteral("IT"),
                                                             QStringLiteral("{P0} {S2}"));
        ASSERT_FALSE(taureauIT.isEmpty());
        OptInt[180] = 1;
        const QString francais = TexteMontre();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->CadLangue->isHidden()) << "the language of the text is named";
        EXPECT_EQ(t->LangueChoisie(), 1);
        EXPECT_TRUE(essai::TexteAffiche(francais).contains(taureauFR)) << francais.toStdString();
        t->close();

        const int32_t code = CodeDemarrage;
        CodeDemarrage = 78;
        TexteMontre();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->CadLangue->isHidden());
        EXPECT_EQ(qobject_cast<QGroupBox*>(t->CadLangue)->title().toStdString(), "Langue des textes :");
        QStringList offertes;
        QRadioButton* italien = nullptr;
        for (QRadioButton* b : t->CadLangue->findChildren<QRadioButton*>()) {
            offertes << b->text();
            if (b->text() == QStringLiteral("Italiano")) italien = b;
        }
        EXPECT_EQ(offertes, (QStringList{"Fran\u00e7ais", "English", "Italiano", "Espa\u00f1ol"}));
        ASSERT_TRUE(italien);
        EXPECT_EQ(t->LangueChoisie(), 1);
        italien->click();
        EXPECT_FALSE(t->CliqSurOk->isHidden()) << "another language waits for OK";
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        const QString italiano = t->TxtLib->toPlainText();
        EXPECT_TRUE(essai::TexteAffiche(italiano).contains(taureauIT)) << italiano.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(italiano).contains(taureauFR));
        EXPECT_EQ(OptInt[180], 3);
        EXPECT_EQ(t->LangueChoisie(), 3) << "the frame shows the language kept";
        CodeDemarrage = code;
        t->close();
    });
}

// The natal text window shown made again in the language of the frame's button: its birth line
// (the line that names the year 1990; the whole text when none does), empty without a window.
namespace {
std::string LigneNaissanceEn(const char* langue)
{
    FrmShowTextes* t = FrmShowTextes::Derniere();
    if (!t) return {};
    for (QRadioButton* b : t->CadLangue->findChildren<QRadioButton*>())
        if (b->text() == QString::fromUtf8(langue)) b->click();
    t->CmdOk->click();
    QApplication::processEvents();
    t = FrmShowTextes::Derniere();
    if (!t) return {};
    const QStringList lignes = essai::TexteAffiche(t->TxtLib->toPlainText()).split(u'\n');
    const qsizetype i = lignes.indexOf(QRegularExpression(QStringLiteral(".*1990.*")));
    return i < 0 ? lignes.join(u'\n').toStdString() : lignes[i].trimmed().toStdString();
}
}  // namespace

// The birth line under the natal text's heading in each language the window offers: the date, the
// hour after the language's own preposition ("alle", "a las"), and the place, in that language's
// order and clock (the English text: month, day, year and the twelve-hour clock of the English
// program). Anne Martin's chart (CarteAnne.h) names no sex and keeps the time of the day in UT.
TEST_F(TexteNatalProgramme, TheBirthLineReadsInTheLanguageOfTheText)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const struct {
            const char* langue;   // the frame's button
            const char* ligne;
        } cas[] = {
            {"Fran\u00e7ais", "n\u00e9(e) le 15 Mai 1990 \u00e0 14h 30, Lyon"},
            {"English", "born on May 15 1990 at 02h 30 pm, Lyon"},
            {"Italiano", "nato/a il 15 Maggio 1990 alle 14h 30, Lyon"},
            {"Espa\u00f1ol", "nacido/a el 15 de Mayo de 1990 a las 14h 30, Lyon"},
        };
        const int16_t langue = OptInt[180];
        OptInt[180] = 1;
        TexteMontre();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.langue);
            EXPECT_EQ(LigneNaissanceEn(c.langue), c.ligne);
        }
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
        OptInt[180] = langue;
    });
}

// The English program writes a French text's birth line in French: day, month, year and the
// twenty-four-hour clock, not the month first and the hour "pm" of its own dates.
TEST_F(TexteNatalProgramme, AFrenchTextOfTheEnglishProgramDatesTheBirthInFrench)
{
    const QByteArray langue = qgetenv("VELMOR_LANGUE");
    qputenv("VELMOR_LANGUE", "US");
    Executer([](FrmPelwick&) {
        CarteAnne();
        TexteMontre();
        EXPECT_EQ(LigneNaissanceEn("Fran\u00e7ais"), "n\u00e9(e) le 15 Mai 1990 \u00e0 14h 30, Lyon");
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
    });
    qputenv("VELMOR_LANGUE", langue);
}

// The module list (428) as a user edits a module: without a copy of the user's, the list names the
// shipped natal module; a double click copies it into the user's Velmor_Rtf folder and opens that copy in the text
// editor found at start-up; the natal text then reads the copy, and an edit of the copy that keeps its size shows at
// once (its index is rebuilt from the size and the full modification time of the file).
TEST_F(TexteNatalProgramme, TheModuleListOpensTheUsersCopyOfAModuleAndTheTextReadsIt)
{
    // The text editor the program finds at start-up, standing in for the user's: it notes the file
    // it is given.
    const QString note = m_maison.filePath(QStringLiteral("ouvert.txt"));
    {
        QFile editeur(m_programmes.filePath(QStringLiteral("gedit")));
        ASSERT_TRUE(editeur.open(QIODevice::WriteOnly));
        editeur.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + note.toUtf8() + "'\n");
        editeur.close();
        editeur.setPermissions(editeur.permissions() | QFile::ExeOwner);
    }
    Executer([&](FrmPelwick&) {
        CarteAnne();
        const QString avant = TexteMontre();
        ASSERT_TRUE(essai::TexteAffiche(avant).contains(SoleilTaureau())) << avant.toStdString();
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
        // The first start copies no shipped module: the user has no copy of the natal module yet.
        const QString copie = DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf");
        ASSERT_FALSE(QFile::exists(copie));

        CommandeCourante = 428;
        QString libelle = Ressources::Texte(4757);
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
        const int16_t slot = FenetresTableau::Courante();
        FrmDonne* f = FenetresTableau::Fenetre(slot);
        ASSERT_TRUE(f);
        EXPECT_EQ(FenetresTableau::DescripteurSlot(slot).genre, 428);
        const GrilleTableau& g = f->Modele().grille();
        int ligne = -1;
        for (size_t r = 0; r < g.lignes.size(); ++r)
            if (g.texte(r, 1).endsWith(QStringLiteral("/NatalVelmorFR.rtf"))) ligne = int(r);
        ASSERT_GE(ligne, 1) << "the shipped natal module is listed";
        EXPECT_EQ(g.texte(size_t(ligne), 0).toStdString(),
                  "Interpr\u00e9tation du Th\u00e8me Natal (Interpr\u00e9tation Velmor)");
        const QString livre = g.texte(size_t(ligne), 1);
        EXPECT_TRUE(livre.startsWith(DossierProgramme)) << livre.toStdString();
        // The user reads two columns, the module and its file; the chart command stays hidden.
        QStringList colonnes;
        for (int c = 0; c < f->Grid1->model()->columnCount(); ++c)
            if (!f->Grid1->isColumnHidden(c))
                colonnes << f->Grid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(colonnes.join(u'|').toStdString(), "Interpr\u00e9tation|Fichier");
        EXPECT_EQ(g.texte(size_t(ligne), 2), QStringLiteral("78")) << "the natal text's chart command";

        f->Grid1->show();
        const QModelIndex i = f->Grid1->model()->index(ligne - 1, 0);   // the heading row is the view's header
        QTest::mouseDClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(i).center());
        for (int attente = 0; attente < 300 && QFileInfo(note).size() <= 0; ++attente) QTest::qWait(10);
        QFile n(note);
        ASSERT_TRUE(n.open(QIODevice::ReadOnly)) << "the text editor was started";
        EXPECT_EQ(QString::fromUtf8(n.readAll()).toStdString(), copie.toStdString());
        QFile a(livre), b(copie);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        QByteArray octets = b.readAll();
        EXPECT_EQ(a.readAll(), octets) << "the copy holds the shipped module";
        b.close();

        // The user's edit, of the same size.
        const QByteArray lignePar =
            Cp1252::Encoder(essai::LireParagrapheSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"),
                                                        QStringLiteral("{P0} {S2}"))
                                .rtf.section(QStringLiteral("\r\n"), 0, 0));
        ASSERT_TRUE(octets.contains(lignePar));
        octets.replace(lignePar, EnMajuscules(lignePar));
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write(octets);
        b.close();
        const QString apres = TexteMontre();
        EXPECT_TRUE(essai::TexteAffiche(apres).contains(MajusculesAscii(SoleilTaureau()))) << apres.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(apres).contains(SoleilTaureau())) << apres.toStdString();
        EXPECT_TRUE(apres.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << apres.toStdString();
        if (FrmShowTextes::Derniere()) FrmShowTextes::Derniere()->close();
    });
}
// The user's comparison and solar return (442, 443) from the menu: the same entry of the second
// chart as the program's own texts, the paragraphs read from the user's modules (family 2), whose
// aspect keys end with the aspect's class. The fixture's second chart is born two hours after the
// natal one, so its Sun, Moon and Mercury stand on the natal ones (conjunctions, class "000").
TEST_F(TexteNatalProgramme, TheUsersComparisonAndSolarReturnReadTheUsersModules)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* comparaison = ActionMenu(fenetre, 442);
        ASSERT_NE(comparaison, nullptr);
        RepondreSaisie(true);
        comparaison->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Comparaisons");
        // The user's module Comparaison1, shipped as a starting copy of the program's comparison
        // module with the house overlays of its own: the second chart, born the same day, puts each
        // point on its natal twin, and the Sun in the same house of both charts.
        QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        const auto paragraphe = [](const QString& clef) {
            return essai::PremiereLigneSource(QStringLiteral("Comparaison1"), QStringLiteral("FR"), clef);
        };
        const QString soleils = paragraphe(QStringLiteral("{P0}^{P0}\u00b0000")),
                      lunes = paragraphe(QStringLiteral("{P1}^{P1}\u00b0000"));
        for (const QString& attendu : {soleils, lunes, paragraphe(QStringLiteral("{P2}^{P2}\u00b0000"))}) {
            ASSERT_FALSE(attendu.isEmpty());
            EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
        }
        EXPECT_LT(texte.indexOf(soleils), texte.indexOf(lunes));
        QStringList maisonsSoleil;
        for (int h = 1; h <= 12; ++h)
            for (const QString& forme : {QStringLiteral("{P0}\u00b0{M%1}^"), QStringLiteral("{P0}^{M%1}\u00b0")}) {
                const QString p = paragraphe(forme.arg(h));
                ASSERT_FALSE(p.isEmpty()) << forme.arg(h).toStdString();
                if (texte.contains(p)) maisonsSoleil << forme.arg(h);
            }
        ASSERT_EQ(maisonsSoleil.size(), 2) << qPrintable(maisonsSoleil.join(u' '));
        EXPECT_EQ(maisonsSoleil[0].mid(maisonsSoleil[0].indexOf(u'M')),
                  maisonsSoleil[1].mid(maisonsSoleil[1].indexOf(u'M')).replace(u'\u00b0', u'^'));
        // The header box: ticked, the header paragraph of the chart; unticked, none.
        EXPECT_TRUE(texte.contains(QStringLiteral("Comparaison avec le th\u00e8me de Anne Martin")))
            << texte.toStdString();
        ASSERT_FALSE(t->QorChk.empty());
        EXPECT_EQ(t->QorChk[0]->text().toStdString(), "En-t\u00eate");
        t->QorChk[0]->setChecked(false);
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        const QString sansEntete = t->TxtLib->toPlainText();
        EXPECT_FALSE(sansEntete.contains(QStringLiteral("Comparaison avec le th\u00e8me"))) << sansEntete.toStdString();
        EXPECT_TRUE(essai::TexteAffiche(sansEntete).contains(soleils)) << sansEntete.toStdString();
        t->QorChk[0]->setChecked(true);
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();

        QAction* revolution = ActionMenu(fenetre, 443);
        ASSERT_NE(revolution, nullptr);
        RepondreSaisie(true, {"1", "6", "2024", "12", "0"});
        revolution->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - R\u00e9volution Solaire");
        // 2024 May 14, 0h and May 16, 0h UT are JD 2460444.5 and 2460446.5: the return of that year.
        EXPECT_GT(JourJulienSlot[2], 2460444.5 - 2451545.0);
        EXPECT_LT(JourJulienSlot[2], 2460446.5 - 2451545.0);
        // The user's solar-return module RS1, a starting copy of the program's: the year's Sun in
        // Taurus, never in Aries.
        texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        const QString taureau =
            essai::PremiereLigneSource(QStringLiteral("RS1"), QStringLiteral("FR"), QStringLiteral("{P0}^{S2}"));
        const QString belier =
            essai::PremiereLigneSource(QStringLiteral("RS1"), QStringLiteral("FR"), QStringLiteral("{P0}^{S1}"));
        ASSERT_FALSE(taureau.isEmpty());
        ASSERT_FALSE(belier.isEmpty());
        EXPECT_TRUE(texte.contains(taureau)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(belier)) << texte.toStdString();
        t->close();
    });
}
// Under start code 366 the natal text lists its keys in a table window; the user edits a key there
// and has the text written from the table by its pop-up menu: the edited key's paragraph is shown,
// the replaced one is not.
TEST_F(TexteNatalProgramme, UnderStartCode366TheKeysAreEditedInATableAndTheTextWrittenFromThem)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 366;
        TexteMontre();
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_TRUE(f);
        const GrilleTableau& g = f->Modele().grille();
        EXPECT_EQ(g.texte(0, 0).toStdString(), "Titre");
        EXPECT_EQ(g.texte(0, 1).toStdString(), "Balise");
        int soleil = -1;
        for (size_t r = 1; r < g.lignes.size(); ++r)
            if (g.texte(r, 1) == QStringLiteral("SOL TAU")) soleil = int(r);
        ASSERT_GE(soleil, 1) << "the Sun's key is listed";
        // The user types the key of the Sun in Aries, with blanks around it, over the Sun in Taurus.
        f->DefinirTexte(soleil, 1, QStringLiteral("  SOL BEL "));
        ASSERT_EQ(g.texte(size_t(soleil), 1), QStringLiteral("  SOL BEL "));
        ASSERT_TRUE(ServicesMenusPopup.ActionGrille);
        ServicesMenusPopup.ActionGrille(5);
        QApplication::processEvents();
        CodeDemarrage = code;
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        EXPECT_TRUE(essai::TexteAffiche(texte).contains(SoleilBelier())) << texte.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(texte).contains(SoleilTaureau())) << texte.toStdString();
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Natal");
        t->close();
    });
}
// The choice panel of the natal text: its boxes name the parts of the text; the user unticks the
// Sun and presses OK: the text is made again without the Sun's paragraphs and the module's choice
// line keeps the choice; ticking it again brings them back.
TEST_F(TexteNatalProgramme, TheChoicePanelMakesTheTextAgainWithTheTickedParts)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        const QString avant = TexteMontre();
        ASSERT_TRUE(essai::TexteAffiche(avant).contains(SoleilTaureau())) << avant.toStdString();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->ChoixVisible());
        ASSERT_GE(t->QorChk.size(), 29u);
        EXPECT_EQ(t->QorChk[0]->text().toStdString(), "En-t\u00eate");
        EXPECT_EQ(t->QorChk[3]->text().toStdString(), "Afficher symboles");
        EXPECT_TRUE(t->QorChk[4]->isHidden()) << "no paragraph titles box for the program's natal module";
        QCheckBox* soleil = t->QorChk[6];
        EXPECT_TRUE(soleil->isChecked());
        EXPECT_FALSE(t->CliqSurOk->isVisible());
        soleil->setChecked(false);
        EXPECT_TRUE(t->CliqSurOk->isVisible()) << "a changed choice waits for OK";
        EXPECT_EQ(t->CliqSurOk->text().toStdString(), "<- Cliquez sur Ok pour afficher le texte");
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible()) << "OK makes the text again in the window";
        const QString sans = t->TxtLib->toPlainText();
        EXPECT_FALSE(essai::TexteAffiche(sans).contains(SoleilTaureau())) << sans.toStdString();
        EXPECT_TRUE(sans.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << sans.toStdString();
        // The Sun is item 3: character 4 of the natal module's line (45).
        EXPECT_EQ(Fichiers[45].mid(3, 1).toStdString(), "0");
        ASSERT_GE(t->QorChk.size(), 29u);
        EXPECT_FALSE(t->QorChk[6]->isChecked());
        t->QorChk[6]->setChecked(true);
        t->CmdOk->click();
        QApplication::processEvents();
        const QString avec = FrmShowTextes::Derniere()->TxtLib->toPlainText();
        EXPECT_TRUE(essai::TexteAffiche(avec).contains(SoleilTaureau())) << avec.toStdString();
        EXPECT_EQ(Fichiers[45].mid(3, 1).toStdString(), "1");
        // "Vérification du Canevas": the keys of the text are shown with their paragraphs' place,
        // a key the module lacks marked so. The user's copy of the module loses the Sun in Taurus
        // (its key line renamed), so that one key of the text is surely lacking.
        {
            // The user's copy of the module, as the edit commands make it.
            QFile copie(GestionShowTextes::CopierModuleUtilisateur(
                Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("NatalVelmorFR.rtf"))));
            ASSERT_TRUE(copie.open(QIODevice::ReadOnly)) << "the user's copy of the shipped module";
            QByteArray octets = copie.readAll();
            copie.close();
            ASSERT_TRUE(octets.contains("\r\n_SOL TAU "));
            octets.replace("\r\n_SOL TAU ", "\r\n_SOL TAX ");
            ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
            copie.write(octets);
        }
        t = FrmShowTextes::Derniere();
        ASSERT_GE(t->QorChk.size(), 29u);
        EXPECT_EQ(t->QorChk[28]->text().toStdString(), "V\u00e9rification du Canevas");
        EXPECT_FALSE(t->QorChk[28]->isChecked());
        t->QorChk[28]->setChecked(true);
        t->CmdOk->click();
        QApplication::processEvents();
        const QString clefs = FrmShowTextes::Derniere()->TxtLib->toPlainText();
        EXPECT_TRUE(clefs.contains(QStringLiteral("SOL TAU"))) << clefs.toStdString();
        bool marquee = false;
        for (const QString& l : clefs.split(u'\n'))
            marquee = marquee || (l.contains(QStringLiteral("SOL TAU")) &&
                                  l.contains(QStringLiteral("clef absente dans le fichier")));
        EXPECT_TRUE(marquee) << "the Sun in Taurus is marked lacking: " << clefs.toStdString();
        EXPECT_FALSE(essai::TexteAffiche(clefs).contains(SoleilTaureau())) << clefs.toStdString();
        FrmShowTextes::Derniere()->QorChk[28]->setChecked(false);
        FrmShowTextes::Derniere()->CmdOk->click();
        QApplication::processEvents();
        EXPECT_FALSE(AfficherClefsTextes);
        FrmShowTextes::Derniere()->close();
    });
}
}  // namespace essai_texte_natal
