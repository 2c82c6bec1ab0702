#pragma once
// The choice of the techniques a multiple date search runs together (command 296) as a record:
// fourteen rows, each a technique's command with its caption, shown or not by the start code and
// by whether its command can run now, ticked from the choice string OptStr(8). OK gives the new
// choice string (14 places, "1" for each shown and ticked row); no row ticked counts as Cancel.
// Under command 349 the rows 1 to 8 are one choice and the display method is offered (OptInt 58).
// The window over it is predictive/forms/MultiDat.h, shown by the command layer's form hook
// (windows/InstallationReglagesDates.cpp). No hook.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace MultiRecherches {

inline constexpr int kLignes = 14;

struct Ligne {
    int16_t commande = 0;
    QString legende;
    bool visible = false;
    bool coche = false;
};

struct Resultat {
    bool annule = true;
    QString selection;          // 14 characters, "1" or a blank
    int16_t commandeCarte = 0;  // command 349: the command of the last ticked row
};

struct Modele {
    bool choixUnique = false;   // command 349
    std::array<Ligne, kLignes> lignes;
    int16_t affichage = 0;      // command 349: 0 chart name, 1 dominant planets

    // `disponible` tells whether a command can run now.
    void Charger(int16_t commande, int32_t codeDemarrage, const std::function<bool(int16_t)>& disponible);
    // A row ticked or cleared; under command 349 ticking clears the other rows of 1 to 8.
    void Cocher(int ligne, bool coche);
    // OK: the result; under command 349 OptInt(58) is written too.
    Resultat Enregistrer() const;
};

}  // namespace MultiRecherches
