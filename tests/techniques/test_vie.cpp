// Hyleg, Alchocoden, years of life, Anareta and temperament on hand-made charts whose answers were
// worked out by hand from the published rules named beside each test (not from the code).

#include "FixtureRegles.h"
#include "techniques/VieTraditionnelle.h"

#include <vector>

namespace essai_vie {

namespace {

// A chart of slot 0 given by the longitudes (degrees) of the seven planets, with the house
// positions taken as the distance from the Ascendant (equal houses, the fixture's cusps).
class Vie : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        for (size_t p = 0; p < size_t(kNombrePoints); ++p) {
            LongitudePoint[0][p] = kSansValeur;
            VitessePoint[0][p] = 1.0f;
        }
    }
    void Planetes(double ascendant, const std::array<double, 7>& l)
    {
        Cuspes(ascendant);
        LongitudePoint[0][20] = ascendant * kDeg;
        PositionMondainePoint[0][20] = 0;
        for (size_t p = 0; p < 7; ++p) Point(int16_t(p), l[p], FC::Normaliser360(l[p] - ascendant));
    }
    static void Point(int16_t p, double longitude, double position)
    {
        LongitudePoint[0][size_t(p)] = longitude * kDeg;
        LongitudeTropicalePoint[0][size_t(p)] = longitude * kDeg;
        PositionMondainePoint[0][size_t(p)] = float(position * kDeg);
    }
    static void Position(int16_t p, double position) { PositionMondainePoint[0][size_t(p)] = float(position * kDeg); }
};

// The hylegical places of Tetrabiblos III.10: from 5 degrees above the Ascendant to 25 below it,
// the tenth and eleventh houses, the seventh and ninth, by whole degrees of house position.
TEST_F(Vie, HylegicalPlacesByWholeDegreeOfHousePosition)
{
    struct Cas {
        double position;
        int16_t sens;   // integer option 71
        bool attendu;
    };
    const std::vector<Cas> cas{
        {356, 0, true},   {350, 0, false}, {355.2, 0, true}, {24.9, 0, true},  {25.1, 0, false},
        {299.9, 0, true}, {329.9, 0, true}, {330.1, 0, false}, {209.5, 0, true}, {210.1, 0, false},
        {240.1, 0, true}, {239.9, 0, false}, {180.1, 0, true}, {60, 0, false},   {60, 2, true},
    };
    for (const Cas& c : cas) {
        OptInt[71] = c.sens;
        EXPECT_EQ(Ancien::EstPositionHylegiaque(float(c.position * kDeg)), c.attendu)
            << c.position << " option 71 = " << c.sens;
    }
}

// House strength by the traditional rule (angular, succedent, cadent thirds of each quadrant).
TEST_F(Vie, HouseStrengthOfAPosition)
{
    struct Cas {
        double position;
        int16_t sens;
        int16_t attendu;
    };
    const std::vector<Cas> cas{{0, 0, 0},  {29.5, 0, 0}, {30.5, 0, 1}, {40, 0, 1}, {75, 0, 2},
                               {90, 0, 0}, {359, 0, 2},  {40, 2, 1},   {10, 2, 2}};
    for (const Cas& c : cas) {
        OptInt[71] = c.sens;
        EXPECT_EQ(Ancien::MaisonDuPointAncien(float(c.position * kDeg)), c.attendu) << c.position;
    }
}

// The prenatal lunation taken by the rule of the start code: the new moon by day and the full moon
// by night in normal use.
TEST_F(Vie, PrenatalLunationRule)
{
    EXPECT_EQ(Ancien::RegleLunaison(0), 2);
    EXPECT_EQ(Ancien::RegleLunaison(384), 1);
    EXPECT_EQ(Ancien::RegleLunaison(385), 0);
    EXPECT_EQ(Ancien::RegleLunaison(386), 3);
    EXPECT_EQ(Ancien::RegleLunaison(387), 4);
    EXPECT_FALSE(Ancien::LunaisonPleine(2, true));
    EXPECT_TRUE(Ancien::LunaisonPleine(2, false));
    EXPECT_TRUE(Ancien::LunaisonPleine(0, true));
    EXPECT_FALSE(Ancien::LunaisonPleine(0, false));
    EXPECT_FALSE(Ancien::LunaisonPleine(3, false));
}

