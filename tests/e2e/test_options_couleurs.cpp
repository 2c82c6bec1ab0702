// The colours page on the user's path: a natal chart on screen, Options -> colours, the window
// background typed as red 0, green 0, blue 128 in the picker, OK: the options file holds the
// colour and the chart drawn again shows it as its background.
#include "ProgrammeEssai.h"

#include "core/Messages.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmOpt1.h"
#include "dialoguesoptions/forms/FrmOpt4.h"
#include "dialoguesoptions/forms/SelecteurCouleur.h"
#include "drawing/GestionCouleurs.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/forms/BarreOnglets.h"
#include "options/OptionsFichier.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <map>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace essai_couleurs {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How many pixels of a widget, as it draws itself, are of a kind: the text the user reads in a colour.
int Pixels(QWidget* w, const std::function<bool(const QColor&)>& compte)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += compte(image.pixelColor(x, y));
    return n;
}

bool Rouge(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

class OptionsCouleurs : public ProgrammeEssai {};

TEST_F(OptionsCouleurs, ADarkBlueWindowBackgroundIsTheBackgroundOfTheChartDrawnAgain)
{
    bool vu = false;
    QString element;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt4*>(w);
                                    vu = true;
                                    // The tab D, its first item "Fond des fenêtres".
                                    f->PicTab->setCurrentIndex(2);
                                    f->Div[0]->click();
                                    element = f->EtiFC->text();
                                    f->Selecteur->txtRGB[0]->setText(QStringLiteral("0"));
                                    f->Selecteur->txtRGB[1]->setText(QStringLiteral("0"));
                                    f->Selecteur->txtRGB[2]->setText(QStringLiteral("128"));
                                    f->CmdGo->click();
                                }}});
            Commande(262);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_EQ(element, Ressources::Texte(2008));
            const int32_t bleu = 128 << 16;
            EXPECT_EQ(OptCouleur[242], bleu);
            EXPECT_EQ(OptCouleur[241], bleu);
            // The chart drawn again: its corner is the window background.
            const QImage image = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 128)) << qPrintable(image.pixelColor(3, 3).name());
            // Saved: the options read back from the file hold it.
            OptCouleur[242] = OptCouleur[241] = 0;
            OPNEW::LireEcrireOptions(false, false);
            EXPECT_EQ(OptCouleur[242], bleu);
            EXPECT_EQ(OptCouleur[241], bleu);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A planet colouring mode and a gradient switch stored outside their choices (mode 5, gradient 2)
