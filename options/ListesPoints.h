#pragma once
// Point-selection strings and code lists: which points a chart shows (one digit a point in
// OptStr 10, 11 and 20), the lists of fixed-width point codes built from them, the local and
// geodetic angle points, the chart switches asked by the computations, and the aspect lists and
// aspect grid of the predictive settings dialogs.

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Code list of the points that the current dialog or list offers.
inline QString ListeCodesCourante;
// Index of the last check box laid out by the last aspect-grid layout pass.
inline int16_t DernierIndexGrille = -1;
// Shift-click state of the check-box lists: Shift held when a box was pressed; the box last
// released (−1 none) and the value to give a range of boxes.
inline bool MajEnfonceeCases = false;
inline int16_t DerniereCaseCliquee[2] = {-1, 0};

namespace GestionOptions {

// ---- Point-selection strings ----
void EffacerChainePoints(int16_t k);
void PreparerChainePoints(int16_t k);
int16_t ChainePointsDeLaCarte(int16_t slot);
// k = −1 marks the first code in the three level strings 10, 11 and 20.
void MarquerPointsChaine(int16_t k, QChar c, const std::vector<int16_t>& codes);

// ---- Lists of the shown points ----
int16_t CompterPointsAffiches(int16_t slot, int16_t niveau);
QString CodePointSiAffiche(int16_t point, int16_t slot, int16_t niveau, const QString& separateur);
QString ListePointsAffiches(bool vernalEnTete, int16_t slot, int16_t niveau, const QString& separateur);
QString ListePointsTexte(int16_t slot, const QString& separateur);
QString ListePointsParDistance(int16_t slot, double periode);
QString ListeCodesPointsOfferts(int16_t largeur, bool avecICDesc, int16_t modeExternes);

// ---- Fixed and numbered lists ----
QString ListeDixPremiersPoints();
QString ListeCodesPointsForces();
QString ListeCodesHypothetiques(const QString& format);
QString FiltrerCodesListe(const QString& texte, int16_t largeur);

// ---- Searching code lists ----
int16_t RangCodeListe(int16_t largeur, int16_t n);
bool CodeDansListe(const QString& texte, int16_t n);

// ---- Local and geodetic angle points ----
void ActiverPointsLocaux();
void ActiverPointLocal(int16_t entree, int16_t code);
void DesactiverPointLocal(int16_t code);
void DesactiverPointsLocaux();

// ---- Chart switches ----
bool ParallaxeActive();
bool ZodiaqueDeLaCarte(int16_t slot, int16_t v);
bool ZodiaqueSideralActif(int16_t slot);
bool ConstellationsInegalesActives();

// ---- Aspect lists (three-character entries: the code "00" and a blank) ----
QString ListeCodesVersTexte(const std::vector<int16_t>& codes);
// Puts each entry in front of OptStr(k) unless it is there; k outside 0..100 throws
// std::out_of_range before anything changes.
void AjouterCodesListe(int16_t k, const std::vector<int16_t>& codes);
void InitListeAspectsDefaut(int16_t k);
void ReinitSelectionCases();

// ---- Aspect grid ----
// One check box of the grid, in twips.
struct CaseAspect {
    int16_t index = 0;      // element of the letter's check-box array
    int16_t code = 0;
    QString legende;        // first six characters of the aspect's text
    QString tag;            // the three-character entry
    bool gras = false;      // major aspects and combined codes
    int top = 0, left = 0, width = 1200;
    bool coche = false;
};
// The letter's check-box array ("ChkAspT" ...) and OptStr (−1 for a letter outside the table).
QString TableauCasesGrille(QChar lettre);
int16_t ChaineGrille(QChar lettre);
// Layout pass: the boxes to show; `colonne` receives the column reached, `compte` the index
// of the last box (also kept in DernierIndexGrille).
std::vector<CaseAspect> DisposerGrilleAspects(QChar lettre, int gaucheModele, int hauteurLigne, int limiteHauteur,
                                              int16_t& colonne, int16_t& compte);
// Read pass: the letter's OptStr becomes the entries of the checked boxes, in display order.
// `coche(i)` tells whether box i is checked.
void LireGrilleAspects(QChar lettre, const std::function<bool(int16_t)>& coche, int16_t& compte);
// The entries of the grid walk, without layout limit (the read pass and the layout share it).
std::vector<CaseAspect> ParcourirGrilleAspects(QChar lettre, bool disposer, int gaucheModele, int hauteurLigne,
                                               int limiteHauteur, int16_t& colonne, int16_t& compte);

// ---- Colours dialog pages ----
// Visibility of the frames CadPla, CadCoPl, CadZod, CadDiv, CadAsp, CadAspTraits for a tab letter.
struct PagesCouleurs {
    bool CadPla = false, CadCoPl = false, CadZod = false, CadDiv = false, CadAsp = false, CadAspTraits = false;
};
PagesCouleurs PagesCouleursPourLettre(QChar lettre, bool entreeOrbesVisible);

}  // namespace GestionOptions
