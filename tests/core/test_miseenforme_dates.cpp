// Texts of dates and times.

#include "test_miseenforme_fixture.h"

#include "core/Dossiers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_miseenforme_dates {

using namespace MiseEnForme;

namespace {

double Jour(float annee, float mois, float jour, double heures = 0)
{
    return GestionDate::JourJ2000(0, jour, mois, annee) + heures / 24.0;
}

}  // namespace

TEST(MiseEnFormeDates, StylesAndPrecisionsInTheUsersOrder)
{
    TextesDeTest textes;
    const double j = Jour(2024, 3, 15, 14.5);
    struct Cas { int16_t precision, style; const char* attendu; };
    for (const Cas c : {Cas{4, 2, "15.Mar.2024"}, {4, 4, "15 Mars 2024"}, {4, 1, "15.03.2024"}, {7, 2, "15.Mar"},
                        {6, 2, "15."}, {8, 2, "Mar.2024"}, {9, 2, "2024"}, {0, 3, "15.Mar.2024"}, {7, 4, "15 Mars "}})
        EXPECT_EQ(FormatDate(c.precision, c.style, 0, j), QString::fromUtf8(c.attendu))
            << c.precision << "/" << c.style;

    textes.optInt(224) = 1;   // months always as numbers
    EXPECT_EQ(FormatDate(4, 4, 0, j), QStringLiteral("15 03 2024"));
    textes.optInt(224) = 0;

    OrdreDate = QStringLiteral("AMJ");
    EXPECT_EQ(FormatDate(4, 2, 0, j), QStringLiteral("2024.Mar.15"));
    EXPECT_EQ(FormatDate(7, 2, 0, j), QStringLiteral("Mar15"));
    OrdreDate = QStringLiteral("MJA");
    EXPECT_EQ(FormatDate(4, 1, 0, j), QStringLiteral("03.15.2024"));
}

TEST(MiseEnFormeDates, JulianDatesAndTheNoDateValue)
{
    TextesDeTest textes;
    EXPECT_EQ(FormatDate(4, 1, 1, GestionDate::JourJ2000(1, 4.0f, 10.0f, 1582.0f)), QStringLiteral("04.10.1582J"));
    // The no-date value formats the globals of the last conversion.
    GestionDate::GetDat0(0, 0, Jour(1999, 12, 31));
    EXPECT_EQ(FormatDate(4, 1, 0, GestionDate::JourSansDate), QStringLiteral("31.12.1999"));
    AnneeDat = 1066;
    EXPECT_EQ(FormatDate(4, 1, 0, GestionDate::JourSansDate), QStringLiteral("31.12.1066"));
    // Negative and short years keep four digits.
    EXPECT_EQ(FormatDate(4, 1, 0, Jour(-44, 3, 15)), QStringLiteral("15.03.-0044"));
    EXPECT_EQ(DateTri(GestionDate::JourJ2000(1, 15.0f, 3.0f, -44.0f)),
              QStringLiteral("-00440315")); // automatic: Julian
    EXPECT_EQ(DateTri(Jour(2024, 3, 15, 23.99)), QStringLiteral("20240315"));
}

// A year that no calendar has (4E50, read from a damaged chart line) leaves no month in the date
// globals: the month is written as its number form, without a name looked up for it.
TEST(MiseEnFormeDates, AYearNoCalendarHasGivesNoMonthName)
{
    TextesDeTest textes;
    const double jour = GestionDate::JourJ2000(0, 15.0f, 3.0f, static_cast<float>(4e50));
    const QString date = FormatDate(4, 2, 0, jour);
    ASSERT_TRUE(std::isnan(MoisDat));
    EXPECT_EQ(FormatMois(0, 2), FormatMois(1, 2));
    EXPECT_EQ(FormatMois(0, 4), FormatMois(1, 2));
    for (const QString& m : NomsMoisCourts) EXPECT_FALSE(!m.isEmpty() && date.contains(m)) << date.toStdString();
}

TEST(MiseEnFormeDates, DayAndMonth)
{
    TextesDeTest textes;
    GestionDate::GetDat0(0, 0, Jour(2024, 3, 15));
    OrdreDate = QStringLiteral("MJA");
    EXPECT_EQ(FormatJourMois(), QStringLiteral("Mar15"));
    textes.optInt(224) = 1;
    EXPECT_EQ(FormatJourMois(), QStringLiteral("03.15"));
    textes.optInt(224) = 0;
    OrdreDate = QStringLiteral("JMA");
    EXPECT_EQ(FormatJourMois(), QStringLiteral("15.Mar"));
    EXPECT_EQ(FormatMois(1, 4), QStringLiteral("03"));
    MoisDat = 13;   // left by a period end: written as a number, never past the names
    EXPECT_EQ(FormatMois(0, 4), QStringLiteral("13"));
}

