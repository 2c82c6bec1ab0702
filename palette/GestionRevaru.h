#pragma once
// The tools palette's chart lines and time advance (module GestionRevaru): showing the slots'
// moments and places on the lines, stepping a field with its carries into the next unit,
// applying typed dates in the user's date order, the hemisphere letters, the entered dates
// given back, and the time-advance step and caption that the past and future buttons and the
// chart titles use. The windows call these from their handlers; the model is palette/EtatPalette.h.

#include "palette/EtatPalette.h"

#include <QString>
#include <array>
#include <cstdint>

namespace GestionRevaru {

// ---- Fields ----
// The bounds of a field (free dates: integer option 260 = 1); fields above 10 give 0 and 0.
int32_t GetMinChampDate(int16_t champ);
int32_t GetMaxChampDate(int16_t champ);
// The name of a field (the input box's caption).
QString NomChamp(int16_t champ);
// The whole-number value of a caption (its leading number; 0 when none).
int32_t ValeurLibelle(const QString& libelle);

// ---- Display ----
// Lines 0, 1 and 2 from slots 0, 1 and 3.
void MajPaletteCartes();
// One line from one slot; nothing while PaletteEnConstruction.
void AfficherDonneesPalette(int16_t ligne, int16_t slot);
// One group (start 0, 6 or 9) from ValeursChamps and the value (hours or degrees).
void AfficherChampsPalette(int16_t ligne, int16_t debutGroupe, double valeur);
// The left of each date field of a line in the order of OrdreDate, from the line's first left.
// Returns, for day, month and year, the position (0, 1, 2) at which each stands.
std::array<int, 3> OrdreChampsDate(const QString& ordreDate);

// ---- Changing fields ----
// Adds the step to the current field (ChampPalette) and applies its group to the line's slot.
// False when refused (a beep) or when nothing was applied.
bool AppliquerChampPalette(bool silencieux, int16_t pas);
// Applies the shown values of several lines to their slots (step 0).
bool AppliquerPasCartes(bool silencieux, bool avecDate, bool avecLieu, int16_t premiereLigne, int16_t derniereLigne);
// Makes LibDat(index) the current field.
void SelectionnerChampPalette(int16_t index);
// Shift (+1) or Ctrl (-1) with the left button on the current field; Ctrl with the right button
// pastes the clipboard text given.
enum class BoutonSouris { Gauche = 1, Droit = 2, Milieu = 4 };
void CliquerChampPalette(BoutonSouris bouton, bool shift, bool ctrl, const QString& pressePapiers = {});
// The unit buttons of line 1: 0 minute, 1 hour, 2 day, 3 month, 4 year; +1 left, -1 right.
// True when applied (the caller then refreshes the chart through command 127).
bool PasserChampDate(BoutonSouris bouton, int16_t unite);
// Puts ComposantesSaisie (the split typed text) into the current line from the current field;
// true when the line was applied.
bool RepartirDateSaisie();
// The target field of a typed component when the current field is a date field.
int16_t CibleComposante(const QString& ordreDate, int16_t champCourant, int16_t composante);
// Splits the text and applies it from the current field (the input box's OK).
bool SaisirTexte(const QString& texte);
// The click on hemisphere letter `index` (2n east/west, 2n + 1 north/south of line n).
void InverserHemisphere(int16_t index);
// Gives the slots back their entered day numbers.
void RestaurerDatesCartes();

// ---- Time advance ----
struct ReglageAvance {
    int32_t texteUnite = 1708;   // 0 empty
    double pasDefaut = 1;        // 0: the remembered step
    bool pasActif = true;
    bool cadreActif = true;
};
// The unit and default step of the time advance for a chart command.
ReglageAvance ReglageAvanceTemps(int16_t commandeCarte);
void MajAvanceTemps();
double GetPasAvanceTemps();
QString GetTexteAvanceTemps();
void MemoriserAvanceTemps(bool restaurer);
void InitAvanceTemps();
// The general number format of a step ("3", "0.5", "365.2421875").
QString FormatPas(double pas);

}  // namespace GestionRevaru

namespace GestionRevaru {

// The reset of the file settings (Shift-click on Options, after the user confirmed): the file
// Velmor_Options/Fichiers.dat of the documents folder is kept as Fichiers.dat.Bak beside it (an
// older .Bak replaced), then removed, so that the next start begins with the defaults. False, with
// the reason, when the copy could not be made: the file is then left as it is.
bool ReinitialiserFichiersReglages(const QString& dossierDocuments, QString& erreur);

}  // namespace GestionRevaru
