// The chart wheel drawn on the recording surface: the classic radii, the Ascendant on the left,
// the ticks at the true longitudes and the glyphs at their spread angles, the spreading of
// crowded glyphs, the cusps of the special house systems, the degree labels, the square and
// South Indian cells, and everything inside the scale box.
#include "FixtureRoue.h"
#include "common/LangueChargee.h"
#include "core/CommandePalette.h"
#include "drawing/EtatTitres.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/DessinCarte.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "shell/InstallationCommandes.h"
#include "options/OptionsFichier.h"
#include "options/ListesPoints.h"
#include "options/Orbes.h"
#include "techniques/ReglesTraditionnelles.h"
#include "platform/PeintreSurface.h"
#include "platform/SurfaceImage.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <map>
#include <random>

namespace essai_roue {

namespace {

// Scale of the classic type at the test surface: 1.25 (OptInt(7) = 100) x 0.98 (one ring)
// x 0.95 (style factor of type 0).
constexpr float kE = 1.25f * 0.98f * 0.95f;

QPointF CentreTexte(const SurfaceDessin& s, const PrimitiveDessin& p)
{
    return s.DepuisPixels(p.rectPixels.center());
}

}  // namespace

class Roue : public FixtureRoue {
protected:
    void Dessiner(int16_t type, std::array<int16_t, 3> niveaux = {0, -1, -1}, int16_t affichage = 251)
    {
        ParametresDessinCarte p;
        p.typeDessin = type;
        p.slotsNiveaux = niveaux;
        p.affichages[0] = affichage;
        Dessin::DessinerCarte(*ecran, p);
    }
    // The crown wheel of a dated series of lunar phases (command 149) whose second level, on the
    // third slot, holds four phases at the positions of points 2 to 5, in display order.
    void DessinerSerieDePhases()
    {
        for (int p = 0; p < 47; ++p) OrdrePointsSlot[2][size_t(p)] = -1;
        for (int r = 0; r < 4; ++r) {
            OrdrePointsSlot[2][size_t(r)] = int16_t(r);
            LongitudePoint[2][size_t(r + 2)] = (40.0 + 90 * r) * kDeg;
            PositionsAffichees[2][size_t(r)] = float((40.0 + 90 * r) * kDeg);
        }
        DernierIndexOrdre[2] = 3;
        ParametresDessinCarte p;
        p.typeDessin = 1;
        p.slotsNiveaux = {0, 2, -1};
        p.commandes = {149, 149, 254};
        Dessin::DessinerCarte(*ecran, p);
    }
};

TEST_F(Roue, ClassicWheelTakesTheRadiiOfItsScale)
{
    Dessiner(0);
    EXPECT_NEAR(EchelleCarte, kE, 1e-5);
    EXPECT_NEAR(RayonZodiaqueInterieur, 150 * kE, 1e-3);
    EXPECT_NEAR(RayonZodiaqueExterieur, 220 * kE, 1e-3);
    EXPECT_NEAR(RayonCadreExterieur, 220 * kE, 1e-3);
    EXPECT_EQ(RayonCouronneExterieur, 0);
    EXPECT_NEAR(RayonAspects, 150 * kE, 1e-3);
    EXPECT_NEAR(TailleSymboles, 20 * kE, 1e-3);
    // The two circles of the zodiac ring are drawn.
    int cercles = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Ellipse))
        if (std::abs(p.rayon - RayonZodiaqueInterieur) < 0.01 || std::abs(p.rayon - RayonZodiaqueExterieur) < 0.01)
            ++cercles;
    EXPECT_GE(cercles, 2);
    // The first ring lies outside the frame: base at the frame, ticks 25 units, glyphs 125 units out.
    EXPECT_NEAR(RayonRepereInterieur, RayonCadreExterieur, 1e-3);
    EXPECT_NEAR(RayonRepereExterieur, RayonCadreExterieur + 25 * kE, 1e-3);
    EXPECT_NEAR(RayonSymboles, RayonCadreExterieur + 125 * kE, 1e-3);
}

// A printed page of one, two or three pictures: the wheel's scale takes the factor of the page's
// count of pictures (portrait sheet: 1.15 for one picture, 1.45 for two, 1.2 for the main picture
// of three, none for the other two), and the square charts of a two-picture page their own 0.8.
TEST_F(Roue, APrintedWheelTakesTheSizeFactorOfItsPagesPictures)
{
    ModeAffichage = 7;
    const auto echelle = [this](int16_t type, int16_t images, int16_t niveau) {
        ParametresDessinCarte p;
        p.typeDessin = type;
        p.images = images;
        p.niveauImage = niveau;
        Dessin::DessinerCarte(*imprimante, p);
        return EchelleCarte;
    };
    struct Cas {
        int16_t type, images, niveau;
        float facteur;   // relative to the page of one picture
    };
    const Cas cas[] = {
        {0, 2, 0, 1.45f / 1.15f},
        {0, 3, 1, 1.2f / 1.15f},
        {0, 3, 0, 1.0f / 1.15f},
        {0, 3, 2, 1.0f / 1.15f},
        {6, 2, 0, 1.45f * 0.8f / 1.15f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.images << " pictures, level " << c.niveau);
        const float une = echelle(c.type, 1, 0);
        EXPECT_NEAR(echelle(c.type, c.images, c.niveau) / une, c.facteur, 1e-4);
        EXPECT_EQ(NombreImagesFenetre, 1);   // the window's own count is put back
    }
    ModeAffichage = 0;
}

// A wheel printed at another size is the same wheel enlarged: the glyph unit, the circle of the
// degree labels and the glyph circle all grow by the printed size (OptInt(10), percent), so that
// the labels keep their distance from the glyphs (a wheel printed at 150 % is the 100 % wheel
// scaled by 1.5, by definition of the printed size).
TEST_F(Roue, APrintedWheelAtAnotherSizeEnlargesItsGlyphUnitAndLabelsAlike)
{
    ModeAffichage = 7;
    struct Mesure {
        float echelle, glyphes, symboles, etiquettes;
    };
    const auto imprimer = [this](int16_t taille) {
        OptInt[10] = taille;
        ParametresDessinCarte p;
        p.typeDessin = 0;
        Dessin::DessinerCarte(*imprimante, p);
        return Mesure{EchelleCarte, TailleSymboles, RayonSymboles, RayonEtiquettes};
    };
    const Mesure base = imprimer(100);
    for (const int16_t taille : {70, 150}) {
        SCOPED_TRACE(testing::Message() << "printed at " << taille << " %");
        const Mesure m = imprimer(taille);
        const float f = taille / 100.0f;
        EXPECT_NEAR(m.echelle / base.echelle, f, 1e-4);
        EXPECT_NEAR(m.glyphes / base.glyphes, f, 1e-4);
        EXPECT_NEAR(m.symboles / base.symboles, f, 1e-4);
        EXPECT_NEAR(m.etiquettes / base.etiquettes, f, 1e-4);
    }
    ModeAffichage = 0;
}

// The school preset that reads the sidereal shift through the sign rulers colours a sign of the
// zodiac ring by the aspect between its ruler and the ruler of the sign the ayanamsa brings onto
// it (in whole signs, backwards on the single ring). With the modern rulers (Aries: Mars, Pisces:
// Neptune, as every modern rulership table gives them) and Mars put exactly opposite Neptune, the
// Aries sector takes the opposition's colour; without a shift (ayanamsa under 15 degrees) no sector
// is filled; without the preset Aries keeps its own colour.
TEST_F(Roue, UnderTheRulersSchoolASignTakesTheColourOfItsRulersAspect)
{
    constexpr int32_t kOpposition = 0x123456, kBelier = 0x00C0FF;
    // Aspect code 7 is the opposition.
    OptCouleur[size_t(GestionOptions::IndexCouleurPoint(7))] = kOpposition;
    for (int i = 0; i < 12; ++i) {
        OptCouleur[size_t(123 + i)] = 1;
        OptCouleur[size_t(135 + i)] = i == 0 ? kBelier : 0xE0E0E0;
    }
    OptInt2[17 + 7] = 80;   // an orb of 8 degrees for the opposition, at 100 % for a chart with itself
    OptInt2[70] = OptInt2[71] = OptInt2[78] = 100;
    LongitudePoint[0][4] = LongitudeTropicalePoint[0][4] = 138.0 * kDeg;   // Mars opposite Neptune at 318
    // The fill of the sector whose middle lies at the longitude, -1 when it has none.
    const auto remplissage = [this](double longitude) {
        const double r = RotationSlot[0];
        const double rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Polygone)) {
            if (p.pointsUtilisateur.isEmpty()) continue;
            QPointF c;
            for (const QPointF& q : p.pointsUtilisateur) c += q;
            c /= double(p.pointsUtilisateur.size());
            const double rayon = std::hypot(c.x(), c.y() / rv);
            if (rayon < RayonZodiaqueInterieur || rayon > RayonZodiaqueExterieur) continue;
            const double ecart = std::remainder(std::atan2(c.y() / rv, c.x()) - (r - longitude * kDeg), 2 * kPi);
            if (std::abs(ecart) < 5 * kDeg) return p.couleurRemplissage;
        }
        return -1;
    };
    struct Cas {
        int16_t ecole;
        double ayanamsa;   // degrees
        int32_t belier;
    };
    const Cas cas[] = {{23, 24.0, kOpposition}, {23, 10.0, -1}, {0, 24.0, kBelier}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "school " << c.ecole << ", ayanamsa " << c.ayanamsa);
        OptInt[92] = c.ecole;
        OptInt[220] = 1;
        OptInt[219] = 0;
        AyanamsaSlot[0] = float(c.ayanamsa * kDeg);
        ecran->Vider();
        Dessiner(0);
        EXPECT_EQ(remplissage(15), c.belier);
    }
    AyanamsaSlot[0] = 0;
}

TEST_F(Roue, GraduationsEveryDegreeNarrowTheZodiacInside)
{
    OptInt[41] = 2;
    Dessiner(0);
    EXPECT_NEAR(RayonZodiaqueInterieur, 140 * kE - 10 * kE, 1e-3);
    EXPECT_NEAR(RayonZodiaqueExterieur - RayonZodiaqueInterieur, 80 * kE, 1e-3);
}

TEST_F(Roue, AscendantOnTheLeftAndTicksAtTheTrueLongitudes)
{
    Dessiner(0);
    const double asc = LongitudePoint[0][20];
    EXPECT_NEAR(RotationSlot[0] + kPi, asc, 1e-5);
    // The Ascendant's line runs along the angle pi, from the ring's base out to its glyph place.
    EXPECT_TRUE(ARayon(kPi, RayonRepereInterieur, RayonSymboles, 1.0f));
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const double a = RotationSlot[0] - LongitudePoint[0][size_t(p)];
        EXPECT_TRUE(ARayon(a, RayonRepereInterieur, RayonRepereExterieur, 0.05f));
    }
}

