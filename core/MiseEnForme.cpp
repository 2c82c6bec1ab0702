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

namespace {

// The plain letter of each accented letter of Latin-1 (0: left as it is), for every letter and for
// capitals alone. Ÿ, the one folded letter outside Latin-1, is handled beside the table.
struct TablePlis {
    char16_t tous[256] = {};
    char16_t capitales[256] = {};
    constexpr TablePlis()
    {
        struct Groupe { const char16_t* lettres; char16_t plain; bool minuscule; };
        constexpr Groupe groupes[] = {
            {u"áàâäãå", u'a', true}, {u"ÁÀÂÃÄÅ", u'A', false}, {u"éèêë", u'e', true}, {u"ÉÈÊË", u'E', false},
            {u"íìîï", u'i', true},   {u"ÍÌÎÏ", u'I', false},   {u"óòôöõ", u'o', true}, {u"ÓÒÔÖÕ", u'O', false},
            {u"úùûü", u'u', true},   {u"ÚÙÛÜ", u'U', false},   {u"ýÿ", u'y', true},    {u"Ý", u'Y', false},
            {u"ç", u'c', true},      {u"Ç", u'C', false},      {u"ñ", u'n', true},     {u"Ñ", u'N', false},
        };
        for (const Groupe& g : groupes) {
            for (const char16_t* l = g.lettres; *l; ++l) {
                tous[*l] = g.plain;
                if (!g.minuscule) capitales[*l] = g.plain;
            }
        }
    }
};

constexpr TablePlis kPlis;
// The first code unit that can be folded: every text below it (plain ASCII) is returned as it is.
constexpr char16_t kPremierPli = u'\u00C0';
constexpr char16_t kYTrema = u'\u0178';

}  // namespace

QString SansAccents(int16_t majusculesSeules, const QString& texte)
{
    const char16_t* table = majusculesSeules != 0 ? kPlis.capitales : kPlis.tous;
    const char16_t* debut = reinterpret_cast<const char16_t*>(texte.constData());
    const qsizetype n = texte.size();
    qsizetype i = 0;
    while (i < n && debut[i] < kPremierPli) ++i;
    if (i == n) return texte;   // nothing to fold: the same (shared) text
    QString t = texte;
    char16_t* c = reinterpret_cast<char16_t*>(t.data());
    for (; i < n; ++i) {
        const char16_t u = c[i];
        if (u < kPremierPli) continue;
        if (u <= 0xFF) {
            if (const char16_t p = table[u]) c[i] = p;
        } else if (u == kYTrema) {
            c[i] = u'Y';
        }
    }
    return t;
}

}  // namespace MiseEnForme
