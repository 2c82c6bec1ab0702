// Fuzz harness of the reader of the title tables: the bytes are read as a table of technique
// descriptions and as a table of technique names; every row kept must hold values in range.

#include "drawing/TablesTitres.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList erreurs;
    for (const auto& [commande, d] : TablesTitres::LireDescriptions(texte, &erreurs))
        if (commande < 0 || d.texte < 0 || d.texte > 99999) std::abort();
    for (const auto& [commande, n] : TablesTitres::LireNoms(texte, &erreurs)) {
        if (commande < 0 || (n.modeNiveaux != 0 && n.modeNiveaux != 2 && n.modeNiveaux != 3)) std::abort();
        if (n.modeNiveaux == 3 && (n.paire[0] < 0 || n.paire[0] > 3 || n.paire[1] < 0 || n.paire[1] > 3)) std::abort();
    }
    return 0;
}
