// The strengths dispatcher and the methods 0 (seven criteria), 21 (angularity and clusters) and 23
// (certified dominant) on a fixture chart whose expected scores are worked out by hand below.

#include "FixtureRegles.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "techniques/Forces.h"
#include "options/OptionsVoisins.h"
#include "options/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "techniques/DominantesTextes.h"
#include "techniques/ForcesUtilisateur.h"

namespace essai_forces {

namespace {

// The fixture chart: equal houses from 15 Aries (cusp n at 15 + 30 (n - 1)), the Ascendant at 15
// Aries, the MC at 285, the Descendant at 195; the planets with their speeds (degrees a day) and
// mundane positions (degrees). No planet lies on a boundary of a sign, a house, a sector or a
// lunar mansion.
struct PlaneteEssai {
    double longitude, vitesse, mondaine;
};
constexpr PlaneteEssai kPlanetes[10] = {
    {95, 0.96, 100},  {40, 13.0, 345},  {156, -0.9, 160}, {100, 1.2, 105},  {302, 0.5, 320},
    {242, 0.05, 252}, {305, 0.08, 325}, {186, 0.04, 190}, {215, 0.01, 255}, {161, 0.02, 165},
};

class Forces : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_forces = ForcesPlanetes;
        // The point choice strings are read by the foundations through the options' arrays.
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptStr[10] = QString(47, QLatin1Char('2'));
        OptInt[1] = 0;
        OptInt[38] = 0;
        OptInt[51] = 0;
        for (int p = 0; p < 10; ++p) Placer(p, kPlanetes[p].longitude, kPlanetes[p].vitesse, kPlanetes[p].mondaine);
        Placer(20, 15, 0, 0);
        Placer(19, 285, 0, 270);
        Placer(22, 195, 0, 180);
        m_programme = DossierProgramme;
        DossierProgramme = m_dossier.path() + QLatin1Char('/');
        FORCES::OublierForces0();
    }
    void TearDown() override
    {
        ForcesPlanetes = m_forces;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        DossierProgramme = m_programme;
        FORCES::OublierForces0();
        FixtureRegles::TearDown();
    }
    static void Placer(int p, double longitude, double vitesse, double mondaine)
    {
        LongitudePoint[0][size_t(p)] = longitude * kDeg;
        LongitudeTropicalePoint[0][size_t(p)] = longitude * kDeg;
        VitessePoint[0][size_t(p)] = float(vitesse * kDeg);
        PositionMondainePoint[0][size_t(p)] = float(mondaine * kDeg);
    }
    static float F(int p) { return ForcesPlanetes[0][size_t(p)]; }
    void EcrireForces0(const QByteArray& contenu)
    {
        QFile f(DossierProgramme + QStringLiteral("Forces0.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        FORCES::OublierForces0();
    }
    QTemporaryDir m_dossier;
    QString m_programme;
    TableForces m_forces;
};

// Method 0 without Forces0.dat, criterion by criterion (built-in tables of the method):
//             1 Asc sign  2 sign         3 house      4 mansion        5 sector              6 sex      7 speed
// Sun     95:  Ari 8      Can 0          III 0        m0 Sun 5         III 20/4.29 i4 -> 6   M fem -3   .96<.967 1
// Moon    40:  Ari 0      Tau 9          I 0          m3 Mer 0         I 25/6 i4 -> 7        F fem +3   12.5..14 3
// Mercury 156: Ari 2      Vir 13         V 0          m5 Ven 0         V 21/5 i4 -> 2        - 0        -1.8 -> -5
// Venus  100:  Ari -2     Can 6          III 0        m0 Sun 0         III 25/4.29 i5 -> 8   F fem +3   1.2>1 5
// Mars   302:  Ari 11     Aqu 2          X 3          m2 Mars 5        X 17/7.5 i2 -> 8      M mas +3   .33..62 3
// Jupiter 242: Ari 5      Sag 10         VIII 0       m4 Jup 5         VIII 17/5 i3 -> 2     M mas +3   .05<.083 1
// Saturn 305:  Ari -2     Aqu 10         X 3          m2 Mars 0        X 20/7.5 i2 -> 8      7 Aqu +3   .05..092 3
// Uranus 186:  Ari 3      Lib 6          VI 1         m0 Sun 0         VI 21/5 i4 -> 7       M mas +3   .025..05 3
// Neptune 215: Ari 0      Sco 6          VII 0        m2 Mars 0        VII 20/6 i3 -> 8      F fem +3   .01<.0139 1
// Pluto  161:  Ari -1     Vir 1          V 0          m5 Ven 0         V 26/5 i5 -> 2        M fem -3   .02>.0194 5
TEST_F(Forces, SevenCriteriaOfTheFixtureChartWithTheBuiltInTables)
{
    FORCES::CalculerForces();
    const float attendus[10] = {17, 22, 12, 20, 35, 26, 25, 23, 18, 4};
    for (int p = 0; p < 10; ++p) EXPECT_FLOAT_EQ(F(p), attendus[p]) << "planet " << p;
    for (int p = 10; p <= 46; ++p) EXPECT_EQ(F(p), kSansForce) << p;
}

// In the last three degrees of a sign the Ascendant's next sign counts too (Taurus column of the
// sign table added to criterion 1); at 26 degrees it does not.
TEST_F(Forces, TheAscendantsNextSignCountsFromItsTwentySeventhDegree)
{
    const float base[10] = {17, 22, 12, 20, 35, 26, 25, 23, 18, 4};
    const float taureau[10] = {0, 9, 3, 10, -3, 2, 6, -2, 3, 2};
    for (const double asc : {26.0, 28.0}) {
        SCOPED_TRACE(asc);
        Placer(20, asc, 0, 0);
        FORCES::CalculerForces();
        for (int p = 0; p < 10; ++p) EXPECT_FLOAT_EQ(F(p), base[p] + (asc >= 27 ? taureau[p] : 0)) << p;
    }
}

// A planet that is not shown scores 0, not "no score"; start code 339 ignores the weights file.
TEST_F(Forces, AHiddenPlanetScoresZero)
{
    OptStr[10][4] = QLatin1Char('0');
    FORCES::CalculerForces();
    EXPECT_EQ(F(4), 0.0f);
    EXPECT_FLOAT_EQ(F(5), 26);
}

// The weights file: a Sun section replaces its two lines; a missing house section is reported
// once for the whole computation (not once per planet), and its sectors come from the built-in
// table.
TEST_F(Forces, TheWeightsFileReplacesTheSunsLinesAndAMissingSectionIsReportedOnce)
{
    // Sun: Aries 1 (criterion 1), Cancer 2 (criterion 2), house III 3 (criterion 3).
    QByteArray contenu =
        "SOL:\r\n010000020000000000000000\r\n000003000000000000000000\r\nSexe:\r\nMF-FMM7MFM\r\n3303333333\r\n";
    const char* maisons[12] = {"1110090807", "070604020202", nullptr, "10090807", "070604030202", "020202040710",
                               "1010090807", "070604020405", "05060810", "10090808", "08070604", "04030204060811"};
    const char* romains[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int h = 0; h < 12; ++h)
        if (maisons[h]) contenu += QByteArray(romains[h]) + ":\r\n" + maisons[h] + "\r\n";
    EcrireForces0(contenu);
    int messages = 0;
    QString titre;
    Messages::Installer([&](const QString&, const QString& t, Messages::Boutons) {
        ++messages;
        titre = t;
        return Messages::Reponse::Ok;
    });
    FORCES::CalculerForces();
    FORCES::CalculerForces();
    Messages::Installer(nullptr);
    EXPECT_EQ(messages, 1);
    // The box is titled with the file and the key it lacks.
    EXPECT_TRUE(titre.endsWith(QStringLiteral("Forces0.dat : III"))) << titre.toStdString();
    // Sun: 1 + 2 + 3 + 5 + 6 (built-in sectors of III) - 3 + 1; Venus (also in III) as before.
    EXPECT_FLOAT_EQ(F(0), 15);
    EXPECT_FLOAT_EQ(F(3), 20);
    EXPECT_FLOAT_EQ(F(1), 22);
    // Start code 339 keeps the built-in tables.
    const Restaurer<int32_t> code(CodeDemarrage);
    CodeDemarrage = 339;
    FORCES::CalculerForces();
    EXPECT_FLOAT_EQ(F(0), 17);
}

// A planet's section is found under its abbreviation in the language of the texts, else under its
// name, else under the French abbreviation of the shipped file. Sun (95, house III, mansion 0,
// sector 6, feminine sign, speed 1): criteria 3-7 give 5 + 6 - 3 + 1 = 9 with the built-in house
// line; the section's Aries 1 and Cancer 2 (and house III 3 when read) replace criteria 1-3.
TEST_F(Forces, ThePlanetsSectionUnderItsAbbreviationInTheLanguageOfTheTexts)
{
    const auto abreviationAvant = OptionsVoisins::services.Abreviation;
    OptionsVoisins::services.Abreviation = [](int16_t n) {
        static const char* const codes[] = {"SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU"};
        return n >= 13 && n < 23 ? QString::fromLatin1(codes[n - 13]) : QString();
    };
    const QByteArray lignes = "010000020000000000000000\r\n000003000000000000000000\r\n";
    const QByteArray autres = "070000090000000000000000\r\n000009000000000000000000\r\n";
    QByteArray reste = "Sexe:\r\nMF-FMM7MFM\r\n3303333333\r\n";
    const char* maisons[12] = {"1110090807",   "070604020202", "02020204060810", "10090807",
                               "070604030202", "020202040710", "1010090807",     "070604020405",
                               "05060810",     "10090808",     "08070604",       "04030204060811"};
    const char* romains[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int h = 0; h < 12; ++h) reste += QByteArray(romains[h]) + ":\r\n" + maisons[h] + "\r\n";
    struct Cas {
        const char* fichier;
        float soleil;
    } cas[] = {
        // The English abbreviation is taken before the French one further down.
        {"SUN:\r\n", 1 + 2 + 3 + 9},
        // No section under the abbreviation: the name of the point in the interface's language.
        {"Soleil:\r\n", 1 + 2 + 3 + 9},
        // Only the French key of the shipped file: it still serves.
        {"SOL:\r\n", 1 + 2 + 3 + 9},
        // No section at all: the built-in lines.
        {"XYZ:\r\n", 17},
    };
    const Restaurer<QString> nom(NomsPoints[13]);
    NomsPoints[13] = QStringLiteral("Soleil");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        QByteArray contenu = QByteArray(c.fichier) + lignes + reste;
        if (QByteArray(c.fichier) == "SUN:\r\n") contenu += "SOL:\r\n" + autres;
        EcrireForces0(contenu);
        FORCES::CalculerForces();
        EXPECT_FLOAT_EQ(F(0), c.soleil);
        EXPECT_FLOAT_EQ(F(1), 22);
    }
    OptionsVoisins::services.Abreviation = abreviationAvant;
}

// The shipped Forces0.dat (written by the data generator from the built-in tables) gives the
// scores of the built-in tables, without any message.
TEST_F(Forces, TheShippedWeightsFileScoresAsTheBuiltInTables)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("Forces0.dat"),
                            DossierProgramme + QStringLiteral("Forces0.dat")));
    FORCES::OublierForces0();
    int messages = 0;
    Messages::Installer([&](const QString&, const QString&, Messages::Boutons) {
        ++messages;
        return Messages::Reponse::Ok;
    });
    FORCES::CalculerForces();
    Messages::Installer(nullptr);
    EXPECT_EQ(messages, 0);
    const float attendus[10] = {17, 22, 12, 20, 35, 26, 25, 23, 18, 4};
    for (int p = 0; p < 10; ++p) EXPECT_FLOAT_EQ(F(p), attendus[p]) << "planet " << p;
}

