#pragma once
// Help as the program reaches it. AfficherAide opens the help page of a command or dialog number in
// the help viewer, in the language of the texts; Installer (called once at start-up by
// Programme::InstallerServicesFenetres) installs it into every help hook (the dispatcher's help
// commands, the Help buttons of the chart parameters dialog, the atlas forms and the chart-file
// dialogs, the key handler's and the command panels' help), opens the tips window for the window
// name "frmAstuce" (command 417 and the start-up) and for the contextual tips, and adds F1 to the
// whole application: F1 opens the page of the focused control's or window's help context number,
// or else of the command under way. While contextual information is off, the dialogs show no tool
// tips on their text boxes, buttons and labels.

#include <cstdint>

#include <QString>

class QObject;

namespace AideFenetres {

// The help page of a number: -1 is the last number asked (CommandeAide); 0 and 254 the contents;
// the natal chart drawn as a dial the page of the dials. The other format (a Help button pressed
// with the right button) shows that one page in the desktop's web browser instead of the help
// window; the help window serves when the page is missing or the desktop does not open it.
void AfficherAide(int32_t sujet, bool autreFormat = false);
// The page of a context number in the help of the file named by language text `texteFichier`
// (1008 general, 1006 summer time, 1007 technical); a missing page shows that help's contents with a
// message naming the number. `navigateur`: the page in the desktop's browser when it can.
void AfficherAideFichier(int32_t texteFichier, int32_t contexte, bool aideEte, bool navigateur = false);
// The help context of a country's summer-time history: the country found by name in the summer-time
// country list (France for any name that begins with France's), its record of the summer-time index
// giving the number; 9000 (the index) for a name not found; 0 when there is no summer-time index.
int32_t ContexteHeureEtePays(const QString& pays);
// The summer-time help page of a country (nothing without a summer-time index).
void AfficherAideEte(const QString& pays);
// The technical help (its first topic). False when the program folder has no technical help.
bool AfficherAideTechnique();
// The start-up look for the help of the language: without the general help's folder, text 1592
// under that folder's name; with it but without the summer-time help's folder, text 1591 under
// that one's name; a missing technical help is not told. True when the general help is there.
bool VerifierFichiersAide();
// The help document of a module's help command (536 to 539, 592) in the pop-up text window.
void AfficherDocumentAide(int16_t commande, const QString& titre);

// The help context number of an object or of its nearest parent that has one (0: none); in a
// menu, the highlighted item's number first.
int32_t SujetObjet(const QObject* objet);

// While contextual information is off (the advanced options' box), a dialog's text boxes, command
// buttons and labels show no tool tip: true for such a control (or a text box's viewport) then.
// Installer has every tool tip of the program asked through it.
bool InfoBulleEffacee(const QObject* controle);

void Installer();

}  // namespace AideFenetres
