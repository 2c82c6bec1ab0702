// Indian rules: the divisional signs, the nakshatras and their sub-lords and the Vimshottari
// periods, against the classical tables.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/Indien.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace essai_indien {

namespace {

// Indian indexes.
constexpr int16_t kSoleil = 0, kLune = 1, kMars = 2, kMercure = 3, kJupiter = 4, kVenus = 5, kSaturne = 6,
                  kRahu = 7, kKetu = 8;

class Indien : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_code = CodeDemarrage;
        m_hora = OptInt[258];
        CodeDemarrage = 0;
        OptInt[258] = 0;
    }
    void TearDown() override
    {
        CodeDemarrage = m_code;
        OptInt[258] = m_hora;
    }

private:
    int32_t m_code = 0;
    int16_t m_hora = 0;
};

// The sixteen vargas (shodasavarga) of Brihat Parasara Hora Sastra, ch. 6, applied by hand (signs
// 0 Aries .. 11 Pisces): hora Sun/Leo then Moon/Cancer in odd signs, reversed in even; drekkana
// the 1st, 5th, 9th; chaturthamsa 1st, 4th, 7th, 10th; saptamsa from the sign (odd) or the 7th
// (even); navamsa from the sign (movable), the 9th (fixed), the 5th (dual); dasamsa from the sign
// (odd) or the 9th (even); dwadasamsa from the sign; shodasamsa and akshavedamsa from Aries, Leo,
// Sagittarius (movable, fixed, dual); vimsamsa from Aries, Sagittarius, Leo; siddhamsa from Leo
// (odd) or Cancer (even); bhamsa from Aries, Cancer, Libra, Capricorn (fire, earth, air, water);
// trimsamsa Aries 5, Aquarius 5, Sagittarius 8, Gemini 7, Libra 5 degrees in odd signs, Taurus 5,
// Virgo 7, Pisces 8, Capricorn 5, Scorpio 5 in even; khavedamsa from Aries (odd) or Libra (even);
// shashtiamsa from the sign.
TEST_F(Indien, TheSixteenDivisionalSignsOfAFewLongitudes)
{
    constexpr std::array<int, 16> kDivisions{1, 2, 3, 4, 7, 9, 10, 12, 16, 20, 24, 27, 30, 40, 45, 60};
    struct Cas { double longitude; std::array<int, 16> signes; };
    const Cas cas[] = {
        {8.1, {0, 4, 0, 3, 1, 2, 2, 3, 4, 5, 10, 7, 10, 10, 0, 4}},
        {41.3, {1, 3, 5, 4, 9, 0, 0, 5, 10, 3, 0, 1, 5, 9, 8, 11}},
        {77.7, {2, 3, 6, 8, 6, 11, 7, 9, 5, 3, 6, 9, 8, 11, 10, 1}},
        {101.9, {3, 3, 7, 6, 11, 6, 2, 7, 6, 7, 0, 7, 5, 9, 5, 2}},
        {146.2, {4, 3, 0, 1, 10, 7, 0, 2, 5, 1, 0, 11, 6, 10, 7, 8}},
        {200.9, {6, 3, 2, 0, 10, 0, 0, 2, 11, 1, 8, 0, 2, 3, 7, 11}},
        {263.4, {8, 3, 4, 5, 1, 7, 3, 5, 8, 7, 10, 9, 2, 7, 7, 6}},
        {333.3, {11, 3, 11, 11, 5, 3, 8, 0, 9, 6, 5, 11, 1, 10, 0, 5}},
    };
    for (const Cas& c : cas)
        for (size_t i = 0; i < kDivisions.size(); ++i) {
            const double v = HI::LongitudeVarga(c.longitude, kDivisions[i]);
            EXPECT_GE(v, 0.0);
            EXPECT_LT(v, 360.0);
            EXPECT_EQ(int(std::floor(v / 30)), c.signes[i]) << c.longitude << " D" << kDivisions[i];
            // The tables' own sign of the divisions they show.
            int16_t hora = -1;
            const int16_t s = HI::SigneVargaPlanete(int16_t(kDivisions[i]), c.longitude, hora);
            if (kDivisions[i] == 2) EXPECT_EQ(hora, c.signes[i] == 4 ? kSoleil : kLune) << c.longitude;
            else if (s >= 0) { EXPECT_EQ(s, c.signes[i]) << c.longitude << " D" << kDivisions[i]; }
        }
}

