// Strengths method 13: its criteria one by one (the Part's worked bounds and weights), the rulers
// of the degrees of the shipped MaitDeg.dat against the program's own table of the Egyptian terms,
// and the method unavailable without MaitDeg.dat, whose absence is said once.

#include "FixtureRegles.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ForcesLossand.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_test_forces_lossand {

namespace {

TEST(ForcesLossand, ConjunctionBands)
{
    struct Cas {
        int cible;
        double d;
        float poids;
    } cas[] = {{0, 5.0, 4.0f},   {0, 12.0, 3.0f},  {0, 20.0, 2.0f},   {0, 20.01, 0.0f}, {1, 4.0, 3.0f},
               {1, 19.0, 1.5f},  {2, 5.01, 1.5f},  {2, 20.0, 0.5f},   {3, 10.0, -1.0f}, {3, 10.01, 0.0f},
               {3, 1.0, -2.0f},  {4, 10.0, 2.0f},  {4, 15.0, 1.0f},   {4, 15.01, 0.0f}};
    for (const Cas& c : cas) EXPECT_FLOAT_EQ(LOSSANE::PoidsConjonction(c.cible, c.d), c.poids) << c.cible << " " << c.d;
}

// Aspects by the three divisions: a 45 or 135 degree aspect within 1.5 degrees with a luminary
// scores 0.75 x (12 - orb) / 12; between other planets any scoring aspect is 0.25, a 150 degree
// aspect only within 3 degrees.
TEST(ForcesLossand, AspectsWithADecreasingOrb)
{
    struct Cas {
        double d;
        bool lumineux;
        float poids;
        int nombre;
    } cas[] = {{46.0, true, 0.75f * 11.0f / 12.0f, 1}, {135.0, true, 0.75f, 1},  {47.0, true, 0.0f, 0},
               {0.0, true, 3.0f, 1},                   {92.0, true, 2.0f * 10.0f / 12.0f, 1},
               {178.0, true, 2.5f * 10.0f / 12.0f, 1}, {153.0, true, 1.5f * 9.0f / 12.0f, 1},
               {154.0, false, 0.0f, 0},                {153.0, false, 0.25f, 1}, {70.0, false, 0.5f, 2},
               {100.0, false, 0.25f, 1},               {20.0, false, 0.25f, 1}};
    for (const Cas& c : cas) {
        int n = -1;
        EXPECT_NEAR(LOSSANE::PoidsAspect(c.d, c.lumineux, &n), c.poids, 1e-5) << c.d << " " << c.lumineux;
        EXPECT_EQ(n, c.nombre) << c.d << " " << c.lumineux;
    }
}

TEST(ForcesLossand, PolaritySpeedMansionsDayAndHour)
{
    EXPECT_FLOAT_EQ(LOSSANE::PoidsPolarite(0, 0, 1), 1.5f);    // Sun in Aries, house I
    EXPECT_FLOAT_EQ(LOSSANE::PoidsPolarite(0, 1, 2), -1.0f);   // Sun in Taurus, house II
    EXPECT_FLOAT_EQ(LOSSANE::PoidsPolarite(1, 1, 2), 1.5f);    // Moon in Taurus, house II
    EXPECT_FLOAT_EQ(LOSSANE::PoidsPolarite(11, 0, 3), -1.0f);  // Ceres in Aries, house III
    EXPECT_FLOAT_EQ(LOSSANE::PoidsPolarite(4, 0, 2), 0.0f);    // mixed
    // Mercury's bounds 50/60 and 1 + 40/60 degrees a day.
    const struct {
        float v, poids;
    } vitesses[] = {{-0.9f, -2.0f}, {-0.5f, -1.0f}, {-0.4f, 0.0f}, {0.8f, 0.0f}, {1.0f, 0.5f}, {1.7f, 1.0f}};
    for (const auto& c : vitesses) EXPECT_FLOAT_EQ(LOSSANE::PoidsVitesse(2, c.v), c.poids) << c.v;
    EXPECT_FLOAT_EQ(LOSSANE::PoidsMansion(0, 5.0), 1.5f);
    EXPECT_FLOAT_EQ(LOSSANE::PoidsMansion(0, 95.0), 1.5f);
    EXPECT_FLOAT_EQ(LOSSANE::PoidsMansion(1, 5.0), 0.0f);
    EXPECT_FLOAT_EQ(LOSSANE::PoidsMansion(1, 15.0), 1.5f);    // second mansion: the Moon
    EXPECT_EQ(LOSSANE::PlaneteDuJour(0), 0);                   // Sunday: the Sun
    EXPECT_EQ(LOSSANE::PlaneteDuJour(6), 6);                   // Saturday: Saturn
    EXPECT_EQ(LOSSANE::PlaneteDuJour(3), 2);                   // Wednesday: Mercury
    EXPECT_EQ(LOSSANE::PointDeLHeure(12.5), 0);                // 12:30: letter A, the Sun
    EXPECT_EQ(LOSSANE::PointDeLHeure(0.0), 7);                 // letter H: Uranus
    EXPECT_EQ(LOSSANE::PointDeLHeure(10.0), 15);               // letter P: point 15
    EXPECT_EQ(LOSSANE::PointDeLHeure(24.0), -1);
}

// Rulership by sign with the factory tables (domicile, second domicile, exaltation), and the
// scaling of the house and sidereal rows.
TEST(ForcesLossand, SignRulershipAndItsRows)
{
    const QString d = QStringLiteral("050403020103041006070809"), s = QStringLiteral("000000000000000500000706"),
                  e = QStringLiteral("0102..06..0307....05..04");
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(4, 0, d, s, e), 4.0f);     // Mars in Aries
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(6, 0, d, s, e), -1.5f);    // Saturn in Aries (fall)
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(0, 0, d, s, e), 1.5f);     // the Sun exalted
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(3, 0, d, s, e), -4.0f);    // Venus in exile
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(4, 7, d, s, e), 2.0f);   // Mars in Scorpio: second ruler
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(4, 6, d, s, e), -4.0f);  // Mars in Libra: exile
    EXPECT_FLOAT_EQ(LOSSANE::ScoreMaitrise(5, 4, d, s, e), 0.75f);    // Jupiter in Leo: trine to Sagittarius
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(0, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(1, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(2, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(2, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(2, 1.5f), 0.0f);
    EXPECT_FLOAT_EQ(LOSSANE::EchelleMaitrise(3, -4.0f), -4.0f);
}

// The shipped file rules each degree by its Egyptian term: the same planet as the program's table
// of the terms (system 0) at the middle of every degree.
TEST(ForcesLossand, TheRulersOfTheDegreesAreTheEgyptianTerms)
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("MaitDeg.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    ASSERT_EQ(octets.size(), 6 * 360);
    const std::array<int16_t, 360> m = LOSSANE::LireMaitresDegres(octets);
    for (int g = 0; g < 360; ++g) {
        int32_t debut = 0, fin = 0;
        const int16_t terme = I8::MaitreDuTerme(false, (g + 0.5) * 0.017453292519943306, 0, debut, fin);
        EXPECT_EQ(m[size_t(g)], terme) << g;
    }
    // A short file leaves its missing degrees without a ruler.
    const std::array<int16_t, 360> court = LOSSANE::LireMaitresDegres(octets.left(6 * 10 + 1));
    EXPECT_EQ(court[9], m[9]);
    EXPECT_EQ(court[10], -1);
    EXPECT_EQ(court[359], -1);
}

class ForcesLossandDossier : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_programme = DossierProgramme;
        DossierProgramme = m_dossier.path() + QLatin1Char('/');
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptStr[10] = QString(47, QLatin1Char('2'));
        m_forces = ForcesPlanetes;
    }
    void TearDown() override
    {
        ForcesPlanetes = m_forces;
        DossierProgramme = m_programme;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        FixtureRegles::TearDown();
    }
    QTemporaryDir m_dossier;
    QString m_programme;
    TableForces m_forces;
};

TEST_F(ForcesLossandDossier, WithoutItsRulersOfTheDegreesTheMethodIsUnavailableAndSaidOnce)
{
    EXPECT_FALSE(FORCES::MethodeDisponible(13));
    int messages = 0;
    Messages::Installer([&](const QString&, const QString& titre, Messages::Boutons) {
        if (titre == QStringLiteral("MaitDeg.dat")) ++messages;
        return Messages::Reponse::Ok;
    });
    for (int i = 0; i < 3; ++i) {
        SlotCourant = 0;
        LOSSANE::DominantesLossand();
    }
    Messages::Installer(nullptr);
    EXPECT_EQ(messages, 1);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("MaitDeg.dat"),
                            DossierProgramme + QStringLiteral("MaitDeg.dat")));
    EXPECT_TRUE(FORCES::MethodeDisponible(13));
}

}  // namespace

}  // namespace essai_test_forces_lossand
