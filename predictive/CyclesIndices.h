#pragma once
// The planetary cycles and planetary index display (command 492) as a record: start date, length
// of the period in years, coordinate (longitude or declination), display method, bold lines,
// north and south told apart, and the planets that take part (the points of the display order
// that neither are special points nor depend on the birth time). Read from the option slots on
// opening; OK checks the date first and only then writes OptInt(113), (171), (172), (175), (193),
// (217), OptStr(21), slot 1's date and TypeDisposition; Cancel writes nothing. The window over it
// is predictive/forms/FrmIndice.h, registered as "frmIndice" in the options loop. No hook.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace IndicesCycles {

struct CasePlanete {
    int16_t code = 0;
    QString legende;
    bool coche = false;
};

// A refused field: the message the user reads and the control to go back to ("TxtDat").
struct Refus {
    QString message;
    QString champ;
};

// The display codes of OptInt(172) behind ChxPres(0..2): vertical, horizontal, horizontal with
// the Y axis inverted.
inline constexpr int16_t kCodesPresentation[3] = {-4, 0, -5};

struct Modele {
    QString titre;          // text 5272
    QString date;           // TxtDat
    QString duree;          // TxtDur
    int16_t coordonnee = 0; // ChxDecAspecta: 0 longitude, 1 declination, -1 none shown chosen
    int16_t presentation = -1;   // ChxPres index, -1 none
    bool nordSud = false;
    bool gras = false;
    std::vector<CasePlanete> planetes;

    void Charger();
    // ChkNordSud is offered with declination only (its value is kept and stored either way).
    bool NordSudVisible() const { return coordonnee == 1; }
    // The check of the date box when it is left: the message, or nothing when it reads.
    std::optional<Refus> VerifierDate() const;
    // OK: everything checked, then stored. A refusal stores nothing.
    std::optional<Refus> Enregistrer();
};

// The boxes of n planets in two columns: the first holds n / 2 + 1 boxes (integer division).
int BoitesPremiereColonne(int n);

}  // namespace IndicesCycles
