/*
 * Turns a table grid into tab-separated text, RTF or an HTML table, and prints the table held in
 * memory as plain text. Tsv, Rtf and Html each read a Source whose grid pointer may be null (the
 * result is then empty), drop hidden columns by one shared test and take cell contents from
 * TexteExport, which replaces font glyphs by Unicode symbols or words. Rtf makes two passes, since
 * its colour table has to precede the cells that refer to it. ExporterTableauTexte takes no
 * Source: it walks GestionGrille::Memoire() and sends the text to the PO output.
 */
#include "tables/ExportTableau.h"

#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/PointeurOccupe.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "tables/LectureCellules.h"
#include "tables/ModeleGrille.h"
#include "tables/SortieListe.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ExportTableau {

namespace {

// A column is hidden by code -1 or by a width of 0 or less. One with no entry in either list
// counts as visible. The grid is dereferenced unchecked, so callers test it for null first.
bool Visible(const Source& s, int c)
{
    const GrilleTableau& g = *s.grille;
    if (static_cast<size_t>(c) < g.codes.size() && g.codes[static_cast<size_t>(c)] == -1) return false;
    return static_cast<size_t>(c) >= s.largeurs.size() || s.largeurs[static_cast<size_t>(c)] > 0;
}

// The Unicode symbol of one glyph character; a null character when it has none.
QChar SymboleUnicode(char16_t c)
{
    // Symbol fonts may place their glyphs at U+F000 to U+F0FF; these fold onto 0 to 255, so 0xF041
    // and 0x41 are treated as the same glyph.
    const int k = c >= 0xF000 && c <= 0xF0FF ? c - 0xF000 : c;
    if (k == u' ') return QChar(u' ');
    // The retrograde glyph comes from a setting, so it is compared before the general decoder,
    // after the same folding. A setting that is empty or longer than one character skips the test.
    if (!GlypheRetrograde.isEmpty() && GlypheRetrograde.size() == 1) {
        const int r = GlypheRetrograde[0].unicode();
        if (k == (r >= 0xF000 ? r - 0xF000 : r)) return QChar(0x211E);
    }
    if (k > 255) return {};
    // Both start outside the ranges tested below, so a glyph that is neither one of the twelve
    // signs nor one of the first ten points ends as a null character. Sign 0 gives U+2648 and sign
    // 11 gives U+2653.
    int16_t point = -1, signe = -99;
    GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(k), point, signe);
    static constexpr char16_t kPoints[] = {0x2609, 0x263D, 0x263F, 0x2640, 0x2642,
                                           0x2643, 0x2644, 0x2645, 0x2646, 0x2647};
    if (signe >= 0 && signe < 12) return QChar(static_cast<char16_t>(0x2648 + signe));
    if (point >= 0 && point < 10) return QChar(kPoints[point]);
    return {};
}

// The Windows-1252 byte of a character (128 to 255), -1 when it has none (Unicode's CP1252.TXT).
int OctetCp1252(char16_t u)
{
    // From 0xA0 to 0xFF the code page and Unicode agree, so the character is its own byte; the
    // table is needed just for the 0x80 to 0x9F block.
    if (u >= 0xA0 && u <= 0xFF) return u;
    static constexpr std::pair<char16_t, int> kTable[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    for (const auto& [c, o] : kTable)
        if (c == u) return o;
    return -1;
}

// Gives 7 for right, 4 for centre and 1 for left, the codes Rtf and Html test. A column without an
// entry falls to left.
int Alignement(const GrilleTableau& g, int c)
{
    const int8_t a = static_cast<size_t>(c) < g.alignements.size() ? g.alignements[static_cast<size_t>(c)] : -1;
    return a == 1 ? 7 : a == 2 ? 4 : 1;
}

// The cell's size is a factor on the table's text size, and 0 or less means no change: 10 with a
// factor of 1.5 gives 15.
double TailleCellule(const Source& s, const CelluleGrille& c)
{
    return s.tailleTexte * (c.taille > 0 ? c.taille : 1.0f);
}

}  // namespace

