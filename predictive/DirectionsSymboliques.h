#pragma once
// The rate of the symbolic directions as a record: the nine choices (one degree a year, seven mean
// motions, a rate of the user's own from -300 to 300 degrees a year), the rate being edited, the
// option that retrograde planets move the other way, and the line that tells the rate in words.
// Read from OptSimple(9) and OptInt(208), written back on OK only. The window over it is
// predictive/forms/DirSymb.h. No hook.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace DirectionsSymboliques {

// The rates of the choices 0 to 7, degrees a year, and the caption texts of the nine choices.
inline constexpr std::array<float, 8> kVitesses{1.0f, 0.98565f, 13.1764f, 30.362f, 12.235f, 4.299f, 2.199f, 1.467f};
inline constexpr std::array<int32_t, 9> kTextes{2401, 2400, 2399, 2398, 2397, 2396, 2395, 2394, 2393};
inline constexpr int kVitesseMaxi = 300;

struct Modele {
    int16_t choix = 8;      // the user's own rate is chosen on opening, with the stored value
    QString texte;          // TxtVitSym
    float vitesse = 1.0f;   // the rate being edited
    bool retrogrades = false;

    void Charger();
    // A choice 0 to 7 takes its rate; 8 the rate typed (when it reads).
    void Choisir(int16_t n);
    // The typed rate: a comma read as the decimal point, 0 becomes 1; refused (the message the
    // user reads) when it is not a number from -300 to 300.
    std::optional<QString> LireTexte();
    // "Vitesse : 1 °/an".
    QString Legende() const;
    // OK: checks the typed rate when it is the choice, then writes both options.
    std::optional<QString> Enregistrer();
    // The retrograde option alone (the close box keeps the rate stored before).
    void EnregistrerRetrogrades() const;
};

}  // namespace DirectionsSymboliques
