#pragma once
// The pop-up text destination of the table output (output mode 16): each cell is appended as
// formatted text to a rich-text document, in its colour, with the one-shot bold, italic and
// underline of the cell and its font: a piece introduced by "@&" in the glyph font "VelmorA",
// the rest in the text font (PO::NomPolice for the cell's glyph flag; when no text font is
// installed, the document's own font for a text and "Velmor11" for glyphs); the markers are not
// written. Cells of a row are separated by a TAB, rows by a line
// break; the earlier text and its formatting are never touched.
//
// The windows layer gives the document of the pop-up window when a table opens (ouvrir) and
// shows the window when it ends (montrer): windows/InstallationListesFenetres installs it for
// mode 16. Without them the text is built into a document of the destination's own.

#include "core/SortieTableau.h"

#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <vector>

// While set, the pop-up text keeps the widest text of each column written, in characters and
// without the glyph markers, by the column's place on its line: a list of tables written one after
// the other into the pop-up text sets its tab stops from them (150 twips a character). The one
// who sets the flag empties the widths first.
inline bool MesureColonnesPopUp = false;
inline std::vector<int> LargeursColonnesPopUp;

class DestinationPopUp : public DestinationTableau {
public:
    std::function<QTextDocument*(const QString& titre)> ouvrir;
    std::function<void()> montrer;

    void Ouvrir(const QString& titre) override;
    void Colonnes(const std::vector<int16_t>& codes) override { (void)codes; }
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style) override;
    void FinLigne() override;
    void LignesVides(int16_t n) override;
    void Terminer() override;

    // The document being written (null before the first table).
    QTextDocument* Document() const { return m_document; }

private:
    QTextDocument m_propre;
    QTextDocument* m_document = nullptr;
    QTextCursor m_curseur;
    int m_cellules = 0;   // cells written on the current line
};
