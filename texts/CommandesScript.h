#pragma once
// The script commands that write keys for lists of points (positions by sign, house and ruler,
// the position, aspect and symbolic-degree listings, interceptions, orders of points and their
// neighbours), calculate charts and strengths, set positions, run program commands, select charts
// by date and write the chart's title lines. LecteurScript.h runs the simple ones itself and hands
// every other token here.
//
// A point list line holds items of three characters: a script point number on two digits (0..22
// the points, 23 the MC, 24 the Ascendant, 25..35 the cusps of houses 2 to 12, 36 house 1) and a
// comma or a criterion letter whose value replaces the number.

#include <QString>
#include <cstdint>

namespace ASP { struct SortieAspect; }

namespace SC {

// The kept script numbers of the last point list, each on two digits and a comma.
inline QString ListePointsCommande;
inline int DernierIndexListe = -1;
// The keys of the listing commands carry the chart marks "°" and "^".
inline bool MarquesDegre = false;
// The line of points found by the "AMA" term, written by DIS.
inline QString TexteAmas;
// The listing file of DIS when its script names none (kept by the strengths tables' titles): set
// by the program, a path of the documents folder or the full path of the result file the user chose.
inline QString FichierListeDefaut;

// Runs a command that LecteurScript does not run itself: 0 done, -1 unknown token, 2 stop the
// script for this chart.
int16_t ExecuterCommandeListe();

// Runs a "§" directive line's word: "EnSignePlaMiPt" and "EnMaisPlaMiPt" count the midpoints of
// the natal points by sign or by house into the script variables 0..11; "ForcesFichier" writes the
// strengths of the ten planets of the chart as a listing line (a heading first, at the first chart
// of a run) and as record CompteurCartes (ten 4-byte floats, 360000 for no score) of the local
// file ForcesFichier.dat, and sums them in slot 3's scores. False for a word that is not run here
// (nothing done).
bool ExecuterDirective(const QString& mot);
// Reads a point list line from the open script into ListePointsCommande; the house filter of
// "P12" (its first item), else -1.
int16_t LireListePoints(const QString& ligne);
// Entry n (from 0) of ListePointsCommande: its script number, position and code; false beyond the
// list or without a position.
bool PointListe(int16_t carte, int n, int16_t& numero, double& position, QString& code);
// The position in degrees and the script code of a script point number in a chart (below 1:
// slot 0, else slot 2); false for a point without a position or a house beyond the chart's houses.
bool PositionCodePoint(int16_t numero, int16_t carte, double& position, QString& code);
// The chart's positions and whether they lie inside the position ranges of the options.
bool TesterPlagesPositions();
// Whether the points 0..14 shown in a slot lie inside the position ranges of the options (from
// OptReel(17 + n) to OptReel(32 + n), through 0° when the first is the larger; "D" or "R" at
// character n + 1 of OptStr(64) asks for a direct or retrograde point), as they are computed now.
bool PositionsDansPlages(int16_t slot);
// The key of one aspect that the aspect finder accepted while a listing runs.
void LibelleAspectListe(const ASP::SortieAspect& aspect);
// An aspect listing of a script is looking for aspects.
bool ListeAspectsEnCours();
// The search date of a chart's notes: "#" and a compact date sets the moment of SlotCourant;
// "[d.m.y]" sets slot 1's date and keeps in the notes what follows "]" (message text 1548 for a
// date that does not parse, 1577 for a year outside 1700..2100); other notes become "".
void LireDateNotes(QString& notes, int32_t& message, double& jour);
// The statistics state file of a chart window (0 the first): DossierLocal + "Stat" + letter + ".Tmp",
// the letter "A" + the window's index.
QString CheminEtatStatistique(int16_t fenetre);
// What a distribution count leaves for its wheel to be drawn again: n classes, the first and second
// point (-1 none), two reals of the statistics.
struct EtatStatistique {
    int16_t classes = 0;
    int16_t point1 = -1, point2 = -1;
    float reel1 = 0, reel2 = 0;
};
// Writes the state file of the window: the name of slot 0 (70 characters), the statistics command
// (CommandePrecedente), the statistics kind (OptInt2(279)), the fields of `etat` and the counts,
// the script variables b .. b + n - 1 with b = n x first point (0 for 360 classes or no point),
// one value a line; the window's level 0 takes the statistics command. False (the user told) when
// the file could not be written.
bool EcrireEtatStatistique(int16_t fenetre, const EtatStatistique& etat);
// Reads it back: slot 0's name, CommandePrecedente, OptInt2(279), `etat` and the counts into the
// variables, each line only while the file lasts; a decimal comma in the reals is read as a point.
// False, with nothing read, when the file is missing or holds no count of classes in 1..3600.
bool LireEtatStatistique(int16_t fenetre, EtatStatistique& etat);
// The number of a program command named by COM's text ("N" 78, "05" 5, "F5" 245, "ALTF5" 195,
// "ALT5" 205, "^F5" 215); 0 for none.
int16_t NumeroCommandeCOM(const QString& texte);

}  // namespace SC