// Harmonic charts: a whole factor keeps the point at the same proportion of its part, so that the
// plain harmonics are f x L reduced to 360; a factor that is not whole is f x L itself (formerly the
// factor was rounded to the even whole number: 1.5 at 359 degrees gave 193.5 for 178.5).
TEST_F(Indien, HarmonicsAreTheFactorTimesTheLongitudeReducedTo360)
{
    struct Cas { double longitude, facteur, attendu; };
    const Cas cas[] = {
        {10, 9, 90}, {45, 9, 45}, {359, 1.5, 178.5}, {250, 2.5, 265}, {100, 0.5, 50}, {359.5, 7, 356.5},
        {123.4, 1, 123.4}, {-30, 1, 330}, {370, 1, 10}, {360000, 9, 0}, {360360, 16, 0}, {7, 30, 312},
        {40, 2, 110}, {50, 2, 130}, {35, 10, 320},
    };
    for (const Cas& c : cas) EXPECT_NEAR(HI::LongitudeVarga(c.longitude, c.facteur), c.attendu, 1e-9)
        << c.longitude << " x " << c.facteur;
}

// The alternative hora (option 258): the Sun's hora of Aries goes to Scorpio (Mars), the Moon's of
// Taurus to Taurus (Venus); the divisional chart 2 is then "-2".
TEST_F(Indien, TheAlternativeHoraAndTheListOfTheTwentyCharts)
{
    EXPECT_EQ(int(HI::LongitudeVarga(5, -2) / 30), 7);
    EXPECT_EQ(int(HI::LongitudeVarga(20, -2) / 30), 0);
    EXPECT_EQ(int(HI::LongitudeVarga(35, -2) / 30), 1);
    EXPECT_EQ(int(HI::LongitudeVarga(95, -2) / 30), 3);
    const std::array<int16_t, 22> attendu{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 24, 27, 30, 40, 45, 60, 0};
    for (int16_t n = 0; n <= 21; ++n) EXPECT_EQ(HI::DivisionVarga(n), attendu[size_t(n)]) << n;
    OptInt[258] = 1;
    EXPECT_EQ(HI::DivisionVarga(2), -2);
}

// Nakshatras of 13 deg 20': Aswini from 0 deg, Revati up to 360; their lords Ketu, Venus, Sun, Moon,
// Mars, Rahu, Jupiter, Saturn, Mercury three times over (the Vimshottari order). The sub-lords: the
// nakshatra shared in proportion to the periods from its own lord, as in the Krishnamurti tables of
// sub-lords (Aswini: Ketu to 0 deg 46' 40", Venus to 3 deg 00', Sun to 3 deg 40', Moon to
// 4 deg 46' 40", Mars to 5 deg 33' 20", Rahu to 7 deg 33' 20", Jupiter to 9 deg 20', Saturn to
// 11 deg 26' 40", Mercury to 13 deg 20'; Bharani: Venus to 15 deg 33' 20", then the Sun).
TEST_F(Indien, NakshatrasTheirLordsAndSubLords)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    EXPECT_EQ(HI::NomNakshatra(HI::Nakshatra(0.0)), QStringLiteral("Aswini"));
    EXPECT_EQ(HI::NomNakshatra(HI::Nakshatra(359.99)), QStringLiteral("Revati"));
    EXPECT_EQ(HI::Nakshatra(13.33), 0);
    EXPECT_EQ(HI::Nakshatra(13.34), 1);
    EXPECT_EQ(HI::Nakshatra(-0.5), 26);
    struct Cas { double longitude; int16_t maitre, sous; };
    const Cas cas[] = {
        {0.0, kKetu, kKetu},    {0.77, kKetu, kKetu},    {0.8, kKetu, kVenus},        {2.99, kKetu, kVenus},
        {3.01, kKetu, kSoleil}, {4.7, kKetu, kLune},     {5.5, kKetu, kMars},         {7.5, kKetu, kRahu},
        {9.3, kKetu, kJupiter}, {11.4, kKetu, kSaturne}, {13.3, kKetu, kMercure},     {13.0 + 1.0 / 3, kVenus, kVenus},
        {15.5, kVenus, kVenus}, {15.6, kVenus, kSoleil}, {27.0, kSoleil, kSoleil},    {120.0, kKetu, kKetu},
        {240.5, kKetu, kKetu},  {253.4, kVenus, kVenus}, {359.9, kMercure, kSaturne},
    };
    for (const Cas& c : cas) {
        const HI::MaitreSousMaitre m = HI::MaitresNakshatra(c.longitude);
        EXPECT_EQ(m.maitre, c.maitre) << c.longitude;
        EXPECT_EQ(m.sousMaitre, c.sous) << c.longitude;
        EXPECT_EQ(HI::OrdrePlanetesIndiennes(m.maitre), HI::PointMaitreNakshatra(HI::Nakshatra(c.longitude)));
    }
    EXPECT_EQ(HI::OrdrePlanetesIndiennes(-1), 20);
    EXPECT_EQ(HI::OrdrePlanetesIndiennes(9), 20);
    EXPECT_EQ(HI::OrdrePlanetesIndiennes(11), 0);
}

