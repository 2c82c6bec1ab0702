#pragma once
// A day written out as French writes it in full ("samedi 19 décembre 2026"): the names of the days
// and months of the French calendar, lower case, the day of the month as a plain number. The
// reference the tests of dated headings compare with, written here by hand.

#include <QDate>
#include <QString>

namespace essai {

inline QString DateFrancaise(const QDate& d)
{
    // Monday first, as QDate::dayOfWeek counts.
    static const char* const jours[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    static const char* const mois[] = {"janvier", "f\u00e9vrier", "mars",      "avril",   "mai",      "juin",
                                       "juillet", "ao\u00fbt",    "septembre", "octobre", "novembre", "d\u00e9cembre"};
    return QString::fromUtf8(jours[d.dayOfWeek() - 1]) + u' ' + QString::number(d.day()) + u' ' +
           QString::fromUtf8(mois[d.month() - 1]) + u' ' + QString::number(d.year());
}

}  // namespace essai
