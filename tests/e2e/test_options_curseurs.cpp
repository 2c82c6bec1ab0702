// The colours page under start code 174: the picker gives way to three red, green and blue bars.
// A natal chart on screen, Options -> colours, the window background chosen: the bars show its
// bytes and their shares in percent; the blue bar moved to 128 and the others to 0, OK: the
// options hold RGB(0, 0, 128) and the chart drawn again shows it as its background. The percent
// labels are the bytes over 255 rounded (128 / 255 = 50.2 % shows "50%").
#include "ProgrammeEssai.h"

#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmOpt4.h"
#include "dialoguesoptions/forms/SelecteurCouleur.h"
#include "options/Options.h"
#include "options/forms/BarreOnglets.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace essai_options_curseurs {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class OptionsCurseurs : public ProgrammeEssai {};

TEST_F(OptionsCurseurs, UnderStartCode174TheBarsSetTheWindowBackground)
{
    bool vu = false, curseurs = false, selecteur = true;
    QStringList depart, apres;
    std::array<int, 3> octets{};
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            const int32_t memo = CodeDemarrage;
            CodeDemarrage = 174;
            OptCouleur[242] = OptCouleur[241] = 255 + 256 * 204 + 65536 * 51;   // RGB(255, 204, 51)
            Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt4*>(w);
                                    vu = true;
                                    curseurs = f->CadRGB->isVisible();
                                    selecteur = f->Selecteur->isVisible();
                                    f->PicTab->setCurrentIndex(2);
                                    f->Div[0]->click();
                                    for (size_t i = 0; i < 3; ++i) {
                                        octets[i] = f->SLIRGB[i]->value();
                                        depart << f->lblRGB[i]->text();
                                    }
                                    f->SLIRGB[0]->setValue(0);
                                    f->SLIRGB[1]->setValue(0);
                                    f->SLIRGB[2]->setValue(128);
                                    for (size_t i = 0; i < 3; ++i) apres << f->lblRGB[i]->text();
                                    f->CmdGo->click();
                                }}});
            Commande(262);
            CodeDemarrage = memo;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_TRUE(curseurs);
            EXPECT_FALSE(selecteur);
            EXPECT_EQ(octets, (std::array<int, 3>{255, 204, 51}));
            EXPECT_EQ(depart, (QStringList{QStringLiteral("100%"), QStringLiteral("80%"), QStringLiteral("20%")}));
            EXPECT_EQ(apres, (QStringList{QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("50%")}));
            const int32_t bleu = 128 << 16;
            EXPECT_EQ(OptCouleur[242], bleu);
            EXPECT_EQ(OptCouleur[241], bleu);
            const QImage image = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 128)) << qPrintable(image.pixelColor(3, 3).name());
        },
        [] { ThemeDuDemarrage(kJour); });
}

}  // namespace essai_options_curseurs
