#pragma once
// Shared rules of Indian astrology (namespace HI): the nine planets in the Indian order, the 27
// nakshatras and their lords, the divisional charts (vargas) and harmonics, the lords and sub-lords
// of a longitude, and the planetary periods (dasas) counted from the Moon's nakshatra.
//
// - Indian index: 0 Sun, 1 Moon, 2 Mars, 3 Mercury, 4 Jupiter, 5 Venus, 6 Saturn, 7 Rahu (north
//   node), 8 Ketu (south node), 9 and -1 the Ascendant, 10 the MC; 0..6 are also the weekdays.
// - Lord order of the nakshatras and of the periods (position k = 0..8): Ketu, Venus, Sun, Moon,
//   Mars, Rahu, Jupiter, Saturn, Mercury; nakshatras k, k + 9 and k + 18 have the lord of k.
// - Periods: the Vimshottari cycle of 120 years (7, 20, 6, 10, 7, 18, 16, 19, 17 in the lord
//   order). Under start code 348 the 108-year cycle, whose years go to the planets as published
//   (Sun 6, Moon 15, Mars 8, Mercury 17, Saturn 10, Jupiter 19, Rahu 12, Venus 21) and in which
//   Ketu has no period: a lord of 0 years is skipped everywhere.
//
// Pure functions of their arguments, apart from the start code (the cycle) and integer option 258
// (the alternative hora) read where said, and AppliquerHarmonique, which works on a chart slot. Installed into the
// lower layers by Techniques::Installer (Symboliques::Services.LongitudeVarga) and by the drawing layer's installer of
// the rules (ServicesRoueDessin.SigneVersPoint, ServicesRoueDessin.TypeCarteIndienne).

#include <QString>
#include <cstdint>
#include <vector>

namespace HI {

inline constexpr int kNakshatras = 27;
inline constexpr double kLargeurNakshatra = 360.0 / 27.0;

// The chart point of an Indian index (Sun 0, Moon 1, Mars 4, Mercury 2, Jupiter 5, Venus 3, Saturn
// 6, Rahu 12, Ketu 13, the Ascendant 20, the MC 19; 0 for any other index).
int16_t OrdrePlanetesIndiennes(int16_t indien);
// The Indian choice of points in the point-choice string OptStr(index): the Sun to Saturn, the two
// nodes, the MC and the Ascendant shown with their aspects ("2"); the other points as they were.
// A string shorter than the 47 points is first completed with "0".
void PresetIndien(int16_t index);
// The Indian index of the lord at position k of the lord order (0 outside 0..8).
int16_t MaitreDasa(int16_t k);
// The years of position k in the cycle in force (0 outside 0..8, and for Ketu in the 108-year
// cycle).
int16_t AnneesDasa(int16_t k);
// The length of the cycle in force in years: 120, or 108 under start code 348.
int16_t AnneesCycleDasa();
// The nakshatra (0..26) of a longitude in degrees, any value reduced to [0, 360).
int16_t Nakshatra(double longitude);
// The name of nakshatra n (text 7972 + n; 27 the intercalary Abhijit).
QString NomNakshatra(int16_t n);
// The chart point of the lord of nakshatra n (n reduced modulo 9).
int16_t PointMaitreNakshatra(int16_t n);
// The division number of divisional chart 1..20 (1..12, then 16, 20, 24, 27, 30, 40, 45, 60;
// chart 2 is -2, the alternative hora, when integer option 258 is 1); 0 out of range.
int16_t DivisionVarga(int16_t n);
// The longitude (degrees, [0, 360)) of a longitude in the divisional chart of a factor. The whole
// factors follow the classical vargas; -2 is the alternative hora; any factor that is not a whole
// number is the plain harmonic f x L reduced to [0, 360).
double LongitudeVarga(double longitude, double facteur);
// The sign (0..11) of a longitude in the division of the tables and strengths (1, 2, 3, 7, 9, 10,
// 12, 16, 30, 60); for the hora (2) the sign stays -1 and `hora` receives the Indian index of its
// planet (0 the Sun, 1 the Moon). -1 for another division.
int16_t SigneVargaPlanete(int16_t division, double longitude, int16_t& hora);

// The lord of the nakshatra of a longitude and the sub-lord of the part of that nakshatra in which
// it falls (the nakshatra shared in proportion to the years of the periods, from its own lord), as
// Indian indexes.
struct MaitreSousMaitre {
    int16_t maitre = 0;
    int16_t sousMaitre = 0;
};
MaitreSousMaitre MaitresNakshatra(double longitude);
// The lord and the sub-lord of a longitude (degrees) as one text, "lord/sub-lord", named with the
// name flags of GestionOptions::NomPointCouleur (the separator is the symbol fonts' one when the
// lord is a glyph). When the wheel shows the 28 lunar mansions (its extra ring 6), the planet of
// the mansion and the planet of the seventh of the mansion in which the longitude falls.
QString MaitreEtSousMaitre(double longitude, int16_t drapeaux);
// The nakshatra of a point of a chart slot with its lord and sub-lord, "Name (lord/sub-lord)", as
// the descriptions of the points of the Indian wheels show it; empty for a point without a
// position.
QString NakshatraDuPoint(int16_t slot, int16_t point);

// The divisional or harmonic chart of the current slot: every position becomes its longitude in the
// divisional chart of `facteur` (LongitudeVarga; a point without a position keeps none), the
// tropical longitudes follow with the sidereal offset in use, slot 3 keeps the chart's own
// tropical Sun, and the houses are computed again from the new Ascendant (the systems built from
// the angles keep theirs, any other becomes the equal houses from the Ascendant). Nothing when
// |facteur| is 1 or less, or while a SansFacteurDivision lives. Installed as the chart
// calculation's harmonic step by the drawing layer, which owns the factor of the chart drawn.
void AppliquerHarmonique(float facteur);
// While it lives, AppliquerHarmonique does nothing: the Indian tables compute the chart itself.
class SansFacteurDivision {
public:
    SansFacteurDivision();
    ~SansFacteurDivision();
    SansFacteurDivision(const SansFacteurDivision&) = delete;
    SansFacteurDivision& operator=(const SansFacteurDivision&) = delete;
};

// Planetary periods (dasas) from the Moon at birth. Starts are UT day numbers.
struct SousPeriodeDasa {
    int16_t position = 0;   // in the lord order
    double debut = 0;
    double duree = 0;       // cycle degrees (years x 360 / cycle x the main period's years)
};
struct PeriodeDasa {
    int16_t position = 0;
    double debut = 0;
    double fin = 0;
    std::vector<SousPeriodeDasa> sousPeriodes;   // the nine, in order from the period's own lord
};
struct Dasas {
    int16_t position = 0;        // the lord of the Moon's nakshatra
    double balanceAnnees = 0;    // the part of the first period still to run at birth, years
    double joursParDegre = 0;    // days per cycle degree
    std::vector<PeriodeDasa> periodes;   // one cycle, the first period containing the birth
};
// Days per cycle degree: a year of 365.25 days, or 360 when `annee360`; under start code 165 the
// lunar year (354.36708 days) or the sidereal one (365.25636574); under 348, 120/108.
double JoursParDegreDasa(bool annee360);
// The periods of a birth at `naissance` whose Moon stands at `lune` degrees (chart zodiac).
Dasas CalculerDasas(double lune, double naissance, double joursParDegre);

}  // namespace HI
