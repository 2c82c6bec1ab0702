// Numerology from any typed names and year: the family name and the first name are the input's
// first two lines, the year and the birth date come from its first bytes. The totals always
// agree (all letters = family + first name = vowels + other letters = the sum of the counted
// values), the life path is 1 to 9, 11 or 22, and the reductions end where they should.
#include "OutilsFuzz.h"
#include "texts/Numerologie.h"

#include <QStringList>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    int32_t nombres[4] = {2026, 1990, 5, 15};
    for (int32_t& n : nombres) {
        if (size < 4) break;
        std::memcpy(&n, data, 4);
        data += 4;
        size -= 4;
    }
    // The program's dates: a year within a few millennia, a month and a day of the calendar.
    const int32_t annee = nombres[0] % 10000, an = nombres[1] % 10000;
    const int32_t mois = 1 + std::abs(nombres[2] % 12), jour = 1 + std::abs(nombres[3] % 31);
    const QStringList lignes = OutilsFuzz::Texte(data, size).split(u'\n');
    const Numero::Nombres r =
        Numero::NombresDe(std::abs(an), mois, jour, lignes.value(0), lignes.value(1), std::abs(annee));
    if (r.TotalLettres != r.TotalNom + r.TotalPrenom || r.TotalLettres != r.TotalVoyelles + r.TotalConsonnes)
        std::abort();
    int32_t somme = 0;
    for (int v = 1; v <= 9; ++v) {
        if (r.ComptesValeurs[size_t(v)] < 0) std::abort();
        somme += v * r.ComptesValeurs[size_t(v)];
    }
    if (somme != r.TotalLettres || r.ComptesValeurs[0] != 0) std::abort();
    if (!((r.CheminDeVie >= 1 && r.CheminDeVie <= 9) || r.CheminDeVie == 11 || r.CheminDeVie == 22)) std::abort();
    if (r.AnneePersonnelle < 1 || r.AnneePersonnelle > 9) std::abort();
    for (const int32_t n : {r.TotalLettres, r.TotalNom, r.TotalVoyelles, nombres[0] & 0x7fffffff}) {
        const int32_t k = Numero::Reduire(n);
        if (!((k >= 0 && k <= 9) || k == 11 || k == 22)) std::abort();
        if (Numero::RacineNumerique(Numero::ReduireAnnee(n)) != Numero::RacineNumerique(n)) std::abort();
    }
    return 0;
}
