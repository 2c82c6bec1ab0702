#pragma once
// The natal study's chart object: one birth chart computed by the study engine's own astronomy
// (EtudePlanetes.h, EtudeMaisons.h) with the tables the study generators derive from it: the
// aspect table, the house of each point and the counts of harmonious and dissonant aspects.
// Also the fixed French names, codes and words from which the generators build card keys and
// headings (the points, signs, aspects, aspect classes and house domains).
//
// Aspects of the study engine: 1 conjunction (orb 12), 2 semi-sextile (2), 3 sextile (4),
// 4 square (7), 5 trine (8), 7 opposition (12), 18 semi-square (1), 20 sesquiquadrate (2).
// Classes: 0 undetermined, 1 dissonant, 2 harmonious.
//
// Owns nothing global besides the name tables of EtudePositions.h (filled by InitLogoLaa);
// installs no hook.

#include "texts/EtudePositions.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ZvFiche;

class ZvNatal {
public:
    int16_t TypeEtude = 0;
    double JourCarte = 0;
    double LatitudeCarte = 0;
    double LongitudeCarte = 0;
    std::unique_ptr<ZvPos> Positions;

    // The aspect table, dimensioned by DimensionnerAspects.
    int16_t NbLignesAspects = 0;
    std::vector<int16_t> AspCode, AspPoint1, AspPoint2, AspClasse;
    std::vector<bool> AspDejaDit;
    std::vector<double> AspEcart;
    std::vector<int16_t> NbHarmoniques1, NbHarmoniques2, NbDissonants1, NbDissonants2;
    std::array<int16_t, 15> MaisonPoint{};
    std::array<int16_t, 10> Forces{};
    // The point order of a study: two decimal digits a point.
    QString OrdrePoints;

    // Computes study points 0..16 and cusps 0..11 for the day number (days from J2000.0, UT)
    // and the place (degrees, north and east positive); TypeEtude becomes 4.
    void ZVNatalCalcul(ZvPos& positions, double jour, double latitude, double longitude);
    // The same into Positions (made when absent); TypeEtude becomes 5; the name tables are filled.
    void InitCarte(double jour, double latitude, double longitude);
    // Local sidereal time (radians) of a day number and an east longitude in degrees.
    static double TempsSideral(double jour, double longitude);
    // House 1..12 of a longitude (radians) among the cusps of Positions.
    int16_t QuelMaison(double longitude);
    // Class of a conjunction of two points: 1 dissonant, 2 harmonious, 0 the same planet.
    static int16_t Harmoniq(int16_t a, int16_t b);
    // Sizes and clears the aspect table for `lignes` rows and the counters.
    void DimensionnerAspects(int lignes);
    // Appends the aspects between `point` and the points of OrdrePoints after position `debut`;
    // `filtre` is an aspect code or 0 for all. A row beyond the table throws std::out_of_range.
    void ChercherAspects(int16_t filtre, int16_t debut, int16_t point);
    // Rows of the aspects of a point, in table order (removed rows left out).
    std::vector<int16_t> AspectsDe(int16_t point) const;
    // The other point of aspect row `r` of `point`.
    int16_t AutrePoint(int16_t r, int16_t point) const
    {
        return AspPoint1[size_t(r)] == point ? AspPoint2[size_t(r)] : AspPoint1[size_t(r)];
    }

    // Dominance scores (criteria of the dominant planet) of the planets 0..9 of Positions.
    // `sexe`: only its first character, upper-cased, counts ("F" a woman's chart).
    void ZVDominante(const QString& sexe);
    void CalculerForces(double jour, double latitude, double longitude, const QString& sexe);
    // Scores of a chart computed elsewhere (copied into Positions first).
    void ZVDominantePos(const ZvPos& positions, const QString& sexe);
    int16_t GetForce(int16_t planete) const;
    // Ruler of a sign (brought into 0..11 in the caller's variable): primary with a non-zero flag,
    // else the secondary ruler or -1.
    static int16_t QuelPlaneteEnDomicile(int16_t flag, int16_t& signe);
    // The planets at the heads of the rulership chains of Positions, as groups " NN".
    QString AmontChainesEtude();

    // Writes the natal study of `etude` (1, 4, 20, 23; any other type writes nothing) into the card
    // list, emptied first. `ligneOptions` is the study options line (characters 3..21 choose the
    // sections of type 20). Errors of a step are shown and the next step runs.
    void ZvGenererNatal(ZvFiche& fiche, int16_t etude, double jour, double latitude, double longitude,
                        const QString& sexe, const QString& ligneOptions = QString());
    // The cards of study type 1 or 4 joined, each followed by "|".
    QString ZvGenererNatalTxt(double jour, double latitude, double longitude, const QString& sexe);
    QString ZvOrbitypeSimplifiee(double jour, double latitude, double longitude, const QString& sexe);

    // Names (fixed French words).
    static void InitLogoLaa();
    static QString NomAspect(int16_t code);
    static QString NomAspects(int16_t code);
    static QString SigneHarmonie(int16_t classe);
    static QString MotHarmonie(int16_t classe);
    static QString DomaineMaison(int16_t maison);
    // "Maison " + the Roman numeral of n (1..12).
    static QString NomMaison(int16_t n);
    // " en Maison " + the numeral of the point's house (MaisonPoint + 1).
    QString EnMaison(int16_t point) const;
    // The point's name, with its house in parentheses except for the Midheaven and the Ascendant.
    QString NomPointMaison(int16_t point) const;
    // "DD°MM" of a longitude (radians) within a sign; a longitude before the sign gives "00°00".
    static QString DegreDansSigne(double longitude, int16_t signe);
    // Aspect code at a position 0..4 of the harmonious (dissonant 0) or dissonant list; 0 outside.
    static void AspectDuTableau(int16_t dissonant, int16_t position, int16_t& code);

private:
    ZvPos& PositionsCreees();
    void AjouterSiConjonction(int16_t planete, double longitude, int16_t orbe1, int16_t poids1, int16_t orbe2,
                              int16_t poids2, int16_t orbe3, int16_t poids3);
    void AjouterAspectsMajeurs(int16_t point, int16_t orbe1, int16_t poids1, int16_t orbe2, int16_t poids2);
    int16_t MaitreSigneVoisin(int16_t point);
    void MemoriserCarte(int16_t type, double jour, double latitude, double longitude);
    // The generator's tables and sections (EtudeNatalGenerateur.cpp).
    void CalculerTables(bool ordreZodiacal);
    void SectionsType20(ZvFiche& fiche, const QString& ligne);
    void SectionsType4(ZvFiche& fiche);
    // The complete study (23, with calculation pages) and the illustrated portrait (1).
    void SectionsType23et1(ZvFiche& fiche, bool complete);
    void Etape(const std::function<void()>& faire);

    // Tables of one study (Part of the generator's state).
    std::array<int16_t, 15> SignePoint{};
    std::array<int16_t, 12> SigneCuspide{};
    std::array<int16_t, 15> OrdreZodiaque{};
    QString OrdreDominance;
    QString PrefixeSexe;
};
