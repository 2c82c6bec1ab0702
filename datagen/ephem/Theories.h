#pragma once
// Our own evaluation of published theories, for the ephemeris files the program ships:
// VSOP87D (Bretagnon and Francou 1988) for the Sun and the planets, ELP/MPP02 (Chapront and
// Francou 2002, DE405 fit) for the Moon, and the chapter 37 series of Meeus's "Astronomical
// Algorithms" for Pluto (valid 1885-2099; beyond, a source that the caller installs: the orbit
// fitted to the series and integrated, datagen/asteroides/OrbitePluton.h). Coefficients are read
// from the files of data/.
//
// Times are dynamical: day numbers t = JD(TT) - 2451545. Angles are radians, distances AU.

#include "SerieGrille.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace EphemGen {

struct Spherique {
    double lon = 0, lat = 0, r = 0;
};
using Vect = std::array<double, 3>;

// Bodies by chart point number: 0 Sun, 1 Moon, 2 Mercury .. 9 Pluto.
inline constexpr int kSoleil = 0, kLune = 1, kPluton = 9;

// Light time for one astronomical unit, days.
inline constexpr double kTempsLumiereUA = 0.0057755183;
inline constexpr double kKmParUA = 149597870.7;

class Vsop87 {
public:
    // Reads vsop87d.txt. `seuil`: terms whose amplitude at 5 millennia from J2000 (the years
    // -3000 and 7000: A tau^power with |tau| = 5) is below it are left out (0 keeps the full series).
    bool Charger(const std::string& fichier, double seuil = 0);
    // Heliocentric ecliptic coordinates of date of a planet (0 Mercury .. 7 Neptune, Earth = 2).
    Spherique Heliocentrique(int planete, double t) const;
    std::size_t NombreTermes() const;
    // One variable (0 L, 1 B, 2 R) of a planet as a series in tau (millennia from J2000), for
    // the evaluation along a grid of dates.
    SerieGrille Grille(int planete, int variable) const;

private:
    struct Terme { double a, b, c; };
    // [planet][variable L B R][power 0..5]
    std::array<std::array<std::array<std::vector<Terme>, 6>, 3>, 8> m_series;
};

class ElpMpp02 {
public:
    bool Charger(const std::string& fichier);
    // Geometric geocentric position of the Moon, mean ecliptic and equinox of date (distance AU).
    Spherique Geocentrique(double t) const;
    // One variable as a series in T (centuries from J2000): 0 the longitude of date in arc seconds
    // (the mean longitude and the precession included), 1 the latitude in arc seconds, 2 the
    // distance in km.
    SerieGrille Grille(int variable) const;

private:
    struct Terme { double a, p0, p1, p2, p3, p4; };
    std::array<double, 5> m_w1{};
    std::array<std::array<std::vector<Terme>, 4>, 3> m_series;
};

class Pluton {
public:
    bool Charger(const std::string& fichier);
    // Heliocentric ecliptic coordinates of Pluto, J2000 ecliptic and equinox.
    Spherique HeliocentriqueJ2000(double t) const;
    static constexpr double kDebut = -41638.5;   // 1886 Jan 1
    static constexpr double kFin = 36525.5;      // 2100 Jan 1

private:
    struct Terme { double i, j, k, la, lb, ba, bb, ra, rb; };
    std::vector<Terme> m_termes;
};

// Ecliptic coordinates from the J2000 ecliptic and equinox to the mean ecliptic and equinox of
// date (Lieske's angles, Meeus chapter 21).
Spherique PrecesserEcliptiqueJ2000(const Spherique& s, double t);
// From the dynamical frame of VSOP87 to FK5 (Meeus chapter 32): corrections of longitude and
// latitude for a geocentric position.
void CorrectionFK5(double t, double& lon, double& lat);

Vect VersRectangulaire(const Spherique& s);
Spherique VersSpherique(const Vect& v);

// Pluto outside its series: heliocentric position, ecliptic and equinox J2000, rectangular (AU),
// at day t; false where the source does not reach. Installed by the caller (the orbit fitted to
// the series and integrated under the planets, datagen/asteroides).
using SourcePluton = std::function<bool(double t, Vect& positionJ2000)>;

// The three theories together.
class Ephemeride {
public:
    bool Charger(const std::string& dossierDonnees, double seuilVsop = 0);
    // Apparent geocentric position of a body (0-9) at dynamical day t, light time and
    // aberration included, nutation not included; distance: the true geocentric distance (AU).
    // False when the body's theory does not cover t.
    bool Apparente(int corps, double t, Spherique& s) const;
    // Geometric heliocentric position of date of a planet 2-9 or of the Earth (corps 0).
    bool Heliocentrique(int corps, double t, Spherique& s) const;
    bool Couvre(int corps, double t) const;
    const Vsop87& vsop() const { return m_vsop; }
    const ElpMpp02& elp() const { return m_elp; }
    const Pluton& pluton() const { return m_pluton; }
    // Pluto before 1886 and after 2100 from `source` (none: Pluto only inside its series).
    void DefinirPlutonHorsSerie(SourcePluton source) { m_horsSerie = std::move(source); }

private:
    Vsop87 m_vsop;
    ElpMpp02 m_elp;
    Pluton m_pluton;
    SourcePluton m_horsSerie;
};

}  // namespace EphemGen