TEST(MiseEnFormeDates, SlotDatesAndTimes)
{
    TextesDeTest textes;
    textes.tableaux.JourJulienSlot[1] = Jour(2024, 3, 15, 13.5);
    MiseEnForme::services.DecalageUTSlot = [](int16_t) { return 1.0f; };
    EXPECT_EQ(FormatDateSlot(2, 1), QStringLiteral("15.Mar.2024"));
    EXPECT_EQ(FormatDateHeureSlot(1, true, QString()), QString::fromUtf8("15 Mars 2024 à 14h 30"));
    EXPECT_EQ(FormatDateHeureSlot(1, false, QStringLiteral(", ")), QString::fromUtf8("15 Mars 2024, 13h 30"));
    EXPECT_EQ(FormatDateHeureSlot(1, false, QStringLiteral("NO")), QString::fromUtf8("15 Mars 2024"));
    // The time is that of the moment rounded by the date's precision.
    EXPECT_EQ(FormatDateHeure(4, 2, 0, Jour(2024, 3, 15, 14.5125)), QStringLiteral("15.Mar.2024 14h 31"));
    EXPECT_EQ(FormatDateHeure(1, 0, 0, Jour(2024, 3, 15, 14.5125)), QStringLiteral("15.Mar.2024 14h 30m 45s"));
    MiseEnForme::services.CalendrierSlot = [](int16_t) -> int16_t { return 1; };
    EXPECT_EQ(FormatDateSlot(1, 1), QStringLiteral("02.03.2024J"));
}

TEST(MiseEnFormeDates, TimesOfDay)
{
    TextesDeTest textes;
    const double h = 14.0 + 30.0 / 60 + 45.7 / 3600;
    struct Cas { int16_t style; double heures; const char* attendu; };
    for (const Cas c : {Cas{0, h, "14h 30m 45s"},
                        {1, h, "14h 30m 46s"},
                        {2, h, "14h 30"},
                        {3, h, "14h"},
                        {-2, h, "14h 30m 45.70s"},
                        {4, h, ""},
                        {1, 23.99999, "00h 00m 00s"},
                        {0, 23.99999, "23h 59m 59s"},
                        // A moment rounded to the minute that the day-number arithmetic gives back a
                        // hair below it is that minute; a second below it is still cut.
                        {2, 14.5 - 1e-9, "14h 30"},
                        {2, 14.5 - 1.0 / 3600, "14h 29"},
                        {3, 15.0 - 1e-9, "15h"},
                        {2, 24.0 - 1e-9, "00h 00"}})
        EXPECT_EQ(FormatHeure(false, c.style, c.heures), QString::fromLatin1(c.attendu)) << c.style << " " << c.heures;

    // The 12-hour clock only when the system clock shows AM/PM.
    EXPECT_EQ(FormatHeure(true, 1, 13.5), QStringLiteral("13h 30m 00s"));
    Format12Heures = true;
    EXPECT_EQ(FormatHeure(true, 1, 0.5), QStringLiteral("12h 30m 00s am"));
    EXPECT_EQ(FormatHeure(true, 1, 13.5), QStringLiteral("01h 30m 00s pm"));
    EXPECT_EQ(FormatHeure(true, 3, 12.25), QStringLiteral("12h pm"));
    EXPECT_EQ(FormatHeure(true, 7, 12.25), QString());

    EXPECT_EQ(FormatHeureMinute(14.99999), QStringLiteral("14:59"));
    EXPECT_EQ(FormatHeureMinute(7.5), QStringLiteral("07:30"));
    EXPECT_EQ(FormatHeureMinute(7.5 - 1e-9), QStringLiteral("07:30"));
}

