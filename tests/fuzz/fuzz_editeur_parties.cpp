// The parts editor's reader and writer of parts and figures lines: any text read in both forms is
// written back in the code form, which reads back to the same parts and writes the same lines.

#include "OutilsFuzz.h"
#include "core/Cp1252.h"
#include "dialoguesoptions/FichierParts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    FichierParts::Dictionnaire d;
    d.codePoint = [](int16_t p) { return QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')); };
    d.codeMaison = [](int16_t m) { return QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')); };
    d.convertirIndexPoint = [](int16_t n) { return n; };
    const QStringList lignes = Cp1252::Decoder(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    for (const bool ancien : {false, true}) {
        const FichierParts::Fichier f = FichierParts::Lire(lignes, ancien, d);
        if (f.commentaires.size() != f.parts.size() + 1) std::abort();
        const QStringList ecrites = FichierParts::Ecrire(f);
        const FichierParts::Fichier relu = FichierParts::Lire(ecrites, false, d);
        if (relu.parts.size() != f.parts.size()) std::abort();
        if (FichierParts::Ecrire(relu) != ecrites) std::abort();
    }
    return 0;
}
