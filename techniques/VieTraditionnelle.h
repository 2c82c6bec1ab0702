#pragma once
// The length-of-life techniques of the natal chart (namespace Ancien): the hylegical places and
// the Hyleg, the Alchocoden and the house strength of a place, the years of life with the
// affliction and good-condition tests of a planet, the Anareta with the dispositors of the eighth
// house, and the temperament. Every routine computes only: it reads the chart of slot 0 (its
// longitudes, house positions, speeds and cusps), the rulership schemes of the rules library and
// the options that the rules read, and returns a record that the report commands lay out.
//
// State: none. The chart and the options are never written: the prenatal lunation of the Hyleg is
// computed in the scratch slot 2, whose contents and SlotCourant are put back before it returns,
// and its Moon is kept in the result instead of a chart point.
//
// Angles are radians in the chart arrays and degrees where a name says so. Planets 0..6: Sun,
// Moon, Mercury, Venus, Mars, Jupiter, Saturn; 16 the Part of Fortune, 20 the Ascendant.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Ancien {

// ---- Traditional aspects to a place ------------------------------------------------------------
// An aspect of one of the seven planets to a place: code 1 conjunction, 3 sextile, 4 square,
// 5 trine, 7 opposition.
struct AspectLieu {
    int16_t planete = -1;
    int16_t code = 0;
};
// The aspects of the planets 0..6 (but `exclu`) of slot 0 to a longitude (radians), within the sum
// of the place's moiety and the planet's (I8::MoitieOrbe), or within 1 degree when partile; the
// semi-sextile and the quincunx are no traditional aspects.
std::vector<AspectLieu> AspectsAuLieu(double longitude, double moitieLieu, int16_t exclu, bool partile = false);
// Aspect index of two longitudes in degrees by the shorter arc: 1 conjunction .. 7 opposition,
// and the deviation from the exact aspect.
int16_t IndexAspect(double a, double b, double& ecart);

// ---- Hyleg -------------------------------------------------------------------------------------
// Whether a house position (radians, from the Ascendant in the direction of the houses) is a
// hylegical place: whole degrees 270-299, 355-359, 0-24, 300-329, 240-269 or 180-209. Integer
// option 71 = 2 (houses counted the other way) mirrors the position unless the start code is 113.
bool EstPositionHylegiaque(float position);
bool EstEnLieuHylegiaque(int16_t point);
// House strength of a house position: 0 angular, 1 succedent, 2 cadent (same mirror).
int16_t MaisonDuPointAncien(float position);

// The prenatal lunation rule taken from the start code: 384 gives 1, 385 gives 0, 386 gives 3,
// 387 gives 4, any other 2 (the new moon by day, the full moon by night).
int16_t RegleLunaison(int32_t codeDemarrage);
// Whether the rule takes the full moon for that sect (rule 4: the later of both, see Lunaison).
bool LunaisonPleine(int16_t regle, bool diurne);

struct Lunaison {
    double jour = 0;           // UT day number of the lunation
    double longitudeLune = 0;  // the Moon's chart longitude there, radians
    bool pleine = false;
};
// The last full or new moon before the birth moment of slot 0 by the rule and the sect, with its
// Moon. Computed in slot 2, which is given back whole.
Lunaison LunaisonPrenatale(int16_t regle, bool diurne);

// One of the three places examined for the Hyleg.
struct LieuHyleg {
    int16_t point = 0;         // 0 or 1 the luminary of the sect, 23 the prenatal lunation, 16 the Part
    double longitude = 0;
    // Per planet 0..6: the dignity entries (0..6: domicile .. face) it holds there, and its aspect
    // codes to the place.
    std::array<std::vector<int16_t>, 7> dignites{};
    std::array<std::vector<int16_t>, 7> aspects{};
};
struct ResultatHyleg {
    bool diurne = true;
    int16_t hyleg = 20;
    std::array<bool, 7> enLieu{};
    std::array<float, 7> scores{};
    std::array<LieuHyleg, 3> lieux{};
    Lunaison lunaison;
    bool regleNocturne = false;      // the night rule of the Part of Fortune was examined
    bool luneDecroissante = false;
};
// The Hyleg of slot 0 (never -1: the Ascendant when no rule applies), with the prenatal lunation
// given (LunaisonPrenatale of the rule and the sect).
ResultatHyleg ChoisirHyleg(const Lunaison& lunaison);

