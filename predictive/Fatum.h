#pragma once
// The constants of the Fatum evolutionary arc (directions of command 40) as a record: the three
// coefficients of the formula (OptSimple 6, 7 and 8) or the fixed-advance variant (OptInt 222).
// OK stores them only when every coefficient reads as a number; an empty box or a text that is not
// a number is refused with its message, never stored as 0. The options file is not written here.
// The window over it is predictive/forms/FrmFatum.h. No hook.

#include <QString>

#include <array>
#include <optional>

namespace Fatum {

struct Refus {
    int boite = 0;
    QString message;
};

struct Modele {
    bool avanceFixe = false;
    std::array<QString, 3> coefficients;

    void Charger();
    std::optional<Refus> Enregistrer();
};

}  // namespace Fatum
