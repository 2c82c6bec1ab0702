// The country notes of the summer-time data: the facts of a zone read from the system's IANA data
// (France, the United States, a country without summer time), the sentences and their numbers,
// and the note lines written into the build's note files.

#include "NotesPays.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace essai_notes_pays {

namespace {

// The zone data are read once and shared by the tests of this fixture. The tests that need no zone
// data use plain TEST under another suite name, so they still run on a machine without the file.
class NotesPaysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_source = new NotesPays::Source;
        QString erreur;
        // A failed read is not a test failure: the result is kept in s_lu, and SetUp skips each
        // test on it.
        s_lu = NotesPays::LireSource(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"), *s_source, erreur);
    }
    static void TearDownTestSuite() { delete s_source; }
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so no test works on a source that was
        // not read.
        if (!s_lu) GTEST_SKIP() << "no tzdata.zi on this machine";
    }
    static NotesPays::FaitsZone Faits(const char* zone)
    {
        NotesPays::FaitsZone f;
        QString erreur;
        // This has to be EXPECT: the ASSERT macros return without a value and do not compile in a
        // function that returns one. After a failure the caller still gets f, and its own checks
        // then fail as well.
        EXPECT_TRUE(NotesPays::LireFaitsZone(*s_source, QString::fromLatin1(zone), 2037, f, erreur))
            << erreur.toStdString();
        return f;
    }
    static inline NotesPays::Source* s_source = nullptr;
    static inline bool s_lu = false;
};

TEST_F(NotesPaysTest, FranceFromItsZone)
{
    const NotesPays::FaitsZone f = Faits("Europe/Paris");
    EXPECT_EQ(f.finTempsMoyen, 1891);           // Paris mean time from 1891 March 16
    EXPECT_EQ(f.decalageStandard, 3600);
    EXPECT_EQ(f.depuis, 1945);                  // back to UT+1 in September 1945
    // first() on an empty list is not allowed, so the test stops here if no summer time was found.
    ASSERT_FALSE(f.anneesEte.isEmpty());
    EXPECT_EQ(f.anneesEte.first(), 1916);
    // Days stay in the notation of the IANA rules, "lastSu" for the last Sunday; NoteZone turns
    // them into words.
    EXPECT_EQ(f.jourDebut, QStringLiteral("lastSu"));
    EXPECT_EQ(f.moisDebut, 3);
    EXPECT_EQ(f.jourFin, QStringLiteral("lastSu"));
    EXPECT_EQ(f.moisFin, 10);
    QStringList nombres;
    // The second argument picks the language of the sentence: 0 is French, 1 English and 3 Spanish
    // in these tests. The offset of 3600 seconds is written as 1h, without minutes.
    EXPECT_EQ(NotesPays::NoteZone(f, 1, nombres),
              QStringLiteral("Europe/Paris: local mean time until 1891; standard time UT+1h since 1945; summer time "
                             "since 1916, rule in force: start last Sunday of March, end last Sunday of October."));
    EXPECT_EQ(NotesPays::NoteZone(f, 0, nombres),
              QString::fromUtf8("Europe/Paris : temps moyen local jusqu'en 1891 ; heure standard TU+1h depuis 1945 ; "
                                "heure d'été depuis 1916, règle en vigueur : début dernier dimanche de mars, fin "
                                "dernier dimanche de octobre."));
}

TEST_F(NotesPaysTest, TheUnitedStatesFromNewYork)
{
    const NotesPays::FaitsZone f = Faits("America/New_York");
    EXPECT_EQ(f.finTempsMoyen, 1883);
    // Offsets are in seconds and negative west of Greenwich.
    EXPECT_EQ(f.decalageStandard, -5 * 3600);
    EXPECT_EQ(f.depuis, 1883);
    ASSERT_FALSE(f.anneesEte.isEmpty());
    EXPECT_EQ(f.anneesEte.first(), 1918);
    EXPECT_EQ(f.jourDebut, QStringLiteral("Su>=8"));
    EXPECT_EQ(f.moisDebut, 3);
    EXPECT_EQ(f.jourFin, QStringLiteral("Su>=1"));
    EXPECT_EQ(f.moisFin, 11);
    QStringList nombres;
    const QString en = NotesPays::NoteZone(f, 1, nombres);
    EXPECT_TRUE(en.endsWith(QStringLiteral("start first Sunday from 8 March, end first Sunday from 1 November.")))
        << en.toStdString();
    // The numbers stand in the order of the sentence: end of mean time, offset without its sign,
    // start of the standard time, first summer, then the days 8 and 1 of the two rules. A "lastSu"
    // rule would have no day number to give.
    EXPECT_EQ(nombres, (QStringList{"1883", "5", "1883", "1918", "8", "1"}));
    QString erreur;
    EXPECT_TRUE(NotesPays::VerifierNombres(en, nombres, erreur)) << erreur.toStdString();
}

