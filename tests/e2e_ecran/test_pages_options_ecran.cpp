// The options pages as the user sees them on a screen of 1366 x 768, in each language: every tab
// of the graphics and display page (Options > graphics) and of the colours page (Options >
// colours) stands whole within the screen, without the screen's fitting having to scroll the
// page, and the window keeps its height from tab to tab. With the drawing types under the tab
// pages the graphics page stood some 880 pixels high and opened scrolled; the colours page's
// zodiac tab, its thirteen rows spaced wider than the points', made the page scroll once chosen.
#include "e2e/ProgrammeEssai.h"

#include "dialoguesoptions/forms/PageOptions.h"
#include "options/forms/BarreOnglets.h"
#include "predictive/forms/FrmOpt5.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QScreen>
#include <QScrollArea>

namespace essai_pages_options_ecran {

struct Langue {
    const char* code;
};

class PagesOptionsLangues : public ProgrammeEnLangue<Langue> {
protected:
    // The page of `commande` (its window class `classe`) opened from the menus, each of its tabs
    // chosen in turn: what does not stand whole on the screen, or changes the window's height.
    QStringList Fautes(int16_t commande, const char* classe, int& onglets)
    {
        return Fautes(commande, classe, onglets, [](QWidget* w) {
            auto* f = static_cast<PageOptions*>(w);
            return f->PicTab;
        });
    }
    // The same for a page whose tab widget `ongletsDe` gives.
    template <typename Onglets>
    QStringList Fautes(int16_t commande, const char* classe, int& onglets, Onglets ongletsDe)
    {
        QStringList fautes;
        ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
            const QRect ecran = fenetre.screen()->availableGeometry();
            Veilleur veilleur({{QLatin1String(classe), [&](QWidget* w) {
                                    auto* f = w;
                                    auto* tabs = ongletsDe(w);
                                    const int hauteur = f->frameGeometry().height();
                                    onglets = tabs ? tabs->count() : 1;
                                    for (int i = 0; i < onglets; ++i) {
                                        if (tabs) tabs->setCurrentIndex(i);
                                        QCoreApplication::processEvents();
                                        const QRect cadre = f->frameGeometry();
                                        if (!ecran.contains(cadre) || cadre.height() != hauteur)
                                            fautes << QStringLiteral("tab %1: %2x%3 at %4,%5 (opened %6 high)")
                                                          .arg(i)
                                                          .arg(cadre.width())
                                                          .arg(cadre.height())
                                                          .arg(cadre.x())
                                                          .arg(cadre.y())
                                                          .arg(hauteur);
                                    }
                                    if (auto* d = f->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre")))
                                        fautes << QStringLiteral("the page scrolls (its content %1x%2)")
                                                      .arg(d->widget() ? d->widget()->sizeHint().width() : 0)
                                                      .arg(d->widget() ? d->widget()->sizeHint().height() : 0);
                                    QMetaObject::invokeMethod(w, "reject");
                                }}});
            Commande(commande);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        });
        return fautes;
    }
};

TEST_P(PagesOptionsLangues, EveryTabOfTheGraphicsPageStandsWholeOnTheScreenWithoutScrolling)
{
    int onglets = 0;
    const QStringList fautes = Fautes(259, "FrmOpt1", onglets);
    EXPECT_GE(onglets, 5);
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

TEST_P(PagesOptionsLangues, EveryTabOfTheColoursPageStandsWholeOnTheScreenWithoutScrolling)
{
    int onglets = 0;
    const QStringList fautes = Fautes(262, "FrmOpt4", onglets);
    EXPECT_GE(onglets, 3);
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// The other pages of the options loop that have their own window class here, tab by tab: the
// planets and points, the techniques and calculations, the symbols, the palette and the entry
// options pages.
TEST_P(PagesOptionsLangues, TheOtherOptionsPagesStandWholeOnTheScreen)
{
    const std::pair<int16_t, const char*> pages[] = {
        {260, "FrmOpt2"}, {264, "FrmOpt6"}, {547, "FrmOptSymb"}, {500, "FrmOptRevaru"}, {418, "FrmOptionsSaisie"}};
    for (const auto& [commande, classe] : pages) {
        SCOPED_TRACE(classe);
        int onglets = 0;
        const QStringList fautes = Fautes(commande, classe, onglets);
        EXPECT_GE(onglets, 1);
        EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
    }
}

// The date-search options page, opened from the Options menu with every search it sets up: each
// technique's tab, the natal points and the presentation stand whole on the screen. It stood
// 1283 x 768 and opened scrolled.
TEST_P(PagesOptionsLangues, EveryTabOfTheDateSearchPageStandsWholeOnTheScreenWithoutScrolling)
{
    int onglets = 0;
    const QStringList fautes =
        Fautes(263, "frmOpt5", onglets, [](QWidget* w) { return static_cast<frmOpt5*>(w)->PicTab; });
    EXPECT_GE(onglets, 5);
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// The same page opened by the searches themselves: the primary directions (the method's frame
// with the senses, the house systems, the latitude and the time key), the transits to the natal
// chart, the symbolic directions (the rate's frame) and the aspectarian of the transits.
TEST_P(PagesOptionsLangues, TheDateSearchPageOfEachSearchStandsWholeOnTheScreen)
{
    for (const int16_t commande : {112, 106, 121, 186}) {
        SCOPED_TRACE(commande);
        int onglets = 0;
        const QStringList fautes =
            Fautes(commande, "frmOpt5", onglets, [](QWidget* w) { return static_cast<frmOpt5*>(w)->PicTab; });
        EXPECT_GE(onglets, 2);
        EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, PagesOptionsLangues,
                         ::testing::Values(Langue{"FR"}, Langue{"US"}, Langue{"IT"}, Langue{"SP"}));

}  // namespace essai_pages_options_ecran
