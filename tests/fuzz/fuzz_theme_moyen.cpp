// Fuzz harness of the mean chart of a chart file: the bytes are the chart file named for the
// mid-space mid-time chart, read as a plain file and as a protected collection's name; slot 0's
// chart must come back whole whatever the file holds.

#include "core/CartesSlots.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "shell/ThemeMoyenFichier.h"
#include "OutilsFuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OutilsFuzz::EcrireFichier(QStringLiteral("moyen.gam"), data, size);
    Fichiers[19] = OutilsFuzz::Dossier();
    JourJulienSlot[0] = 1234.5;
    NomSlot[0] = QStringLiteral("Natal");
    for (const char* nom : {"moyen.gam", "moyen.gam_"}) {
        Fichiers[18] = QString::fromLatin1(nom);
        OptInt[146] = 1;
        ThemeMoyen::CalculerThemeMoyenFichier(2);
        if (JourJulienSlot[0] != 1234.5 || NomSlot[0] != QStringLiteral("Natal")) std::abort();
    }
    return 0;
}