// Vimshottari dasa (Brihat Parasara Hora Sastra, ch. 46): Ketu 7, Venus 20, Sun 6, Moon 10, Mars 7,
// Rahu 18, Jupiter 16, Saturn 19, Mercury 17 years. The Moon at 100 deg stands halfway through
// Pushya (93 deg 20' to 106 deg 40', Saturn's): 9.5 years of Saturn remain at birth, then Mercury
// at 9.5 years, Ketu 26.5, Venus 33.5, Sun 53.5, Moon 59.5, Mars 69.5, Rahu 76.5, Jupiter 94.5, the
// cycle ending at 110.5 years (years of 365.25 days).
TEST_F(Indien, VimshottariPeriodsFromTheMoonsNakshatra)
{
    constexpr double kNaissance = 2451545.0;
    constexpr double kAn = 365.25;
    const HI::Dasas d = HI::CalculerDasas(100.0, kNaissance, HI::JoursParDegreDasa(false));
    ASSERT_EQ(d.periodes.size(), 9u);
    EXPECT_NEAR(d.balanceAnnees, 9.5, 1e-9);
    const std::array<int16_t, 9> maitres{kSaturne, kMercure, kKetu, kVenus, kSoleil, kLune, kMars, kRahu, kJupiter};
    const std::array<double, 9> debuts{-9.5, 9.5, 26.5, 33.5, 53.5, 59.5, 69.5, 76.5, 94.5};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(HI::MaitreDasa(d.periodes[i].position), maitres[i]) << i;
        EXPECT_NEAR(d.periodes[i].debut, kNaissance + debuts[i] * kAn, 1e-6) << i;
    }
    EXPECT_NEAR(d.periodes[8].fin, kNaissance + 110.5 * kAn, 1e-6);
    // Every main period's nine sub-periods start with its own lord and fill it exactly.
    for (const HI::PeriodeDasa& p : d.periodes) {
        ASSERT_EQ(p.sousPeriodes.size(), 9u);
        EXPECT_EQ(p.sousPeriodes.front().position, p.position);
        const HI::SousPeriodeDasa& s = p.sousPeriodes.back();
        EXPECT_NEAR(s.debut + s.duree * d.joursParDegre, p.fin, 1e-6);
    }

    // The Moon at 0 deg: the whole 7 years of Ketu, its first sub-period beginning at birth.
    const HI::Dasas k = HI::CalculerDasas(0.0, kNaissance, HI::JoursParDegreDasa(false));
    EXPECT_NEAR(k.balanceAnnees, 7.0, 1e-12);
    EXPECT_EQ(k.periodes[0].sousPeriodes[0].debut, kNaissance);
    // Aswini half run (6 deg 40'): Ketu began 3.5 years before birth.
    EXPECT_NEAR(HI::CalculerDasas(6.0 + 2.0 / 3, kNaissance, HI::JoursParDegreDasa(false)).periodes[0].debut,
                kNaissance - 3.5 * kAn, 1e-6);
}

