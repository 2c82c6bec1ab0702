#pragma once
// The four small dialogs every layer uses, as plain records and rules apart from their windows
// (core/forms/DialoguesCommuns.h): the input box InpBox (a number, an angle or a date, with an
// optional scroll bar and check box), the text entry FrmSaisieTexte, the Yes/No/Cancel box
// FrmYesNo (optionally with a text box) and the busy window FrmShape.
//
// The caller fills a record, shows the dialog modally (the busy window modeless) and reads the
// answer from the record and from the shared globals: DialogueAnnule (core/Commandes.h),
// FlagAbandon (core/FC.h), TexteOuiNon here, and for the input box the parsed components of the
// options store (ComposantesSaisie), filled through ServicesDialogues.FinInpBox.

#include <QString>
#include <cstdint>
#include <functional>

// Text of FrmYesNo's text box: its starting text, and the text read back after Yes.
inline QString TexteOuiNon;
// Set while a form fills its controls, so that their change handlers do nothing.
inline bool EvenementsBloques = false;
// Text 1212 ("T.U.") of the language in use (set at start-up): the input box's Tag that shows Go.
inline QString TexteTU;

// ---- InpBox ----
struct ModeleInpBox {
    QString legende;
    QString tag;                  // "FrmGrille": integers only; TexteTU: the Go button shows
    QString label1, label2;
    QString texte;                // Txt1
    bool barreVisible = false;    // Scr1, inverted: moving it up increases the number
    int barreMin = -32000, barreMax = 32000, barreValeur = 0;
    bool caseVisible = false;     // ChkDate
    QString caseLegende;
    bool caseCochee = false;
    bool texteVisible = true;
};

namespace RegleInpBox {

// The typed-key filter of Txt1: control keys (3, 8, 22, 24, 127), "+", "-", digits; "." and ","
// unless the Tag is "FrmGrille".
bool ToucheAcceptee(QChar c, const QString& tag);
// A pasted text kept to the accepted characters.
QString Filtrer(const QString& texte, const QString& tag);
// The Go button is shown.
bool GoVisible(const QString& tag);
// The text written when the bar moves.
QString TexteDeBarre(int valeur);
// The bar's new value for a typed text; false when the bar stays (beyond +/-32000, outside the
// range, or a decimal separator in the text).
bool BarreDeTexte(const QString& texte, int barreMin, int barreMax, int& valeur);
// The end of the box: DialogueAnnule, and when not cancelled the text parsed (and the check box
// saved) through ServicesDialogues.FinInpBox. `go`: the Go button (the Tag becomes "Go").
void Terminer(ModeleInpBox& m, bool annule, bool go);

}  // namespace RegleInpBox

// ---- FrmSaisieTexte ----
struct ModeleSaisieTexte {
    QString legende;
    QString libelle;
    QString texte;
    bool aideVisible = true;
    int largeurTwips = 4575;
    int32_t contexteAide = 0;
};

// ---- FrmYesNo ----
enum class ReponseOuiNon { Oui, Non, Annuler };
struct ModeleOuiNon {
    QString legende = QStringLiteral("YesNo");
    QString message;
    QString texteOui, texteNon, texteAnnuler;
    bool ouiVisible = true, nonVisible = true, annulerVisible = true;
    bool ouiDefaut = true;
    bool texteVisible = false;    // Text1 holds TexteOuiNon
};
namespace YesNo {
// The answer from the flags: Cancel when DialogueAnnule, No when FlagAbandon, else Yes.
ReponseOuiNon Reponse();
// The flags set by each button (and TexteOuiNon from the text box after Yes).
void Terminer(ReponseOuiNon bouton, const QString& texte);
}  // namespace YesNo

// ---- FrmShape ----
namespace BarreAttente {
// The bar's width for a progress fraction (0 to the window's width).
int LargeurBarre(double fraction, int largeurFenetre);
// One tick of the animation: 2% more, back to 0 past the window's width.
int AvancerBarre(int largeur, int largeurFenetre);
}  // namespace BarreAttente

// What the dialogs ask of the layers above, and how the layers above show them.
struct ServicesDialoguesCommuns {
    // Input box ended by OK or Go: parse the text into the date components, and with a visible
    // check box store its state as the option that lets date fields pass +/-9999 and save the
    // options. Installed by the start-up. Default: nothing.
    std::function<void(const QString& texte, bool caseVisible, bool caseCochee)> FinInpBox;
    // Check box of the input box clicked: the bar's range from the palette field in entry.
    // Default: the range stays.
    std::function<void(bool cochee, int& barreMin, int& barreMax)> ChangerCase;
    // The dialogs shown (installed by core/forms). Default: cancelled.
    std::function<void(ModeleInpBox&)> AfficherInpBox;
    std::function<void(ModeleSaisieTexte&)> AfficherSaisieTexte;
    std::function<ReponseOuiNon(ModeleOuiNon&)> AfficherOuiNon;
    // The busy window: caption, label (empty: hidden) and progress (negative: animate). Default: nothing.
    std::function<void(const QString& legende, const QString& libelle, double fraction)> AfficherAttente;
    std::function<void()> FermerAttente;
    // The busy window while it is shown, left hidden otherwise: caption (empty: kept), label
    // (empty: hidden) and bar (0-1; negative: kept). Default: nothing.
    std::function<void(const QString& legende, const QString& libelle, double fraction)> MettreAJourAttente;
    // A dialog's Help button: the help page of its context number (0: the contents), in the other
    // help format when the right button pressed it. Installed by the help. Default: nothing.
    std::function<void(int32_t contexte, bool autreFormat)> AfficherAide;
};
inline ServicesDialoguesCommuns ServicesDialogues;
