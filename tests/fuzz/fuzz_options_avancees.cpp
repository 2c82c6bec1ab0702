// The numbers typed on the advanced-users and tables pages and the flags line of contextual information: any
// text gives a clock interval of 1 to 60 seconds, a whole number within its bounds or none, a table size of 60 to 150
// or none, and a flags line of ten characters whose first three say the choice and whose others are kept.

#include "dialoguesoptions/OptionsAvancees.h"
#include "dialoguesoptions/OptionsTableaux.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int16_t s = OptionsAvancees::SecondesHorloge(texte);
    if (s < 1 || s > 60) std::abort();
    for (const auto [bas, haut] : {std::pair{0, 32767}, std::pair{50, 150}, std::pair{-32768, 32767}}) {
        const auto n = OptionsAvancees::Entier(texte, bas, haut);
        if (n && (*n < bas || *n > haut)) std::abort();
    }
    if (const auto t = OptionsTableaux::Taille(texte); t && (*t < 60 || *t > 150)) std::abort();
    for (const bool sans : {false, true}) {
        const QString l = OptionsAvancees::DrapeauxContexte(texte, sans);
        if (l.size() != 10) std::abort();
        for (int i = 0; i < 3; ++i)
            if (l[i] != (sans ? u'y' : u'n')) std::abort();
        for (int i = 3; i < 10; ++i)
            if (l[i] != (i < texte.size() ? texte[i] : QChar(u' '))) std::abort();
    }
    return 0;
}
