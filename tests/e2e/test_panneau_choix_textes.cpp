// The choice panel of the text windows as the user meets it, the program started in French or in
// Spanish: over the boxes of the natal texts (the program's and the user's) the caption of the
// technique tells, when the mouse rests on it, that a click on it ticks or clears the points; over
// the author portrait's groups, where a click on the caption does nothing, it tells nothing. Each
// window opens over most of the screen, its panel's boxes read whole without a side scroll and its
// buttons stand inside it; so does the window of the text-module product.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "shell/BarreMenus.h"
#include "texts/forms/FrmOrvane.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

#include <vector>

namespace essai_panneau_choix_textes {

namespace {

struct Langue {
    const char* code;      // the language switch of the command line
    const char* bascule;   // the caption's tip where a click ticks or clears the points
};

using PanneauChoixTextes = ProgrammeEnLangue<Langue>;

// The window pictured as the user sees it, when VELMOR_IMAGES names a folder.
void Photographier(QWidget& w, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_IMAGES");
    if (dossier.isEmpty()) return;
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    w.grab().save(dossier + u'/' + nom + QStringLiteral(".png"));
}

}  // namespace

TEST_P(PanneauChoixTextes, TheCaptionOverThePointsTellsThatAClickTicksOrClearsThem)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        struct Cas {
            int commande, famille;
            bool bascule;
        };
        // The program's natal text, the user's, then the author portrait.
        const std::vector<Cas> cas = {{421, 1, true}, {441, 2, true}, {323, 0, false}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.commande);
            FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, c.commande, c.famille);
            ASSERT_TRUE(t);
            ASSERT_TRUE(t->ChoixVisible());
            ASSERT_FALSE(t->LibQor->isHidden());
            EXPECT_FALSE(t->LibQor->text().isEmpty());
            EXPECT_EQ(t->LibQor->toolTip().toStdString(), c.bascule ? GetParam().bascule : "");
            Photographier(*t, QStringLiteral("texte%1_%2").arg(c.commande).arg(QLatin1String(GetParam().code)));
            t->close();
            QApplication::processEvents();
        }
    });
}

// The windows of the program's natal text, the user's, the author portrait, the karmic study and the
// children's portrait: 0.95 of the screen's width and 0.9 of its height, centred; the panel's
// column as wide as its widest box (no side scroll bar); OK and Cancel whole inside the window.
TEST_P(PanneauChoixTextes, EachWindowOpensOverTheScreenWithItsBoxesAndButtonsWhole)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        struct Cas {
            int commande, famille;
        };
        for (const Cas& c :
             {Cas{421, 1}, Cas{441, 2}, Cas{323, 0}, Cas{468, 6}, Cas{558, 7}, Cas{437, 4}, Cas{463, 3}}) {
            SCOPED_TRACE(c.commande);
            FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, c.commande, c.famille);
            ASSERT_TRUE(t);
            ASSERT_TRUE(t->ChoixVisible());
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            const QRect ecran = t->screen()->availableGeometry();
            EXPECT_NEAR(t->width(), 0.95 * ecran.width(), 2);
            EXPECT_NEAR(t->height(), 0.9 * ecran.height(), 2);
            EXPECT_TRUE(ecran.contains(t->frameGeometry())) << "the window on the screen";
            auto* colonne = t->findChild<QScrollArea*>(QStringLiteral("DefilementChoix"));
            ASSERT_TRUE(colonne);
            EXPECT_FALSE(colonne->horizontalScrollBar()->isVisible())
                << "no side scroll in the panel: " << t->CadVelmor->minimumSizeHint().width() << " wide";
            for (const QCheckBox* b : t->QorChk)
                if (!b->isHidden())
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            for (const QPushButton* b : {t->CmdOk, t->CmdCan}) {
                const QRect r(b->mapTo(t, QPoint(0, 0)), b->size());
                EXPECT_TRUE(t->rect().contains(r)) << b->text().toStdString();
            }
            Photographier(*t, QStringLiteral("fenetre%1_%2").arg(c.commande).arg(QLatin1String(GetParam().code)));
            t->close();
            QApplication::processEvents();
        }
    });
}

// The product's window from its menu item: 0.95 of the screen's width and 0.9 of its height, centred,
// its eighteen choices, OK and Quit whole inside it.
TEST_P(PanneauChoixTextes, TheProductWindowOpensOverTheScreenWithItsChoicesWhole)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        FrmOrvane::Decharger();
        A2::CliquerProduitTextes();
        QApplication::processEvents();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_TRUE(f);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QRect ecran = f->screen()->availableGeometry();
        EXPECT_NEAR(f->width(), 0.95 * ecran.width(), 2);
        EXPECT_NEAR(f->height(), 0.9 * ecran.height(), 2);
        EXPECT_TRUE(ecran.contains(f->frameGeometry())) << "the window on the screen";
        std::vector<QWidget*> vus(f->QorChk.begin(), f->QorChk.end());
        vus.push_back(f->CmdOk);
        vus.push_back(f->CmdCan);
        for (const QWidget* w : vus) {
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
        }
        Photographier(*f, QStringLiteral("produit_") + QLatin1String(GetParam().code));
        FrmOrvane::Decharger();
    });
}

// Text 4504 of the program's French and Spanish libraries (langlib/texts/FR.txt, SP.txt).
INSTANTIATE_TEST_SUITE_P(Langues, PanneauChoixTextes,
                         ::testing::Values(Langue{"FR", "Cocher ou d\u00e9cocher toutes les plan\u00e8tes ou Points"},
                                           Langue{"SP", "Marcar o desmarcar todos los planetas o Puntos"}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_panneau_choix_textes
