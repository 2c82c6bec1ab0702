// The single-text window as a user reaches it: from its menu item, a typed code and two picked
// points show the paragraph of the user's copy of the Uranian module, and a word search lists the
// paragraphs that hold it.
#include "DossierProgrammeLie.h"
#include "ProgrammeEssai.h"
#include "ReponsesModales.h"
#include "charts/forms/FrmFichiers.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/SortieTableau.h"
#include "shell/Dispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/forms/FrmTexteCle.h"
#include "texts/forms/FrmUnTexte.h"
#include "windows/FrmPelwick.h"
#include "PageAide.h"

#include <QFile>
#include <QMenu>
#include <QAction>
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

namespace essai_acces_texte {

namespace {

using AccesTexteProgramme = ProgrammeEssai;

void EcrireModule()
{
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
    QDir().mkpath(dossier);
    QFile f(dossier + QStringLiteral("HlvTxtFR.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cp1252::Encoder(QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
        "_COMMENTAIRE\r\n"
        "_TITRE PARAGRAPHE    \r\n"
        "\\b |TI\\b0 \\par\r\n"
        "_SOL JUP             \r\n"
        "Le Soleil avec Jupiter : la confiance et le travail bien fait.\\par\r\n"
        "_LUN MAR             \r\n"
        "La Lune avec Mars : l'humeur prompte.\\par\r\n"
        "_END\r\n"
        "}\r\n")));
}

// Command 506 run as its menu item runs it: its window.
FrmUnTexte* OuvrirUnTexte()
{
    CommandeCourante = 506;
    QString libelle = Ressources::Texte(4569);
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    return FrmUnTexte::Courante();
}

// A word search typed into the window and run by its button: the table it wrote.
const TableauMemoire& RechercherMots(FrmUnTexte& w, const QString& mots)
{
    w.TxtRech->setText(mots);
    w.CmdRech->click();
    QApplication::processEvents();
    return GestionGrille::Memoire();
}

}  // namespace

TEST_F(AccesTexteProgramme, ACodeAndTwoPickedPointsShowTheirParagraph)
{
    Executer([](FrmPelwick&) {
        EcrireModule();
        FrmUnTexte* w = OuvrirUnTexte();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle().toStdString(), "Acc\u00e9der directement \u00e0 un texte");
        EXPECT_TRUE(w->isVisible());

        // By code.
        w->TxtClef->setText(QStringLiteral("SO.JU."));
        w->CmdClef->click();
        FrmTexteCle* t = FrmTexteCle::Courante();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rtfTexte->toPlainText().trimmed().toStdString(),
                  "Soleil . Jupiter\nLe Soleil avec Jupiter : la confiance et le travail bien fait.");
        // The caption of the key: the points' names joined as the single-text window joins them.
        EXPECT_EQ(t->windowTitle().toStdString(), "Soleil . Jupiter");

        // By picking the Moon, then Mars.
        auto rang = [w](int16_t point) {
            const auto& p = w->Points();
            return int(std::find(p.begin(), p.end(), point) - p.begin());
        };
        const int lune = rang(1), mars = rang(4);
        ASSERT_LT(size_t(mars), w->Points().size());
        EXPECT_FALSE(w->CmdClefSel->isEnabled());
        w->ChkPla[0][size_t(lune)]->click();
        EXPECT_FALSE(w->ChkPla[1][size_t(lune)]->isEnabled());   // column 2 picks after column 1
        w->ChkPla[1][size_t(mars)]->click();
        EXPECT_EQ(w->LibClefSel->text().toStdString(), "LU.MA.   ");
        ASSERT_TRUE(w->CmdClefSel->isEnabled());
        w->CmdClefSel->click();
        EXPECT_EQ(FrmTexteCle::Courante()->rtfTexte->toPlainText().trimmed().toStdString(),
                  "Lune . Mars\nLa Lune avec Mars : l'humeur prompte.");

        // A word search: one row, in a table of the search.
        const TableauMemoire& m = RechercherMots(*w, QStringLiteral("humeur"));
        ASSERT_EQ(m.lignes.size(), 2u);
        EXPECT_EQ(m.Texte(1, 2).toStdString(), "LU.MA");
        EXPECT_EQ(m.Texte(1, 3).toStdString(), "La Lune avec Mars : l'[humeur] prompte.\u00b6\u00b6");
        w->CmdCan->click();
        if (FrmTexteCle::Courante()) FrmTexteCle::Courante()->close();
    });
}

