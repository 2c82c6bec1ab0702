// The summer-time look-up over the generated files against the IANA time-zone data itself,
// as Qt reads it from the system: the offset of a local moment must agree within the
// hundredth of an hour (36 seconds) in which the files keep offsets.

#include "atlas/ZvTemps.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QTextStream>
#include <gtest/gtest.h>

namespace essai_ete_tzdata {

namespace {

constexpr double kTolerance = 0.01 + 1e-6;   // hours

struct Cas {
    int32_t pays;
    const char* zone;
    const char* ville;
    double latitude, longitude;
    const char* moment;   // local, ISO
};

class EteTzdata : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierDocuments.clear();
        DossierEte = DossierProgramme;
        ASSERT_TRUE(QFile::exists(DossierEte + QStringLiteral("Ete11.idx")));
    }

    // Day number (J2000) of a local date and time.
    static double Jour(const QDateTime& local)
    {
        ZvTemps t;
        const QDate d = local.date();
        return t.JD0(int16_t(d.day()), int16_t(d.month()), int16_t(d.year())) +
               local.time().msecsSinceStartOfDay() / 86400000.0;
    }

    // The offset that the look-up gives for a case (its local moment read from the case).
    static float HeureEteDuCas(const Cas& c, QDateTime& local)
    {
        local = QDateTime::fromString(QString::fromLatin1(c.moment), Qt::ISODate);
        return TempsEte().GetHeureEte(c.pays, QString::fromLatin1(c.ville), Jour(local), c.latitude, c.longitude,
                                      int16_t(local.date().day()), int16_t(local.date().month()),
                                      int16_t(local.date().year()));
    }

    // Offset of the IANA zone for a local wall-clock time, in hours.
    static double DecalageTz(const char* zone, const QDateTime& local)
    {
        const QDateTime dt(local.date(), local.time(), QTimeZone(zone));
        return dt.offsetFromUtc() / 3600.0;
    }
};

TEST_F(EteTzdata, TableDeZonesEtDeDates)
{
    const Cas cas[] = {
        // Paris mean time 1891-1911 (the rule says 9 min 20 s, the data 9 min 21 s).
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1891-06-01T12:00"},
        {9076, "Europe/Paris", "PARIS", 1.0, 2.35, "1905-01-10T08:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1910-12-31T22:00"},
        {9076, "Europe/Paris", "LYON", 45.76, 4.84, "1912-03-01T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1941-08-01T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1943-01-15T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1943-07-15T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1944-09-15T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1945-06-01T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "1945-12-01T12:00"},
        {9375, "Europe/Paris", "PARIS", 48.86, 2.35, "1976-07-01T12:00"},
        // Bern mean time before 1894 (and Zurich's own mean time before 1848).
        {9172, "Europe/Zurich", "ZURICH", 47.37, 8.55, "1860-06-01T12:00"},
        {9172, "Europe/Zurich", "ZURICH", 47.37, 8.55, "1893-12-31T12:00"},
        {9172, "Europe/Zurich", "ZURICH", 47.37, 8.5356, "1840-06-01T12:00"},
        {9172, "Europe/Zurich", "ZURICH", 47.37, 8.55, "1900-06-01T12:00"},
        // Amsterdam mean time, +0:19:32 and its summer time +1:19:32.
        {9149, "Europe/Amsterdam", "AMSTERDAM", 52.37, 4.89, "1930-01-15T12:00"},
        {9149, "Europe/Amsterdam", "AMSTERDAM", 52.37, 4.89, "1930-07-15T12:00"},
        {9149, "Europe/Amsterdam", "AMSTERDAM", 52.37, 4.89, "1939-07-15T12:00"},
        // New York: the rules of 1987-2006, of 2007 on, and far ahead.
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2006-03-20T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2006-04-15T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2006-10-31T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2007-03-20T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2007-11-02T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2007-11-05T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2100-03-16T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2100-07-01T12:00"},
        {9234, "America/New_York", "NEW YORK", 40.71, -74.0, "2100-12-01T12:00"},
        // India's war time.
        {9095, "Asia/Kolkata", "KOLKATA", 22.57, 88.36, "1942-01-15T12:00"},
        {9095, "Asia/Kolkata", "KOLKATA", 22.57, 88.36, "1942-06-01T12:00"},
        {9095, "Asia/Kolkata", "KOLKATA", 22.57, 88.36, "2000-06-01T12:00"},
        // The southern hemisphere.
        {9011, "Australia/Sydney", "SYDNEY", -33.87, 151.21, "2020-01-15T12:00"},
        {9011, "Australia/Sydney", "SYDNEY", -33.87, 151.21, "2020-07-15T12:00"},
        {9011, "Australia/Sydney", "SYDNEY", -33.87, 151.21, "2031-12-25T12:00"},
        {9052, "America/Santiago", "SANTIAGO", -33.45, -70.67, "2020-01-15T12:00"},
        {9052, "America/Santiago", "SANTIAGO", -33.45, -70.67, "2020-07-15T12:00"},
        {9052, "America/Santiago", "SANTIAGO", -33.45, -70.67, "2030-01-15T12:00"},
        {9138, "Pacific/Auckland", "AUCKLAND", -36.85, 174.76, "2020-01-15T12:00"},
        {9138, "Pacific/Auckland", "AUCKLAND", -36.85, 174.76, "2020-07-15T12:00"},
        {9138, "Pacific/Auckland", "AUCKLAND", -36.85, 174.76, "2150-01-15T12:00"},
    };
    for (const Cas& c : cas) {
        QDateTime local;
        const float h = HeureEteDuCas(c, local);
        ZvTemps& t = TempsEte();
        EXPECT_NEAR(h, DecalageTz(c.zone, local), kTolerance) << c.pays << " " << c.moment;
        // The data run on with the rules of the zones that keep summer time.
        if (local.date().year() > 2030) {
            EXPECT_NE(t.GetMsgId(), ZvTemps::kApresTable) << c.pays << " " << c.moment;
        }
    }
}

// The French reading, like the others, goes on past the early 2024 changes of the northern and
// the southern zones: the summer time of the later years is the IANA data's, never the regime of
// the last change read before them.
TEST_F(EteTzdata, EveryLanguageReadsTheDataPastTheYear2024)
{
    const Cas cas[] = {
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "2025-07-14T12:00"},
        {9076, "Europe/Paris", "PARIS", 48.86, 2.35, "2024-04-15T12:00"},
        {9052, "America/Santiago", "SANTIAGO", -33.45, -70.67, "2024-01-15T12:00"},
        {9011, "Australia/Sydney", "SYDNEY", -33.87, 151.21, "2025-01-15T12:00"},
        {9138, "Pacific/Auckland", "AUCKLAND", -36.85, 174.76, "2026-01-15T12:00"},
    };
    const int16_t langue = LangueCourante;
    for (const int16_t l : {int16_t(1), int16_t(2)}) {
        LangueCourante = l;
        for (const Cas& c : cas) {
            QDateTime local;
            const float h = HeureEteDuCas(c, local);
            EXPECT_NEAR(h, DecalageTz(c.zone, local), kTolerance) << l << " " << c.pays << " " << c.moment;
            EXPECT_NE(TempsEte().GetMsgId(), ZvTemps::kApresTable) << l << " " << c.pays << " " << c.moment;
        }
    }
    LangueCourante = langue;
}

