// Day numbers and calendar dates against ERFA, the IAU's standard routines (eraCal2jd,
// eraJd2cal, eraDtf2d: proleptic Gregorian calendar, valid from -4799), and weekdays against
// Qt's own calendar (QDate, proleptic Gregorian, no year 0). Both are independent of the code
// under test.

#ifdef VELMOR_AVEC_ERFA

#include "test_miseenforme_fixture.h"

#include "core/GestionDate.h"

#include <QDate>

#include <erfa.h>
#include <gtest/gtest.h>

namespace essai_jours_erfa {

namespace {

constexpr double kJ2000 = 2451545.0;

// The Julian day of 0:00 of a Gregorian date, as ERFA counts it.
double JourJulienErfa(int annee, int mois, int jour)
{
    double mjd0 = 0, mjd = 0;
    EXPECT_EQ(eraCal2jd(annee, mois, jour, &mjd0, &mjd), 0) << annee << "-" << mois << "-" << jour;
    return mjd0 + mjd;
}

}  // namespace

// Every day from 4700 BC to AD 4000: the day number of its midnight, and the date, hour and
// weekday that a moment of that day gives back, in the Gregorian calendar extended backwards
// (calendar flag 0) and, from the reform on, in the automatic calendar (flag -1).
TEST(JoursErfa, EveryDayOfSixtySevenCenturiesAgreesWithErfa)
{
    const double premier = JourJulienErfa(-4700, 1, 1);
    const double dernier = JourJulienErfa(4000, 12, 31);
    const double reforme = JourJulienErfa(1582, 10, 15);
    int ecarts = 0;
    for (double jd = premier; jd <= dernier && ecarts < 20; jd += 1.0) {
        int a = 0, m = 0, j = 0;
        double fraction = 0;
        ASSERT_EQ(eraJd2cal(jd, 0.0, &a, &m, &j, &fraction), 0);
        const double jour = jd - kJ2000;
        const int16_t drapeaux[] = {0, -1};
        for (int16_t drapeau : drapeaux) {
            if (drapeau == -1 && jd < reforme) continue;
            int16_t calendrier = drapeau;
            const double calcule = GestionDate::JourJ2000(calendrier, static_cast<float>(j), static_cast<float>(m),
                                                          static_cast<float>(a));
            // 3 h 36 min into the day: the hour comes back with the date.
            GestionDate::GetDat0(0, drapeau, jour + 0.15);
            const bool juste = calcule == jour && calendrier == 0 && AnneeDat == static_cast<float>(a) &&
                               MoisDat == static_cast<float>(m) && JourDat == static_cast<float>(j) &&
                               std::abs(HeureDat - 3.6) < 1e-6;
            if (!juste) {
                ++ecarts;
                ADD_FAILURE() << a << "-" << m << "-" << j << " flag " << drapeau << ": day number " << calcule
                              << " for " << jour << ", back " << AnneeDat << "-" << MoisDat << "-" << JourDat << " "
                              << HeureDat << "h";
            }
        }
        // Qt numbers the years before AD 1 without a year 0.
        if (a >= 1) {
            const int semaine = QDate(a, m, j).dayOfWeek() % 7;   // 0 Sunday ... 6 Saturday
            if (GestionDate::JourSemaine(jour + 0.15) != semaine || JourSemDat != semaine) {
                ++ecarts;
                ADD_FAILURE() << a << "-" << m << "-" << j << ": weekday " << JourSemDat << ", Qt " << semaine;
            }
        }
    }
    EXPECT_EQ(ecarts, 0);
}

// The compact date-time fields of chart lines and the dates typed in the user's order, against
// the Julian days that ERFA gives the same calendar date and clock time (UT1: no leap seconds).
TEST(JoursErfa, TypedAndStoredDatesGiveTheJulianDaysOfErfa)
{
    TextesDeTest textes;
    MiseEnForme::services.LireHeureTexte = [](const QString& t) {
        const auto p = t.indexOf(u':');
        return p < 0 ? -1.0 : t.left(p).toDouble() + t.mid(p + 1).toDouble() / 60.0;
    };
    struct Compacte { const char* texte; int a, m, j, h, mi; double s; };
    const Compacte compactes[] = {
        {"2024031514.3045", 2024, 3, 15, 14, 30, 45.002},
        {"1969072102.5600", 1969, 7, 21, 2, 56, 0.002},
        {"1900022823.5959", 1900, 2, 28, 23, 59, 59.002},
        {"2000022900.0000", 2000, 2, 29, 0, 0, 0.002},
        {"1600123112.00", 1600, 12, 31, 12, 0, 0.002},
        {"1582101500.00", 1582, 10, 15, 0, 0, 0.002},
        {"20991231", 2099, 12, 31, 12, 0, 0.002},
    };
    for (const Compacte& c : compactes) {
        double d1 = 0, d2 = 0;
        ASSERT_EQ(eraDtf2d("UT1", c.a, c.m, c.j, c.h, c.mi, c.s, &d1, &d2), 0) << c.texte;
        int16_t calendrier = -9;
        const double jour = GestionDate::LireDateCompacte(QString::fromLatin1(c.texte), calendrier);
        EXPECT_NEAR(jour, d1 + d2 - kJ2000, 1e-9) << c.texte;
        EXPECT_EQ(calendrier, 0) << c.texte;
    }

    struct Tape { const char* ordre; const char* texte; int a, m, j, h, mi; };
    const Tape tapes[] = {
        {"JMA", "15.03.2024 14:30", 2024, 3, 15, 14, 30},
        {"JMA", "29.02.1904", 1904, 2, 29, 0, 0},
        {"JMA", "1.Février.1850 6:15", 1850, 2, 1, 6, 15},
        {"MJA", "12.31.1999 23:59", 1999, 12, 31, 23, 59},
        {"MJA", "Juillet.4.1776", 1776, 7, 4, 0, 0},
        {"AMJ", "1643.01.04 2:00", 1643, 1, 4, 2, 0},
    };
    for (const Tape& t : tapes) {
        OrdreDate = QString::fromLatin1(t.ordre);
        double d1 = 0, d2 = 0;
        ASSERT_EQ(eraDtf2d("UT1", t.a, t.m, t.j, t.h, t.mi, 0.0, &d1, &d2), 0) << t.texte;
        int16_t calendrier = -9;
        const double jour = GestionDate::LireDateTexte(QString::fromUtf8(t.texte), calendrier);
        EXPECT_NEAR(jour, d1 + d2 - kJ2000, 1e-9) << t.ordre << " " << t.texte;
        EXPECT_EQ(calendrier, 0) << t.texte;
    }
    OrdreDate = QStringLiteral("JMA");
}

}  // namespace essai_jours_erfa

#endif  // VELMOR_AVEC_ERFA
