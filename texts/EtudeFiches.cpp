/*
 * Collects text keys in order and, in a dated study, settles each key's variant number at the
 * moment it is appended. Memo asks GetDatesVariantesMax for the number of variants, compares the
 * new card with earlier ones and stores the number in NumTxt at the same index as the key; GetClef
 * joins the two on reading. InitListe sizes both arrays and clears InitNumTxt and TexteDuJour, so
 * those two must be set after it and before the first Memo.
 */
#include "texts/EtudeFiches.h"

#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"

#include <array>

namespace {

// The variant counts of the dated text keys: for a first point (row) and a second point
// (column SOL .. PLU), the number of variants of the harmonious and of the dissonant key.
struct LigneVariantes {
    const char* premier;
    std::array<int16_t, 10> harmonieux;
    // A count of 0, as for SOL MER --- in the health table, reads the same as an unknown key.
    std::array<int16_t, 10> dissonants;
};

// The position of a name here is the index into both count arrays, so a change of order would
// shift the counts of the three tables.
constexpr std::array<const char*, 10> kSecondsVariantes{"SOL", "LUN", "MER", "VEN", "MAR",
                                                        "JUP", "SAT", "URA", "NEP", "PLU"};

const LigneVariantes kVariantesAmour[] = {
    {"ASC", {4, 7, 8, 9, 2, 10, 6, 7, 4, 6}, {5, 6, 7, 9, 6, 5, 5, 6, 6, 3}},
    {"LUN", {9, 12, 11, 11, 8, 10, 10, 10, 11, 11}, {7, 11, 11, 6, 8, 8, 10, 11, 11, 10}},
    {"VEN", {6, 12, 7, 7, 8, 10, 10, 10, 10, 10}, {6, 11, 7, 7, 8, 10, 10, 10, 10, 10}},
};
const LigneVariantes kVariantesSante[] = {
    {"ASC", {7, 2, 2, 3, 6, 2, 2, 2, 2, 2}, {5, 5, 2, 2, 3, 2, 4, 2, 3, 6}},
    {"SOL", {4, 6, 8, 3, 4, 2, 2, 3, 3, 3}, {2, 9, 0, 2, 4, 2, 5, 2, 4, 3}},
    {"MAR", {3, 2, 2, 3, 3, 2, 2, 3, 2, 3}, {2, 3, 3, 3, 2, 1, 3, 3, 2, 3}},
};
const LigneVariantes kVariantesProfession[] = {
    {"MC.", {6, 12, 8, 7, 8, 12, 12, 12, 12, 12}, {5, 12, 8, 9, 8, 12, 12, 12, 12, 12}},
    {"SOL", {1, 1, 1, 1, 2, 1, 1, 2, 3, 2}, {1, 1, 0, 1, 3, 4, 2, 2, 3, 2}},
    {"MER", {5, 12, 6, 7, 8, 10, 10, 10, 10, 10}, {6, 12, 7, 7, 8, 10, 10, 10, 10, 11}},
    {"MAR", {2, 2, 3, 2, 2, 3, 4, 4, 3, 4}, {3, 2, 2, 2, 2, 4, 4, 4, 4, 4}},
};

// For "ASC JUP +++" in the love table, the row ASC and column 5 of the harmonious counts give 10.
template <size_t N>
int16_t ChercherVariantes(const LigneVariantes (&table)[N], const QString& reste)
{
    // reste: "P1 P2 +++" or "P1 P2 ---", compared whole.
    if (reste.size() != 11 || reste[3] != u' ' || reste[7] != u' ') return 0;
    const QString grade = reste.mid(8);
    const bool harmonieux = grade == QLatin1String("+++");
    if (!harmonieux && grade != QLatin1String("---")) return 0;
    for (const LigneVariantes& l : table) {
        if (reste.left(3) != QLatin1String(l.premier)) continue;
        for (size_t c = 0; c < kSecondsVariantes.size(); ++c)
            if (reste.mid(4, 3) == QLatin1String(kSecondsVariantes[c]))
                return harmonieux ? l.harmonieux[c] : l.dissonants[c];
        return 0;
    }
    return 0;
}

}  // namespace

