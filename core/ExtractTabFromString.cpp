/*
 * Cuts one line at its commas into a fixed array that the object keeps between calls. Each parse
 * empties the array first, so a short line leaves no text from the one before it, and the
 * accessors test their index before touching the array.
 */
#include "core/ExtractTabFromString.h"

namespace {

bool EntreGuillemets(const QString& t)
{
    // The size test keeps a lone quote from matching as both ends.
    return t.size() >= 2 && t.front() == u'"' && t.back() == u'"';
}

}  // namespace

int16_t ExtractTabFromString::Extraire(const QString& ligne)
{
    for (QString& c : m_champs) c.clear();
    QString t = ligne;
    if (EntreGuillemets(t)) t = t.mid(1, t.size() - 2);
    int i = 0;
    qsizetype k;
    while (i < kNombreChamps - 1 && (k = t.indexOf(u',')) >= 0) {
        m_champs[i++] = t.left(k);
        t = t.mid(k + 1);
    }
    if (EntreGuillemets(t)) {
        t = t.mid(1, t.size() - 2);
    } else {
        const qsizetype q = t.indexOf(u'\'');
        if (q >= 0) {
            t = t.left(q);
            while (!t.isEmpty() && t.back() == u' ') t.chop(1);
        }
    }
    m_champs[i] = t;
    return static_cast<int16_t>(i);
}

void ExtractTabFromString::SetTabFromString(int i, const QString& texte)
{
    if (i >= 0 && i < kNombreChamps) m_champs[i] = texte;
}

QString ExtractTabFromString::GetTabFromString(int i) const
{
    return i >= 0 && i < kNombreChamps ? m_champs[i] : QString();
}
