#pragma once
// The planet positions of the study engine: study points 0..11 (Sun, Moon, Mercury .. Pluto,
// true node, black moon) for one moment, with a theory of its own that reads no data file and
// uses none of the program's ephemeris: Keplerian orbits from linear mean elements, a few
// periodic terms for the Sun, Jupiter, Saturn and Uranus, a truncated lunar series, a short
// series for the true node and the main nutation terms. Results are apparent geocentric
// ecliptic longitudes of date (radians) and daily speeds (radians a day); no light time, no
// latitude. The studies keep their own astronomy so that a study reads the same whatever the
// program's ephemeris options are.
//
// Owns nothing global; installs no hook.

#include <array>
#include <cstdint>

class ZvPos;

class ZvCalculPlanetes {
public:
    // Signed difference of an angle in degrees, in [-180, 180).
    static double fctDi(double angle);
    // An angle in radians less the nearest whole number of turns (halves to the even number).
    static double dmod(double angle);
    // Fills the element tables; to be called once before Planetes.
    void INIMAISPLA();
    // Points premier..dernier (the program passes 0 and 11) at the day number `jour` (days from
    // J2000.0, universal time), stored into `positions` when given. Returns the apparent longitude
    // of the last point computed. A negative `dernier` resets `premier` to 0 in the caller's variable.
    double Planetes(ZvPos* positions, double jour, int16_t& premier, int16_t dernier);
    double Planetes(ZvPos* positions, double jour) { int16_t p = 0; return Planetes(positions, jour, p, 11); }

private:
    void ElementsMoyens(int16_t& k, int16_t requete);
    double AngleAuJour(int i) const { return AnglesOrigine[size_t(i)] + AnglesMouvement[size_t(i)] * S; }
    double CorrectionSoleil() const;
    double PerturbationsPlanete(int16_t corps);
    void LongitudeLune(double& longitude, double& vitesse);
    void NoeudEtApogee(double& noeud, double& apogee);
    void Kepler(int16_t corps, double& longitude, double& vitesse);

    std::array<double, 30> AnglesOrigine{};
    std::array<double, 30> AnglesMouvement{};
    std::array<double, 10> DemiGrandAxe{};
    std::array<double, 10> Excentricite{};
    std::array<double, 10> Inclinaison{};

    // Working state of one computation.
    double D = 0;      // the theory's day
    double S = 0;      // D x 1e-8
    double T = 0, T1 = 0;
    double E0 = 0, E1 = 0, E2 = 0;
    double Lp = 0, Mp = 0, F = 0, NoeudMoyen = 0;
    double Nutation = 0;
    // The Earth's heliocentric position and velocity, from the Sun of the same call.
    double XTerre = 0, YTerre = 0, VXTerre = 0, VYTerre = 0;
};
