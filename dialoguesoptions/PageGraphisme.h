#pragma once
// The graphics and display page of the options loop (dialog 259, form frmOpt1): the record of its
// controls, the rules that the chosen drawing type applies to them, the drawing-type list, and the
// slots the page writes. The window (dialoguesoptions/forms/FrmOpt1.h) copies the record to and
// from its controls; nothing here needs a display.
//
// A group of option buttons holds the index (or code) of its chosen button, -1 when none is; a
// size box holds its typed text. Accepting compares what the page would write with what it would
// have written as it opened, and writes only the slots that differ: a value the user left alone
// stays as stored, even one that no button shows or that a size bar could not hold.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace PageGraphisme {

struct Etat {
    int16_t typeDessin = 0;    // ChxMethode: the drawing type of the chosen entry (OptInt(29))
    int16_t orientation = 1;   // ChxGauche: the code of the chosen entry (OptInt(188)), -1 none
    bool donneesAngles = true; // ChkDon: checked stores OptInt(158) = 0
    bool doublerTraits = false;// CasDbl, OptInt(89)
    int16_t fond = 0;          // ChxFond 0..2 (OptInt(210)), -1 none
    QString imageFond;         // OptStr(65)
    int16_t souris = 2;        // ChxSour 0..2: 3, 2, 1 stored in OptInt(231)
    int16_t cadran = 0;        // ChxBru 0..1, OptInt(155)
    bool age = false;          // ChkAge, OptInt(256)
    std::array<QString, 4> tailles;   // TX1(0..3): OptInt(2), OptInt(7), OptInt(8), OptInt(28)
    int16_t graduation = 0;    // Chx41 0..2, OptInt(41)
    int16_t zodiaqueSideral = -1;     // ChxZodSig 0..2 (OptInt(77) 3, 0, 2), -1 none
    int16_t couronne = 0;      // ChxCouronne 0..4, OptInt(274)
    bool positionsPointes = false;    // CasDeP, OptInt(15)
    bool longitudes360 = false;       // Cas12S, OptInt(39)
    bool minutesPlanetes = false;     // CasMnPla, OptInt(63)
    bool minutesMaisons = false;      // CasMnMai, OptInt(82)
    int16_t degresMinutes = 0;        // ChxPrePos 0..2, OptInt(42), -1 none
    bool infoContexte = false;        // ChkInfoContext, OptInt(262)
    bool triangles = false;           // CasPte, OptInt(5)
    bool abreviationsAngles = false;  // Chk69, OptInt(69)
    int16_t milieuCiel = 0;           // Chx35 0..3, OptInt(35), -1 none
    int16_t maisonsSeparees = 0;      // ChxMaiCour 0..1, OptInt(187), -1 none
    int16_t numerosMaisons = 1;       // Chx71 0..3, OptInt(71), -1 none
    bool hachures = false;            // ChxHachurHoriz, OptInt(106)
    bool reduireConjonctions = false; // Cas34, OptInt(34)
    bool reduireParticuliers = false; // Cas75, OptInt(75)
    int16_t station = 0;              // ChxStation 0..3, OptInt(250), -1 none
    QString seuilStation;             // TxtStation, OptReel(71)
    bool symbolesAspects = false;     // ChkSymAsp, OptInt(76)
    bool traverser = false;           // Cas13, OptInt(13)
    bool fauxAspects = false;         // CasFxAsp, OptInt2(2)
    bool aspectsFermes = false;       // ChkAspFerme, OptInt(215)
};

// The four size bars: 0 aspects (OptInt(2)), 1 zodiac (OptInt(7)), 2 planets (OptInt(8)),
// 3 characters (OptInt(28)).
struct Barre {
    int16_t minimum, maximum;
};
Barre BarreTaille(int i);
// The value a typed text gives its bar: the number it begins with rounded (halves to even),
// held to the bar's range. `borne` is set when the text had to be held (the box beeps).
int16_t ValeurBarreTaille(int i, const QString& texte, bool* borne = nullptr);
// What a bar's box shows at opening: the slot, or the bar's minimum when it cannot hold it.
QString TexteBarreOuverture(int i, int16_t valeur);

// The record of the stored options, as the page shows them at opening.
Etat Ouvrir();

// ---- The drawing-type list ----
struct EntreeType {
    int16_t type = 0;
    int16_t groupe = 0;
    int colonne = 0;      // 0 or 1 (the 13th entry starts the second column)
    QString nom;
    bool souligne = false;
};
// The offered drawing types in the order of the list; `choisi` the entry of OptInt(29) (the
// first entry when that type is not offered).
std::vector<EntreeType> ListeTypes(int16_t typeStocke, int* choisi);
// The caption of a group heading (0 fixed signs, 1 fixed houses, 2 Indian astrology).
QString TitreGroupe(int16_t groupe);

// ---- What a drawing type decides ----
struct Regles {
    QString onglets;                  // the page's tab letters, among "GZpMPA"
    bool orientationActive = true;
    bool tailleZodiaque = true, graduationActive = true, cas12S = true, positions = true;
    bool tailleCaracteres = true, aucunChoix = false, zodiaqueSideral = false, cadran = false;
    bool triangles = true, abreviations = true, hachures = true, milieuCiel = true, numeros = true;
    bool maisonsSeparees = false, conjonctions = true, station = true, particuliers = true;
    bool surfaceAspects = true, traverser = true, fauxAspects = true, couronne = false;
    bool degresMinutesPermis = true;  // R: the degrees-and-minutes frame may show
    bool accolesActif = true;         // ChxPrePos(2) enabled
    int32_t texteTraverser = 2149;
};
Regles ReglesType(int16_t type);
// The tab letters of a drawing type.
QString LettresOnglets(int16_t type);
// A click on a drawing type while the page is open: the triangle box's new state given the
// letters the page had before the click (the school preset 12 keeps it as it is).
bool TrianglesApresChoix(int16_t type, const QString& lettresAvant, bool triangles);

// The captions of the station options for a typed threshold.
std::array<QString, 4> LegendesStation(const QString& seuil);

// ---- Accepting ----
// The slot values the page writes for a record (OptStr(65) and OptReel(71) among them), in the
// order of the page's acceptance.
struct Ecriture {
    enum Tableau : uint8_t { Int, Int2, Reel, Str } tableau;
    int16_t index;
    double nombre = 0;
    QString texte;
    bool operator==(const Ecriture& o) const
    {
        return tableau == o.tableau && index == o.index && nombre == o.nombre && texte == o.texte;
    }
};
std::vector<Ecriture> Ecritures(const Etat& e);
// Writes the slots whose value differs between the two records, then what follows a change: the
// display mode of the chart levels (minutes), the drawing type handed to the current chart
// window, the cursors. Returns the number of slots written.
int Accepter(const Etat& ouverture, const Etat& courant);

}  // namespace PageGraphisme