TEST_F(Roue, EachGlyphIsCentredOnTheGlyphCircleAtItsDisplayedAngle)
{
    Dessiner(0);
    const auto textes = DeGenre(*ecran, PrimitiveDessin::Genre::Texte);
    for (int16_t p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const double a = RotationSlot[0] - PositionsAffichees[0][size_t(p)];
        const QPointF attendu(RayonSymboles * std::cos(a), RayonSymboles * std::sin(a));
        double meilleur = 1e9;
        for (const auto& t : textes) meilleur = std::min(meilleur, QLineF(CentreTexte(*ecran, t), attendu).length());
        EXPECT_LT(meilleur, TailleSymboles / 3);
        // The leader line from the tick's outer end stops at the glyph's edge.
        const double at = RotationSlot[0] - LongitudePoint[0][size_t(p)];
        const QPointF bout(RayonRepereExterieur * std::cos(at), RayonRepereExterieur * std::sin(at));
        bool lien = false;
        for (const auto& s : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
            if (QLineF(s.debut, bout).length() < 0.05
                && std::abs(QLineF(s.fin, attendu).length() - 1.5 * TailleSymboles * (p > 9 ? 0.9 : 1)) < 0.5)
                lien = true;
        EXPECT_TRUE(lien);
    }
}

// With the factory glyph rows (OptInt(83) = 0) the glyphs of the stretch before the first angle
// are drawn on the outer row, 1.1 of the glyph circle, where the ring's degree labels stand: their
// labels go out with them, and no label is written under a glyph.
TEST_F(Roue, NoDegreeLabelIsWrittenUnderAGlyphOfEitherRow)
{
    OptInt[83] = 0;
    // Ascendants for which the stretch before the first angle holds glyphs (with the glyph gap that
    // follows the glyphs' width, an Ascendant of 100 degrees leaves none there).
    for (const double asc : {110.0, 20.0, 250.0}) {
        SCOPED_TRACE(asc);
        ecran->Vider();
        Angles(0, asc);
        Dessiner(0);
        int exterieurs = 0;
        for (int p = 0; p < 10; ++p)
            if (PositionsAffichees[0][size_t(p)] >= 6.2831855f) ++exterieurs;
        ASSERT_GT(exterieurs, 0);
        const QRegularExpression etiquette(QStringLiteral("^\\d{1,3}(R|')?$"));
        QList<QRectF> glyphes, etiquettes;
        for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
            if (t.police.Name.startsWith(QStringLiteral("Velmor"))) {
                // The glyph's ink, inside the line box of its font.
                const double mx = 0.2 * t.rectPixels.width(), my = 0.2 * t.rectPixels.height();
                glyphes << t.rectPixels.adjusted(mx, my, -mx, -my);
            } else if (etiquette.match(t.texte.trimmed()).hasMatch()) {
                etiquettes << t.rectPixels;
            }
        }
        ASSERT_GE(glyphes.size(), 10);
        ASSERT_GE(etiquettes.size(), 10);
        for (const QRectF& e : etiquettes) {
            // Moved out with its glyph, a label stays inside the picture.
            EXPECT_TRUE(QRectF(-2, -2, 1004, 1004).contains(e)) << e.center().x() << "," << e.center().y();
        }
        for (const QRectF& e : etiquettes)
            for (const QRectF& g : glyphes)
                EXPECT_FALSE(e.intersects(g)) << "label at " << e.center().x() << "," << e.center().y()
                                              << " under the glyph at " << g.center().x() << "," << g.center().y();
    }
}

// Crowded and plain charts, glyphs on one row or two, labels in degrees or split in degrees and
// minutes: no degree label touches a glyph (their inked boxes keep a pixel apart), and each
// label stays near its ring, inside the picture.
TEST_F(Roue, NoDegreeLabelTouchesAGlyphInPlainOrCrowdedCharts)
{
    struct Cas {
        const char* nom;
        double asc;
        std::vector<double> planetes;   // longitudes of points 0..9, empty: the fixture's own
        int16_t rangs;                  // OptInt(83): 0 two rows, 1 one row
        int16_t affichage;              // 251 degrees, 39 degrees and minutes
    };
    // Points 0..9: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
    const std::vector<Cas> cas = {
        {"fixture, Asc 100, two rows", 100, {}, 0, 251},
        {"fixture, Asc 20, two rows", 20, {}, 0, 251},
        {"fixture, Asc 250, two rows", 250, {}, 0, 251},
        {"fixture, one row", 100, {}, 1, 251},
        {"stellium of five in 10 degrees", 100, {200.0, 27.5, 202.5, 205.0, 207.5, 210.0, 262.8, 300.3, 318.0, 48.9}, 0,
         251},
        {"stellium on the outer row before the Ascendant", 100,
         {88.0, 90.5, 92.0, 94.5, 97.0, 21.0, 262.8, 300.3, 318.0, 221.7}, 0, 251},
        {"stellium of five in 10 degrees, one row", 100,
         {200.0, 27.5, 202.5, 205.0, 207.5, 210.0, 262.8, 300.3, 318.0, 48.9}, 1, 251},
        {"stellium, degrees and minutes", 100, {200.0, 27.5, 202.5, 205.0, 207.5, 210.0, 262.8, 300.3, 318.0, 48.9},
         0, 39},
        {"fixture, degrees and minutes", 250, {}, 0, 39},
    };
    const QRegularExpression etiquette(QStringLiteral("^\\d{1,3}(°|')?R?$"));
    // The wheel as a new user gets it: the factory options file shipped with the program, with the
    // planets and angles chosen, on a chart window's picture of 1000 x 650 pixels with the base
    // text size the chart window gives it.
    const QString choix = OptStr[10];
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, DossierProgramme + QStringLiteral("Options.Bak"), false));
    for (int k : {10, 11, 20}) OptStr[size_t(k)] = choix;
    SurfaceEnregistreuse fenetre(QSize(1000, 650), 96);
    TailleBasePolice[0] = GestionCarte::TailleTexteImage(1000 * 15, 650 * 15);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(0, c.asc);
        for (size_t p = 0; p < c.planetes.size(); ++p) {
            LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = c.planetes[p] * kDeg;
            // Mercury, Saturn and Uranus retrograde: their labels end in "R".
            VitessePoint[0][p] = p == 2 || p == 6 || p == 7 ? -0.01f : 0.01f;
        }
        OptInt[83] = c.rangs;
        AffichageNiveau.fill(c.affichage);
        fenetre.Vider();
        ParametresDessinCarte p;
        Dessin::DessinerCarte(fenetre, p);
        QList<QRectF> glyphes, etiquettes;
        for (const auto& t : DeGenre(fenetre, PrimitiveDessin::Genre::Texte)) {
            if (t.police.Name.startsWith(QStringLiteral("Velmor"))) glyphes << Encre(t);
            else if (etiquette.match(t.texte.trimmed()).hasMatch()) etiquettes << Encre(t);
        }
        ASSERT_GE(glyphes.size(), 10);
        ASSERT_GE(etiquettes.size(), 10);
        const QPointF centre = fenetre.VersPixels(QPointF(0, 0));
        const double loin = std::abs(fenetre.VersPixels(QPointF(1.1 * RayonSymboles + 4 * TailleSymboles, 0)).x()
                                     - centre.x());
        for (const QRectF& e : etiquettes) {
            EXPECT_TRUE(QRectF(0, 0, 1000, 650).contains(e)) << e.center().x() << "," << e.center().y();
            EXPECT_LT(QLineF(e.center(), centre).length(), loin) << e.center().x() << "," << e.center().y();
            for (const QRectF& g : glyphes)
                EXPECT_FALSE(e.adjusted(-1, -1, 1, 1).intersects(g))
                    << "label at " << e.center().x() << "," << e.center().y() << " touches the glyph at "
                    << g.center().x() << "," << g.center().y();
        }
    }
}

TEST_F(Roue, ThreeLevelsPutTheOuterRingsFurtherOut)
{
    CommandesNiveaux = {254, 254, 254, 345};
    Dessiner(0, {0, 1, 2});
    // The scale takes the factor of three rings (0.54 in place of 0.98).
    EXPECT_NEAR(EchelleCarte, 1.25f * 0.54f * 0.95f, 1e-5);
    const float b = float(std::nearbyint(EchelleCarte * 175));
    EXPECT_NEAR(RayonRepereInterieur, 2 * b + RayonCadreExterieur, 1e-3);   // ring 3 starts at 2 b
    // Every ring's planets have their ticks, at the wheel's one rotation; ring 3's ticks start at
    // its base.
    for (int s = 1; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FLOAT_EQ(RotationSlot[size_t(s)], RotationSlot[0]);
        EXPECT_EQ(DernierIndexOrdre[size_t(s)], 13);
    }
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const double a = RotationSlot[0] - LongitudePoint[2][size_t(p)];
        EXPECT_TRUE(ARayon(a, RayonRepereInterieur, RayonRepereExterieur, 0.05f));
    }
}

// ---- Spreading ----

class Etalement : public FixtureRoue {
protected:
    void SetUp() override
    {
        FixtureRoue::SetUp();
        // The glyph circle, the glyph size and the wheel's rotation that the spreading measures
        // the glyphs with are those of the classic wheel of the fixture's chart as the window
        // draws it, whatever an earlier drawing of this process left.
        ParametresDessinCarte roue;
        roue.typeDessin = 0;
        Dessin::DessinerCarte(*ecran, roue);
        for (int p = 0; p < 47; ++p) LongitudePoint[0][size_t(p)] = kSansValeur;
        EchelleCarte = 1;
        NombreAnneaux = 1;
        AnneauCourant = 1;
        SlotCourant = 0;
    }
    static void Choisir(std::initializer_list<int> points)
    {
        QString c(47, u'0');
        for (int p : points) c[p] = u'1';
        for (int k : {10, 11, 20}) OptStr[size_t(k)] = c;
    }
    static double Affiche(int p) { return PositionsAffichees[0][size_t(p)] / kDeg; }
};

TEST_F(Etalement, TwoPointsTwoDegreesApartGoToTheirMeanLessAndMoreTheGlyphGap)
{
    Choisir({0, 1});
    LongitudePoint[0][0] = 100 * kDeg;
    LongitudePoint[0][1] = 102 * kDeg;
    GRP::PlacerPointsAnneau(0, 0, true);
    EXPECT_EQ(DernierIndexOrdre[0], 1);
    EXPECT_NEAR(Affiche(0), 97, 1e-3);
    EXPECT_NEAR(Affiche(1), 105, 1e-3);
    EXPECT_EQ(EtagementSymboleSlot[0][0], 0);
    EXPECT_EQ(EtagementSymboleSlot[0][1], 2);
}

TEST_F(Etalement, OnePointStaysWhereItIs)
{
    Choisir({4});
    LongitudePoint[0][4] = 211.5 * kDeg;
    GRP::PlacerPointsAnneau(0, 0, true);
    EXPECT_NEAR(FC::Normaliser360(Affiche(4)), 211.5, 1e-3);
}

TEST_F(Etalement, AnAnchorNeverMovesAndKeepsItsWiderGap)
{
    Choisir({0, 20});
    LongitudePoint[0][20] = 100 * kDeg;
    LongitudePoint[0][0] = 103 * kDeg;
    GRP::PlacerPointsAnneau(0, 0, true);
    EXPECT_NEAR(Affiche(20), 100, 1e-3);
    EXPECT_NEAR(Affiche(0), 110, 1e-3);
    // A point just before the anchor is pushed back the other way.
    Choisir({0, 1, 20});
    LongitudePoint[0][1] = 98 * kDeg;
    GRP::PlacerPointsAnneau(0, 0, true);
    EXPECT_NEAR(FC::Normaliser360(Affiche(20)), 100, 1e-3);
    EXPECT_NEAR(FC::Normaliser360(Affiche(1)), 90, 1e-3);
    EXPECT_NEAR(FC::Normaliser360(Affiche(0)), 110, 1e-3);
}

TEST_F(Etalement, CrowdedPointsNeverOverlapAfterSpreading)
{
    std::mt19937 alea(20261214);
    std::uniform_real_distribution<double> lon(0, 360);
    std::uniform_int_distribution<int> nombre(2, 10);
    const double ecart = 8;   // the glyph gap at 100 % glyph size, degrees
    for (int essai = 0; essai < 300; ++essai) {
        const int n = nombre(alea);
        QString c(47, u'0');
        for (int p = 0; p < n; ++p) {
            c[p] = u'1';
            // Most points in one crowded quarter, so that clusters form and merge.
            LongitudePoint[0][size_t(p)] = (p % 3 == 0 ? lon(alea) : 40 + lon(alea) / 8) * kDeg;
        }
        for (int k : {10, 11, 20}) OptStr[size_t(k)] = c;
        GRP::PlacerPointsAnneau(0, 0, true);
        ASSERT_EQ(DernierIndexOrdre[0], n - 1);
        std::vector<double> a;
        for (int i = 0; i < n; ++i) a.push_back(Affiche(OrdrePointsSlot[0][size_t(i)]));
        std::sort(a.begin(), a.end());
        for (int i = 0; i < n; ++i) {
            const double g = i + 1 < n ? a[size_t(i + 1)] - a[size_t(i)] : a[0] + 360 - a[size_t(i)];
            ASSERT_GE(g, 0.7 * ecart - 1e-3) << "trial " << essai << " gap " << i;
        }
    }
}