// The sub-periods of each lord's own period in the published tables of 360-day years (years,
// months of 30 days, days): Ketu 0y 4m 27d, Venus 3y 4m 0d, Sun 0y 3m 18d, Moon 0y 10m 0d, Mars
// 0y 4m 27d, Rahu 2y 8m 12d, Jupiter 2y 1m 18d, Saturn 3y 0m 3d, Mercury 2y 4m 27d.
TEST_F(Indien, SubPeriodsOfThe360DayYear)
{
    const std::array<double, 9> jours{147, 1200, 108, 300, 147, 972, 768, 1083, 867};
    EXPECT_EQ(HI::JoursParDegreDasa(true), 1.0);
    const HI::Dasas d = HI::CalculerDasas(0.0, 0.0, HI::JoursParDegreDasa(true));
    for (const HI::PeriodeDasa& p : d.periodes)
        EXPECT_NEAR(p.sousPeriodes[0].duree * d.joursParDegre, jours[size_t(p.position)], 1e-9) << p.position;
}

// The 108-year cycle (start code 348) gives the years as published, Sun 6, Moon 15, Mars 8,
// Mercury 17, Saturn 10, Jupiter 19, Rahu 12, Venus 21, and Ketu none: a Moon in a Ketu nakshatra
// starts the cycle with Venus at birth, and no period or sub-period of 0 years is listed (formerly
// the years went to the wrong planets and a 0-year lord left the periods undated).
TEST_F(Indien, TheCycleOf108YearsSkipsKetu)
{
    CodeDemarrage = 348;
    const std::array<int16_t, 9> annees{0, 21, 6, 15, 8, 12, 19, 10, 17};
    int total = 0;
    for (int16_t k = 0; k < 9; ++k) {
        EXPECT_EQ(HI::AnneesDasa(k), annees[size_t(k)]);
        total += HI::AnneesDasa(k);
    }
    EXPECT_EQ(total, 108);
    const HI::Dasas d = HI::CalculerDasas(5.0, 1000.0, HI::JoursParDegreDasa(false));
    ASSERT_EQ(d.periodes.size(), 8u);
    EXPECT_EQ(HI::MaitreDasa(d.periodes[0].position), kVenus);
    EXPECT_EQ(d.periodes[0].debut, 1000.0);
    EXPECT_NEAR(d.periodes.back().fin, 1000.0 + 108 * 365.25, 1e-6);
    for (const HI::PeriodeDasa& p : d.periodes) {
        EXPECT_EQ(p.sousPeriodes.size(), 8u);
        for (const HI::SousPeriodeDasa& s : p.sousPeriodes) EXPECT_NE(HI::MaitreDasa(s.position), kKetu);
    }
    // The subs of a Ketu nakshatra skip Ketu and still fill it.
    EXPECT_EQ(HI::MaitresNakshatra(0.1).sousMaitre, kVenus);
    EXPECT_EQ(HI::MaitresNakshatra(13.3).sousMaitre, kMercure);
}

// The factor applied to a slot of a chart without birth time (no Ascendant, hence no houses to
// compute): a factor of 1.5 is the plain harmonic, 359 degrees giving 178.5 (538.5 reduced) and
// never a rounded factor; the Sun's tropical longitude keeps the sidereal offset; a point without
// a position keeps none; nothing is done while the Indian tables suspend the factor.
TEST_F(Indien, TheFactorOfASlotMovesItsPositionsButNotThoseItHasNot)
{
    const int16_t slot = SlotCourant;
    SlotCourant = 1;
    auto& L = LongitudePoint[1];
    auto& T = LongitudeTropicalePoint[1];
    const auto L0 = L, T0 = T;
    const double soleil3 = LongitudeTropicalePoint[3][0];
    L.fill(kSansValeur);
    T.fill(kSansValeur);
    L[0] = 359 * FC::Degre;
    T[0] = FC::NormaliserDeuxPi(L[0] + 24 * FC::Degre);
    L[1] = 10 * FC::Degre;
    T[1] = 34 * FC::Degre;
    L[5] = kCuspeSansValeur;
    {
        const HI::SansFacteurDivision suspendu;
        HI::AppliquerHarmonique(1.5f);
        EXPECT_EQ(L[0], 359 * FC::Degre);
    }
    HI::AppliquerHarmonique(1.5f);
    EXPECT_NEAR(L[0] / FC::Degre, 178.5, 1e-9);
    EXPECT_NEAR(T[0] / FC::Degre, 202.5, 1e-9);
    EXPECT_NEAR(L[1] / FC::Degre, 15.0, 1e-9);
    EXPECT_NEAR(T[1] / FC::Degre, 39.0, 1e-9);
    EXPECT_EQ(L[2], kSansValeur);
    EXPECT_EQ(L[5], kCuspeSansValeur);
    EXPECT_EQ(L[20], kSansValeur);
    EXPECT_NEAR(LongitudeTropicalePoint[3][0] / FC::Degre, 23.0, 1e-9);
    L = L0;
    T = T0;
    LongitudeTropicalePoint[3][0] = soleil3;
    SlotCourant = slot;
}

