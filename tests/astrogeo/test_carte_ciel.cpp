// The sky layers on the flat equatorial map and the local space chart's own rules: sample points of
// the equator and the horizon against ERFA's horizontal conversion (eraAe2hd, the IAU's standard
// routines), the compass letters of the horizon on both sides of the equator, the grid labels,
// the zodiac band and its glyphs, the azimuth texts and the spreading of the glyphs.
#include "astrogeo/CarteCiel.h"
#include "astrogeo/CarteMonde.h"
#include "astrogeo/EspaceLocal.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/FixtureDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_test_carte_ciel {

using namespace ASTROGEO;

namespace {

constexpr double kRad = M_PI / 180;

class CarteCiel : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_str = OptStr;
        m_longitudes = LongitudeTropicalePoint;
        m_latitudes = LatitudePoint;
        m_obliquites = ObliquiteSlot;
        m_lieux = LongitudeLieuSlot;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        CommandeCarte = CommandeCourante = 300;
        SlotCourant = 0;
        ObliquiteSlot[0] = 0.40909;
        // The flat map of the whole sky in right ascension: x = RA x 1000/360, y = -dec x 1000/180.
        LongitudeLieuSlot[0] = LongitudeLieuSlot[1] = 0;
        CartePlane = true;
        CarteSoustraireTS = CarteLongitudeAbsolue = false;
        CarteToutTracer = false;
        CarteZoomee = false;
        CarteBorneOuest = -180;
        CarteBorneEst = 180;
        CarteBorneNord = 90;
        CarteBorneSud = -90;
        DecalageCarteX = DecalageCarteY = 0;
        EchelleCarteX = 1000.0f / 360;
        EchelleCarteY = -1000.0f / 180;
        DemiLargeurCarte = 500;
        TempsSideralCarte = 1.0;
        LatitudeLieuCarte = 45 * kRad;
        CouleurTraitCarte = 0x123456;
    }
    void TearDown() override
    {
        OptStr = m_str;
        LongitudeTropicalePoint = m_longitudes;
        LatitudePoint = m_latitudes;
        ObliquiteSlot = m_obliquites;
        LongitudeLieuSlot = m_lieux;
        CommandeCarte = 254;
        FixtureDessin::TearDown();
    }
    // The ends of the segments drawn, in map degrees (right ascension -180..180, declination).
    std::vector<QPointF> Sommets() const
    {
        std::vector<QPointF> r;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
            for (const QPointF& q : {p.debut, p.fin}) r.emplace_back(q.x() * 360 / 1000, -q.y() * 180 / 1000);
        return r;
    }
    static double Proche(const std::vector<QPointF>& s, double ra, double dec)
    {
        double m = 1e9;
        ra = FC::Normaliser360(ra + 180) - 180;
        for (const QPointF& q : s) {
            double d = std::fabs(q.x() - ra);
            d = std::min(d, 360 - d);
            m = std::min(m, std::hypot(d, q.y() - dec));
        }
        return m;
    }
    // The place of a text written centred (its middle), in map degrees.
    QPointF Texte(const QString& t) const
    {
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
            if (p.texte == t) {
                const QPointF c = (p.debut + p.fin) / 2;
                return {c.x() * 360 / 1000, -c.y() * 180 / 1000};
            }
        return {1e9, 1e9};
    }

private:
    decltype(OptStr) m_str;
    decltype(LongitudeTropicalePoint) m_longitudes;
    decltype(LatitudePoint) m_latitudes;
    decltype(ObliquiteSlot) m_obliquites;
    decltype(LongitudeLieuSlot) m_lieux;
};

TEST_F(CarteCiel, TheEquatorRunsThroughRightAscensions0And180WithItsPoles)
{
    DessinerCercleCeleste(kCercleEquateur, {}, false, false, 0, CouleurTraitCarte);
    const std::vector<QPointF> s = Sommets();
    ASSERT_GT(s.size(), 100u);
    // Every vertex of the line on declination 0, except the two pole crosses of 5 units.
    int surEquateur = 0;
    for (const QPointF& q : s) surEquateur += std::fabs(q.y()) < 1e-4;
    EXPECT_GE(surEquateur, 2 * 70);
    EXPECT_LT(Proche(s, 0, 0), 1e-4);
    EXPECT_LT(Proche(s, 180, 0), 1e-4);
    EXPECT_LT(Proche(s, 90, 0), 1e-4);
    // The pole marks: crosses at declinations +90 and -90.
    EXPECT_LT(Proche(s, 0, 90), 1.0);
    EXPECT_LT(Proche(s, 0, -90), 1.0);
}