TEST_F(Etalement, TheDisplayOrderStartsAfterTheLargestGap)
{
    Choisir({0, 1, 2});
    LongitudePoint[0][0] = 359 * kDeg;
    LongitudePoint[0][1] = 1 * kDeg;
    LongitudePoint[0][2] = 180 * kDeg;
    GRP::PlacerPointsAnneau(0, 0, true);
    // 359 and 1 are neighbours in one stretch across 0 degrees.
    const auto& o = OrdrePointsSlot[0];
    const int i0 = int(std::find(o.begin(), o.begin() + 3, 0) - o.begin());
    const int i1 = int(std::find(o.begin(), o.begin() + 3, 1) - o.begin());
    EXPECT_EQ(i1, i0 + 1);
    EXPECT_EQ(o[3], 47);
}

TEST_F(Etalement, AHouseOfZeroWidthPutsItsGlyphAtTheSectorMiddle)
{
    // The zodiacal-circle style with two equal cusps: houses 3 and 4 start at the same place.
    TypeDessinCarte = 8;
    StyleCercleZodiacal = 1;
    Choisir({5});
    Angles(0, 0);
    CuspesSlot[0][3] = CuspesSlot[0][2];
    LongitudePoint[0][5] = CuspesSlot[0][2];
    ServicesRoue.MaisonDeLongitude = [](int16_t, double) { return int16_t(3); };
    GRP::PlacerPointsAnneau(0, 0, true);
    EXPECT_NEAR(Affiche(5), 2 * 30 + 15, 1e-3);
}

// ---- Houses ----

TEST_F(Roue, SpecialHouseSystemsDrawTheirAxisCusps)
{
    struct Cas {
        int16_t systeme;
        bool asc, mc;   // the cusps of the Ascendant axis (0, 6) and of the MC axis (3, 9)
    };
    const Cas cas[] = {{0, false, false}, {5, false, true}, {14, true, false}, {16, true, false},
                       {17, true, true},  {11, true, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.systeme);
        SystemeMaisonsSlot[0] = c.systeme;
        EXPECT_EQ(GRM::EstCuspeDessinee(c.systeme, 0), c.asc);
        EXPECT_EQ(GRM::EstCuspeDessinee(c.systeme, 6), c.asc);
        EXPECT_EQ(GRM::EstCuspeDessinee(c.systeme, 3), c.mc);
        EXPECT_EQ(GRM::EstCuspeDessinee(c.systeme, 9), c.mc);
        EXPECT_TRUE(GRM::EstCuspeDessinee(c.systeme, 1));
    }
}

TEST_F(Roue, EqualHousesDrawTheMcAxisButLeaveTheAscendantAxisToTheAngles)
{
    SystemeMaisonsSlot[0] = 5;
    Dessiner(0);
    const float fin = 2 * LongueurFleche + RayonRepereInterieur;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        const double a = RotationSlot[0] - CuspesSlot[0][size_t(n)];
        bool marque = false;
        for (const auto& s : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
            if (s.couleur == OptCouleur[218]
                && QLineF(s.debut, QPointF(RayonRepereInterieur * std::cos(a), RayonRepereInterieur * std::sin(a)))
                           .length()
                       < 0.05
                && QLineF(s.fin, QPointF(fin * std::cos(a), fin * std::sin(a))).length() < 0.05)
                marque = true;
        EXPECT_EQ(marque, n != 0 && n != 6);
    }
}

TEST_F(Roue, HouseNumbersOfTheEightSectorsRunTheOtherWay)
{
    SlotCourant = 0;
    SystemeMaisonsSlot[0] = 18;
    const int16_t attendu[8] = {7, 6, 5, 4, 3, 2, 1, 8};
    for (int16_t i = 1; i <= 8; ++i) EXPECT_EQ(GRM::NumeroMaison(18, 8, i), attendu[i - 1]) << i;
    SystemeMaisonsSlot[0] = 0;
    EXPECT_EQ(GRM::NumeroMaison(0, 12, 1), 1);
    EXPECT_EQ(GRM::NumeroMaison(0, 12, 12), 12);
    OptInt[71] = 3;
    EXPECT_EQ(GRM::NumeroMaison(0, 12, 12), 1);
}

TEST_F(Roue, TheNodalChartShowsTenSectorsNumberedFromTheNode)
{
    OptInt[142] = 3;
    CommandePrecedente = 335;
    LongitudePoint[0][12] = 77 * kDeg;
    ParametresDessinCarte p;
    p.commandes = {335, 254, 254};
    Dessin::DessinerCarte(*ecran, p);
    const float rn = 0.37f * 2 * TailleSymboles + RayonRepereInterieur;
    QStringList numeros;
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
        const QPointF c = CentreTexte(*ecran, t);
        if (std::abs(std::hypot(c.x(), c.y()) - rn) < 3) numeros << t.texte;
    }
    EXPECT_EQ(numeros, QStringList({"6", "5", "4", "3", "2", "2", "3", "4", "5", "6"}));
    // The regular cusps carry no house numbers then, and the options are given back.
    EXPECT_EQ(OptInt[71], 1);
    EXPECT_EQ(OptInt[5], 0);
}

TEST_F(Roue, TheNodalSectorsCountAlikeOnBothSidesOfTheNodalAxis)
{
    // The ten 36-degree sectors are counted from the node both ways round: the two sectors beside
    // the node read 6, the two beside its opposite point read 2, and each number sits in the
    // middle of its own sector.
    OptInt[142] = 3;
    CommandePrecedente = 335;
    const double noeud = 77 * kDeg;
    LongitudePoint[0][12] = noeud;
    ParametresDessinCarte p;
    p.commandes = {335, 254, 254};
    Dessin::DessinerCarte(*ecran, p);
    const float rn = 0.37f * 2 * TailleSymboles + RayonRepereInterieur;
    std::map<int, QString> parSecteur;   // sector index from the node, counted with the zodiac
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
        const QPointF c = CentreTexte(*ecran, t);
        if (std::abs(std::hypot(c.x(), c.y()) - rn) >= 3) continue;
        const double longitude = FC::NormaliserDeuxPi(RotationSlot[0] - std::atan2(c.y(), c.x()) - noeud) / kDeg;
        const double milieu = std::fmod(longitude, 36.0);
        EXPECT_NEAR(milieu, 18.0, 2.0) << t.texte.toStdString() << " at " << longitude;
        parSecteur[int(longitude / 36.0)] = t.texte;
    }
    ASSERT_EQ(parSecteur.size(), 10u);
    const QString attendu[10] = {"6", "5", "4", "3", "2", "2", "3", "4", "5", "6"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(parSecteur[k], attendu[k]) << "sector " << k;
}

TEST_F(Roue, TheMandalaSignStrokesNeverOverflowTheirTable)
{
    // Every house empty and every sign without a label glyph: two strokes a sign on top of the
    // 24 the placement may leave. (The composite chart's shared houses draw no cusp labels.)
    OptInt[3] = 1;
    CommandeCarte = 117;
    const auto composite = ServicesDesTitres.EstComposite;
    ServicesDesTitres.EstComposite = [](int16_t c) { return c == 117; };   // the command catalogue's answer
    SlotMaisonsPartagees = 0;
    TypeDessinCarte = 9;
    StyleCercleZodiacal = 1;
    SlotCourant = 0;
    AnneauCourant = 1;
    NombreAnneaux = 1;
    GRP::CalculerEchelleCarte();
    GR1::IniDisCouronne();
    NbLimitesSignes = 24;
    for (int i = 0; i < 24; ++i) LimitesSignesAnneau[size_t(i)] = float(i * 15 * kDeg);
    SignesAvecSymbole.fill(false);
    SecteursSymboles.fill(0);
    NbPointsCase.fill(0);
    SystemeMaisonsSlot[0] = 0;
    GRM::DessinerMaisonsAngles();
    EXPECT_EQ(NbLimitesSignes, 48);
    int traits = 0;
    for (const auto& s : ecran->Primitives())
        if ((s.genre == PrimitiveDessin::Genre::Segment || s.genre == PrimitiveDessin::Genre::Polyligne)
            && s.couleur == OptCouleur[180])
            ++traits;
    EXPECT_GE(traits, 48);
    ServicesDesTitres.EstComposite = composite;
}

TEST_F(Roue, TheCrownHouseBandOfTheWiderCrownsIsGrey)
{
    OptCouleur[180] = GestionCouleurs::RGB(200, 40, 40);
    TypeDessinCarte = 20;
    CouronneBC = true;
    GRM::DessinerMaisonsCouronne(0, 0, 300, 320);
    const int32_t gris = GestionCouleurs::CouleurGrise(OptCouleur[180]);
    ASSERT_NE(gris, 0);
    int cercles = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Ellipse))
        if ((std::abs(p.rayon - 300) < 0.01 || std::abs(p.rayon - 320) < 0.01) && p.couleur == gris) ++cercles;
    EXPECT_EQ(cercles, 2);
}

// The domitude wheel: the glyphs of a house sector holding more than four points alternate between
// the glyph circle and a circle 20 units (at the wheel's scale) further in, so that a crowded
// sector's glyphs do not stand on one another; a sector of four or fewer keeps its glyphs on the
// glyph circle. Six planets within 4 degrees stand in one sector; the other four apart.
TEST_F(Roue, ACrowdedSectorOfTheDomitudeWheelSetsEverySecondGlyphFurtherIn)
{
    const Restaurer<int16_t> points(StyleSymbolesPoints);
    StyleSymbolesPoints = 1;
    static constexpr double planetes[10] = {200.0, 200.8, 201.6, 202.4, 203.2, 204.0, 20.0, 80.0, 290.0, 120.0};
    for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = planetes[p] * kDeg;
    Dessiner(15);
    std::vector<int16_t> groupe;
    for (int16_t p = 0; p < 10; ++p) {
        const float m = PositionMondainePoint[0][size_t(p)];
        ASSERT_NE(m, kSansPositionMondaine) << p;
    }
    const int secteur = int(std::floor(PositionMondainePoint[0][0] / (30 * kDeg))) % 12;
    ASSERT_GT(NbPointsCase[size_t(secteur)], 4);
    // The radii of the point glyphs drawn (the signs' glyphs stand on the zodiac ring, further out).
    std::vector<double> rayons;
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
        if (!t.police.Name.startsWith(QStringLiteral("Velmor"))) continue;
        const QPointF c = CentreTexte(*ecran, t);
        const double r = std::hypot(c.x(), c.y());
        if (r < RayonSymboles + 5 && r > RayonSymboles - 20 * EchelleCarte - 5) rayons.push_back(r);
    }
    int dehors = 0, dedans = 0;
    for (const double r : rayons) {
        if (std::abs(r - RayonSymboles) < 3) ++dehors;
        else if (std::abs(r - (RayonSymboles - 20 * EchelleCarte)) < 3) ++dedans;
    }
    const int n = NbPointsCase[size_t(secteur)];
    EXPECT_EQ(dedans, n / 2) << "glyphs further in";
    EXPECT_EQ(dehors + dedans, 10) << "point glyphs found on the two circles";
}

// ---- Crown wheels ----

