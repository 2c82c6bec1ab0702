/*
 * Maps the locale variables to a language number; the first one that is not blank settles the
 * answer alone.
 */
#include "core/LangueEnvironnement.h"

#include <QString>
#include <QtGlobal>

namespace LangueSysteme {

int16_t LangueEnvironnement()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valeur = qEnvironmentVariable(variable).trimmed();
        if (valeur.isEmpty()) continue;
        // language[_territory][.codeset][@modifier]
        qsizetype fin = 0;
        while (fin < valeur.size() && valeur.at(fin).isLetter()) ++fin;
        // "it_IT.UTF-8" stops at the underscore and gives "it"; "C.UTF-8" stops at the dot and
        // gives "c", hence 0.
        const QString langue = valeur.left(fin).toLower();
        if (langue == QLatin1String("c") || langue == QLatin1String("posix")) return 0;
        if (langue == QLatin1String("fr")) return 1;
        if (langue == QLatin1String("it")) return 3;
        if (langue == QLatin1String("es")) return 4;
        // Returns from inside the loop: with LC_ALL "de_DE", LANG is not consulted.
        return 2;
    }
    return 0;
}

}  // namespace LangueSysteme
