#pragma once
// The drawings of the map and figure tests read back: the item of a command in a menu bar, and the
// figure of a command drawn again on a recording surface of 1000 x 1000 units centred on 0, the
// output surfaces, the output mode and the current command put back afterwards.
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"

#include <QAction>
#include <QList>
#include <QMenuBar>

namespace essai {

// The menu bar's item of a command (null when it holds none).
inline QAction* ActionBarre(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

inline QList<PrimitiveDessin> FigureEnregistree(int16_t commande)
{
    SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
    enregistreuse.Scale(-500, -500, 500, 500);
    const SurfacesSortie surfaces = Surfaces;
    const int16_t mode = ModeAffichage;
    Surfaces.fenetre.fill(&enregistreuse);
    ModeAffichage = 0;
    const int16_t c = CommandeCourante;
    ServicesDispatch.DessinerFigure(commande);
    CommandeCourante = c;
    Surfaces = surfaces;
    ModeAffichage = mode;
    return enregistreuse.Primitives();
}

}  // namespace essai
