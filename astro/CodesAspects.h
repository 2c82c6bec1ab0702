#pragma once
// Aspect codes 1..49: their angles, the order in which they are shown and offered, their groups,
// families and selections, and the small predicates other subsystems use to classify an aspect.
// Codes 1-7 the classic aspects, 10-23 the harmonics, 25-30 and 42-49 the fourteen programmable
// aspects, 31-32 parallels, 33-34 antiscia, 8, 9, 16, 19, 24 the clusters of the aspect figures.

#include <QString>
#include <cstdint>
#include <vector>

// The aspect codes chosen for the running date search, in the search's order (an aspect may
// appear once per direction of its angle). Filled by the date searches before they run.
inline std::vector<int16_t> AspectsRecherche;

namespace ASP {

// The 42 offered codes (two digits and a blank each, clusters included).
inline constexpr const char* CodesDisponibles = "01 07 05 04 03 02 10 14 18 21 11 15 22 12 20 13 06 23 17 25 26 27 28 "
                                                "29 30 42 43 44 45 46 47 48 49 33 34 16 09 19 24 31 32 08 ";
// The display order: two digits a rank, each the code + 17 (37 ranks, no clusters).
inline constexpr const char* RangsAspects =
    "18242221201927313538283239293730234034424344454647596061626364656648495051";
// One character per code (1-based) telling which selection of the -15..-10 modes holds it.
inline constexpr const char* ClassesAspects = "-764674--777777-77-7777x77777788";

bool GetRangAspect(int16_t code);
bool GetAspectOrdre(int16_t rang, int16_t& code);
int16_t GetAspectAngle(float angle);
// Exact angle of a code in degrees (programmable codes: their option angle); -1 for a code
// that has no angle (clusters, declinations, antiscia, unused codes).
double AngleDeCode(int16_t code);
bool EstAspectDeclinaison(int16_t code);
bool EstAspectMajeur(int16_t code);
bool EstAspectGeometrique(int16_t code);
int16_t GetGroupeAspect(int16_t code);
bool EstAspectDansGroupe(int16_t groupe, int16_t code);
bool EstAspectDansSelection(int16_t selection, int16_t code);
int16_t GetFamilleAspect(int16_t code);
QString GetCleFamilleAspect(int16_t code);
int16_t EstAspectAffichable(int16_t codeA, int16_t codeB);
bool GetAspectSignes(int16_t pointA, int16_t pointB, int16_t code);
QString GetChaineAspectsActifs(uint8_t flags, bool amas, int16_t indexOption, const QString& separateur);
// The notations of a list of codes each followed by ",", joined by ",".
QString ConvertirListeAspects(const QString& liste);
// Position (0-based) of AspectCourant among the chosen aspects of the date search, -1 when absent.
int16_t ChercherIndexTableau();
// The symbol-font character of an applying (-1) or separating (0) state; "" for any other state.
QString GetSymboleApplication(int16_t etat);
bool EstOrientalSoleil(int16_t point);
QString GetTexteDextreSenestre(bool gauche, int16_t partie);

// Lends GetRangAspect, GetGroupeAspect and GetAspectOrdre to the options store (start-up).
void InstallerServicesOptions();

}  // namespace ASP
