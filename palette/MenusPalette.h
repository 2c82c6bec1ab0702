#pragma once
// The palette's pop-up menu of a chart line (the data transfers between the levels and the
// recent charts), the search of a chart by name from a line's title, the technique names in the
// buttons' tool tips, the two aspect-slot selectors, and the derived-chart buttons of page 2 in
// their three modes (divisional or harmonic factor, derived houses, symbolic directions).

#include <QString>
#include <cstdint>

namespace GestionRevaru {

// ---- The chart-line menu (the main window's name menu) ----
// The command of item `article` (0..7) of a line's menu (line 0 natal, 1 level 2, 2 level 3,
// 3 the displayed chart); 254 for none.
int16_t CommandeMenuNiveau(int16_t ligne, int16_t article);
// Fills the name menu for a line: items 0..7 with the transfer commands the window allows (only
// when avecCommandes), items 8..17 with the recent charts (commands 480..489) whose file-settings
// line is not empty. avecGo: the chosen command is followed by the background menu's redisplay.
// Returns the number of visible items.
int RemplirMenuNiveau(bool avecCommandes, int16_t ligne, bool avecGo);
// Fills and shows it (nothing when no item is visible).
void AfficherMenuNiveau(bool avecCommandes, int16_t ligne, bool avecGo);
// The data transfers between the levels (282 to 290, 324, 470 to 479: the present moment, a copy,
// an exchange; 308, 309, 476: the level's chart line loaded again) and the recent charts (480 to
// 489, into the current entry level). The palette lines show the new data; nothing is redrawn.
// False for any other command.
bool TransfererDonneesNiveaux(int16_t commande);
// The browsing of the chart files: 213 (slot 0) and 214 (slot 1) load the previous chart of the
// slot's chart file, 243 and 244 the next, 605 the next and 606 the previous of slot 3; the
// palette lines show it. `charge` tells whether a chart was loaded. False for any other command.
bool ChargerCarteVoisine(int16_t commande, bool* charge = nullptr);
// Shift-click on a line's title: the search of a chart by name for that line, then the chart
// shown again. True when a chart was chosen.
bool ChercherNomLigne(int16_t ligne);

// ---- Tool tips ----
// The tool tip of a palette button: the technique name of the title service for its command,
// read as a sentence (a title's long form, no accelerator "&" nor trailing "...", a level without
// a chart named by its level name), or the caption given when there is none; 56 and 461 keep the
// caption.
QString InfoBulleTechnique(int16_t commande, const QString& legende);
// The tool tip of unit button `unite` (0 minutes, 1 hours, 2 days, 3 months, 4 years):
// "Modify : <unit>", and its caption.
QString InfoBulleUnite(int16_t unite);
QString LegendeUnite(int16_t unite);

// ---- The point and aspect browsing buttons ----
// A caption in its font (a glyph of the symbol fonts, or a name) and its tool tip.
struct LegendeNavigation {
    QString texte;
    QString police;   // empty: the window's font
    QString bulle;
};
// The next (+1) or previous (-1) point from the current level's point: its glyph, and the tip
// "Display aspects to the planet: <name>".
LegendeNavigation LegendePointVoisin(int16_t pas);
// The next or previous aspect in use from the current level's aspect: its glyph, and the tip
// "Display the following aspect: <name>".
LegendeNavigation LegendeAspectVoisin(int16_t pas);
// The glyph of the current level's point and aspect (the labels between the buttons).
LegendeNavigation LegendePointCourant();
LegendeNavigation LegendeAspectCourant();

// ---- Aspect-slot selectors (start code 160) ----
// The click of selector `index` (0 or 1) showing `numero`: the next level number (back to 1 past
// the number of drawn levels), written into the first (index 0) or second (index 1) slot of
// SlotsAspects (slot 0 for level 1, else the level number). Returns the new number shown.
int16_t ChoisirSlotAspects(int16_t index, int16_t numero, int16_t nombreNiveaux);

}  // namespace GestionRevaru

namespace GestionRevaruNew {

// ---- Derived-chart buttons: what a click does ----
enum class ActionDC {
    Rien,
    Bip,                   // mode 1 on command 40
    Reafficher,            // mode 1: factor set, the chart drawn again
    MessageSystemeMaisons, // mode 2 with house system 21: text 5278, nothing changed
    Dispatcher,            // mode 2: the derived-houses chart (or the start-code 406 option) run
    DirectionsSymboliques, // mode 3: command 89 shown over the natal chart
};
// The value of button k (0..20) in a mode, as its Tag holds it: mode 1 buttons 2 ("-2" when
// OptInt(258) is 1) and 18 (36 under start code 134, 32 on the harmonic chart 88, 40 otherwise);
// modes 2 and 3 buttons 1..12 stand for 1..12 and 13 for 16.
QString ValeurBoutonDC(const QString& mode, int16_t bouton, int16_t commandeCarte);
// The tool tip of button k in a mode.
QString InfoBulleBoutonDC(const QString& mode, int16_t bouton, int16_t commandeCarte);
// The click of button k: the options and globals written for the mode, and what the window does
// next.
ActionDC CliquerBoutonDC(const QString& mode, int16_t bouton);

}  // namespace GestionRevaruNew
