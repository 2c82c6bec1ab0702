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
#include <memory>
#include <vector>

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
};
