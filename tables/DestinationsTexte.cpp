/*
 * Two destinations turn table cells into plain text, one to a stream and one to the global
 * LigneCarteCourante. The first holds a row until FinLigne writes it whole, so cells may come in
 * any column order; the second appends each cell at once.
 */
#include "tables/DestinationsTexte.h"

#include "charts/EtatCartes.h"

namespace {

// A cell's text on one line of a TSV file: tabs and line breaks of the text become blanks, the
// glyph-font markers go.
QString TexteTsv(QString t)
{
    t.remove(QStringLiteral("@&")).remove(QStringLiteral("@*"));
    for (QChar& c : t)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return t;
}

} // namespace

void DestinationTsv::Ouvrir(const QString& titre)
{
    (void)titre;
    m_ligne.clear();
    m_lignes = 0;
}

void DestinationTsv::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    // Skipped columns get empty fields, and a second cell in the same column replaces the first.
    if (colonne < 0) return;
    while (m_ligne.size() <= colonne) m_ligne << QString();
    m_ligne[colonne] = TexteTsv(cellule.Texte);
}

void DestinationTsv::FinLigne()
{
    m_sortie << m_ligne.join(u'\t') << '\n';
    m_ligne.clear();
    ++m_lignes;
}

void DestinationTsv::Terminer()
{
    // A last row left without its FinLigne is still written.
    if (!m_ligne.isEmpty()) FinLigne();
    m_sortie.flush();
}

void DestinationTampon::Ouvrir(const QString& titre)
{
    (void)titre;
    m_colonne = -1;
    m_finPossible = false;
}

void DestinationTampon::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    if (m_colonne < 0) m_colonne = colonne;
    // The count only rises until the next Ouvrir, so a table begun at column 0 gets this break
    // once.
    if (m_colonne == 0) LigneCarteCourante += QStringLiteral("\r\n");
    LigneCarteCourante += cellule.Texte + QStringLiteral(" ");
    m_finPossible = m_colonne != 0;
    ++m_colonne;
}

void DestinationTampon::FinLigneCellule()
{
    if (m_finPossible) LigneCarteCourante += QStringLiteral("\r\n");
    m_finPossible = false;
}
