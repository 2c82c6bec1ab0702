/*
 * Copies the index's three display settings between the option table and one record, turning an
 * aspects value other than 0 or 2 into 1 both ways.
 */
#include "techniques/ReglagesIndex.h"

#include "options/Options.h"

namespace Uranian {

ReglagesIndex ReglagesIndex::Lire()
{
    ReglagesIndex r;
    r.planetes = OptInt[283] != 0;
    r.maisons = OptInt[284] != 0;
    r.aspects = OptInt[285] == 2 ? int16_t(2) : OptInt[285] == 0 ? int16_t(0) : int16_t(1);
    return r;
}

void ReglagesIndex::Ecrire() const
{
    OptInt[283] = planetes ? 1 : 0;
    OptInt[284] = maisons ? 1 : 0;
    OptInt[285] = aspects == 2 || aspects == 0 ? aspects : int16_t(1);
}

}  // namespace Uranian
