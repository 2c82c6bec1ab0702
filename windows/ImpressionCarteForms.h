#pragma once
// The chart windows' output to paper, PDF, picture files and the clipboard, and the installer of
// the services that the command layer asks of them.
//
// Printing opens the print dialog (QPrintDialog: a printer, or a PDF file through the dialog's own
// "print to file"), lays the printer surface over the QPrinter (platform/SurfaceImprimante),
// registers it as Surfaces.imprimante and prints every level of the current chart window
// (GestionCarte::ImprimerNiveaux). ImprimerCarteVersPdf does the same on a QPdfWriter.
//
// InstallerImpressionCarte (called once at start-up) installs:
//   ServicesDispatch.Imprimer, EnregistrerImageCarte, EnregistrerImageTableau, TitresTableau, Copier,
//   EnregistrerTableau, and
//   DialogueFichier (the program's save dialog of a file kind, AS::DialogueFichier);
//   ServicesImpression (computing, drawing and table printing of the command layer);
//   ServicesImpression.ActiverFenetreCarte (the chart window active again after its page's table);
//   FC::services and Attente::Services .AnnulerImpression (the stop of a print cancels the job);
//   ServicesMenusCartes.CalculerAfficherCourant; the options store's RemplirMenuJeuxOptions;
//   RapportVertical(1), the printer's vertical ratio, from the default printer's page, and the same
//   ratio as RapportImprimante, which enables the File menu's print item.
// A table window is printed by the table printer (tables/forms/ImpressionTableauFenetre); here a
// table picture is the picture of the active window of the main window's MDI area.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

class FrmDonne;
class QPagedPaintDevice;

namespace ImpressionCarteFenetres {

// Prints the current chart window on an opened paged device (a QPrinter or QPdfWriter): false
// when the device cannot be drawn on.
bool ImprimerCarteSur(QPagedPaintDevice& peripherique);
// Prints the current chart window to a PDF file.
bool ImprimerCarteVersPdf(const QString& chemin);
// The table window active in the main window's MDI area (nullptr when the active one is not).
FrmDonne* TableauActif();
// The print command: the print dialog, then the active table window's table on pages of its
// own, or else the levels of the current chart window.
void Imprimer(bool tableau);
// The picture of the active window of the MDI area (a null image when there is none).
QImage ImageFenetreActive();
// Writes the active table window's picture as a JPEG file; false when it cannot be written.
bool EnregistrerImageTableau(const QString& chemin);
// The stop of a print: the current printer's job cancelled; a print to a file that cannot be
// cancelled is ended and its file removed.
void AnnulerImpression();
// Copies the active table window's whole table (text, HTML, RTF, picture), else the current
// chart picture, to the clipboard. False when the document area has no window open (nothing
// copied).
bool Copier(bool tableau);
// The save command on a table window: the rich-text save dialog, then the table as RTF (a
// failure told); false when the active window is not a table window.
bool EnregistrerTableau();

void InstallerImpressionCarte();
// The busy windows and the printer fonts of the command layer (kept in a file of its own: the
// busy-window header and the dispatch header both declare the active window's globals): the
// printer's font names, its text made transparent, and the rows of the point list printed below
// a chart.
void InstallerAttenteImpression();

// The font families the printer can print with (those of the desktop's font database).
QStringList PolicesImprimante();
// The printer surface writes its text without a background box.
void TexteTransparentImprimante();
// The rows of the point list printed below a chart page: 13, or when the table printed with
// charts (OptInt(66)) is the table of positions (56), the points it lists plus its heading row
// when that is more than 12.
int16_t NombreLignesListe();

}  // namespace ImpressionCarteFenetres
