#pragma once
// Pluto beyond its series (1886-2100): an orbit fitted to the series inside its years and
// carried outside by the integrator of Orbites.h under the eight planets, as the asteroid orbits
// are. The planet generator (datagen/ephem, genephem) installs it as the Pluto source of its
// theories (EphemGen::Ephemeride::DefinirPlutonHorsSerie); the tests build it over short spans.
//
// The fit: the heliocentric state (J2000 ecliptic and equinox) at 2000 Jan 1.5 TT that brings
// the integrated orbit nearest to the series, by least squares on positions every 96 days of
// 1886-2100 (Gauss-Newton, the partial derivatives by integrating nearby states).
//
// The joints: at each end of the series the orbit differs from the series by a small vector
// (the series' own error and the fit's residual, an arc second or so). That difference is added
// to the orbit beyond the end, fading out smoothly over kFondu days, so that the positions are
// continuous with the series at both ends.

#include "Orbites.h"

#include <string>

namespace AsteroidesGen {

class OrbitePluton {
public:
    // Days over which the difference from the series at an end fades out beyond it.
    static constexpr double kFondu = 50 * 365.25;
    static constexpr double kPas = 8;   // integration step, days

    // Fits the orbit to `serie` and integrates it over [debut, fin] (day numbers, TT), which
    // must lie within the planets' tables of `modele`. False with a message on failure.
    bool Construire(const EphemGen::Pluton& serie, const Modele& modele, double debut, double fin,
                    std::string& erreur);
    // Heliocentric J2000 position outside the series' years (inside them: the series itself);
    // false outside [debut, fin].
    bool Position(double t, Vect& p) const;
    // The integrated orbit alone (no correction at the joints).
    bool PositionOrbite(double t, Vect& p) const;

    // Largest distance of the fitted orbit from the series at the fit's dates, radians as seen
    // from the Sun; the differences at the two ends (AU).
    double ResiduMaximal() const { return m_residu; }
    const Vect& EcartDebut() const { return m_ecartDebut; }
    const Vect& EcartFin() const { return m_ecartFin; }

private:
    const EphemGen::Pluton* m_serie = nullptr;
    Trajectoire m_trajectoire;
    Vect m_ecartDebut{}, m_ecartFin{};
    double m_residu = 0;
};

// The planets, the model of motion and Pluto's orbit together, as the generator and the tests
// use them; Source() is what EphemGen::Ephemeride::DefinirPlutonHorsSerie takes (it refers to
// this object, which must outlive its use).
struct PlutonIntegre {
    Perturbateurs planetes;
    Modele modele;
    OrbitePluton orbite;
    // Tabulates the planets (from `vsop`) over [debut, fin] with a margin, then fits and
    // integrates the orbit over it.
    bool Construire(const EphemGen::Vsop87& vsop, const EphemGen::Pluton& serie, double debut, double fin,
                    unsigned fils, std::string& erreur);
    EphemGen::SourcePluton Source() const;
};

}  // namespace AsteroidesGen
