#pragma once
// Prepared date files read by the aspectarian: the stations file DR.dat (retrograde and direct
// stations of the planets, in date order) and the prepared conjunctions AspectaGen.tmp, both in
// the results-file format of FichierDates.h. A file is read once, through the checked reader, and
// kept in memory for the whole search; the look-up of the records of a point around a date starts
// at the record proportional to the date and steps record by record from there. Also the writer
// of a stations file from the transit engine. No hook.

#include "predictive/Transits.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace DX {

class DatesPreparees {
public:
    DatesPreparees() = default;
    explicit DatesPreparees(std::vector<EnregistrementDate> enregistrements)
        : m_e(std::move(enregistrements))
    {
    }
    // The records of a results file; an empty set (logged) when it is missing or unreadable.
    static DatesPreparees Lire(const QString& chemin);
    bool EstVide() const { return m_e.empty(); }
    int32_t Nombre() const { return int32_t(m_e.size()); }

    // The record (1-based) of the point from record `premier` in the direction `pas` (+1 or -1)
    // whose second list starts with point + 48 and, unless `code` is 1000, whose first list starts
    // with code + 48; 0 or N + 1 when there is none.
    int32_t EstEnregistrementT(int pas, int32_t premier, int16_t point, int16_t code) const;

    struct Lecture {
        int resultat = -1;           // -1 nothing usable; mode 0: 0, 1 or 2
        double date1 = 0, angle1 = 0, date2 = 0, angle2 = 0;   // day numbers, radians
        int16_t code = 0;            // event code of the last record read (modes other than 0)
        std::array<int16_t, 2> pointsConjonction{};   // mode 0 of the conjunctions file
    };
    // The two records of the point that enclose the date, by mode: 0 the aspectarian (the
    // retrograde period nearest to the date, the angles crossed), -1 the aspectarian under start
    // code 324 (angles widened by the stellium orb `orbe`, radians), 2 and 3 the point lists (3: a
    // retrograde station and its direct station). `conjonctions`: the file of the conjunctions.
    Lecture Lire(int mode, bool conjonctions, double date, int16_t point, double longitude, double orbe = 0) const;

private:
    const EnregistrementDate& Enreg(int32_t n) const { return m_e[size_t(n - 1)]; }
    std::vector<EnregistrementDate> m_e;
};

// The stations of the planets Mercury to Pluto from `debut` to `fin`, found by the transit engine
// (event 98 retrograde, 99 direct, position 1 the planet's longitude), as a stations file holds them.
std::vector<EnregistrementDate> StationsPlanetes(double debut, double fin, const FonctionMobiles& planetes);

}  // namespace DX
