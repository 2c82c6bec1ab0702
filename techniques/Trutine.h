#pragma once
// The Trutine of Hermes and the conception chart (namespace Ancien): the Moon at conception stands
// on the Ascendant (or Descendant) of birth and the Moon at birth on the Ascendant (or
// Descendant) of conception. From a guess some lunar months before birth the conception moment
// is corrected until both hold, which also gives the birth time the rule implies (the rectified
// birth).
//
// The search reads the sky through CielTrutine (the Moon and the Ascendant at a moment), so that
// the iterations compute only those two; CielDuSlot gives the program's own computation of a chart
// slot. Every solution is checked again before it is kept: a correction that did not converge
// (a polar latitude, an Ascendant whose motion nearly stops) is dropped, never stored.
//
// Hooks installed by Techniques::Installer: ASTHEME::ServicesCalcul.CalculerTrutine and
// ASTHEME::ServicesDerives.CalculerConception (the conception chart of chart kind 376 in the
// current slot), ServicesPostMenu.Trutine (the candidates of the chart parameters dialog,
// installed by the shell from CandidatTrutineDialogue). Integer options 60 and 95 are read by the
// conception chart, never written.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Ancien {

inline constexpr double kMoisSynodiqueTrutine = 29.53059;
inline constexpr int kMaxSolutionsTrutine = 22;

struct CielTrutine {
    // The Moon's longitude (degrees) and daily motion (degrees a day) at a UT day number.
    std::function<void(double jour, double& longitude, double& vitesse)> Lune;
    // The Ascendant (degrees) and its daily motion at a UT day number, at the birth place (natal)
    // or at the conception chart's place.
    std::function<void(double jour, bool natal, double& longitude, double& vitesse)> Ascendant;
};

struct SolutionTrutine {
    double conception = 0;    // UT day number of the conception
    double naissance = 0;     // the rectified birth
    int16_t regleAsc = 0;     // 0 the conception Ascendant on the natal Moon, 1 its Descendant
    int16_t regleLune = 0;    // 0 the conception Moon on the natal Ascendant, 1 on its Descendant
    bool verifiee = false;    // both conditions hold again at the moments found
};

// One conception chart from a guess. Rules as integer options 95 (Moon) and 60 (Ascendant): 0 the
// Ascendant, 1 the Descendant, 2 chosen by the first computed positions. `ascendantNatal` and
// `luneNatale` in degrees; `naissance` the birth moment.
SolutionTrutine CalculerConception(const CielTrutine& ciel, double essai, double naissance, double ascendantNatal,
                                   int16_t regleLune, int16_t regleAsc);
// Ten guesses 5.5 to 10 lunar months before birth, both rules each: the distinct checked
// solutions (at most 22), by conception moment.
std::vector<SolutionTrutine> ChercherTrutine(const CielTrutine& ciel, double naissance, double ascendantNatal);

// The program's sky: the Moon and the Ascendant of chart slot `slot`, the birth place that of
// slot 0. The slot's computed arrays change; the caller keeps what it needs.
CielTrutine CielDuSlot(int16_t slot);
// The search for the natal chart of slot 0 in the scratch slot 2 (given back whole). For the
// conception chart (CommandeCarte 376: its parameters dialog and its window) the conception is
// sought at the place of the second chart (slot 1), unless the dialog's place box gives it the
// birth place (ChoixLieuxNiveaux[1] = 1) or the second chart has no data; any other search seeks
// it at the birth place.
std::vector<SolutionTrutine> ChercherTrutineTheme();
// The slot whose place the conception is sought at: 1 or 0, as above.
int16_t SlotLieuConception();
// The same search, kept until the birth moment, place or calendar of slot 0 or the conception
// place changes (the parameters dialog asks for its 22 candidates one by one).
const std::vector<SolutionTrutine>& SolutionsTrutineTheme();
// The conception chart of chart kind 376 in SlotCourant, from the slot's moment as the guess and
// options 60 and 95: the slot's moment and positions become the conception's and
// NaissanceRectifieeConception (core/CartesSlots.h) the rectified birth when the solution checks;
// both stay as they were otherwise. Returns whether it checked.
bool CalculerThemeConception();

// The seven texts of a solution row: lunations, days, the natal Moon's side, the conception
// Moon's side, the conception moment, the rectified birth, the difference in hours.
std::array<QString, 7> TextesSolution(const SolutionTrutine& s, double naissance, int16_t calendrier);

}  // namespace Ancien