// Method 23 on the fixture chart. Major aspects (k = separation / 30 rounded half to even; orbs
// 10, -, 6, 8, 8, -, 10, the deviation strictly less):
//   Sun: Moon 55 (sext 5), Mercury 61, Venus 5, Uranus 91, Neptune 120 -> 5 (Pluto 66 dev 6: no)
//   Moon: Sun, Mercury 116, Venus 60, Saturn 95, Neptune 175, Pluto 121, MC 115 -> 7
//   Mercury: Sun, Moon, Venus 56, Jupiter 86, Neptune 59, Pluto 5 -> 6
//   Venus: Sun, Moon, Mercury, Uranus 86, Neptune 115, Pluto 61, MC 175, Asc 85 -> 8
//   Mars: Jupiter 60, Saturn 3, Uranus 116, Neptune 87 -> 4; Jupiter: Mercury, Mars, Saturn 63,
//   Uranus 56 -> 4; Saturn: Moon, Mars, Jupiter, Uranus 119, Neptune 90 -> 5; Uranus: Sun, Venus,
//   Mars, Jupiter, Saturn, Asc 171 -> 6; Neptune: Sun, Moon, Mercury, Venus, Mars, Saturn -> 6;
//   Pluto: Moon, Mercury, Venus, MC 124 -> 4.
// Criteria: Moon aspect 8.3 (Sun, Mercury, Venus, Saturn, Neptune, Pluto); five aspects 8.2 (Sun,
// Moon, Mercury, Venus, Saturn, Uranus, Neptune); Ascendant ruler (Aries: Mars) 7.6; house XII
// (mundane 330-360: the Moon at 345) 5.3; Descendant ruler (Libra: Venus) 5.2; Ascendant aspect
// 4.7 (Venus, Uranus); house IX centred 1.9: Placidus, the middle of IX (255-285) is 270 and no
// planet lies within 265-275; another system, mundane 250-260: Jupiter 252, Neptune 255.
TEST_F(Forces, CertifiedDominantOfTheFixtureChart)
{
    struct Cas {
        int16_t systeme;
        float attendus[10];
    } const cas[] = {
        {0, {16.5f, 13.5f, 16.5f, 26.4f, 7.6f, 0.0f, 16.5f, 12.9f, 16.5f, 8.3f}},
        {1, {16.5f, 13.5f, 16.5f, 26.4f, 7.6f, 1.9f, 16.5f, 12.9f, 18.4f, 8.3f}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.systeme);
        OptInt[1] = c.systeme;
        FORCES::ScoresCertifies();
        for (int p = 0; p < 10; ++p) EXPECT_NEAR(F(p), c.attendus[p], 1e-4) << "planet " << p;
    }
}