// Choice of the Hyleg (Tetrabiblos III.10): by day the Sun, then the Moon, when in a hylegical
// place; else the planet in such a place with most rulerships over (and aspects to) the luminary
// of the sect, the prenatal lunation and the Part of Fortune; by night after the full moon the
// Part of Fortune; else the Ascendant. All three places lie at 5 Aries, where Mars (domicile and
// Chaldean face), the Sun (exaltation, fire triplicity), Jupiter (triplicity, Egyptian term 0-6)
// and Saturn (triplicity) rule: Mars and Jupiter score 2 each at every place.
TEST_F(Vie, HylegByTheRulesOfTheSect)
{
    struct Cas {
        const char* nom;
        bool jour;
        double soleilPos, lunePos;
        double jupiter;      // Jupiter's longitude
        double lune;         // the Moon's longitude
        double fortunePos;   // house position of the Part of Fortune
        int16_t attendu;
    };
    const std::vector<Cas> cas{
        {"the Sun in the tenth by day", true, 275, 100, 80, 200, 0, 0},
        {"the Sun just before the Ascendant", true, 356, 100, 80, 200, 0, 0},
        {"the Sun outside, the Moon inside, by day", true, 220, 300, 80, 200, 0, 1},
        {"the Moon of a night chart", false, 100, 5, 80, 200, 0, 1},
        {"equal scores: the lower planet, Mars", true, 220, 100, 80, 200, 0, 4},
        {"Jupiter's trine to the places adds three", true, 220, 100, 125, 200, 0, 5},
        {"waning Moon by night: the Part of Fortune", false, 100, 150, 80, 200, 10, 16},
        {"waxing Moon by night: the Ascendant", false, 100, 150, 80, 60, 10, 20},
        {"never the Part by day", true, 220, 150, 80, 200, 10, 20},
    };
    for (const Cas& c : cas) {
        // Mars at 20 Taurus and Jupiter (out of orb of 5 Aries unless at 5 Leo) in hylegical
        // places only when the luminaries fail; Mercury, Venus and Saturn far from any aspect.
        Planetes(15, {5, c.lune, 170, 190, 50, c.jupiter, 230});
        Position(0, c.soleilPos);
        Position(1, c.lunePos);
        const bool planetes = c.attendu == 4 || c.attendu == 5;
        Position(4, planetes ? 280 : 100);
        Position(5, planetes ? 310 : 100);
        for (int16_t p : {int16_t(2), int16_t(3), int16_t(6)}) Position(p, 100);
        Point(16, 5, c.fortunePos);
        const Ancien::Lunaison lunaison{0, 5 * kDeg, false};
        const Ancien::ResultatHyleg r = Ancien::ChoisirHyleg(lunaison);
        EXPECT_EQ(r.diurne, c.jour) << c.nom;
        EXPECT_EQ(r.hyleg, c.attendu) << c.nom;
        if (c.attendu == 4) {
            EXPECT_FLOAT_EQ(r.scores[4], 6) << c.nom;
            EXPECT_FLOAT_EQ(r.scores[5], 6) << c.nom;
        }
    }
}

// The Hyleg's run leaves the chart and the options as they were.
TEST_F(Vie, HylegWritesNeitherPointNorOption)
{
    Planetes(15, {5, 200, 170, 190, 50, 80, 230});
    LongitudePoint[0][23] = 123 * kDeg;
    OptInt[316] = 7;
    Ancien::ChoisirHyleg({0, 5 * kDeg, false});
    EXPECT_DOUBLE_EQ(LongitudePoint[0][23], 123 * kDeg);
    EXPECT_EQ(OptInt[316], 7);
    EXPECT_EQ(SlotCourant, 0);
}