// The triple zodiac of a tropical chart: its outer band shows the constellations with their own
// widths (the table of the user's constellation boundaries), its inner band the tropical signs,
// and the chart's zodiac choices and sidereal offset are the same after the drawing.
TEST_F(Roue, TheConstellationBandOfTheTripleZodiacHasTheConstellationWidthsOnATropicalChart)
{
    // Boundaries chosen for the test, in degrees: widths 20, 40, 25, 35, 30, 30, 22, 38, 27, 33, 31, 29.
    static constexpr float bornes[13] = {0, 20, 60, 85, 120, 150, 180, 202, 240, 267, 300, 331, 360};
    struct GardeBornes {
        decltype(OptZod) memo = OptZod;
        ~GardeBornes() { OptZod = memo; }
    } gardeBornes;
    for (int i = 0; i < 13; ++i) OptZod[size_t(i)] = bornes[i];
    OptInt[6] = 0;    // tropical
    OptInt[11] = 0;   // the user's wheel shows equal signs: the band asks for the constellations itself
    OptInt[41] = 0;   // no degree graduations: only the sector limits cross the bands
    OptInt[92] = 0;
    JourJulienSlot[0] = 2451545.0;
    ZodiaquesNiveaux = {0, -2, 0};
    AyanamsaSlot[0] = 0.25f;
    AyanamsaCourant = 0;   // tropical: the offset in use
    Dessiner(17);
    const float r0 = RayonsRoue[0], r1 = RayonsRoue[1], e = r1 - r0;
    const float c = r0 + 0.72f * e, a = r0 + 0.37f * e;
    // The angles (degrees) of the segments that join two radii.
    const auto limites = [&](float ri, float ro) {
        std::vector<double> angles;
        for (const auto& p : ecran->Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Segment) continue;
            const double d1 = std::hypot(p.debut.x(), p.debut.y()), d2 = std::hypot(p.fin.x(), p.fin.y());
            const bool joint = (std::abs(d1 - ri) < 0.5 && std::abs(d2 - ro) < 0.5)
                               || (std::abs(d1 - ro) < 0.5 && std::abs(d2 - ri) < 0.5);
            if (!joint) continue;
            double g = std::atan2(p.fin.y(), p.fin.x()) / kDeg;
            if (g < 0) g += 360;
            if (std::none_of(angles.begin(), angles.end(), [&](double x) {
                    return std::abs(x - g) < 0.05 || std::abs(std::abs(x - g) - 360) < 0.05;
                }))
                angles.push_back(g);
        }
        std::sort(angles.begin(), angles.end());
        std::vector<double> largeurs;
        for (size_t i = 0; i < angles.size(); ++i)
            largeurs.push_back(i + 1 < angles.size() ? angles[i + 1] - angles[i] : angles[0] + 360 - angles[i]);
        std::sort(largeurs.begin(), largeurs.end());
        return largeurs;
    };
    std::vector<double> attendues;
    for (int i = 0; i < 12; ++i) attendues.push_back(bornes[i + 1] - bornes[i]);
    std::sort(attendues.begin(), attendues.end());
    const std::vector<double> constellations = limites(c, r1);
    ASSERT_EQ(constellations.size(), attendues.size());
    for (size_t i = 0; i < attendues.size(); ++i) EXPECT_NEAR(constellations[i], attendues[i], 0.05) << i;
    const std::vector<double> tropicales = limites(r0, a);
    ASSERT_EQ(tropicales.size(), 12u);
    for (double l : tropicales) EXPECT_NEAR(l, 30, 0.05);
    EXPECT_EQ(ZodiaquesNiveaux, (std::array<int16_t, 3>{0, -2, 0}));
    EXPECT_EQ(AyanamsaSlot[0], 0.25f);
    EXPECT_EQ(AyanamsaCourant, 0.0);
    EXPECT_EQ(OptInt[6], 0);
    EXPECT_EQ(OptInt[11], 0);
}

// The triple zodiac as the user sees it: every glyph (the signs of the three bands, the points of
// the ring inside them) keeps its ink between two of the wheel's circles, so that no glyph is
// cut by a band's border or stands over the next band, and no glyph of the ring covers another. Before, the signs were
// drawn at a size set for the single crown, about 40 px on bands of 35 to 45 px, and each sign glyph crossed into its
// neighbour band. The band limits are those of the crown (37 % and 72 % of it).
TEST_F(Roue, EveryGlyphOfTheTripleZodiacStaysBetweenTwoOfItsCircles)
{
    const struct {
        const char* nom;
        int16_t taille;   // OptInt(8), glyph size in percent
    } cas[] = {{"glyphs at 100 %", 100}, {"glyphs at 120 %", 120}, {"glyphs at 140 %", 140}, {"glyphs at 70 %", 70}};
    // The glyphs of the symbol fonts (the factory style), whose inks are measured here.
    const Restaurer<int16_t> signes(StyleSymbolesSignes), points(StyleSymbolesPoints);
    StyleSymbolesSignes = StyleSymbolesPoints = 1;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        ecran->Vider();
        OptInt[8] = k.taille;
        OptInt[92] = 0;
        Dessiner(17);
        const float r0 = RayonsRoue[0], r1 = RayonsRoue[1], e = r1 - r0;
        const double ux = std::abs(ecran->PixelsParUniteX());
        const QPointF centre = ecran->VersPixels(QPointF(0, 0));
        // The circles in pixels from the centre: the ring's inner one, the crown's and the bands'.
        const std::vector<double> cercles = {RayonsRoue[2] * ux, r0 * ux, (r0 + 0.37f * e) * ux,
                                             (r0 + 0.72f * e) * ux, r1 * ux};
        int glyphes = 0;
        std::vector<QRectF> anneau;   // the inks of the ring's glyphs, inside the crown
        for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
            if (!t.police.Name.startsWith(QStringLiteral("Velmor"))) continue;
            const QRectF g = Encre(t);
            if (!g.isValid()) continue;
            // The nearest and farthest ink from the centre.
            const double dx = std::max({g.left() - centre.x(), 0.0, centre.x() - g.right()});
            const double dy = std::max({g.top() - centre.y(), 0.0, centre.y() - g.bottom()});
            const double pres = std::hypot(dx, dy);
            const double loin = std::hypot(std::max(std::abs(g.left() - centre.x()), std::abs(g.right() - centre.x())),
                                           std::max(std::abs(g.top() - centre.y()), std::abs(g.bottom() - centre.y())));
            if (pres > r1 * ux + 2 || loin < RayonsRoue[2] * ux) continue;   // labels outside, centre
            ++glyphes;
            if (loin < r0 * ux + 2) anneau.push_back(g);
            for (const double c : cercles)
                EXPECT_FALSE(pres + 1 < c && loin - 1 > c)
                    << "the glyph at " << g.center().x() << "," << g.center().y() << " (" << pres << " to " << loin
                    << " px from the centre) crosses the circle of radius " << c;
        }
        // The 36 sign glyphs and the chart's points.
        EXPECT_GE(glyphes, 36 + 10);
        // No glyph of the ring covers another: the chart's MC (10 degrees) stands 4.9 degrees from
        // Mercury (5.1 degrees), whose glyph it covered.
        EXPECT_GE(anneau.size(), 10u);
        for (size_t i = 0; i < anneau.size(); ++i)
            for (size_t j = i + 1; j < anneau.size(); ++j) {
                const QRectF c = anneau[i] & anneau[j];
                EXPECT_FALSE(c.width() > 0.5 && c.height() > 0.5)
                    << "the ring's glyphs at " << anneau[i].center().x() << "," << anneau[i].center().y() << " and "
                    << anneau[j].center().x() << "," << anneau[j].center().y() << " overlap by " << c.width() << "x"
                    << c.height() << " px";
            }
    }
}

// A dated series of lunar phases on the second level's third slot is drawn on the crown as the
// ring of its phases: their click zones are the lunation marks, not the chart points.
TEST_F(Roue, TheLunarPhaseSeriesOfTheCrownIsDrawnAsItsRingOfPhases)
{
    InstallationCommandes::InstallerServicesClasses();
    // The click zones recorded, by kind and item.
    std::vector<std::pair<int16_t, int16_t>> zones;
    const auto zoneMemo = ServicesDuDessin.MemoriserZoneClic;
    ServicesDuDessin.MemoriserZoneClic = [&zones](int16_t genre, int16_t item, float, float, float) {
        zones.emplace_back(genre, item);
    };
    DessinerSerieDePhases();
    ServicesDuDessin.MemoriserZoneClic = zoneMemo;
    std::vector<int16_t> phases;
    int points = 0;
    for (const auto& [genre, item] : zones) {
        if (genre == 7) phases.push_back(item);
        if (genre == 2) ++points;
    }
    std::sort(phases.begin(), phases.end());
    EXPECT_EQ(phases, (std::vector<int16_t>{1, 2, 3, 4}));
    // Only the natal ring's ten planets carry point zones (the angles are drawn without glyph zones
    // on a crown).
    EXPECT_LE(points, 14);
}

// The phases of that ring keep their glyph's click radius in the slot's table of point zones, under
// the code they are drawn with (the point + 46), beside their lunation marks: the mark's radius is
// nine tenths of the glyph's, the point table holds the whole glyph radius rounded.
TEST_F(Roue, ThePhasesOfASpecialValueRingKeepTheirGlyphsClickRadius)
{
    InstallationCommandes::InstallerServicesClasses();
    std::map<int16_t, float> marques;   // lunation mark -> radius recorded
    const auto zoneMemo = ServicesDuDessin.MemoriserZoneClic;
    ServicesDuDessin.MemoriserZoneClic = [&marques](int16_t genre, int16_t item, float, float, float rayon) {
        if (genre == 7) marques[item] = rayon;
    };
    for (auto& rayons : Visual::ZonesClic.pointsR) rayons = {};
    DessinerSerieDePhases();
    ServicesDuDessin.MemoriserZoneClic = zoneMemo;
    ASSERT_EQ(marques.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(testing::Message() << "phase " << r + 1);
        const int16_t code = int16_t(r + 46);
        const int16_t rayon = Visual::ZonesClic.pointsR[size_t(code - Visual::kPremierPointZone)][2][0];
        EXPECT_GT(rayon, 0);
        EXPECT_NEAR(rayon, marques[int16_t(r + 1)] / 0.9f, 0.5f);
    }
}

// The crown wheels draw the glyphs at a size halfway between the glyph size option and 100 %
// (60 % gives 80 %, 140 % gives 120 %), and the outer crown (type 2) a fifth smaller again when
// more than 16 points of the chart are shown: its one ring then holds them side by side. The
// classic wheel takes the option as it stands. The Sun's glyph is measured against the same wheel
// drawn at 100 % with the fixture's 14 points.
TEST_F(Roue, TheCrownWheelsDrawTheGlyphsHalfwayToTheirFullSize)
{
    struct Cas {
        int16_t type, taille, points;
        double attendu;   // the Sun's glyph against the same wheel at 100 % with 14 points
    };
    const Cas cas[] = {{1, 60, 14, 0.8},   {1, 140, 14, 1.2}, {2, 100, 16, 1.0},
                       {2, 100, 17, 0.8},  {2, 60, 17, 0.64}, {0, 60, 14, 0.6}};
    // The Sun's character of the symbol font, which the surface writes in the font's private range.
    const QString caractere = GR1::GetSymbolePoint(0).Texte;
    ASSERT_EQ(caractere.size(), 1);
    const QString soleil(QChar(0xF000 + caractere.at(0).unicode()));
    const QString selection = OptStr[10].leftJustified(47, u'0');
    // The planets and angles of the fixture (14 points), and as many of the next points as asked.
    const auto montrer = [&](int points) {
        QString choix = selection;
        for (int16_t q = 10; q < 19; ++q) {
            const bool montre = q - 10 < points - 14;
            choix[q] = montre ? u'1' : u'0';
            LongitudePoint[0][size_t(q)] = montre ? (12.0 + 37 * (q - 10)) * kDeg : kSansValeur;
        }
        OptStr[10] = OptStr[11] = OptStr[20] = choix;
    };
    // The size of the Sun's glyph drawn on the wheel of a type at a glyph size option.
    const auto taille = [&](int16_t type, int16_t option) {
        ecran->Vider();
        OptInt[8] = option;
        Dessiner(type);
        float t = 0;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
            if ((p.texte == soleil || p.texte == caractere) && p.police.Name.startsWith(QLatin1String("Velmor")))
                t = std::max(t, p.police.Size);
        return t;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.taille << " %, " << c.points << " points");
        montrer(14);
        const float base = taille(c.type, 100);
        ASSERT_GT(base, 0);
        montrer(c.points);
        ASSERT_EQ(GestionOptions::CompterPointsAffiches(0, 1), c.points);
        EXPECT_NEAR(taille(c.type, c.taille) / base, c.attendu, 0.02);
    }
}

