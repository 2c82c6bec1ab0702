#pragma once
// Small helpers shared by the files of the compact parameters dialog.

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "shell/PostMenu.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace PostMetro::Outils {

inline bool DansListe(int16_t c, std::initializer_list<int16_t> l) {
    return std::find(l.begin(), l.end(), c) != l.end();
}
inline QString TexteMetro(int32_t n) { return Ressources::Texte(n); }
inline QString AvecDeuxPoints(int32_t n) { return Ressources::Texte(n) + SeparateurDeuxPoints; }
// Ticks option i of a group and unticks the others.
inline void CocherOption(Tableau& t, int i)
{
    for (size_t k = 0; k < t.size(); ++k) t[k].Valeur = int(k) == i;
}
template <size_t N>
void CocherOption(std::array<Controle, N>& t, int i)
{
    for (size_t k = 0; k < N; ++k) t[k].Valeur = int(k) == i;
}

}  // namespace PostMetro::Outils
