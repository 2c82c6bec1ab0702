#pragma once
// State of the command being run and of the chart shown. The command dispatcher owns these;
// they are declared here because every layer below it reads them.

#include <QString>
#include <array>
#include <cstdint>

// The command being run, the command of the chart shown, the command dispatched before it.
inline int16_t CommandeCourante = 254;
inline int16_t CommandeCarte = 254;
inline int16_t CommandePrecedente = 254;
// The base chart of the current chart window, the command whose table is being filled and
// the listing being produced (0 when none).
inline int16_t CommandeBaseFenetre = 254;
inline int16_t CommandeSecondaire = 0;
inline int16_t CommandeAuxiliaire = 0;
// True while a date search runs (command state and the date-search engine set it).
inline bool RechercheDatesActive = false;
// The natal side of a date search and the current slot of an aspect search are slot 0 (set by
// the command dispatcher for some commands).
inline bool ForcerSlotNatal = false;
// Menu group of the command being run.
inline int16_t GroupeMenu = 0;
// The last dialog was closed with Cancel: the command stops.
inline bool DialogueAnnule = false;
// True while an action of a chart's popup menu runs a table or a time step.
inline bool ActionPopupEnCours = false;

// Chart levels of the current chart window: the command of each level (345 an empty level)
// and the entry slot whose data each level uses.
inline std::array<int16_t, 4> CommandesNiveaux{345, 345, 345, 345};
inline std::array<int16_t, 4> SaisiesNiveaux{0, 1, 3, 3};
// The command of the third chart level of the current command.
inline int16_t CommandeNiveau3 = 254;
// The family of interpretation texts: -2 none chosen yet, -1 the separate interpretation
// product's family, 0 and up the program's own families.
inline int16_t FamilleTextes = -2;
inline int16_t NiveauCourant = 0;
// Layout of the chart window (0 one wheel).
inline int16_t TypeDisposition = 0;
// The command remembered for the layout and redisplay (0: CommandeFenetre is used instead), the
// command of each level picture (the two- and three-picture layouts), the levels' commands
// remembered with the layout, and the position display of each level's ring (251 degrees, 39
// degrees and minutes, 119 domitude, 597 longitude by declination, 102 strengths, 0 none).
inline int16_t CommandeMemorisee = 0;
inline std::array<int16_t, 3> CommandesPictures{254, 254, 254};
inline std::array<int16_t, 4> CommandesNiveauxMemo{345, 345, 345, 345};
inline std::array<int16_t, 3> AxesNiveaux{251, 251, 251};
// The current chart window holds a computed chart.
inline bool CarteCalculee = false;
// Format of the level pictures, the wheel being drawn, the slot shown, and the levels drawn
// without houses.
inline int16_t FormatPicture = 0;
inline int16_t RoueCourante = 0;
inline int16_t SlotAffiche = 0;
inline std::array<int16_t, 4> SansMaisonsNiveau{};
// The aspect slot pair the user chose for each level picture 0..2, two digits each (6
// characters), blanks when none.
inline QString AspectsPictures = QStringLiteral("      ");
// Caption of the chosen aspect levels as the chart title shows it.
inline QString LibelleNiveauxAspects;
// Entry kind of the level-3 chart (1: the level-3 date follows the derived chart, 3: its own).
inline int16_t TypeSaisieNiveau3 = 0;
// The lunation tools search quarters (first and last quarter) instead of new and full moons.
inline bool QuartLunaisonActif = false;
// The fast clock animates the chart (its time steps follow the clock).
inline bool AnimationHorlogeActive = false;
// The harmonic chart follows the Uranian age (its steps move the age, not the natal date).
inline bool AgeHarmoniqueActif = false;

// ---- Read by the command table and the command classes ----
// Button group of the command last looked up in the command table (the table writes it only for
// the commands that have a group; the tools palette sets -1 before asking).
inline int16_t GroupePaletteCommande = -1;
// Output form of the current date search (4 the graphic output).
inline int16_t SortieRecherche = 0;
// The tabbed tools palette is shown.
inline bool PaletteOnglets = false;
// The chart commands that offer it run as a search in the other direction.
inline bool RechercheArriere = false;
// Language of the planetary-figure texts (0 until chosen: the command table then takes the
// language of the texts).
inline int16_t LangueModuleHlv = 0;

// 254 stands for "no command".
inline constexpr int16_t kAucuneCommande = 254;
// 345 marks an empty chart level.
inline constexpr int16_t kNiveauVide = 345;

namespace AS {

// Under start code 317 some date searches of the natal chart take the date of the search itself
// as their technique date.
bool EstRechercheSpeciale(int16_t commande);

}  // namespace AS

// ---- Chart levels as the chart calculation computes them ----
// Number of chart levels of the current chart window (1 to 3) and the level being computed.
inline int16_t NombreNiveauxFenetre = 1;
inline int16_t NiveauCalcul = 1;
// Number of wheels the current window shows (3: all levels).
inline int16_t NombreRouesVisibles = 1;
// Non-zero while time stepping or the keyboard-command mode runs.
inline int16_t ModePasAPas = 0;
// The entered data of the command's slots are already prepared (the next run does not redo it).
inline bool SlotsDejaPrepares = false;
// A dated event of a table was chosen in a window with a level-3 chart: the saved chart state
// is read back instead of computing the natal chart.
inline bool RestaurerEtatSpecial = false;
// Number of charts of a batch or of a mean chart.
inline int32_t CompteurCartesLot = 0;
// Entry slot whose place each slot uses.
inline std::array<int16_t, 4> SourceLieuSlot{0, 1, 2, 3};
// The slot holds a computed chart (cleared when the levels are reset).
inline std::array<bool, 4> ThemeCalculeSlot{};
// Hint waiting to be shown after the command ("" none).
inline QString AstuceEnAttente;
// Layout type kept for the shown chart, the levels-computed flag, slot 1 takes slot 2's date while
// the slots are prepared, a redisplay is running.
inline int16_t TypeDispositionAffichee = 0;
inline bool NiveauxCalcules = false;
inline bool SubstitutionDateSlot1 = false;
inline bool RedessinEnCours = false;
// Counter of the date-search state (set to 16 when a chart command starts).
inline float CompteurRechercheDates = 0;
// Slot whose date a return counts its cycles from.
inline int16_t SlotReferenceRevolution = 0;

// ---- Chart parameters dialog ----
// The regressive check box is ticked; its click handler is recomputing the preview; the dialog's
// preview is being recomputed.
inline bool RegressifCoche = false;
inline bool RegressifRecalculEnCours = false;
inline bool ApercuParametresEnCours = false;