// The centre of a crown wheel: a band of sign arcs between its two grey circles, in the signs' own
// colours when every sign takes its own (colour mode 1), else the light grey of the centre on the
// six signs of even rank (Aries, Gemini, Leo...) with the odd ones left empty; the two circles of
// the zodiac crown are drawn in the wheel's circle colour unless the first sign takes its own.
TEST_F(Roue, TheCentreOfACrownWheelShowsTheSignArcsAndTheCrownItsCircles)
{
    const int32_t cercle = GestionCouleurs::RGB(10, 120, 30);
    for (const bool propres : {false, true}) {
        SCOPED_TRACE(propres ? "the signs' own colours" : "the centre grey");
        ecran->Vider();
        OptCouleur[180] = cercle;
        for (int i = 0; i < 12; ++i) {
            OptCouleur[size_t(123 + i)] = propres ? 1 : 0;
            OptCouleur[size_t(135 + i)] = GestionCouleurs::RGB(20 * i, 255 - 20 * i, 100);
        }
        Dessiner(1);
        const float c = RayonsRoue[17];
        const float milieu = c + 2.5f * EchelleCarte;
        std::map<int32_t, int> arcs;   // colour -> arcs of the band
        int anneauxCouronne = 0;
        for (const auto& p : ecran->Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Arc && std::abs(p.rayon - milieu) < 0.01) ++arcs[p.couleur];
            if (p.genre == PrimitiveDessin::Genre::Ellipse && p.couleur == cercle &&
                (std::abs(p.rayon - RayonsRoue[0]) < 0.01 || std::abs(p.rayon - RayonsRoue[1]) < 0.01))
                ++anneauxCouronne;
        }
        if (propres) {
            std::map<int32_t, int> attendu;
            for (int i = 0; i < 12; ++i) attendu[OptCouleur[size_t(135 + i)]] = 1;
            EXPECT_EQ(arcs, attendu);
            EXPECT_EQ(anneauxCouronne, 0);
        } else {
            EXPECT_EQ(arcs, (std::map<int32_t, int>{{GestionCouleurs::CouleurGrisClair(), 6}}));
            EXPECT_EQ(anneauxCouronne, 2);
        }
    }
}

// ---- Degree labels ----

// A degree label of degrees and minutes written across the wheel puts its two parts on either side
// of the label circle; a landscape page keeps them closer, at 0.6 of their portrait spacing (both
// pages of 300 dots per inch, so that the label's text has the same height on each).
TEST_F(Roue, APrintedLabelOnALandscapePageKeepsItsTwoPartsCloser)
{
    const auto ecart = [&](SurfaceEnregistreuse& page) {
        SurfaceDessin* avant = Surfaces.imprimante;
        Surfaces.imprimante = &page;
        // A unit a pixel on both pages.
        const QSize taille = page.TaillePixels();
        page.Scale(-taille.width() / 2.0f, -taille.height() / 2.0f, taille.width() / 2.0f, taille.height() / 2.0f);
        page.Vider();
        ModeAffichage = 7;
        RayonEtiquettes2 = 500;
        GR::EtiquetteDegre e;
        e.valeur = 123.5;
        e.affichage = 39;
        e.dx = 0;
        e.dy = 1;
        GR::EcrireEtiquetteDegre(e);
        ModeAffichage = 0;
        Surfaces.imprimante = avant;
        std::vector<double> y;
        for (const auto& p : DeGenre(page, PrimitiveDessin::Genre::Texte))
            if (!p.texte.isEmpty()) y.push_back(page.DepuisPixels(p.rectPixels.center()).y());
        EXPECT_EQ(y.size(), 2u);
        return y.size() == 2 ? std::abs(y[1] - y[0]) : 0.0;
    };
    SurfaceEnregistreuse portrait(QSize(2000, 2800), 300), paysage(QSize(2800, 2000), 300);
    const double haut = ecart(portrait), large = ecart(paysage);
    ASSERT_GT(haut, 0);
    EXPECT_NEAR(large / haut, 0.6, 0.05) << large << " against " << haut;
}

TEST_F(Roue, APositionJustBeforeASignsEndStaysInItsSign)
{
    OptInt[39] = 0;
    const QString t = GR::TexteDegres(29 + 59.5 / 60, 1, 251, 0.01f);
    EXPECT_EQ(t, QStringLiteral("30°00'"));
    EXPECT_EQ(SigneDernierFormat, 1);
    // Within 0.00005 degree of the boundary it is the next sign's 0.
    EXPECT_EQ(GR::TexteDegres(29.99997, 1, 251, 0.01f), QStringLiteral("00°00'"));
    EXPECT_EQ(SigneDernierFormat, 2);
    // A retrograde point gets the retrograde mark instead of the minute mark.
    EXPECT_TRUE(GR::TexteDegres(12.5, 1, 251, -0.1f).endsWith(u'R'));
    EXPECT_EQ(GR::TexteDegres(12.5, 1, 251, 0.1f), QStringLiteral("12°30'"));
}

// The display of local coordinates in right ascension: the signs' boundaries are drawn at the
// right ascension of each sign's first degree, where the points of that display are drawn too.
// Reference: tan(alpha) = cos(eps) tan(lambda) on the ecliptic (J. Meeus, Astronomical
// Algorithms, eq. 13.3); 0 Taurus lies at right ascension 27.91 degrees for eps = 23.4393.
TEST_F(Roue, InRightAscensionTheSignBoundariesAreDrawnAtTheirRightAscensions)
{
    const auto obliquite = ObliquiteSlot[0];
    const auto ayanamsa = AyanamsaSlot[0];
    ObliquiteSlot[0] = 23.4393 * kDeg;
    AyanamsaSlot[0] = 0;
    OptInt[279] = 4;
    Dessiner(0, {0, -1, -1}, 597);
    const double eps = 23.4393 * kDeg;
    const auto ascension = [&](double degres) {
        return FC::NormaliserDeuxPi(std::atan2(std::cos(eps) * std::sin(degres * kDeg), std::cos(degres * kDeg)));
    };
    EXPECT_NEAR(ascension(30) / kDeg, 27.91, 0.01);
    for (int j : {1, 2, 4, 7, 11}) {
        SCOPED_TRACE(j);
        const double a = RotationSlot[0] - ascension(30.0 * j);
        EXPECT_TRUE(ARayon(a, RayonZodiaqueInterieur, RayonZodiaqueExterieur, 0.5f));
        // Not at the ecliptic longitude, which the right ascension misses by up to 2.5 degrees.
        if (j % 3 != 0) { EXPECT_FALSE(ARayon(RotationSlot[0] - 30.0 * j * kDeg, RayonZodiaqueInterieur,
                                            RayonZodiaqueExterieur, 0.5f)); }
    }
    ObliquiteSlot[0] = obliquite;
    AyanamsaSlot[0] = ayanamsa;
}

TEST_F(Roue, AGlyphWithinTheToleranceIsFound)
{
    SlotCourant = 0;
    OrdrePointsSlot[0][0] = 3;
    DernierIndexOrdre[0] = 0;
    PositionsAffichees[0][3] = float(100 * kDeg);
    EXPECT_NE(GR::TrouverSymboleProche(float(101.9 * kDeg), float(2 * kDeg)), -9999);
    EXPECT_EQ(GR::TrouverSymboleProche(float(102.01 * kDeg), float(2 * kDeg)), -9999);
}

// ---- Square charts ----

TEST_F(Roue, SouthIndianCellsFollowTheirDigitLayout)
{
    TypeDessinCarte = 11;
    FacteurDivisionnel = 0;
    NombreAnneaux = 1;
    RayonZodiaqueInterieur = 180;
    const float w = 180 * 0.5556f, h = w * 0.93f;
    const int attendu[12][2] = {{-1, -3}, {1, -3}, {3, -3}, {3, -1}, {3, 1},   {3, 3},
                                {1, 3},   {-1, 3}, {-3, 3}, {-3, 1}, {-3, -1}, {-3, -3}};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, int16_t(k));
        EXPECT_NEAR(c.x, attendu[k][0] * w, 1e-3);
        EXPECT_NEAR(c.y, attendu[k][1] * h + 1000 * 0.03f, 1e-3);
        EXPECT_NEAR(c.w, w, 1e-3);
        EXPECT_EQ(c.forme, 0);
        // The text offsets push the glyph group towards the outside of the square.
        if (std::abs(attendu[k][1]) == 3) EXPECT_NEAR(c.dy, (attendu[k][1] > 0 ? 1.2f : -1.2f) * h, 1e-3);
        else EXPECT_NEAR(c.dx, (attendu[k][0] > 0 ? 1.2f : -1.2f) * w, 1e-3);
    }
}

TEST_F(Roue, TheTraditionalSquareHasItsTwelveCellsAroundTheCentre)
{
    TypeDessinCarte = 6;
    RayonZodiaqueInterieur = 180;
    const float w = 180 * 0.5556f, h = w * 0.93f;
    const int attendu[12][3] = {{-3, 0, 2}, {-3, 2, 3}, {-2, 3, 4}, {0, 3, 5}, {2, 3, 4}, {3, 2, 2},
                                {3, 0, 3},  {3, -2, 2}, {2, -3, 5}, {0, -3, 4}, {-2, -3, 5}, {-3, -2, 3}};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, int16_t(k));
        EXPECT_NEAR(c.x, attendu[k][0] * w, 1e-3);
        EXPECT_NEAR(c.y, attendu[k][1] * h, 1e-3);
        EXPECT_EQ(c.forme, attendu[k][2]);
    }
    const GRZ::CaseCarree centre = GRZ::GetCaseCarteCarree(3, -1);
    EXPECT_EQ(centre.x, 0);
    EXPECT_EQ(centre.y, 0);
    // A rectangle cell is four segments; a triangle three.
    GRZ::DessinerContourCase(0, 0, 0, 10, 10);
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 4);
    GRZ::DessinerContourCase(4, 0, 0, 10, 10);
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 7);
}

