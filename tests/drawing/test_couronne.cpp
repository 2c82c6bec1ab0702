// The zodiac crown: its radii by drawing type, the spreading of crowded items 2 degrees apart, the
// letters of a name read from the outside in on the left half, and the drawing of a list.
#include "drawing/CouronneZodiaque.h"

#include "FixtureDessin.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"

#include <QRandomGenerator>

#include <cmath>

namespace essai_couronne {

namespace {
// Radians per degree: the tables below are written in degrees, while the drawing code takes and
// returns radians.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

std::vector<double> EnRadians(std::initializer_list<double> degres) {
    std::vector<double> r;
    for (double d : degres) r.push_back(d * kDeg);
    return r;
}
}  // namespace

// Items closer than 2 degrees form a cluster laid out again in steps of 2 degrees, centred on the
// mean of the original angles. For 10, 10.5 and 11 the mean is 10.5 and three items span 4
// degrees, so the cluster starts at 10.5 - 2 = 8.5 and ends at 12.5.
TEST(CouronneZodiaque, CrowdedItemsAreSpreadTwoDegreesApartAroundTheirMean) {
    struct Cas {
        const char* nom;
        std::vector<double> angles, attendus;   // degrees
    };
    // In the last case the first three items spread to 8.5, 10.5 and 12.5, which leaves the item
    // at 14 just 1.5 degrees away. It joins the cluster: the mean of all four is 11.375, the span
    // is 6 degrees, so the first place is 8.375. The unsorted case checks that each result stays
    // at the index of its input.
    const std::vector<Cas> cas{
        {"three items half a degree apart", {10.0, 10.5, 11.0}, {8.5, 10.5, 12.5}},
        {"two items 3 degrees apart stay", {10.0, 13.0}, {10.0, 13.0}},
        {"two items 1.5 degrees apart", {10.0, 11.5}, {9.75, 11.75}},
        {"a single item keeps its angle", {200.0}, {200.0}},
        {"list order is kept in the result", {11.5, 10.0}, {11.75, 9.75}},
        {"an item too close to a spread cluster joins it", {10.0, 10.5, 11.0, 14.0}, {8.375, 10.375, 12.375, 14.375}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<double> angles;
        for (double d : c.angles) angles.push_back(d * kDeg);
        const std::vector<double> r = Visual::EtalerAngles(angles);
        ASSERT_EQ(r.size(), c.attendus.size());
        // The results come back in radians and are divided by kDeg to compare with the table; the
        // tolerance absorbs the rounding of the two conversions.
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i] / kDeg, c.attendus[i], 1e-6) << i;
    }
}

// Random lists check the rule that holds for every cluster, whatever its shape. The fixed seed
// gives the same lists on each run, so a failing trial can be repeated.
TEST(CouronneZodiaque, SpreadPositionsAreNeverCloserThanTwoDegrees) {
    QRandomGenerator hasard(11);
    for (int essai = 0; essai < 200; ++essai) {
        // The upper bound is excluded, so a list has 2 to 39 items. Over 60 degrees the long lists
        // cannot fit: 39 items need 38 x 2 = 76 degrees, so clusters must merge and spill past the
        // original range.
        std::vector<double> angles(static_cast<size_t>(hasard.bounded(2, 40)));
        for (double& a : angles) a = hasard.bounded(60.0) * kDeg;
        // The angles go in ascending, and the gap check below relies on the results coming back in
        // that order, since it subtracts each neighbour from the next.
        std::sort(angles.begin(), angles.end());
        const std::vector<double> r = Visual::EtalerAnglesTries(angles);
        for (size_t i = 1; i < r.size(); ++i)
            ASSERT_GE(r[i] - r[i - 1], Visual::kEcartMinimalCouronne - 1e-9) << "trial " << essai << " item " << i;
    }
}