// The Alchocoden (the Arabic authors after Tetrabiblos III.11): the first ruler of the Hyleg's
// place, in the order domicile, exaltation, triplicity, term, face, that beholds it; failing that,
// a planet with three dignities there. 5 Aries: Mars domicile and face; 5 Sagittarius: Jupiter
// domicile, fire triplicity and Egyptian term (0-12).
TEST_F(Vie, AlchocodenRulesAndBeholdsTheHyleg)
{
    struct Cas {
        const char* nom;
        std::array<double, 7> l;
        int16_t hyleg;
        int16_t attendu;
    };
    const std::vector<Cas> cas{
        {"Mars squares the Sun at 5 Aries", {5, 200, 170, 190, 95, 80, 230}, 0, 4},
        {"Mars silent, Jupiter's trine", {5, 200, 170, 190, 50, 125, 230}, 0, 5},
        {"no ruler beholds the place", {5, 200, 170, 190, 50, 80, 230}, 0, -1},
        {"three dignities of Jupiter at 5 Sagittarius", {100, 245, 170, 190, 50, 80, 20}, 1, 5},
        {"the Hyleg never beholds itself", {5, 200, 170, 190, 50, 80, 240}, 4, -1},
    };
    for (const Cas& c : cas) {
        Planetes(15, c.l);
        const Ancien::ResultatAlchocoden r = Ancien::ChoisirAlchocoden(c.hyleg);
        EXPECT_EQ(r.alchocoden, c.attendu) << c.nom;
    }
}

// Years of life: the planetary years of the Arabic tables (minor, mean, greater: Mars 15, 40.5,
// 66; Venus 8, 45, 82) and their corrections. Mars, Alchocoden at 10 Capricorn (exalted, in hayz
// in a feminine sign), in the fourth house; Venus at 10 Taurus in its domicile in trine.
TEST_F(Vie, YearsOfLifeFromTheAlchocoden)
{
    struct Cas {
        const char* nom;
        double soleil, saturne, noeudSud;
        double attendu;
    };
    const double venus = 8 + 45 / 12.0 + 82 / 365.0;
    const std::vector<Cas> cas{
        // Three of four conditions (in hayz, dignified, not struck), angular: the greater years.
        {"greater years and Venus's trine", 175, 120, 10, 66 + venus},
        // Oriental, in hayz, dignified but struck by Saturn's square, angular: the mean years.
        {"struck and angular: the mean years", 320, 190, 10, 40.5 + venus},
        // The node 5 degrees from the Alchocoden takes a quarter of the base.
        {"the node beside the Alchocoden", 175, 120, 285, 66 + venus - 66 / 4.0},
    };
    for (const Cas& c : cas) {
        Planetes(180, {c.soleil, 325, 250, 40, 280, 205, c.saturne});
        Position(4, 100);
        Point(12, FC::Normaliser360(c.noeudSud + 180), 0);
        Point(13, c.noeudSud, 0);
        const std::array<double, 7> scores{0, 0, 0, 0, 5, 0, 1};
        const Ancien::ResultatAnnees r = Ancien::CalculerAnneesDeVie(4, scores);
        ASSERT_TRUE(r.calculees) << c.nom;
        EXPECT_NEAR(r.total, c.attendu, 1e-9) << c.nom;
        EXPECT_EQ(r.marques[3], 1) << c.nom;
    }
    EXPECT_FALSE(Ancien::CalculerAnneesDeVie(-1, {}).calculees);
}

