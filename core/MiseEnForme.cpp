// Small text routines: brackets and quotes, first replacement, suffix, digits, accents.

#include "core/MiseEnForme.h"

#include "core/Vb.h"

namespace MiseEnForme {

QString VirguleEnPoint(const QString& texte)
{
    QString t = texte;
    const auto k = t.indexOf(u',');
    if (k >= 0) t[k] = u'.';
    return t;
}

QString RemplacerPremier(const QString& texte, const QString& cherche, const QString& remplacement)
{
    const int k = Vb::InStr(texte, cherche);
    if (k == 0) return texte;
    return Vb::Left(texte, k - 1) + remplacement + Vb::Mid(texte, k + static_cast<int>(cherche.size()));
}

QString OterSuffixe(const QString& texte, const QString& suffixe)
{
    if (!suffixe.isEmpty() && texte.endsWith(suffixe, Qt::CaseSensitive))
        return texte.left(texte.size() - suffixe.size());
    return texte;
}

QString EntreParentheses(const QString& texte)
{
    return texte.isEmpty() ? QString() : QStringLiteral(" (") + texte + QStringLiteral(")");
}

QString EntreGuillemets(const QString& texte)
{
    return QStringLiteral(" \"") + texte + QStringLiteral("\"");
}

QString OterGuillemets(const QString& texte)
{
    QString t = texte;
    if (t.startsWith(u'"')) t.remove(0, 1);
    if (t.endsWith(u'"')) t.chop(1);
    return t;
}

QString OterGuillemetsVariant(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.startsWith(u'"') && t.endsWith(u'"')) return t.size() >= 2 ? t.mid(1, t.size() - 2) : QString();
    return t;
}

QString OterChiffres(const QString& texte)
{
    QString t;
    t.reserve(texte.size());
    for (QChar c : texte)
        if (c < u'0' || c > u'9') t += c;
    return t;
}

QString SansAccents(int16_t majusculesSeules, const QString& texte)
{
    struct Pli { const char16_t* lettres; char16_t plain; bool minuscule; };
    static const Pli plis[] = {
        {u"áàâäãå", u'a', true}, {u"ÁÀÂÃÄÅ", u'A', false}, {u"éèêë", u'e', true}, {u"ÉÈÊË", u'E', false},
        {u"íìîï", u'i', true},   {u"ÍÌÎÏ", u'I', false},   {u"óòôöõ", u'o', true}, {u"ÓÒÔÖÕ", u'O', false},
        {u"úùûü", u'u', true},   {u"ÚÙÛÜ", u'U', false},   {u"ýÿ", u'y', true},    {u"ÝŸ", u'Y', false},
        {u"ç", u'c', true},      {u"Ç", u'C', false},      {u"ñ", u'n', true},     {u"Ñ", u'N', false},
    };
    QString t = texte;
    for (qsizetype i = 0; i < t.size(); ++i) {
        for (const Pli& p : plis) {
            if (p.minuscule && majusculesSeules != 0) continue;
            if (QStringView(p.lettres).contains(t[i])) {
                t[i] = QChar(p.plain);
                break;
            }
        }
    }
    return t;
}

}  // namespace MiseEnForme
