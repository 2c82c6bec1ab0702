#pragma once
// Printing a table window: its grid as the window shows it (visible columns at their widths, the
// rows at the grid's row height, the caption and the heading labels; on pages of its own the lines
// in the grid's line colour, below a chart in the chart page's light grey) through the table printer
// (tables/ImpressionTableau) on a paged device (a QPrinter or a QPdfWriter), or in the free area
// of a printed chart page on the printer surface already open (Surfaces.imprimante).
//
// Installed by windows/InstallationTableaux: ServicesImpression.ImprimerTableau (the table of a
// chart page, printed below the chart) and ServicesImpression.FermerTableau (that table's window
// closed afterwards).

#include "tables/ImpressionTableau.h"

#include <QString>

class FrmDonne;
class QPagedPaintDevice;

namespace ImpressionTableauFenetre {

// The grid of a window as the table printer takes it (widths and row height in twips).
ImpressionTableau::TableImprimee TableDeFenetre(const FrmDonne& fenetre);

// Prints the window on its own pages on the device, laid out for the device's orientation; false
// when the device cannot be drawn on (the user is asked whether the printer is ready, text 1581)
// or the table is empty of rows. `pages` receives the number of pages, `resultat` the whole result.
bool ImprimerSur(const FrmDonne& fenetre, QPagedPaintDevice& peripherique, int* pages = nullptr,
                 ImpressionTableau::Resultat* resultat = nullptr);
bool ImprimerVersPdf(const FrmDonne& fenetre, const QString& chemin, int* pages = nullptr);

// The current table window printed below the chart on the open printer surface (chart page
// mode). The chart printing ends the document itself, so `terminer` changes nothing here.
void ImprimerSurPageCarte(bool terminer, bool moitieDroite);

}  // namespace ImpressionTableauFenetre
