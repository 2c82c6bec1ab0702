// The frames of the Indian square charts as the user reads them: the South Indian chart's house
// numbers counted from the sign of the Ascendant, in the rasi and in the navamsa chart, with the
// titles of the charts drawn side by side; the North Indian chart's sign numbers by the cusp of
// each house; the Bengal chart's house numbers in its fixed signs; the glyphs of a crowded cell
// of the South Indian charts apart from one another in their cell.
#include "FixtureRoue.h"
#include "common/LangueChargee.h"
#include "drawing/DessinCarte.h"

#include <cmath>

namespace essai_cartes_indiennes {

namespace {

class CartesIndiennes : public FixtureRoue {
protected:
    void SetUp() override
    {
        FixtureRoue::SetUp();
        RayonZodiaqueInterieur = 180;
        RayonZodiaqueExterieur = 300;
        RayonCouronneExterieur = 320;
        HauteurEchelleCarte = 1000;
        LargeurEchelleCarte = 1400;
        CommandeCarte = 78;
        SlotCourant = 0;
    }

    // The text written nearest to (x, y), and its distance from there.
    std::pair<QString, double> TexteProche(double x, double y) const
    {
        std::pair<QString, double> r{QString(), 1e9};
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
            const QPointF c = ecran->DepuisPixels(p.rectPixels.center());
            const double d = std::hypot(c.x() - x, c.y() - y);
            if (d < r.second) r = {p.texte, d};
        }
        return r;
    }
};

int Modulo12(int x) { return ((x % 12) + 12) % 12; }


}  // namespace

// The South Indian chart keeps its signs in fixed cells (Pisces to Gemini along the top) and
// writes in each the number of its house, the sign of the Ascendant being the first house and
// the houses following the signs' order (B. V. Raman, How to Judge a Horoscope, vol. 1, the chart
// forms). The Ascendant at 11 degrees of Cancer has its navamsa in Libra: the navamsas of a
// movable sign start from the sign itself, and 11 degrees is in its fourth ninth (Brihat Parashara
// Hora Shastra, ch. 6). Counted the other way (the houses' direction reversed in the options), the
// sign before the Ascendant's becomes the second house.
TEST_F(CartesIndiennes, TheSouthIndianChartsCountTheHousesFromTheAscendantsSignAndNameTheirCharts)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    TypeDessinCarte = 11;
    TypeDessinSlot[0] = 11;
    FacteurDivisionnel = 0;
    NombreAnneaux = 2;
    Angles(0, 101);
    constexpr int kCancer = 3, kBalance = 6;
    for (const int16_t sens : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(sens);
        OptInt[71] = sens;
        ecran->Vider();
        GRZ::DessinerCartesIndiennes(2, 1);
        const QStringList textes = Textes();
        EXPECT_EQ(textes.count(QStringLiteral("RASI")), 1) << textes.join(u'|').toStdString();
        EXPECT_EQ(textes.count(QStringLiteral("NAVAMSA")), 1);
        EXPECT_EQ(textes.count(QStringLiteral("BHAVAS")), 0);
        for (const auto& [position, ascendant] : {std::pair{0, kCancer}, std::pair{1, kBalance}}) {
            for (int16_t k = 0; k < 12; ++k) {
                SCOPED_TRACE(testing::Message() << "chart " << position << " sign " << k);
                const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(int16_t(position), k);
                const int maison = sens == 1 ? Modulo12(k - ascendant) + 1 : Modulo12(ascendant - k) + 1;
                const auto [texte, distance] = TexteProche(c.x + 0.7 * c.w, c.y + 0.7 * c.h);
                EXPECT_EQ(texte, QString::number(maison));
                EXPECT_LT(distance, 0.3 * c.w);
            }
        }
    }
    // A chart alone is centred and has no title.
    OptInt[71] = 1;
    NombreAnneaux = 1;
    ecran->Vider();
    GRZ::DessinerCartesIndiennes(1, 1);
    EXPECT_FALSE(Textes().contains(QStringLiteral("RASI")));
    EXPECT_EQ(GRZ::CodePositionIndienne(0), 0);
    const GRZ::CaseCarree lion = GRZ::GetCaseCarteCarree(3, 4);
    EXPECT_EQ(TexteProche(lion.x + 0.7 * lion.w, lion.y + 0.7 * lion.h).first, QStringLiteral("2"));
}

// The North Indian chart keeps its houses in fixed cells (the first at the top, the others
// counter-clockwise) and writes by each house the number of the sign on its cusp (1 Aries to 12
// Pisces), at the corner of the cell nearest the centre for the four angular houses. Unequal
// houses: the first and second cusps in Leo (a sign of long ascension at Paris), so two houses
// carry 5 and Virgo (6) comes with the third.
TEST_F(CartesIndiennes, TheNorthIndianChartWritesTheSignOfEachCuspByItsHouse)
{
    TypeDessinCarte = 18;
    FacteurDivisionnel = 0;
    NombreAnneaux = 1;
    Angles(0, 127.8);
    constexpr double kCuspes[12] = {127.8, 148.6, 173.2, 206.5, 244.1, 280.3, 307.8, 328.6, 353.2, 26.5, 64.1, 100.3};
    for (size_t i = 0; i < 12; ++i) CuspesSlot[0][i] = kCuspes[i] * kDeg;
    const int signes[12] = {5, 5, 6, 7, 9, 10, 11, 11, 12, 1, 3, 4};
    ecran->Vider();
    GRZ::DessinerCartesIndiennes(1, 1);
    // Where the number of each house is written, in the cell's half-sizes from its centre.
    const double kPlaces[12][2] = {{0, 1.7},  {0, 0.7},  {0.7, 0},   {1.7, 0},   {0.7, 0},   {0, -0.7},
                                   {0, -1.7}, {0, -0.7}, {-0.7, 0},  {-1.7, 0},  {-0.7, 0},  {0, 0.7}};
    for (int16_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(testing::Message() << "house " << i + 1);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, i);
        const auto [texte, distance] =
            TexteProche(c.x + kPlaces[i][0] * c.w, c.y + kPlaces[i][1] * c.h);
        EXPECT_EQ(texte, QString::number(signes[i]));
        EXPECT_LT(distance, 0.3 * c.w);
    }
    // The first house at the top, the fourth on the left, the seventh at the bottom, the tenth on
    // the right (the page's y grows downwards).
    EXPECT_LT(GRZ::GetCaseCarteCarree(3, 0).y, 0);
    EXPECT_LT(GRZ::GetCaseCarteCarree(3, 3).x, 0);
    EXPECT_GT(GRZ::GetCaseCarteCarree(3, 6).y, 0);
    EXPECT_GT(GRZ::GetCaseCarteCarree(3, 9).x, 0);
}

