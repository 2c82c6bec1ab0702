// The help topic table (SujetsAide.tsv) read from any text, then every number it may hold looked up,
// and the page of a few numbers searched for in a help folder: nothing may crash, and no page name
// read may lead outside the help folder.
#include "OutilsFuzz.h"
#include "help/SujetsAide.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    AIDEWIN::TableSujets t;
    QString erreur;
    const bool lu = t.Lire(texte, &erreur);
    if (!lu && erreur.isEmpty()) std::abort();
    for (int32_t n : {1, 78, 241, 9301, 9400, 19020, 99999}) {
        const QString page = t.PageOuDefaut(n, n % 2 == 0);
        if (page.isEmpty()) std::abort();
        const QString chemin = AIDEWIN::CheminPage(OutilsFuzz::Dossier(), QStringLiteral("HELP.HLP"), page);
        if (!chemin.isEmpty() && !chemin.startsWith(OutilsFuzz::Dossier())) std::abort();
    }
    for (const QString& p : t.Pages())
        if (p.contains(u'/') || p.contains(u'\\')) std::abort();
    return 0;
}
