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

// Handed to ThemeDuDemarrage before the program runs, so that MontrerThemeNatal has a chart to
// show and the final pixel check has a picture to read.
const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class OptionsCurseurs : public ProgrammeEssai {};

TEST_F(OptionsCurseurs, UnderStartCode174TheBarsSetTheWindowBackground)
{
    // The flags start at the opposite of what is expected, so a handler that is not reached cannot
    // pass for a right result.
    bool vu = false, curseurs = false, selecteur = true;
    QStringList depart, apres;
    std::array<int, 3> octets{};
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            // The start code is a global that outlives the dialog. It is set before the command,
            // so the page is built under 174, and put back right after it.
            const int32_t memo = CodeDemarrage;
            CodeDemarrage = 174;
            // Red sits in the low byte, green in the second and blue in the third: 255 + 52224 +
            // 3342336 = 3394815. Three different bytes make a swap between two bars show.
            OptCouleur[242] = OptCouleur[241] = 255 + 256 * 204 + 65536 * 51;   // RGB(255, 204, 51)
            Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt4*>(w);
                                    vu = true;
                                    curseurs = f->CadRGB->isVisible();
                                    selecteur = f->Selecteur->isVisible();
                                    f->PicTab->setCurrentIndex(2);
                                    f->Div[0]->click();
                                    // The bars are read before they are moved. Over 255 the loaded
                                    // bytes give 255 = 100 %, 204 = 80 % and 51 = 20 %, exact
                                    // shares that need no rounding.
                                    for (size_t i = 0; i < 3; ++i) {
                                        octets[i] = f->SLIRGB[i]->value();
                                        depart << f->lblRGB[i]->text();
                                    }
                                    // Each new value differs from the one loaded (255 to 0, 204 to
                                    // 0, 51 to 128), so all three bars really move.
                                    f->SLIRGB[0]->setValue(0);
                                    f->SLIRGB[1]->setValue(0);
                                    f->SLIRGB[2]->setValue(128);
                                    // Read before OK is clicked: the percentages have to follow
                                    // the bars at once, not when the page closes.
                                    for (size_t i = 0; i < 3; ++i) apres << f->lblRGB[i]->text();
                                    f->CmdGo->click();
                                }}});
            Commande(262);
            // Put back before the checks, since a failing ASSERT leaves the lambda early and would
            // skip the restoration.
            CodeDemarrage = memo;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_TRUE(curseurs);
            EXPECT_FALSE(selecteur);
            EXPECT_EQ(octets, (std::array<int, 3>{255, 204, 51}));
            EXPECT_EQ(depart, (QStringList{QStringLiteral("100%"), QStringLiteral("80%"), QStringLiteral("20%")}));
            EXPECT_EQ(apres, (QStringList{QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("50%")}));
            // Blue alone in the third byte: 128 * 65536 = 8388608. One click on the background
            // item has to change both entries, 241 and 242.
            const int32_t bleu = 128 << 16;
            EXPECT_EQ(OptCouleur[242], bleu);
            EXPECT_EQ(OptCouleur[241], bleu);
            const QImage image = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 128)) << qPrintable(image.pixelColor(3, 3).name());
        },
        [] { ThemeDuDemarrage(kJour); });
}

// The three bars are named "Rouge", "Vert" and "Bleu" in the light red, light green and light blue
// of the 16-colour palette (RGB(255, 0, 0), (0, 255, 0), (0, 0, 255)).
TEST_F(OptionsCurseurs, TheBarsAreNamedInLightRedGreenAndBlue)
{
    QStringList noms, attendus;
    // One counter for each label, holding the pixels drawn in that label's own pure colour.
    std::array<int, 3> purs{};
    Executer([&](FrmPelwick&) {
        attendus << Ressources::Texte(3552) << Ressources::Texte(3553) << Ressources::Texte(3554);
        const int32_t memo = CodeDemarrage;
        CodeDemarrage = 174;
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                for (size_t i = 0; i < 3; ++i) {
                                    noms << f->Label1[i]->text();
                                    const QImage image = f->Label1[i]->grab().toImage();
                                    for (int y = 0; y < image.height(); ++y)
                                        for (int x = 0; x < image.width(); ++x) {
                                            const QColor c = image.pixelColor(x, y);
                                            // The channels go into an array so that index i means
                                            // the same colour as label i: 0 red, 1 green, 2 blue.
                                            const int v[3] = {c.red(), c.green(), c.blue()};
                                            // A pixel counts when its own channel is above 200 and
                                            // the other two are below 60. White fails on the other
                                            // two channels, and the blended edges of the letters
                                            // mostly drop out.
                                            bool pur = v[i] > 200;
                                            for (size_t k = 0; k < 3; ++k)
                                                if (k != i) pur = pur && v[k] < 60;
                                            purs[i] += pur;
                                        }
                                }
                                f->CmdOP[1]->click();
                            }}});
        Commande(262);
        CodeDemarrage = memo;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(noms, attendus);
    // A low threshold: it proves that the colour is there without depending on how the font is
    // rendered.
    for (int n : purs) EXPECT_GT(n, 3);
}

}  // namespace essai_options_curseurs
