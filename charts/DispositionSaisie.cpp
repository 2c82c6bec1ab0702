/*
 * Works out where each control of the two entry forms stands, using a table read once from a
 * compiled-in resource and kept for the life of the program. Dessin is the lookup by control name,
 * and the positions, date boxes, scroll bars and column offset start from the rectangles it
 * returns. Lengths stay in twips until Pixels converts them. CouperLegende uses none of this: it
 * splits a caption into lines with a measuring function given by the caller.
 */
#include "charts/DispositionSaisie.h"

#include "core/LigneCommande.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Places {
    std::optional<QRect> complete, simplifiee;
};

// Reads four cells from debut as left, top, width and height. A "-" in the first cell means that
// this form lacks the control, which is not the same as a rectangle of zeros.
std::optional<QRect> Lire(const QStringList& c, int debut)
{
    if (c.size() < debut + 4 || c[debut] == QLatin1String("-")) return std::nullopt;
    return QRect(c[debut].toInt(), c[debut + 1].toInt(), c[debut + 2].toInt(), c[debut + 3].toInt());
}

const QHash<QString, Places>& Table()
{
    static const QHash<QString, Places> table = [] {
        QHash<QString, Places> t;
        QFile f(QStringLiteral(":/saisie/DispositionSaisie.tsv"));
        // If the resource cannot be opened, the empty table is kept and not retried: Dessin then
        // finds nothing and the column offset is 0.
        if (!f.open(QIODevice::ReadOnly)) return t;
        for (const QByteArray& ligne : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(ligne).trimmed();
            if (l.isEmpty() || l.startsWith(u'#')) continue;
            const QStringList c = l.split(u'\t');
            // A row needs nine cells: the name, four numbers for the full form from cell 1 and
            // four for the simplified form from cell 5.
            if (c.size() < 9) continue;
            t.insert(c[0], Places{Lire(c, 1), Lire(c, 5)});
        }
        return t;
    }();
    return table;
}

// Left edge of the column of a level: 0 for the natal level.
int DebutColonne(int niveau, bool simplifiee) { return niveau * DispositionSaisie::DecalageColonne(simplifiee); }

// Left of the box of field k and its width.
void Case(int k, int niveau, bool simplifiee, const QString& ordre, int& gauche, int& largeur)
{
    // Boxes are laid from left to right with 192 twips between them. Full form, level 0, order
    // JMA: day at 120, month at 120 + 400 + 192 = 712, year at 1304, and hours at 1304 + 652 + 192
    // = 2148, since the year box is wider.
    int x = (simplifiee ? 255 + 60 : 120) + DebutColonne(niveau, simplifiee);
    const QString lettres = ordre.left(3) + QStringLiteral("hms");
    for (QChar c : lettres) {
        // Letter case matters here: M is the month and m the minutes.
        const int champ = c == u'J' ? 0 : c == u'M' ? 1 : c == u'A' ? 2 : c == u'h' ? 3 : c == u'm' ? 4 : 5;
        const int w = champ == 2 ? (simplifiee ? 717 : 652) : (simplifiee ? 440 : 400);
        if (champ == k) {
            gauche = x;
            largeur = w;
            return;
        }
        x += w + 192;
    }
    // Reached when the order has no letter for field k, as for the year with "JM": the width of 0
    // marks a box that is not there.
    gauche = x;
    largeur = 0;
}

}  // namespace

