// The planetary pattern on ring orders built for each threshold: the empty arc G0 (last entry to
// first), the larger gap G1 at either end, the inner gaps, with the figures named in the text.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/FigurePlanetaire.h"

#include <gtest/gtest.h>

namespace essai_figure {

namespace {

using namespace Figure;

// An order of the planets 0, 1, ... in the order of the longitudes given (degrees).
std::vector<PointAnneau> Ordre(std::initializer_list<double> longitudes, std::initializer_list<int16_t> points = {})
{
    std::vector<PointAnneau> o;
    auto p = points.begin();
    int16_t n = 0;
    for (double l : longitudes) o.push_back({p != points.end() ? *p++ : n++, l});
    return o;
}

std::vector<GenreFigure> Figures(const ResultatFigure& r)
{
    std::vector<GenreFigure> v;
    for (int16_t g = 0; g < kNombreFigures; ++g)
        if (r.figures[size_t(g)]) v.push_back(GenreFigure(g));
    return v;
}

TEST(FigurePlanetaire, FiguresAtTheirThresholds)
{
    const LangueChargee langue{1, QStringLiteral("FR")};
    struct Cas {
        const char* nom;
        std::vector<PointAnneau> ordre;
        std::vector<GenreFigure> figures;
        int16_t sauf;
    } const cas[] = {
        // G0 exactly 230: a bundle; 229.9: a bowl (G1 50.1).
        {"bundle 230", Ordre({0, 10, 20, 30, 40, 50, 60, 70, 80, 130}), {kBouquet}, -1},
        {"bowl 229.9", Ordre({0, 10, 20, 30, 40, 50, 60, 70, 80, 130.1}), {kBol}, -1},
        // G0 150 and the gap after the first entry 80: a bucket, the first planet isolated.
        {"bucket", Ordre({0, 80, 90, 100, 110, 120, 130, 140, 150, 210}), {kSeau}, 0},
        // G0 125, adjacent gap 30: a locomotive; with 45 the isolated planet is excepted.
        {"locomotive", Ordre({0, 30, 60, 90, 120, 150, 180, 200, 220, 235}), {kLocomotive}, -1},
        {"locomotive 45", Ordre({0, 45, 70, 95, 120, 145, 170, 195, 215, 235}), {kLocomotive}, 0},
        // G0 130 and an inner gap of 125: a locomotive and a seesaw.
        {"seesaw", Ordre({0, 5, 10, 15, 20, 145, 150, 155, 160, 230}), {kLocomotive, kBalancoire}, 9},
        // G0 110, G1 120: a fan, the last planet isolated.
        {"fan", Ordre({0, 10, 20, 30, 40, 50, 60, 70, 130, 250}), {kEventail}, 9},
        // Spread out: the Sun and Mercury 3 apart do not count for the smallest gap; Mars does.
        {"splash", Ordre({0, 3, 36, 72, 108, 144, 180, 216, 252, 288}, {0, 2, 1, 3, 4, 5, 6, 7, 8, 9}), {kSplash}, -1},
        {"asymmetric",
         Ordre({0, 3, 36, 72, 108, 144, 180, 216, 252, 288}, {0, 4, 1, 3, 2, 5, 6, 7, 8, 9}),
         {kAsymetrique},
         -1},
        // Three groups separated by two gaps above 65 and G0 above 100: a tripod.
        {"tripod", Ordre({0, 10, 20, 100, 110, 120, 200, 210, 220, 250}), {kTrepied}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ResultatFigure r = ClasserFigure(c.ordre, true);
        EXPECT_EQ(Figures(r), c.figures);
        EXPECT_EQ(r.sauf, c.sauf);
    }
}

TEST(FigurePlanetaire, BowlEndsMidpointAndText)
{
    const LangueChargee langue{1, QStringLiteral("FR")};
    const ResultatFigure r = ClasserFigure(Ordre({0, 20, 40, 60, 80, 100, 120, 140, 150, 160}), true);
    ASSERT_TRUE(r.figures[kBol]);
    EXPECT_FLOAT_EQ(r.videPrincipal, 200);
    EXPECT_FLOAT_EQ(r.videAdjacent, 20);
    // The ends exchanged: Pluto (at 160) leads, the Sun (at 0) trails; the midpoint is 80.
    EXPECT_EQ(r.tete, 9);
    EXPECT_EQ(r.queue, 0);
    EXPECT_DOUBLE_EQ(r.milieu, 80);
    EXPECT_TRUE(r.texte.startsWith(QStringLiteral(" Le Bol\r\n\r\n"))) << r.texte.toStdString();
    EXPECT_TRUE(r.texte.contains(QStringLiteral("(toutes les planètes sont regroupées sur 160°)")))
        << r.texte.toStdString();
    EXPECT_TRUE(r.texte.contains(QStringLiteral("Le mi-point est situé à"))) << r.texte.toStdString();
    // Without the exchange the first entry leads.
    EXPECT_EQ(ClasserFigure(Ordre({0, 20, 40, 60, 80, 100, 120, 140, 150, 160}), false).tete, 0);
    // The group to shade is the occupied arc, from the Sun to Pluto, whatever the ends' names.
    ASSERT_EQ(r.groupes.size(), 1u);
    EXPECT_EQ(r.groupes[0], (std::array<int16_t, 2>{0, 9}));
}

TEST(FigurePlanetaire, BucketShowsTheOccupiedArcWithoutTheIsolatedPlanet)
{
    const LangueChargee langue{1, QStringLiteral("FR")};
    const ResultatFigure r = ClasserFigure(Ordre({0, 80, 90, 100, 110, 120, 130, 140, 150, 210}), true);
    EXPECT_FLOAT_EQ(r.arcOccupe, 130);
    EXPECT_TRUE(r.texte.contains(QStringLiteral("regroupées sur 130°"))) << r.texte.toStdString();
    EXPECT_TRUE(r.texte.contains(QStringLiteral("(sauf ") + GestionOptions::NomPoint(0) + QStringLiteral(")\r\n\r\n")))
        << r.texte.toStdString();
    // The shaded group leaves the excepted Sun out: the Moon (80) to Pluto (210).
    EXPECT_EQ(r.sauf, 0);
    ASSERT_EQ(r.groupes.size(), 1u);
    EXPECT_EQ(r.groupes[0], (std::array<int16_t, 2>{1, 9}));
    // The locomotive and the seesaw are both named.
    const ResultatFigure s = ClasserFigure(Ordre({0, 5, 10, 15, 20, 145, 150, 155, 160, 230}), true);
    EXPECT_TRUE(s.texte.contains(QStringLiteral("La Locomotive")));
    EXPECT_TRUE(s.texte.contains(QString::fromUtf8("La Balançoire")));
}

// The pattern of a chart slot: the chart caption names the ends exchanged, the dominant scoring
// (strengths method 13) takes them as they stand in ring order. The ten planets alone shown, in a
// bowl from the Moon (10 degrees) to Saturn (170 degrees).
TEST(FigurePlanetaire, TheSlotsEndsAreExchangedOnlyForTheCaption)
{
    const LangueChargee langue{1, QStringLiteral("FR")};
    const auto options = InstantaneOptions::Prendre();
    const auto tropicales = LongitudeTropicalePoint;
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    OptStr[10] = QString(10, u'2') + QString(37, u'0');
    const double degres[10] = {40, 10, 60, 80, 100, 120, 170, 30, 140, 90};
    for (int16_t p = 0; p < 47; ++p)
        LongitudeTropicalePoint[0][size_t(p)] = (p < 10 ? degres[p] : 300.0) * 3.141592653589793 / 180;
    const ResultatFigure legende = FigureDuSlot(0);
    const ResultatFigure scores = FigureDuSlot(0, false);
    EXPECT_TRUE(legende.figures[kBol]) << legende.texte.toStdString();
    EXPECT_EQ(legende.tete, 6);
    EXPECT_EQ(legende.queue, 1);
    EXPECT_EQ(scores.tete, 1);
    EXPECT_EQ(scores.queue, 6);
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    LongitudeTropicalePoint = tropicales;
    options.Remettre();
}

// The angles, the nodes and the other shown points stay out of the pattern: with the ten planets in
// a bowl from the Moon (10 degrees) to Saturn (170 degrees), the Ascendant at 250, the MC at 160,
// the nodes at 200 and 20 and the Part of Fortune at 300, the ring holds the ten planets only and
// the bowl keeps its ends; Ceres, shown, takes part like a planet.
TEST(FigurePlanetaire, OnlyThePlanetsAndCeresMakeThePattern)
{
    const LangueChargee langue{1, QStringLiteral("FR")};
    const auto options = InstantaneOptions::Prendre();
    const auto tropicales = LongitudeTropicalePoint;
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    OptStr[10] = QString(47, u'2');
    const double degres[10] = {40, 10, 60, 80, 100, 120, 170, 30, 140, 90};
    for (int16_t p = 0; p < 47; ++p)
        LongitudeTropicalePoint[0][size_t(p)] = p < 10 ? degres[p] * 3.141592653589793 / 180 : kSansValeur;
    const auto placer = [](int16_t p, double l) {
        LongitudeTropicalePoint[0][size_t(p)] = l * 3.141592653589793 / 180;
    };
    placer(20, 250);
    placer(22, 70);
    placer(19, 160);
    placer(21, 340);
    placer(12, 200);
    placer(13, 20);
    placer(16, 300);
    const std::vector<PointAnneau> ordre = OrdreAnneau(0);
    ASSERT_EQ(ordre.size(), 10u);
    EXPECT_EQ(ordre.front().point, 1);
    EXPECT_EQ(ordre.back().point, 6);
    const ResultatFigure r = FigureDuSlot(0, false);
    EXPECT_TRUE(r.figures[kBol]) << r.texte.toStdString();
    EXPECT_EQ(r.tete, 1);
    EXPECT_EQ(r.queue, 6);
    // Ceres at 185 widens the group: the bowl then runs from the Moon to Ceres.
    placer(11, 185);
    const ResultatFigure avecCeres = FigureDuSlot(0, false);
    EXPECT_TRUE(avecCeres.figures[kBol]) << avecCeres.texte.toStdString();
    EXPECT_EQ(avecCeres.queue, 11);
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    LongitudeTropicalePoint = tropicales;
    options.Remettre();
}

}  // namespace

}  // namespace essai_figure
