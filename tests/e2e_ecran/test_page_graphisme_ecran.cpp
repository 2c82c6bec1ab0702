// The graphics and display options page (Options > graphics) as the user sees it on a screen of
// 1366 x 768, in each language: every one of its tabs stands whole within the screen, without the
// screen's fitting having to scroll it, and the window keeps its size from tab to tab. With the
// drawing types under the tab pages the page stood some 880 pixels high and opened scrolled.
#include "e2e/ProgrammeEssai.h"

#include "dialoguesoptions/forms/FrmOpt1.h"
#include "options/forms/BarreOnglets.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>

namespace essai_page_graphisme_ecran {

struct Langue {
    const char* code;
};

class PageGraphismeLangues : public ProgrammeEnLangue<Langue> {};

TEST_P(PageGraphismeLangues, EveryTabStandsWholeOnTheScreenWithoutScrolling)
{
    QStringList fautes;
    int onglets = 0;
    ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        Veilleur veilleur({{QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt1*>(w);
                                const QSize taille = f->frameGeometry().size();
                                onglets = f->PicTab->count();
                                for (int i = 0; i < onglets; ++i) {
                                    f->PicTab->setCurrentIndex(i);
                                    QCoreApplication::processEvents();
                                    const QRect cadre = f->frameGeometry();
                                    if (!ecran.contains(cadre) || cadre.size() != taille)
                                        fautes << QStringLiteral("tab %1: %2x%3 at %4,%5 (opened %6x%7)")
                                                      .arg(i)
                                                      .arg(cadre.width())
                                                      .arg(cadre.height())
                                                      .arg(cadre.x())
                                                      .arg(cadre.y())
                                                      .arg(taille.width())
                                                      .arg(taille.height());
                                }
                                if (f->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre")))
                                    fautes << QStringLiteral("the page scrolls");
                                QMetaObject::invokeMethod(w, "reject");
                            }}});
        Commande(259);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_GE(onglets, 5);
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Langues, PageGraphismeLangues,
                         ::testing::Values(Langue{"FR"}, Langue{"US"}, Langue{"IT"}, Langue{"SP"}));

}  // namespace essai_page_graphisme_ecran
