#pragma once
// The parts of the compact date-time field of a chart line (core/GestionDate.h reads the field
// into a day number with LireDateCompacte): what a reader that judges the field, rather than
// converting it, needs. Implemented beside LireDateCompacte in core/GestionDate.cpp.

#include <QString>
#include <cstdint>

namespace GestionDate {

// The parts of a compact date-time field as LireDateCompacte reads them (the year already moved
// to astronomical numbering).
struct PartiesDateCompacte {
    double annee = 0, mois = 0, jour = 0, heure = 0, minutes = 0, secondes = 0;
    int16_t calendrier = 0;
};
enum class LectureDateCompacte {
    SansDate,      // too short, or month and day both 0: the field gives day number 0
    Date,          // the parts are read
    HorsLimites,   // a part no date has (an overlong text read as a huge year): day number 0 too
};
LectureDateCompacte DecouperDateCompacte(const QString& texte, PartiesDateCompacte& parties);
// A date read from a compact field that lies in its calendar: month 1..12, a day of that month
// (Julian leap years with "J", Gregorian ones otherwise, also before 1582), hour 0..23, minutes
// and seconds 0..59, all whole.
bool DateCompacteExiste(const PartiesDateCompacte& parties);

}  // namespace GestionDate