#ifdef VELMOR_AVEC_ERFA
TEST_F(CarteCiel, TheHorizonPassesThroughErfasHorizonAtBothLatitudes)
{
    for (double phi : {45.0, -30.0}) {
        SCOPED_TRACE(phi);
        LatitudeLieuCarte = phi * kRad;
        ecran->Vider();
        DessinerCercleCeleste(kCercleHorizon, {}, false, false, 0, CouleurTraitCarte);
        const std::vector<QPointF> s = Sommets();
        // Our azimuths run from the south through the west; ERFA's from the north through the east.
        for (int b = 0; b < 360; b += 45) {
            double ha = 0, dec = 0;
            eraAe2hd((b + 180) * kRad, 0, phi * kRad, &ha, &dec);
            EXPECT_LT(Proche(s, (TempsSideralCarte - ha) / kRad, dec / kRad), 0.05) << b;
        }
    }
}

TEST_F(CarteCiel, TheCompassLettersOfTheHorizonStandAtTheirOwnPointsSouthOfTheEquatorToo)
{
    const QString sud = LettreHorizon(0), nord = LettreHorizon(180);
    ASSERT_FALSE(sud.isEmpty());
    EXPECT_EQ(LettreHorizon(90), Ressources::Texte(2095));
    EXPECT_EQ(LettreHorizon(270), Ressources::Texte(3012));
    EXPECT_TRUE(LettreHorizon(45).isEmpty());
    for (double phi : {45.0, 0.0, -30.0}) {
        SCOPED_TRACE(phi);
        LatitudeLieuCarte = phi * kRad;
        ecran->Vider();
        DessinerCercleCeleste(kCercleHorizon, {}, false, false, 0, CouleurTraitCarte);
        // ERFA's south point of the horizon; the letter is written 15 units above it. At the
        // equator the north point is the pole, on the map's top edge, where the letter 15 units
        // above it would be cut by the edge: it comes down just inside the picture.
        const QRectF image(QPointF(0, 0), QSizeF(ecran->TaillePixels()));
        for (const auto& [lettre, azimut] : {std::pair{sud, M_PI}, std::pair{nord, 0.0}}) {
            double ha = 0, dec = 0;
            eraAe2hd(azimut, 0, phi * kRad, &ha, &dec);
            const double attendu = dec / kRad + 15 * 180.0 / 1000;
            QRectF boite;
            for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
                if (p.texte == lettre) boite = p.rectPixels;
            ASSERT_TRUE(boite.isValid()) << qPrintable(lettre);
            // The box given to a text spans the font's line: its top quarter is leading, no ink.
            const double blanc = boite.height() / 4;
            EXPECT_TRUE(image.adjusted(-blanc, -blanc, blanc, blanc).contains(boite))
                << qPrintable(lettre) << " cut by the edge";
            const double y = Texte(lettre).y();
            if (attendu + boite.height() / 2 * 180.0 / image.height() < 90)
                EXPECT_NEAR(y, attendu, 1.0) << qPrintable(lettre);
            else EXPECT_NEAR(boite.top(), image.top(), blanc) << qPrintable(lettre);
        }
    }
}
#endif

TEST_F(CarteCiel, GridLabelsCarryTheSideLetterAndNoSign)
{
    struct Cas {
        int valeur;
        bool longitude;
        QString attendu;
    };
    const Cas cas[] = {
        {-30, true, QStringLiteral("30") + Ressources::Texte(2095)},
        {30, true, QStringLiteral("30") + Ressources::Texte(3012)},
        {45, false, QStringLiteral("45") + Ressources::Texte(3013)},
        {-45, false, QStringLiteral("45") + Ressources::Texte(2096)},
        {0, true, QStringLiteral("0")},
        {-180, true, QStringLiteral("180") + Ressources::Texte(2095)},
    };
    for (const Cas& c : cas) EXPECT_EQ(EtiquetteGrille(c.valeur, c.longitude), c.attendu) << c.valeur;
    // The sphere's grid writes them at every 15 degrees on the parallels 45 N and 45 S.
    CartePlane = false;
    LatitudeCentreCarte = 0;
    LongitudeLieuCarte = 0;
    InitProjectionEchelle(0.1f, 1);
    DessinerGrilleCoordonnees(false, true);
    int labels = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
        EXPECT_FALSE(p.texte.startsWith(u'-')) << qPrintable(p.texte);
        ++labels;
    }
    EXPECT_GE(labels, 12);
    CartePlane = true;
}

