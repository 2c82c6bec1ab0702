#pragma once
// The colour styles of the two entry forms and the message box of each level.
//
// Three styles, 0, 1 and 2, kept as decimal text in line 61 of the file settings (empty: 1); a
// click on the form's picture passes to the next. A style is a table of settings per control of a
// level (back and fore colours, border, enabled, height, top), computed here as numbers and
// applied by the windows (charts/forms/MenusFenetreSaisie). Colours are &HBBGGRR values; the
// system colours keep their &H80000000 + index form and are resolved by the windows.
//
// The message box (Notes) of a level shows coloured notices: a notice is written once, and
// written again only recolours it; writing brings a hidden box into view until the user has
// swapped the box and the notes once (BasculeNotesManuelle).

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// ---- Colours ----------------------------------------------------------------------------------------
inline constexpr int32_t kSysFaceBouton = int32_t(0x8000000F);
inline constexpr int32_t kSysTexteBouton = int32_t(0x80000012);
inline constexpr int32_t kSysFondFenetre = int32_t(0x80000005);
inline constexpr int32_t kSysTexteFenetre = int32_t(0x80000008);
inline constexpr int32_t kGrisFonce = 0x808080;   // colour 8 of the 16-colour palette
inline constexpr int32_t kBleuPur = 0xFF0000;     // red 0, green 0, blue 255
inline constexpr int32_t kBlanc = 0xFFFFFF;
inline constexpr int32_t kNoir = 0;
inline constexpr int32_t kGris245 = 0xF5F5F5;
// "The window's back colour" of the form in use, resolved when the style is applied.
inline constexpr int32_t kFondForme = int32_t(0x80000100);

// A colour of full saturation from hue and lightness on 0..255 scales.
int32_t CouleurTeinteSaisie(int16_t teinte, int16_t luminosite);

// ---- Settings of a style ---------------------------------------------------------------------------
enum class ProprieteStyle : int16_t { Fond, Texte, Bordure, Actif, Hauteur, Haut, Transparent };

struct ReglageStyle {
    QString controle;            // "TxtNom", "Txts3" (date box of field 3), "LibOld" ...
    ProprieteStyle propriete = ProprieteStyle::Fond;
    int32_t valeur = 0;          // colour, 0/1 for a border or a flag, twips for a height or a top
};

// The settings of one level in a style. `secondes`: the level enters seconds (its second box is
// coloured too). EtiDUT in style 0 keeps the look of its offset kind: no setting is given.
QList<ReglageStyle> ReglagesStyle(int16_t style, bool simplifiee, bool secondes);
// The window's back colour: 40/221 in the simplified form, the button face in the full form.
int32_t FondFormeSaisie(bool simplifiee);

struct EtatStylesSaisie {
    int16_t style = 1;
    int32_t fondForme = kSysFaceBouton;
    std::array<QList<ReglageStyle>, 3> niveaux;   // the settings last applied to each level
};
inline EtatStylesSaisie StylesFormSaisie;

// ---- The message box -----------------------------------------------------------------------------
inline bool BasculeNotesManuelle = false;            // the user swapped the box and the notes once
inline std::array<bool, 3> BoiteMessagesVisible{};  // Notes(level) shown over the notes

namespace S0A {

// Step 0 applies the stored style, step 1 passes to the next; the style is written back into
// line 61 and the file settings saved. Returns the style.
int16_t AppliquerCouleursSaisie(int16_t pas);
// Swaps the message box and the notes of the current level (nothing when its CmdSuite is hidden).
void BasculerMessagesNotes();
// The caption of CmdSuite of a level: 2187 while the box is in view, 1460 while it is hidden.
QString LegendeSuite(int16_t niveau);
// Asks for the chart's name in an emptied message box (when the level enters a name).
void InviterNomTheme();

}  // namespace S0A

namespace BoiteMessages {

// The notice written into the current level's box (see AfficherMessageSaisie).
void Ecrire(const QString& texte, int32_t couleur);
// The current level's box emptied and the lock cleared.
void Vider();

}  // namespace BoiteMessages