// Every number of the country table, every 733 days from 1850 to 2150 at noon, against its IANA
// zone; the place is put at the zone's own mean-time longitude, so that the moments before the
// first change (local mean time of the place) agree too. Moments within a quarter of a day of
// a change are left out (the wall clock is ambiguous there).
TEST_F(EteTzdata, ChaqueNumeroContreSaZone)
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR "../../datagen/pays/Pays.tsv"));
    if (!f.open(QIODevice::ReadOnly)) f.setFileName(QStringLiteral(VELMOR_TEST_DATA "../../../datagen/pays/Pays.tsv"));
    if (!f.isOpen()) { ASSERT_TRUE(f.open(QIODevice::ReadOnly)); }
    QTextStream in(&f);
    in.readLine();
    int compares = 0;
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        const int numero = c[0].toInt();
        if (c[2].startsWith(u'=') || (numero >= 9301 && numero <= 9399)) continue;
        const QTimeZone tz(c[3].toUtf8());
        ASSERT_TRUE(tz.isValid()) << numero;
        const QDateTime tres_tot(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
        const double lmt = tz.offsetFromUtc(tres_tot) / 3600.0;
        // Qt finds no next transition when asked from the last one of the zone's file: the
        // search goes on from the following days.
        QList<qint64> transitions;
        const QDateTime finTz(QDate(2151, 1, 1), QTime(0, 0), Qt::UTC);
        QDateTime d(QDate(1849, 1, 1), QTime(0, 0), Qt::UTC);
        for (int manques = 0; d < finTz && manques <= 800;) {
            const auto t = tz.nextTransition(d);
            if (!t.atUtc.isValid() || t.atUtc <= d) {
                d = d.addDays(1);
                ++manques;
                continue;
            }
            manques = 0;
            transitions << t.atUtc.toMSecsSinceEpoch();
            d = t.atUtc;
        }
        QDate jour(1850, 1, 1 + numero % 28);
        for (; jour.year() < 2150; jour = jour.addDays(733)) {
            const QDateTime local(jour, QTime(12, 0), tz);
            const qint64 utc = local.toMSecsSinceEpoch();
            bool pres = false;
            for (const qint64 t : transitions)
                if (std::abs(t - utc) < 6 * 3600 * 1000) pres = true;
            if (pres) continue;
            // The historic rules of France and Switzerland are tested by themselves.
            if ((numero == 9076 && jour.year() >= 1940 && jour.year() <= 1942) ||
                (numero == 9172 && jour.year() < 1894))
                continue;
            ZvTemps& t = TempsEte();
            const double jj = Jour(QDateTime(jour, QTime(12, 0)));
            const float h = t.GetHeureEte(numero, QString(), jj, 0.0, lmt * 15.0, int16_t(jour.day()),
                                          int16_t(jour.month()), int16_t(jour.year()));
            // Local mean time is the place's own (tzdata's second estimates of a town's mean time
            // are mean time too).
            const bool moyen = tz.abbreviation(local) == QStringLiteral("LMT");
            ASSERT_NEAR(h, moyen ? lmt : local.offsetFromUtc() / 3600.0, kTolerance)
                << numero << " " << c[3].toStdString() << " " << jour.toString(Qt::ISODate).toStdString();
            ++compares;
        }
    }
    EXPECT_GT(compares, 50000);
}

}  // namespace

}  // namespace essai_ete_tzdata
