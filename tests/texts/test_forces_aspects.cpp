// Strengths method 16 (the study engine's weighing): its separation measure, its rulers and chain
// heads, and its edge cases on a hand-built chart, each read as the difference the rule makes to
// one planet between two charts that differ in that one respect.

#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Forces.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "texts/EtudeForcesAspects.h"

#include <array>
#include <cmath>

namespace essai_test_forces_aspects {

namespace {

constexpr double kDegre = Vb::Degre;   // the program's own degree

TEST(ForcesAspectsMesures, SeparationInUnitsOfThirtyDegrees)
{
    struct Cas {
        double a, b;       // degrees
        int g;             // nearest multiple of 30 degrees
        double orbe;       // degrees from it
    } cas[] = {{2, 0, 0, 2},       {0, 2, 0, 2},        {63.5, 0, 2, 3.5},   {93.5, 0, 3, 3.5},
               {359, 1, 0, 2},     {181, 0, 6, 1},      {15, 0, 1, 15},      {14.9, 0, 0, 14.9},
               {200, 10, 6, 10},   {135, 0, 5, 15},     {45, 0, 2, 15}};
    for (const Cas& c : cas) {
        const ZV::SeparationVossel s = ZV::SeparerVossel(c.a * kDegre, c.b * kDegre);
        EXPECT_EQ(s.g, c.g) << c.a << " " << c.b;
        EXPECT_NEAR(s.orbe, c.orbe, 1e-4) << c.a << " " << c.b;
    }
}

TEST(ForcesAspectsMesures, RulersAndChainHeads)
{
    // Primary rulers Aries to Pisces, and the three second rulers.
    const int16_t primaires[12] = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
    for (int16_t s = 0; s < 12; ++s) {
        EXPECT_EQ(ZV::MaitreVossel(s, true), primaires[s]) << s;
        EXPECT_EQ(ZV::MaitreVossel(int16_t(s + 12), true), primaires[s]) << s;
        EXPECT_EQ(ZV::MaitreVossel(s, false), s == 7 ? 4 : s == 10 ? 6 : s == 11 ? 5 : -1) << s;
    }
    EXPECT_EQ(ZV::MaitreVossel(-1, true), 8);   // before Aries: Pisces
    // Sun in Leo rules itself; every other chain runs into Mercury and Venus ruling each other
    // (Mercury in Libra, Venus in Gemini), whose first repeated ruler is Mercury for a chain that
    // enters at Venus and Venus for one that enters at Mercury: heads 00, 02, 03, each once.
    const int16_t maitres[10] = {0, 0, 3, 2, 3, 2, 2, 0, 3, 2};
    EXPECT_EQ(ZV::AmontChainesMaitrises(maitres), QStringLiteral(" 00 02 03"));
    // A chain that meets a planet without a ruler gives no head.
    const int16_t sansTete[10] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(ZV::AmontChainesMaitrises(sansTete), QString());
}

// The chart: equal houses from 0 Aries, the Ascendant at 0 Aries, the MC at 0 Capricorn; the
// planets placed so that the case's change crosses no other rule's bound.
class ForcesAspectsCarte : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        m_options = {OptStr[10], OptStr[11]};
        m_maisons = OptInt[1];
        m_slot = SlotCourant;
        m_sexe = ComplementsSlot[0].Sexe;
        m_code = CodeDemarrage;
        OptInt[1] = 0;
        CommandeCarte = 78;
        SlotCourant = 0;
        ModeGrilleForces = false;
        for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = 30.0 * double(h) * kDegre;
        const double planetes[10] = {100, 230, 2, 300, 245, 35, 163.5, 115, 280, 215};
        for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = planetes[p] * kDegre;
        Angles(0);
        ComplementsSlot[0].Sexe = QStringLiteral("M");
    }
    void TearDown() override
    {
        OptStr[10] = m_options[0];
        OptStr[11] = m_options[1];
        OptInt[1] = m_maisons;
        SlotCourant = m_slot;
        ComplementsSlot[0].Sexe = m_sexe;
        CodeDemarrage = m_code;
        DossiersTextes::TearDown();
    }
    static void Angles(double ascendant)
    {
        LongitudePoint[0][20] = ascendant * kDegre;
        LongitudePoint[0][22] = std::fmod(ascendant + 180.0, 360.0) * kDegre;
        LongitudePoint[0][19] = 270.0 * kDegre;
        LongitudePoint[0][21] = 90.0 * kDegre;
    }
    static std::array<float, 10> Scores()
    {
        ForcesPlanetes[0].fill(kSansForce);
        ZV::ForcesAspects();
        std::array<float, 10> f{};
        for (size_t p = 0; p < 10; ++p) f[p] = ForcesPlanetes[0][p];
        return f;
    }
    // The difference a change makes to every planet's score.
    static std::array<float, 10> Ecart(const std::function<void()>& avant, const std::function<void()>& apres)
    {
        avant();
        const std::array<float, 10> a = Scores();
        apres();
        const std::array<float, 10> b = Scores();
        std::array<float, 10> d{};
        for (size_t p = 0; p < 10; ++p) d[p] = b[p] - a[p];
        return d;
    }
    std::array<QString, 2> m_options;
    int16_t m_maisons = 0, m_slot = 0;
    int32_t m_code = 0;
    QString m_sexe;
};