// ---- Alchocoden --------------------------------------------------------------------------------
struct ResultatAlchocoden {
    int16_t hyleg = 20;
    int16_t alchocoden = -1;
    int16_t second = -1;
    std::array<double, 7> a{};                       // dignities of an aspecting ruler + house strength
    std::array<double, 7> b{};                       // all dignities at the Hyleg's place
    std::array<std::vector<int16_t>, 7> dignites{};  // dignity entries 0..6 at the Hyleg's place
    std::array<bool, 7> aspecte{};                   // holds a dignity there and aspects the Hyleg
};
ResultatAlchocoden ChoisirAlchocoden(int16_t hyleg);

// ---- Years of life -----------------------------------------------------------------------------
struct AnneesPlanete {
    int mineures = 0;
    double moyennes = 0;
    int majeures = 0;
};
AnneesPlanete AnneesPlanetaires(int16_t planete);
bool EstMarsOuSaturne(int16_t planete);
bool EstCombuste(int16_t planete);
// Affliction: mode 0 for the helpers of the years, mode 1 (retrograde, struck, combust, cadent)
// for the Anareta's Saturn.
bool CorrectionAnnees(int16_t planete, int16_t mode);
// Good condition: in its domicile or exaltation, or more sextiles and trines than squares and
// oppositions.
bool ModulationMaison(int16_t planete);

struct ResultatAnnees {
    bool calculees = false;    // false when there is no Alchocoden
    double base = 0;
    double annees = 0, mois = 0, jours = 0;  // the corrections Y, M and D
    double total = 0;          // years of life: base + Y + M/12 + D/365 (may be below 0)
    std::array<int16_t, 7> marques{};
};
// `scores` are the dignity totals of the planets 0..6 (the Almuten's table).
ResultatAnnees CalculerAnneesDeVie(int16_t alchocoden, const std::array<double, 7>& scores);

// ---- Anareta -----------------------------------------------------------------------------------
// What one planet gained as a dispositor of the eighth house.
struct DispositionMaison {
    bool dansMaison = false;          // stands in the house
    bool maitreCuspe = false;         // rules the sign of the cusp
    std::vector<int16_t> disposes;    // planets of the house in a sign it rules
    bool maitreDuMaitre = false;      // rules the sign where the cusp's ruler stands
    bool conjointMaitre = false;      // conjunct the cusp's ruler
};
struct FrappeAnerete {
    int16_t significateur = 0;        // 0, 1, the Hyleg, the Alchocoden or 20
    int16_t code = 0;                 // 0 antiscion, 4 square, 7 opposition
};
struct ResultatAnerete {
    int16_t hyleg = 20;
    int16_t alchocoden = -1;
    int16_t anerete = -1;
    bool saturneAfflige = false;
    std::array<int16_t, 7> d{};
    std::array<int16_t, 7> s{};
    std::array<double, 7> scores{};
    std::array<DispositionMaison, 7> dispositions{};
    std::array<std::vector<FrappeAnerete>, 7> frappes{};
    double moyenne = 0;
    // The candidates whose score reaches the mean, strongest first (the Anareta always first).
    std::vector<int16_t> liste;
};
// Dispositor counts of house n (1..12) added to `d`, with the reasons per planet.
void Dispositeurs(int16_t maison, std::array<int16_t, 7>& d, std::array<DispositionMaison, 7>& raisons);
ResultatAnerete ChercherAnerete(int16_t hyleg, int16_t alchocoden);

// ---- Temperament -------------------------------------------------------------------------------
struct Qualites {
    double chaud = 0, froid = 0, humide = 0, sec = 0;
};
Qualites QualitesPlanete(int16_t planete);
Qualites QualitesSigne(int16_t signe);   // 1..12 from the first sign
Qualites QualitesQuart(int16_t quart);   // 0..3
struct ResultatTemperament {
    std::array<Qualites, 10> lignes{};
    Qualites total;
    int16_t signeAscendant = 0, signeLune = 0;  // 0..11
    int16_t maitreAscendant = -1, maitreNativite = -1;
    int16_t pretMercure = -1;        // the planet lending its qualities to Mercury, -1 none
    int32_t texte = 0;               // 3270 sanguine .. 3273 melancholic
};
// `maitreNativite` is the Almuten of the chart (the planet with the greatest dignity total).
ResultatTemperament CalculerTemperament(int16_t maitreNativite);

}  // namespace Ancien
