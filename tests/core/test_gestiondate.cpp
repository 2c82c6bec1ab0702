/*
 * Checks the conversion between calendar dates and day numbers, counted from noon on 1 January
 * 2000, and the reading and naming of dates built on it. JourJ2000 turns a date into a day number;
 * GetDat0 goes back and leaves its result in globals such as AnneeDat, JourSemDat and HeureDat, so
 * they must be read before its next call. A calendar argument is 0 for Gregorian, 1 for Julian and
 * -1 for a choice by date. Many expected days come from JourJ2000 itself, so those tests lean on
 * the ones with published values.
 */
#include "test_miseenforme_fixture.h"

#include "core/GestionDate.h"
#include "core/Messages.h"

#include <QDateTime>

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace essai_gestiondate {

namespace {

// Julian day of the moment that day number 0 stands for; adding it turns a day number into a
// Julian day.
constexpr double kJ2000 = 2451545.0;

// Singles, so that they compare exactly with the date globals.
struct DateAttendue {
    float annee, mois, jour;
};

// Converts without rounding (code 0) and compares the date. The globals stay set afterwards, so a
// caller can go on to check JourSemDat.
void AttendreDate(double jour, DateAttendue d, int16_t calendrier = -1)
{
    GestionDate::GetDat0(0, calendrier, jour);
    EXPECT_EQ(AnneeDat, d.annee) << jour;
    EXPECT_EQ(MoisDat, d.mois) << jour;
    EXPECT_EQ(JourDat, d.jour) << jour;
}

}  // namespace

// Julian days of the worked examples of a standard astronomy textbook (Meeus, Astronomical
// Algorithms, chapter 7); the day carries the time of day and passes through single
// precision, so the days agree to 1e-5 day (under a second).
TEST(GestionDate, JulianDaysOfPublishedExamples)
{
    struct Cas { float annee, mois, jour; double jd; };
    const Cas cas[] = {
        {1957, 10, 4.81f, 2436116.31},  // launch of Sputnik 1
        {333, 1, 27.5f, 1842713.0},     // Julian calendar
        {2000, 1, 1.5f, 2451545.0},
        {1987, 1, 27.0f, 2446822.5},   {1987, 6, 19.5f, 2446966.0},   {1988, 1, 27.0f, 2447187.5},
        {1988, 6, 19.5f, 2447332.0},   {1900, 1, 1.0f, 2415020.5},    {1600, 1, 1.0f, 2305447.5},
        {1600, 12, 31.0f, 2305812.5},  {837, 4, 10.3f, 2026871.8},    {-123, 12, 31.0f, 1676496.5},
        {-122, 1, 1.0f, 1676497.5},    {-1000, 7, 12.5f, 1356001.0},  {-1000, 2, 29.0f, 1355866.5},
        {-1001, 8, 17.9f, 1355671.4},  {-4712, 1, 1.5f, 0.0},
    };
    for (const Cas& c : cas) {
        // Read and written by the call: -1 asks for the choice and the calendar used comes back.
        // It is set anew for each row, or the previous answer would be imposed on the next date.
        int16_t calendrier = -1;
        const double jour = GestionDate::JourJ2000(calendrier, c.jour, c.mois, c.annee);
        EXPECT_NEAR(jour + kJ2000, c.jd, 1e-5) << c.annee << "-" << c.mois << "-" << c.jour;
        // Julian day 2299160.5 is midnight at the start of 15 October 1582, or day number
        // -152384.5.
        EXPECT_EQ(calendrier, c.jd < 2299160.5 ? 1 : 0) << c.annee;

        // And back: the date globals give the same calendar date and time of day.
        GestionDate::GetDat0(0, -1, jour);
        EXPECT_EQ(AnneeDat, c.annee);
        EXPECT_EQ(MoisDat, c.mois);
        // The globals hold the whole day and the hour apart: 4.81 comes back as day 4 and 19.44
        // hours, and 19.44 / 24 restores the fraction.
        EXPECT_NEAR(JourDat + HeureDat / 24.0, c.jour, 1e-5) << c.annee;
    }
    // Meeus example 7.c the other way: JD 1507900.13 is -584 May 28.63.
    GestionDate::GetDat0(0, -1, 1507900.13 - kJ2000);
    EXPECT_EQ(AnneeDat, -584.0f);
    EXPECT_EQ(MoisDat, 5.0f);
    EXPECT_NEAR(JourDat + HeureDat / 24.0, 28.63, 1e-5);
}

TEST(GestionDate, WeekdaysOfPublishedExamples)
{
    // 1954 June 30 was a Wednesday (Meeus example 7.e); J2000.0 a Saturday.
    const double jour = GestionDate::JourJ2000(0, 30.0f, 6.0f, 1954.0f);
    // Weekdays run from 0 for Sunday to 6 for Saturday.
    EXPECT_EQ(GestionDate::JourSemaine(jour), 3.0);
    // Three quarters of a day after midnight is 18:00 of the same date, so the weekday must not
    // move on.
    GestionDate::GetDat0(0, 0, jour + 0.75);
    EXPECT_EQ(JourSemDat, 3);
    GestionDate::GetDat0(0, -1, 0.0);
    EXPECT_EQ(JourSemDat, 6);
    EXPECT_EQ(HeureDat, 12.0);
    EXPECT_EQ(GestionDate::JourSemaine(-0.5), 6.0);   // midnight that starts 2000-01-01
    // 0.01 day is 14.4 minutes, which falls before that midnight and so still on Friday.
    EXPECT_EQ(GestionDate::JourSemaine(-0.51), 5.0);
}

TEST(GestionDate, ReformBoundary)
{
    struct Cas { float jour; double attendu; int16_t calendrier; };
    // 15 October 1582 is the first Gregorian day; 4 October the last Julian one; 5 October,
    // skipped by the civil calendar, is read as a Gregorian date.
    for (const Cas c : {Cas{15, -152384.5, 0}, {4, -152385.5, 1}, {5, -152394.5, 0}}) {
        int16_t calendrier = -1;
        // Read as Gregorian, 5 October lies ten days before the 15th: -152384.5 - 10 = -152394.5.
        // That is earlier than the day number of 4 October.
        EXPECT_DOUBLE_EQ(GestionDate::JourJ2000(calendrier, c.jour, 10.0f, 1582.0f), c.attendu) << c.jour;
        EXPECT_EQ(calendrier, c.calendrier) << c.jour;
    }
    EXPECT_EQ(GestionDate::CalendrierJulien(GestionDate::JourReforme), 0);
    // The nearest double below the limit is already Julian, so the limit itself belongs to the
    // Gregorian side.
    EXPECT_EQ(GestionDate::CalendrierJulien(std::nextafter(GestionDate::JourReforme, -1e9)), 1);

    AttendreDate(-152384.5, {1582, 10, 15});
    EXPECT_EQ(JourSemDat, 5);   // Friday
    AttendreDate(-152385.5, {1582, 10, 4});
    EXPECT_EQ(JourSemDat, 4);   // Thursday
    // An imposed calendar is kept even on the other side of the reform: the last Julian day reads
    // as 14 October in Gregorian, and the first Gregorian one as 5 October in Julian.
    AttendreDate(-152385.5, {1582, 10, 14}, 0);
    AttendreDate(-152384.5, {1582, 10, 5}, 1);
    // Julian day 0 at its preceding midnight.
    EXPECT_DOUBLE_EQ(GestionDate::JourJ2000(1, 1.0f, 1.0f, -4712.0f), -2451545.5);
}

TEST(GestionDate, MonthsAndDaysOutsideTheirRangeCarry)
{
    const double mars = GestionDate::JourJ2000(0, 1.0f, 3.0f, 2024.0f);
    EXPECT_DOUBLE_EQ(GestionDate::JourJ2000(0, 0.0f, 3.0f, 2024.0f), mars - 1);   // 29 February
    // Month 13 runs into January of the next year and month 0 back into December of the year
    // before, so a caller may step months without adjusting the year.
    EXPECT_DOUBLE_EQ(GestionDate::JourJ2000(0, 1.0f, 13.0f, 2023.0f), GestionDate::JourJ2000(0, 1.0f, 1.0f, 2024.0f));
    EXPECT_DOUBLE_EQ(GestionDate::JourJ2000(0, 1.0f, 0.0f, 2024.0f), GestionDate::JourJ2000(0, 1.0f, 12.0f, 2023.0f));
}

TEST(GestionDate, RoundingByPrecisionCode)
{
    // 1999-12-31 23:59:59.6 UT to the nearest second is 2000-01-01 0:00:00.
    const double avant = GestionDate::JourJ2000(0, 31.0f, 12.0f, 1999.0f) + (86399.6 / 86400.0);
    GestionDate::GetDat0(1, 0, avant);
    EXPECT_EQ(AnneeDat, 2000.0f);
    EXPECT_EQ(JourDat, 1.0f);
    // Half a second is added before the split: 86399.6 + 0.5 = 86400.1 seconds, which leaves 0.1
    // second of the new day.
    EXPECT_NEAR(HeureDat, 0.1 / 3600.0, 2e-6);   // the hour of the rounded moment

    AttendreDate(0.25, {2000, 1, 1});
    GestionDate::GetDat0(12, -1, 0.25);   // 18:00: the nearest midnight is the next day's
    EXPECT_EQ(JourDat, 2.0f);
    // At 06:00 the nearest midnight is the one that began the same day, so the date stays.
    GestionDate::GetDat0(12, -1, -0.25);  // 06:00
    EXPECT_EQ(JourDat, 1.0f);

    // Nearest minute and hour: the offset is added, the formatters then cut.
    const double t = 10.0 / 24.0 + 29.0 / 1440.0 + 31.0 / 86400.0;   // 22:29:31 on 2000-01-01
    // Code 2 adds 30 seconds: 22:29:31 becomes 22:30:01, and cutting gives minute 22 * 60 + 30.
    GestionDate::GetDat0(2, 0, t);
    EXPECT_EQ(std::floor(HeureDat * 60), 22 * 60 + 30);
    // Code 3 adds 30 minutes: 22:29:31 becomes 22:59:31 and is cut to 22, while a minute later it
    // is 23:00:31 and gives 23.
    GestionDate::GetDat0(3, 0, t);
    EXPECT_EQ(std::floor(HeureDat), 22);
    GestionDate::GetDat0(3, 0, t + 1.0 / 1440);   // 22:30:31
    EXPECT_EQ(std::floor(HeureDat), 23);
}

TEST(GestionDate, HourKeepsDoublePrecision)
{
    // 14:24 UT is 0.6 day after midnight; as a single 0.6 would be 0.60000002384..., 14.4000005 h.
    GestionDate::GetDat0(0, 0, GestionDate::JourJ2000(0, 15.0f, 3.0f, 2024.0f) + 0.6);
    EXPECT_NEAR(HeureDat, 14.4, 1e-9);
    // Day numbers start at noon: 0.1 day is 2.4 hours after it, hence 14.4.
    EXPECT_NEAR(GestionDate::HeureDuJour(0.1), 14.4, 1e-9);   // no single precision here
    EXPECT_NEAR(GestionDate::HeureDuJour(-0.75), 18.0, 1e-9);   // the evening before
}

TEST(GestionDate, CompactDateTimeTexts)
{
    struct Cas { const char* texte; float annee, mois, jour; double heures; int16_t calendrier; };
    // Digits before the "." are taken from the right as hour, day and month, and the rest is the
    // year, so 12024 fits as well as 912. Minutes and seconds follow the ".". "J" imposes the
    // Julian calendar; "H" marks a historical year, which has no zero, so -0001 becomes year 0.
    // Each expected time carries 0.002 second more than the text says.
    const Cas cas[] = {
        {"20240315", 2024, 3, 15, 12.0 + 0.002 / 3600, 0},
        {"19120315", 1912, 3, 15, 12.0 + 0.002 / 3600, 0},   // eight digits alone: a date at noon
        {"19000101", 1900, 1, 1, 12.0 + 0.002 / 3600, 0},
        {"19031512.30", 19, 3, 15, 12.0 + 30.0 / 60 + 0.002 / 3600, 0},   // with its ".": year 19
        {"2024031514.3045", 2024, 3, 15, 14.0 + 30.0 / 60 + 45.002 / 3600, 0},
        {"1582100400.00J", 1582, 10, 4, 0.002 / 3600, 1},
        {"-0001010112.00H", 0, 1, 1, 12.0 + 0.002 / 3600, 0},
        {"-0044031512.00", -44, 3, 15, 12.0 + 0.002 / 3600, 0},   // astronomical year without "H"
        // Digits only with their ".": the short and long tails of minutes and seconds.
        {"2024031514.3", 2024, 3, 15, 14.0 + 3.0 / 60 + 0.002 / 3600, 0},
        {"2024031514.", 2024, 3, 15, 14.0 + 0.002 / 3600, 0},
        {"2024031514.30451", 2024, 3, 15, 14.0 + 30.0 / 60 + 45.002 / 3600, 0},
        {"12024031514.30", 12024, 3, 15, 14.5 + 0.002 / 3600, 0},
        {"0912031514.30", 912, 3, 15, 14.5 + 0.002 / 3600, 0},
    };
    for (const Cas& c : cas) {
        // -9 is no calendar value, so the check below shows that the call really writes one.
        int16_t calendrier = -9;
        const double jour = GestionDate::LireDateCompacte(QString::fromLatin1(c.texte), calendrier);
        EXPECT_EQ(calendrier, c.calendrier) << c.texte;
        int16_t k = c.calendrier;
        const double attendu = GestionDate::JourJ2000(k, c.jour, c.mois, c.annee) + c.heures / 24.0;
        // 1e-8 day is under a millisecond, fine enough to notice the 0.002 second.
        EXPECT_NEAR(jour, attendu, 1e-8) << c.texte;
    }
    // A text that cannot be read, or one with month 00, gives 0.0 here; LireDateTexte reports
    // failure with another value.
    for (const char* t : {"123456.00", "2024000012.00", "", "abc", "2024000012.", "20240000"}) {
        int16_t calendrier = -9;
        EXPECT_EQ(GestionDate::LireDateCompacte(QString::fromLatin1(t), calendrier), 0.0) << t;
    }
}

TEST(GestionDate, DatesTypedInTheUsersOrder)
{
    TextesDeTest textes;
    // Reads "14:30" as 14 + 30 / 60 = 14.5 hours and answers -1 for a text without ":". With
    // "midi" the date below then stays at midnight.
    MiseEnForme::services.LireHeureTexte = [](const QString& t) {
        const auto p = t.indexOf(u':');
        return p < 0 ? -1.0 : t.left(p).toDouble() + t.mid(p + 1).toDouble() / 60.0;
    };
    const double le15 = GestionDate::JourJ2000(0, 15.0f, 3.0f, 2024.0f);
    int16_t calendrier = -9;
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("15.03.2024 14:30"), calendrier), le15 + 14.5 / 24);
    EXPECT_EQ(calendrier, 0);
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("15.Mars.2024"), calendrier), le15);
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("[15.03.2024"), calendrier), le15);
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("15.03.2024 midi"), calendrier), le15);
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("15.03.1500J"), calendrier),
                     GestionDate::JourJ2000(1, 15.0f, 3.0f, 1500.0f));
    EXPECT_EQ(calendrier, 1);
    // The failure value is Julian day 0 on this count. Slashes do not separate the fields here,
    // and a date without its year is refused too.
    EXPECT_EQ(GestionDate::LireDateTexte(QStringLiteral("15/03/2024"), calendrier), -2451545.0);
    EXPECT_EQ(GestionDate::LireDateTexte(QStringLiteral("15.03"), calendrier), -2451545.0);

    // A weekday in front of the date, two letters in French and three in English.
    textes.optInt(223) = 1;
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("Ve 15.03.2024"), calendrier), le15);
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("Fri  15.03.2024"), calendrier), le15);
    // The letters give the order of the fields: MJA reads month, day, year, and AMJ reads year,
    // month, day.
    OrdreDate = QStringLiteral("MJA");
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("Mar.15.2024"), calendrier), le15);
    OrdreDate = QStringLiteral("AMJ");
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(QStringLiteral("2024.03.15"), calendrier), le15);
}

