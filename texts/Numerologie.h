#pragma once
// Numerology of a birth date and a name: the life path of the birth date of chart slot 0, the
// letter totals of the family name and the first name (all letters, the family name's, the first
// name's, the vowels', the other letters'), the count of letters of each value 1 to 9 (a value
// without letter is a missing number) and the personal year of a given year. The named numbers
// of a study are reductions of the totals: active (first name), expression (all letters),
// intimate (vowels), realisation (other letters), hereditary (family name).
//
// Letters A to Z are worth 1 to 9 in turn (A 1 .. I 9, J 1 .. R 9, S 1 .. Z 8); the vowels are
// A, E, I, O, U and Y. Accented capitals count as their plain letter; any other character counts
// nothing.
//
// Owns the results below (overwritten by each CalculerNombres); installs no hook.

#include <QString>
#include <array>
#include <cstdint>

namespace Numero {

struct Nombres {
    int32_t CheminDeVie = 0;       // 1 to 9, 11 or 22
    int32_t TotalLettres = 0;
    int32_t TotalNom = 0;
    int32_t TotalPrenom = 0;
    int32_t TotalVoyelles = 0;
    int32_t TotalConsonnes = 0;
    std::array<int16_t, 10> ComptesValeurs{};   // entries 1 to 9
    int32_t AnneePersonnelle = 0;  // 1 to 9
};
inline Nombres Resultats;

// The numbers of a family name, a first name and a year for the birth of chart slot 0.
void CalculerNombres(const QString& nom, const QString& prenom, int32_t annee);
// The same for a birth date given as year, month and day.
Nombres NombresDe(int32_t an, int32_t mois, int32_t jour, const QString& nom, const QString& prenom, int32_t annee);

// Digit sums until one digit, 11 or 22 (which end the reduction wherever they appear).
int32_t Reduire(int32_t n);
int32_t SommeChiffres(int32_t n);
// 9 or less unchanged; otherwise the remainder modulo 9, 9 for 0.
int32_t RacineNumerique(int32_t n);
// The number without its last two digits plus the digital root of those two digits.
int32_t ReduireAnnee(int32_t n);
// The text index of a number: 11 is 10, 22 is 11, any other value itself.
int32_t IndexTexteNombre(int32_t n);

}  // namespace Numero