TEST(ForcesSecteur, StrictlyInsideTheForwardArc)
{
    struct {
        double debut, fin, x;
        bool dedans;
    } const cas[] = {{330, 360, 345, true}, {330, 360, 330, false}, {330, 360, 0, false}, {330, 360, 359.9, true},
                     {265, 275, 270, true}, {265, 275, 275, false}, {355, 5, 0, true},   {355, 5, 10, false}};
    for (const auto& c : cas) EXPECT_EQ(FORCES::EstDansSecteur(c.debut, c.fin, c.x), c.dedans) << c.x;
}

// Clusters: three planets of one sign each closer than the gap to the next.
TEST(ForcesAmas, ClustersOfThreePlanetsOrMoreInOneSign)
{
    struct {
        std::array<double, 10> l;
        float ecart;
        const char* amas;
    } const cas[] = {
        {{1, 9, 17, 100, 130, 160, 190, 220, 250, 280}, 10, "0003"},   // differences 8 and 8
        {{1, 9, 17, 100, 130, 160, 190, 220, 250, 280}, 8, ""},        // not closer than 8
        {{1, 9, 100, 130, 160, 190, 220, 250, 280, 310}, 10, ""},      // two planets
        {{25, 28, 31, 100, 130, 160, 190, 220, 250, 280}, 10, ""},     // across two signs
        {{0.5, 2, 4, 20, 22, 24, 190, 220, 250, 280}, 10, "00030003"}, // two clusters in Aries
        {{10, 50, 55, 58, 100, 130, 190, 220, 250, 280}, 10, "0103"},
    };
    for (const auto& c : cas) EXPECT_EQ(FORCES::AmasDeLongitudes(c.l, c.ecart), QString::fromLatin1(c.amas));
}