// Position 1 is the innermost letter. On the left half the first three letters are laid in
// reverse, so that the name still starts at the outside: Aldebaran gives A, l, d at 30 degrees and
// d, l, A at 200.
TEST(CouronneZodiaque, NameLettersReadFromTheOutsideInOnTheLeftHalf) {
    struct Cas {
        double degres;
        const char* lettres;   // letters 1, 2, 3 (innermost first)
    };
    // The values around 110 and 290 fix the limits of the left half: both bounds belong to the
    // right half, 110.5 and 289.5 to the left. The angle -90 is read as 270, so negative angles
    // need no conversion by the caller.
    for (const Cas& c : {Cas{30, "Ald"}, Cas{200, "dlA"}, Cas{110, "Ald"}, Cas{110.5, "dlA"}, Cas{289.5, "dlA"},
                         Cas{290, "Ald"}, Cas{-90, "dlA"}}) {
        QString lu;
        for (int j = 1; j <= 3; ++j) lu += Visual::LettreNom(QStringLiteral("Aldebaran"), j, c.degres * kDeg);
        EXPECT_EQ(lu, QString::fromLatin1(c.lettres)) << c.degres;
    }
    // A name shorter than three letters gives an empty string for the missing place. On the left
    // half the reversal still counts from three, so position 1 asks for the third letter, which a
    // two-letter name lacks.
    EXPECT_EQ(Visual::LettreNom(QStringLiteral("Io"), 3, 0), QString());
    EXPECT_EQ(Visual::LettreNom(QStringLiteral("Io"), 1, 200 * kDeg), QString());

    struct Nombre {
        int16_t type;
        bool sans;
        int lettres;
    };
    // The flag takes type -1 from three letters to none. The other rows leave it false and show
    // how the type alone decides between three, two, one and no letters.
    for (const Nombre& n : {Nombre{0, false, 3}, Nombre{3, false, 3}, Nombre{-5, false, 3}, Nombre{-2, false, 3},
                            Nombre{-1, false, 3}, Nombre{-1, true, 0}, Nombre{-7, false, 2}, Nombre{-10, false, 2},
                            Nombre{-11, false, 2}, Nombre{-3, false, 1}, Nombre{-26, false, 1}, Nombre{-27, false, 1},
                            Nombre{-8, false, 0}}) {
        EXPECT_EQ(Visual::NombreLettres(n.type, n.sans), n.lettres) << n.type;
    }
}

TEST(CouronneZodiaque, RadiiByDrawingType) {
    Visual::EntreeRayonsCouronne base;
    base.echelle = 0.5f;
    base.zodiaqueExterieur = 400;
    base.zodiaqueInterieur = 350;
    base.cercleInterieur = 200;
    base.anneauExterieur = 430;
    // A ramp of distinct radii makes a wrong index visible: entry 1 is 110, entry 3 is 130 and
    // entry 4 is 140.
    for (size_t k = 0; k < base.rayonsRoue.size(); ++k) base.rayonsRoue[k] = 100.0f + 10.0f * static_cast<float>(k);
    struct Cas {
        const char* nom;
        int16_t type, slotDessin, slot;
        float second, rc, ri;
    };
    // The sums starting with 400 keep the outer zodiac radius apart from the offset added to it.
    // With a second zodiac at 430 the second slot gets 20 more and the inner radius moves from 405
    // to 435. For type 2 the crown stays at 110, but the inner radius is 190 when the current slot
    // is the first drawn slot and 100 otherwise.
    const std::vector<Cas> cas{
        {"classic, first slot", 0, 1, 0, 0, 400 + 120, 405},
        {"classic, third slot", 0, 3, 0, 0, 400 + 275, 405},
        {"classic, second slot, second zodiac", 0, 2, 0, 430, 400 + 220 + 20, 435},
        {"crown layout, slot 3", 1, 3, 0, 0, 240, 405},
        {"crown layout 20 counts as 1", 20, 1, 0, 0, 140, 405},
        {"type 2, current slot 1", 2, 1, 1, 0, 110, 190},
        {"type 2, other slot", 2, 1, 2, 0, 110, 100},
        {"dial", 4, 1, 0, 0, 237.5f, 435},
        {"type 5", 5, 1, 0, 0, 450, 345},
        {"type 10", 10, 3, 0, 380, 400 + 287.5f, 380},
        {"type 17", 17, 1, 0, 0, 130, 140},
        {"any other type", 7, 1, 0, 0, 405, 405},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from a fresh copy of the base values, so no case inherits a field set
        // by an earlier one.
        Visual::EntreeRayonsCouronne e = base;
        e.typeDessin = c.type;
        e.premierSlotDessin = c.slotDessin;
        e.slotCourant = c.slot;
        e.secondZodiaque = c.second;
        const Visual::RayonsCouronne r = Visual::CalculerRayonsCouronne(e);
        EXPECT_FLOAT_EQ(r.couronne, c.rc);
        EXPECT_FLOAT_EQ(r.interieur, c.ri);
    }
}

