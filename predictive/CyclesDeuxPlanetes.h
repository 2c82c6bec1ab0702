#pragma once
// The cycle of two planets (command 181) as a record: the two planets (OptInt 84 and 85, exactly
// two ticked, a click on a third replacing the older of the two), the start date (chart slot 1),
// the length in months (OptInt 86, 1 to 31999), the aspects of grid "2" (OptStr 39) and the
// positions shown (OptInt 88). OK checks everything first (two planets, the date, the ephemeris
// of a secondary body covering the start date with two steps to spare) and only then stores; a
// refusal stores nothing. The window saves the options file after an accepted OK. Cancel puts
// back the two planets stored on opening (start code 356 stores them at each click). The window
// over it is predictive/forms/FrmOptCyc2.h, shown by the command layer's form hook. No hook.

#include "core/CartesSlots.h"
#include "options/ListesPoints.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace CyclesDeuxPlanetes {

// A refusal: the message the user reads, its title, and the control to go back to ("ChkPla",
// "TxtDat").
struct Refus {
    QString message;
    QString titre;
    QString champ;
};

// The two planets of the opening: equal stored planets become 5 (or 6 when the other is 5) and
// the other.
std::pair<int16_t, int16_t> PlanetesOuverture(int16_t p1, int16_t p2);

// Slot 1's date as the date box gives it, put back unless kept.
struct GardeDateSlot1 {
    double jour = JourJulienSlot[1];
    int16_t type = TypeDecalageSlot[1];
    float decalage = DecalageUTSlot[1];
    int16_t heures = HeuresDecalageSlot[1];
    bool garder = false;
    ~GardeDateSlot1()
    {
        if (garder) return;
        JourJulienSlot[1] = jour;
        TypeDecalageSlot[1] = type;
        DecalageUTSlot[1] = decalage;
        HeuresDecalageSlot[1] = heures;
    }
};

// Days of slot 1 covered by the ephemeris of a secondary body (two steps kept at each end); a
// refusal when `jour` lies outside.
std::optional<Refus> VerifierEphemeride(int16_t code, double jour);

class Modele {
public:
    QString titre;                 // text 2500
    std::vector<int16_t> codes;    // ListePointsOfferts, one per planet box
    std::vector<QString> noms;
    QString date;                  // TxtDat
    QString duree;                 // TxtOrb
    bool positions = false;        // ChkPos
    std::vector<GestionOptions::CaseAspect> aspects;
    int16_t dernierAspect = -1;
    // Under start code 356: the place in `aspects` of the box of the pair met again at its natal
    // separation (code 80), marked in the note's colour; its caption, the separation of the two
    // planets in the natal chart, follows the planets clicked. -1 otherwise.
    int marqueSeparation = -1;

    void Charger(int32_t codeDemarrage);
    bool Coche(int index) const { return index == m_ancienne || index == m_nouvelle; }
    // A click on box `index`: a ticked planet stays ticked; another replaces the older one.
    // Under start code 356 the planets are stored at once and the separation's caption follows.
    void Cliquer(int index);
    // The box the focus goes back to when the planets are refused.
    int AnciennePlanete() const { return m_ancienne; }
    std::optional<Refus> Enregistrer();
    void Annuler();

private:
    std::optional<Refus> StockerPlanetes(int16_t& p1, int16_t& p2) const;
    int m_ancienne = -1, m_nouvelle = -1;
    int16_t m_p1 = 0, m_p2 = 0;     // the planets stored on opening
    bool m_stockageImmediat = false;
};

}  // namespace CyclesDeuxPlanetes
