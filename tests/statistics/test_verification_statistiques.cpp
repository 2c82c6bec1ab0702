// The moments and places that the verification modes give a chart: a chart slot read into its
// local date, hour, minute and place and set back from them (the time offset of the slot kept),
// and the random slide, which takes each part from a chart of its own. Reference moments: Julian
// days of the civil dates from the standard algorithm (Meeus, Astronomical Algorithms, ch. 7),
// written as day numbers from 2000 January 1 12:00 UT.

#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/SortieTableau.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/SelectionCartes.h"
#include "statistics/TablesStatistiques.h"

#include <gtest/gtest.h>

#include <cstring>

namespace essai_verification_statistiques {

namespace {

class MomentsVerification : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_jour = JourJulienSlot[0];
        m_decalage = DecalageUTSlot[0];
        m_longitude = LongitudeLieuSlot[0];
        m_latitude = LatitudeLieuSlot[0];
    }
    void TearDown() override
    {
        JourJulienSlot[0] = m_jour;
        DecalageUTSlot[0] = m_decalage;
        LongitudeLieuSlot[0] = m_longitude;
        LatitudeLieuSlot[0] = m_latitude;
    }

private:
    double m_jour = 0;
    float m_decalage = 0, m_longitude = 0, m_latitude = 0;
};

}  // namespace

TEST_F(MomentsVerification, ASlotReadsAsItsLocalDateAndPlaceAndComesBack)
{
    struct Cas {
        double jour;      // UT day number
        float decalage;   // hours east
        float j, m, a, h, min;
    };
    // 1990 June 15 12:30 UT = JD 2448058.020833 (Meeus 7.1); 2001 January 1 0:00 UT = JD 2451910.5;
    // 1582 October 4 (Julian calendar) 12:00 UT = JD 2299160.0, the last day before the reform.
    const Cas cas[] = {
        {2448058.0208333 - 2451545.0, 0, 15, 6, 1990, 12, 30},
        {2451910.5 - 2451545.0, 1, 1, 1, 2001, 1, 0},           // 1:00 in a zone an hour east
        {2451910.5 - 2451545.0, -5, 31, 12, 2000, 19, 0},       // still 31 December five hours west
        {2299160.0 - 2451545.0, 99, 4, 10, 1582, 12, 0},        // no offset known: read as UT
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        JourJulienSlot[0] = c.jour;
        DecalageUTSlot[0] = c.decalage;
        LongitudeLieuSlot[0] = -73.98f;
        LatitudeLieuSlot[0] = 40.75f;
        const GENSTT::MomentLieuCarte m = GENSTT::LireMomentLieu(0);
        EXPECT_EQ(m.jour, c.j);
        EXPECT_EQ(m.mois, c.m);
        EXPECT_EQ(m.annee, c.a);
        EXPECT_EQ(m.heure, c.h);
        EXPECT_EQ(m.minute, c.min);
        EXPECT_FLOAT_EQ(m.longitude, -73.98f);
        EXPECT_FLOAT_EQ(m.latitude, 40.75f);
        JourJulienSlot[0] = 0;
        LongitudeLieuSlot[0] = LatitudeLieuSlot[0] = 0;
        GENSTT::AppliquerMomentLieu(0, m);
        EXPECT_NEAR(JourJulienSlot[0], c.jour, 1e-6);
        EXPECT_FLOAT_EQ(LongitudeLieuSlot[0], -73.98f);
        EXPECT_FLOAT_EQ(LatitudeLieuSlot[0], 40.75f);
    }
    // 23:59:50 reads as 24:00, which sets the slot at the next day's 0:00.
    JourJulienSlot[0] = 2448058.5 - 2451545.0 - 10.0 / 86400.0;   // 1990 June 15, 23:59:50 UT
    DecalageUTSlot[0] = 0;
    const GENSTT::MomentLieuCarte minuit = GENSTT::LireMomentLieu(0);
    EXPECT_EQ(minuit.jour, 15);
    EXPECT_EQ(minuit.heure, 24);
    EXPECT_EQ(minuit.minute, 0);
    GENSTT::AppliquerMomentLieu(0, minuit);
    EXPECT_NEAR(JourJulienSlot[0], 2448058.5 - 2451545.0, 1e-6);
    // A day drawn from one chart and a month from another may make a date that does not exist:
    // 31 February 1990 runs on to 3 March (JD 2447953.5 at 0:00 UT).
    DecalageUTSlot[0] = 0;
    GENSTT::AppliquerMomentLieu(0, {31, 2, 1990, 0, 0, 0, 0});
    EXPECT_NEAR(JourJulienSlot[0], 2447953.5 - 2451545.0, 1e-6);
}

