#pragma once
// The choice of the interface language at start-up, and the conversions between language
// numbers and two-letter codes used in file names all over the program. The choice also installs
// Qt's own translations (the file, print and colour dialogs) in the interface language.

#include "core/LangueTextes.h"   // LangueTextes, LangueTextesDemarrage
#include "core/MiseEnForme.h"   // SeparateurDeuxPoints, set here

#include <QString>
#include <cstdint>

namespace GestionLangue {

// The code of a language number: 0 "XX", 1 "FR", 2 "US", 3 "IT", 4 "SP", 5 "DE", 6 "AR";
// "" outside 0..6.
QString CodeLangue(int16_t langue);
// The number of a code (upper-cased first); 0 for anything else, "XX" included.
int16_t IndexLangue(const QString& code);

// The language the environment asks for (core/LangueEnvironnement.h, shared with the tools
// program).
int16_t LangueEnvironnement();

// Chooses the language once at start: command-line switch, else the stored setting (the tools
// program's choice, or the last start's), else the environment's language, else a guess from the
// files of the program folder; loads its library, installs Qt's translations and stores the
// choice.
void ChoisirLangue();
// The colon that ends a label in the interface language: ":" in English, " :" in the others.
void AppliquerSeparateurDeuxPoints();

// Installs Qt's own translations (qtbase_<fr|en|it|es>.qm of Qt's translations folder) for the
// interface language in place of those installed before; false, and nothing installed, when there
// is no application object, no Qt language for the interface language or no such file (no error:
// Qt's dialogs then speak English).
bool ChargerTraductionsQt();

}  // namespace GestionLangue
