#pragma once
// The tables of the asteroid files (AstHLon11.dat, AstHLat11.dat, AstHDis11.dat) and the name
// file AstHNam11.dat, from the integrated orbits of Orbites.h.
//
// Content: heliocentric positions of each body, mean ecliptic and equinox of date without
// nutation (the program adds the nutation itself), longitudes and latitudes in radians,
// distances from the Sun in AU, on an even grid of dynamical time. Entry m holds the asteroid
// of code 220 + m.
//
// Dates the program accepts: it takes the years of the first entry's table (first year rounded,
// last year truncated) as the years of every asteroid. So every table covers those whole years
// with two more steps on each side, so that the reader's five-value window never leaves the
// table, except the first entry's, which ends on the last half day before the year after the
// last accepted one (the reader runs on past it for less than a day).

#include "Orbites.h"

#include <string>
#include <vector>

namespace AsteroidesGen {

inline constexpr double kJoursAnnee = 365.24219647;

struct Couverture {
    int anneeMin = 0, anneeMax = 0;   // the years the program will accept
    double ancre = 0;                 // 0h of the day that holds the start of anneeMin (day number)
    double fin = 0;                   // the start of the year anneeMax + 1 (day number)
};
// The accepted years of a span of dynamical time [debut, fin] (day numbers): the year of debut
// rounded, and the year before that of fin rounded.
Couverture CouvertureAnnees(double debut, double fin);

// Largest interpolation error allowed between the tabulated values and the integration, in the
// reader's five-point formula: 0.02" in longitude and latitude, 1e-7 of the distance (the same
// number, radians or relative, serves for both).
inline constexpr double kTolerance = 1e-7;

// Integration step of a body (1/4 to 8 days, of a short list): the body turns by 0.03 radian at
// most per step at perihelion.
double PasIntegration(const Elements& el);

struct TableAsteroide {
    Elements elements;
    double pasIntegration = 0;
    int multiple = 0;                   // tabular step = multiple * pasIntegration
    double debut = 0, pas = 0;          // first tabulated day and tabular step
    std::vector<double> lon, lat, dis;  // ecliptic of date, radians and AU
    double erreurAngle = 0;             // worst interpolation error (radians) over the accepted dates
    double erreurDistance = 0;          // worst relative distance error
    Trajectoire trajectoire;            // kept only when asked for (tests)
};

// Integrates one body and tabulates it at the largest step that keeps the reader's interpolation
// within the tolerances. `premiere`: the body is entry 0, whose table sets the accepted years.
bool TabulerAsteroide(const Elements& el, const Modele& modele, const Couverture& c, bool premiere,
                      bool garderTrajectoire, TableAsteroide& table, std::string& erreur,
                      double tolerance = kTolerance);

// The span of dynamical time the planets must cover for these bodies.
void PlagePerturbateurs(const std::vector<Elements>& elements, const Couverture& c, double& debut, double& fin);

// Every body, on `fils` threads.
bool TabulerTout(const std::vector<Elements>& elements, const Modele& modele, const Couverture& c, unsigned fils,
                 std::vector<TableAsteroide>& tables, std::string& erreur, double tolerance = kTolerance);

// The position of date (spherical) of a J2000 state at day t.
EphemGen::Spherique PositionDate(const Etat& e, double t);

// The reader's five-point interpolation (Stirling) of y[0..4] at p steps from y[2].
double InterpolerCinqPoints(const double y[5], double p);

// AstHLon11.dat (scrambled), AstHLat11.dat, AstHDis11.dat and AstHNam11.dat in the folder
// `sortie` (ending with "/"), each written to a temporary file and renamed.
bool EcrireFichiersAsteroides(const std::string& sortie, const std::vector<TableAsteroide>& tables,
                              std::string& erreur);

// The text of AstHNam11.dat: one "code,name" line per entry, CR LF.
std::string TexteNoms(const std::vector<TableAsteroide>& tables);

}  // namespace AsteroidesGen
