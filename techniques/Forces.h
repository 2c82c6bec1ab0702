#pragma once
// The planetary strengths (namespace FORCES): one entry point, CalculerForces, scores the chart of
// SlotCourant by the method of OptInt(38) into ForcesPlanetes (core/Forces.h); the rankings, the
// column maps of the strengths tables, the speed bounds of the planets, and the methods built here:
// 0 (seven criteria with the weights of Forces0.dat or the built-in tables), 21 (angularity and
// clusters), 23 (the certified planetary dominant). The Indian methods 6 and 8 come from
// techniques/ForcesIndiennes.h. A method that is not built leaves every score at kSansForce.
//
// Table mode: while a writing report of the traditional frame is open (techniques/CadreRapport.h)
// and OptInt(51) is 1, a method that has a criteria table writes it into the report
// (ModeGrilleForces). Methods never change the user's options or another slot's scores: what they
// change for their computation is put back by guards.
//
// Data files: Forces0.dat in the program folder, parsed once and read again only when it changes
// on disk. A house or sex section missing from it is reported once for that file, not per planet.

#include "core/Forces.h"

#include <QString>
#include <array>
#include <cstdint>

namespace FORCES {

// ---- Maps and tables ----------------------------------------------------------------------------
// The method of a strength code of the tables and scripts (88 -> 0 ...); -1 for any other code.
int16_t MethodeDeCode(int16_t code);
// Strength column (1..18) of a chart point, and the point of a column (-1 for none). Column 17 is
// the configurable point of special code 92 shown in the natal chart.
int16_t IndexPointForce(int16_t point);
int16_t PointDeColonneForce(int16_t colonne);
// The methods that write a criteria table.
bool MethodeAvecGrille(int16_t methode);
// Whether strengths are computed for a slot under a chart command.
bool EstCarteAvecForces(int16_t commande, int16_t slot);
// The slow and fast speed bounds of a planet, degrees a day; unchanged for point 10 and above 11.
void BornesVitesse(int16_t point, float& basse, float& haute);
// The built-in sign and house lines of a planet 0..9 (24 characters each); unchanged otherwise.
void ScoreDignite(int16_t planete, QString& signes, QString& maisons);
// The dignity weight of a planet in a sign (0 Aries ... 11 Pisces) of method 21.
float PoidsDignite(int16_t planete, int16_t signe);
// True when x (degrees) lies strictly inside the arc running forwards from debut to fin.
bool EstDansSecteur(double debut, double fin, double x);
// The clusters of the current slot: "ssnn" groups (sign, number of planets) of three planets or
// more of one sign each closer than `ecart` degrees to the next.
QString ChercherAmas(float ecart);
// The clusters of ten planet longitudes (degrees), as ChercherAmas.
QString AmasDeLongitudes(const std::array<double, 10>& longitudes, float ecart);

// ---- Rankings -----------------------------------------------------------------------------------
// Mode 0: the digits of the planets 0..plusHaut by decreasing score ("0123456789" reordered);
// other modes: three-character entries ("05 ") of the scored, shown points up to plusHaut.
QString ClasserPlanetesForces(int16_t mode, int16_t plusHaut);

// ---- The dispatcher -----------------------------------------------------------------------------
// Scores SlotCourant by OptInt(38).
void CalculerForces();
// Scores SlotCourant by a given method, without any criteria table; the options are as before.
void ForcesSelonMethode(int16_t methode);
// The score of a point of a slot (kSansForce for none).
float Force(int16_t slot, int16_t point);
// Whether the running computation writes its criteria table: OptInt(51) is 1, the method has a
// table, a writing report is open and the command is not one of those that never show it.
bool GrilleForcesDemandee();
// Whether the computation writes criteria rows whatever the method: OptInt(51) is 1, a writing
// report is open and neither the command nor the previous one is one of those that never show
// them. A method without a criteria table of its own still writes the rows it has.
bool CriteresForcesEcrits();
// The strengths table of the chart of the current level (command 70).
void TableauForces();
// False when the data file a method needs is missing (the options dialog greys the method).
bool MethodeDisponible(int16_t methode);
// The strengths script of a scripted method (3, 4, 11, 12): the program folder's "FORCES" + the
// method + "FR.dat" (the French script serves every language); "" for another method.
QString CheminForcesScript(int16_t methode);
// Methods 3, 4, 11 and 12 on SlotCourant: the method's script run by the script engine.
void ForcesScriptees(int16_t methode);
// The criteria table of a scripted method (written only while ModeGrilleForces is set): the
// heading row (the names of the ten planets from column 1), a text cell, a row's end.
void EnteteTableauScript();
void CelluleTableauScript(const QString& texte);
void FinLigneTableauScript();

// The writers of the criteria methods that add whole contributions (method 16):
// adds a value to a point's score of SlotCourant (a point without a score, not shown, gains
// nothing); the heading row (text 1630, then the ten planets); a value in the current row at the
// point's column (point + 1); a caption in column 0 that ends the row.
void AjouterForce(int16_t point, double valeur);
void EnteteTableauForces();
void EcrireValeurForce(int16_t point, double valeur);
void LegendeLigneForces(const QString& legende);

// ---- Methods ------------------------------------------------------------------------------------
void ForcesSeptCriteres();    // method 0
void ForcesDomitudeAspects(); // method 2
void ForcesMirvault();        // method 5
void ForcesUtilisateur();     // method 15
void ForcesForvic();          // method 17
void ForcesAmasAngles();      // method 21
void DominanteCertifiee();    // method 23, computing the mundane positions first
// Method 23 on the mundane positions already in the slot.
void ScoresCertifies();

// Method 2 on the planets' mundane positions (degrees, 0 the Ascendant, 270 the MC) and
// longitudes (degrees): the angular scores C, the aspect points A after the three passes, their
// divisor S and the final scores.
struct ResultatDomitude {
    std::array<float, 10> angulaire{}, aspects{}, scores{};
    float somme = 0;
};
ResultatDomitude CalculerDomitudeAspects(const std::array<double, 10>& mondaines,
                                         const std::array<double, 10>& longitudes);
// The angular score of method 2 of a mundane position (degrees).
float ScoreAngulaireDomitude(double mondaine);

// The angle value of method 17 of a planet `d` degrees from an angle of weight `poids` (8 the
// Ascendant and the MC, 7 the Descendant and the IC), to the nearest tenth.
double ValeurAngleForvic(double d, double poids);

// ---- Forces0.dat --------------------------------------------------------------------------------
// The path of the weights file of method 0 (the program folder), and whether it is used.
QString CheminForces0();
// Forgets the parsed file and the report of its missing sections (tests, a new program folder).
void OublierForces0();

}  // namespace FORCES