// The Indian choice of points: the seven planets of the weekdays (Sun to Saturn), the nodes
// (Rahu and Ketu, points 12 and 13), the MC and the Ascendant shown with their aspects; the other
// points as they were, a short string completed with hidden points.
TEST_F(Indien, TheIndianChoiceOfPointsShowsTheNinePlanetsAndTheAngles)
{
    const QString avant = OptStr[11];
    struct Cas {
        QString chaine;
        QString attendu;
    };
    const Cas cas[] = {
        {QString(47, u'0'), QStringLiteral("2222222000002200000220") + QString(25, u'0')},
        {QString(47, u'1'), QStringLiteral("2222222111112211111221") + QString(25, u'1')},
        {QStringLiteral("1"), QStringLiteral("2222222000002200000220") + QString(25, u'0')},
    };
    for (const Cas& c : cas) {
        OptStr[11] = c.chaine;
        HI::PresetIndien(11);
        EXPECT_EQ(OptStr[11], c.attendu) << c.chaine.toStdString();
    }
    OptStr[11] = avant;
}

// The lord and sub-lord as the descriptions name them: 0 deg Ketu/Ketu, 0.8 deg past the first sub
// of Ketu (7/9 of a degree) Ketu/Venus, 13 deg 20' the second nakshatra's first sub Venus/Venus,
// 120 and 240 deg the cycle again, and just below 360 the last sub of Revati, Mercury/Saturn; with the 28 lunar
// mansions on the wheel (its extra ring 6), 0 deg Venus/Sun and 12.9 deg, just into the second mansion, Saturn/Sun.
TEST_F(Indien, TheLordAndSubLordOfALongitudeAsText)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    GestionOptions::InitNomsZodiaque();
    const int16_t anneau = AnneauSupplementaire;
    AnneauSupplementaire = 0;
    const QString ketu = GestionOptions::NomPointCouleur(0, 13, 4).Texte;
    const QString venus = GestionOptions::NomPointCouleur(0, 3, 4).Texte;
    ASSERT_FALSE(ketu.isEmpty());
    struct Cas {
        double longitude;
        QString texte;
    } cas[] = {{0, ketu + u'/' + ketu},
               {0.77, ketu + u'/' + ketu},
               {0.8, ketu + u'/' + venus},
               {40.0 / 3, venus + u'/' + venus},
               {120, ketu + u'/' + ketu},
               {240.0001, ketu + u'/' + ketu},
               {-0.0001, GestionOptions::NomPointCouleur(0, 2, 4).Texte + u'/' +
                             GestionOptions::NomPointCouleur(0, 6, 4).Texte}};
    for (const Cas& c : cas) EXPECT_EQ(HI::MaitreEtSousMaitre(c.longitude, 4), c.texte) << c.longitude;
    AnneauSupplementaire = 6;
    const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte;
    EXPECT_EQ(HI::MaitreEtSousMaitre(0, 4), venus + u'/' + soleil);
    EXPECT_EQ(HI::MaitreEtSousMaitre(12.9, 4), GestionOptions::NomPointCouleur(0, 6, 4).Texte + u'/' + soleil);
    AnneauSupplementaire = anneau;
}

}  // namespace

}  // namespace essai_indien
