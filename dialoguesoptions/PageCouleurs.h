#pragma once
// The colours and aspect lines page of the options loop (dialog 262, form frmOpt4): the colour of
// every chart item on four pages (P points, Z signs and their backgrounds, D miscellaneous items,
// A aspects with their line styles), the planet colouring mode, and the colour picker's
// conversions. The window (dialoguesoptions/forms/FrmOpt4.h) shows the record; nothing here
// needs a display.
//
// The record is the working copy: the page's presets and the picker change it, OK writes it, and
// only the slots whose value differs from what the page showed as it opened are written, so an
// untouched OK leaves the options file as it was.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace PageCouleurs {

// A coloured item of a page: the OptCouleur slot it stands for, its caption and its colour.
struct Element {
    int16_t slot = -1;
    int16_t code = 0;       // point code (P), aspect code (A), the slot again (D)
    QString legende;
    int32_t couleur = 0;
    int16_t style = 0;      // line style of an aspect (A): 0, 1 or 2
};

struct Etat {
    int16_t modePlanetes = 0;                // ChxCoPl: OptCouleur(279), 0..2
    std::vector<Element> points;             // page P
    std::array<int32_t, 13> zodiaque{};      // Zod(0..12): OptCouleur(180..192)
    std::array<int32_t, 12> modeFond{};      // ChkZod: OptCouleur(123 + i), 0 none
    std::array<int32_t, 12> fondSigne{};     // CmdZod: OptCouleur(135 + i)
    bool degrade = false;                    // OptCouleur(122)
    bool intercepte = false;                 // OptInt(219)
    int32_t couleurIntercepte = 0;           // OptCouleur(114)
    bool pimbre = false;                     // OptInt(220)
    bool medaillon = false;                  // OptInt(211)
    std::vector<Element> divers;             // page D, item 0 the window background (242)
    std::vector<Element> aspects;            // page A, by rank; empty without the page
    bool pageAspects = false;
    std::array<int32_t, 280> table{};        // the whole colour table (a preset changes slots no item shows)
    int16_t preset = 0;                      // OptInt(93): the colour preset chosen last
};

// The record of the stored options. `pageAspects`: the aspects entry of the Options menu is
// offered (the page A exists).
Etat Ouvrir(bool pageAspects);

// The tab letters: "PZD", and "A" with the aspects page.
QString Lettres(const Etat& e);

// The window background being edited (the first miscellaneous item).
int32_t FondFenetres(const Etat& e);

// The item n (0..44) of page D: its OptCouleur slot (-1 none) and its caption.
struct Divers {
    int16_t slot = -1;
    QString legende;
};
Divers ElementDivers(int n);

// Rows per column of page P for n points: Int((n - 1) / 5 + 1), at least 10.
int LignesPoints(int n);

// Where the aspect of a code stands on page A: column 0..4 and row, for the rank r.
struct Place {
    int colonne = 0, ligne = 0;
};
Place PlaceAspect(int rang, int16_t code);
// The line style of an aspect code: the stored one when it is 0..2, else the family default
// (0 for codes 1, 3 and 5; 1 for 4 and 7; 2 otherwise).
int16_t StyleAspect(int16_t code, int16_t stocke);
// The caption texts of the three line styles for an aspect code (code 1: none, circle, hatches);
// an empty result for the declination aspects 31 to 34, whose style cannot be chosen.
std::array<int32_t, 3> TextesStyles(int16_t code);

// Colour rules of the items.
// The background an item shows: b, except when b is the window background w being edited and
// the item's colour c cannot be told from it (same colour, both darker than 16 or both lighter
// than 239 on the 0..255 lightness scale): then the contrasting QB colour of c.
int32_t FondAffiche(int32_t b, int32_t c, int32_t w);
bool CouleursIndiscernables(int32_t a, int32_t b);
// Whether a point item may be edited under a planet colouring mode.
bool PointActif(int16_t mode, int16_t point);
// The background of sign item k (1..12) on page Z: its own background when its box is ticked,
// else the chart background in use.
int32_t FondSigne(const Etat& e, int k);

// Ticking or unticking a sign's background box: an unticked box stores 0; ticking keeps a mode
// the user had stored (2 stays 2), else stores 1.
void CocherFondSigne(Etat& e, const Etat& ouverture, int signe, bool coche);

// Sets the colour of an item of a page ('P', 'Z', 'D', 'A') at an index.
void DefinirCouleur(Etat& e, QChar page, int index, int32_t couleur);
int32_t Couleur(const Etat& e, QChar page, int index);

// ---- Presets: each gives a new working copy; nothing is written before OK ----
// The colour presets of the menu MenPre (n = 0 back to the choices of the opening, 2 and 3 random
// schemes of four and three hues from the first point's colour, 5..15 the colour schemes 0..10
// of Config2.dat); `config2` names another scheme file (tests).
Etat Preconfiguration(const Etat& courant, const Etat& ouverture, int n, const QString& config2 = QString());
// The caption text of item n of MenPre (0 none: a separator), and whether it is offered.
int32_t TextePreconfiguration(int n);
bool PreconfigurationOfferte(int n);
// The sign presets of the menu MenIni (0 backgrounds off, 1 on, 3 swap background and sign
// colour, 4 pastel backgrounds, 6 fluo, 7 four elements, 8 rainbow, 9 brown palette).
void PresetSignes(Etat& e, int index);
int32_t TextePresetSignes(int index);

// Writes what differs from the opening record; OptCouleur(241) follows the window background.
// Returns the number of slots written.
int Accepter(const Etat& ouverture, const Etat& courant);

// ---- The colour picker: hue, saturation and lightness on 0..255, hue 255 for 360 degrees ----
struct HLS {
    int teinte = 0, saturation = 0, luminosite = 0;
};
// The HLS boxes of a colour: hue and saturation truncated, lightness rounded (halves to even).
HLS HLSDeCouleur(int32_t couleur);
// The colour of HLS values (each below 0 counting as 0).
int32_t CouleurDeHLS(const HLS& v);
// The value a typed box holds: the number its text begins with (0 when none), at most 255.
int ValeurBoite(const QString& texte, bool* borne = nullptr);

}  // namespace PageCouleurs