TEST_F(Roue, TheSquareChartWritesEachCuspLabelOutsideItsOwnCell)
{
    // Each cusp's degree is written just outside the cell of its house, across the square's edge
    // that the cell lies along (the cells' places as in the test above).
    TypeDessinCarte = 6;
    StyleCarre = true;
    StyleCercleZodiacal = 0;
    RayonZodiaqueInterieur = 180;
    OptInt[15] = 1;
    SlotCourant = 0;
    AnneauCourant = 1;
    NombreAnneaux = 1;
    const int place[12][2] = {{-3, 0}, {-3, 2}, {-2, 3}, {0, 3}, {2, 3},  {3, 2},
                              {3, 0},  {3, -2}, {2, -3}, {0, -3}, {-2, -3}, {-3, -2}};
    for (int16_t n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        ecran->Vider();
        GRM::DessinerCuspe(n, RotationRoue);
        const auto textes = DeGenre(*ecran, PrimitiveDessin::Genre::Texte);
        ASSERT_FALSE(textes.empty());
        const GRZ::CaseCarree c = GRZ::GetCaseCarteCarree(3, n);
        const QPointF t = CentreTexte(*ecran, textes.front());
        const double dx = t.x() - c.x, dy = t.y() - c.y;
        if (std::abs(place[n][0]) == 3) {
            // A cell of the left or right column: the label stands beyond it, level with it.
            EXPECT_GT(dx * place[n][0], c.w) << dx << "," << dy;
            EXPECT_LT(std::abs(dy), c.h) << dx << "," << dy;
        } else {
            EXPECT_GT(dy * place[n][1], c.h) << dx << "," << dy;
            EXPECT_LT(std::abs(dx), c.w) << dx << "," << dy;
        }
    }
}

// ---- Whole drawings ----

TEST_F(Roue, EveryDrawingStaysInsideTheScaleBox)
{
    struct Cas {
        int16_t type;
        std::array<int16_t, 3> niveaux;
    };
    const Cas cas[] = {{0, {0, -1, -1}}, {1, {0, -1, -1}}, {4, {0, -1, -1}}, {6, {0, -1, -1}},
                       {11, {0, -1, -1}}, {0, {0, 1, 2}},  {2, {0, 1, -1}},  {8, {0, -1, -1}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.type);
        ecran->Vider();
        ParametresDessinCarte p;
        p.typeDessin = c.type;
        p.slotsNiveaux = c.niveaux;
        Dessin::DessinerCarte(*ecran, p);
        ASSERT_GT(ecran->Primitives().size(), 50);
        const QRectF boite(-501, -501, 1002, 1002);
        for (const auto& q : ecran->Primitives()) {
            switch (q.genre) {
            case PrimitiveDessin::Genre::Segment:
                ASSERT_TRUE(boite.contains(q.debut) && boite.contains(q.fin)) << q.debut.x() << "," << q.debut.y();
                break;
            case PrimitiveDessin::Genre::Ellipse:
            case PrimitiveDessin::Genre::Arc:
                ASSERT_LE(std::abs(q.debut.x()) + q.rayon, 501);
                ASSERT_LE(std::abs(q.debut.y()) + q.rayon, 501);
                break;
            case PrimitiveDessin::Genre::Texte:
                ASSERT_TRUE(QRectF(-2, -2, 1004, 1004).contains(q.rectPixels)) << q.texte.toStdString();
                break;
            default: break;
            }
        }
    }
}

// An esoteric zodiac is read the other way round the wheel: an arc in the wheel's line colour,
// 0.3 of the picture from the centre, from 135 to 145 degrees of the drawing (125 to 135 for the
// variant of the equal constellations), with an arrow head at 135 degrees whose stroke runs
// towards the centre, or away from it for 898. No other school draws it.
TEST_F(Roue, AnEsotericZodiacShowsItsSenseOfReadingWithAnArrow)
{
    OptCouleur[180] = 0x123456;
    const QPointF tete(300 * std::cos(135 * kDeg), 300 * std::sin(135 * kDeg));
    // What is drawn in the wheel's line colour on the arrow's circle or about its head.
    const auto traits = [&](int16_t variante) {
        ParametresDessinCarte p;
        p.flecheRotation = variante;
        ecran->Vider();
        Dessin::DessinerCarte(*ecran, p);
        std::vector<PrimitiveDessin> r;
        for (const auto& t : ecran->Primitives()) {
            if (t.couleur != 0x123456) continue;
            if (t.genre == PrimitiveDessin::Genre::Arc && std::abs(t.rayon - 300) < 1e-3) r.push_back(t);
            if (t.genre == PrimitiveDessin::Genre::Segment && QLineF(t.debut, tete).length() < 25 &&
                QLineF(t.fin, tete).length() < 25)
                r.push_back(t);
        }
        return r;
    };
    EXPECT_TRUE(traits(0).empty());
    // The drawing's angles run clockwise as seen (y downward); the recorded arc's counter-clockwise.
    const struct {
        int16_t variante;
        double debutVu, finVu;   // degrees, as seen
        double pointe;           // the stroke from the head: its direction in the drawing, degrees
    } cas[] = {{897, 215, 225, 315}, {898, 225, 235, 135}, {899, 215, 225, 315}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.variante);
        const auto t = traits(c.variante);
        const auto arc = std::find_if(t.begin(), t.end(),
                                      [](const PrimitiveDessin& p) { return p.genre == PrimitiveDessin::Genre::Arc; });
        ASSERT_NE(arc, t.end());
        EXPECT_NEAR(arc->debut.x(), 0, 1e-3);
        EXPECT_NEAR(arc->debut.y(), 0, 1e-3);
        EXPECT_NEAR(arc->angleDebut / kDeg, c.debutVu, 1e-3);
        EXPECT_NEAR(arc->angleFin / kDeg, c.finVu, 1e-3);
        // The head: strokes of 20 units about it, one of them ending along the head's direction.
        const QPointF bout = tete + QPointF(20 * std::cos(c.pointe * kDeg), 20 * std::sin(c.pointe * kDeg));
        const auto segments = std::count_if(
            t.begin(), t.end(), [](const PrimitiveDessin& p) { return p.genre == PrimitiveDessin::Genre::Segment; });
        EXPECT_GE(segments, 3);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const PrimitiveDessin& s) {
            return s.genre == PrimitiveDessin::Genre::Segment &&
                   (QLineF(s.debut, bout).length() < 0.01 || QLineF(s.fin, bout).length() < 0.01);
        }));
    }
}

TEST_F(Roue, ThePictureTakesTheBackgroundColourAndTheWheelIsDrawnOnIt)
{
    SurfaceImage image(QSize(1000, 1000));
    OptCouleur[241] = GestionCouleurs::RGB(250, 240, 200);
    ParametresDessinCarte p;
    Dessin::DessinerCarte(image, p);
    const auto pixel = [&](int x, int y) { return image.Image().pixel(x, y) & 0xFFFFFF; };
    const QRgb fond = QColor(PeintreSurface::Couleur(OptCouleur[241])).rgb() & 0xFFFFFF;
    EXPECT_EQ(pixel(3, 3), fond);
    EXPECT_EQ(pixel(996, 996), fond);
    // A dark pixel where the outer circle of the zodiac crosses the vertical through the centre.
    const QPointF haut = image.VersPixels(QPointF(0, -RayonZodiaqueExterieur));
    bool trait = false;
    for (int dy = -2; dy <= 2; ++dy)
        if (qGray(pixel(int(haut.x()), int(haut.y()) + dy)) < 120) trait = true;
    EXPECT_TRUE(trait);
}

TEST_F(Roue, TheGauquelinRingHasThirtySixTicksAndItsNumberedSectors)
{
    OptInt[30] = 2;
    CommandeCarte = 148;
    SlotCourant = 1;
    AnneauCourant = 2;
    NombreAnneaux = 2;
    EchelleCarte = 1;
    CouleurTraitRoue = 0x102030;
    RayonRepereInterieur = 300;
    RayonSymboles = 340;
    RayonEtiquettes = 380;
    RayonEtiquettes2 = 400;
    DernierIndexOrdre[1] = -1;
    GRP::DessinerAnneau();
    const float R = 400 * 0.95f;
    EXPECT_FLOAT_EQ(RayonEtiquettes2, R);
    int depuisLaBase = 0, ticks = 0;
    for (int f = 1; f <= 36; ++f) {
        const double a = (f - 1) * 10 * kDeg;
        const bool longue = f % 9 == 0 || f % 9 == 4;
        const bool base = ARayon(a, 300, longue ? R + 20 : R, 0.05f);
        const bool court = ARayon(a, R - 20, longue ? R + 20 : R, 0.05f);
        depuisLaBase += base;
        ticks += base || court;
    }
    EXPECT_EQ(ticks, 36);
    EXPECT_EQ(depuisLaBase, 18);
    QStringList numeros;
    for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
        const QPointF c = CentreTexte(*ecran, t);
        const double a = std::atan2(c.y(), c.x()) / kDeg;
        const int k = numeros.size();
        EXPECT_NEAR(std::remainder(a - (185 + 20 * k), 360), 0, 1.5) << k;
        numeros << t.texte;
    }
    EXPECT_EQ(numeros.size(), 18);
    EXPECT_EQ(numeros.first(), QStringLiteral("1"));
    EXPECT_EQ(numeros.last(), QStringLiteral("18"));
}

TEST_F(Roue, TheAgePointWalksSixYearsAHouse)
{
    CodeDemarrage = 203;
    struct Cas {
        double annees;
        double longitude;   // degrees, from the Ascendant of 100 degrees and equal houses
    };
    const Cas cas[] = {{30, 100 + 5 * 30}, {75, 100 + 15}, {3, 100 + 15}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.annees);
        ecran->Vider();
        JourJulienSlot[0] = 0;
        JourJulienSlot[1] = c.annees * 365.24219647;
        Dessin::DessinerCarte(*ecran, ParametresDessinCarte{});
        const double a = RotationSlot[0] - c.longitude * kDeg;
        bool trouve = false;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Ellipse))
            if (std::abs(p.rayon - std::max(3.0f, TailleSymboles / 4)) < 0.01
                && QLineF(p.debut, QPointF(RayonCadreExterieur * std::cos(a), RayonCadreExterieur * std::sin(a)))
                           .length()
                       < 0.05)
                trouve = true;
        EXPECT_TRUE(trouve);
    }
}

// Start code 166 compares the Hindu houses (system 6) with those of system 4: the cusps of system
// 4 are drawn over them in the other mark style (small triangles: three strokes each) and without
// house numbers; the mark option is given back.
TEST_F(Roue, StartCode166DrawsTheCuspsOfSystem4OverTheHinduHouses)
{
    SystemeMaisonsSlot[0] = 6;
    LatitudeLieuSlot[0] = 48.85f;
    TempsSideralSlot[0] = 1.2;
    const auto compter = [this](int16_t code) {
        CodeDemarrage = code;
        ecran->Vider();
        Dessiner(0);
        CodeDemarrage = 0;
        return std::pair<qsizetype, qsizetype>(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(),
                                               DeGenre(*ecran, PrimitiveDessin::Genre::Texte).size());
    };
    const auto [lignesSeules, textesSeuls] = compter(0);
    const auto [lignes, textes] = compter(166);
    EXPECT_EQ(OptInt[5], 0);
    EXPECT_EQ(textes, textesSeuls) << "no house numbers for the compared cusps";
    // Eight intermediate cusps (the axes stay with the angle marks), three strokes a triangle.
    EXPECT_GE(lignes - lignesSeules, 8 * 3);
}

// A strip of a level showing mundane positions names its coordinate above the axis and puts the
// points that have no mundane position in a row at the bottom, under the axis's lowest tick
// (0.82 of the bottom edge).
TEST_F(Roue, AMundaneStripNamesItsCoordinateAndRowsThePointsWithoutPosition)
{
    TypeReglette = 1;
    SlotCourant = 0;
    EchelleCarte = 1;
    AffichageNiveau[0] = 597;
    LongitudeTropicalePoint[0][4] = kCuspeSansValeur;   // Mars without a mundane position
    GRZ::DessinerReglette(0, 0);
    bool suffixe = false;
    int enBas = 0;
    for (const auto& p : ecran->Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == MiseEnForme::SuffixeCoordonnees(OptInt[279]))
            suffixe = suffixe || p.debut.y() < -410;
        if (p.genre != PrimitiveDessin::Genre::Segment && p.debut.y() > 440) ++enBas;
    }
    EXPECT_TRUE(suffixe);
    EXPECT_GE(enBas, 1);
    TypeReglette = 0;
    AffichageNiveau[0] = 251;
}

