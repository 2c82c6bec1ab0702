// The angel file read from any bytes: every angel number, and numbers outside 1..72, give either
// an empty text (no line) or a text that starts with the first two characters of a line of the
// file (the one character of a line that short) followed by a blank.
#include "OutilsFuzz.h"
#include "core/Ressources.h"
#include "speciaux/Anges.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    CodeLangueTexte = QStringLiteral("FR");
    OutilsFuzz::EcrireFichier(QStringLiteral("Anges.dat"), data, size);
    for (int16_t n : {int16_t(-1), int16_t(0), int16_t(1), int16_t(17), int16_t(72), int16_t(73), int16_t(32767)}) {
        const QString t = MA::LireAnge(n);
        // The line's first two characters (one when the line is that short), then the blank.
        if (!t.isEmpty() && t[std::min<qsizetype>(2, t.size() - 1)] != u' ') std::abort();
    }
    return 0;
}