// The Anareta among the dispositors of the eighth house (cusp at 15 Leo: the Sun rules it; Venus
// stands in Leo in the eighth; Mars rules the Sun's sign Aries). No candidate strikes a
// significator, so the scores rest on the counts: the Sun 2, Mars 1, Venus 1. The Sun is the
// Anareta and is listed, alone above the mean.
TEST_F(Vie, AnaretaIsTheStrongestDispositorAndIsListed)
{
    Planetes(285, {25, 260, 100, 140, 55, 200, 300});
    Position(6, 0);
    const Ancien::ResultatAnerete r = Ancien::ChercherAnerete(20, -1);
    EXPECT_EQ(r.d, (std::array<int16_t, 7>{2, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(r.s, (std::array<int16_t, 7>{}));
    EXPECT_EQ(r.anerete, 0);
    EXPECT_EQ(r.liste, std::vector<int16_t>{0});
    EXPECT_TRUE(r.dispositions[0].maitreCuspe);
    EXPECT_EQ(r.dispositions[0].disposes, std::vector<int16_t>{3});
    EXPECT_TRUE(r.dispositions[4].maitreDuMaitre);
    // Saturn cadent (house position 75) is afflicted: one more count.
    Position(6, 75);
    EXPECT_EQ(Ancien::ChercherAnerete(20, -1).d[6], 1);
}

// Qualities of the planets, the signs by triplicity, the seasons (Tetrabiblos I.4, I.10) and
// the Moon's quarters (I.8).
TEST_F(Vie, QualitiesOfPlanetsSignsAndQuarters)
{
    auto q = [](const Ancien::Qualites& x) { return std::array<double, 4>{x.chaud, x.froid, x.humide, x.sec}; };
    using A = std::array<double, 4>;
    EXPECT_EQ(q(Ancien::QualitesPlanete(0)), (A{1, 0, 0, 1}));
    EXPECT_EQ(q(Ancien::QualitesPlanete(1)), (A{0, 1, 1, 0}));
    EXPECT_EQ(q(Ancien::QualitesPlanete(2)), (A{0, 1, 0, 1}));
    EXPECT_EQ(q(Ancien::QualitesPlanete(5)), (A{1, 0, 1, 0}));
    EXPECT_EQ(q(Ancien::QualitesPlanete(16)), (A{0, 0, 0, 0}));
    EXPECT_EQ(q(Ancien::QualitesSigne(1)), (A{1, 0, 0, 1}));    // Aries, fire
    EXPECT_EQ(q(Ancien::QualitesSigne(10)), (A{0, 1, 0, 1}));   // Capricorn, earth
    EXPECT_EQ(q(Ancien::QualitesSigne(11)), (A{1, 0, 1, 0}));   // Aquarius, air
    EXPECT_EQ(q(Ancien::QualitesSigne(4)), (A{0, 1, 1, 0}));    // Cancer, water
    EXPECT_EQ(q(Ancien::QualitesQuart(0)), (A{1, 0, 1, 0}));    // spring
    EXPECT_EQ(q(Ancien::QualitesQuart(3)), (A{0, 1, 1, 0}));    // winter
}

// A chart worked by hand: Ascendant 15 Capricorn, the Moon and Jupiter in the first house,
// Jupiter partile on the Ascendant, Mercury joined to the Sun (so hot and dry), the Sun in the
// summer quarter, the Moon 190 degrees past the Sun. Totals hot 9, cold 7, moist 6, dry 10 with
// Mars ruling the nativity; with Saturn, also ruler of the Ascendant, its row counts three times.
TEST_F(Vie, TemperamentOfAChartWorkedByHand)
{
    struct Cas {
        int16_t maitre;
        std::array<double, 4> total;
        int32_t texte;
    };
    const std::vector<Cas> cas{{4, {9, 7, 6, 10}, 3272}, {6, {8, 10, 6, 12}, 3273}};
    for (const Cas& c : cas) {
        Planetes(285, {100, 290, 110, 40, 200, 285.5, 160});
        const Ancien::ResultatTemperament r = Ancien::CalculerTemperament(c.maitre);
        EXPECT_EQ(r.maitreAscendant, 6);
        EXPECT_EQ(r.pretMercure, 0);
        const std::array<double, 4> t{r.total.chaud, r.total.froid, r.total.humide, r.total.sec};
        EXPECT_EQ(t, c.total) << c.maitre;
        EXPECT_EQ(r.texte, c.texte) << c.maitre;
        EXPECT_DOUBLE_EQ(r.lignes[2].humide, 4);   // the Moon in the first house doubles the row
    }
}

}  // namespace

}  // namespace essai_vie
