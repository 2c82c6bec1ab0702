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
