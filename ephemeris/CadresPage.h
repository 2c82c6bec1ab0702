#pragma once
// The frames of a user-ephemeris page and the cell writer that fills them. A page is a set of
// rectangular frames (0 the page outline, 1 to 6 the tables), each cut into columns; text is
// written into the current frame cell by cell, at the tab stops of the frame's standard set.
//
// EcrireCellule reads control codes in its text: "#1" to "#6" select a frame, move the pen to its
// top left corner and load its standard tab set; "#01" to "#06" leave the frame and the pen as
// they are and remove every stop; "?" and "$" skip half a line. Any other text (the empty one too)
// moves `pas` stops on, prints at that stop with its alignment and, with finLigne, goes to the
// next line at the frame's left edge.
//
// Positions are in the page's units (165 across and 250 down, UnitePageX = UnitePageY = 1 mm of
// the sheet); font sizes of the writers are the size named times EchellePolice.

#include <QString>
#include <array>
#include <cstdint>

class SurfaceDessin;

namespace EpObjAff {

struct CadrePage {
    double Gauche = 0;
    double Haut = 0;
    double HauteurTitre = 0;    // the title band at the top
    double HauteurEntete = 0;   // the header band: a rule at Haut + HauteurEntete
    double Hauteur = 0;
    double Largeur = 0;
};

// The column edges of frames 0 to 6: (n, -1) the x of the left edge of column 0, (n, c) for c = 0
// to 16 the left edge of column c relative to it, (n, c + 1) being also the right edge of column c.
class BordsCadres {
public:
    double& operator()(int n, int c) { return m_bords[static_cast<size_t>(n)][static_cast<size_t>(c + 1)]; }
    double operator()(int n, int c) const { return m_bords[static_cast<size_t>(n)][static_cast<size_t>(c + 1)]; }
    void Effacer() { m_bords = {}; }

private:
    std::array<std::array<double, 18>, 7> m_bords{};
};

enum AlignementTab : int16_t { TabGauche = 0, TabDroite = 1, TabCentre = 2 };

inline double UnitePageX = 1, UnitePageY = 1;
// Every font size of the writers is multiplied by it (set by the page's layout).
inline double EchellePolice = 1;
// Top of the first table of the page.
inline double HautTableauPage = 15;
// Height of the usable page area (a table, or the whole monthly page).
inline double HauteurUtilePage = 200;
// 1 the monthly page, 2 a table page.
inline int16_t TypePageEph = 2;
// The line feed of the cell writer on a user-ephemeris page (set by the layouts).
inline double HauteurLigneEph = 5;

inline std::array<CadrePage, 7> CadresPage{};
inline BordsCadres BordsColonnes;
// Tab stops of the current frame, x relative to its Gauche; 0 or less: no stop.
inline std::array<double, 101> TabsCellules{};
inline std::array<int16_t, 101> AlignTabsCellules{};
inline int16_t CadreCourant = 0;
inline int16_t ColonneCourante = 0;
inline int16_t CompteurColonnes = 0;

// A new page: no frame, no column, no stop.
void EffacerCadres();
// Stores frame n (0 to 6) and draws it: its header rule when it has a header band, its outline
// with the thick pen (the pen is back at 1.5 times the page's unit afterwards).
void DefinirCadre(SurfaceDessin& s, int n, double gauche, double haut, double hauteurTitre, double hauteurEntete,
                  double largeur, double hauteur);
// Records column c (0 to 15) of frame n (1 to 6) at x, `largeur` wide, and draws its right-hand
// rule from y, `hauteur` long, with the pen in force; y = 0 only records the column.
void DefinirColonne(SurfaceDessin& s, int n, int c, double x, double y, double largeur, double hauteur);
// The pen at the left edge of the current frame, under its header band; font size 6.
void AllerSousEntete(SurfaceDessin& s);
// One cell, or a control code (see above).
void EcrireCellule(SurfaceDessin& s, const QString& texte, int pas = 1, bool finLigne = false);
// The standard tab set of frame n (1 to 6) into TabsCellules and AlignTabsCellules.
void ChargerTabsStandard(int n);

// Integer division of the page's measures: both operands taken to whole numbers (halves to the
// even neighbour), the quotient cut toward zero.
double DivisionEntiere(double a, double b);
// Centred in frame n's title band, in its header band, or over both bands, in the font in force.
double YBandeTitre(const SurfaceDessin& s, int n);
double YBandeEntete(const SurfaceDessin& s, int n);
double YDeuxBandes(const SurfaceDessin& s, int n);
// Text across the columns p to q of the current frame: mode 2 centred between their left edges
// (one unit right of p when it is wider), any other mode one unit right of p.
void EcrireTexteColonnes(SurfaceDessin& s, const QString& texte, int p, int q, int mode);

// A text in which each "^" puts the one character after it in the symbol font (the "^" is not
// printed), the rest in the text font, in the size in force: mode 0 from the current frame's left
// edge, 1 ending at its right edge, 2 centred between the left edges of columns p and q (a unit
// right of p when wider), any other mode where the pen stands. The text font is in force
// afterwards; finLigne ends the line.
void EcrireTexteSymboles(SurfaceDessin& s, const QString& texte, int p, int q, int mode, bool finLigne);

// The symbol font just chosen on the surface: when the system cannot draw it, the user is told
// (the page goes on in whatever font stands in for it).
void VerifierPoliceSymboles();

// A width taken to a whole number of twips, the surface's own measure.
double LargeurEntiere(const SurfaceDessin& s, double largeur);
// The notice line of the pages (italic, `taille`), centred on the page two units under the
// current frame.
void EcrireNotice(SurfaceDessin& s, double taille);

// The units of one position on the units line: " °" and "’" two stops on, with " ’" and "”" for
// a position to the second.
void EcrireUnites(SurfaceDessin& s, bool secondes);
// The end of the units line (an empty cell in size `tailleFin`), then the size of the day lines.
void FinirLigneUnites(SurfaceDessin& s, double tailleFin, double tailleLignes);
// The end of a day's line, half a line more after a Sunday (w = 0); w moves on to the next weekday.
void FinirLigneJour(SurfaceDessin& s, int& w);

// The weekday abbreviation and the day of the month of `date` (a Julian day of the month of slot
// DemiPageEph) as two cells (stops 0 and 1); w = decalage + jourSemaine counts from Saturday = 0.
// Returns the day of the month.
int EcrireJourSemaine(SurfaceDessin& s, int decalage, double date, int jourSemaine);

// The left edge of the page's frames: the content width (10744/72 units for the monthly page and
// the longitudes, 8000/72 for the other tables) centred across the page.
double MargeGauchePage();

// The layout of a table page whose table starts at `haut`: frame 1 (the days, its columns ruled),
// frame 4 (the notes) and the outline 0. HauteurUtilePage grows by the title band less 5 units;
// the line height follows it. Leaves the pen at (0, 0).
void DisposerPageTableau(SurfaceDessin& s, double haut, bool impression);

}  // namespace EpObjAff