TEST(GestionDate, MonthsByName)
{
    TextesDeTest textes;
    // The name lists start at index 0 while NumeroMois counts from 1, so index 1 is February,
    // month 2. That leaves 0 free for an unknown name.
    EXPECT_EQ(NomsMoisLongs[1], QString::fromUtf8("Février"));
    EXPECT_EQ(NomsMoisCourts[11], QString::fromUtf8("Déc"));
    struct Cas { const char* nom; int16_t mois; };
    // Case and accents do not matter, but the name must match in full: the dot in "fév." makes it
    // unknown.
    for (const Cas c : {Cas{"Fév", 2}, {"fevrier", 2}, {"FEV", 2}, {"Août", 8}, {"aout", 8}, {"DECEMBRE", 12},
                        {"Mai", 5}, {"xyz", 0}, {"", 0}, {"fév.", 0}})
        EXPECT_EQ(GestionDate::NumeroMois(QString::fromUtf8(c.nom)), c.mois) << c.nom;
}

TEST(GestionDate, MonthNamesAreEmptyBeforeStartUp)
{
    // Before the names are read an empty month field must not read as January.
    EXPECT_EQ(GestionDate::NumeroMois(QString()), 0);
}

TEST(GestionDate, WeekdayNames)
{
    TextesDeTest textes;
    // The first argument picks the form: 1 the full name, 2 the short one with its dot, 0 no text.
    // A day past 6 gives "0".
    EXPECT_EQ(GestionDate::NomJourSemaine(1, 0), QStringLiteral("Dimanche"));
    EXPECT_EQ(GestionDate::NomJourSemaine(2, 3), QStringLiteral("Me."));
    EXPECT_EQ(GestionDate::NomJourSemaine(0, 3), QString());
    EXPECT_EQ(GestionDate::NomJourSemaine(1, 7), QStringLiteral("0"));
}

