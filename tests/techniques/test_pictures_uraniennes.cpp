// Uranian planetary pictures: the axis text, the match on the dial (orb included, across the end of
// the arc), the pictures of a fixture chart against a search written here from the definition (every
// pair of points, the shorter-arc midpoint, the folded distance), the counts and their summary, and
// the order of the points of a formula.

#include "core/CartesSlots.h"
#include "core/Vb.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <type_traits>

namespace essai_pictures_uraniennes {

using Uranian::AxePicture;

TEST(PicturesUraniennes, AxisTextsGiveTheirAxes)
{
    struct Cas {
        const char* texte;
        std::vector<AxePicture> attendus;
    } cas[] = {
        {"+02+05009", {{2, 5}, {9, -1}}},     // Mercury/Jupiter, then Pluto
        {"000004100", {{0, -1}, {4, -1}, {100, -1}}},
        {"101", {{101, -1}}},
        {"+00+39+05+46", {{0, 39}, {5, 46}}},
        {"", {}},
        {"00", {}},                           // a short item is no item
        {"+02", {}},                          // a midpoint without its companion
        {"+02005", {}},                       // the companion must be a "+" item
        {"abc009", {{9, -1}}},                // a bad item is left out, the next one read
        {"047102", {}},                       // codes out of range
        {"+47+02001", {{1, -1}}},
        {"-01001", {{1, -1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Uranian::LireAxesPictures(QString::fromLatin1(c.texte)), c.attendus);
    }
    // Written back, the axes read the same.
    const std::vector<AxePicture> axes{{2, 5}, {9, -1}, {100, -1}, {0, 46}};
    EXPECT_EQ(Uranian::TexteAxesPictures(axes), QStringLiteral("+02+05009100+00+46"));
    EXPECT_EQ(Uranian::LireAxesPictures(Uranian::TexteAxesPictures(axes)), axes);
}

TEST(PicturesUraniennes, AnEntryStandsOnTheAxisWithinTheOrbIncludedAndAcrossTheEndOfTheArc)
{
    struct Cas {
        double position, axe, arc;
        float orbe;
        bool attendu;
    } cas[] = {
        {10.0, 11.0, 22.5, 1.0f, true},      // exactly at the orb
        {10.0, 11.0, 22.5, 0.99f, false},
        {9.99, 11.0, 22.5, 1.0f, false},     // just beyond it
        {0.5, 22.0, 22.5, 1.0f, true},       // 1 degree apart across the end of the arc
        {22.0, 0.5, 22.5, 1.0f, true},
        {0.75, 22.0, 22.5, 1.0f, false},
        {0.0, 0.0, 22.5, 0.0f, true},
        {11.25, 0.0, 22.5, 11.25f, true},    // the far side of the dial
        {44.5, 0.0, 45.0, 0.5f, true},
        {89.0, 1.0, 90.0, 1.5f, false},
        {89.0, 1.0, 90.0, 2.0f, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.position << " / " << c.axe << " on " << c.arc << " orb " << c.orbe);
        EXPECT_EQ(Uranian::SurAxe(c.position, c.axe, c.arc, c.orbe), c.attendu);
    }
}

TEST(PicturesUraniennes, SummaryOfAnAxisGivesTotalPartialAndClass)
{
    struct Cas {
        int autres;        // counts on ordinary points
        int angles;        // counts on the node, vernal point, MC and Ascendant
        const char* attendu;
    } cas[] = {
        {17, 6, "23/17 = 2"},
        {25, 0, "25/25 = 2"},    // halves to even
        {35, 0, "35/35 = 4"},
        {15, 0, "15/15 = 2"},
        {60, 2, "62/60 = 5"},
        {90, 0, "90/90 = 5"},    // at most 5
        {0, 8, "8/0 = 0"},       // only the angles and the node
        {0, 0, "0/0 = 0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        Uranian::CompteursAxe k{};
        // Spread over several points so that the sum, not one cell, is read.
        for (int i = 0; i < c.autres; ++i) ++k[size_t(i % 10)];
        const int angles[] = {12, 17, 19, 20};
        for (int i = 0; i < c.angles; ++i) ++k[size_t(angles[i % 4])];
        EXPECT_EQ(Uranian::TexteResumeAxe(k), QString::fromLatin1(c.attendu));
    }
}

TEST(PicturesUraniennes, FormulaPointsAreOrderedByTheUranianListAndShownOnce)
{
    // The order of the Uranian list: vernal point, MC, Ascendant, node, Sun..Pluto, 39..46.
    const std::vector<int16_t> ordre{17, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
    struct Cas {
        std::array<int16_t, 3> points;
        bool deuxSeulement;
        std::vector<int16_t> attendu;
    } cas[] = {
        {{4, 0, 1}, false, {0, 1, 4}},
        {{0, 0, 4}, false, {0, 4}},          // Sun, Sun, Mars: two points
        {{5, 5, 5}, false, {5}},             // one point three times
        {{4, 0, 4}, false, {0, 4}},
        {{30, 31, 35}, false, {}},           // none in the list
        {{30, 4, 2}, false, {2, 4}},         // a point outside the list is never taken
        {{32, 0, 33}, false, {19, 20, 0}},   // the house-cusp codes stand for the Ascendant and the MC
        {{24, 3, 0}, false, {0, 3}},         // 24 and 25 are dropped
        {{46, 39, 17}, false, {17, 39, 46}},
        {{4, 0, 1}, true, {0, 4, 1}},        // only the first two ordered, the third stays third
        {{0, 0, 0}, true, {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.points[0] << ' ' << c.points[1] << ' ' << c.points[2]);
        EXPECT_EQ(Uranian::OrdreFormule(c.points, ordre, c.deuxSeulement), c.attendu);
    }
}

TEST(PicturesUraniennes, FormulaTextsRunLabelsTogetherOrJoinScriptCodes)
{
    const std::vector<int16_t> ordre{17, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
    auto libelle = [](int16_t p) {
        switch (p) {
        case 0: return QStringLiteral("So");
        case 4: return QStringLiteral("Ma");
        case 5: return QStringLiteral("Ju");
        case 2: return QStringLiteral("Me");
        case 20: return QStringLiteral("A.S");   // holds a "." already
        default: return QStringLiteral("P%1").arg(p);
        }
    };
    auto code = [](int16_t p) { return QStringLiteral("C%1").arg(p, 2, 10, QChar(u'0')); };
    struct Cas {
        std::array<int16_t, 3> points;
        bool libelles;
        const char* attendu;
    } cas[] = {
        {{5, 2, 4}, true, "Me.Ma.Ju"},    // the third place takes no "."
        {{0, 0, 4}, true, "So.Ma."},      // two points left: the second keeps its "."
        {{5, 5, 5}, true, "Ju."},
        {{20, 0, 4}, true, "A.SSo.Ma"},
        {{5, 2, 4}, false, "C02 C04 C05"},
        {{30, 31, 34}, true, ""},
        {{30, 31, 34}, false, ""},   // (32 would stand for the Ascendant)
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(Uranian::TexteFormule(c.points, ordre, c.libelles, false, libelle, code),
                  QString::fromLatin1(c.attendu));
    }
}

TEST(PicturesUraniennes, FormulaPointsAreTickedByTheirPlaceInTheChoiceLine)
{
    // Character n (from 1) of the choice line; "1" ticks.
    QString ligne(30, u'0');
    const std::pair<int16_t, int> places[] = {{17, 5}, {20, 6}, {19, 7}, {0, 8}, {1, 9}, {12, 10}, {2, 11},
                                              {9, 18},  {39, 19}, {46, 26}};
    for (const auto& [p, n] : places) {
        SCOPED_TRACE(p);
        QString l = ligne;
        EXPECT_FALSE(Uranian::EstFormuleActive(p, l));
        l[n - 1] = u'1';
        EXPECT_TRUE(Uranian::EstFormuleActive(p, l));
        // The neighbouring character does not tick it.
        QString voisin = ligne;
        voisin[n] = u'1';
        EXPECT_FALSE(Uranian::EstFormuleActive(p, voisin));
    }
    EXPECT_FALSE(Uranian::EstFormuleActive(10, QString(30, u'1')));   // not a formula point
    EXPECT_FALSE(Uranian::EstFormuleActive(46, QStringLiteral("11111")));   // line too short
}

// A fixture chart: the pictures found by the routine against a search written from the definition.
class PicturesTheme : public testing::Test {
protected:
    void SetUp() override
    {
        sauve_ = LongitudePoint[0];
        for (auto& l : LongitudePoint[0]) l = kSansValeur;
        // Longitudes in degrees, chosen so that several midpoints fall near the axes and one pair
        // straddles 0 Aries (the shorter arc is the one through 0).
        const std::pair<int, double> points[] = {
            {17, 0.0},    {19, 101.3},  {20, 190.7},  {12, 44.2},   {0, 354.1},  {1, 128.6},
            {2, 10.35},   {3, 300.2},   {4, 77.85},   {5, 232.0},   {6, 15.5},   {7, 169.9},
            {8, 245.25},  {9, 182.6},   {39, 122.0},  {40, 61.4},   {41, 203.3},  {42, 98.0},
            {43, 3.3},    {44, 268.75}, {45, 155.55},  {46, 56.05},
        };
        // Small uneven offsets keep every midpoint clear of the orb's edge.
        for (const auto& [p, l] : points)
            LongitudePoint[0][size_t(p)] = (l + 0.0123 * (p % 7) + 0.0071 * (p % 5)) * Vb::Degre;
        codes_ = {17, -1, 19, 20, 12, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 39, 40, 41, 42, 43, 44, 45, 46};
    }
    void TearDown() override { LongitudePoint[0] = sauve_; }

    static double Deg(int p) { return LongitudePoint[0][size_t(p)] / Vb::Degre; }

    // The definition: the midpoint on the shorter arc, folded on the dial; distance on the circle of
    // the dial from the axis.
    static double Milieu(int a, int b)
    {
        const double x = Deg(a), y = Deg(b);
        double m = (x + y) / 2;
        if (std::fabs(x - y) > 180) m += 180;
        return std::fmod(m + 720, 360);
    }
    static double Ecart(double a, double b, double arc)
    {
        double d = std::fmod(std::fabs(a - b), arc);
        return std::min(d, arc - d);
    }

    std::remove_reference_t<decltype(LongitudePoint[0])> sauve_{};
    std::vector<int16_t> codes_;
};

TEST_F(PicturesTheme, PicturesOnThreeAxesMatchASearchFromTheDefinition)
{
    const std::vector<AxePicture> axes{{0, -1}, {2, 5}, {46, -1}};
    for (const double harmonique : {16.0, 8.0, 4.0}) {
        const double arc = 360 / harmonique;
        SCOPED_TRACE(testing::Message() << "dial of " << arc);
        const float orbe = 1.0f;
        const Uranian::ResultatPictures r = Uranian::CalculerPictures(0, orbe, codes_, axes, harmonique, true);
        ASSERT_EQ(r.correspondances.size(), 3u);
        for (size_t i = 0; i < axes.size(); ++i) {
            const double axe = axes[i].point2 >= 0 ? Milieu(axes[i].point1, axes[i].point2) : Deg(axes[i].point1);
            EXPECT_NEAR(r.longitudesAxes[i], axe, 1e-6);
            std::set<std::pair<int, int>> attendus;
            std::array<int, 47> compteurs{};
            for (size_t a = 0; a < codes_.size(); ++a)
                for (size_t b = a; b < codes_.size(); ++b) {
                    const int p = codes_[a], q = codes_[b];
                    if (p < 0 || q < 0 || (p == 17 && q == 17)) continue;
                    // Clear of the orb's edge by a hair, so that rounding cannot decide.
                    const double e = Ecart(Milieu(p, q), axe, arc);
                    ASSERT_GT(std::fabs(e - orbe), 1e-4) << p << '/' << q;
                    if (e <= orbe) {
                        attendus.insert({p, q});
                        ++compteurs[size_t(p)];
                        ++compteurs[size_t(q)];
                    }
                }
            std::set<std::pair<int, int>> trouves;
            float avant = -1;
            for (const size_t j : r.correspondances[i]) {
                const Uranian::EntreeMiPoint& e = r.entrees[j];
                trouves.insert({e.point1, e.point2});
                EXPECT_GE(e.cle, avant);   // sorted by dial position
                avant = e.cle;
            }
            EXPECT_EQ(trouves, attendus) << "axis " << i;
            EXPECT_GT(attendus.size(), 1u);
            for (int p = 0; p <= 46; ++p) EXPECT_EQ(r.compteurs[i][size_t(p)], compteurs[size_t(p)]) << "point " << p;
        }
        // A point axis lists the point alone, counted twice.
        EXPECT_TRUE(std::any_of(r.correspondances[0].begin(), r.correspondances[0].end(),
                                [&](size_t j) { return r.entrees[j].point1 == 0 && r.entrees[j].point2 == 0; }));
        EXPECT_GE(r.compteurs[0][0], 2);
    }
}

TEST_F(PicturesTheme, WithoutAxisTextTheMandalaAxesAreUsedAndTheirPositionsKept)
{
    const auto axes = PointsAxesMandala;
    const auto fixes = AxesMandalaFixes;
    PointsAxesMandala = {0, 4, 100};
    AxesMandalaFixes = 0;
    AxesMandalaModifies = true;
    const Uranian::ResultatPictures r = Uranian::CalculerPictures(0, 1.0f, codes_, {}, 16, true);
    ASSERT_EQ(r.axes.size(), 3u);
    EXPECT_NEAR(PositionsAxesMandala[0], std::fmod(Deg(0), 22.5), 1e-5);
    EXPECT_NEAR(PositionsAxesMandala[1], std::fmod(Deg(4), 22.5), 1e-5);
    EXPECT_NEAR(PositionsAxesMandala[2], std::fmod(Milieu(2, 5), 22.5), 1e-5);
    EXPECT_EQ(AxesMandalaInitiaux, PointsAxesMandala);
    EXPECT_FALSE(AxesMandalaModifies);
    // The vernal point never stands alone; a separator takes part in nothing.
    for (const Uranian::EntreeMiPoint& e : r.entrees) EXPECT_FALSE(e.point1 == 17 && e.point2 == 17);
    for (const Uranian::EntreeMiPoint& e : r.entrees) EXPECT_GE(e.point1, 0);
    PointsAxesMandala = axes;
    AxesMandalaFixes = fixes;
}

}  // namespace essai_pictures_uraniennes
