#pragma once
// The primary directions search: the arc of the equator that brings a promissor (a chart point or
// a sign start) to a significator or to an aspect of it by the rotation of the natal sky, measured
// in the local sphere of the natal chart (zodiacal or mundane directions, Placidus semi-arcs or the
// poles of Campanus and Regiomontanus, temporal hours and oblique ascensions), turned into a date
// by a key of time. The arc and the key work on plain values (the natal sphere, the positions, a
// function of the Sun) so that the tests feed published examples; RechercherDirectionsPrimaires
// runs them from the program's state for the commands 112 and 524 and writes the results file
// through the checked writer. Installs no hook.

#include "predictive/Recherche.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace D3 {

inline constexpr double kAnneeTropique = 365.24219647;

// The natal sphere: RAMC and geographic latitude, radians. The obliquity is that of the current
// slot (the natal chart during a search).
struct Sphere {
    double ramc = 0;
    double latitude = 0;
};

struct ReglagesDirections {
    int16_t sens = 0;            // 0 direct, 1 converse (the sense of the pass)
    int16_t maisons = 0;         // 0 Campanus, 1 Regiomontanus, 2 Placidus
    int16_t methode = 0;         // 0 zodiacal, 1 mundane, 2 and 3 semi-arc variants, 4 temporal hours,
                                 // 5 oblique ascensions
    int16_t latitudeAspect = 0;  // latitude of an aspect point: 0 none, 1 by domitude, 2 tangent,
                                 // 3 without, 4 for the opposition only, 5 cosine
    bool periodes = false;       // periods shown: an arc just below a whole turn is a direction before birth
};

// A significator prepared once for its runs over the promissors.
struct Significateur {
    int16_t code = 0;
    double longitude = 0, latitude = 0;   // radians, the aspect point in the converse sense
    double ascension = 0, declinaison = 0;
    double mondain = 0;                   // mundane position (0 Ascendant, pi/2 IC, pi Descendant, 3pi/2 MC)
    double distanceMeridien = 0;          // RA - RAMC in -pi..pi (to the lower meridian below the horizon)
    double demiArc = 0;                   // diurnal semi-arc
    double facteur = 0;                   // quadrant factor of the mundane position
    double pole = 0;
    double ecartPole = 0;                 // acos(tan pole / tan latitude)
    int quadrant = 0;
    bool valide = false;                  // false: never rises or sets, no direction
};

// Prepares a significator at longitude and latitude (radians) for the aspect value v (radians).
Significateur PreparerSignificateur(const Sphere& sphere, const ReglagesDirections& r, int16_t code,
                                    double longitude, double latitude, double v);
// The arc of direction (radians) of a promissor at longitude and latitude to the significator for
// the aspect value v; none when a point never rises or sets.
std::optional<double> ArcPrimaire(const Sphere& sphere, const ReglagesDirections& r, const Significateur& s,
                                  int16_t codePromissor, double longitude, double latitude, double v);

// The Sun for the keys of time: longitude (radians), speed (radians a day), right ascension.
struct PositionSoleil {
    double longitude = 0, vitesse = 0, ascension = 0;
};
using FonctionSoleil = std::function<PositionSoleil(double jour)>;

// The rate of the key of time at a day number (radians a year of life): 0 one degree, 1 the Sun's
// daily motion, 2 its mean motion 0.98565 degree, 3 its daily motion in right ascension, 4 and 5
// its right ascension, 6 the symbolic rate in degrees.
double TauxCleTemps(int16_t cle, double jour, const FonctionSoleil& soleil, double tauxSymbolique);
// The day number of an arc by the key (natal day J0, rate of TauxCleTemps at J0).
std::optional<double> DateDeArc(int16_t cle, double arc, double jourNatal, double taux, const FonctionSoleil& soleil);

}  // namespace D3

namespace DX {

// Runs the primary directions search of 112 or 524 over the natal chart of slot 0, from the date
// of slot 1 over the duration slot, with the option slots of the directions, and writes the
// results file `chemin` sorted by date. `arret` is polled between significators.
ResultatRecherche RechercherDirectionsPrimaires(int16_t commande, const QString& chemin,
                                               const std::function<bool()>& arret = {});

}  // namespace DX
