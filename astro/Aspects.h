#pragma once
// The aspect search and the aspect list. A search runs over the point pairs of the two slots of
// SlotsAspects, takes the angular distance of each pair (longitude, mundane position or
// declination by context), tries the aspect families in a fixed order and asks the orb test for
// each candidate; an accepted aspect is appended to ListeAspects and handed to the output of
// ModeAffichage (drawing, table, listing, strengths, date events).

#include "astro/AspectsVoisins.h"
#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <array>
#include <cstdint>

// One found aspect.
struct AspectTrouve {
    uint8_t Point1 = 0;   // point 0..46 of the first slot
    uint8_t Slot1 = 0;
    uint8_t Point2 = 0;
    uint8_t Slot2 = 0;
    uint8_t Code = 0;     // aspect code 1..49
    int16_t Etat = 0;     // -1 applying, 0 separating, 1 not determined; 9999 consumed
    float Valeur = 0;     // signed difference in degrees (or exactness, or declinations x 360)
    int16_t Dissocie = 0; // -1 dissociate
};

inline constexpr int16_t kMaxAspects = 250;
// Entries 0..250; at most 250 are used.
inline std::array<AspectTrouve, kMaxAspects + 1> ListeAspects{};
inline int16_t NbAspects = 0;

// The candidate being tested (AspectCourant and AngleAspectCourant are the naming service's,
// options/GestionOptionsNoms.h).
inline float EcartAspectCourant = 0;
inline int16_t EtatApplicationCourant = 1;
inline int16_t AspectDissocieCourant = 0;
// The list is neither erased nor appended to (figure grid drawn from it).
inline bool ListeAspectsBloquee = false;
// The value field receives the exactness 1 - |deviation| / orb.
inline bool ValeurExactitudeAspects = false;
// Slot rule of the slot pair: 1 no orb, 2 orbs apply, 3 applying aspects only, 4 chart driver.
inline int16_t RegleSlotsAspects = 0;
// Two-digit point numbers replacing the point order for special commands.
inline QString ListePointsAspects;
// The forecast switches of the author study's texts (command 468): the two progression
// switches record the aspects of the moving Jupiter..Pluto to the natal nodes, the directions
// switch those of the moving nodes to the natal Sun..Saturn.
inline bool ChoixProgressions1 = false;
inline bool ChoixProgressions2 = false;
inline bool ChoixDirections = false;

namespace ASP {

// Set by a caller that reads nothing of a search for one aspect but its answer (the statistics
// over a chart file): the other candidates' orbs are then not worked out. Otherwise every
// candidate is tested, and the applying state and the dissociate flag stay those of the last one
// tested, which the date searches read.
inline bool SeulAspectCherche = false;

void CalculerAspectsThemes(int16_t& mode, int16_t& choixPoint);
bool ChercherAspect(int16_t mode, int16_t slotA, int16_t pointA, double positionA, QString& texteA,
                    int16_t slotB, int16_t pointB, double positionB, QString& texteB);
bool TesterOrbeAspect(double coefficient, int16_t mode, double fraction, int16_t slotA, int16_t pointA,
                      double positionA, QString& texteA, int16_t slotB, int16_t pointB, double positionB,
                      QString& texteB);
void EffacerListeAspects();
bool EstPaireAspectable(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB);
TypTexteCouleur ChercherAspectListe(int16_t pointA, int16_t pointB);
bool GetAspectPaire(int16_t mode, int16_t pointA, int16_t pointB);
int16_t GetAspectPaireTexte(int16_t pointA, int16_t pointB);
double CalculerAspectSpecial(int16_t code, double longitudeA, double longitudeB);
// Records the slot pair of SlotsAspects as the pair that the current chart level shows (only
// for the chart-window output, ModeAffichage 0).
void SelectionnerThemesAspects();
// Is the command one of the date searches whose moving chart is slot 2 (step 1 of the search)?
// 1 natal side from the rule, 2 both sides slot 2, 0 not a date search.
int16_t GenreRechercheDates(int16_t commande);

}  // namespace ASP