TEST_F(ForcesAspectsCarte, EachRuleChangesOnlyWhatItScores)
{
    struct Cas {
        const char* regle;
        std::function<void()> avant, apres;
        std::array<float, 10> ecart;
    } cas[] = {
        // Mercury 2.5 then exactly 2 degrees from the Ascendant: 12 then 15 points.
        {"a separation equal to the orb counts for that orb", [] { LongitudePoint[0][2] = 2.5 * kDegre; },
         [] { LongitudePoint[0][2] = 2.0 * kDegre; }, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
        // Saturn 3.5 degrees past the Sun's sextile, then past its square: 0 then 1 point from
        // the Sun's aspects (both within the orb of criterion 9). At its second place Saturn also
        // opposes Mercury within 12 degrees (1 point each) and, as the ruler of the MC's sign,
        // stands 13.5 degrees from the Descendant (3 points).
        {"a sextile counts only within the first orb", [] { LongitudePoint[0][6] = 163.5 * kDegre; },
         [] { LongitudePoint[0][6] = 193.5 * kDegre; }, {0, 0, 1, 0, 0, 0, 5, 0, 0, 0}},
        // The Ascendant at 5 then 4.9 degrees of Taurus: the ruler of Aries (Mars) gains 12.
        {"an Ascendant within 5 degrees of its sign's start", [] { Angles(35.0); }, [] { Angles(34.9); },
         {0, 0, 0, 0, 12, 0, 0, 0, 0, 0}},
        // The Moon 4 degrees from Mercury: 5 in a man's chart, 8 in a woman's.
        {"the Moon's conjunction in a woman's chart",
         [] {
             LongitudePoint[0][1] = 6.0 * kDegre;
             ComplementsSlot[0].Sexe = QStringLiteral("M");
         },
         [] { ComplementsSlot[0].Sexe = QStringLiteral("F"); }, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SetUp();
        const std::array<float, 10> d = Ecart(c.avant, c.apres);
        for (size_t p = 0; p < 10; ++p) EXPECT_EQ(d[p], c.ecart[p]) << c.regle << ", planet " << p;
        TearDown();
    }
}

TEST_F(ForcesAspectsCarte, TheOptionsAreGivenBackAndUnshownPointsKeepNoScore)
{
    const QString points10 = OptStr[10], points11 = OptStr[11];
    const std::array<float, 10> f = Scores();
    EXPECT_EQ(OptStr[10], points10);
    EXPECT_EQ(OptStr[11], points11);
    EXPECT_EQ(OptInt[1], 0);
    for (size_t p = 0; p < 10; ++p) EXPECT_NE(f[p], kSansForce) << p;
    // Points beyond the planets are not scored.
    for (size_t p = 10; p <= 46; ++p) EXPECT_EQ(ForcesPlanetes[0][p], kSansForce) << p;
}

// Under start code 502 the criteria of the angles and the houses are left out: the Ascendant's
// ruler (Mars) loses its 12 (criterion 1) and 8 (criterion 10) points and nothing it owes to the
// others' criteria.
TEST_F(ForcesAspectsCarte, WithoutTheAnglesAndHouses)
{
    Angles(60.0);   // Gemini 0: its ruler Mercury, near Taurus (Venus)
    const std::array<float, 10> tous = Scores();
    CodeDemarrage = 502;
    const std::array<float, 10> partiels = Scores();
    EXPECT_LT(partiels[2], tous[2]);
    EXPECT_LE(partiels[3], tous[3] - 12);
    for (size_t p = 0; p < 10; ++p) EXPECT_LE(partiels[p], tous[p]) << p;
}

}  // namespace

}  // namespace essai_test_forces_aspects
