#pragma once
// The condition generator: the choices made in the condition editor (its lists, level boxes,
// threshold and value boxes) turned into the statistics condition, a query of the script
// language, and its one-line description. The editor's form copies its controls into a
// ChoixConditionEditeur; everything the engine will read is made here, from the template of the
// condition kind (GetModeleCondition), one piece per template character.
//
// Remembered choices: the option slots of the lists (OptInt2 261, 269 to 277) are written by
// AppliquerCondition, so that the editor reopens on them.

#include <QString>
#include <array>
#include <cstdint>

namespace GENSTT {

// The editor's state at its close. A list without a selected option has index -1.
struct ChoixConditionEditeur {
    struct Liste {
        int16_t index = -1;   // the selected option (from 0), -1 none
        int16_t tag = 0;      // its tag: the point number, the aspect code or the count
        QString legende;      // its caption
    };
    Liste points1, points2, points3;   // "P", "Q" and "1"; "p"; "q"
    Liste signesX, signesS;            // "X"; "S"
    Liste maisons1, maisons2;          // "m" and "G"; "M"
    QString cadreMaisons;              // caption of the frame of the first house list
    Liste index;                       // "I" (12 options) or "F" (the strength options)
    Liste aspects;                     // "A"
    // The two level boxes: -1 not shown, 0 shown and clear, 1 ticked (the second chart).
    std::array<int8_t, 2> niveaux{-1, -1};
    QString seuil;                     // threshold box of "F"
    QString valeur;                    // value box (command 356)
};

struct ConditionGeneree {
    QString condition;
    QString libelle;
    int16_t planete1 = -1;
    int16_t planete2 = -1;
};

// The condition and description of the kind OptInt2 278 (the template of GetModeleCondition).
ConditionGeneree GenererCondition(const ChoixConditionEditeur& choix);

// OK of the editor: the generated condition into ConditionStat, LibelleConditionStat,
// PlaneteStat1/2 and the remembered option slots; DialogueAnnule cleared. Cancel: all emptied,
// points -1, DialogueAnnule set.
void AppliquerCondition(const ChoixConditionEditeur& choix, bool annule);

}  // namespace GENSTT