// Under the display by equivalent declination a body whose declination lies beyond the ecliptic's
// greatest has no equivalent longitude: here the Moon at longitude 100 degrees and latitude +5
// degrees, declination 28.05 degrees and right ascension 101.30 degrees (sin d = sin b cos e +
// cos b sin e sin l, tan a = (sin l cos e - tan b sin e) / cos l, Meeus ch. 13). It is not on the
// ring but listed, with its click zone, at the upper left of the chart (0.4 of the scale box's width
// left of the centre, 0.3 of its height up), with the place of its declination reflected inside
// the ecliptic's: 2 e - d = 18.83 degrees, whose equivalent longitude, on the western side of the
// right ascension's half, is 180 - asin(sin 18.83 / sin 23.44) = 125.76 degrees, near 5 degrees 45
// of Leo. The bodies of latitude 0 stay on the ring.
TEST_F(Roue, TheDisplayByEquivalentDeclinationListsTheBodiesItCannotPlace)
{
    OptInt[279] = 0;
    const auto latitudes = LatitudePoint;
    const double obliquite = ObliquiteSlot[0];
    ObliquiteSlot[0] = 23.44 * kDeg;
    for (int p = 0; p < 47; ++p) LatitudePoint[0][size_t(p)] = 0;
    LongitudePoint[0][1] = LongitudeTropicalePoint[0][1] = 100.0 * kDeg;
    LatitudePoint[0][1] = 5.0 * kDeg;
    std::map<int16_t, QPointF> zones;   // point -> centre of its zone
    const auto zoneMemo = ServicesDuDessin.MemoriserZoneClic;
    ServicesDuDessin.MemoriserZoneClic = [&zones](int16_t genre, int16_t item, float x, float y, float) {
        if (genre == 2) zones[item] = QPointF(x, y);
    };
    Dessiner(0, {0, -1, -1}, 597);
    ServicesDuDessin.MemoriserZoneClic = zoneMemo;
    ASSERT_TRUE(zones.count(1));
    EXPECT_NEAR(zones[1].x(), -0.4 * LargeurEchelleCarte, 1e-3);
    EXPECT_NEAR(zones[1].y(), -0.3 * HauteurEchelleCarte, 1e-3);
    // The reflected place, by the formulas above with the obliquity the chart was drawn with.
    const double e = ObliquiteSlot[0], b = 5 * kDeg, l = 100 * kDeg;
    const double d = std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
    const double lieu = 180 - std::asin(std::sin(2 * e - d) / std::sin(e)) / kDeg;
    EXPECT_NEAR(lieu, 125.76, 0.05);
    const int minutes = int(std::lround((lieu - 120) * 60));
    const QString attendu =
        QStringLiteral("%1°%2'").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
    bool valeur = false;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
        if (p.texte.startsWith(attendu) && p.debut.x() < -0.35 * LargeurEchelleCarte) valeur = true;
    EXPECT_TRUE(valeur) << attendu.toStdString() << " in " << Textes().join(QStringLiteral(" | ")).toStdString();
    // The Sun, at latitude 0, is on its ring.
    ASSERT_TRUE(zones.count(0));
    EXPECT_NEAR(std::hypot(zones[0].x(), zones[0].y() / RapportVertical[0]), RayonSymboles, 0.05 * RayonSymboles);
    AffichageNiveau[0] = 251;
    LatitudePoint = latitudes;
    ObliquiteSlot[0] = obliquite;
}

// Shown by local coordinates (here the right ascension, OptInt(279) = 4), the degree ticks of the
// zodiac ring stand at the right ascensions of their longitudes, as the sign boundaries do: the tick
// of 15 degrees Taurus (longitude 45) at right ascension 42.54 degrees (tan a = cos e tan l,
// Meeus ch. 13, e = 23.44 degrees), 2.46 degrees short of the longitude.
TEST_F(Roue, ShownByRightAscensionTheDegreeTicksStandAtTheirRightAscensions)
{
    OptInt[279] = 4;
    OptInt[41] = 1;
    AyanamsaSlot[0] = 0;   // a tropical chart
    const double obliquite = ObliquiteSlot[0];
    ObliquiteSlot[0] = 23.44 * kDeg;
    Dessiner(0, {0, -1, -1}, 597);
    const double r = RotationSlot[0];
    const float exterieur = RayonZodiaqueExterieur, tic = 0.7f * 8 * EchelleCarte * 2;   // a tick of length 2
    const double ascension = std::atan(std::cos(23.44 * kDeg) * std::tan(45 * kDeg));
    EXPECT_NEAR(ascension / kDeg, 42.54, 0.01);
    EXPECT_TRUE(ARayon(r - ascension, exterieur, exterieur - tic));
    EXPECT_FALSE(ARayon(r - 45 * kDeg, exterieur, exterieur - tic));
    // The ticks spread round the whole ring: at least one in every quarter of it.
    std::array<int, 4> quarts{};
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment)) {
        const double a = std::atan2(p.debut.y(), p.debut.x());
        if (std::abs(std::hypot(p.debut.x(), p.debut.y()) - exterieur) > 0.5) continue;
        const double lon = std::remainder(r - a, 2 * kPi);
        quarts[size_t(std::clamp(int(std::floor((lon + kPi) / (kPi / 2))), 0, 3))]++;
    }
    for (int q = 0; q < 4; ++q) EXPECT_GT(quarts[size_t(q)], 5) << "quarter " << q;
    ObliquiteSlot[0] = obliquite;
    AffichageNiveau[0] = 251;
}

// With two rings shown by equivalent declination, the bodies of both that cannot be placed form one
// list: the second ring's Moon comes under the first ring's, not over it.
TEST_F(Roue, TwoRingsListTheirUnplacedBodiesOneUnderTheOther)
{
    OptInt[279] = 0;
    const auto latitudes = LatitudePoint;
    const auto obliquites = ObliquiteSlot;
    for (int s = 0; s < 2; ++s) {
        ObliquiteSlot[size_t(s)] = 23.44 * kDeg;
        for (int p = 0; p < 47; ++p) LatitudePoint[size_t(s)][size_t(p)] = 0;
        LongitudePoint[size_t(s)][1] = LongitudeTropicalePoint[size_t(s)][1] = 100.0 * kDeg;
        LatitudePoint[size_t(s)][1] = 5.0 * kDeg;
    }
    std::vector<QPointF> lune;   // the Moon's zones at the left of the wheel
    const auto zoneMemo = ServicesDuDessin.MemoriserZoneClic;
    ServicesDuDessin.MemoriserZoneClic = [&lune](int16_t genre, int16_t item, float x, float y, float) {
        if (genre == 2 && item == 1 && std::abs(x + 0.4f * LargeurEchelleCarte) < 1e-3f) lune.emplace_back(x, y);
    };
    ParametresDessinCarte p;
    p.slotsNiveaux = {0, 1, -1};
    p.affichages = {597, 597, 251};
    Dessin::DessinerCarte(*ecran, p);
    ServicesDuDessin.MemoriserZoneClic = zoneMemo;
    LatitudePoint = latitudes;
    ObliquiteSlot = obliquites;
    ASSERT_EQ(lune.size(), 2u);
    EXPECT_NEAR(lune[0].y(), -0.3 * HauteurEchelleCarte, 1e-3);
    EXPECT_GE(lune[1].y() - lune[0].y(), TailleSymboles);
}

// Directions drawn on the domitude wheel (command 523) measure the zodiac in house space by the
// semi-arcs of the first house systems: on the equator every semi-arc is 90 degrees, so a point of
// right ascension a, with the MC at 0 Aries (RAMC 0), stands at the mundane position a - 90 degrees
// and is drawn at 180 - (a - 90) degrees. The boundary of Taurus (longitude 30 degrees, moved on by
// the 0.001 radian of the rule) has a = atan(cos e tan l) (Meeus ch. 13). With the houses of the
// chart (equal, from an Ascendant at 100) it would stand at 180 - (30 - 100) degrees instead.
TEST_F(Roue, DirectionsInHouseSpaceMeasureTheZodiacByTheirSemiArcs)
{
    const double ramc = TempsSideralSlot[0];
    const float latitude = LatitudeLieuSlot[0];
    SystemeMaisonsSlot[0] = 0;
    TempsSideralSlot[0] = 0;
    LatitudeLieuSlot[0] = 0;
    OptInt[216] = 0;
    ParametresDessinCarte p;
    p.typeDessin = 15;
    p.commandes = {523, 254, 254};
    Dessin::DessinerCarte(*ecran, p);
    const double e = ObliquiteSlot[0];
    ASSERT_GT(e, 0.4);
    const double l = 30 * kDeg + 0.001 + AyanamsaCourant;
    const double a = std::atan2(std::cos(e) * std::sin(l), std::cos(l));
    const double attendu = kPi - (a - kPi / 2);
    const float ri = RayonZodiaqueInterieur, ro = RayonZodiaqueExterieur;
    EXPECT_TRUE(ARayon(attendu, ri, ro));
    EXPECT_FALSE(ARayon(kPi - (30 - 100) * kDeg, ri, ro));
    // Without the directions the chart's own houses place the boundary.
    p.commandes = {254, 254, 254};
    ecran->Vider();
    Dessin::DessinerCarte(*ecran, p);
    EXPECT_TRUE(ARayon(kPi - (30 - 100) * kDeg, RayonZodiaqueInterieur, RayonZodiaqueExterieur));
    TempsSideralSlot[0] = ramc;
    LatitudeLieuSlot[0] = latitude;
}

// Under start code 346 a crown of terms is drawn as two rings of the same width: the decans (every
// 10 degrees) against the zodiac, the terms outside them. The Egyptian terms of Aries end at 6, 12,
// 20, 25 and 30 degrees (Ptolemy, Tetrabiblos I.20).
TEST_F(Roue, UnderStartCode346TheTermsCrownShowsTheDecansWithinAndTheTermsWithout)
{
    const int16_t code = CodeDemarrage;
    CodeDemarrage = 346;
    ContenuCouronne = 2;
    OptInt[64] = 0;
    ServicesRoue.MaitreDuTerme = [](double longitude, int16_t systeme, double& fin) {
        int32_t d = 0, f = 0;
        const int16_t r = I8::MaitreDuTerme(true, longitude, systeme, d, f);
        fin = f;
        return r;
    };
    Dessiner(0);
    CodeDemarrage = code;
    const double r = RotationSlot[0];
    const float rze = RayonZodiaqueExterieur, rce = RayonCouronneExterieur, largeur = rce - rze;
    ASSERT_GT(largeur, 0);
    for (int k = 0; k < 36; ++k) EXPECT_TRUE(ARayon(r - 10 * k * kDeg, rze, rce)) << "decan " << k;
    for (int fin : {6, 12, 20, 25, 30})
        EXPECT_TRUE(ARayon(r - fin * kDeg, rce, rce + largeur)) << "term ending at " << fin;
    EXPECT_FALSE(ARayon(r - 10 * kDeg, rce, rce + largeur));
}

// Under start code 105 the domitude wheel drawn in the Gauquelin sectors (house system 11) names the
// houses of the chosen system (here the equal houses from the Ascendant, system 7, whose house d + 1
// starts d x 30 degrees after the first cusp) beside the sectors: the twelve Roman numerals, house I
// at the angle that puts the first cusp (the Ascendant, 100 degrees) against the wheel.
TEST_F(Roue, UnderStartCode105TheDomitudeWheelNamesTheHousesOfTheChosenSystem)
{
    const int16_t code = CodeDemarrage;
    CodeDemarrage = 105;
    SystemeMaisonsSlot[0] = 11;
    OptInt[4] = 7;
    ParametresDessinCarte p;
    p.typeDessin = 15;
    Dessin::DessinerCarte(*ecran, p);
    CodeDemarrage = code;
    // The names on the circle just outside the house band, each at its house's start.
    const double rayon = RayonBandeMaisons + LongueurFleche / 3;
    const char* const romains[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int d = 0; d < 12; ++d) {
        const double a = -kPi - (100 + 30 * d) * kDeg;
        bool trouve = false;
        for (const auto& t : DeGenre(*ecran, PrimitiveDessin::Genre::Texte)) {
            if (t.texte != QLatin1String(romains[d])) continue;
            const QPointF c = CentreTexte(*ecran, t);
            if (std::abs(std::hypot(c.x(), c.y()) - rayon) < 0.05 * rayon
                && std::abs(std::remainder(std::atan2(c.y(), c.x()) - a, 2 * kPi)) < 3 * kDeg)
                trouve = true;
        }
        EXPECT_TRUE(trouve) << romains[d];
    }
}

