#pragma once
// The windows of the text modules, installed at start-up into the hooks that reach them: command
// 506 opens the single-text window (ServicesDispatch.ExecuterAutre) and the natal text command 421
// makes its text (ServicesDispatch.AfficherTexte), as do the comparison 422 and 442, the solar
// return 423 and 443 (442 and 443 from the user's modules) and the general summary 448 and 557
// (the user's data module, with the chart levels of the window), the other commands going on to
// the hooks installed before; the search of the single-text window writes a table of kind 506
// (AccesTexte::ServicesAcces.PreparerTableau), its synonyms come from the list chooser
// (ServicesAcces.ChoisirDansListe), and a made text is shown in the rich-text window
// (GestionShowTextes::ServicesCreation.AfficherTexteGenere), its pictures placed, until the text
// windows are built, with its print button (the text printed on numbered pages through the
// printer dialog); under start code 210 the ordered list editor lists the text's keys
// (ServicesCreation.AfficherSelection); the captions of a window's part boxes head the author
// portrait's forecast sections under start code 142 (ServicesCreation.LegendeCaseTexte); a study
// printed whole from its window is printed block by block, at each page break of its text, on the
// job its print button opened (ServicesCreation.ImprimerBlocTexte). The charts
// of a text are computed with the command layer's chart levels
// (GestionShowTextes::ServicesCreation.CalculerCarteTexte); the portraits copy a
// slot's positions with the command layer's copy (TelmaneForvic::ServicesPortrait.CopierPositionsSlot).
// The midpoint list of a dial point is the text modules' listing (ServicesActionsMenus.ListerMiPoints);
// the chart descriptions list the chart's significations (Visual::ServicesDescriptions.EvaluerSignifications).

#include "tables/ImpressionTexteRiche.h"

#include <QString>
#include <cstdint>
#include <functional>

class FrmShowTextes;
class QMenuBar;
class FrmUnTexte;
class QPrinter;
class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace TextesFenetres {

void Installer();

// The choice panel of the text windows of the families 3 and 5 (the Uranian texts of commands 463
// and 449: header, paragraph titles, sort, closest midpoint, the points whose pictures are written
// and the keys-only display, with the language of the texts), 7 (the parts of the children's
// portrait, command 558) and 9 (no boxes: the frame's caption and the language of the texts),
// loaded from the family's choice line; OK records the boxes and makes the text again.
void MontrerPanneau(FrmShowTextes& f, int16_t commande, const QString& titre);

// Shows the single-text window (made when none is open) for the command that opens it, its Help
// button opening the page of that command.
FrmUnTexte* AfficherUnTexte(int16_t commande);

// The margins of the printed texts of the text windows, in twips from the paper's edges.
inline constexpr ImpressionTexteRiche::Marges kMargesTexte{2000, 1600, 1000, 1440};
// Whether the printed headings raise their logo band (to 0.8 of the heading's top): a study
// printed whole in rich-text page printing (display mode 15) from the window of its family
// (0 to 7) while that window offers its whole-study print button.
bool LogosRemontes(int16_t modeAffichage, int16_t famille);
// Prints a text document page after page with its title and the page numbers within `marges`,
// under the busy window (printing mode meanwhile); a printer that cannot be opened is reported.
// `couverture`: the first page is a cover page, without heading. `arret`: the stop window shows
// meanwhile and its button ends the print before the next page, the printer's job cancelled (a
// file output removed); DialogueAnnule then tells it.
void ImprimerDocument(QPrinter& imprimante, QTextDocument& document, const QString& titre,
                      const ImpressionTexteRiche::Marges& marges, bool couverture = false, bool arret = false);
// The maintenance conversion of the "/123" command line: the module sources of a text family (-1
// the product's studies) under the program folder written into their distributed forms there
// (enciphered, scrambled or transcoded lines); "ok" at the end. A family without sources beeps.
void ConvertirSourcesFamille(int16_t famille);
// The hidden maintenance menu ("Cry") of a text window's menu bar, shown with "/123" only.
void AjouterMenuMaintenance(QMenuBar& barre, const std::function<int16_t()>& famille);
// A text box on a black window background: the modules' paragraphs, written in dark colours, get a
// white page; under start code 380 the box keeps the system's colours.
void PageBlancheSurFondNoir(QTextEdit& boite);
// The number of pictures a text document holds.
int NombreImagesDocument(const QTextDocument& document);
// Prints the selected part of a text as it stands, without title or page numbers.
void ImprimerSelection(QPrinter& imprimante, const QTextCursor& selection);

}  // namespace TextesFenetres