TEST(ForcesTables, CodesColumnsAndDignityWeights)
{
    EXPECT_EQ(FORCES::MethodeDeCode(87), -1);
    EXPECT_EQ(FORCES::MethodeDeCode(105), -1);
    EXPECT_EQ(FORCES::MethodeDeCode(88), 0);
    EXPECT_EQ(FORCES::MethodeDeCode(94), 18);
    EXPECT_EQ(FORCES::MethodeDeCode(102), 6);
    EXPECT_EQ(FORCES::PointDeColonneForce(0), -1);
    EXPECT_EQ(FORCES::PointDeColonneForce(19), -1);
    EXPECT_EQ(FORCES::PointDeColonneForce(12), 10);
    EXPECT_EQ(FORCES::PointDeColonneForce(13), 26);
    for (int16_t c : {1, 5, 10, 11, 12, 13, 14, 15, 16, 18})
        EXPECT_EQ(FORCES::IndexPointForce(FORCES::PointDeColonneForce(c)), c) << c;
    EXPECT_EQ(FORCES::IndexPointForce(20), 21);
    // Each planet's dignity weights total 3.
    for (int16_t p = 0; p <= 9; ++p) {
        float total = 0;
        for (int16_t s = 0; s < 12; ++s) total += FORCES::PoidsDignite(p, s);
        EXPECT_FLOAT_EQ(total, 3) << p;
    }
    EXPECT_FLOAT_EQ(FORCES::PoidsDignite(9, 7), 1.5f);
    EXPECT_FLOAT_EQ(FORCES::PoidsDignite(3, 11), 1.0f);
    QString s, m;
    FORCES::ScoreDignite(0, s, m);
    EXPECT_EQ(s, QStringLiteral("080001000801-4010301-500"));
    EXPECT_EQ(m, QStringLiteral("040000000400-3000000-200"));
    s = QStringLiteral("x");
    FORCES::ScoreDignite(10, s, m);
    EXPECT_EQ(s, QStringLiteral("x"));
}

