#pragma once
// The chart animation (module HOR): the clock chart (72), the slow planets step by step (104)
// and the celestial sphere (490) move in their chart window at each tick of the animation timer
// while the palette's automatic time advance is ticked. The executor stops the animation before
// most commands (ServicesDispatch.ArreterAnimation). The real time between two steps is measured
// on a monotonic clock (GestionDate::HorlogeMonotone), so that a change of the computer's clock
// does not jump the chart.

#include <QString>
#include <cstdint>

inline double DateAnimationSauvee = 0;

namespace HOR {

// EtatAnimation 0; for charts 72 and 104 the automatic advance is switched off (the check box
// itself is not touched). Returns CommandeCarte.
int16_t ArreterAnimation();
// The text number of the step's unit by CommandeCarte and the automatic advance.
int32_t GetTexteAnimation();
// The timer interval in milliseconds for an interval in seconds (at most 65,500; 1 s at least).
int32_t IntervalleAnimationMs(int32_t secondes);
// The animation's timer interval (ms) asked last.
int32_t IntervalleCourant();
void SetIntervalleAnimation(int32_t secondes);
// The chart commands animated by the timer.
bool EstCarteAnimee(int16_t commande);
// Asked by the chart windows' timer at each tick of charts 72, 104 and 490: true when the
// automatic advance is on and the chart is to take its step (command 559, or the sphere turned).
// Escape (FlagAbandon) pressed since the last tick stops the animation and unticks the box.
// False, and nothing changed, while an entry of chart data is under way.
bool AvanceAutomatique();
// Steps allowed since start.
int PasAnimes();
// Computes and draws one step of the animated chart (72, 104) in the current chart window:
// a start (or restart) computes every slot from the entered data and copies slot 1 into the
// working slot 2; after the date stepping moved slot 2 (state 2) only slot 2 is computed again
// and drawn; the enlarged view and the printer start from the date of the last step drawn. The
// positions drawn are copied back into slot 1. Steps drawn since start: PasDessines().
void AnimerCarte();
int PasDessines();

}  // namespace HOR

namespace GestionRevaru {

// The palette's time advance set up for an animated chart ("10" for 104, "1" otherwise).
void InitAnimationPalette();
// The check box of the automatic advance clicked: remembered, the unit caption shown whole,
// the step box enabled only while it is not ticked.
void CocherAvanceTemps(bool cochee);
// The step a time step of the chart calculation shows in the step box.
void AfficherPasAvanceTemps(double pas);
// Number of items of the value menu of a field (day: the month's days; -1 the input box; 0 none).
int16_t NombreArticlesMenuOutil(int16_t calendrier, int16_t champ, int16_t mois, int32_t annee);
// Tool tip of the next and previous chart buttons.
QString GetInfoBulleSuivant();

}  // namespace GestionRevaru
