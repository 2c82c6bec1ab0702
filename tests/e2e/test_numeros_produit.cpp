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
#include <string>
#include <vector>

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

// The captions of OK, Help, Print, the data entry button and the check box of the templates, then
// the label that asks for OK.
std::vector<std::string> Lire(const FrmOrvane& f)
{
    return {f.CmdOk->text().toStdString(),     f.CmdAid->text().toStdString(),
            f.CmdPrint->text().toStdString(),  f.CmdSaisie->text().toStdString(),
            f.QorChk[Orvane::kCanevas]->text().toStdString(), f.CliqSurOk->text().toStdString()};
}

const std::vector<std::string> kNumeros = {"1076", "1201", "2042", "2184", "2088",
                                           "<- Cliquez sur Ok pour afficher le texte"};

}  // namespace

TEST_F(NumerosProduitProgramme, UnderTheTextNumberStartCodeTheWindowShowsItsTextsNumbers)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        const Restaurer<decltype(CodeDemarrage)> code(CodeDemarrage);
        CodeDemarrage = 0;
        FrmOrvane* f = OuvrirProduit();
        ASSERT_TRUE(f);
        EXPECT_EQ(Lire(*f), (std::vector<std::string>{"&Ok", "&Aide", "&Imprimer", "Saisie des Donn\u00e9es",
                                                       "V\u00e9rification du Canevas",
                                                       "<- Cliquez sur Ok pour afficher le texte"}));

        // Help in the text-number mode shows the numbers first.
        ASSERT_TRUE(f->CmdAid->isEnabled());
        CodeDemarrage = 30;
        f->CmdAid->click();
        QApplication::processEvents();
        f = FrmOrvane::Fenetre(false);
        ASSERT_TRUE(f);
        EXPECT_EQ(Lire(*f), kNumeros);

        // Opened in that mode, the window shows them from the start; the label keeps its words.
        f = OuvrirProduit();
        ASSERT_TRUE(f);
        EXPECT_EQ(Lire(*f), kNumeros);
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_numeros_produit
