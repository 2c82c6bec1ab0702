#pragma once
// The prepared date files of the date searches: "DR.dat", the stations of the planets in date order
// (made at build time by genstations), and the prepared conjunctions, both in the results-file
// format. A file is read whole, once, through the one reader of the results files; the look-up of
// the two records of a point around a date works on the records in memory, and a look-up that runs
// past the first or the last record of the point finds nothing ("none"), never a record beyond the
// file. In a sidereal zodiac the stations' longitudes (tropical in the file) lose the ayanamsa of
// their own dates. Also the maker of a stations file from the transit engine. Installs no hook;
// the aspectarian and the point lists call it.

#include "predictive/FichierDates.h"
#include "predictive/Transits.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace DX {

// What a look-up found: `trouve` when both records were found. Mode 0 gives in `compte` how the
// point stands to its retrograde period (1 inside it, 2 between the two station longitudes, else 0
// or 1) and its angles crossed (the first date with the later record's longitude); the other modes
// give the angles in the order of the dates and the event code of the last record read.
struct DatesAutour {
    bool trouve = false;
    int compte = -1;
    double date1 = 0, angle1 = 0, date2 = 0, angle2 = 0;
    int16_t evenement = 0;
    // The two codes of the last conjunction record read (prepared conjunctions, mode 0).
    int16_t premierPoint = 0, secondPoint = 0;
};

class DatesPreparees {
public:
    DatesPreparees() = default;
    explicit DatesPreparees(std::vector<EnregistrementDate> enregistrements) : m_e(std::move(enregistrements)) {}
    // The records of the file up to its end record; a missing, short or damaged file gives the
    // records read before the fault and the message in `erreur`.
    static DatesPreparees Lire(const QString& chemin);
    static DatesPreparees DeOctets(const QByteArray& octets, const QString& nom);

    int32_t Nombre() const { return int32_t(m_e.size()); }
    bool EstVide() const { return m_e.empty(); }
    const EnregistrementDate& Enregistrement(int32_t numero) const { return m_e[size_t(numero - 1)]; }
    // The next record (numbered from 1) of `point` from `premier` in the direction `pas` (+1 or -1),
    // with the event code `evenement` (1000: any); 0 or Nombre() + 1 when there is none.
    int32_t EnregistrementPoint(int32_t premier, int pas, int16_t point, int16_t evenement) const;
    // The records of `point` around `date`. Mode 0 the aspectarian (`conjonctions` for the prepared
    // conjunctions), -1 the aspectarian's stellium bands (`orbeStellium` in tenths of a degree),
    // 2 the point lists, 3 the point lists' retrograde periods (a retrograde station and the direct
    // one after it). `longitude` is the point's current longitude, radians. In a sidereal zodiac
    // `ayanamsa` (radians at a day number) is taken off the longitudes of the records found at their
    // own dates (not off the prepared conjunctions); empty: tropical.
    DatesAutour Chercher(int mode, double date, int16_t point, double longitude, bool conjonctions = false,
                         int orbeStellium = 0, const std::function<double(double jour)>& ayanamsa = {}) const;

    QString erreur;

private:
    std::vector<EnregistrementDate> m_e;
};

// The ayanamsa of the zodiac chosen for the charts (OptInt 6) at a day number, through the chart
// moment of the current slot; empty in the tropical zodiac.
std::function<double(double jour)> AyanamsaDuZodiaque();

// The stations of the planets Mercury to Pluto from `debut` to `fin`, found by the transit engine
// (event 98 retrograde, 99 direct, position 1 the planet's longitude), as a stations file holds them.
std::vector<EnregistrementDate> StationsPlanetes(double debut, double fin, const FonctionMobiles& planetes);

// The aspectarian transit/natal (186) started, under start code 120, from a chart window that
// shows a combined or composite chart: the search works on the chart memorized in that window.
bool EstRechercheFenetreMemo(int16_t commande);

}  // namespace DX