// A cell holding just "." exports as empty, and ordinary text passes unchanged. A symbol cell is
// converted glyph by glyph, all or nothing: one glyph without a Unicode symbol discards the
// partial result, and the whole cell goes through LectureCellules instead. Cells marked symbole2
// go there directly.
QString TexteExport(const GrilleTableau& grille, int ligne, int colonne)
{
    const CelluleGrille& c = grille.cellule(static_cast<size_t>(ligne), static_cast<size_t>(colonne));
    QString texte = TexteAfficheCellule(c.texte);
    if (texte.trimmed() == QLatin1String(".")) return {};
    if (!c.symbole || c.arial) return texte;
    if (!c.symbole2) {
        QString r;
        bool tout = true;
        for (QChar ch : texte) {
            const QChar u = SymboleUnicode(ch.unicode());
            if (u.isNull()) {
                tout = false;
                break;
            }
            r += u;
        }
        if (tout) return r;
    }
    QString reste = texte;
    return LectureCellules::TexteCellule(grille, 0, ligne, colonne, reste).trimmed();
}

QString Tsv(const Source& s, bool avecLegendes)
{
    QString r;
    if (s.grille == nullptr) return r;
    const GrilleTableau& g = *s.grille;
    if (avecLegendes)
        for (const QString& l : s.legendes)
            if (!l.trimmed().isEmpty()) r += l + QStringLiteral("\r\n");
    const int colonnes = g.nbColonnes();
    for (int l = 0; l < static_cast<int>(g.lignes.size()); ++l) {
        for (int c = 0; c < colonnes; ++c) {
            if (!Visible(s, c)) continue;
            QString texte = TexteExport(g, l, c);
            // With the separate symbol font a leading "+" would make a spreadsheet read a formula.
            if (FonteSymbolesA && texte.startsWith(u'+')) texte[0] = u'\'';
            r += texte;
            r += c == colonnes - 1 ? QStringLiteral("\r\n") : QStringLiteral("\t");
        }
        // The line end is normally written with the last column, so a hidden last column would
        // join this row to the next one without this.
        if (colonnes > 0 && !Visible(s, colonnes - 1)) r += QStringLiteral("\r\n");
    }
    if (!s.pied.isEmpty()) r += s.pied + QStringLiteral("\r\n");
    return r;
}

QByteArray EchapperRtf(const QString& texte)
{
    QByteArray r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const bool paire = texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate();
        const char16_t u = texte.at(i).unicode();
        if (u == u'\\') r += "\\'5c";
        else if (u == u'{') r += "\\'7b";
        else if (u == u'}') r += "\\'7d";
        else if (u == u'\t') r += "\\tab ";
        else if (u >= 32 && u < 128) r += static_cast<char>(u);
        else if (u < 32) r += ' ';
        else if (const int octet = paire ? -1 : OctetCp1252(u); octet >= 0)
            r += "\\'" + QByteArray::number(octet, 16).rightJustified(2, '0');
        else {
            // RTF's \uN takes a signed 16-bit unit; a character beyond U+FFFF is its two surrogates.
            for (int k = 0; k < (paire ? 2 : 1); ++k)
                r += "\\u" + QByteArray::number(static_cast<int16_t>(texte.at(i + k).unicode())) + '?';
            // The low surrogate was written with its partner, so the loop must step over it or it
            // would appear twice.
            if (paire) ++i;
        }
    }
    return r;
}

