// The figure file of the aspect-figure table: its lines read back, and the drawing of any row
// from it (on no surface), as a click on the table does.

#include "OutilsFuzz.h"
#include "astro/FiguresAspects.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "drawing/FiguresDessin.h"

#include <QStringList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierLocal = OutilsFuzz::Dossier();
    const QString texte = OutilsFuzz::Texte(data, size);
    for (const QString& ligne : texte.split(u'\n')) {
        Blason::Figure f;
        if (!Blason::LireLigneFigure(ligne, f)) continue;
        for (int16_t p : f.points)
            if (p < -1 || p > 46) std::abort();
        if (Blason::LigneFigure(f).split(u'|').size() != 9) std::abort();
    }
    OutilsFuzz::EcrireFichier(QStringLiteral("Composes00.Tmp"), data, size);
    for (int32_t rang : {0, 1, 2, 7, 1000}) {
        ModeAffichage = 0;
        Blason::AfficherFiguresGrille(rang);
    }
    return 0;
}