// The declination strip of a chart drawn with itself puts the southern declinations on a second
// ring right of the axis; for a directed or progressed chart (here primary directions) the strip
// shows the natal pair on one ring, all its glyphs left of the axis.
TEST_F(Roue, TheDeclinationStripOfAMovingChartShowsOneRing)
{
    TypeReglette = 2;
    SlotCourant = 2;
    EchelleCarte = 1;
    struct Cas {
        int16_t commande;
        bool aDroite;
    };
    for (const Cas& c : {Cas{74, true}, Cas{80, false}}) {
        SCOPED_TRACE(c.commande);
        CommandeCarteFenetre = c.commande;
        ecran->Vider();
        GRZ::DessinerReglette(2, 2);
        float axe = -1e9f;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
            if (p.debut.x() == p.fin.x() && std::abs(p.debut.y() - p.fin.y()) > 500) axe = float(p.debut.x());
        ASSERT_GT(axe, 0);
        int droite = 0;
        for (const auto& p : ecran->Primitives())
            if (p.genre != PrimitiveDessin::Genre::Segment && p.debut.x() > axe + 1) ++droite;
        EXPECT_EQ(droite > 0, c.aDroite);
    }
    TypeReglette = 0;
}

// The drawable zone of a printed page: margins in centimetres of the paper, as the printer measures
// one centimetre in its scale (down: 2800 pixels at 300 dpi over 1000 units, 42.182 units).
TEST_F(Roue, ThePrintedZoneKeepsTheMarginsOfItsTitleLayout)
{
    ModeAffichage = 7;
    const double cmX = std::abs(imprimante->ScaleX(1, 7, imprimante->ScaleMode()));
    const double cmY = std::abs(imprimante->ScaleY(1, 7, imprimante->ScaleMode()));
    EXPECT_NEAR(cmY, 300 / 2.54 * 1000 / 2800, 0.01);
    struct Cas {
        const char* page;
        int16_t disposition, ligneDate;
        double gauche, haut, droite, bas;   // margins, centimetres
        bool cotesEnHauteur;                  // the side margins counted in the height's centimetre
    };
    for (const Cas& c : {Cas{"nothing shown, no footer", 2, 0, 0.5, 0.5, 0.5, 0.5, false},
                         Cas{"data in the corners with the date line", 0, 1, 0.5, 0.95, 0.5, 0.5, false},
                         Cas{"data in line above the wheel", 1, 0, 1, 1.5, 1, 1, true},
                         Cas{"data in line with the date line", 1, 1, 1, 1.95, 1, 1, true}}) {
        SCOPED_TRACE(c.page);
        OptInt[61] = c.disposition;
        OptInt[67] = c.ligneDate;
        const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
        const double cote = c.cotesEnHauteur ? cmY : cmX;
        EXPECT_NEAR(z.gauche, -500 + c.gauche * cote, 0.5);
        EXPECT_NEAR(z.droite, 500 - c.droite * cote, 0.5);
        EXPECT_NEAR(z.haut, -500 + c.haut * cmY, 0.5);
        EXPECT_NEAR(z.bas, 500 - c.bas * cmY, 0.5);
    }
    ModeAffichage = 0;
}

// The Indian periods (122) and the tables 369 and 574 printed in portrait with the chart data in
// line: a grid of more than 30 rows (its heading row counted) takes the top margin down from
// 1.5 cm to 0.4 cm plus 0.3 cm a data line; a grid that cannot be read counts as a long one; a
// shorter grid, a landscape page or another table keep 1.5 cm.
TEST_F(Roue, ALongTableOnAPortraitPageLowersTheTopMarginOfItsPage)
{
    InstallationCommandes::InstallerServicesClasses();
    ModeAffichage = 7;
    OptInt[61] = 1;
    OptInt[67] = 0;
    const auto paysage = std::make_unique<SurfaceEnregistreuse>(QSize(2800, 2000), 300);
    paysage->Scale(-500, -500, 500, 500);
    const int16_t commandeCourante = CommandeCourante;
    struct Cas {
        const char* page;
        int16_t commande;
        int32_t lignes;       // rows of the table window's grid, -1 when there is none
        bool enPaysage;
        bool margeReduite;
    };
    for (const Cas& c : {Cas{"Indian periods, 31 rows", 122, 31, false, true},
                         Cas{"Indian periods, 30 rows", 122, 30, false, false},
                         Cas{"table 369, 45 rows", 369, 45, false, true},
                         Cas{"table 574, no window", 574, -1, false, true},
                         Cas{"Indian periods, 31 rows, landscape", 122, 31, true, false},
                         Cas{"another table, 31 rows", 429, 31, false, false}}) {
        SCOPED_TRACE(c.page);
        Surfaces.imprimante = c.enPaysage ? paysage.get() : imprimante.get();
        CommandeCourante = c.commande;
        ServicesDesTitres.LignesGrille = [&c] { return c.lignes; };
        const int16_t lignesDonnees = TI::PreparerLignesDonnees(TypeDisposition);
        SurfaceDessin* s = Surfaces.imprimante;
        const double cm = std::abs(s->ScaleY(1, 7, s->ScaleMode()));
        const double haut = c.margeReduite ? 0.4 + 0.3 * lignesDonnees : 1.5;
        const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
        EXPECT_NEAR(z.haut, s->ScaleTop() + haut * cm, 0.5);
        EXPECT_NEAR(z.bas, s->ScaleTop() + s->ScaleHeight() - cm, 0.5);
    }
    ServicesDesTitres.LignesGrille = nullptr;
    Surfaces.imprimante = imprimante.get();
    CommandeCourante = commandeCourante;
    ModeAffichage = 0;
}

TEST_F(Roue, AStripWithoutPointsDrawsItsAxisAndThirtyOneTicks)
{
    TypeReglette = 1;
    for (int k : {10, 11, 20}) OptStr[size_t(k)] = QString(47, u'0');
    SlotCourant = 0;
    EchelleCarte = 1;
    const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
    EXPECT_FLOAT_EQ(z.gauche, -500);
    EXPECT_FLOAT_EQ(z.droite, 500);
    GRZ::DessinerReglette(0, 0);
    const auto segments = DeGenre(*ecran, PrimitiveDessin::Genre::Segment);
    EXPECT_EQ(segments.size(), 32);
    // The axis stands at 0.98 of the right edge, from 0.82 of the top to 0.82 of the bottom.
    EXPECT_TRUE(ASegment(490, 410, 490, -410, 0.01f));
    TypeReglette = 0;
}


// The crown of the 28 lunar houses numbers them in Roman numerals whose size follows the chart
// window's width: 12 units of the chart's scale a tenth, times the window's width against a window
// of 1366 pixels (20490 twips), kept between 0.5 and 0.7 of the text size. A wide window and the
// reference one write them alike (at the upper bound), a narrow one at the lower bound, widths in
// between in proportion.
TEST_F(Roue, TheLunarHousesNumeralsFollowTheWidthOfTheChartWindow)
{
    ContenuCouronne = 4;
    float largeur = 20490;
    ServicesRoue.LargeurFenetreCarte = [&largeur] { return largeur; };
    // The size of the numeral "XIV" written on the crown, and the chart's scale.
    const auto taille = [&](float l) {
        largeur = l;
        ecran->Vider();
        Dessiner(0);
        float t = -1;
        for (const PrimitiveDessin& p : ecran->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == QStringLiteral("XIV")) t = p.police.Size;
        return t;
    };
    const float reference = taille(20490);
    ASSERT_GT(reference, 0);
    const float E = EchelleCarte;
    ASSERT_GT(12 * E / 10, 0.7f) << "the reference window must reach the upper bound";
    // The width at which the factor is exactly the upper bound.
    const float haut = 0.7f / (12 * E / 10) * 20490;
    struct Cas { float largeur; float facteur; };
    for (const Cas c : {Cas{40980, 0.7f}, Cas{haut, 0.7f}, Cas{haut * 0.6f / 0.7f, 0.6f},
                        Cas{haut * 0.55f / 0.7f, 0.55f}, Cas{haut * 0.5f / 0.7f, 0.5f}, Cas{3000, 0.5f}}) {
        SCOPED_TRACE(c.largeur);
        EXPECT_NEAR(taille(c.largeur) / reference, c.facteur / 0.7f, 0.03);
    }
    // Every house from I to XXVIII is numbered.
    taille(20490);
    const QStringList t = Textes();
    for (const char* n : {"I", "VII", "XIV", "XXI", "XXVIII"}) EXPECT_TRUE(t.contains(QString::fromLatin1(n))) << n;
}

// Shown by their house-space positions (display 119), the points of the directions in house space
// (command 523) with option 100 are labelled with their distance from the meridian in hours (the
// short mark "dh" of text 4644 in French) in place of the house-space degrees of the option (here
// 4: the Sun at 60 degrees reads "060"). Elsewhere, under start code 280, or when the display was
// asked from the tool palette, the labels stay the degrees.
TEST_F(Roue, InHouseSpaceTheDirectionsWriteTheHourDistanceToTheMeridian)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    for (int p = 0; p < 10; ++p) PositionMondainePoint[0][size_t(p)] = float((10 + 36 * p) * kDeg);
    PositionMondainePoint[0][0] = float(60 * kDeg);
    OptInt[30] = 4;
    struct Cas { int16_t commande, option100, code, palette; bool heures; };
    const int16_t code = CodeDemarrage, palette = CommandePalette;
    for (const Cas c : {Cas{523, 1, 0, 254, true}, Cas{523, 0, 0, 254, false}, Cas{254, 1, 0, 254, false},
                        Cas{523, 1, 280, 254, false}, Cas{523, 1, 0, 119, false}}) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.option100 << " " << c.code << " " << c.palette);
        OptInt[100] = c.option100;
        CodeDemarrage = c.code;
        CommandePalette = c.palette;
        ecran->Vider();
        ParametresDessinCarte p;
        p.commandes = {c.commande, c.commande, c.commande};
        p.affichages[0] = 119;
        Dessin::DessinerCarte(*ecran, p);
        int heures = 0;
        for (const QString& t : Textes())
            if (t.endsWith(QStringLiteral("dh"))) ++heures;
        EXPECT_EQ(heures, c.heures ? 14 : 0) << qPrintable(Textes().join(u'|'));
        EXPECT_EQ(Textes().contains(QStringLiteral("060")), !c.heures) << qPrintable(Textes().join(u'|'));
        // Each distance reads with its number (it used to be the bare mark): the wheel writes the
        // hours ("002°": the Sun, 30 degrees from the meridian, stands two hours from it) apart
        // from their sixtieths and the mark ("00'00\"dh").
        for (const QString& t : Textes())
            if (t.endsWith(QStringLiteral("dh"))) { EXPECT_TRUE(t.front().isDigit()) << qPrintable(t); }
        EXPECT_EQ(Textes().contains(QString::fromUtf8("002°")), c.heures) << qPrintable(Textes().join(u'|'));
    }
    CodeDemarrage = code;
    CommandePalette = palette;
}

}  // namespace essai_roue
