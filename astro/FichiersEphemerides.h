#pragma once
// The ephemeris files: tabulated longitudes, latitudes and distances of the Sun, the Moon and the
// planets (geocentric) and of the asteroids (heliocentric), the mean and osculating elements of
// Pldat.dat and the asteroid names of AstHNam11.dat. The files are read, never written; they stay
// open from start-up until the program ends, each mapped into memory once when it is opened, so
// that reading a value reads memory; a damaged file is refused at opening and reported once.
//
// Ephemeris files are files of 4-byte records (numbered from 1), every value a little-endian
// single: record 1 the number of bodies N, record 2 a number kept per file, then six header
// records per body m (6m+3 code + 1, 6m+5 start day, 6m+6 end day, 6m+7 step in days, 6m+8 the
// record of the first value), then the tabulated values. Longitude records are scrambled
// (FichiersEphemeridesChiffre.h). Day numbers are days from J2000.0.

#include "astro/Analytique.h"
#include "astro/PositionsPlanetes.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

// ---- Tables kept by the reader ---------------------------------------------------------------

inline constexpr int kNombreTypesEphemerides = 6;   // 0 EphLon, 1 EphLat, 2 EphDis, 3-5 AstH*11
inline constexpr int kNombreCorpsEphemerides = 131; // 0-9 planets, 10-130 asteroid entries 0-120
inline constexpr int kNombreEntreesAsteroides = 121;
inline constexpr double kPasSansFenetre = -2451545.0;   // middle date of a window not loaded

// File number of each kind; 0 when the file is not open.
inline std::array<int16_t, kNombreTypesEphemerides> FichiersEphemerides{};

// The body headers, per coordinate (0 longitude, 1 latitude, 2 distance) and body index; the
// Long of record 2 per file kind.
struct EnteteCorpsEphemeride {
    double Debut = 0;   // start day S
    double Fin = 0;     // end day E
    float Pas = 0;      // tabular step h, days; 0 when the body has no table
    float Premier = 0;  // record F of the first value
};
struct EntetesEphemerides {
    std::array<std::array<EnteteCorpsEphemeride, kNombreCorpsEphemerides>, 3> Corps{};
    std::array<int32_t, kNombreTypesEphemerides> Numero{};
};
inline EntetesEphemerides EnteteEphemerides{};

// Asteroid code of each entry as AstHLon11.dat stores it, as AstHNam11.dat gives it, and names
// ("" for a skipped entry, "@" for an entry that must not be used).
inline std::array<int16_t, kNombreEntreesAsteroides> CodesAsteroidesFichier{};
inline std::array<int16_t, kNombreEntreesAsteroides> CodesAsteroides{};
// NomsAsteroides belongs to the options store, which names the asteroid points from it
// (options/GestionOptionsNomsVoisins.h); the reader fills it.

// The five values last read around a date, per coordinate and body, and the date of the middle one.
struct FenetresEphemerides {
    std::array<std::array<std::array<double, 5>, kNombreCorpsEphemerides>, 3> Valeurs{};
    std::array<std::array<double, kNombreCorpsEphemerides>, 3> Milieu{};
};
inline FenetresEphemerides FenetreEphemerides{};

// The interpolation coefficients of the last window prepared: (c1 + c2), 6 (a2 + a3) - (c1 + c2),
// d and d - 12 b2 (Stirling's five-point formula).
inline std::array<double, 4> DifferencesEphemerides{};

// The coordinate the interpolation works on (0 longitude, 1 latitude, 2 distance), set by the
// caller before CANEW::CalculerDifferences and CANEW::InterpolerEphemeride.
inline int16_t CoordonneeEphemeride = 0;

// The element tables filled from Pldat.dat (ValeursElementsMoyens, TauxElementsMoyens,
// ElementsOsculateurs) live with the analytic series (astro/Analytique.h); EtatJeuEphemerides,
// set to 2 here when a file is missing, with the positions (astro/PositionsPlanetes.h).

