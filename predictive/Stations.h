#pragma once
// Stations of Mercury to Pluto for the date searches: the station table EpAsp2B.dat (10-byte
// records: planet digit, station letter "R" or "D", Julian day; each planet in a fixed range of
// records), read whole once and looked up only inside its own bytes, and the retrograde period
// around a date, from the table or, outside it, from the mean synodic cycle refined on computed
// positions with the five-point interpolation. Owns no hook; the caller gives the longitudes.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace D2 {

inline constexpr int kTailleEnregStation = 10;
// The span looked up in the table: 1899-11-12 0h to 2050-01-02 0h (day numbers).
inline constexpr double kDebutTableStations = -36574.5;
inline constexpr double kFinTableStations = 18263.5;

// The constants of a planet 2..9: its records, its mean synodic period, reference retrograde
// station, mean retrograde duration and refinement step (days).
struct ConstantesPlanete {
    int premier = 0, dernier = 0;
    double synodique = 0, reference = 0, dureeRetrograde = 0, pas = 0;
};
std::optional<ConstantesPlanete> ConstantesStations(int planete);

struct Station {
    double jour = 0;            // day number (days from J2000.0, UT)
    bool versRetrograde = false;  // the station starts the retrograde motion ("R")
};

class TableStations {
public:
    TableStations() = default;
    explicit TableStations(QByteArray octets) : m_octets(std::move(octets)) {}
    // The table of a file; an empty table when the file is missing or unreadable.
    static TableStations Lire(const QString& chemin);
    bool EstVide() const { return m_octets.isEmpty(); }
    // The first station of the planet strictly after the day number, from the records near the
    // estimated one; none outside the table's span, past the end of the bytes or without one.
    std::optional<Station> Suivante(int planete, double jour) const;
    // Record n (1-based) when it lies whole inside the bytes.
    bool Enregistrement(int n, char& planete, char& lettre, double& jd) const;
    static QByteArray Encoder(char planete, char lettre, double jd);

private:
    QByteArray m_octets;
};

// The retrograde period ending at the next station of a planet: its date, the planet's longitude
// there (degrees [0, 360)), the half-width of the motion period in days and the station's kind.
struct PeriodeMouvement {
    double station = 0;
    double longitude = 0;
    bool longitudeConnue = false;
    float demiLargeur = 0;
    bool versRetrograde = false;
};

// The longitude in degrees of a planet at a day number.
using FonctionLongitude = std::function<double(int planete, double jour)>;

class PeriodesRetrogrades {
public:
    PeriodesRetrogrades(const TableStations* table, FonctionLongitude longitude)
        : m_table(table), m_longitude(std::move(longitude))
    {
    }
    // The next station of the planet after the working date (the reference date being the start
    // of the scan); none for points other than 2..9.
    std::optional<PeriodeMouvement> Periode(double dateTravail, double dateReference, int planete);
    // The mean-model route alone (tests, the table generator).
    std::optional<PeriodeMouvement> PeriodeModele(double dateTravail, double dateReference, int planete);

    int nombreLongitudes = 0;   // longitudes asked for (counter of the benchmark)

private:
    double Longitude(int planete, double jour);
    // Refines a predicted station; writes the longitude when known.
    double Affiner(int planete, double predite, double pas, double& longitude, bool& connue);

    const TableStations* m_table;
    FonctionLongitude m_longitude;
    int m_planete = -1;
    ConstantesPlanete m_c;
    double m_derniereStation = 0;
};

}  // namespace D2
