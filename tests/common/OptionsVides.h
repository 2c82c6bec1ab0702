#pragma once
// Every option array back to zero / empty: the state of a run before any options file is read.

#include "core/FC.h"
#include "options/Options.h"

#include <QString>

namespace essai {

inline void ViderOptions()
{
    OptInt.fill(0);
    OptInt2.fill(0);
    OptStr.fill(QString());
    OptCouleur.fill(0);
    OptReel.fill(0);
    OptSimple.fill(0);
    OptZod.fill(0);
    OptPointsDef.fill(QString());
    OptMiPoints.fill(QString());
    OptTitre.clear();
}

// Every option array emptied and handed to the lower layers that read options through FC.
inline void ViderEtInstallerOptions()
{
    ViderOptions();
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
}

}  // namespace essai
