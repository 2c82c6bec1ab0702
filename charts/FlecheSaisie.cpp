/*
 * Keeps the place and the blinking state of the entry arrow in the shared FlecheSaisie, which the
 * placing routines and the timer tick change and FlecheVisible reads.
 */
#include "charts/FlecheSaisie.h"

#include "atlas/EtatSaisie.h"
#include "charts/DispositionSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"
#include "core/Commandes.h"

#include <algorithm>

namespace {
// The chart data entry command: the arrow blinks only while it runs.
constexpr int16_t kCommandeSaisieCarte = 249;
}  // namespace

namespace S0A {

void PlacerFlecheNiveau(int haut)
{
    if (!SaisieSimplifiee) return;
    const int16_t l = SaisieNiveaux::Courant();
    // On a level that is not new, the arrow is withdrawn, while its old level and height stay
    // stored.
    FlecheSaisie.placee = NiveauNouveau[size_t(l)];
    if (!FlecheSaisie.placee) return;
    FlecheSaisie.niveau = l;
    FlecheSaisie.haut = haut;
}

void PlacerFlecheControle(const QString& controle)
{
    if (const auto r = DispositionSaisie::Dessin(controle, true)) PlacerFlecheNiveau(r->top());
}

bool FlecheVisible()
{
    return SaisieSimplifiee && FlecheSaisie.placee &&
           NiveauNouveau[size_t(std::clamp<int16_t>(FlecheSaisie.niveau, 0, 2))];
}

bool ClignoterFleche()
{
    if (CommandePrecedente != kCommandeSaisieCarte) return false;
    // From the starting values the first tick gives plain, the second bold.
    FlecheSaisie.gras = FlecheSaisie.bascule;
    FlecheSaisie.bascule = !FlecheSaisie.bascule;
    return true;
}

}  // namespace S0A