TEST_F(MomentsVerification, TheRandomSlideTakesEachPartFromTheChartItDraws)
{
    // Charts k = 0..9 whose parts all carry k, so that each part tells which chart it came from.
    std::vector<GENSTT::MomentLieuCarte> derniers;
    for (int k = 0; k < 10; ++k)
        derniers.push_back({float(k + 1), float(k + 1), float(1950 + k), float(k), float(10 + k), float(k), float(-k)});
    // The draws in the order day, month, year, hour, minute, longitude, latitude.
    std::vector<size_t> tirages{3, 0, 9, 5, 1, 7, 2};
    size_t suivant = 0;
    std::vector<size_t> bornes;
    const GENSTT::MomentLieuCarte m = GENSTT::TirerMomentLieu(derniers, [&](size_t n) {
        bornes.push_back(n);
        return tirages[suivant++];
    });
    EXPECT_EQ(bornes, std::vector<size_t>(7, 10));
    EXPECT_EQ(m.jour, 4);
    EXPECT_EQ(m.mois, 1);
    EXPECT_EQ(m.annee, 1959);
    EXPECT_EQ(m.heure, 5);
    EXPECT_EQ(m.minute, 11);
    EXPECT_EQ(m.longitude, 7);
    EXPECT_EQ(m.latitude, -2);
    // Nothing read yet: nothing drawn.
    int appels = 0;
    GENSTT::TirerMomentLieu({}, [&](size_t) {
        ++appels;
        return size_t(0);
    });
    EXPECT_EQ(appels, 0);
    EXPECT_EQ(GENSTT::CartesDifferees(2), 9);
    EXPECT_EQ(GENSTT::CartesDifferees(1), 0);
    EXPECT_EQ(GENSTT::CartesDifferees(3), 0);
}

TEST_F(MomentsVerification, TheFrequencyTableRunsNoStepWithoutAUsableStepOrEnd)
{
    JourJulienSlot[0] = 100;
    struct Cas {
        double pas, fin;
    };
    for (const Cas& c :
         {Cas{0, 200}, Cas{-1, 200}, Cas{std::nan(""), 200}, Cas{1, GestionDate::JourSansDate}, Cas{1, 99}}) {
        JourJulienSlot[1] = c.fin;
        EXPECT_EQ(GENSTT::ExecuterScriptPas(QString(), c.pas), 0) << c.pas << ' ' << c.fin;
        EXPECT_EQ(JourJulienSlot[0], 100);
    }
}

// The questionnaire table, line by line: a counting line (starting with "«") takes the line before
// it as its label and the count named by its last digits; a line of "=" or "-" closes a group with
// its subtotal; a count beyond the counts leaves its label alone; other lines only label.
TEST(TableQuestionnaire, LabelsCountsAndGroupSubtotals)
{
    std::vector<float> comptes(20, 0.0f);
    comptes[12] = 4.4f;   // rounds to 4
    comptes[3] = 2.5f;    // halves to even: 2
    comptes[0] = 7;
    const QStringList lignes{QStringLiteral("# CAL"),         QStringLiteral("N"),
                             QStringLiteral("Question 1\r"),  QStringLiteral("\u00AB@xSOL\u00B0BEL\u00B0:12\r"),
                             QStringLiteral("Question 2"),     QStringLiteral("\u00AB ligne 3"),
                             QStringLiteral("=========="),     QStringLiteral("Question 3"),
                             QStringLiteral("\u00AB au-dela 999"), QStringLiteral("Question 4"),
                             QStringLiteral("\u00AB sans chiffre"), QStringLiteral("---")};
    GENSTT::EcrireTableQuestionnaire(lignes, comptes);
    const TableauMemoire& t = GestionGrille::Memoire();
    std::vector<std::vector<QString>> lues;
    for (size_t l = 0; l < t.lignes.size(); ++l) {
        std::vector<QString> r;
        for (size_t c = 0; c < t.lignes[l].cellules.size(); ++c) r.push_back(t.Texte(l, c));
        while (!r.empty() && r.back().isEmpty()) r.pop_back();
        lues.push_back(r);
    }
    const std::vector<std::vector<QString>> attendu{
        {QStringLiteral("Question 1"), QStringLiteral("4")},
        {QStringLiteral("Question 2"), QStringLiteral("2")},
        {QStringLiteral("==========")},
        {QStringLiteral("6")},
        {QStringLiteral("Question 3")},   // variable 999 does not exist: the label alone
        {QStringLiteral("Question 4"), QStringLiteral("7")},   // no digits: variable 0
        {QStringLiteral("---")},
        {QStringLiteral("7")},
    };
    EXPECT_EQ(lues, attendu);
}

