#include "options/InitOptions.h"

#include "core/FC.h"
#include "core/MemoOs.h"
#include "options/DecoupageDate.h"
#include "options/Options.h"

#include <algorithm>

namespace {

QString& ChaineOption(int indice) { return OptStr[std::clamp(indice, 0, MaxOptStr)]; }

}  // namespace

namespace GestionOptions {

void InitialiserOptions() {
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    MemoOs::DefinirAccesOptStr(&ChaineOption);
    OPNEW::InitLettresHeure();
}

}  // namespace GestionOptions
