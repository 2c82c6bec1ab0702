#pragma once
// The settings of the rectification of a birth time by transits (command 535) as a record: one
// planet among the points the second chart's string offers (OptStr 11, digits 1 to 4; stored as
// OptInt 248, its number + 1), the aspects looked for among thirteen (file settings line 79, the
// codes of the ticked boxes, each as two digits and a blank, in list order) and up to ten event
// dates (ListeTextes entries 1 to 10). Opening erases the event list; OK checks the planet and
// every date typed first (the first date may not be empty) and only then stores; Cancel erases
// the event list and stores nothing. The run of the rectification reads the list, the planet and
// the aspects. The window over it is predictive/forms/FrmRectif.h. No hook.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A shared list of sixteen texts of 60 characters (entries 1 to 16; 0 is not used). An erased
// entry holds null characters only; an entry is in use when its first character is above a blank.
inline std::array<QString, 17> ListeTextes{};
inline int16_t NombreListeTextes = 0;

namespace RectificationTransits {

inline constexpr int kLargeurListeTextes = 60;
inline constexpr int kNombreDates = 10;
// The aspects offered, in their order: conjunction, opposition, trine, square, sextile,
// semi-sextile, decile, semi-square, quintile, tridecile, sesquiquadrate, biquintile, quincunx.
inline constexpr int16_t kAspects[] = {1, 7, 5, 4, 3, 2, 10, 18, 11, 12, 20, 13, 6};

// Every entry of ListeTextes erased, the count back to 0.
void EffacerListeTextes();

struct Planete {
    int16_t point = 0;
    QString nom;
};

struct Aspect {
    int16_t code = 0;
    QString etiquette;   // the code as two digits and a blank, as stored
    QString libelle;     // the angle in whole degrees
    bool coche = false;
};

struct Refus {
    QString message;
    QString champ;   // "ChxPla", "TxtDat(k)"
};

struct Modele {
    QString titre;
    QString legendeDates;   // "Date 'DD.MM.YYYY'"
    std::vector<Planete> planetes;
    int choisie = -1;       // row of the chosen planet, -1 none
    std::vector<Aspect> aspects;
    std::array<QString, kNombreDates> dates;

    // Reads the settings and erases the event list.
    void Charger();
    // The date a box holds, formatted in the user's order, or nothing when it is not a date.
    static std::optional<QString> LireDate(const QString& texte);
    std::optional<Refus> Verifier() const;
    std::optional<Refus> Enregistrer();
    void Annuler();
    // The chosen planet's point number, -1 none.
    int16_t PointChoisi() const;
};

}  // namespace RectificationTransits
