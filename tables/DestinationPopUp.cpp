/*
 * Appends table cells as formatted text at the end of a rich-text document. Ouvrir picks the
 * document and places the cursor, the cell methods insert text and count the cells of the line,
 * and FinLigne ends the line and resets that count. The count decides where a TAB goes and which
 * column width is measured, so the column number passed in is ignored.
 */
#include "tables/DestinationPopUp.h"

#include "tables/SortieListe.h"

#include <QColor>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// Red is in the low byte, then green, then blue: 0xFF8040 gives red 0x40, green 0x80 and blue
// 0xFF.
QColor CouleurVb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

void DestinationPopUp::Ouvrir(const QString& titre)
{
    m_document = ouvrir ? ouvrir(titre) : nullptr;
    // The destination's own document is emptied at each opening, so it holds one table at a time;
    // a document given by ouvrir keeps its text and is added to.
    if (m_document == nullptr) {
        m_propre.clear();
        m_document = &m_propre;
    }
    m_curseur = QTextCursor(m_document);
    m_curseur.movePosition(QTextCursor::End);
    m_cellules = 0;
}

void DestinationPopUp::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    CelluleStylee(colonne, cellule, StyleCellule{});
}

void DestinationPopUp::CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style)
{
    (void)colonne;
    // A cell written before any opening opens the destination itself, with an empty title.
    if (m_document == nullptr) Ouvrir(QString());
    m_curseur.movePosition(QTextCursor::End);
    // The TAB gets a plain format, so that a cell's underline does not run on into the gap.
    if (m_cellules > 0) m_curseur.insertText(QStringLiteral("\t"), QTextCharFormat());
    if (MesureColonnesPopUp) {
        const int n =
            static_cast<int>(QString(cellule.Texte).remove(QStringLiteral("@&")).remove(QStringLiteral("@*")).size());
        if (LargeursColonnesPopUp.size() <= static_cast<size_t>(m_cellules))
            LargeursColonnesPopUp.resize(static_cast<size_t>(m_cellules) + 1, 0);
        int& l = LargeursColonnesPopUp[static_cast<size_t>(m_cellules)];
        l = std::max(l, n);
    }
    ++m_cellules;

    QTextCharFormat format;
    format.setFontWeight(style.gras ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italique);
    format.setFontUnderline(cellule.Souligne);
    format.setForeground(CouleurVb(cellule.Couleur));
    // The cell keeps the box's size (its record's size is a drawing factor).
    // Without any of the text fonts (a system without Arial) a text keeps the box's own font: the
    // glyph font would show its letters as glyphs.
    const bool glyphes = cellule.Symbole && !style.arial;
    const QString nom = PO::NomPolice(glyphes);
    const QString police = !nom.isEmpty() ? nom
                           : glyphes      ? QStringLiteral("Velmor11")
                                          : m_document->defaultFont().family();

    // Pieces: the text before the first marker, then one piece per "@&" (glyphs) or "@*" (text).
    const QString& t = cellule.Texte;
    qsizetype debut = 0;
    QString policePiece = police;
    // "Sun @&A@* 5" gives "Sun " in the cell's font, "A" in the glyph font and " 5" in the cell's
    // font again. An "@" followed by another character, or ending the text, is written as it is.
    while (debut <= t.size()) {
        qsizetype suivant = -1;
        for (qsizetype i = t.indexOf(u'@', debut); i >= 0 && i + 1 < t.size(); i = t.indexOf(u'@', i + 1)) {
            if (t[i + 1] == u'&' || t[i + 1] == u'*') {
                suivant = i;
                break;
            }
        }
        const QString piece = t.mid(debut, suivant < 0 ? -1 : suivant - debut);
        if (!piece.isEmpty()) {
            format.setFontFamilies({policePiece});
            m_curseur.insertText(piece, format);
        }
        if (suivant < 0) break;
        policePiece = t[suivant + 1] == u'&' ? QStringLiteral("VelmorA") : police;
        debut = suivant + 2;
    }
}

void DestinationPopUp::FinLigne()
{
    if (m_document == nullptr) return;
    m_curseur.movePosition(QTextCursor::End);
    m_curseur.insertText(QStringLiteral("\n"), QTextCharFormat());
    m_cellules = 0;
}

void DestinationPopUp::LignesVides(int16_t n)
{
    for (int16_t i = 0; i < n; ++i) FinLigne();
}

void DestinationPopUp::Terminer()
{
    // Nothing is shown for the destination's own document, which did not come from ouvrir.
    if (montrer && m_document != &m_propre) montrer();
}
