// The page viewer of the ephemerides as the user sees it on a desktop of 1366 x 768: a table of
// houses opened from "Table of houses" in an about square window centred on the screen; the
// monthly page of "User ephemeris" with lines drawn to the window's measure, not to that of the
// page scrolled in it, and the Home and End keys taking the page to its top and its end.
#include "ParcoursFenetres.h"
#include "e2e/MenusEssai.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace essai_visionneuse_ephemerides {

namespace {

class VisionneuseEphemerides : public ProgrammeEssai {
protected:
    // The dialog of command `commande` opened from its menu item.
    static EpGenererEph* Ouvrir(FrmPelwick& fenetre, int commande)
    {
        QAction* a = essai::ActionMenu(fenetre, commande);
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        return EpGenererEph::Instance();
    }
    // The dialog's "Écran" button clicked: the viewer it shows, null when none is on show.
    static EpPageEph* Ecran(EpGenererEph& d)
    {
        d.CmdOk[1]->click();
        QApplication::processEvents();
        EpPageEph* v = d.Visionneuse();
        return v && v->isVisible() ? v : nullptr;
    }
    // The width of the first dark run from the left edge of the picture along its row y: the
    // left side of the page's outline.
    static int PremierTrait(const QImage& image, int y)
    {
        int x = 0;
        while (x < image.width() && qGray(image.pixel(x, y)) >= 128) ++x;
        int largeur = 0;
        while (x + largeur < image.width() && qGray(image.pixel(x + largeur, y)) < 128) ++largeur;
        return largeur;
    }
};

// "Table of houses", Placidus at 51°32' N, shown on the screen: the viewer is as wide as the screen
// is high (768 pixels) and nine tenths as high (691), centred on the screen, under the dialog's
// caption, with the buttons of the pages and no "Début Page" nor "Fin Page". It used to take the
// window of the monthly page, 1229 x 652, the page's two blocks far apart in it.
TEST_F(VisionneuseEphemerides, ATableOfHousesIsShownInAWindowAsWideAsTheScreenIsHigh)
{
    Executer([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        ASSERT_EQ(ecran, QRect(0, 0, 1366, 768));
        EpGenererEph* d = Ouvrir(fenetre, 550);
        ASSERT_NE(d, nullptr);
        d->TxtLat->setText(QStringLiteral("51.32"));
        d->ChxSys[0]->click();
        EpPageEph* v = Ecran(*d);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->windowTitle().toStdString(), "VELMOR Tables des Maisons");
        EXPECT_EQ(v->size(), QSize(768, 691));
        // Centred within the few pixels of the window's frame.
        const QPoint centre = v->frameGeometry().center() - ecran.center();
        EXPECT_LE(std::abs(centre.x()), 3);
        EXPECT_LE(std::abs(centre.y()), 3);
        EXPECT_EQ(v->CmdBak->text().toStdString(), "<<");
        EXPECT_EQ(v->CmdNext->text().toStdString(), ">>");
        EXPECT_EQ(v->CmdImp->text().toStdString(), "&Imprimer");
        EXPECT_EQ(v->CmdFin->text().toStdString(), "&Quitter");
        EXPECT_FALSE(v->CmdHome->isVisible());
        EXPECT_FALSE(v->CmdEnd->isVisible());
        // The page drawn whole within the window.
        EXPECT_LE(v->Image().width(), v->width());
        EXPECT_LE(v->Image().height(), v->height());
        parcours::Photographier(v, 1, QStringLiteral("table_of_houses_viewer"), v->windowTitle());
        d->close();
        QApplication::processEvents();
    });
}

// "User ephemeris", the monthly page of January 2024 on the screen: the page is as wide as the
// window and 1.4 times as high (it was as high as on paper, 250/165 of its width), scrolled in it;
// its outline is 2.5 pen units wide, a unit being a 600th of the window's height (652 + 4 pixels
// of frame here: 2.73, drawn 3 pixels wide), where a 600th of the page's own height (1804 pixels)
// made it 8 pixels. The End key goes to the end of
// the page, the Home key back to its top.
TEST_F(VisionneuseEphemerides, TheMonthlyPageOnTheScreenIsRuledToTheWindowsMeasure)
{
    Executer([&](FrmPelwick& fenetre) {
        EpGenererEph* d = Ouvrir(fenetre, 549);
        ASSERT_NE(d, nullptr);
        d->TxtAnnee[0]->setText(QStringLiteral("2024"));
        d->ChxLaOuDe[0]->click();
        EpPageEph* v = Ecran(*d);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Mois(), 1);
        EXPECT_EQ(v->CmdHome->text().toStdString(), "&Début Page");
        EXPECT_EQ(v->CmdEnd->text().toStdString(), "&Fin Page");
        EXPECT_TRUE(v->CmdHome->isVisible());
        const QImage& page = v->Image();
        ASSERT_GT(page.height(), v->height());
        EXPECT_NEAR(page.height(), 1.4 * page.width(), 1) << page.width() << " x " << page.height();
        const int attendu = static_cast<int>(std::nearbyint(2.5 * v->frameGeometry().height() / 600));
        EXPECT_EQ(PremierTrait(page, page.height() / 2), attendu) << "window " << v->frameGeometry().height() << " px";

        auto* defilement = v->findChild<QScrollArea*>();
        ASSERT_NE(defilement, nullptr);
        QScrollBar* barre = defilement->verticalScrollBar();
        ASSERT_GT(barre->maximum(), 0);
        // The keys typed over the page (its scrolled area) reach the window.
        QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(defilement, &fin);
        EXPECT_EQ(barre->value(), barre->maximum());
        QKeyEvent debut(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
        QApplication::sendEvent(defilement, &debut);
        EXPECT_EQ(barre->value(), barre->minimum());
        parcours::Photographier(v, 2, QStringLiteral("monthly_page_viewer"), v->windowTitle());
        d->close();
        v->close();
        QApplication::processEvents();
    });
}

// "User ephemeris" on the screen takes the whole free area of the 1366 x 768 desktop from its top
// left corner, for the monthly page and for a table page alike (it used to stand centred at 9/10 by
// 17/20 of it); a viewer the user maximised comes back to its normal state at that place.
TEST_F(VisionneuseEphemerides, TheUserEphemerisViewerTakesTheScreensFreeArea)
{
    Executer([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        ASSERT_EQ(ecran, QRect(0, 0, 1366, 768));
        EpGenererEph* d = Ouvrir(fenetre, 549);
        ASSERT_NE(d, nullptr);
        d->TxtAnnee[0]->setText(QStringLiteral("2024"));
        for (const int genre : {0, 1, 0}) {
            SCOPED_TRACE(genre);
            d->ChxLaOuDe[size_t(genre)]->click();
            EpPageEph* v = Ecran(*d);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->windowState(), Qt::WindowNoState);
            EXPECT_EQ(v->frameGeometry(), ecran);
            EXPECT_EQ(v->CmdHome->isVisible(), genre == 0);
            EXPECT_EQ(v->CmdHome->text().toStdString(), "&Début Page");
            if (genre == 1) parcours::Photographier(v, 3, QStringLiteral("longitudes_page_viewer"), v->windowTitle());
            v->showMaximized();
            QApplication::processEvents();
        }
        if (EpPageEph* v = d->Visionneuse()) v->close();
        d->close();
        QApplication::processEvents();
    });
}

}  // namespace

}  // namespace essai_visionneuse_ephemerides
