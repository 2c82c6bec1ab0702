#pragma once
// The interpretation-text options page (form FrmOptTextes), opened from the Options menus of the
// text windows and of the output destination dialog: which Black Moon the natal texts speak of,
// repeated aspect paragraphs dropped, how aspect paragraphs are titled (natal texts, after
// command 441), the orb coefficient of transits and of the lunar calendar and the clock of Chinese
// astrology (text family -1), the early count of a planet in the next house (families 1, 2, -1)
// or the orb of harmonic 16 (families 3 and 5).
//
// The record holds what the controls show; Ecrire writes only what differs from the opening and
// Cancel writes nothing: a default the page shows (an orb coefficient of 0 shown as 20) reaches
// the options only when the user accepts the page.

#include <QString>
#include <cstdint>
#include <optional>

namespace OptionsTextes {

// What the field Txt1 stands for.
enum class Champ1 { Aucun, Maisons, Orbe };

struct Etat {
    bool natal = false;    // the natal groups (the command at opening is 441)
    bool famille1 = false; // the groups of text family -1
    Champ1 champ1 = Champ1::Aucun;
    int16_t luneNoire = 0;       // OptInt(252): 0 true, 1 mean, 2 corrected; -1 none selected
    bool doublons = false;       // OptInt(253)
    int16_t titres = 0;          // OptInt(254): 0 the aspect's name, 1 harmonic or dissonant
    QString coefficient;         // OptInt2(72), percent of the natal orb
    int16_t heure = 0;           // OptInt(242): 0 local mean time, 1 Beijing time
    QString texte1;              // OptInt(16) whole degrees, or the orb of harmonic 16 in degrees
    bool operator==(const Etat&) const = default;
};

Etat Ouvrir(int16_t commande, int16_t famille);

// A number typed in a field: "," read as the decimal point, the number the text begins with.
double Nombre(const QString& texte);
// Txt1 left: the text it shows then (the value's absolute value rounded to hundredths, in the
// number format of the user's locale), or nullopt when above 3 (the previous text comes back, with a beep).
std::optional<QString> QuitterTexte1(const QString& texte);

// Why the record cannot be accepted (empty when it can): an orb of harmonic 16 of 0 or above 3;
// an orb coefficient that is not a whole number from 0 to 32767.
QString Refus(const Etat& e);
// Writes what differs between the opening and the record; the number of slots written.
int Ecrire(const Etat& ouverture, const Etat& e);

}  // namespace OptionsTextes
