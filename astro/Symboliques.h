#pragma once
// Directed and progressed charts: time keys between real and symbolic days, arcs of direction,
// the direction chart kinds and the harmonic or divisional longitude of a point.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Symboliques {

// Services of traditional and Indian astrology, installed by them.
struct Services {
    // Divisional longitude (degrees in, degrees out) of division h. Default: h times the
    // longitude.
    std::function<double(double longitudeDegres, double division)> LongitudeVarga;
};
void InstallerServices(Services s);

// Real date to technique date (versTechnique true) or back, for CommandeCarte.
double GetCleTemps(bool inverse, bool& versTechnique, double& jour);
// Arc of direction in degrees at a day number; vitesse comes in as degrees a year and goes out
// as degrees a day.
double CalculerArcDirection(double jour, int16_t point, double& vitesse);
bool EstCommandeDirection(int16_t commande);
float InverserAngle(float angle);
// Harmonic (division <= 0) or divisional longitude, 0 to 2 pi.
double GetAngleAffichage(float& division, double longitude);
// Moves every point and cusp of the source chart (slot 0, or SlotCourant itself for the nodal
// chart) into SlotCourant by the arc of the technique of CommandeCarte (radians).
void CalculerThemeDirige(double arc);

// ---- Statistics date search and oblique-ascension table ---------------------------------------
// The per-chart step of the date-distribution statistics: for the chart of slot 0, the Sun, the
// ruler of the MC's sign, the MC and the planet nearest the MC are searched for the transits of
// Jupiter, Saturn and Uranus over the first twenty years of life; the value and second value of
// the last event found are left in AngleAspectCourant and ValeurAspectCourant. The user's search
// options are put back afterwards.
void ChercherPassagesPlanetes();
// The natal points of that search: the Sun, the ruler c of the MC's sign, the MC and the planet
// 1..9 other than c nearest the MC (the lower number on a tie).
std::vector<int16_t> PointsPassagesPlanetes();
// The table of the twelve oblique ascensions that divide the semi-arcs of the natal Ascendant
// into thirds, with the ecliptic degree rising at each.
void AfficherTableSphereLocale();
// The twelve oblique ascensions (radians) and rising degrees (tropical, radians) of that table;
// empty when the Ascendant never rises.
struct LigneSphereLocale {
    double ascensionOblique = 0;
    double degreLevant = 0;
};
std::vector<LigneSphereLocale> CalculerTableSphereLocale();
// The second table of that command under start code 253: the mundane positions of the shown
// points other than the angles, each shifted by the angle of every active aspect (forwards, and
// backwards too except for the conjunction and the opposition), with the twelve cusps at 30
// degree steps (event codes -22..-11) and the twelve sign beginnings at their mundane positions by
// the method OptInt(4) (codes -34..-23), sorted by position (degrees, 0 to 360). Seven years are
// counted for each house from the Ascendant backwards: the date of an entry is
// JourJulienSlot(0) + (360 - position) / 30 * 7 tropical years.
struct EntreeSphereMondaine {
    int16_t code = 0;       // point, house (-22..-11) or sign (-34..-23)
    double valeur = 0;      // the aspect's angle in degrees (negative backwards); 0 for cusps and signs
    double position = 0;    // degrees
    double jour = 0;        // day number
};
std::vector<EntreeSphereMondaine> CalculerTableSphereMondaine();

// Services of the date searches, the statistics and traditional astrology, installed by them.
struct ServicesStatistiques {
    // The point ruling a sign 0..11 under the rulership scheme of OptStr(27). Default: the
    // number read from that string (two digits a sign, point + 1), -1 when none.
    std::function<int16_t(int16_t signe)> MaitreDuSigne;
    // Presets the date-search option string for a search started by another module. Default:
    // nothing.
    std::function<void(const QString& preselection)> PreselectionnerRecherche;
    // Runs the date search set up by the options and CommandeCarte. Default: nothing (no event).
    std::function<void()> RechercherDates;
    // The records of the results file as (label, value, second value), in order. Default: none.
    struct Resultat {
        QString libelle;
        float valeur = 0, valeur2 = 0;
    };
    std::function<std::vector<Resultat>()> LireResultats;
    // The event count of the search (read and written). Default: 0, and nothing is written.
    std::function<int32_t()> NombreEvenements;
    std::function<void(int32_t)> EcrireNombreEvenements;
    // The second value of the current aspect (the aspect drawing's ValeurAspectCourant).
    // Default: the value is not kept.
    std::function<void(float)> EcrireValeurAspectCourant;
    // The date searches: the name of an event code (points, houses -22..-11, signs -34..-23).
    // Default: the point's name, the house's number, the sign's name.
    std::function<QString(int16_t code)> NomCodeEvenement;
};
void InstallerServicesStatistiques(ServicesStatistiques s);

}  // namespace Symboliques
