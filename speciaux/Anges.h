#pragma once
// The angels of the day and the planetary rulers of a moment (command 305): the natal angel (by
// the natal Sun's five-degree span), the serving angel (by the twenty-minute span of the hour),
// the angel of the day (each whole degree of the Sun's course beyond its natal place moves on by
// one angel, the count returning every 72), the ruler of the day and of the hour (each hour moves
// the ruler two places back in the weekday order Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn,
// which is the Chaldean order of the planetary hours), and the five periods of the year that the
// angel of the day rules. Counted from midnight, the hours and the weekday are local mean time of
// the natal place; counted from sunrise, they are the planetary day and unequal hours of the
// traditional report (techniques/HeuresPlanetaires.h), one horizon for every ruler shown.

#include <QString>

#include <array>
#include <cstdint>

namespace MA {

// The text of angel n (1 to 72) from the angel file of the language of the texts ("Anges.dat",
// or AngesUS/IT/SP.dat when that file exists): its number, a blank and the rest of its line. Empty
// when the file is missing; a number absent from the file gives the file's last line.
QString LireAnge(int16_t n);

struct Anges {
    int16_t jourSemaine = 0;     // 0 Sunday
    double heure = 0;            // the hour used for the hour ruler
    int16_t maitreJour = 0;      // index in the weekday order of planets
    int16_t maitreHeure = 0;
    int16_t angeNatal = 1;
    int16_t angeServant = 1;
    int16_t angeDuJour = 1;
    int16_t angeDegre = 1;       // the angel of the natal Sun's whole degree, 72 degrees a round
    int16_t ecart = 0;           // e: whole degrees of the Sun beyond its natal place, modulo 72
    double soleilNatal = 0;      // degrees, tropical
};

// The chart point of an index of the weekday order of planets (Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn).
int16_t PointDuJour(int16_t index);

// The angels and rulers of the natal chart (slot 0) and of slot 2's moment. Slot 0 and slot 2 are
// computed; SlotCourant comes back as it was.
Anges CalculerAnges();

// The five periods of the angel of the day around slot 2's moment: start and end day numbers of
// each (UT). Slot 2's moment and calendar flag come back as they were.
std::array<std::array<double, 2>, 5> PeriodesAnge(const Anges& a);

}  // namespace MA
