#pragma once
// The choice of the interface language at start-up, and the conversions between language
// numbers and two-letter codes used in file names all over the program.

#include "core/MiseEnForme.h"   // SeparateurDeuxPoints, set here

#include <QString>
#include <cstdint>

// The language of the interpretation texts, and the one chosen at start.
inline int16_t LangueTextes = 0;
inline int16_t LangueTextesDemarrage = 0;

namespace GestionLangue {

// The code of a language number: 0 "XX", 1 "FR", 2 "US", 3 "IT", 4 "SP", 5 "DE", 6 "AR";
// "" outside 0..6.
QString CodeLangue(int16_t langue);
// The number of a code (upper-cased first); 0 for anything else, "XX" included.
int16_t IndexLangue(const QString& code);

// Chooses the language once at start: command-line switch, else stored setting, else a guess
// from the files of the program folder; loads its library and stores the choice.
void ChoisirLangue();

}  // namespace GestionLangue
