/*
 * Cuts texts at their first NUL and joins parts with a comma, adding no separator beside an empty
 * part.
 */
#include "core/TextesCourts.h"

namespace AS1632 {

QString AvantZero(const QString& texte)
{
    const qsizetype p = texte.indexOf(QChar(0));
    return p < 0 ? texte : texte.left(p);
}

// Cutting before trimming also removes the blanks that stood just before the NUL.
QString TrimZeroTerm(const QString& texte) { return AvantZero(texte).trimmed(); }

QString AjouterVirgule(const QString& texte) { return texte.isEmpty() ? QString() : QStringLiteral(", ") + texte; }

QString JoindreVirgule(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() ? a + QStringLiteral(", ") + b : a + b;
}

}  // namespace AS1632
