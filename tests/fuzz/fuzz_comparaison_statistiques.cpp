// The comparison of two statistics result files over arbitrary contents: the input is cut at its
// first form feed into the observed and the control file (the whole input serves as both when it
// holds none). Whatever the files hold, the comparison ends with messages or a table whose rows all
// have the heading's number of cells; a file compared with itself gives no deviation but 0. The
// entry criteria typed in the selection dialog are read from the same text: an accepted criterion
// never carries a quote or a colon of the typed code.

#include "OutilsFuzz.h"
#include "statistics/ComparaisonStatistiques.h"
#include "statistics/ModelesConditions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype saut = texte.indexOf(u'\f');
    const QString observe = saut < 0 ? texte : texte.left(saut);
    const QString temoin = saut < 0 ? texte : texte.mid(saut + 1);
    const auto verifier = [](const GENSTT::ResultatComparaison& r) {
        if (!r.valide) return;
        for (const QStringList& l : r.lignes)
            if (l.size() != std::max<qsizetype>(1, r.entete.size())) std::abort();
    };
    verifier(GENSTT::Comparer(observe, temoin));
    const GENSTT::ResultatComparaison meme = GENSTT::Comparer(observe, observe);
    verifier(meme);
    if (meme.valide)
        for (const QStringList& l : meme.lignes)
            for (qsizetype i = 1; i < l.size(); ++i)
                if (l[i] != QStringLiteral(" 0") && l[i] != QStringLiteral("< 0>") && l[i] != QStringLiteral("?"))
                    std::abort();
    const QString code = texte.left(40);
    for (const int16_t genre : {int16_t(20), int16_t(24), int16_t(25)}) {
        QString condition;
        if (GENSTT::CritereSaisie(genre, code, texte.mid(40, 3), QStringLiteral("/q/Essai.QR1"), condition)
            && (code.contains(u'"') || code.contains(u':')))
            std::abort();
    }
    return 0;
}
