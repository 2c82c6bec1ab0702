// Developer's tool: the descriptions of the example chart in a real chart window, to look at as
// a user would. The natal chart is dispatched into the first window of a 1200 x 900 document
// area; the mouse is put over the Sun (its short description becomes the tooltip), then over
// the Moon with the contextual mode on (its detailed description fills the contextual window
// beside the palette). The window stays open for the given number of seconds (10 when none).
//
//   ApercuDescriptions [seconds] [contextuel]
#include "CarteExemple.h"

#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/InstallationDessin.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/SourisCarte.h"
#include "options/Options.h"
#include "options/GestionOptionsNoms.h"
#include "options/OptionsFichier.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int secondes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    QTemporaryDir temp;
    QMdiArea zone;
    FrmCarte* f = OuvrirCarteExemple(zone, temp);
    if (!f) return 1;
    Visual::InstallerSourisCarte();
    const bool contextuel = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("contextuel");
    QTimer::singleShot(1500, [f, contextuel] {
        if (contextuel) {
            const QPointF lune(Visual::ZonesClic.pointsX[4][0][0], Visual::ZonesClic.pointsY[4][0][0]);
            const QPoint q = f->Pic[0]->Surface().VersPixels(lune).toPoint();
            OptInt[262] = 1;
            QTest::mouseMove(f->Pic[0], q + QPoint(4, 4));
            QTest::mouseMove(f->Pic[0], q);
            QTest::qWait(500);
            std::printf("contextual window open: %d\n", int(Visual::InfoContextuelleOuverte));
            std::fflush(stdout);
            return;
        }
        const QPointF soleil(Visual::ZonesClic.pointsX[3][0][0], Visual::ZonesClic.pointsY[3][0][0]);
        const QPoint p = f->Pic[0]->Surface().VersPixels(soleil).toPoint();
        Visual::TypeZoneTrouvee = 0;
        Visual::DernierPointInfoBulle = {-1000, -1000};
        QTest::mouseMove(f->Pic[0], p + QPoint(4, 4));
        QTest::mouseMove(f->Pic[0], p);
        QTest::qWait(500);
        QToolTip::showText(f->Pic[0]->mapToGlobal(p), Visual::InfoBulleCourante, f->Pic[0]);
        std::printf("tooltip: %s\n", qPrintable(Visual::InfoBulleCourante));
        // Over each sign glyph in turn: its tooltip names it.
        for (size_t signe = 0; signe < 12; ++signe) {
            const QPointF u(Visual::ZonesClic.signesX[signe][0], Visual::ZonesClic.signesY[signe][0]);
            Visual::DernierPointInfoBulle = {-1000, -1000};
            QTest::mouseMove(f->Pic[0], f->Pic[0]->Surface().VersPixels(u).toPoint());
            std::printf("sign %d (kind %d): %s\n", int(signe), int(Visual::TypeZoneTrouvee),
                        qPrintable(Visual::InfoBulleCourante));
        }
        std::fflush(stdout);
    });
    QTimer::singleShot(secondes * 1000, &application, &QApplication::quit);
    return application.exec();
}
