// The developer's options tool (126): every box answered with a line of the input (a box left
// without a line is cancelled). The tool never stops the run; it changes the start code, or one
// slot of one option array within its bounds, and a single-precision option it writes is a
// finite number.

#include "OutilsFuzz.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QStringList lignes = OutilsFuzz::Texte(data, size).split(u'\n');
    ServicesDialogues.AfficherSaisieTexte = [&lignes](ModeleSaisieTexte& m) {
        if (lignes.isEmpty()) {
            DialogueAnnule = true;
            return;
        }
        m.texte = lignes.takeFirst();
        DialogueAnnule = false;
    };
    const auto entiers = OptInt;
    const auto seconds = OptInt2;
    const auto simples = OptSimple;
    const int32_t code = CodeDemarrage;
    CommandeCourante = 126;
    AS::ExecuterCommande();
    int changes = 0;
    for (size_t i = 0; i < entiers.size(); ++i) changes += entiers[i] != OptInt[i];
    for (size_t i = 0; i < seconds.size(); ++i) changes += seconds[i] != OptInt2[i];
    for (size_t i = 0; i < simples.size(); ++i) {
        if (simples[i] != OptSimple[i]) {
            ++changes;
            if (!std::isfinite(OptSimple[i])) std::abort();
        }
    }
    if (changes > 1 || (changes == 1 && CodeDemarrage != code)) std::abort();
    if (CodeDemarrage < -32768 || CodeDemarrage > 32767) std::abort();
    OptInt = entiers;
    OptInt2 = seconds;
    OptSimple = simples;
    CodeDemarrage = code;
    ServicesDialogues.AfficherSaisieTexte = nullptr;
    return 0;
}