void ZvFiche::InitListe(int16_t nbFicheMax)
{
    NbFicheMax = nbFicheMax < 0 ? int16_t(0) : nbFicheMax;
    // One entry more than the bound: cards start at index 1 and entry 0 stays empty.
    Clefs = QStringList(NbFicheMax + 1);
    NumTxt.assign(size_t(NbFicheMax) + 1, 0);
    NbFiches = 0;
    InitNumTxt = 0;
    TexteDuJour = 0;
}

int16_t ZvFiche::GetDatesVariantesMax(const QString& clef)
{
    const QString k = clef.startsWith(u'_') ? clef.mid(1) : clef;
    const QString debut = k.left(4);
    if (debut == QLatin1String("AUCU")) return 4;
    const QString reste = k.mid(4);
    if (debut == QLatin1String("AMO ")) return ChercherVariantes(kVariantesAmour, reste);
    if (debut == QLatin1String("SAN ")) return ChercherVariantes(kVariantesSante, reste);
    if (debut == QLatin1String("PRO ")) return ChercherVariantes(kVariantesProfession, reste);
    return 0;
}

void ZvFiche::Memo(const QString& clef)
{
    // A list never set up has bound 0 and stops here, which keeps the indexing below within the
    // arrays.
    if (NbFiches >= NbFicheMax) return;
    ++NbFiches;
    const int k = NbFiches;
    Clefs[k] = clef;
    NumTxt[size_t(k)] = 0;
    if (!clef.startsWith(u'_') || Etude != 2) return;

    int16_t& numero = NumTxt[size_t(k)];
    if (InitNumTxt <= 0) {
        // In order of appearance: the last earlier card of the same key, the one just before
        // the new card left out.
        numero = 1;
        for (int i = k - 2; i >= 0; --i) {
            if (Clefs[i] != clef) continue;
            numero = int16_t(NumTxt[size_t(i)] + 1);
            // A key with two variants, met again and again on non-adjacent cards, gets 1, 2, 1.
            // With a count of 0 it gets 1 each time.
            if (numero > GetDatesVariantesMax(clef)) numero = 1;
            break;
        }
        return;
    }
    numero = InitNumTxt;
    const int16_t m = GetDatesVariantesMax(clef);
    // An unknown key keeps InitNumTxt as it is; with a count of 0 the subtraction below would
    // never end. Otherwise 12 with 5 variants becomes 7, then 2.
    if (m <= 0) return;
    while (numero > m) numero = int16_t(numero - m);
    if (TexteDuJour != 0) return;
    // A variant already given to the same key earlier moves the new card on, at most L + 1 times.
    const int limite = clef == QLatin1String("_AUCUNTEXTE") ? 3 : 1;
    // The scan starts at card k - 2 and restarts after each move. With 4 variants and a start of
    // 3, earlier cards holding 3 and 4 move the new one to 4, then to 1; for an ordinary key that
    // second move ends the search, even if 1 is taken too.
    int j = 0;
    int i = k - 1;
    while (!(i < 1 || j > limite)) {
        --i;
        if (Clefs[i] == clef && NumTxt[size_t(i)] == numero) {
            ++numero;
            if (numero > m) numero = int16_t(numero - m);
            ++j;
            i = k - 1;
        }
    }
}

QString ZvFiche::GetClef(int16_t n) const
{
    if (n < 0 || n >= Clefs.size()) return {};
    const QString& c = Clefs[n];
    // The suffix depends on Etude at the time of reading, so Etude must stay the same from Memo to
    // here.
    if (c.startsWith(u'_') && Etude == 2)
        return c + u' ' + QString::number(NumTxt[size_t(n)]).rightJustified(2, u'0');
    return c;
}

int16_t ZvFiche::GetDatesNumTxt(int16_t n) const
{
    return n >= 0 && size_t(n) < NumTxt.size() ? NumTxt[size_t(n)] : int16_t(0);
}

bool ZvFiche::WriteFile(QString& dossier, QString* erreur) const
{
    if (dossier.size() > 1 && !dossier.endsWith(u'/')) dossier += u'/';
    QString texte;
    // The second bound covers a list never set up, which has not even entry 0.
    for (int i = 0; i <= NbFiches && i < Clefs.size(); ++i) texte += Clefs[i] + QStringLiteral("\r\n");
    return FichierUtilisateur::Ecrire(dossier + QStringLiteral("Liste.txt"), Cp1252::Encoder(texte), erreur) !=
           FichierUtilisateur::Resultat::Echec;
}