// open on what the page can show, "individual colours" set and the gradient box clear; OK without
// touching them keeps them as stored.
TEST_F(OptionsCouleurs, AColouringModeOutsideItsChoicesOpensOnTheFirstAndAnUntouchedOkKeepsIt)
{
    bool vu = false, premier = false, degrade = true;
    QString legende, attendue;
    Executer([&](FrmPelwick&) {
        attendue = Ressources::Texte(4884);
        OptCouleur[279] = 5;
        OptCouleur[122] = 2;
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                vu = true;
                                premier = f->ChxCoPl[0]->isChecked();
                                legende = f->ChxCoPl[0]->text();
                                degrade = f->ChkDegrade->isChecked();
                                f->CmdGo->click();
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(premier);
    EXPECT_EQ(legende, attendue);
    EXPECT_FALSE(degrade);
    EXPECT_EQ(OptCouleur[279], 5);
    EXPECT_EQ(OptCouleur[122], 2);
}

// A colour preset changes the colours at once and writes them to the options file: the dialog
// closed without OK afterwards, the file read back holds the preset's colours and number, while
// the options in memory are those of the loop's snapshot again.
TEST_F(OptionsCouleurs, AColourPresetIsWrittenToTheOptionsFileAtOnce)
{
    bool vu = false;
    QStringList boites;
    std::array<int32_t, 280> attendues{};
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            OptInt[93] = 0;
            OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
            const auto avant = OptCouleur;
            Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt4*>(w);
                                    vu = true;
                                    Messages::Enregistreur reponses(Messages::Reponse::Ok);
                                    // Scheme 4 of the shipped display data ("NOIRBLANC").
                                    ASSERT_GT(f->MenPre.size(), 9u);
                                    f->MenPre[9]->trigger();
                                    boites = reponses.textes;
                                    attendues = f->Etat().table;
                                    f->reject();
                                }}});
            Commande(262);
            ASSERT_TRUE(vu);
            EXPECT_EQ(boites, QStringList{Ressources::Texte(1541)});
            EXPECT_EQ(OptInt[93], 0);
            EXPECT_TRUE(OptCouleur == avant);
            bool differentes = false;
            for (size_t i = 1; i < attendues.size(); ++i) differentes |= attendues[i] != avant[i];
            EXPECT_TRUE(differentes);
            OptInt[93] = 0;
            std::fill(OptCouleur.begin() + 1, OptCouleur.end(), 0);   // 0: the format marker
            ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), false));
            EXPECT_EQ(OptInt[93], 9);
            for (size_t i = 1; i < attendues.size(); ++i) EXPECT_EQ(OptCouleur[i], attendues[i]) << i;
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(OptionsCouleurs, TheGraphicsPagesBackgroundLinkOpensTheColoursOnTheWindowBackground)
{
    QString page, element, attendu;
    bool coche = false;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            attendu = Ressources::Texte(2008);
            Veilleur veilleur({{QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt1*>(w);
                                    emit f->LibCoulFondCarte[0]->linkActivated(QStringLiteral("#"));
                                }},
                               {QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt4*>(w);
                                    page = f->Page();
                                    element = f->EtiFC->text();
                                    coche = f->Div[0]->isChecked();
                                    f->CmdOP[1]->click();
                                }}});
            Commande(259);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        },
        [] { ThemeDuDemarrage(kJour); });
    EXPECT_EQ(page, QStringLiteral("D"));
    EXPECT_EQ(element, attendu);
    EXPECT_TRUE(coche);
}

// The colours page as the user sees it at 96 dots an inch: the three choices of the planets'
// colours follow each other without a gap, and the whole page, its picker with its spectrum of
// 3200 twips (213 pixels) and its buttons under it, stands within a screen 768 pixels high less a
// title bar of 30, without being scrolled.
TEST_F(OptionsCouleurs, ThePageAndItsPickerStandWholeOnASmallScreen)
{
    int hauteur = 0, spectre = 0;
    std::vector<int> ecarts, hauteurs;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                ASSERT_EQ(f->logicalDpiY(), 96);
                                for (size_t i = 1; i < f->ChxCoPl.size(); ++i) {
                                    ecarts.push_back(f->ChxCoPl[i]->y() - f->ChxCoPl[i - 1]->y());
                                    hauteurs.push_back(f->ChxCoPl[i - 1]->height());
                                }
                                hauteur = f->sizeHint().height();
                                spectre = f->Selecteur->picSpectre->height();
                                f->CmdOP[1]->click();
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(ecarts, hauteurs);
    EXPECT_EQ(spectre, 213);
    EXPECT_LE(hauteur, 768 - 30);
}

