// Developer's tool: draws the example chart's natal wheel and writes it the ways a user gets it
// out of a chart window, so that a person can look at the files: a GIF, a JPEG and a BMP picture
// of 1000 x 1000 pixels (the picture export), and a one-page PDF drawn on the printer surface.
//
//   ApercuExport [folder]      (the current folder when none is given)
#include "bench/PreparationRoue.h"

#include "drawing/DessinCarte.h"
#include "drawing/ExportImage.h"
#include "platform/SurfaceImage.h"
#include "platform/SurfaceImprimante.h"

#include <QDir>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    bench_roue::Preparer();
    const QDir sortie(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ParametresDessinCarte p;
    p.slotsNiveaux = {0, -1, -1};
    p.commandes = {78, 74, 80};
    SurfaceImage image(QSize(1000, 1000));
    Dessin::DessinerCarte(image, p);
    for (const char* nom : {"carte.gif", "carte.jpg", "carte.bmp"}) {
        const QString chemin = sortie.filePath(QString::fromLatin1(nom));
        QString erreur;
        if (!GestionCarte::EcrireImage(image.Image(), chemin, &erreur)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(chemin), qPrintable(erreur));
            return 1;
        }
        std::printf("%s\n", qPrintable(chemin));
    }
    const QString pdf = sortie.filePath(QStringLiteral("carte.pdf"));
    QPdfWriter ecrivain(pdf);
    ecrivain.setPageSize(QPageSize(QPageSize::A4));
    ecrivain.setResolution(300);
    {
        SurfaceImprimante papier(&ecrivain);
        if (!papier.Actif()) return 1;
        Dessin::DessinerCarte(papier, p);
        papier.FinDocument();
    }
    std::printf("%s\n", qPrintable(pdf));
    // The shared preparation keeps its application object in a static, which Qt cannot take down
    // after its own thread storage at exit: the tool leaves without running the static destructors.
    std::fflush(stdout);
    std::_Exit(0);
}