namespace CANEW {

// Loads Pldat.dat, opens the ephemeris files that are found, reads their headers and the asteroid
// names. Returns false only when Pldat.dat cannot be read: a message has then been shown (and the
// trace "E20" in trace mode), and the caller must end the program.
bool OuvrirFichiersEphemerides();

// Checks the bytes of an ephemeris file of a kind before it serves: the header within the file,
// every body's table (code, dates, step, first record) within the file and after the header, and
// `echantillons` + 1 of each table's values (the first, the last and evenly between; none when 0)
// plausible for the coordinate (unscrambled for longitudes). Returns "" for a sound file, else
// what is wrong. A file found damaged when the files are opened is not used (the series serve
// for its bodies) and is reported once by name.
QString DefautFichierEphemeride(int type, const uchar* octets, int64_t taille, int echantillons = 64);

// Closes every open file of the kinds premier..dernier.
void FermerFichiersEphemerides(int premier, int dernier);

// The file of a coordinate for a body index: kind c for a planet (0-9), c + 3 otherwise.
inline int TypeFichierEphemeride(int coordonnee, int corps) { return corps <= 9 ? coordonnee : coordonnee + 3; }

// Value of record `enregistrement` (from 1) of an open file kind, unscrambled for longitudes;
// false when the file is not open or the record lies outside it.
bool LireValeurEphemeride(int type, int64_t enregistrement, float& valeur);

// Makes the five-value window of (coordonnee, corps) cover the working date t: reused when
// 2 |t - M| < h and M is not 0, else reloaded around n = Int((t - S) / h + 0.5) (kept inside the
// body's table), longitudes made continuous across 0. False when the body has no table in an open
// file or its records cannot be read. The window already covering t (most of a chart's asks) is
// answered inline, without a call; DeplacerFenetreEphemeride does the rest, without looking again
// whether the window covers t.
bool DeplacerFenetreEphemeride(int coordonnee, int corps, double t);
inline bool ChargerFenetreEphemeride(int coordonnee, int corps, double t)
{
    if (coordonnee >= 0 && coordonnee <= 2 && corps >= 0 && corps < kNombreCorpsEphemerides) {
        const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
        // (A window never loaded has the middle date kPasSansFenetre: it is not reused, however
        // large the step.)
        if (2 * std::fabs(t - milieu) < EnteteEphemerides.Corps[coordonnee][corps].Pas && milieu != 0
            && milieu != kPasSansFenetre && FichiersEphemerides[TypeFichierEphemeride(coordonnee, corps)] != 0)
            return true;
    }
    return DeplacerFenetreEphemeride(coordonnee, corps, t);
}
// Asks the memory for the records of the windows that ChargerFenetreEphemeride would load at t for
// the bodies `corps` (the three coordinates; body indexes out of the tables are passed over),
// without loading them: a chart reads them all, and their fetches then overlap. Changes no value.
void PrechargerFenetresEphemerides(double t, std::span<const int> corps);

// Prepares DifferencesEphemerides from the window of (CoordonneeEphemeride, corps); `irregulier`
// is true when the second difference at the middle is at least as large in absolute value as the
// sum of the two middle first differences.
void CalculerDifferences(int corps, bool& irregulier);

// The value at `date` from the window of (CoordonneeEphemeride, corps) and DifferencesEphemerides.
void InterpolerEphemeride(int corps, float pas, double date, double& valeur);

// Both together: the window made to cover t, then the value interpolated there.
bool ValeurEphemeride(int coordonnee, int corps, double t, double& valeur);
// The value at t from the window of (coordonnee, corps) that ChargerFenetreEphemeride has just made
// cover t (it answered true): ValeurEphemeride without asking again whether the window covers t.
double ValeurFenetreChargee(int coordonnee, int corps, double t);
// The value that ValeurEphemeride gives at t, read from the window held before the current one
// when that is the window of t, without making it current again: a date's neighbour (the Sun the
// day before and after, for a conversion's motion) leaves the window of the date in place, and the
// next date does not have to bring it back.
bool ValeurSansDeplacer(int coordonnee, int corps, double t, double& valeur);

// The value at t from the window as it stands when t lies within one step of its middle (the
// five-point formula holds there), else as ValeurEphemeride: the neighbours of a date (its daily
// motion) do not move the window back and forth.
bool ValeurPresDeLaFenetre(int coordonnee, int corps, double t, double& valeur);
// The value at t + demi less the value at t - demi from the window as it stands, worked out from its
// interpolating polynomial at once, when both dates lie within one step of its middle; false
// (nothing moved) otherwise.
bool EcartPresDeLaFenetre(int coordonnee, int corps, double t, double demi, double& ecart);

// Years of the body's longitude table, and the years accepted for it.
int GetAnneeDebutEphemeride(int corps);
int GetAnneeFinEphemeride(int corps);
int GetAnneeMinPoint(int corps);
int GetAnneeMaxPoint(int corps);

// Where a data file is searched: the documents folder's "Velmor_Dat/", then the program folder.
// Stands for the chart-file service that finds data files; the chart-file subsystem may install
// its own. Returns "" when no copy exists.
using TrouveurFichierDonnees = std::function<QString(const QString& nom)>;
void InstallerTrouveurFichierDonnees(TrouveurFichierDonnees f);
QString TrouverFichierDonnees(const QString& nom);

}  // namespace CANEW
