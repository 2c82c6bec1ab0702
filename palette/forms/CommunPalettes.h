#pragma once
// What the tabbed and the older palette windows do alike: the buttons' availability, the chart
// lines and time advance shown from the model, the indicator, the keys and a press on a command
// button. Each window passes its own controls (the older one has fewer lines and buttons).

#include <QString>

#include <cstdint>
#include <span>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QWidget;

namespace CommunPalettes {

// Every button enabled by the availability rules of its command.
void ActiverBoutons(std::span<QPushButton* const> boutons, std::span<const int16_t> commandes);

// The chart-line labels (the current field in reverse video), the hemisphere letters and the time
// advance controls from the palette's model.
struct ControlesAvance {
    QLineEdit* texte;
    QLabel* libelle;
    QCheckBox* coche;
};
void AfficherLignes(std::span<QLabel* const> libDat, std::span<QLabel* const> libNSEW, const ControlesAvance& avance);

// A chart-line field chosen in a palette window: the field becomes the current one and its help
// topic (3005 a date or time field, 3006 longitude, 3007 latitude) is the window's, which F1
// opens from any control of the window without a topic of its own.
void ChoisirChamp(QWidget* palette, int16_t index);

// The chart indicator, its whole text also in its tool tip.
void AfficherIndicateur(QLabel* indicateur, const QString& texte);

// A key on a palette: Escape stops a running animation (and the chart windows' timer goes back to
// its rest interval); any other key goes to the program's key handler as from a chart window (its
// code and modifiers, then the character it types). True when the key was taken.
bool PasserTouche(QKeyEvent* e);

// A press on a command button: the right button of the refresh and redisplay buttons opens the
// chart's background menu, any other press runs the button's command.
enum class ResultatBouton { Ignore, Menu, Commande };
ResultatBouton AppuyerBouton(int16_t commande, const QMouseEvent* souris);

// A frame's title fitted to its width as a button's caption is: the page's font, a condensed face,
// then smaller down to 8 points; a title still too long is cut with an ellipsis, the whole of it
// in the frame's tool tip. The frame's controls keep the font they had.
void AjusterTitreCadre(QGroupBox* cadre);

} // namespace CommunPalettes