QByteArray Rtf(const Source& s)
{
    QByteArray r;
    if (s.grille == nullptr) return r;
    const GrilleTableau& g = *s.grille;
    const int colonnes = g.nbColonnes();
    const int lignes = static_cast<int>(g.lignes.size());
    // Every visible cell's colour, first seen first.
    std::vector<int32_t> couleurs;
    // Numbers start at 1 because the colour table opens with an empty entry, the automatic colour
    // 0. A return of 0 therefore also serves as "not yet listed".
    auto indexCouleur = [&](int32_t c) -> int {
        for (size_t i = 0; i < couleurs.size(); ++i)
            if (couleurs[i] == c) return static_cast<int>(i) + 1;
        return 0;
    };
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c)
            if (Visible(s, c)) {
                const int32_t k = g.cellule(static_cast<size_t>(l), static_cast<size_t>(c)).couleur & 0xFFFFFF;
                if (indexCouleur(k) == 0) couleurs.push_back(k);
            }
    const QByteArray fin = "\r\n";
    r += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1033" + fin;
    r += "{\\fonttbl{\\f0\\fswiss\\fcharset0 " + EchapperRtf(s.policeTexte) +
         ";}{\\f1\\fnil\\fprq2\\fcharset0 DejaVu Sans{\\*\\falt Segoe UI Symbol};}}" + fin;
    r += "{\\colortbl ;";
    // The red component sits in the low byte: 0x0080FF gives red 255, green 128, blue 0.
    for (int32_t c : couleurs)
        r += "\\red" + QByteArray::number(c & 255) + "\\green" + QByteArray::number((c >> 8) & 255) + "\\blue" +
             QByteArray::number((c >> 16) & 255) + ';';
    r += "}" + fin;
    r += "\\viewkind4\\uc1\\pard";
    int total = 0;
    // Tab stops are positions from the margin, not widths, hence the running total: visible widths
    // of 1200 and 800 give \tx1200 and \tx2000. A column without a width counts for 1200.
    for (int c = 0; c < colonnes; ++c)
        if (Visible(s, c)) {
            total += static_cast<size_t>(c) < s.largeurs.size() ? s.largeurs[static_cast<size_t>(c)] : 1200;
            r += "\\tx" + QByteArray::number(total);
        }
    r += fin;
    r += "\\cf0\\fs22\\plain\\i0\\ulnone " + fin;
    // The date line, the names in bold, a plain reset, then the other captions.
    for (int i = 0; i <= s.legendes.size(); ++i) {
        if (i == std::max(s.legendesEnTete, 0)) r += "\\plain " + fin;
        if (i == s.legendes.size()) break;
        const QString& l = s.legendes[i];
        if (l.trimmed().isEmpty()) continue;
        r += (i == s.legendeGrasse ? QByteArray("\\f0\\b ") : QByteArray("\\f0 ")) + EchapperRtf(l) + "\\par " + fin;
    }
    // The running format across cells and rows.
    int police = -1, couleur = 0, alignement = 1, taille = 22;
    bool gras = false, italique = false, souligne = false;
    for (int l = 0; l < lignes; ++l) {
        QByteArray ligne;
        // True when the row's text so far ends in a control word. A space must then come before
        // the cell's text, or "\b" followed by "Mars" would be read as the single word \bMars; the
        // reader swallows that space.
        bool delimiteur = false;
        for (int c = 0; c < colonnes; ++c) {
            if (!Visible(s, c)) {
                // A hidden last column still has to close the paragraph, since \par is otherwise
                // written with that column's text.
                if (c == colonnes - 1) {
                    ligne += "\\par";
                    delimiteur = true;
                }
                continue;
            }
            const CelluleGrille& k = g.cellule(static_cast<size_t>(l), static_cast<size_t>(c));
            const QString texte = TexteExport(g, l, c);
            // The symbol font is chosen from the exported text, not from the cell's flag alone: a
            // glyph cell that TexteExport turned into words stays in the text font.
            const int p = k.symbole && !k.arial && !texte.isEmpty() && texte[0].unicode() >= 0x2600 ? 1 : 0;
            if (p != police) {
                ligne += "\\f" + QByteArray::number(p);
                police = p;
                delimiteur = true;
            }
            // The mask must match the one used when the colours were collected, or the lookup
            // would miss.
            const int32_t kc = k.couleur & 0xFFFFFF;
            if (kc != couleur) {
                const int i = indexCouleur(kc);
                if (i > 0) {
                    ligne += "\\cf" + QByteArray::number(i);
                    delimiteur = true;
                }
                couleur = kc;
            }
            if (k.gras != gras) {
                ligne += k.gras ? "\\b" : "\\b0";
                gras = k.gras;
                delimiteur = true;
            }
            if (k.italique != italique) {
                ligne += k.italique ? "\\i" : "\\i0";
                italique = k.italique;
                delimiteur = true;
            }
            if (k.souligne != souligne) {
                ligne += k.souligne ? "\\ul" : "\\ulnone";
                souligne = k.souligne;
                delimiteur = true;
            }
            const int a = Alignement(g, c);
            if (a != alignement) {
                if (a == 7) ligne += "\\tqr";
                else if (a == 4) ligne += "\\tqc";
                if (a != 1) delimiteur = true;
                alignement = a;
            }
            // \fs counts half-points, so the size is doubled before rounding: 10.8 becomes 21.6,
            // then \fs22.
            const int n = static_cast<int>(std::nearbyint(TailleCellule(s, k) * 2));
            if (n != taille) {
                ligne += "\\fs" + QByteArray::number(n);
                taille = n;
                delimiteur = true;
            }
            if (delimiteur) ligne += ' ';
            ligne += EchapperRtf(texte);
            ligne += c == colonnes - 1 ? "\\par" : "\\tab";
            delimiteur = true;
        }
        if (delimiteur) ligne += ' ';
        r += ligne + fin;
    }
    r += "\\pard\\cf0\\b0\\par}" + fin;
    return r;
}

