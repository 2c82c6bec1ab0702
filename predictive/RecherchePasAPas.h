#pragma once
// The settings of the step-by-step search of zodiacal configurations (command 545) as a record,
// in the search mode: the period (chart slots 1 and 3), the step in days (OptReel 16, 0.1 to
// 366), and for each of the ten planets and the true black moon whether it takes part (OptStr 7),
// its zone from one bound to the other (OptReel 17 + p and 32 + p, 0 to 360; through 0° when the
// start is above the end) with the sign the bounds describe, and its motion, "D" direct or "R"
// retrograde (OptStr 64; a retrograde point is a station too). Read on opening (an end date not
// after the start shows ten or one tropical years later); OK checks the dates, the step and every
// bound first and only then writes every slot; Cancel writes nothing. In the chart-file mode
// (start code 307) the period and the step are not asked: the user chooses the chart file whose
// charts are tested (file settings 5 and 7, stored and saved on OK only) and whether the zones
// are house positions (OptInt 236, unticked at each opening). The window over it is
// predictive/forms/FrmRechPas.h. No hook.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace RecherchePasAPas {

struct Ligne {
    int16_t point = 0;
    QString nom;
    bool coche = false;
    QString debut, fin;     // ZonPla1, ZonPla2
    bool mouvementOffert = false;   // not the Sun nor the Moon
    bool station = false, retro = false;
};

struct Refus {
    QString message, titre;
    QString champ;   // "TxtDat", "TxtDatFin", "TxtPasOpti", "ZonPla1(r)", "ZonPla2(r)"
};

// The sign (0 Aries .. 11 Pisces) two bounds describe, or `courant` when either bound is not a
// whole multiple of 30 degrees, or -1 when they describe none.
int16_t SigneDesBornes(const QString& debut, const QString& fin, int16_t courant);

struct Modele {
    QString titre;
    QString dateDebut, dateFin, pas;
    std::vector<Ligne> lignes;   // points 0 to 9 and 14

    // The chart-file mode: the file chosen (name and folder, the folder ending with its
    // separator), the zones as house positions.
    bool modeFichier = false;
    bool domitude = false;
    QString nomFichier, dossierFichier;

    void Charger(int32_t codeDemarrage = 0);
    // The caption of the chart-file frame: the name in lower case, then the folder in brackets.
    QString LegendeFichier() const;
    // A chart file chosen in the open dialog (its full path).
    void ChoisirFichier(const QString& chemin);
    // A sign picked in a row's list writes its bounds.
    void ChoisirSigne(int ligne, int signe);
    // "Retrograde" ticks "Station"; unticking "Station" unticks "Retrograde".
    void CocherStation(int ligne, bool coche);
    void CocherRetro(int ligne, bool coche);
    // The step box as it is left: the message when it is outside 0.1 to 366.
    std::optional<QString> VerifierPas() const;
    std::optional<Refus> Enregistrer();
};

}  // namespace RecherchePasAPas
