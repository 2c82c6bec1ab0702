// The options file: any bytes read as Options.dat, then the validation that every load runs.

#include "OutilsFuzz.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString chemin = OutilsFuzz::EcrireFichier(QStringLiteral("Options.dat"), data, size);
    for (int16_t mode : {int16_t(1), int16_t(2), int16_t(0)}) OPNEW::LireEcrireFichierOptions(mode, chemin, false);
    OPNEW::ValiderOptions();
    return 0;
}