TEST(GestionDate, FirstOfTheMonth)
{
    const double jour = GestionDate::JourJ2000(0, 17.75f, 8.0f, 2023.0f);
    // Only the year of the day number is kept. The month comes from the argument, and the day 17
    // and its 18 hours are dropped, so the result is a midnight.
    EXPECT_DOUBLE_EQ(GestionDate::PremierDuMois(0, 2, jour), GestionDate::JourJ2000(0, 1.0f, 2.0f, 2023.0f));
}

TEST(GestionDate, EndOfAPeriod)
{
    struct Cas { DateAttendue debut; bool annee; DateAttendue fin; };
    const Cas cas[] = {
        {{2023, 3, 1}, true, {2024, 2, 29}}, {{2022, 3, 1}, true, {2023, 2, 28}},
        {{2024, 1, 1}, true, {2024, 12, 31}}, {{2024, 12, 15}, false, {2025, 1, 14}},
        {{2024, 1, 31}, false, {2024, 3, 1}},   // 31 February carried by the conversion
        {{2024, 4, 1}, false, {2024, 4, 30}},
    };
    for (const Cas& c : cas) {
        const double debut = GestionDate::JourJ2000(0, c.debut.jour, c.debut.mois, c.debut.annee);
        // The end is the day before the same date one year or one month on: 15 December gives 14
        // January. From 31 January 2024 the step reaches 31 February, which is 2 March, and the
        // day before is 1 March.
        const double fin = GestionDate::JourFinPeriode(debut, c.annee);
        EXPECT_DOUBLE_EQ(fin, GestionDate::JourJ2000(0, c.fin.jour, c.fin.mois, c.fin.annee))
            << c.debut.annee << "-" << c.debut.mois << "-" << c.debut.jour;
    }
}