TEST_F(Forces, RankingsKeepEqualScoresInOrder)
{
    ForcesPlanetes[0].fill(kSansForce);
    ForcesPlanetes[0][0] = 10;
    ForcesPlanetes[0][1] = 30;
    EXPECT_EQ(FORCES::ClasserPlanetesForces(0, 9), QStringLiteral("1023456789"));
    EXPECT_EQ(FORCES::ClasserPlanetesForces(1, 9), QStringLiteral("01 00 "));
    const float scores[10] = {5, 7, 7, 1, 9, 5, 0, 2, 3, 7};
    for (int p = 0; p < 10; ++p) ForcesPlanetes[0][size_t(p)] = scores[p];
    EXPECT_EQ(FORCES::ClasserPlanetesForces(0, 9), QStringLiteral("4129058736"));
    EXPECT_EQ(FORCES::ClasserPlanetesForces(1, 9).left(12), QStringLiteral("04 01 02 09 "));
}

TEST_F(Forces, DispatcherResetsStopsAndKeepsTheFourStrongest)
{
    // A method without a computation leaves every point without a score.
    for (int16_t m : {1, 7, 9, 10, 22}) {
        ForcesPlanetes[0].fill(3);
        OptInt[38] = m;
        FORCES::CalculerForces();
        for (int p = 0; p <= 46; ++p) ASSERT_EQ(F(p), kSansForce) << m << " " << p;
    }
    // No strengths for slot 1 of command 33: only the reset; slot 0 is untouched.
    {
        const Restaurer<int16_t> memo(CommandeMemorisee), slot(SlotCourant);
        CommandeMemorisee = 33;
        SlotCourant = 1;
        ForcesPlanetes[1].fill(3);
        ForcesPlanetes[0].fill(4);
        OptInt[38] = 0;
        FORCES::CalculerForces();
        EXPECT_EQ(ForcesPlanetes[1][0], kSansForce);
        EXPECT_EQ(ForcesPlanetes[1][47], 3);
        EXPECT_EQ(ForcesPlanetes[0][0], 4);
    }
    // The statistics of distributions keep the four strongest: Mars 35, Jupiter 26, Saturn 25,
    // Uranus 23.
    {
        const Restaurer<int16_t> precedente(CommandePrecedente);
        CommandePrecedente = 349;
        OptInt[38] = 0;
        FORCES::CalculerForces();
        for (int p = 0; p < 10; ++p) EXPECT_EQ(F(p) == -1, p != 4 && p != 5 && p != 6 && p != 7) << p;
    }
    // A method asked by number leaves the options as they were.
    OptInt[38] = 23;
    OptInt[51] = 1;
    FORCES::ForcesSelonMethode(0);
    EXPECT_EQ(OptInt[38], 23);
    EXPECT_EQ(OptInt[51], 1);
    EXPECT_FLOAT_EQ(F(4), 35);
}

// Method 2's angular score: Int(weight x 30 / e^(d / 15)) + 1 at the first angle within its limit
// (Ascendant and MC 30 degrees, weight 1.5; IC and Descendant 25, weight 1), d at least 5.
TEST(ForcesDomitude, AngularScoreByDistanceToTheAngles)
{
    struct {
        double mondaine;
        float score;
    } const cas[] = {
        {3, 33},     // d raised to 5: 45 / e^(1/3) = 32.24
        {45, 1},     // beyond every limit
        {290, 12},   // 20 from the MC: 45 / e^(4/3) = 11.86
        {100, 16},   // 10 from the IC: 30 / e^(2/3) = 15.40
        {205, 6},    // 25 from the Descendant: 30 / e^(5/3) = 5.66
        {206, 1},    // 26 from the Descendant, 64 from the MC
        {330, 7},    // 30 from the Ascendant: 45 / e^2 = 6.09
    };
    for (const auto& c : cas) EXPECT_EQ(FORCES::ScoreAngulaireDomitude(c.mondaine), c.score) << c.mondaine;
}

// Method 2: Sun and Moon 0.5 degree apart and no other aspect in the chart (the other planets
// placed outside every orb), every angular score C = 1. By hand, w = 6 and bonus 6:
//   pass 0 (B = C): A(Moon) = 6/30 x 1 + 6 = 6.2, A(Sun) = 6/30 x 1 + 1.5 = 1.7; B = 2.7, 7.2, 1 x 8;
//           S = 1 + 2.7 + 7.2 + 8 = 18.9
//   pass 1 (B x 100 / S: 14.2857, 38.0952, 5.29101): A(Moon) = 8.85714, A(Sun) = 9.11905;
//           B = 10.11905, 9.85714; S = 1 + 19.97619 + 8 x 5.29101 = 63.30423
//   pass 2 (B x 100 / S: 15.98479, 15.57107): A(Moon) = 9.19696, A(Sun) = 4.61421;
//           S = 1 + 4.61421 + 9.19696 = 14.81117
//   scores Int(100 A / S + C + 0.5): Sun Int(32.65) = 32, Moon Int(63.59) = 63, the others 1.
TEST(ForcesDomitude, SunMoonConjunctionSharesTheBonus)
{
    const std::array<double, 10> mondaines{45, 45, 45, 45, 45, 45, 45, 45, 45, 45};
    const std::array<double, 10> longitudes{0, 0.5, 226.8, 336.9, 324.1, 309.0, 258.9, 281.8, 31.2, 293.9};
    const FORCES::ResultatDomitude r = FORCES::CalculerDomitudeAspects(mondaines, longitudes);
    EXPECT_NEAR(r.aspects[0], 4.61421, 1e-3);
    EXPECT_NEAR(r.aspects[1], 9.19696, 1e-3);
    EXPECT_NEAR(r.somme, 14.81117, 1e-3);
    const float attendus[10] = {32, 63, 1, 1, 1, 1, 1, 1, 1, 1};
    for (size_t p = 0; p < 10; ++p) EXPECT_EQ(r.scores[p], attendus[p]) << p;
}