namespace DispositionSaisie {

std::optional<QRect> Dessin(const QString& controle, bool simplifiee)
{
    const auto it = Table().constFind(controle);
    if (it == Table().constEnd()) return std::nullopt;
    return simplifiee ? it->simplifiee : it->complete;
}

int DecalageColonne(bool simplifiee)
{
    const std::optional<QRect> ligne = Dessin(QStringLiteral("Line1"), simplifiee);
    return ligne ? ligne->left() + 60 : 0;
}

std::optional<QRect> Position(const QString& controle, int niveau, bool simplifiee)
{
    std::optional<QRect> r = Dessin(controle, simplifiee);
    if (r) r->translate(DebutColonne(niveau, simplifiee), 0);
    return r;
}

QRect CaseDate(int k, int niveau, bool simplifiee, const QString& ordreDate)
{
    int gauche = 0, largeur = 0;
    Case(k, niveau, simplifiee, ordreDate, gauche, largeur);
    // Only the top and height come from the design; the left and width come from Case, because
    // they change with the date order.
    const QRect d = Dessin(QStringLiteral("Txts"), simplifiee).value_or(QRect());
    return QRect(gauche, d.top(), largeur, d.height());
}

QRect BarreDate(int k, int niveau, bool simplifiee, const QString& ordreDate)
{
    int gauche = 0, largeur = 0;
    Case(k, niveau, simplifiee, ordreDate, gauche, largeur);
    const QRect b = Dessin(QStringLiteral("BV1S"), simplifiee).value_or(QRect());
    // The bar touches the right edge of its box, so it stands in the gap that Case leaves before
    // the next one.
    return QRect(gauche + largeur, b.top(), b.width(), b.height());
}

bool HautsAgrandis(bool simplifiee) { return !simplifiee && CodeDemarrage == 45; }

int Agrandir(int twips, bool simplifiee)
{
    return HautsAgrandis(simplifiee) ? static_cast<int>(std::lround(twips * 1.2)) : twips;
}

QString LegendeDecalageCourte(const QString& legende)
{
    if (legende.size() <= 12) return legende;
    const qsizetype h = legende.lastIndexOf(u'h');
    if (h < 0) return legende;
    // The search for the blank runs backwards from the last "h": "Offset GMT +5h 30m" gives "+5h
    // 30m". With no blank before it, lastIndexOf gives -1 and the whole text is kept.
    return legende.mid(legende.lastIndexOf(u' ', h) + 1);
}

// There are 1440 twips to the inch, so 120 twips at 96 DPI make 8 pixels.
int Pixels(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace DispositionSaisie

namespace DispositionSaisie {

QStringList CouperLegende(const QString& texte, int largeur, int lignes,
                          const std::function<int(const QString&)>& mesure) {
    const QString simple = texte.simplified();
    if (mesure(simple) <= largeur) return {simple};
    const QStringList mots = simple.split(u' ', Qt::SkipEmptyParts);
    const int n = int(mots.size());
    auto ligne = [&](int debut, int fin) { return mots.mid(debut, fin - debut).join(u' '); };
    // pire[k][i]: the widest line when the first i words make k lines, kept as small as can be.
    constexpr int kInfini = std::numeric_limits<int>::max();
    // Line counts are tried in rising order, so the first that fits is the smallest. A single word
    // that is too wide never enters the loop and gives an empty list.
    for (int k = 2; k <= std::min(lignes, n); ++k) {
        std::vector<std::vector<int>> pire(size_t(k + 1), std::vector<int>(size_t(n + 1), kInfini));
        std::vector<std::vector<int>> coupe(size_t(k + 1), std::vector<int>(size_t(n + 1), 0));
        // Only zero words in zero lines is a valid start, which forces the first line to begin at
        // the first word.
        pire[0][0] = 0;
        for (int j = 1; j <= k; ++j)
            for (int i = j; i <= n; ++i)
                for (int d = j - 1; d < i; ++d) {
                    if (pire[size_t(j - 1)][size_t(d)] == kInfini) continue;
                    // The last line takes words d to i - 1, and the lines before it are already at
                    // their best. With words 3, 4 and 5 wide and blanks of 1, two lines cut at d =
                    // 1 give max(3, 10) = 10 and at d = 2 give max(8, 5) = 8, so d = 2 is kept.
                    const int v = std::max(pire[size_t(j - 1)][size_t(d)], mesure(ligne(d, i)));
                    if (v < pire[size_t(j)][size_t(i)]) {
                        pire[size_t(j)][size_t(i)] = v;
                        coupe[size_t(j)][size_t(i)] = d;
                    }
                }
        if (pire[size_t(k)][size_t(n)] > largeur) continue;
        QStringList resultat;
        // The cuts are read from the last line back to the first, each one telling how many words
        // remain for the lines above, hence the prepend.
        for (int j = k, i = n; j > 0; --j) {
            const int d = coupe[size_t(j)][size_t(i)];
            resultat.prepend(ligne(d, i));
            i = d;
        }
        return resultat;
    }
    return {};
}

}  // namespace DispositionSaisie