// The Help button of the single-text window opens the help page of its command, 506 (the page
// names the command's number), whatever text command was run last.
TEST_F(AccesTexteProgramme, TheHelpButtonOpensThePageOfTheSingleTextCommand)
{
    Executer([](FrmPelwick&) {
        FrmUnTexte* w = OuvrirUnTexte();
        ASSERT_TRUE(w);
        CommandePrecedente = 421;
        ASSERT_TRUE(w->CmdAid->isEnabled());
        EXPECT_EQ(w->CmdAid->text().toStdString(), "&Aide");
        w->CmdAid->click();
        EXPECT_EQ(essai::PageAideMontree(506), "506.htm");
        w->CmdCan->click();
    });
}

// Under start code 195 the single-text window remembers its searches: each search text goes first
// into MemoPop.dat of the user's data folder (the latest first, a repeat whatever its case once),
// and the right button on the search box offers them under "Rechercher textes :"; the line chosen
// becomes the search text. Without the start code nothing is written.
TEST_F(AccesTexteProgramme, UnderStartCode195TheSearchesAreRememberedAndOffered)
{
    Executer([](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        EcrireModule();
        const QString memo = DossierLocal + QStringLiteral("MemoPop.dat");
        QFile::remove(memo);
        FrmUnTexte* w = OuvrirUnTexte();
        ASSERT_TRUE(w);
        auto chercher = [w](const QString& texte) {
            w->TxtRech->setText(texte);
            w->CmdRech->click();
            QApplication::processEvents();
        };
        CodeDemarrage = 0;
        chercher(QStringLiteral("humeur"));
        EXPECT_FALSE(QFileInfo::exists(memo));
        CodeDemarrage = 195;
        chercher(QStringLiteral("humeur"));
        chercher(QStringLiteral("confiance"));
        chercher(QStringLiteral("HUMEUR"));
        QFile f(memo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(Cp1252::Decoder(f.readAll()), QStringLiteral("HUMEUR\r\nconfiance\r\n"));
        emit w->TxtRech->customContextMenuRequested(QPoint(2, 2));
        QApplication::processEvents();
        auto* menu = w->findChild<QMenu*>(QStringLiteral("MnuDiv"));
        ASSERT_TRUE(menu);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 3);
        EXPECT_TRUE(items[0]->text().startsWith(QStringLiteral("Rechercher textes"))) << qPrintable(items[0]->text());
        EXPECT_TRUE(items[0]->text().endsWith(u':')) << qPrintable(items[0]->text());
        EXPECT_FALSE(items[0]->isEnabled());
        EXPECT_EQ(items[2]->text(), QStringLiteral("confiance"));
        items[2]->trigger();
        EXPECT_EQ(w->TxtRech->text(), QStringLiteral("confiance"));
        menu->close();
        w->CmdCan->click();
        if (FrmTexteCle::Courante()) FrmTexteCle::Courante()->close();
    });
}