TEST_F(CarteCiel, TheZodiacBandHasTwelveSignsAndTheirGlyphsAndNoneWhenOff)
{
    CarteSoustraireTS = false;
    DessinerSymbolesPlanetes(true, false, false);
    // The glyphs of the twelve signs on both sides of the band, the vernal point's cross.
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Texte).size(), 24);
    const std::vector<QPointF> s = Sommets();
    EXPECT_LT(Proche(s, 0, 0), 1e-3);   // the cross at the vernal point
    // The band's middle line passes through the solstice points (RA 90, dec +23.44; RA 270, -23.44).
    EXPECT_LT(Proche(s, 90, 23.439), 0.05);
    EXPECT_LT(Proche(s, 270, -23.439), 0.05);
    // The points alone: the Sun's glyph and no cross or sign.
    ecran->Vider();
    OptStr[22] = QStringLiteral("10000000000000000000000000000000000000000000000");
    OptStr[10] = OptStr[11] = OptStr[22];
    LongitudeTropicalePoint[0][0] = 1.0;
    LatitudePoint[0][0] = 0;
    CommandeCarte = 300;
    DessinerSymbolesPlanetes(false, true, false);
    EXPECT_TRUE(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).isEmpty());
}

// The names of the houses written on the map, by house number.
std::set<int> Maisons(const QList<PrimitiveDessin>& textes)
{
    std::set<int> r;
    for (const auto& p : textes)
        for (int16_t h = 1; h <= 12; ++h) {
            bool replier = false;
            int16_t maison = h, drapeaux = 0;
            if (p.texte == GestionOptions::NomMaison(replier, maison, drapeaux).Texte) r.insert(h);
        }
    return r;
}

TEST_F(CarteCiel, TheHouseCirclesFollowTheKindOfHouseLines)
{
    // Cusps every 30 degrees from 10 degrees of Cancer (a chart at 45 N).
    const auto cuspes = CuspesTropicalesSlot;
    for (size_t i = 0; i < 12; ++i) CuspesTropicalesSlot[0][i] = (100 + 30.0 * double(i)) * kRad;
    OptCouleur[218] = 0x00AA00;
    // Kind 0: no line and no number.
    OptInt[4] = 0;
    DessinerCerclesMaisons();
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    // Kinds 1 and 2: the division lines of the local sphere and the twelve house numbers.
    for (int16_t genre : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(genre);
        OptInt[4] = genre;
        ecran->Vider();
        DessinerCerclesMaisons();
        int lignes = 0;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment)) lignes += p.couleur == OptCouleur[218];
        EXPECT_GT(lignes, 50);
        EXPECT_EQ(Maisons(DeGenre(*ecran, PrimitiveDessin::Genre::Texte)).size(), 12u);
    }
    CuspesTropicalesSlot = cuspes;
}

