#pragma once
// The options page of the graphic cycles (commands 81, 383 and 603, heliocentric) as a record:
// start date (chart slot 1), length of the period and its unit, start at the beginning of the
// period, kind of passage (longitude, declination, latitude, distance), harmonic, midpoints, the
// passages over house cusps, signs and the 23°27 declination (three places of OptStr 30), the
// presentation of the dates, the transiting points in two lists (points that do not depend on the
// birth time, shown with the first unit; those that do, with the second), the natal points and
// the natal aspects (grid "a", or "b" for 383). The rules that show and enable the controls are
// here too. Read on opening; OK checks the date, the length and the harmonic first and only then
// writes every slot; Cancel writes nothing. The window over it is predictive/forms/FrmOpt5Cyc.h,
// registered as "frmOpt5Cyc" in the options loop. No hook.

#include "options/ListesPoints.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace CyclesGraphiques {

struct CasePoint {
    int16_t code = 0;
    QString legende;
    bool coche = false;
    bool actif = true;     // natal points the natal chart does not offer: disabled, never ticked
    bool visible = true;
};

// CasRech1(0..2): its place in OptStr(30).
struct CaseDrapeau {
    int16_t position = 0;
    QString legende;
    bool offert = false;
    bool coche = false;
};

struct Refus {
    QString message;
    QString champ;   // "TxtDat", "TxtDur", "TxtHarmo"
};

// Point codes may be chosen in the heliocentric cycles: the Moon only with OptInt(259), never the
// nodes and the points 12 to 15, 18, 30 and 31, nor a point that depends on the birth time.
bool PointSelectionnableHelio(int16_t code);

// The extra passages of the page in OptStr(30) (1-based places for commands 81, 603 and 383; any
// other command reads the places of 81): i = 0 the natal house cusps, 1 the signs, 2 the lines of
// declination 23°27. A passage is on unless its character is "0".
int16_t PositionDrapeau(int i, int16_t commande);
bool DrapeauCoche(int i, int16_t commande);
// The boxes of n transiting points in two columns: the first holds n / 2 + 1 (integer division).
int BoitesPremiereColonne(int n);
// The help context of the page and of its midpoint pairs: 4050 for command 383, else 81.
inline int32_t ContexteAide(int16_t commande) { return commande == 383 ? 4050 : 81; }

class Modele {
public:
    void Charger(int16_t commande, int32_t codeDemarrage, const QString& legende);

    int16_t commande = 81;
    int32_t codeDemarrage = 0;
    QString titre;
    QString date, duree, harmonique;
    int16_t unite = 0;                   // OptDur index
    std::array<int32_t, 2> textesUnite{};
    bool synchro = false, miPoints = false, nordSud = false, ttesPla = false, affAsp = false, doubler = false;
    int16_t passage = 0;                 // ChxDecAspecta index, -1 none
    int16_t presentation = -1;           // ChxPres: 0 vertical dates (-4), 1 horizontal (0), -1 none
    std::array<CaseDrapeau, 3> drapeaux;
    std::vector<CasePoint> liste1, liste2, natals;
    QChar lettre = u'a';
    std::vector<GestionOptions::CaseAspect> aspects;
    int16_t dernierAspect = -1;

    // ---- What is shown and enabled ----
    bool Helio() const { return commande == 603; }
    bool Distance() const { return passage == 3; }
    bool PassageOffert(int i) const;
    bool UniteOfferte(int i) const { return i == 0 || !Helio(); }
    bool HarmoniqueVisible() const { return !Helio(); }
    bool HarmoniqueActif() const { return passage == 0; }
    bool MiPointsVisible() const { return !Helio() && !Distance(); }
    bool MiPointsActif() const { return Distance() || passage == 0; }
    int32_t TexteMiPoints() const { return commande == 81 ? 4252 : 4496; }
    bool NordSudVisible() const { return !Helio() && (passage == 1 || passage == 2); }
    bool CadreSurVisible() const { return passage != 2; }
    bool Liste1Visible() const { return (unite == 0 && !Distance()) || codeDemarrage == 353; }
    bool Liste2Visible() const { return unite == 1 && !Distance(); }
    bool NatalsVisible() const { return !Distance(); }
    bool DrapeauActif(int i) const;
    // The points of the midpoint pairs: list 1, then list 2 with the second unit.
    std::vector<int16_t> CandidatsPaires() const;
    bool AspectActif(int16_t code) const;

    std::optional<Refus> Enregistrer();
};

}  // namespace CyclesGraphiques
