#pragma once
// The section builders of the texts of two charts and of the degree texts, for the program's own
// modules and the older generic ones (families 1 and 2): the comparison of a second chart with the
// natal one and its house overlays (commands 422, 442), the solar return read against the natal
// chart (423, 443), the symbols of the points' degrees (425) and the general summary of positions
// (448, 557). Each appends paragraph keys to section 0 of the interpretation document, with a title
// entry before each key (the summary: before each chart level's keys).
//
// Keys: A(p) the point's entry of the abbreviation table, S(s) the sign's, M(n) the house code;
// "°" marks the natal chart (slot 0), "^" any other; an aspect ends with its class ("000", "+++",
// "---") or, in the comparison of command 422, a square or an opposition with its angle ("090").
//
// The Ajouter* and Calculer* functions compute the chart of their command first; the Clefs* functions build the
// keys from the slots as they are (the computed charts). Owns CommandesNiveauxTexte and
// LibellesNiveauxDonnees (set by the text window); installs no hook.

#include <QString>
#include <array>
#include <cstdint>

namespace GestionShowTextes {

// The general summary (commands 448 and 557): the level commands of the chart window whose data
// the summary reads (345 an empty level), and the captions of its chart-level choices 2, 3 and 4
// (the first, second and third chart of the window), kept by the text window when it is shown.
inline std::array<int16_t, 4> CommandesNiveauxTexte{345, 345, 345, 345};
inline std::array<QString, 5> LibellesNiveauxDonnees;

// The general summary: group 0 the date key ("DATE|LE|" and today's long date); for each chart
// level chosen (groups 2, 3, 4) the level's slot, for the second and third charts the aspect slots
// of the summary ("~NIV1:", "~NIV2:"), a title entry with the level's caption (group 5), then one
// summary key per chosen group 6 to 10, "INFORMATIONS", "PLANETES", "MAISONS" (a chart with
// houses only), "ASPECTS", "FORCES" (the strengths and the dominants' variables computed first),
// each followed by the level's digit ("PLANETES0"). `a1`, `a2`: the aspect slots the summary's
// aspects were computed with.
void AjouterSectionDonnees(int16_t a1, int16_t a2);
// The entry slot of the summary's second chart (the level its choice 3 reads), 0 when that level
// holds no chart: the slot whose aspects the summary computes after the natal chart's.
int16_t SlotSecondeCarteDonnees();

// Comparison: the aspects between the second chart (slot 2) and the natal one (slot 0), then for
// command 442 the house overlays of groups 2 (natal points in the second chart's houses) and 3.
void AjouterClefsComparaison();
void ClefsComparaison();
// Solar return: for each chosen return house (groups 2 to 13) its cusp in the natal houses
// (group 14, the natal pass) and in its sign, the return points in that house with their natal
// house and sign, and their aspects to the natal points (group 14) and to the return points
// (group 15).
void AjouterClefsRevolution();
void ClefsRevolution();
// Degree symbols: for each point of the text's point list and each chosen degree module, a
// title with the point's name and the point's degree (1 to 360; 0 to 359 under start code 349).
void AjouterClefsMonomeres();
void ClefsMonomeres();
// The transits and the progressions texts of the older modules (445, 446): the chart of the
// transits (74) or of the progressions (71) computed; they write no key.
void CalculerTransitsTexte();
void CalculerProgressionsTexte();

}  // namespace GestionShowTextes
