#pragma once
// The unguarded forms of the entry points, for the routines of the dispatch chain itself.

namespace AS::Interne {

void ApresDispatch();
void ExecuterCommande();

}  // namespace AS::Interne

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace AS::Interne {

// The date searches and aspectarians that the compute-and-show driver runs by their engine.
inline bool EstRechercheOuAspectarian(int16_t c)
{
    static constexpr int16_t kCommandes[] = {98,  99,  103, 106, 112, 113, 121, 186, 187, 359, 384, 385, 395,
                                             396, 397, 400, 401, 405, 408, 524, 595, 596, 601, 602, 621};
    return std::find(std::begin(kCommandes), std::end(kCommandes), c) != std::end(kCommandes);
}

}  // namespace AS::Interne

#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

namespace AS::Interne {

// The services that run commands of their own (keyboard commands, scripts of the texts, the
// subsystems run at once) may enter the dispatch once more from inside the running command.
inline void Clavier(int16_t commande, int16_t touche)
{
    PermettreEntree permis;
    if (ServicesDispatch.ExecuterCommandeClavier) ServicesDispatch.ExecuterCommandeClavier(commande, touche);
}

inline void Autre(int16_t commande)
{
    PermettreEntree permis;
    if (ServicesDispatch.ExecuterAutre) ServicesDispatch.ExecuterAutre(commande);
}

inline void Texte(int16_t commande)
{
    PermettreEntree permis;
    if (ServicesDispatch.AfficherTexte) ServicesDispatch.AfficherTexte(commande);
}

}  // namespace AS::Interne
