// The size of the chart window's level pictures, answered to the drawing queries of the command
// layer (kept apart: the queries' header repeats a global of the dispatch state).
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "shell/RequetesDessin.h"

namespace GestionCarte {

void InstallerTailleImages()
{
    RequetesDessin::Services.TailleImageNiveau = [](int16_t niveau) {
        FrmCarte* f = FenetreCourante();
        if (!f || niveau < 0 || niveau > 2) return QSizeF();
        const ImageNiveau* p = f->Pic[size_t(niveau)];
        const double dx = std::max(1, f->logicalDpiX()), dy = std::max(1, f->logicalDpiY());
        return QSizeF(p->width() * 1440.0 / dx, p->height() * 1440.0 / dy);
    };
}

}  // namespace GestionCarte