// Method 17's angle values: 1.5 x weight within 4 degrees, then falling to 0.75 x weight at 15.
TEST(ForcesForvic, AngleValues)
{
    struct {
        double d, poids, valeur;
    } const cas[] = {{2, 8, 12}, {4, 7, 10.5}, {10, 7, 7.6}, {15, 8, 6}, {15.01, 8, 0}, {9.5, 8, 9}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(FORCES::ValeurAngleForvic(c.d, c.poids), c.valeur) << c.d;
}

TEST(ForcesVitesse, BoundsOfThePlanets)
{
    float b = -1, h = -1;
    FORCES::BornesVitesse(10, b, h);
    EXPECT_EQ(b, -1);
    FORCES::BornesVitesse(2, b, h);
    EXPECT_FLOAT_EQ(b, 50.0f / 60);
    EXPECT_FLOAT_EQ(h, 1 + 40.0f / 60);
    FORCES::BornesVitesse(11, b, h);
    EXPECT_FLOAT_EQ(b, 0.37f);
    EXPECT_FLOAT_EQ(h, 0.74f);
}

}  // namespace

namespace {

// The dominants of a chart with three scored planets, worked by hand: the Sun 10 (15 Aries, house
// 1, on the MC in mundane position), the Moon 5 (10 Cancer, house 4, mundane 45), Mercury 2.5
// (20 Aries, house 1, mundane 180); the other planets shown with score 0; Ascendant in Leo, MC in
// Capricorn. Total 17.5, bonus 0.15 x 17.5 = 2.625; tallies: Aries 10 then 12.5 -> 12 (halves to
// even), Mercury 2.5 -> 2.
TEST(ForcesDominantes, SumsPercentagesAndEmphasis)
{
    FORCES::DonneesDominantes d;
    d.montre.fill(true);
    d.force = {10, 5, 2.5, 0, 0, 0, 0, 0, 0, 0};
    d.signe = {0, 3, 0, 6, 6, 6, 6, 6, 6, 6};
    d.maison = {1, 4, 1, 7, 7, 7, 7, 7, 7, 7};
    d.mondaine = {270, 45, 180, 200, 200, 200, 200, 200, 200, 200};
    d.longitude = {15, 100, 20, 190, 190, 190, 190, 190, 190, 190};
    d.signeAscendant = 4;
    d.signeMC = 9;
    const std::vector<double> V = FORCES::CalculerDominantes(d);
    struct {
        size_t i;
        double v;
        const char* quoi;
    } const cas[] = {
        {201, 10, "Sun"},
        {203, 2.5, "Mercury"},
        {101, 12.5, "Aries"},
        {104, 5, "Cancer"},
        {105, 2.625, "Leo: the Ascendant's bonus"},
        {110, 2.625, "Capricorn: the MC's bonus"},
        {211, 2.625, "bonus"},
        {1, 15.125, "fire"},
        {2, 2.625, "earth"},
        {3, 0, "air"},
        {4, 5, "water"},
        {8, 12.5, "Aries-Libra"},
        {5, 20.125, "cardinal: Aries, Cancer, Capricorn"},
        {151, 12.5, "house 1"},
        {154, 5, "house 4"},
        {55, 17.5, "angular houses"},
        {22, 15.125, "masculine signs"},
        {73, 12.5, "odd houses"},
        {26, 69, "fire %: 12 / 17.5"},
        {226, 57, "Sun %: 10 / 17.5"},
        {228, 11, "Mercury %: 2 / 17.5"},
        {126, 69, "Aries %"},
        {190, 20, "MC: the Sun on it, 2 x 10"},
        {188, 5, "Ascendant: Moon 45 away"},
        {191, 5, "IC: Moon 45 away"},
        {189, 5, "Descendant: Mercury on it"},
        {192, 20 * (75.0 / 90) + 5 * (70.0 / 90), "0 Aries: Sun 16.667 + Mercury 3.889"},
        {194, 20 * (15.0 / 90) + 10 * (80.0 / 90) + 5 * (20.0 / 90), "0 Cancer"},
        {193, 10 * (10.0 / 90), "0 Libra: Moon 80 away"},
        {195, 0, "0 Capricorn"},
    };
    for (const auto& c : cas) EXPECT_NEAR(V[c.i], c.v, 1e-9) << c.i << " " << c.quoi;
    // Start code 221: no bonus.
    d.sansBonus = true;
    const std::vector<double> W = FORCES::CalculerDominantes(d);
    EXPECT_EQ(W[105], 0);
    EXPECT_EQ(W[211], 0);
    // No score at all: only the planet, sign and house variables.
    d.force.fill(0);
    bool nul = false;
    const std::vector<double> Z = FORCES::CalculerDominantes(d, &nul);
    EXPECT_TRUE(nul);
    for (double x : Z) EXPECT_EQ(x, 0);
}

}  // namespace