TEST(GestionDate, DatesInWords)
{
    TextesDeTest textes;
    // The first argument tells the order: 1 expects the day first, 0 the month. Words in the other
    // order or an unknown month give an empty text, and a short year is padded to four digits.
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(1, QStringLiteral("15 Mars 2024")), QStringLiteral("20240315"));
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(0, QStringLiteral("Mars 15 2024")), QStringLiteral("20240315"));
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(1, QStringLiteral("3 janvier 812")), QStringLiteral("08120103"));
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(1, QStringLiteral("Mars 15 2024")), QString());
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(1, QStringLiteral("15 Brumaire 2024")), QString());
    EXPECT_EQ(GestionDate::DateMotsEnAAAAMMJJ(0, QString()), QString());
}

TEST(GestionDate, CopyingTheTimeOfASlot)
{
    TextesDeTest textes;
    const double jour = GestionDate::JourJ2000(0, 10.0f, 5.0f, 2020.0f);
    textes.tableaux.JourJulienSlot[0] = jour + 19.2 / 24.0;       // 19:12 UT
    textes.tableaux.JourJulienSlot[1] = jour + 1.0 + 4.8 / 24.0;  // 04:48 UT of the next day
    // Slot 1 keeps its own date and takes only the time of slot 0: 04:48 on 11 May becomes 19:12
    // on 11 May.
    GestionDate::CopierHeureSlot(0, 1);
    EXPECT_NEAR(textes.tableaux.JourJulienSlot[1], jour + 1.0 + 19.2 / 24.0, 1e-9);
    EXPECT_EQ(textes.tableaux.JourJulienSlot[0], jour + 19.2 / 24.0);
}