// The closing figures of the strengths file from its records: three charts, ten scores each, the
// Moon without a score in the second chart. Worked by hand: the Sun 10, 20, 30 gives the total 60,
// the mean 20 and the deviation sqrt((100 + 0 + 100) / 3) = 8.16; the Moon 4 and 8 (two charts
// scored) the total 12, the mean 6 and the deviation 2; Mercury 0 everywhere.
TEST(ResumeForcesFichier, TotalsMeansAndDeviationsOverTheChartsScored)
{
    const float sans = 360000.0f;
    const float scores[3][10] = {
        {10, 4, 0, 1, 1, 1, 1, 1, 1, 1}, {20, sans, 0, 1, 1, 1, 1, 1, 1, 1}, {30, 8, 0, 1, 1, 1, 1, 1, 1, 1}};
    QByteArray octets;
    for (const auto& carte : scores)
        for (const float v : carte) {
            quint32 bits = 0;
            std::memcpy(&bits, &v, 4);
            for (int b = 0; b < 4; ++b) octets.append(char((bits >> (8 * b)) & 0xFF));
        }
    const GENSTT::ResumeForces r = GENSTT::ResumerForces(octets, 3);
    EXPECT_EQ(r.cartes, 3);
    EXPECT_DOUBLE_EQ(r.total[0], 60);
    EXPECT_DOUBLE_EQ(r.moyenne[0], 20);
    EXPECT_NEAR(r.ecart[0], 8.165, 1e-3);
    EXPECT_DOUBLE_EQ(r.total[1], 12);
    EXPECT_EQ(r.notees[1], 2);
    EXPECT_DOUBLE_EQ(r.moyenne[1], 6);
    EXPECT_DOUBLE_EQ(r.ecart[1], 2);
    EXPECT_DOUBLE_EQ(r.moyenne[2], 0);
    // More charts asked for than records written: only the records there are read.
    EXPECT_EQ(GENSTT::ResumerForces(octets, 7).cartes, 3);
    EXPECT_EQ(GENSTT::ResumerForces(octets.left(50), 3).cartes, 1);
    EXPECT_EQ(GENSTT::ResumerForces({}, 3).cartes, 0);
    EXPECT_DOUBLE_EQ(GENSTT::ResumerForces({}, 3).moyenne[0], 0);
}

// The date limits of the selection between the natal date and the date of level 2. Day numbers of
// the civil dates by the standard algorithm (Meeus, Astronomical Algorithms, ch. 7): 12 March 1965
// 10:45:30 UT is JD 2438831.948264 (day number -12713.051736).
TEST_F(MomentsVerification, TheDateLimitsOfTheSelectionBetweenTwoDates)
{
    const int16_t calendrier = CalendrierSlot[0];
    CalendrierSlot[0] = 0;
    JourJulienSlot[0] = -12713.0517361113;
    EXPECT_EQ(GENSTT::LimiteDateSlot(0), QStringLiteral("1965031210.4530"));
    CalendrierSlot[0] = calendrier;
    struct Cas {
        const char* ligne;
        bool dedans;
    };
    // Between 1965031210.4530 and 1970010100.0000, both included.
    const Cas cas[] = {
        {"Nom*P,1965031210.45,002E2100,48N5200", false},    // 10:45 is before 10:45:30
        {"Nom*P,1965031210.44,002E2100,48N5200", false},
        {"Nom*P,1965031210.46,002E2100,48N5200", true},
        {"Nom*P,1970010100.00,002E2100,48N5200", true},
        {"Nom*P,1970010100.01,002E2100,48N5200", false},
        {"Nom*P,196712,002E2100", false},                     // a short field is a small number
        {"Nom*P,,002E2100", false},
        {"Nom*P", false},
        {"Nom*P, 1968060112.00 ,x", true},
        {"Nom*P,1968x,x", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GENSTT::DateEntreLimites(QString::fromLatin1(c.ligne), 1965031210.4530, 1970010100.0000), c.dedans)
            << c.ligne;
}

}  // namespace essai_verification_statistiques
