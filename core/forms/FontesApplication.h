#pragma once
// The windowed side of the symbol fonts and of the form fonts: the program's fonts are
// registered for this process (never installed for the whole system), and every form takes the
// user's screen-font percentage, the colours of its caller and, in the start modes that prepare
// translations, its text numbers or fitted captions.

#include <QString>
#include <QWidget>
#include <cstdint>

namespace GestionFontes {

// Name of the property that holds a control's text number (its help context number).
inline constexpr const char* kProprieteNumeroTexte = "HelpContextID";

// Installs the registration of font files for this process and the test that a font can be used.
void InstallerServicesFontes();

// Fits a control's caption to its width (the options dialogs' helper); installed by the options
// layer. Without it the captions stay as they are.
inline void (*AjusterLegende)(QWidget* controle) = nullptr;

// Scales the fonts of the form's controls by the screen-font percentage and names them "Arial".
void AppliquerTailleEcran(QWidget* form);
// Sets the fore and back colours (32-bit, red in the low byte) of the form and its controls.
void AppliquerCouleurs(QWidget* form, int32_t couleurTexte, int32_t couleurFond);
// Under start code 30: each control shows its text number instead of its caption.
void AfficherNumerosTextes(QWidget* form);
// Under start codes -22 to -18: the captions of the low controls are fitted to their width.
void AjusterLibelles(QWidget* form);

}  // namespace GestionFontes
