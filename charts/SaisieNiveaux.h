#pragma once
// Shortcuts of the entry code to the levels of the form in use: the current level (0 when it is
// out of range), the fields and record of a level (clamped to 0..2), making a level current again,
// the focus asked of the form and the beep.

#include "charts/Saisie.h"

#include <algorithm>
#include <cstdint>

namespace SaisieNiveaux {

inline int16_t Courant()
{
    const int16_t n = NiveauxSaisie.NiveauSaisieCourant;
    return n >= 0 && n <= 2 ? n : 0;
}
inline ChampsNiveau& N(int16_t l) { return FormulaireSaisie.Niveaux[size_t(std::clamp<int16_t>(l, 0, 2))]; }
inline EnregNiveauSaisie& Enreg(int16_t l) { return NiveauxSaisie.Niveaux[size_t(std::clamp<int16_t>(l, 0, 2))]; }
// The control (and its index) the form in use gives the focus to at its next refresh.
inline void Focus(const QString& controle, int16_t index)
{
    FormulaireSaisie.Focus = controle;
    FormulaireSaisie.IndexFocus = index;
}
// Makes a level the current one again after work on another (a level out of 0..2 is ignored).
inline void Rendre(int16_t niveau)
{
    if (niveau >= 0 && niveau <= 2) NiveauxSaisie.NiveauSaisieCourant = niveau;
}
inline void Bip()
{
    if (servicesEntree.Bip) servicesEntree.Bip();
}

}  // namespace SaisieNiveaux