TEST(GestionDate, ComputerClockAndSystemDate)
{
    // The text is month, day, year, whatever order the user has chosen for typing.
    EXPECT_DOUBLE_EQ(GestionDate::JourDateSysteme(QStringLiteral("03-15-2024")),
                     GestionDate::JourJ2000(0, 15.0f, 3.0f, 2024.0f));
    EXPECT_DOUBLE_EQ(GestionDate::JourDateSysteme(QStringLiteral("10-04-1582")), -152385.5);   // automatic calendar
    const QDateTime avant = QDateTime::currentDateTime();
    const double maintenant = GestionDate::JourMaintenant();
    GestionDate::GetDat0(0, 0, maintenant);
    EXPECT_EQ(AnneeDat, static_cast<float>(avant.date().year()));
    // The reference is local time without its seconds, and the bound is in hours: one hour and two
    // minutes.
    EXPECT_NEAR(HeureDat, avant.time().hour() + avant.time().minute() / 60.0, 2.0 / 60.0 + 1.0);
}

TEST(GestionDate, HourGuardIsSilentForOrdinaryMoments)
{
    Messages::Enregistreur boites;
    // The uneven step makes the 113 moments fall at many different hours, on both sides of day 0.
    for (double j = -1000.3; j < 1000; j += 17.77) GestionDate::GetDat0(0, -1, j);
    EXPECT_TRUE(boites.textes.isEmpty());
}

// A day number that is not a number gives an hour outside the day: the developer finds a line in
// the log (category velmor.dates), the user no box.
TEST(GestionDate, AnHourOutsideTheDayIsLoggedWithoutABox)
{
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; a
    // static list is how it hands its lines back.
    static QStringList journal;
    journal.clear();
    const QtMessageHandler precedent =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& c, const QString& m) {
            if (type == QtWarningMsg && c.category)
                journal << QString::fromLatin1(c.category) + QStringLiteral(": ") + m;
        });
    Messages::Enregistreur boites;
    for (double j : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        GestionDate::GetDat0(0, -1, j);
    // The former handler returns before the checks, so that nothing they print goes into the list.
    qInstallMessageHandler(precedent);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    // One line for each of the three values. The assertion stops the test here if there are none,
    // since journal[0] is read next.
    ASSERT_EQ(journal.size(), 3) << journal.join(u'|').toStdString();
    EXPECT_TRUE(journal[0].startsWith(QStringLiteral("velmor.dates: ut in GetDat0: hour nan for day nan")))
        << journal[0].toStdString();
}

}  // namespace essai_gestiondate
