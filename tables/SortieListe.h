#pragma once
// The listing output: text written one line, or one piece of a line, at a time to wherever the
// output mode (ModeAffichage) sends it:
//   2 and 7  the printer surface (Surfaces.imprimante), pages with a header and a footer in 2;
//   3        the listing file named by CheminListe (Windows-1252, CR LF line ends);
//   6        the clipboard: the pieces are gathered and the clipboard is set once, when the
//            listing is closed (a line with code 99) or, at the latest, when the running command
//            gives control back to the event loop;
//   13, 14   the text buffer LigneCarteCourante;
//   others   the printer surface when there is one, else nowhere.
// It also keeps the page furniture of printed listings (page header "Page n  title  le date",
// footer, page break, end of the printer document).
//
// A listing file opened with ModeOuvertureListe 1 is written beside its old content and replaces
// it only when the listing is closed (QSaveFile); 0 and 3 append. A failure while a listing runs
// (the file cannot be written) is reported once per listing, with OK and Cancel; Cancel asks the
// running command to stop (FlagAbandon), OK never clears a stop request already made. A page break
// off the printer pauses the output with a message.
//
// Owns the listing state below. Installs no hook: windows/InstallationListes installs the
// listing routines into the hooks of the headings and of chart printing.

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

class SurfaceDessin;

namespace PO {

// ---- Listing state ----
// Full path of the listing file, set by the caller before the first line.
inline QString CheminListe;
// How the file is opened at the next line: 1 created anew, 0 appended, 3 the rich-text file of
// the output destination dialog (appended whatever its name). Set to 0 once the file is open.
inline int16_t ModeOuvertureListe = 1;
// Lines written since the last page header; -1: a printed listing is about to start. Stops
// growing once it reaches 999.
inline int32_t LignesPage = 0;
// Page number of the current printed listing.
inline int16_t NumeroPageListe = 0;
// The page header's texts, fixed on page 1 of each listing, and the last printer font code other
// than 19 that was applied (it lasts from listing to listing).
struct EnTeteListe {
    int16_t codePolice = 0;
    QString texteDate;
    QString texteTitre;
};
inline EnTeteListe EnteteListe;
// True while the stop window is shown for the running command: each line then lets pending
// events run, so that its button can be pressed.
inline bool FenetreArretAffichee = false;
// Usable width of a printed listing line and the lowest CurrentY of a line, in the printer's
// units (PreparerPolicesImprimante).
inline int32_t LargeurUtileListe = 0;
inline int32_t BasPageListe = 0;
// Today's date for the page header (empty: the system's date).
inline std::function<QDate()> DateDuJour;

// ---- Writing ----
// Writes `texte` followed by `finLigne` line ends (0: the next call continues the line); 99 closes
// the output instead (the listing file, the clipboard gathering, or the printer document). With
// a stop request pending every call only closes. `texte` comes back with its printer font codes
// ("$_nn") removed, and in modes 6, 13 and 14 with its line ends appended.
void ImprimerLigne(QString& texte, int16_t finLigne);
void ImprimerLigne(const QString& texte, int16_t finLigne);
// True while a listing file is open.
bool FichierListeOuvert();

// ---- Pages ----
// The page footer: the user's footer text (OptStr(0)) at the foot of the printed page, or as
// lines in the other modes; nothing in modes 15 and 16.
void PiedDePage();
// Starts a page: its number, on page 1 of a printed listing the left margin, from page 2 the
// header line in modes 2 and 3 (unless a listing continues, OptInt(102)).
void EnTetePage();
// A new page on the printer (modes 2 and 7); in any other mode (the listing file, the clipboard,
// the buffers among them) the "Page suivante" pause.
void SautDePage();
// Ends the printer document in modes 2, 7 and 15.
void FinDocumentImprimante();
// The head of a printed page (the list of a chart file): `texte` at (x, yTexte) and "Page" with
// the page number ending at x + largeur, both in the title colour (OptCouleur(245)); then the
// current y goes to yApres and the text colour to black. Units: the surface's scale.
void NumeroPage(SurfaceDessin& papier, int page, float yTexte, float yApres, float x, const QString& texte,
                float largeur);
// Breaks the page of a printed listing (mode 2) when a line of the printer's current font would
// pass the foot of the page: footer, page break, header. True when it did.
bool PaginerSiNecessaire();

// ---- Printer fonts and line fitting ----
// Sets the printer up for a printed listing: text font at 11 points, the usable width and the
// foot of the page.
void PreparerPolicesImprimante();
// Writes a line after lowering the printer's font size from `taille` until it fits `largeur`
// (printer modes only).
void ImprimerLigneAjustee(QString& texte, float taille, float largeur, int16_t finLigne);
// Where to cut `texte` (1-based) so that the part before fits LargeurUtileListe.
int CoupureLigne(const QString& texte);
// The font for symbols or for text ("" when none of the text fonts is installed).
QString NomPolice(bool symbole);

// ---- For the tests ----
// Sets the clipboard now when pieces are waiting for it.
void PoserPressePapiers();
// Closes every output and forgets the listing's failure report (a new listing).
void Reinitialiser();

}  // namespace PO
