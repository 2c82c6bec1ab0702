/*
 * Turns a birth date and two names into letter totals, a life path and a personal year.
 * CalculerNombres takes the date from chart slot 0 and overwrites Resultats with what NombresDe
 * returns; NombresDe itself writes no shared state, so it also serves for a date from elsewhere.
 * AjouterLettres runs once per name and adds to the same totals.
 */
#include "texts/Numerologie.h"

#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"

#include <cmath>
#include <cstdlib>

namespace Numero {

namespace {

constexpr char kValeursLettres[] = "12345678912345678912345678";
constexpr char kVoyelles[] = "1...1...1.....1.....1...1.";

void AjouterLettres(Nombres& r, const QString& texte, bool nomDeFamille)
{
    const QString t = MiseEnForme::SansAccents(1, texte.trimmed().toUpper());
    for (const QChar c : t) {
        if (c < u'A' || c > u'Z') continue;
        const int i = c.unicode() - u'A';
        const int v = kValeursLettres[i] - '0';
        r.TotalLettres += v;
        (nomDeFamille ? r.TotalNom : r.TotalPrenom) += v;
        (kVoyelles[i] == '1' ? r.TotalVoyelles : r.TotalConsonnes) += v;
        ++r.ComptesValeurs[size_t(v)];
    }
}

}  // namespace

int32_t SommeChiffres(int32_t n)
{
    int64_t m = std::llabs(int64_t(n));
    int32_t s = 0;
    while (m > 0) {
        s += int32_t(m % 10);
        m /= 10;
    }
    return s;
}

int32_t Reduire(int32_t n)
{
    while (n > 9 && n != 11 && n != 22) n = SommeChiffres(n);
    return n;
}

int32_t RacineNumerique(int32_t n)
{
    if (n <= 9) return n;
    const int32_t r = n % 9;
    return r == 0 ? 9 : r;
}

int32_t ReduireAnnee(int32_t n)
{
    const QString t = QString::number(n);
    if (t.size() < 2) return n;
    return t.left(t.size() - 2).toInt() + RacineNumerique(t.right(2).toInt());
}

int32_t IndexTexteNombre(int32_t n) { return n == 11 ? 10 : n == 22 ? 11 : n; }

Nombres NombresDe(int32_t an, int32_t mois, int32_t jour, const QString& nom, const QString& prenom, int32_t annee)
{
    Nombres r;
    r.CheminDeVie = Reduire(jour * 1000000 + mois * 10000 + an);
    // The two sums can part at 11 or 22, and the higher one is kept: 29 June 2001 gives 29062001,
    // digits 20, then 2, while 29 + 6 + 2001 = 2036 gives 11.
    if (const int32_t autre = Reduire(mois + jour + an); autre > r.CheminDeVie) r.CheminDeVie = autre;
    AjouterLettres(r, nom, true);
    AjouterLettres(r, prenom, false);
    // Year 2024 with month 5 and day 17 makes 2046: 20 plus the root of 46, which is 1, gives 21,
    // then 3.
    r.AnneePersonnelle = RacineNumerique(ReduireAnnee(annee + mois + jour));
    return r;
}

void CalculerNombres(const QString& nom, const QString& prenom, int32_t annee)
{
    double jour = JourJulienSlot[0];
    // An offset of 99 is not applied; any other is in hours and becomes a fraction of a day.
    if (DecalageUTSlot[0] != 99) jour += DecalageUTSlot[0] / 24.0;
    GestionDate::GetDat0(4, CalendrierSlot[0], jour);
    Resultats = NombresDe(int32_t(AnneeDat), int32_t(MoisDat), int32_t(JourDat), nom, prenom, annee);
}

}  // namespace Numero