namespace {

FORCES::PoidsForcesU PoidsEssai()
{
    FORCES::PoidsForcesU p;
    for (size_t s = 0; s < 6; ++s) {
        p.titres[s] = QStringLiteral("Section %1").arg(s);
        p.actifs[s] = int16_t(s % 2);
    }
    p.signesMaisons[0][3][0] = 7;      // the Sun in Cancer
    p.signesMaisons[16][11][1] = -4;   // the last column in house XII
    for (size_t k = 0; k < 33; ++k) p.lignes[1][k] = int16_t(k - 16);
    p.criteres[0] = {QStringLiteral("SOL en M10, LUN en S04"), QStringLiteral("00"), QStringLiteral("Soleil, Lune"),
                     QStringLiteral("Soleil"), QStringLiteral("5")};
    p.criteres[99] = {QStringLiteral("a\tb"), QStringLiteral("04"), QString(), QStringLiteral("Mars"),
                      QStringLiteral("-2")};
    return p;
}

// The weights file keeps every field through a save and a read, a query holding a comma
// included (TAB separators); a TAB inside a field is written as a blank.
TEST(ForcesUtilisateur, WeightsFileRoundTrip)
{
    const FORCES::PoidsForcesU p = PoidsEssai();
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/ForcesU.dat");
    ASSERT_TRUE(FORCES::EcrireForcesU(chemin, p));
    FORCES::PoidsForcesU lu;
    ASSERT_TRUE(FORCES::LireForcesU(chemin, lu));
    EXPECT_EQ(lu.titres, p.titres);
    EXPECT_EQ(lu.actifs, p.actifs);
    EXPECT_EQ(lu.signesMaisons, p.signesMaisons);
    EXPECT_EQ(lu.lignes, p.lignes);
    EXPECT_EQ(lu.criteres[0], p.criteres[0]);
    EXPECT_EQ(lu.criteres[99][0], QStringLiteral("a b"));
    EXPECT_EQ(lu.criteres[99][4], QStringLiteral("-2"));
    // A failed save reports it and leaves the previous file.
    QString erreur;
    EXPECT_FALSE(FORCES::EcrireForcesU(dossier.path() + QStringLiteral("/absent/ForcesU.dat"), p, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    FORCES::PoidsForcesU rien;
    EXPECT_FALSE(FORCES::LireForcesU(dossier.path() + QStringLiteral("/autre.dat"), rien));
}

// Files of the earlier layout ("," separators) are read; a short line leaves its missing weights
// at 0, an inactive section keeps its weights, lines outside a section are skipped.
TEST(ForcesUtilisateur, EarlierLayoutAndShortLines)
{
    QByteArray t = "bruit\r\n#PLA SIG\r\nPlanetes en signe\r\n1\r\n";
    for (int r = 0; r < 12; ++r) t += r == 3 ? "Can ,7,0,2\r\n" : "x,1\r\n";
    t += "#PLA ANG 000\r\nAngles\r\n0\r\n10,5,0,0,3\r\n#LAA REQ\r\nCriteres\r\n1\r\nCritere 1 ,SOL en "
         "M10,00,Soleil,Soleil,5\r\n";
    const FORCES::PoidsForcesU p = FORCES::AnalyserForcesU(t);
    EXPECT_EQ(p.titres[0], QStringLiteral("Planetes en signe"));
    EXPECT_EQ(p.actifs[0], 1);
    EXPECT_EQ(p.signesMaisons[0][3][0], 7);
    EXPECT_EQ(p.signesMaisons[2][3][0], 2);
    EXPECT_EQ(p.signesMaisons[3][3][0], 0);
    EXPECT_EQ(p.signesMaisons[0][0][0], 1);
    EXPECT_EQ(p.actifs[4], 0);
    EXPECT_EQ(p.lignes[2][0], 10);
    EXPECT_EQ(p.lignes[2][4], 3);
    EXPECT_EQ(p.lignes[2][5], 0);
    EXPECT_EQ(p.criteres[0][0], QStringLiteral("SOL en M10"));
    EXPECT_EQ(p.criteres[0][4], QStringLiteral("5"));
    EXPECT_EQ(p.criteres[1][1], QString());
}

// Method 15 on the fixture chart: the Sun in Cancer gets the sign weight 7; the angles section
// gives 4 within 30 degrees of the Ascendant (15 Aries): the Moon at 40. Without the file the
// method is not available, the missing file is reported once (not at each computation) and no
// point is scored.
TEST_F(Forces, UserMethodScoresTheActiveSections)
{
    QTemporaryDir documents;
    const Restaurer<QString> dossier(DossierDocuments);
    DossierDocuments = documents.path() + QLatin1Char('/');
    OptInt[38] = 15;
    int messages = 0;
    Messages::Installer([&](const QString&, const QString&, Messages::Boutons) {
        ++messages;
        return Messages::Reponse::Ok;
    });
    EXPECT_FALSE(FORCES::MethodeDisponible(15));
    FORCES::CalculerForces();
    FORCES::CalculerForces();
    EXPECT_EQ(messages, 1);
    for (int p = 0; p <= 46; ++p) EXPECT_EQ(F(p), kSansForce) << p;

    FORCES::PoidsForcesU poids;
    poids.actifs = {1, 0, 0, 0, 1, 0};
    poids.signesMaisons[0][3][0] = 7;
    poids.signesMaisons[1][3][1] = 9;   // inactive houses section
    poids.lignes[2][0] = 30;
    poids.lignes[2][1] = 4;
    ASSERT_TRUE(QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options")));
    ASSERT_TRUE(FORCES::EcrireForcesU(FORCES::CheminForcesU(), poids));
    EXPECT_TRUE(FORCES::MethodeDisponible(15));
    FORCES::CalculerForces();
    Messages::Installer(nullptr);
    EXPECT_EQ(messages, 1);
    EXPECT_FLOAT_EQ(F(0), 7);
    EXPECT_FLOAT_EQ(F(1), 4);
    for (int p = 2; p <= 9; ++p) EXPECT_FLOAT_EQ(F(p), 0) << p;
    EXPECT_EQ(F(19), kSansForce);
}

// Method 5: with Taurus rising (ruler Venus, one point), Mars 1 degree from Jupiter gives 3 to
// each, the Sun square Saturn gives 3 to Saturn only; no other pair is within 12 degrees of a
// conjunction or opposition or 6 of a square or trine, and no planet within 12 of an angle.
TEST_F(Forces, MirvaultAnglesAndAspects)
{
    Cuspes(45);
    Placer(20, 45, 0, 0);
    const double l[10] = {150.5, 263.0, 14.5, 164.0, 208.5, 209.5, 60.5, 291.0, 277.5, 0.0};
    for (int p = 0; p < 10; ++p) Placer(p, l[p], 0, 0);
    OptInt[38] = 5;
    FORCES::CalculerForces();
    const float attendus[10] = {0, 0, 0, 1, 3, 3, 3, 0, 0, 0};
    for (int p = 0; p < 10; ++p) EXPECT_FLOAT_EQ(F(p), attendus[p]) << p;
}

}  // namespace

namespace {

// Method 21's angularity: a planet exactly 10 degrees from the Ascendant (15 Aries) or from the
// Milieu Ecliptique 90 degrees before it gains a point that it loses 0.01 degree farther; the
// other planets keep their scores (Neptune's aspects are the same at both places).
TEST_F(Forces, AngularityWithinTenDegreesOfTheAscendantOrTheMilieuEcliptique)
{
    OptInt[38] = 21;
    for (const auto& [dedans, dehors] : {std::pair{5.0, 4.99}, std::pair{275.0, 274.99}}) {
        SCOPED_TRACE(dedans);
        Placer(8, dedans, 0.01, 0);
        FORCES::CalculerForces();
        const auto avec = ForcesPlanetes[0];
        Placer(8, dehors, 0.01, 0);
        FORCES::CalculerForces();
        EXPECT_NEAR(avec[8] - F(8), 1.0, 1e-5);
        for (int p = 0; p < 8; ++p) EXPECT_FLOAT_EQ(avec[size_t(p)], F(p)) << p;
    }
}

}  // namespace

}  // namespace essai_forces