TEST_F(CarteCiel, TheLocalSpaceMapLeavesTheAnglesWithoutAzimuthLine)
{
    const auto cuspes = CuspesTropicalesSlot;
    for (size_t i = 0; i < 12; ++i) CuspesTropicalesSlot[0][i] = (100 + 30.0 * double(i)) * kRad;
    CommandeCarte = 393;
    OptInt[4] = 1;
    OptCouleur[218] = 0x00AA00;
    OptInt[71] = 0;
    DessinerAzimutsMaisons();
    // Eight vertical circles (cusps 2, 3, 5, 6, 8, 9, 11, 12), 90 steps each.
    int lignes = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment)) lignes += p.couleur == OptCouleur[218];
    EXPECT_GE(lignes, 8 * 60);
    EXPECT_LE(lignes, 8 * 90);
    // Their houses carry their numbers; those of the angles' houses none.
    EXPECT_EQ(Maisons(DeGenre(*ecran, PrimitiveDessin::Genre::Texte)), (std::set<int>{2, 3, 5, 6, 8, 9, 11, 12}));
    // Houses counted backwards: the middle of house 2 carries the name of house 11.
    OptInt[71] = 2;
    ecran->Vider();
    DessinerAzimutsMaisons();
    EXPECT_EQ(Maisons(DeGenre(*ecran, PrimitiveDessin::Genre::Texte)), (std::set<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    CuspesTropicalesSlot = cuspes;
}

TEST_F(CarteCiel, TheSkyBelowTheHorizonIsHatchedOnlyWhereTheHorizonIsSeen)
{
    // The whole map at 45 N: the horizon line and one hatched polygon down to the south pole's row.
    HachurerSousHorizon(true);
    const auto polygones = DeGenre(*ecran, PrimitiveDessin::Genre::Polygone);
    ASSERT_EQ(polygones.size(), 1);
    EXPECT_EQ(polygones[0].styleRemplissage, StyleRemplissage::DiagonaleDescendante);
    double bas = -1e9;
    for (const QPointF& q : polygones[0].pointsUtilisateur) bas = std::max(bas, q.y());
    EXPECT_NEAR(bas, 500, 1);   // declination -90
    EXPECT_GT(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 100);
    // A window north of declination 50 holds no point of the horizon (it reaches 45 N): nothing.
    ecran->Vider();
    CarteBorneSud = 50;
    HachurerSousHorizon(true);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

TEST_F(CarteCiel, AZoneIsSelectedWhenMoreThanTwentyUnitsBothWays)
{
    EXPECT_TRUE(EstZoneSelectionnee({0, 0, 21, 21}));
    EXPECT_FALSE(EstZoneSelectionnee({0, 0, 20, 200}));
    EXPECT_FALSE(EstZoneSelectionnee({0, 0, 200, 20}));
}

TEST(EspaceLocal, TheAzimuthIsWrittenFromTheNorthThroughTheEastInWholeDegrees)
{
    struct Cas {
        double azimutSudDegres;   // from the south through the west
        const char* attendu;
    };
    const Cas cas[] = {
        {0, "180"},        // due south
        {90, "270"},       // due west
        {180, "0"},        // due north
        {-90, "90"},       // due east
        {270, "90"},       // due east again
        {179.6, "360"},    // 359.6 from the north, rounded up to the whole turn
        {180.4, "0"},      // 0.4
        {179.4, "359"},
        {-178.7, "1"},     // 1.3
        {180 - 1e-10, "0"},   // due north as the conversions give it, a hair short of the turn
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AZI::TexteAzimut(c.azimutSudDegres * kRad), QLatin1String(c.attendu)) << c.azimutSudDegres;
}

TEST(EspaceLocal, CrowdedGlyphsAreSpreadApartAroundTheCircle)
{
    const double g = 5 * kRad;
    // Two points 1 degree apart, one alone: the pair moves apart symmetrically, the other stays.
    const std::vector<double> r = AZI::EtalerAngles({10 * kRad, 11 * kRad, 200 * kRad}, g);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR((r[1] - r[0]) / kRad, 5, 1e-6);
    EXPECT_NEAR((r[0] + r[1]) / 2 / kRad, 10.5, 1e-6);
    EXPECT_NEAR(r[2] / kRad, 200, 1e-9);
    // Across 0 degrees: 359 and 1 are neighbours.
    const std::vector<double> z = AZI::EtalerAngles({359 * kRad, 1 * kRad}, g);
    EXPECT_NEAR(FC::Normaliser360((z[1] - z[0]) / kRad), 5, 1e-6);
    // Too many for the circle: left where they are.
    std::vector<double> beaucoup(100, 0.5);
    EXPECT_EQ(AZI::EtalerAngles(beaucoup, g), beaucoup);
}

TEST(CielLocal, TheNorthernSkyIsFoldedOntoTheSouthernHalf)
{
    struct Cas {
        double azimut;   // degrees from the south through the west
        double plie;     // degrees after the fold
    };
    const Cas cas[] = {
        {0, 0},        // due south in the middle
        {180, 0},      // due north: the same x as due south
        {-180, 0},
        {100, 80},     // west of south toward the north
        {-100, -80},   // east of south toward the north
        {90, 90},      // due west at the edge (folded onto itself)
        {-90, -90},
        {45, 45},
        {270, -90},    // 270 from the south is due east
        {460, 80},     // a turn and 100
    };
    for (const Cas& c : cas) {
        double a = c.azimut * kRad;
        float x = 0, y = 0;
        AZI::ConvertirAzimutEcran(4.75f, 4.75f, a, 30 * kRad, x, y);
        EXPECT_NEAR(a / kRad, c.plie, 1e-9) << c.azimut;
        EXPECT_NEAR(x, c.plie * 4.75, 1e-3) << c.azimut;
        EXPECT_NEAR(y, -30 * 4.75, 1e-3);
    }
}

}  // namespace

}  // namespace essai_test_carte_ciel