TEST_F(NotesPaysTest, ACountryWithoutSummerTime)
{
    const NotesPays::FaitsZone f = Faits("Asia/Kabul");
    EXPECT_EQ(f.finTempsMoyen, 1890);
    // 16200 seconds, a zone with a half hour: the sentence must show 4h30, and the list holds 4
    // and 30 as two numbers.
    EXPECT_EQ(f.decalageStandard, 4 * 3600 + 1800);
    EXPECT_EQ(f.depuis, 1945);
    EXPECT_TRUE(f.anneesEte.isEmpty());
    EXPECT_TRUE(f.jourDebut.isEmpty());
    QStringList nombres;
    EXPECT_EQ(
        NotesPays::NoteZone(f, 3, nombres),
        QString::fromUtf8("Asia/Kabul: hora media local hasta 1890; hora estándar TU+4h30 desde 1945; sin horario "
                          "de verano."));
    EXPECT_EQ(nombres, (QStringList{"1890", "4", "30", "1945"}));
}

TEST_F(NotesPaysTest, TheSharedNoteCountsItsZones)
{
    QList<NotesPays::FaitsZone> faits{Faits("Asia/Kabul"), Faits("Europe/Paris"), Faits("America/New_York")};
    QStringList nombres;
    const QString t = NotesPays::NoteCommune(*s_source, faits, 1, nombres);
    EXPECT_TRUE(t.startsWith(QStringLiteral("IANA time-zone data ") + s_source->version + QStringLiteral(", 3 zones")));
    // The range runs from the earliest to the latest of the three zones: 1883 for New York and
    // 1891 for Paris, with Kabul's 1890 between them.
    EXPECT_TRUE(t.contains(QStringLiteral("local mean time ended from 1883 to 1891")));
    // Kabul has no summer years and is left out of the count; Paris in 1916 comes before New York
    // in 1918.
    EXPECT_TRUE(t.contains(QStringLiteral("summer time in 2 of them, first in 1916")));
    QString erreur;
    EXPECT_TRUE(NotesPays::VerifierNombres(t, nombres, erreur)) << erreur.toStdString();
}

TEST(NotesPays, ANumberTheDataDoNotGiveIsRefused)
{
    QString erreur;
    EXPECT_FALSE(NotesPays::VerifierNombres(QStringLiteral("until 1891, UT+2h"), {"1891", "1"}, erreur));
    // The check works both ways: a number given by the data but absent from the sentence is
    // refused too, here the 1.
    EXPECT_FALSE(NotesPays::VerifierNombres(QStringLiteral("until 1891"), {"1891", "1"}, erreur));
    EXPECT_TRUE(NotesPays::VerifierNombres(QStringLiteral("until 1891, UT+1h"), {"1891", "1"}, erreur));
}

TEST(NotesPays, DaysOfTheRules)
{
    // 31 March 2025 is a Monday, so the last Sunday is the 30th.
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("lastSu"), 2025, 3), 30);
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("lastSu"), 2025, 10), 26);
    // 8 March 2025 is a Saturday, so the first Sunday from that day is the 9th.
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("Su>=8"), 2025, 3), 9);
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("Su>=1"), 2025, 11), 2);
    // 5 April 2025 is itself a Saturday: the limit day counts.
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("Sa<=5"), 2025, 4), 5);
    EXPECT_EQ(NotesPays::JourRegle(QStringLiteral("15"), 2025, 4), 15);
}

// The note lines of the build's note files: line n is note n.
QStringList LignesNotes(const QString& langue)
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("EteN11") + langue + QStringLiteral(".dat"));
    // An empty list tells the caller that the file could not be opened.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

TEST(NotesPaysFichiers, TheCountryNotesOfTheBuild)
{
    const QStringList us = LignesNotes(QStringLiteral("US"));
    if (us.isEmpty()) GTEST_SKIP() << "no note files in this build";
    // The checks below read up to index 399, so a shorter file must stop the test here. Note n is
    // at index n - 1.
    ASSERT_GT(us.size(), 400);
    // 9212 (Georgia) shows note 100: New York's zone.
    EXPECT_TRUE(us[99].startsWith(QStringLiteral("0100 America/New_York: local mean time until 1883")))
        << us[99].toStdString();
    // 9050 (Saskatchewan) shows note 76: no summer time now.
    EXPECT_TRUE(us[75].startsWith(QStringLiteral("0076 America/Regina: "))) << us[75].toStdString();
    EXPECT_TRUE(us[75].contains(QStringLiteral("none since"))) << us[75].toStdString();
    // The notes of the countries before 1960 are shared.
    EXPECT_TRUE(us[387].startsWith(QStringLiteral("0388 IANA time-zone data "))) << us[387].toStdString();
    // A number that shows no note has an empty line.
    EXPECT_EQ(us[0], QStringLiteral("0001 "));
    // Only the US file may be missing. Once it is there the French one is required, and an empty
    // list fails the next line.
    const QStringList fr = LignesNotes(QStringLiteral("FR"));
    ASSERT_GT(fr.size(), 400);
    EXPECT_TRUE(fr[99].startsWith(QStringLiteral("0100 America/New_York : temps moyen local jusqu'en 1883")));
    // Every note ends with a full stop and holds no more than one line.
    for (int n = 0; n < 400; ++n)
        if (us[n].size() > 5) { EXPECT_TRUE(us[n].endsWith(u'.')) << n + 1; }
}

}  // namespace

}  // namespace essai_notes_pays