// The Bengal chart keeps its signs in fixed cells like the South Indian one, Aries at the top in
// the middle, and writes the house of each sign counted from the Ascendant's: Leo rising makes
// Aries the ninth house and Leo the first.
TEST_F(CartesIndiennes, TheBengalChartNumbersTheHousesOfItsFixedSignsFromTheAscendant)
{
    TypeDessinCarte = 19;
    FacteurDivisionnel = 0;
    NombreAnneaux = 1;
    Angles(0, 127.8);
    ecran->Vider();
    GRZ::DessinerCartesIndiennes(1, 1);
    // Where each number is written, in the cell's half-sizes from its centre.
    const double kPlaces[12][2] = {{0, -0.9},  {-0.1, 0.1}, {0.1, -0.1}, {-0.9, 0},   {0.1, 0.1},  {-0.1, -0.1},
                                   {0, 0.9},   {0.1, -0.1}, {-0.1, 0.1}, {0.9, 0},    {-0.1, -0.1}, {0.1, 0.1}};
    for (int16_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(testing::Message() << "sign " << k);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, k);
        const auto [texte, distance] = TexteProche(c.x + kPlaces[k][0] * c.w, c.y + kPlaces[k][1] * c.h);
        EXPECT_EQ(texte, QString::number(Modulo12(k - 4) + 1));
        EXPECT_LT(distance, 0.3 * c.w);
    }
    const GRZ::CaseCarree belier = GRZ::GetCaseCarteCarree(3, 0);
    EXPECT_NEAR(belier.x, 0, 1e-3);
    EXPECT_LT(belier.y, 0);
}

// The three South Indian charts of a chart window (rasi, navamsa and the smaller bhava chart below
// them) with six planets in one house and sign: in the rasi chart every glyph of that cell, and in
// the bhava chart every glyph of every cell, stays inside its cell, clear of the other glyphs and
// of the cell's sign glyph and house number.
TEST_F(CartesIndiennes, TheGlyphsOfACrowdedCellStayInItAndApartInTheRasiAndTheBhavaChart)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    SurfaceEnregistreuse& fenetre = *ecran;
    // The Ascendant at 5 Aries, equal houses: the Sun, Mercury, Venus, Mars, Jupiter and Saturn
    // between 6 and 27 Taurus, in the second house, the Moon in Libra.
    Remplir(0, 5);
    const double planetes[7] = {40, 200, 36, 45, 51, 57, 38};
    for (size_t p = 0; p < 7; ++p) LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = planetes[p] * kDeg;
    ParametresDessinCarte p;
    p.typeDessin = 11;
    p.commandes = {78, 345, 345};
    Dessin::DessinerCarte(fenetre, p);
    TypeDessinCarte = 11;
    FacteurDivisionnel = 0;
    NombreAnneaux = 3;
    QList<QRectF> encres;
    for (const auto& t : DeGenre(fenetre, PrimitiveDessin::Genre::Texte))
        if (!t.texte.trimmed().isEmpty()) encres << Encre(t);
    // The Taurus cell in the rasi chart (the navamsas of 6..27 Taurus fall in several signs), its
    // sign's glyph first, then the six planets; every cell of the bhava chart, its house number
    // first, the Taurus one with the six planets.
    std::vector<std::pair<int16_t, int16_t>> cases{{0, 1}};
    for (int16_t k = 0; k < 12; ++k) cases.push_back({2, k});
    for (const auto& [position, k] : cases) {
        SCOPED_TRACE(testing::Message() << "chart " << position << " sign " << k);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(position, k);
        const QRectF cellule = QRectF(fenetre.VersPixels(QPointF(c.x - c.w, c.y - c.h)),
                                      fenetre.VersPixels(QPointF(c.x + c.w, c.y + c.h)))
                                   .normalized();
        QList<QRectF> dedans;
        for (const QRectF& e : encres)
            if (cellule.contains(e.center())) dedans << e;
        if (k == 1) { ASSERT_GE(dedans.size(), 7) << cellule.x() << "," << cellule.y(); }
        for (qsizetype i = 0; i < dedans.size(); ++i) {
            // The sign's glyph or the house number in the upper corner of the cell may reach over
            // its edge.
            if (i > 0) {
                EXPECT_TRUE(cellule.contains(dedans[i])) << dedans[i].x() << "," << dedans[i].y() << " "
                                                         << dedans[i].width() << "x" << dedans[i].height();
            }
            for (qsizetype j = i + 1; j < dedans.size(); ++j)
                EXPECT_FALSE(dedans[i].intersects(dedans[j]))
                    << dedans[i].center().x() << "," << dedans[i].center().y() << " and " << dedans[j].center().x()
                    << "," << dedans[j].center().y();
        }
    }
}

}  // namespace essai_cartes_indiennes
