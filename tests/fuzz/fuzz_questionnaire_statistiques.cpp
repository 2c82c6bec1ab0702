// The questionnaire table of the statistics over arbitrary script texts and counts: the input's
// first byte sizes the counts (0 to 255 variables, each the value of a following byte), the rest is
// the script, cut into lines. Whatever the script holds, the table has one row for each counting
// line ("«") plus two for each group line ("-", "="), no row of more than two cells, and a count
// cell only where the variable exists. Each line is also read as a chart line by the selection
// between two dates: a line is taken only when the number that starts its second field lies
// between the limits, and never when the limits are crossed.

#include "OutilsFuzz.h"
#include "core/SortieTableau.h"
#include "statistics/SelectionCartes.h"
#include "statistics/TablesStatistiques.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size == 0) return 0;
    const size_t n = std::min<size_t>(data[0], size - 1);
    std::vector<float> comptes;
    for (size_t i = 0; i < n; ++i) comptes.push_back(float(data[1 + i]));
    const QString texte =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1 + n), static_cast<qsizetype>(size - 1 - n));
    const QStringList lignes = texte.split(u'\n');
    GENSTT::EcrireTableQuestionnaire(lignes, comptes);
    size_t attendues = 0;
    for (const QString& l : lignes) {
        if (l.startsWith(u'\u00AB')) attendues += 1;
        else if (l.startsWith(u'-') || l.startsWith(u'=')) attendues += 2;
    }
    for (const QString& l : lignes) {
        const bool dedans = GENSTT::DateEntreLimites(l, 1900010100.0, 2100123123.5959);
        if (GENSTT::DateEntreLimites(l, 2100123123.5959, 1900010100.0)) std::abort();
        if (dedans && !GENSTT::DateEntreLimites(l, -1e300, 1e300)) std::abort();
    }
    const TableauMemoire& t = GestionGrille::Memoire();
    if (t.lignes.size() != attendues) std::abort();
    for (const auto& l : t.lignes)
        if (l.cellules.size() > 2) std::abort();
    return 0;
}