QString EchapperHtml(const QString& texte)
{
    return texte.toHtmlEscaped();
}

// Writes a fragment, a table inside a font element with no page around it; the captions and foot
// of the Source are not included. Cells of the first row and first column become header cells.
QString Html(const Source& s)
{
    QString r;
    if (s.grille == nullptr) return r;
    const GrilleTableau& g = *s.grille;
    const int colonnes = g.nbColonnes();
    r += QStringLiteral("<font face='%1'>\r\n<table border=1 cellspacing=2 cellpadding=2 >")
             .arg(EchapperHtml(s.policeTexte));
    for (int l = 0; l < static_cast<int>(g.lignes.size()); ++l) {
        r += QStringLiteral("\r\n<tr>");
        for (int c = 0; c < colonnes; ++c) {
            if (!Visible(s, c)) continue;
            const CelluleGrille& k = g.cellule(static_cast<size_t>(l), static_cast<size_t>(c));
            const bool entete = l == 0 || c == 0;
            const int a = Alignement(g, c);
            r += entete ? QStringLiteral("<th") : QStringLiteral("<td");
            r += QStringLiteral(" ALIGN=\"%1\">")
                     .arg(a == 7   ? QStringLiteral("right")
                          : a == 4 ? QStringLiteral("center")
                                   : QStringLiteral("left"));
            if (k.gras) r += QStringLiteral("<b>");
            if (k.italique) r += QStringLiteral("<em>");
            if (k.souligne) r += QStringLiteral("<u>");
            const int32_t kc = k.couleur & 0xFFFFFF;
            // HTML wants red first, and red is the low byte, so 0x0080FF is written as FF8000.
            const QString hexa = QStringLiteral("%1%2%3")
                                     .arg(kc & 255, 2, 16, QChar(u'0'))
                                     .arg((kc >> 8) & 255, 2, 16, QChar(u'0'))
                                     .arg((kc >> 16) & 255, 2, 16, QChar(u'0'))
                                     .toUpper();
            r += QStringLiteral("<font color=\"#%1\">").arg(hexa);
            r += EchapperHtml(TexteExport(g, l, c)) + QStringLiteral("</font>");
            // Tags close in the reverse order of their opening to keep the nesting valid.
            if (k.souligne) r += QStringLiteral("</u>");
            if (k.italique) r += QStringLiteral("</em>");
            if (k.gras) r += QStringLiteral("</b>");
            r += entete ? QStringLiteral("</th>") : QStringLiteral("</td>");
        }
        r += QStringLiteral("</tr>");
    }
    r += QStringLiteral("\r\n</table></font>");
    return r;
}

// Display mode 4 prints nothing. Otherwise the order is heading, rows, optional foot, then the
// closing call with 99, which is made whether or not the foot was drawn.
void ExporterTableauTexte()
{
    if (ModeAffichage == 4) return;
    const FC::PointeurOccupe occupe;
    const TableauMemoire& t = GestionGrille::Memoire();
    TI::ImprimerEnTeteTableau(t.enTete);
    size_t colonnes = t.colonnes.size();
    // The widest row sets the count, so cells beyond the declared columns are printed too; such
    // columns have no code and can't be hidden.
    for (const auto& l : t.lignes) colonnes = std::max(colonnes, l.cellules.size());
    for (size_t i = 0; i < t.lignes.size(); ++i) {
        for (size_t c = 0; c < colonnes; ++c)
            if (c >= t.colonnes.size() || t.colonnes[c] != -1) PO::ImprimerLigne(t.Texte(i, c) + u'\t', 0);
        PO::ImprimerLigne(QString(), 1);
    }
    if (FC::TestInterruption()) TI::DessinerPiedPage(false, RectangleSimple{});
    PO::ImprimerLigne(QString(), 99);
}

}  // namespace ExportTableau
