// Two windows of the interpretation texts as the user meets them, the program started in French or
// in English (its language switch): the paragraphs' list that opens beside the natal text under start
// code 210 (its caption, column heads and buttons in the user's language, one checked row per
// paragraph of the text, its rows written in the text font of the listings), and the Help button of
// the chart interpretation window, which opens that window's own help document.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "app/InstallationProgramme.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "shell/BarreMenus.h"
#include "shell/FichiersReglages.h"
#include "shell/GestionLangue.h"
#include "texts/CreationTexte.h"
#include "texts/forms/FrmListView.h"
#include "texts/forms/FrmOrvane.h"
#include "windows/FrmShowPopUp.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>

namespace essai_liste_et_aide_textes {

namespace {

struct Langue {
    const char* code;       // the language switch of the command line
    const char* titre;      // the window's caption
    const char* balise;     // the head of the first column
    const char* colonne2;   // the head of the second column
    const char* supprimer;  // the delete button
    const char* ajouter;    // the insert button
    const char* ok;
    const char* annuler;
    const char* aide;
    const char* aideProduit;  // the opening words of the chart interpretation window's help
};

using ListeEtAideTextes = ProgrammeEnLangue<Langue>;

// The natal text opened from its menu item under start code 210 (put back afterwards): the list
// beside it.
FrmListView* OuvrirSousCode210(FrmPelwick& fenetre)
{
    const int16_t code = CodeDemarrage;
    CodeDemarrage = 210;
    FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, 421, 1);
    CodeDemarrage = code;
    return t ? FrmListView::Courante() : nullptr;
}

}  // namespace

// The window as the user reads it: every text in the language the program was started in, and one
// checked row per paragraph, the Sun's paragraph captioned with its point and sign.
TEST_P(ListeEtAideTextes, TheListBesideTheNatalTextSpeaksTheUsersLanguageAndChecksEveryParagraph)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        FrmListView* liste = OuvrirSousCode210(fenetre);
        ASSERT_TRUE(liste);
        const Langue& l = GetParam();
        EXPECT_EQ(liste->windowTitle().toStdString(), l.titre);
        QTreeWidgetItem* tete = liste->ListView1->headerItem();
        EXPECT_EQ(tete->text(0).toStdString(), l.balise);
        EXPECT_EQ(tete->text(1).toStdString(), l.colonne2);
        EXPECT_EQ(liste->CmdSup->text().toStdString(), l.supprimer);
        EXPECT_EQ(liste->CmdAdd->text().toStdString(), l.ajouter);
        EXPECT_EQ(liste->CmdOkOrdre->text().toStdString(), l.ok);
        EXPECT_EQ(liste->CmdOP[0]->text().toStdString(), l.ok);
        EXPECT_EQ(liste->CmdOP[1]->text().toStdString(), l.annuler);
        EXPECT_EQ(liste->CmdOP[2]->text().toStdString(), l.aide);
        // Nothing is chosen yet: the move and delete buttons wait for a row.
        EXPECT_FALSE(liste->CmdOkOrdre->isEnabled());
        EXPECT_FALSE(liste->CmdSup->isEnabled());
        const int lignes = liste->ListView1->topLevelItemCount();
        ASSERT_GE(lignes, 2);
        for (int i = 0; i < lignes; ++i)
            EXPECT_EQ(liste->ListView1->topLevelItem(i)->checkState(0), Qt::Checked) << i;
        liste->close();
        QApplication::processEvents();
    });
}

// The rows are written in the text font the listings use. Under the Arabic interface that font is
// "MS Sans Serif" whatever is installed, so the list asks for it; the window's own texts take the
// list's size.
TEST_P(ListeEtAideTextes, TheRowsAreWrittenInTheTextFontOfTheListings)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        FrmListView* liste = OuvrirSousCode210(fenetre);
        ASSERT_TRUE(liste);
        ASSERT_TRUE(GestionShowTextes::ServicesCreation.AfficherSelection);
        const int16_t langue = LangueCourante;
        LangueCourante = 6;
        GestionShowTextes::ServicesCreation.AfficherSelection(liste->Modele().titre, liste->Modele().genre,
                                                              liste->Modele().entete);
        LangueCourante = langue;
        ASSERT_EQ(FrmListView::Courante(), liste);
        EXPECT_EQ(liste->ListView1->font().family().toStdString(), "MS Sans Serif");
        EXPECT_EQ(liste->font().pointSizeF(), liste->ListView1->font().pointSizeF());
        // The refill keeps the rows of the text.
        EXPECT_GE(liste->ListView1->topLevelItemCount(), 2);
        liste->close();
        QApplication::processEvents();
    });
}

// The Help button of the chart interpretation window is offered, and opens beside the window its
// own help document, in the user's language, under the window's caption.
TEST_P(ListeEtAideTextes, TheHelpOfTheChartInterpretationWindowOpensItsOwnDocument)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        FrmOrvane::Decharger();
        Fichiers[83] = QStringLiteral("000100000000000000");
        A2::CliquerProduitTextes();
        QApplication::processEvents();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->CmdAid->isEnabled());
        EXPECT_EQ(f->CmdAid->text().toStdString(), GetParam().aide);
        f->CmdAid->click();
        QApplication::processEvents();
        FrmShowPopUp* p = FrmShowPopUp::Courante();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->windowTitle(), f->windowTitle());
        const QString texte = p->rtfTexte->toPlainText();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(GetParam().aideProduit))) << texte.toStdString();
        p->close();
        FrmOrvane::Decharger();
        QApplication::processEvents();
    });
}

INSTANTIATE_TEST_SUITE_P(FrancaisAnglais, ListeEtAideTextes,
                         ::testing::Values(Langue{"FR", "S\u00e9lection des paragraphes", "Balise", "Titre",
                                                  "Supprimer", "Ajouter", "&Ok", "A&nnuler", "&Aide",
                                                  "Cette fen\u00eatre \u00e9crit en un seul document les \u00e9tudes"},
                                           Langue{"US", "Selection of the paragraphs", "Tag", "Title", "Delete",
                                                  "Add", "&OK", "&Cancel", "&Help",
                                                  "This window writes the studies you tick"}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_liste_et_aide_textes
