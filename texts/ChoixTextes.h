#pragma once
// The choice lists of the text windows of the program's own and the user's modules (families 1
// and 2): for a text command, the check boxes the user ticks to say what the text holds (its
// header, introductions, points, houses, overlays, summaries ...), each with its position in the
// list, its item (the character of the module's choice line it stands for, item + 1), its caption
// and its look (hidden, indented, lowered, tall), whether it can be ticked and whether it is.
//
// A box is ticked when its character of the choice line is "1", or, when the line holds no "1"
// at all, for every item but the keys-only one. A point box of the natal texts can be ticked only
// when the point is shown in the natal chart; a hidden or disabled box is never ticked.
//
// The degree modules of command 425 bear their catalogue captions ("Monomères Charubel" ...), each
// offered when its file is found, one at a time. Owns nothing global; installs no hook.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ChoixTextes {

struct Case {
    int position = 0;
    int item = -1;
    QString libelle;
    bool cachee = false;
    bool retrait = false;   // indented by 300 twips
    bool abaissee = false;  // placed 90 twips lower
    bool haute = false;     // 470 twips high
    int colonne = 0;        // 1: beside the box before it, both half as wide
    bool active = true;
    bool cochee = false;
    QString titre;          // a heading standing above the box (empty: none)
};

struct Liste {
    std::vector<Case> cases;
    int premiereCaseInit = -1, derniereCaseInit = -1;   // the point boxes the preset menu sets
    int indexCaseSymboles = -1;                         // the symbols box, -1 when none
};

// The list of a text command (CommandePrecedente's value), from the module's choice line.
// `niveaux`: the captions of the chart levels of the general summary's boxes 2, 3 and 4 (empty:
// hidden). `indexOptions`: the keys-only item (GestionShowTextes::IndexOptionsTexte).
Liste ChargerQorChk(int16_t commande, const QString& ligneChoix, int16_t indexOptions,
                    const std::array<QString, 5>& niveaux = {});

// The Black Moon the texts' options choose (integer option 252): the mean one (15) for 1, the
// corrected one (18) for 2, else the true one (14); its box is the one of item 20.
int16_t PointLuneNoire();
inline constexpr int kItemLuneNoire = 20;
// After the text options changed: the caption of the Black Moon's box follows the choice.
void RenommerLuneNoire(Liste& liste);

// The author portrait's list (family 0): the natal sections 0 to 5, the forecasts 6 to 8, the
// couple 9 and the solar return 10, box i standing for character i + 1 of the choice line. A line
// empty after trimming becomes ten blanks with the six natal boxes on ("111111    "). The solar
// return's box is shown only in French (`francais`).
Liste ChargerTlmChk(QString& ligneChoix, bool francais);
// The karmic study's list (family 6): box i stands for character i + 1 of the choice line, the
// study's switch i + 1 (the header, the author's introduction and note, the natal parts 3 to 8,
// the forecast parts 9 to 13), 14 the keys-only display (shown under start code 136 only) and
// 15 the cover page of a printed study. A line that holds no "1" becomes every box but 14.
Liste ChargerPldChk(QString& ligneChoix, int32_t codeDemarrage);
// The Uranian texts' list (families 3, Halvek's module, and 5, the user's Uranian texts; they share
// one choice line): 0 the header, 1 the paragraph titles, 2 the midpoints sorted by longitude, 3
// the closest midpoint only, 4 to 25 the points whose pictures are written (some two to a row),
// 26 the keys-only display, always cleared. A line that holds no "1" ticks every box but the
// keys-only one. The Init menu sets the point boxes 4 to 25.
Liste ChargerHlvChk(const QString& ligneChoix);
// The choice line of the Uranian lists: characters 1 to 26 from boxes 0 to 25 ("1" for a box
// enabled and ticked, "0" otherwise), the 27th a blank (the keys-only box writes nothing).
QString LigneHlvChk(const Liste& liste);
// The children's portrait's list (family 7): 0 the date, 1 the header, 2 to 8 the signs, houses
// and ruler parts, 9 and 13 the dominants, 10 to 12 the aspects, 14 the keys-only display (shown
// under start code 136 only). A line that holds no "1" ticks every box but 14.
Liste ChargerEnfChk(const QString& ligneChoix, int32_t codeDemarrage);
// The choice line of the children's portrait: characters 1 to 14 from boxes 0 to 13 ("1" or a
// blank), 15 and 16 blanks.
QString LigneEnfChk(const Liste& liste);
// The group of a portrait box: 0 the natal sections, 1 the forecasts, 2 the couple, 3 the solar
// return (-1 outside 0..10); a click on a box clears the boxes of the other groups.
int GroupeTlmChk(int index);
// The caption of a portrait group (texts 1087, 2369, 2370, 1353).
QString LibelleGroupeTlm(int groupe);
// The chart kind of a portrait choice line: 104 (transits) when a forecast is chosen, else 85
// (comparison) for the couple, else 83 for the solar return, else 78.
int16_t CommandeCarteTlm(const QString& ligneChoix);

// The choice line the ticked boxes write: character item + 1 is "1" for a ticked box, "0" for any
// other box; characters of items without a box keep their value ("0" past the old line's end).
QString LigneDesCases(const Liste& liste, const QString& ancienne);

}  // namespace ChoixTextes
