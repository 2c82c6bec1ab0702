// The product's study window under the translators' text-number start code (30): each control
// captioned from the language library shows the number of its text, when the window loads and
// again on Help; the labels keep their captions; under any other start code the captions stay.
//
// The numbers are those of the texts the window's captions come from, as the language library
// (langlib/texts/FR.txt) files them: 1076 "&Ok", 1201 "&Aide", 2042 "Imprimer", 2088
// "Vérification du Canevas", 2184 "Saisie des Données", 2371 "<- Cliquez sur Ok pour afficher
// le texte".
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "shell/BarreMenus.h"
#include "texts/EtudesProduit.h"
#include "texts/forms/FrmOrvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace essai_numeros_produit {

namespace {

using NumerosProduitProgramme = ProgrammeEssai;

FrmOrvane* OuvrirProduit()
{
    FrmOrvane::Decharger();
    A2::CliquerProduitTextes();
    QApplication::processEvents();
    return FrmOrvane::Fenetre(false);
}

struct Legendes {
    std::string ok, aide, imprimer, saisie, canevas, cliquez;
};

Legendes Lire(const FrmOrvane& f)
{
    return {f.CmdOk->text().toStdString(),         f.CmdAid->text().toStdString(),
            f.CmdPrint->text().toStdString(),      f.CmdSaisie->text().toStdString(),
            f.QorChk[Orvane::kCanevas]->text().toStdString(), f.CliqSurOk->text().toStdString()};
}

}  // namespace

TEST_F(NumerosProduitProgramme, UnderTheTextNumberStartCodeTheWindowShowsItsTextsNumbers)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        const Restaurer<decltype(CodeDemarrage)> code(CodeDemarrage);
        CodeDemarrage = 0;
        FrmOrvane* f = OuvrirProduit();
        ASSERT_TRUE(f);
        const Legendes avant = Lire(*f);
        EXPECT_EQ(avant.ok, "&Ok");
        EXPECT_EQ(avant.saisie, "Saisie des Donn\u00e9es");
        EXPECT_EQ(avant.canevas, "V\u00e9rification du Canevas");

        // Help in the text-number mode shows the numbers first.
        ASSERT_TRUE(f->CmdAid->isEnabled());
        CodeDemarrage = 30;
        f->CmdAid->click();
        QApplication::processEvents();
        f = FrmOrvane::Fenetre(false);
        ASSERT_TRUE(f);
        const Legendes aide = Lire(*f);
        EXPECT_EQ(aide.ok, "1076");
        EXPECT_EQ(aide.aide, "1201");
        EXPECT_EQ(aide.saisie, "2184");
        EXPECT_EQ(aide.canevas, "2088");

        // Opened in that mode, the window shows them from the start; the labels keep their words.
        f = OuvrirProduit();
        ASSERT_TRUE(f);
        const Legendes chargee = Lire(*f);
        EXPECT_EQ(chargee.ok, "1076");
        EXPECT_EQ(chargee.aide, "1201");
        EXPECT_EQ(chargee.imprimer, "2042");
        EXPECT_EQ(chargee.saisie, "2184");
        EXPECT_EQ(chargee.canevas, "2088");
        EXPECT_EQ(chargee.cliquez, avant.cliquez);
        EXPECT_EQ(chargee.cliquez, "<- Cliquez sur Ok pour afficher le texte");
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_numeros_produit
