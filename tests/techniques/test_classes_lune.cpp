// Point and sign classes, lunar mansions and days, sect, receptions, traditional aspects and
// the profected year.

#include "FixtureRegles.h"

#include "astro/Aspects.h"
#include "astro/PointsConfigurables.h"
#include "core/EtatCarte.h"

namespace essai_classes_lune {

namespace {

using Classes = FixtureRegles;

// The tenth degree of a sign.
double Lon0(int signe) { return (signe * 30.0 + 10.0) * kDeg; }

TEST_F(Classes, ClassesDePoints)
{
    struct Cas { int16_t point; bool planete, planeteOuAngle, luminaire, angle, valide; };
    const Cas cas[] = {{-1, false, false, false, false, false}, {0, true, true, true, false, true},
                       {9, true, true, false, false, true},     {10, false, false, false, false, true},
                       {19, false, true, false, true, true},    {20, false, true, false, true, true},
                       {21, false, false, false, true, true},   {22, false, false, false, true, true},
                       {46, false, false, false, false, true},  {47, false, false, false, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(I8::EstPlanete(c.point), c.planete);
        EXPECT_EQ(I8::EstPlaneteOuAngle(c.point), c.planeteOuAngle);
        EXPECT_EQ(I8::EstLuminaire(c.point), c.luminaire);
        EXPECT_EQ(I8::EstAngle(c.point), c.angle);
        EXPECT_EQ(I8::EstPointValide(c.point), c.valide);
    }
    EXPECT_TRUE(I8::EstSigneMasculin(Lon0(4)));
    EXPECT_FALSE(I8::EstSigneMasculin(Lon0(7)));
    EXPECT_TRUE(I8::EstSigneFixe(7));
    EXPECT_TRUE(I8::EstSigneMutable(11));
    EXPECT_TRUE(I8::EstSigneCardinal(9));
    EXPECT_TRUE(I8::EstSigneTerre(9));
    EXPECT_FALSE(I8::EstSigneAir(9));
    EXPECT_TRUE(I8::EstMaisonAngulaire(9));
    EXPECT_FALSE(I8::EstMaisonAngulaire(10));
}

TEST_F(Classes, PointsQuiDependentDeLHeure)
{
    EXPECT_TRUE(I8::PointDependDeHeure(false, 16));    // Part of Fortune
    EXPECT_FALSE(I8::PointDependDeHeure(false, 0));    // the Sun
    EXPECT_TRUE(I8::PointDependDeHeure(false, 20));
    // An extra point made of the Sun and the Moon depends on the hour only when the Moon counts.
    const auto garde = TablePointsSupplementaires;
    PointSupplementaire& r = TablePointsSupplementaires[30 - 24];
    r.Type = -21;
    r.Code = 0;
    r.Code2 = 1;
    r.Code3 = -1;
    EXPECT_FALSE(I8::PointDependDeHeure(false, 30));
    EXPECT_TRUE(I8::PointDependDeHeure(true, 30));
    r.Code2 = 20;   // the Sun and the Ascendant
    EXPECT_TRUE(I8::PointDependDeHeure(false, 30));
    // Asteroids: Chiron and Ceres, the main asteroid slots 26-29 of an asteroid-list point, and
    // a catalogue point of the four classic asteroid codes.
    EXPECT_TRUE(I8::EstAsteroide(10));
    r.Type = -12;
    EXPECT_FALSE(I8::EstAsteroide(30));
    TablePointsSupplementaires[27 - 24].Type = -12;
    EXPECT_TRUE(I8::EstAsteroide(27));
    r.Type = -17;
    r.Code = 290;
    EXPECT_TRUE(I8::EstAsteroide(30));
    r.Code = 291;
    EXPECT_FALSE(I8::EstAsteroide(30));
    TablePointsSupplementaires = garde;
}

// The composite classes: a point in a list of the slot by the asteroid option, an angle or an
// angular point, the angles and the time-dependent points shown, and the points the astro-geography
// maps can draw (the Part of Fortune and the vernal point are not offered; Pluto is).
TEST_F(Classes, CompositeClassesOfPoints)
{
    const auto garde = TablePointsSupplementaires;
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    OptStr[10] = QString(47, u'2');
    for (int16_t p : {10, 16, 19, 20, 21, 22, 32, 33, 34, 35, 36}) OptStr[10][p] = u'0';
    const struct {
        int16_t option289, point;
        bool affiche;
    } listes[] = {{0, 5, true}, {0, 10, false}, {1, 11, true}, {1, 12, false}, {2, 12, true}, {2, 10, false}};
    for (const auto& c : listes) {
        SCOPED_TRACE(testing::Message() << "OptInt(289) " << c.option289 << " point " << c.point);
        OptInt[289] = c.option289;
        EXPECT_EQ(I8::EstPointAffiche(0, c.point), c.affiche);
    }
    EXPECT_FALSE(I8::AnglesAffiches(0, 1));
    EXPECT_FALSE(I8::PointsHorairesAffiches(0, 1));
    // An extra point built on the Ascendant makes the shown points depend on the birth time.
    PointSupplementaire& r = TablePointsSupplementaires[30 - 24];
    r.Type = -21;
    r.Code = 0;
    r.Code2 = 20;
    r.Code3 = -1;
    EXPECT_TRUE(I8::PointsHorairesAffiches(0, 1));
    OptStr[10][30] = u'0';
    EXPECT_FALSE(I8::PointsHorairesAffiches(0, 1));
    OptStr[10][16] = u'1';
    EXPECT_TRUE(I8::PointsHorairesAffiches(0, 1));
    OptStr[10][21] = u'1';
    EXPECT_TRUE(I8::AnglesAffiches(0, 1));
    EXPECT_FALSE(I8::AnglesAffiches(0, 2));
    CodeDemarrage = 144;
    EXPECT_TRUE(I8::AnglesAffiches(0, 2));
    // Angular points: the angles, and under start code 144 a point of body code 98 or 99.
    r.Type = -17;
    r.Code = 98;
    EXPECT_TRUE(I8::EstAngleOuPointAngulaire(30));
    EXPECT_TRUE(I8::EstAngleOuPointAngulaire(19));
    CodeDemarrage = 0;
    EXPECT_FALSE(I8::EstAngleOuPointAngulaire(30));
    EXPECT_TRUE(I8::EstAngleOuPointAngulaire(22));
    EXPECT_FALSE(I8::EstAngleOuPointAngulaire(16));
    // The astro-geography maps.
    const struct {
        int16_t point, type, code;
        bool carte;
    } cartes[] = {{9, 0, 0, true},      {0, 0, 0, true},      {16, 0, 0, false},   {17, 0, 0, false},
                  {20, 0, 0, false},    {18, 0, 0, true},     {30, -17, 186, true}, {30, -17, 75, true},
                  {30, -17, 256, false}, {40, -12, 0, true},  {30, -12, 0, false}, {30, -5, 0, true}};
    for (const auto& c : cartes) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " type " << c.type << " code " << c.code);
        if (c.point >= 24) {
            TablePointsSupplementaires[size_t(c.point - 24)].Type = c.type;
            TablePointsSupplementaires[size_t(c.point - 24)].Code = c.code;
        }
        EXPECT_EQ(I8::PointDisponibleCarteGeo(c.point), c.carte);
    }
    TablePointsSupplementaires = garde;
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
}

TEST_F(Classes, MaisonsLunairesEtJoursLunaires)
{
    struct Elongation { double degres; int16_t division; };
    const Elongation e[] = {{8.4, 0}, {8.5, 1}, {-8.4, 27}, {351.6, 27}, {150.0, 13}, {180.0, 13}, {181.0, 14},
                            {0.0, 0}, {359.9, 27}, {149.4, 12}};
    for (const Elongation& c : e) {
        SCOPED_TRACE(c.degres);
        EXPECT_EQ(I8::IndexElongation28(c.degres * kDeg), c.division);
    }
    // Twenty-eight equal mansions of 12 deg 51' 26" (360/28).
    struct Egale { double degres; int16_t maison; };
    const Egale m[] = {{0.0, 1}, {12.857, 1}, {12.858, 2}, {180.0, 15}, {359.9, 28}};
    for (const Egale& c : m) {
        SCOPED_TRACE(c.degres);
        EXPECT_EQ(I8::MaisonLunaireEgale(c.degres * kDeg), c.maison);
    }
    // The unequal bounds mirror about the full moon.
    for (int16_t n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(I8::FinMaisonLunaire(int16_t(n + 14)), 360.0 - I8::FinMaisonLunaire(int16_t(14 - n)));
    }
    EXPECT_EQ(I8::FinMaisonLunaire(1), 8.5);
    EXPECT_EQ(I8::FinMaisonLunaire(14), 180.0);
    EXPECT_EQ(I8::FinMaisonLunaire(28), 360.0);
    EXPECT_EQ(I8::FinMaisonLunaire(29), 0.0);
    // By days: a lunation of up to thirty days wraps past the 28th mansion.
    EXPECT_EQ(I8::MaisonLunaireJours(2451550.2, 2451550.0), 1);
    EXPECT_EQ(I8::MaisonLunaireJours(2451577.5, 2451550.0), 28);
    EXPECT_EQ(I8::MaisonLunaireJours(2451578.5, 2451550.0), 1);
    EXPECT_EQ(I8::MaisonLunaireJours(2451579.5, 2451550.0), 2);
    // The full-moon mansions by the Moon's side of the full moon.
    EXPECT_EQ(I8::MaisonLunaireElongation(175.0 * kDeg, 0.0, 178.0 * kDeg), 14);
    EXPECT_EQ(I8::MaisonLunaireElongation(179.0 * kDeg, 0.0, 178.0 * kDeg), 15);
    EXPECT_EQ(I8::MaisonLunaireElongation(30.0 * kDeg, 0.0, 178.0 * kDeg), 4);

    struct Jour { int16_t jour; const char* texte; };
    const Jour j[] = {{0, "NL"}, {1, "14>"}, {14, "1>"}, {15, "PL"}, {16, "<14"}, {29, "<1"}, {30, ""}, {-1, ""}};
    for (const Jour& c : j) {
        SCOPED_TRACE(c.jour);
        EXPECT_EQ(I8::TexteJourLunaire(c.jour), QString::fromLatin1(c.texte));
    }
}

TEST_F(Classes, ThemeDiurneOuNocturne)
{
    // Sun at 10 Leo: with the Ascendant at 20 Aries a night chart, at 0 Sagittarius a day chart.
    LongitudeTropicalePoint[0][0] = 130.0 * kDeg;
    LongitudeTropicalePoint[0][20] = 20.0 * kDeg;
    EXPECT_FALSE(I8::EstThemeDiurne(0));
    LongitudeTropicalePoint[0][20] = 240.0 * kDeg;
    EXPECT_TRUE(I8::EstThemeDiurne(0));
}

TEST_F(Classes, ReceptionsEtHayz)
{
    // Mars in Libra and Venus in Aries: each in the other's domicile (5 + 5) ...
    LongitudePoint[0][4] = 195.0 * kDeg;
    LongitudePoint[0][3] = 15.0 * kDeg;
    EXPECT_EQ(I8::ScoreReception(1, 4, 3), 10);
    EXPECT_EQ(I8::ScoreReception(1, 4, 3), I8::ScoreReception(2, 3, 4));
    EXPECT_EQ(I8::ScoreReception(0, 4, 3), 0);
    // ... Mars at 15 Gemini (in Venus's term) and Venus at 5 Leo, where Mars holds no dignity:
    // no mutual reception.
    LongitudePoint[0][4] = 75.0 * kDeg;
    LongitudePoint[0][3] = 125.0 * kDeg;
    EXPECT_EQ(I8::ScoreReception(1, 4, 3), 0);
    // Hayz: Saturn in a masculine sign, Venus in a feminine one.
    LongitudePoint[0][6] = 100.0 * kDeg;
    EXPECT_FALSE(I8::EstEnHayz(6));
    LongitudePoint[0][6] = 70.0 * kDeg;
    EXPECT_TRUE(I8::EstEnHayz(6));
    EXPECT_TRUE(I8::EstEnHayz(3) == I8::EstSigneFeminin(I8::SigneDeLongitude(LongitudePoint[0][3])));
    EXPECT_FALSE(I8::EstEnHayz(2));
    EXPECT_DOUBLE_EQ(I8::MoitieOrbe(0), 7.5);
    EXPECT_DOUBLE_EQ(I8::MoitieOrbe(31), 6.75);
    EXPECT_DOUBLE_EQ(I8::MoitieOrbe(7), 0.0);
}

TEST_F(Classes, MaitreDeLAnneeDeProfection)
{
    // An Ascendant at 15 Aries moves a sign a year: still Aries (Mars) within the first year, 15
    // Taurus (Venus) a tropical year on, Gemini (Mercury) two years on, Aries again twelve on.
    LongitudePoint[0][20] = 15.0 * kDeg;
    JourJulienSlot[0] = 2451545.0;
    OptInt[6] = 0;
    const double an = 365.24219647;
    EXPECT_EQ(I8::MaitreAnneeProfection(2451545.0 + 0.4 * an), 4);
    EXPECT_EQ(I8::MaitreAnneeProfection(2451545.0 + an), 3);
    EXPECT_EQ(I8::MaitreAnneeProfection(2451545.0 + 2 * an), 2);
    EXPECT_EQ(I8::MaitreAnneeProfection(2451545.0 + 12 * an + 1), 4);
}

}  // namespace

}  // namespace essai_classes_lune