namespace {

// Records the click zones that the crown registers instead of passing them to the real service,
// and fixes the drawing state so that radii and angles can be worked out by hand. The replaced
// services are global, so they are saved in SetUp and put back in TearDown.
class DessinCouronne : public FixtureDessin {
protected:
    void SetUp() override {
        FixtureDessin::SetUp();
        m_services = ServicesCouronne;
        m_zone = ServicesDuDessin.MemoriserZoneClic;
        // The recorder captures this fixture by pointer, so it must be replaced again before the
        // fixture is destroyed.
        ServicesDuDessin.MemoriserZoneClic = [this](int16_t genre, int16_t item, float x, float y, float r) {
            zones.push_back({genre, item, x, y, r});
        };
        // With type 0, first slot 1, scale 1 and an outer zodiac of 400, the crown radius is 400 +
        // 240 = 640. The offset is twice the 120 found at scale 0.5 in the radii table.
        TypeDessinCarte = 0;
        SlotsDessin[0] = 1;
        EchelleCarte = 1;
        RayonZodiaqueExterieur = 400;
        RayonCouronneExterieur = 0;
        RotationRoue = 0;
        VarianteReaffichage = 1;
    }
    void TearDown() override {
        ServicesCouronne = m_services;
        ServicesDuDessin.MemoriserZoneClic = m_zone;
        VarianteReaffichage = 0;
        FixtureDessin::TearDown();
    }
    struct Zone {
        int16_t genre, item;
        float x, y, r;
    };
    std::vector<Zone> zones;

private:
    ServicesCouronneZodiaque m_services;
    std::function<void(int16_t, int16_t, float, float, float)> m_zone;
};

}  // namespace

// An empty list draws not even the crown circle and registers no zone.
TEST_F(DessinCouronne, AnEmptyListDrawsNothing) {
    ServicesCouronne.PointsListe = [] { return std::vector<Visual::PointCouronne>{}; };
    Visual::DessinerCouronneZodiaque(true);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    EXPECT_TRUE(zones.empty());
}

TEST_F(DessinCouronne, ItemsAreDrawnOnTheCrownAtTheirSpreadAnglesWithZones) {
    std::vector<Visual::PointCouronne> points(3);
    const std::array<double, 3> longitudes{10.0, 10.5, 11.0};
    for (size_t i = 0; i < points.size(); ++i) {
        points[i].nom = QStringLiteral("Point");
        points[i].type = -2;
        points[i].couleur = 0x0000FF;
        // The wheel rotation is 0, so a negated longitude gives a drawing angle equal to the
        // longitude itself.
        points[i].valeur = static_cast<float>(-longitudes[i] * kDeg);   // drawing angle = rotation - value
    }
    ServicesCouronne.PointsListe = [points] { return points; };
    Visual::DessinerCouronneZodiaque(true);
    ASSERT_EQ(zones.size(), 3u);
    // The same cluster as in the spreading table: 10, 10.5 and 11 degrees become 8.5, 10.5 and
    // 12.5.
    const std::array<double, 3> etales{8.5, 10.5, 12.5};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zones[i].genre, 5);
        // Zone items count from 1, in the order of the list.
        EXPECT_EQ(zones[i].item, static_cast<int16_t>(i + 1));
        EXPECT_NEAR(std::hypot(zones[i].x, zones[i].y), 640.0, 0.01);
        EXPECT_NEAR(std::atan2(zones[i].y, zones[i].x) / kDeg, etales[i], 1e-3);
    }
    // The crown circle, then a disc at each crown place and at each true place.
    int cercles = 0;
    int texte = 0;
    for (const auto& p : ecran->Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Texte) ++texte;
        // Counts the circle of the crown itself by its radius; the small discs of the items are
        // ellipses too and must not be counted.
        if (p.genre == PrimitiveDessin::Genre::Ellipse && std::abs(p.rayon - 640) < 0.5) ++cercles;
    }
    EXPECT_EQ(cercles, 1);
    EXPECT_EQ(texte, 9);   // three letters per item
}

