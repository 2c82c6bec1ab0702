#pragma once
// The options file: the option arrays (Options.h) turned into one sequential text file and
// back, whole (mode 0), or only their graphic part (mode 1) or technical part (mode 2).
//
// The file is Windows-1252 text, one item a line, lines ended by CR LF, in 16 groups:
//   0 OptTitre (only in .opt and .tmp files)      8  OptStr(31..40)
//   1 OptInt(0..119)                              9  OptInt(120..500)
//   2 OptSimple(0..10)                            10 OptPointsDef(0..46)
//   3 OptStr(0..30)                               11 OptReel(0..99)
//   4 OptInt2(0..279)                             12 OptReel(100..OptReel(48))
//   5 OptZod(0..12)                               13 OptStr(41..100)
//   6 OptCouleur(0..146)                          14 OptMiPoints(0..46)
//   7 OptCouleur(147..279)                        15 OptInt2(280..500)
// A complete file of the current version holds 1,652 item lines (plus its title line). Groups
// 1 to 5 and 8 are the 465 "counted" items: a read is complete when they were all present.

#include <QString>
#include <cstdint>

namespace OPNEW {

// The count of items of groups 1 to 5 and 8 that a complete file holds.
inline constexpr int kItemsComptes = 465;
// A start code typed on the advanced-users page: it holds for the rest of the session, over the
// code kept in an options file (-1: none typed).
inline int32_t CodeDemarrageSession = -1;
// The number of item lines of a complete file of the current version (no title line).
inline constexpr int kLignesFichierComplet = 1652;

// Reads (ecrire false) or writes (ecrire true) the option arrays. mode: 0 all, 1 the graphic
// part, 2 the technical part (modes 1 and 2 only read). True after a write that took place and
// after a read that found the 465 counted items.
bool LireEcrireFichierOptions(int16_t mode, const QString& chemin, bool ecrire);

// After the last read: the read ran into the end of the file before the colour groups or the
// second integer group were complete (the file is older or damaged).
bool DerniereLectureIncomplete();

}  // namespace OPNEW

namespace GestionOptions {

// True when the slot belongs to the graphic part of OptInt, OptStr or OptInt2.
bool EntierGraphique(int16_t n);
bool TexteGraphique(int16_t n);
bool Entier2Graphique(int16_t n);

// The 16 colours of the standard palette (0 black ... 7 light grey, 8 dark grey ... 15 white),
// RGB with red in the low byte; black outside 0..15.
int32_t CouleurPaletteStandard(int n);

}  // namespace GestionOptions