// A chart typed at a whole second reads that second again: the compact date of its chart line,
// taken to universal time by its offset as the slots keep it, brought back to legal time and cut
// to the second as the chart's data show it. The moments are the charts of a working day (Lyon,
// Rome, New York, Los Angeles); with the fraction of the day in single precision, 21h10m00s came
// back as 21h09m59s.
TEST(MiseEnFormeDates, AChartTimeReadsTheSecondItWasTypedAt)
{
    TextesDeTest textes;
    struct Cas { const char* date; float decalage; const char* heure; };
    for (const Cas c : {Cas{"1978061208.45", 2.0f, "08h 45m 00s"}, Cas{"1978061206.45", 0.0f, "06h 45m 00s"},
                        Cas{"1985110321.10", 1.0f, "21h 10m 00s"}, Cas{"1990070421.15", -4.0f, "21h 15m 00s"},
                        Cas{"1988022206.40", -8.0f, "06h 40m 00s"}, Cas{"2024031514.3059", 1.0f, "14h 30m 59s"}}) {
        int16_t calendrier = 0;
        const double local = GestionDate::LireDateCompacte(QString::fromLatin1(c.date), calendrier);
        // The offset as the chart line's reader keeps it: a millionth of an hour more.
        const double ut = local - (static_cast<double>(c.decalage) + (c.decalage >= 0 ? 1e-6 : -1e-6)) / 24.0;
        GestionDate::GetDat0(0, calendrier, ut);
        EXPECT_EQ(FormatHeure(false, 0, HeureDat).right(3), QString::fromLatin1(c.heure).right(3))
            << c.date << " in UT";
        for (const int16_t precision : {int16_t(0), int16_t(-2)}) {
            GestionDate::GetDat0(precision, calendrier, ut + static_cast<double>(c.decalage) / 24.0);
            EXPECT_EQ(FormatHeure(false, 0, HeureDat), QString::fromLatin1(c.heure))
                << c.date << " precision " << precision;
        }
    }
}

TEST(MiseEnFormeDates, MaskAndExampleOfADateField)
{
    TextesDeTest textes;
    QString masque, exemple;
    GetMasqueDate(masque, exemple, -1);
    EXPECT_EQ(masque, QStringLiteral("JJ.MM.AAAA"));
    EXPECT_EQ(exemple, QString::fromUtf8("31.Décembre.2003"));
    GetMasqueDate(masque, exemple, 0);
    EXPECT_EQ(exemple, QStringLiteral("31.12.2003"));
    GetMasqueDate(masque, exemple, 4500);
    EXPECT_EQ(exemple, QStringLiteral("Tapez jj.mm.aaaa, par exemple 31.12.2003"));
    TextesDeTest anglais(true, QStringLiteral("MJA"));
    GetMasqueDate(masque, exemple, 0);
    EXPECT_EQ(masque, QStringLiteral("MM.DD.YYYY"));
    EXPECT_EQ(exemple, QStringLiteral("12.31.2003"));
}

TEST(MiseEnFormeDates, TypedDatesAreNormalised)
{
    struct Cas { const char* saisie; const char* attendu; };
    for (const Cas c : {Cas{"12-03-2024", "12.03.2024"}, {"15/3/2024", "15.3.2024"}, {"12.03.-44", "12.03.-44"},
                        {"12,03,2024", "12.03.2024"}, {"", ""},
                        // the minus of a year after "--" is kept (the dashes before it become points)
                        {"12-03--44", "12.03.-44"}})
        EXPECT_EQ(NormaliserSaisieDate(QString::fromLatin1(c.saisie)), QString::fromLatin1(c.attendu)) << c.saisie;

    // What the reader then makes of it: year -44.
    TextesDeTest textes;
    int16_t calendrier = 0;
    EXPECT_DOUBLE_EQ(GestionDate::LireDateTexte(NormaliserSaisieDate(QStringLiteral("12-03--44")), calendrier),
                     GestionDate::JourJ2000(0, 12.0f, 3.0f, -44.0f));
}

TEST(MiseEnFormeDates, SignedIntegersAndAges)
{
    TextesDeTest textes;
    EXPECT_EQ(FormatEntierSigne(5, QStringLiteral("00")), QStringLiteral("+05"));
    EXPECT_EQ(FormatEntierSigne(0, QStringLiteral("00")), QStringLiteral("+00"));
    EXPECT_EQ(FormatEntierSigne(-5, QStringLiteral("00")), QStringLiteral("-5"));

    textes.tableaux.JourJulienSlot[0] = Jour(1990, 1, 1);
    const double plus = textes.tableaux.JourJulienSlot[0] + 12.3456 * GestionDate::AnneeTropique;
    EXPECT_EQ(TexteAge(plus, -45), QStringLiteral("Age = 012a04m04j"));
    const double moins = textes.tableaux.JourJulienSlot[0] - 12.3456 * GestionDate::AnneeTropique;
    EXPECT_EQ(TexteAge(moins, -53), QStringLiteral("Age = -12 ans"));
}

