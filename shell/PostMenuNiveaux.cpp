// The entry kind of a chart command: which levels the entry form asks for before the chart.
#include "shell/PostMenu.h"

#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "shell/ClassesCommandes.h"

namespace PostMenuGestion {

void SetNiveauxSaisie(bool troisNiveaux)
{
    int16_t& type = NiveauxSaisie.TypeSaisie;
    type = -1;
    // The harmonic chart by age takes the natal chart and the chart whose date gives the age.
    if (HarmoniqueParAge) return;
    if (troisNiveaux || CommandeCarte == 419 || CommandeCarte == 637) {
        if (CommandeNiveau3 != 256) type = -2;
        if (CommandeCarte == 419) TitreNiveau2 = Ressources::Texte(3620);
    }
    if (AS::EstCommandeNatale(CommandeCarte) && CommandeCarte != 376) type = 1;
    if (CommandeCarte == 458) type = 1;
    if (CommandeCarte == 256 || CommandeCarte == 339) type = 3;
    if (CommandeCarte == 406) type = 4;
}

}  // namespace PostMenuGestion