// The item "Fond des Tableaux" stands in its own colour as the tables do, written in the windows'
// text colour: typing a new text colour for "Texte des fenêtres" rewrites it at once, a window
// background change keeps it, and OK stores the text colour.
TEST_F(OptionsCouleurs, TheTablesBackgroundItemIsWrittenInTheTextColourBeingEdited)
{
    int rouges = -1, rougesApres = -1, rougesAvant = -1;
    QString legende, attendue;
    Executer([&](FrmPelwick&) {
        attendue = Ressources::Texte(5115);
        OptCouleur[245] = 0;                               // black text
        OptCouleur[110] = GestionCouleurs::RGB(255, 255, 255);   // white tables
        const auto rouge = [](QWidget* b) { return Pixels(b, Rouge); };
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                f->PicTab->setCurrentIndex(2);
                                QRadioButton* tableaux = f->Div[3];
                                legende = tableaux->text();
                                rougesAvant = rouge(tableaux);
                                f->Div[1]->click();   // "Texte des fenêtres"
                                f->Selecteur->txtRGB[0]->setText(QStringLiteral("255"));
                                f->Selecteur->txtRGB[1]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[2]->setText(QStringLiteral("0"));
                                rouges = rouge(tableaux);
                                // A new window background repaints the items: the tables' item
                                // keeps the text colour just typed.
                                f->Div[0]->click();
                                f->Selecteur->txtRGB[0]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[1]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[2]->setText(QStringLiteral("128"));
                                rougesApres = rouge(tableaux);
                                f->CmdGo->click();
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(legende, attendue);
    EXPECT_EQ(rougesAvant, 0);
    EXPECT_GT(rouges, 5);
    EXPECT_GT(rougesApres, 5);
    EXPECT_EQ(OptCouleur[245], GestionCouleurs::RGB(255, 0, 0));
    EXPECT_EQ(OptCouleur[110], GestionCouleurs::RGB(255, 255, 255));
}

// The name of the selected item above the picker: "Fond des fenêtres" chosen and typed black, the
// name is written on that black in its contrasting colour, dark grey (it was black on black).
TEST_F(OptionsCouleurs, TheWindowBackgroundIsNamedAboveThePickerInItsContrastingColour)
{
    int lisibles = -1, fond = -1;
    QString nom, attendu;
    Executer([&](FrmPelwick&) {
        attendu = Ressources::Texte(2008);
        const QColor noir(0, 0, 0);
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                f->PicTab->setCurrentIndex(2);
                                f->Div[0]->click();
                                f->Selecteur->txtRGB[0]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[1]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[2]->setText(QStringLiteral("0"));
                                nom = f->EtiFC->text();
                                fond = Pixels(f->EtiFC, [&](const QColor& c) { return c == noir; });
                                lisibles = Pixels(f->EtiFC, [](const QColor& c) {
                                    return c.red() + c.green() + c.blue() > 150;
                                });
                                f->CmdOP[1]->click();
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(nom, attendu);
    EXPECT_GT(fond, 100);
    EXPECT_GT(lisibles, 5);
}

// The aspects page: an aspect chosen and typed red, its three line styles are written in red (on
// the aspect's own background), as its item is.
TEST_F(OptionsCouleurs, TheLineStylesAreWrittenInTheColourOfTheChosenAspect)
{
    std::vector<int> rouges;
    QString page;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt4*>(w);
                                if (f->Asp.size() < 2 || !f->CadAspTraits) {
                                    f->CmdOP[1]->click();
                                    return;
                                }
                                f->PicTab->setCurrentIndex(3);
                                page = f->Page();
                                f->Asp[1]->click();
                                f->Selecteur->txtRGB[0]->setText(QStringLiteral("255"));
                                f->Selecteur->txtRGB[1]->setText(QStringLiteral("0"));
                                f->Selecteur->txtRGB[2]->setText(QStringLiteral("0"));
                                for (QRadioButton* b : f->ChxAspTraits) rouges.push_back(Pixels(b, Rouge));
                                f->CmdOP[1]->click();
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(page, QStringLiteral("A"));
    ASSERT_EQ(rouges.size(), 3u);
    for (int n : rouges) EXPECT_GT(n, 5);
}

// The drawing types of the graphics page, a frame of option buttons under their headings, stand
// one under the other without a gap, as the other frames of option buttons do.
TEST_F(OptionsCouleurs, TheDrawingTypesOfTheGraphicsPageFollowEachOtherWithoutAGap)
{
    int jointifs = 0, boutons = 0;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt1*>(w);
                                std::map<int, std::vector<QRect>> colonnes;
                                for (QRadioButton* b : f->ChxMethode)
                                    if (b->isVisible()) colonnes[b->x()].push_back(b->geometry());
                                for (auto& [x, rects] : colonnes) {
                                    std::sort(rects.begin(), rects.end(),
                                              [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
                                    for (size_t k = 1; k < rects.size(); ++k)
                                        if (rects[k].y() == rects[k - 1].y() + rects[k - 1].height()) ++jointifs;
                                    boutons += int(rects.size());
                                }
                                f->CmdOP[1]->click();
                            }}});
        Commande(259);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_GE(boutons, 20);
    // Every pair of buttons one above the other but those a heading parts.
    EXPECT_GE(jointifs, boutons - 6);
}

}  // namespace essai_couleurs