TEST(MiseEnFormeDates, PeriodTexts)
{
    TextesDeTest textes;
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2023, 3, 1), false, true, 4),
              QStringLiteral("du 01 Mars 2023 au 29 Février 2024"));
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2024, 12, 15), false, false, 2),
              QStringLiteral("du 15.Déc.2024 au 14.Jan.2025"));
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2024, 3, 1), false, false, 1),
              QStringLiteral("du 01.03.2024 au 31.03.2024"));

    // Solar return: the search starts a tropical year later and aims at the natal Sun.
    textes.tableaux.LongitudePoint[0][0] = 1.25;
    double departVu = 0, cibleVue = 0;
    MiseEnForme::services.ChercherDateSoleil = [&](int16_t mode, double depart, double cible) {
        departVu = depart;
        cibleVue = cible;
        return Jour(2024, 4, 10, 20);
    };
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2023, 4, 11), true, true, 1),
              QStringLiteral("du 11.04.2023 au 09.04.2024"));
    EXPECT_DOUBLE_EQ(departVu, Jour(2023, 4, 11) + GestionDate::AnneeTropique);
    EXPECT_EQ(cibleVue, 1.25);
    EXPECT_EQ(textes.tableaux.SlotCourant, 2);

    TextesDeTest anglais(true);
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2024, 1, 1), false, true, 4),
              QStringLiteral("from 01 January 2024 to 31 December 2024"));
}

// The same texts read from the shipped French language library.
TEST(MiseEnFormeDates, WithTheShippedFrenchTexts)
{
    TextesDeTest textes;   // options, slots and globals; its texts are replaced below
    const QString dossier = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    CodeLangueTexte = QStringLiteral("FR");
    LangueCourante = 1;
    ASSERT_TRUE(Ressources::ChargerLangue(true));
    GestionDate::InitNomsMois();

    EXPECT_EQ(FormatDate(4, 4, 0, Jour(2024, 3, 15, 14.5)), QStringLiteral("15 Mars 2024"));
    EXPECT_EQ(FormatDate(4, 2, 0, Jour(2024, 2, 15)), QString::fromUtf8("15.Fév.2024"));
    QString masque, exemple;
    GetMasqueDate(masque, exemple, -1);
    EXPECT_EQ(masque, QStringLiteral("JJ.MM.AAAA"));
    EXPECT_EQ(exemple, QString::fromUtf8("31.Décembre.2003"));
    EXPECT_EQ(FormatAngle(12.3456, -55), QStringLiteral("12 ans04mois04jour"));
    EXPECT_EQ(GestionDate::TextePeriode(Jour(2024, 1, 1), false, true, 1),
              QStringLiteral("du 01.01.2024 au 31.12.2024"));
    EXPECT_EQ(GestionDate::NomJourSemaine(2, 5), QStringLiteral("Ve."));
    EXPECT_EQ(GestionDate::NumeroMois(QStringLiteral("aout")), 8);

    Ressources::ChargerLangue(false);
    CodeLangueTexte = QStringLiteral("XX");
    DossierProgramme = dossier;
}

// The long date of the birth lines and headings, read from each shipped language library, in the
// day-month-year order: Spanish joins it with "de" (the Real Academia Española's "15 de marzo
// de 2024"), the other languages with blanks; with the months written as numbers it keeps blanks.
TEST(MiseEnFormeDates, TheLongDateInEachShippedLanguage)
{
    TextesDeTest textes;
    const QString dossier = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    OrdreDate = QStringLiteral("JMA");
    const double j = Jour(2024, 3, 15, 14.5);
    struct Cas {
        const char* code;
        int16_t langue;
        const char* complete;     // day, month and year
        const char* moisAnnee;    // month and year
        const char* jourMois;     // day and month
    };
    for (const Cas& c : {Cas{"FR", 1, "15 Mars 2024", "Mars 2024", "15 Mars "},
                         Cas{"US", 2, "15 March 2024", "March 2024", "15 March "},
                         Cas{"IT", 3, "15 Marzo 2024", "Marzo 2024", "15 Marzo "},
                         Cas{"SP", 4, "15 de Marzo de 2024", "Marzo de 2024", "15 de Marzo "}}) {
        SCOPED_TRACE(c.code);
        CodeLangueTexte = QString::fromLatin1(c.code);
        LangueCourante = c.langue;
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        GestionDate::InitNomsMois();
        EXPECT_EQ(FormatDate(4, 4, 0, j), QString::fromUtf8(c.complete));
        EXPECT_EQ(FormatDate(8, 4, 0, j), QString::fromUtf8(c.moisAnnee));
        EXPECT_EQ(FormatDate(7, 4, 0, j), QString::fromUtf8(c.jourMois));
        textes.optInt(224) = 1;
        EXPECT_EQ(FormatDate(4, 4, 0, j), QStringLiteral("15 03 2024"));
        textes.optInt(224) = 0;
        Ressources::ChargerLangue(false);
    }
    CodeLangueTexte = QStringLiteral("XX");
    DossierProgramme = dossier;
}

}  // namespace essai_miseenforme_dates
