#pragma once
// Dialog helpers: the state a dialog sets while it opens, the placing of dialogs over the main
// window, the Options menu of twelve entries through which one options dialog leads to another,
// the orb-method menu of the two orb dialogs and the fitting of captions and texts to a width.
// The measures are twips; the windowed side (options/forms/AideDialoguesForms.h) applies them.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// True from the set-up of a dialog's standard buttons until the dialog has filled its controls;
// the dialogs' click handlers do nothing while it is set.
inline bool DialogueEnChargement = false;
// Index in the Options menu of the entry of command 261 (always 2), noted when the menu is built.
inline int16_t IndexMenuOptionsOrbes = 2;
// The current chart window holds a chart (set before the options loop runs); decides what the
// closing OK button does in preview mode.
inline bool ApercuCarteActif = false;

namespace GestionOptions {

// ---- Placing ----
struct Rectangle {
    int left = 0, top = 0, width = 0, height = 0;
};
// Left and top of a form centred across and placed at 35 % down the main window (never negative).
Rectangle PositionCentree(int largeurPrincipale, int hauteurPrincipale, int largeurForm, int hauteurForm);
// The docked command panels: beside the main window, clear of its side picture bar.
Rectangle PositionFenetreDroite(int topPrincipale, int largeurEcran, int hauteurEcran, int largeurBarre);
// Height of an options dialog: 1.2 button heights below its OK button, and the window frame.
int HauteurDialogueOptions(int topOk, int hauteurOk);

// ---- The Options menu ----
struct EntreeMenuOptions {
    int16_t commande = 0;
    int32_t texteTitre = 0;
    bool visible = false;
    bool actif = false;
    QString legende;   // first "|" part of the command's title text
    QString tag;       // the command number
    int32_t aide = 0;  // help context: the command number
};
inline constexpr std::array<int16_t, 12> CommandesMenuOptions{259, 260, 261, 262, 547, 263,
                                                              264, 500, 265, 502, 504, 418};
inline constexpr std::array<int32_t, 12> TitresMenuOptions{1179, 1180, 1181, 1182, 4783, 1183,
                                                           1184, 2465, 1991, 4450, 4563, 4055};
// The twelve entries; notes IndexMenuOptionsOrbes.
std::array<EntreeMenuOptions, 12> EntreesMenuOptions();
// The caption of the Options menu itself and its help context.
QString LegendeMenuOptions();
inline constexpr int32_t AideMenuOptions = 2000;
// Choosing an entry: the loop shows its dialog next.
void ChoisirEntreeMenuOptions(const EntreeMenuOptions& e);

// ---- The orb-method menu ----
struct EntreeMethode {
    bool chargee = false, visible = false, active = false, cochee = false;
    QString legende;
    int32_t aide = 0;
};
struct MenuMethodeOrbes {
    QString legendeMenu;              // menAsp
    std::array<EntreeMethode, 4> entrees;   // MenMet(0..3)
    QString suffixeTitre;             // appended to the form's caption (" (...)"), or empty
};
MenuMethodeOrbes ConstruireMenuMethodeOrbes();
void SetMethodeOrbes(int16_t index);

// ---- Fitting texts to a width (a width function measures a text with the form's font) ----
using MesureTexte = std::function<double(const QString&)>;
// The longest beginning of the text not wider than the room, and at least its first character.
QString DebutTenant(const QString& texte, double place, const MesureTexte& largeur);
// Room for a caption: a command button (with its 3D and graphical styles), an option button,
// a check box (1.5 times the room when it wraps on two lines).
enum class GenreControle { Bouton, Option, Case };
double PlaceLegende(GenreControle genre, double largeurControle, double hauteurControle, bool relief3D, bool graphique);
QString AjusterLegende(GenreControle genre, double largeurControle, double hauteurControle, bool relief3D,
                       bool graphique, const QString& texte, const MesureTexte& largeur);
QString CouperTexteMot(double largeurMax, const QString& texte, const MesureTexte& largeur);
// For a point code the point's full name (point 0 from the name table while the previous
// command is not a heliocentric aspectarian); −1 the text as given. The chosen text is written
// back to `texte`.
QString TronquerTexteLargeur(double largeurMax, int16_t point, QString& texte, const MesureTexte& largeur);

}  // namespace GestionOptions