TEST_F(DessinCouronne, AnAsteroidShowsItsOwnGlyphOnlyWhenSymbolsUseTheSymbolFont) {
    std::vector<Visual::PointCouronne> points(1);
    points[0].nom = QStringLiteral("Ceres");
    points[0].type = -5;
    points[0].couleur = 0x0000FF;
    points[0].simple3 = 17;   // the glyph of Chiron, written with the symbol font in style 1
    StyleSymbolesPoints = 1;
    // The character table of the shipped symbol font.
    const QString programme = DossierProgramme;
    // The program folder points to the shipped data just while the font table is read, then goes
    // back to its former value.
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    GestionFontes::LireTableFonte();
    DossierProgramme = programme;
    points[0].valeur = static_cast<float>(-30.0 * kDeg);
    ServicesCouronne.PointsListe = [points] { return points; };
    const auto textes = [this] {
        QStringList t;
        for (const auto& p : ecran->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) t << p.texte;
        return t;
    };
    const bool police = GestionCarte::PoliceSymboleTexte;
    GestionCarte::PoliceSymboleTexte = true;
    Visual::DessinerCouronneZodiaque(false);
    const QStringList glyphe = textes();
    // One text means the glyph was written; the name would have given three, one per letter.
    EXPECT_EQ(glyphe.size(), 1) << glyphe.join(u'|').toStdString();
    // The first drawing has to be cleared, or its glyph would be counted with the letters of the
    // second.
    ecran->Vider();
    // Symbols written in the text font: the first three letters of the name, from the inside out.
    GestionCarte::PoliceSymboleTexte = false;
    Visual::DessinerCouronneZodiaque(false);
    // At 30 degrees the item is on the right half, so the letters are drawn in name order from the
    // inside out.
    EXPECT_EQ(textes(), (QStringList{QStringLiteral("C"), QStringLiteral("e"), QStringLiteral("r")}));
    GestionCarte::PoliceSymboleTexte = police;
}

TEST_F(DessinCouronne, PairedItemsAreJoinedByArcsUnderTheirStartCode) {
    std::vector<Visual::PointCouronne> points(4);
    for (size_t i = 0; i < points.size(); ++i) {
        points[i].type = -11;
        points[i].genres = {static_cast<int16_t>(i + 1), 0, 0};
        // The items stand 40 degrees apart, at 30, 70, 110 and 150, so no spreading moves them.
        points[i].valeur = static_cast<float>(-(30.0 + 40.0 * static_cast<double>(i)) * kDeg);
    }
    ServicesCouronne.PointsListe = [points] { return points; };
    const auto rayonsArcs = [this] {
        std::vector<double> r;
        for (const auto& p : ecran->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Arc) r.push_back(p.rayon);
        return r;
    };
    // The redisplay variant 5 alone draws no arc; start code 375 is needed as well.
    VarianteReaffichage = 5;
    Visual::DessinerCouronneZodiaque(false);
    EXPECT_TRUE(rayonsArcs().empty());
    ecran->Vider();
    CodeDemarrage = 375;
    Visual::DessinerCouronneZodiaque(false);
    // The second of each pair: radius RC + 5 x its first kind number.
    EXPECT_EQ(rayonsArcs(), (std::vector<double>{640 + 10, 640 + 20}));
}

}  // namespace essai_couronne
