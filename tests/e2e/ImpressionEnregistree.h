#pragma once
// Printing again on a recording sheet, as the printer would: the sheet stands in for the printer in
// output mode 7 with a vertical ratio of 1 while `dessin` draws (the sheet emptied first); the
// printer, the mode and the ratio are put back afterwards.

#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"

#include <cstdint>
#include <functional>

namespace essai {

inline void ImprimerSur(SurfaceEnregistreuse& feuille, const std::function<void()>& dessin)
{
    const Restaurer<SurfaceDessin*> imprimante(Surfaces.imprimante);
    const Restaurer<int16_t> mode(ModeAffichage);
    const Restaurer<float> rapport(RapportVertical[1]);
    Surfaces.imprimante = &feuille;
    RapportVertical[1] = 1;
    ModeAffichage = 7;
    feuille.Vider();
    dessin();
}

// The figure of a drawn command (the chart window's special displays), printed again.
inline void ImprimerFigure(SurfaceEnregistreuse& feuille, int16_t commande)
{
    ImprimerSur(feuille, [commande] { ServicesDispatch.DessinerFigure(commande); });
}

}  // namespace essai
