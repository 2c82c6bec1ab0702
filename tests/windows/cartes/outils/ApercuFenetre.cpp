// Developer's tool: the example chart in a real chart window, to look at as a user would. A
// document area of 1200 x 900 is shown with the natal chart dispatched into its first chart
// window; the mouse is then put over the Sun (its description becomes the tooltip) and the
// Sun is clicked (its aspects alone are drawn). The window stays open for the given number of
// seconds (10 when none is given), long enough for a screenshot.
//
//   ApercuFenetre [seconds]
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
    QTimer::singleShot(1500, [f] {
        const QPointF u(Visual::ZonesClic.pointsX[3][0][0], Visual::ZonesClic.pointsY[3][0][0]);
        const QPoint p = f->Pic[0]->Surface().VersPixels(u).toPoint();
        QTest::mouseClick(f->Pic[0], Qt::LeftButton, {}, p);
        QTest::mouseMove(f->Pic[0], p + QPoint(3, 3));
        QTest::mouseMove(f->Pic[0], p);
        QToolTip::showText(f->Pic[0]->mapToGlobal(p), Visual::InfoBulleCourante, f->Pic[0]);
        std::printf("tooltip: %s\n", qPrintable(Visual::InfoBulleCourante));
        std::fflush(stdout);
    });
    QTimer::singleShot(secondes * 1000, &application, &QApplication::quit);
    return application.exec();
}
