#pragma once
// The natal section builder of the program's own text modules and the older generic ones
// (families 1 and 2): for each group of paragraphs chosen in the module's choice line it appends
// the keys of a point or of a special combination to a section of the interpretation document,
// an introduction, the point in its sign and in its house with their glyph keys and titles, and
// its aspects by class ("SOL LUN +++").
//
// Owns IntroductionsTextes and SymbolesTextes (the introduction and glyph choices of the natal
// text window); installs no hook.

#include <QString>
#include <cstdint>

inline bool IntroductionsTextes = false;
inline bool SymbolesTextes = false;

namespace GestionShowTextes {

// "1" when group n is chosen in the choice line of the current module (character n + 1), else "0".
QString ChoixGroupe(int16_t n);
// The keys of natal group 1..24 (1 the introduction, 2 the Ascendant, 3 the Sun, 4 the Sun with
// the Ascendant, 5 the Moon, 6-13 Mercury to Pluto, 14 Chiron, 15 Ceres, 16 the Part of Fortune,
// 17 the MC, 18 and 19 the nodes, 20 the Black Moon of the texts, 21-24 points 30, 31, 37, 38)
// appended to a section, for the chart of slot 0.
void AjouterGroupeNatal(int16_t groupe, int16_t section);
// The class ending of an aspect code in keys: "000" conjunction, "+++" sextile and trine, "---"
// square and opposition, "" for the others.
QString ClasseAspect(int16_t code);

}  // namespace GestionShowTextes
