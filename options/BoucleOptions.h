#pragma once
// The options dialog loop: every options dialog (and the chart parameters dialog) is shown
// through GestionOptions::AfficherOptions. A dialog names the next dialog to show in
// CommandeOptions before it closes (254 ends the loop); the options are saved after each
// accepted dialog; Cancel restores the snapshot "Options.tmp"; a preview redraws the natal
// chart with the edited options and is undone from "Appliquer.Tmp".

#include <QString>
#include <cstdint>
#include <functional>

// Part of the next dialog that a jump label asks to open (0 none; 4: the planets and points page
// with the focus on the point PointDemandePage).
inline int16_t ZoneCommandeOptions = 0;
inline int16_t PointDemandePage = 0;
// The loop has shown the chart parameters dialog: later dialogs return to it (501).
inline bool RetourParametresCarte = false;
// The printer settings dialog has been shown in this loop.
inline bool ImprimanteVue = false;
// A dialog of the last run of the loop was accepted (the charts are drawn again with the options).
inline bool OptionsAccepteesBoucle = false;

namespace GestionOptions {

// What a dialog of the loop is told when it is shown.
struct ContexteDialogue {
    int16_t numero = 0;   // the loop's dialog number (259 ... 547)
    QString legende;      // caption of the command, for the dialogs that show it
};

// A dialog of the loop: shows itself modal. On closing it sets CommandeOptions (254, 501 when
// RetourParametresCarte is set, or the dialog chosen in its Options menu), sets DialogueAnnule
// false when accepted, and calls AnnulerOptions on Cancel.
using DialogueOptions = std::function<void(const ContexteDialogue&)>;

// Registers the dialog of a form name: "frmOpt1", "frmOpt2", "OrbTab3", "frmOpt3", "frmOpt4",
// "frmIndice", "frmOpt5Cyc", "frmOpt5", "frmOpt6", "FrmImprimante", "FrmOptionsSaisie",
// "FrmOptAvance", "FrmOptRevaru", "FrmAstroGeo", "FrmPostMetro1", "FrmPostMenu", "FrmParts",
// "frmOptSymb". An empty function removes it.
void EnregistrerDialogue(const QString& nom, DialogueOptions dialogue);

// The one registry of the loop's dialogs: the form that shows the dialog of a command (259 ...
// 547, 501; for 261 the orb dialog of the current orb method), and whether that form is
// registered. The Options menus of the dialogs and the parameters dialog's menu offer a command
// only when its dialog is there; a dialog not registered is never shown as accepted.
QString NomDialogueCommande(int16_t commande);
bool DialogueDisponible(int16_t commande);

// The dialogs registered by name that are shown outside the loop (the interpretation-text options
// "FrmOptTextes" from the text windows): whether one is registered, and showing it; false when it
// is not (the caller's menu item is then disabled).
bool DialogueNommeDisponible(const QString& nom);
bool AfficherDialogueNomme(const QString& nom, const ContexteDialogue& contexte = {});

// Runs the loop from dialog n; the caption of the command is handed to dialogs 263 and 501.
void AfficherOptions(int16_t n, const QString& legende = QString());

// With true remembers the glyph sets OptInt(79) and OptInt(80); with false copies each that
// changed into the glyph set in use of the drawing (not when the remembered value was negative).
void NoterChangementsAffichage(bool debut);

// The preview button of a dialog, Cancel of a dialog, and the end of a preview.
void ApercuOptions();
void AnnulerOptions();
void TerminerApercu();

// The output form of a date search (SortieRecherche) that the date-search options give when their
// dialog closes with OK, or when a search runs without that dialog: the saved presentation
// OptInt(91); the transits calendar 405 is always the table of months (4).
int16_t SortieRechercheOptions(int16_t commande);

// The snapshot files of the loop in DossierTemp.
QString CheminInstantane();        // "Options.tmp"
QString CheminEtatApercu();        // "Appliquer.Tmp"

}  // namespace GestionOptions