// The synonyms button opens the lexicon's lines in the list chooser, whose "Nouveau" button asks a
// new line ("Ajouter", "Texte :") and files it in name order; the line picked becomes the search
// text, its words joined by "|" searched each on its own; a deleted line leaves the file. The
// lines and their order are read back from the lexicon file itself.
TEST_F(AccesTexteProgramme, TheSynonymsChooserAddsALineInNameOrderAndItsWordsAreSearched)
{
    Executer([](FrmPelwick&) {
        EcrireModule();
        DossierProgrammeLie programme;
        programme.Ecrire(QStringLiteral("HlvLexFR.txt"),
                         Cp1252::Encoder(QStringLiteral(
                             "' Lexique des synonymes\r\namour, tendresse|passion\r\ntravail|emploi\r\n")));
        const QString lexique = DossierProgramme + QStringLiteral("HlvLexFR.txt");
        auto lignesFichier = [&lexique] {
            QFile f(lexique);
            if (!f.open(QIODevice::ReadOnly)) return QStringList{};
            return Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        };
        auto lignes = [](const FrmFichiers& c) {
            QStringList r;
            for (int i = 0; i < c.LisFic[1]->count(); ++i) r << c.LisFic[1]->item(i)->text();
            return r;
        };
        auto choisir = [](FrmFichiers& c, const QString& ligne) {
            const auto trouvees = c.LisFic[1]->findItems(ligne, Qt::MatchExactly);
            if (!trouvees.isEmpty()) c.LisFic[1]->setCurrentItem(trouvees.first());
        };
        FrmUnTexte* w = OuvrirUnTexte();
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->CmdSyn->isVisibleTo(w));
        EXPECT_EQ(w->CmdSyn->text(), QStringLiteral("Inclure Synonymes"));

        QString titre, nouveau, titreAjout, libelleAjout;
        QStringList avant, apres;
        bool aideAjout = true;
        Reponses ajout({{QStringLiteral("QDialog"),
                         [&](QWidget* d) {
                             auto* c = dynamic_cast<FrmFichiers*>(d);
                             if (!c) return;
                             titre = c->windowTitle();
                             nouveau = c->CmdAjouter->isVisible() ? c->CmdAjouter->text() : QString();
                             avant = lignes(*c);
                             c->CmdAjouter->click();
                             apres = lignes(*c);
                             choisir(*c, QStringLiteral("humeur|confiance"));
                             c->CmdOK->click();
                         }},
                        {QStringLiteral("FrmSaisieTexte"), [&](QWidget* d) {
                             auto* s = qobject_cast<FrmSaisieTexte*>(d);
                             titreAjout = s->windowTitle();
                             libelleAjout = s->LibTexte->text();
                             aideAjout = s->CmdAid->isVisible();
                             s->txtTexte->setText(QStringLiteral("humeur|confiance"));
                             s->CmdOk->click();
                         }}});
        w->CmdSyn->click();
        EXPECT_TRUE(ajout.fini()) << qPrintable(ajout.autres.join(u'\n'));
        EXPECT_EQ(titre, QStringLiteral("Inclure Synonymes"));
        EXPECT_EQ(nouveau, QStringLiteral("Nouveau"));
        EXPECT_EQ(avant, (QStringList{"amour, tendresse|passion", "travail|emploi"}));
        EXPECT_EQ(titreAjout, QStringLiteral("Ajouter"));
        EXPECT_EQ(libelleAjout, QStringLiteral("Texte :"));
        EXPECT_FALSE(aideAjout);
        EXPECT_EQ(apres, (QStringList{"amour, tendresse|passion", "humeur|confiance", "travail|emploi"}));
        EXPECT_EQ(lignesFichier(), (QStringList{"' Lexique des synonymes", "amour, tendresse|passion",
                                                "humeur|confiance", "travail|emploi"}));
        EXPECT_EQ(w->TxtRech->text(), QStringLiteral("humeur|confiance"));

        // Each word of the line is searched: two rows, one per paragraph holding one of them.
        const TableauMemoire& m = RechercherMots(*w, w->TxtRech->text());
        ASSERT_EQ(m.lignes.size(), 3u);
        EXPECT_EQ(m.Texte(1, 2).toStdString(), "SO.JU");
        EXPECT_EQ(m.Texte(2, 2).toStdString(), "LU.MA");
        // The table window shows the number, the points and the excerpt; the key column is kept
        // for the click on a row but not seen.
        FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_TRUE(table);
        for (const int c : {0, 2, 3}) EXPECT_FALSE(table->Grid1->isColumnHidden(c)) << c;
        EXPECT_TRUE(table->Grid1->isColumnHidden(1));
        EXPECT_EQ(table->Modele().grille().texte(1, 1).trimmed(), QStringLiteral("SOL JUP"));

        // A line deleted after its question leaves the list and the file; Cancel chooses nothing.
        QString question;
        QStringList reste;
        Reponses suppression({{QStringLiteral("QDialog"),
                               [&](QWidget* d) {
                                   auto* c = dynamic_cast<FrmFichiers*>(d);
                                   if (!c) return;
                                   choisir(*c, QStringLiteral("amour, tendresse|passion"));
                                   c->CmdSup->click();
                                   reste = lignes(*c);
                                   c->CmdCan->click();
                               }},
                              {QStringLiteral("QMessageBox"), [&](QWidget* d) {
                                   auto* b = qobject_cast<QMessageBox*>(d);
                                   question = b->text();
                                   if (QAbstractButton* oui = b->button(QMessageBox::Yes)) oui->click();
                               }}});
        w->CmdSyn->click();
        EXPECT_TRUE(suppression.fini()) << qPrintable(suppression.autres.join(u'\n'));
        EXPECT_TRUE(question.startsWith(QStringLiteral("Supprimer cette ligne de synonymes :")))
            << qPrintable(question);
        EXPECT_TRUE(question.endsWith(QStringLiteral("amour, tendresse|passion"))) << qPrintable(question);
        EXPECT_EQ(reste, (QStringList{"humeur|confiance", "travail|emploi"}));
        EXPECT_EQ(lignesFichier(), (QStringList{"' Lexique des synonymes", "humeur|confiance", "travail|emploi"}));
        EXPECT_EQ(w->TxtRech->text(), QStringLiteral("humeur|confiance"));
        w->CmdCan->click();
    });
}

}  // namespace essai_acces_texte
