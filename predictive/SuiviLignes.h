#pragma once
// The progress of the rows of a results display (the lists and the tables of a date search): the
// busy window's bar moved at every tenth of the rows (every ten rows at least), the pending window
// events let through every 50 rows, where the stop request (FlagAbandon) comes from; a stop ends
// the rows there. The displays call Avant before a row and Apres after it; the windows layer fills
// the two functions. No hook.

#include "core/FC.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

namespace DAT1 {

// The bar: the row reached and the number of rows. The events: the pending window events.
using AvancementLignes = std::function<void(size_t ligne, size_t total)>;
using EvenementsLignes = std::function<void()>;

// One display's record (given by its caller, not a hook of the start-up).
struct SuiviLignes {
    AvancementLignes avancement;
    EvenementsLignes evenements;

    // Before row `i` of `total`; false when a stop ends the rows.
    bool Avant(size_t i, size_t total) const
    {
        if (FlagAbandon) return false;
        const size_t pas = std::max<size_t>(10, size_t(std::llround(double(total) / 10)));
        if (avancement && i % pas == 0) avancement(i, total);
        return true;
    }
    // After row `i`; false when a stop was asked.
    bool Apres(size_t i) const
    {
        if (evenements && i % 50 == 0) evenements();
        return !FlagAbandon;
    }
};

}  // namespace DAT1
