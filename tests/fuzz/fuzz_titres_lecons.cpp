// The titles file of the lessons read from any text as the lesson menu, for French and another
// language and for each default count: nothing may crash, every item's place lies within the count
// and the titles, the number of lessons is the default or the number of items (eight or more), and
// the title of a lesson from any text holds no line end.
#include "OutilsFuzz.h"
#include "help/Cours.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int defaut : {0, 7, 15, 16}) {
        for (bool francais : {false, true}) {
            const Cours::MenuLecons m = Cours::LireTitres(texte, defaut, francais, QStringLiteral("Leçon n°|1"));
            int precedente = 0;
            for (const Cours::ArticleLecon& a : m.articles) {
                if (a.place < 1 || a.place > defaut || a.place <= precedente) std::abort();
                precedente = a.place;
            }
            const int n = int(m.articles.size());
            if (m.nombreLecons != (n >= 8 ? n : defaut)) std::abort();
        }
    }
    const QString titre = Cours::TitreLecon(texte);
    if (titre.contains(u'\n') || titre.contains(u'\r') || titre.contains(u'\t')) std::abort();
    (void)Cours::TitresAJour(texte, QStringLiteral("2026-12-16 10:00:00"));
    return 0;
}
