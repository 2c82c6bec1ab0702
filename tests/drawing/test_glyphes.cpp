#include "FixtureDessin.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinSymboles.h"
#include "options/GestionOptionsNoms.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

namespace essai_glyphes {

namespace {
using G = PrimitiveDessin::Genre;

// The user's symbols folder in a temporary folder, holding one picture of 16 x 16 pixels; the
// documents folder is put back afterwards.
class DossierSymbolesEssai {
public:
    DossierSymbolesEssai(const QString& nom, const char* format) : m_docs(DossierDocuments)
    {
        DossierDocuments = m_dossier.path() + u'/';
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Symbols"));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        m_pret = m_dossier.isValid()
                 && image.save(DossierDocuments + QStringLiteral("Velmor_Symbols/") + nom, format);
    }
    ~DossierSymbolesEssai() { DossierDocuments = m_docs; }
    DossierSymbolesEssai(const DossierSymbolesEssai&) = delete;
    DossierSymbolesEssai& operator=(const DossierSymbolesEssai&) = delete;
    bool Pret() const { return m_pret; }

private:
    QTemporaryDir m_dossier;
    QString m_docs;
    bool m_pret = false;
};
}  // namespace

class Glyphes : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        StyleSymbolesPoints = StyleSymbolesSignes = 0;
        TypeDessinCarte = 0;
        SlotCourant = 0;
        CentreSlot[0] = 0;
        GrilleSymbole = GrilleVecteurs{};
        m_points = TablePointsSupplementaires;
        m_abreges = AbrevsPoints;
    }
    void TearDown() override
    {
        TablePointsSupplementaires = m_points;
        AbrevsPoints = m_abreges;
        FixtureDessin::TearDown();
    }

private:
    decltype(TablePointsSupplementaires) m_points;
    decltype(AbrevsPoints) m_abreges;
};

TEST(VecteursSymboles, EveryDefinitionIsReadWhole)
{
    const auto& d = DessinSymboles::DefinitionsSymboles();
    EXPECT_EQ(d.signes.size(), 12u);
    EXPECT_EQ(d.points.size(), 29u);
    EXPECT_FALSE(d.terre.isEmpty());
    struct Cas { int16_t code; int commandes; QChar premiere; };
    // Counts of commands transcribed from the definitions (16 characters each).
    const Cas cas[] = {{-12, 3, u'C'}, {-11, 2, u'C'}, {-3, 6, u'D'}, {-2, 10, u'C'}, {0, 2, u'C'}, {9, 4, u'C'},
                       {29, 5, u'C'}, {48, 1, u'C'}, {52, 2, u'P'}, {14, 5, u'P'}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        const auto commandes = DessinSymboles::LireDefinition(DessinSymboles::DefinitionDe(c.code));
        ASSERT_EQ(int(commandes.size()), c.commandes);
        EXPECT_EQ(commandes[0].lettre, c.premiere);
    }
    // Fields: "C -5 -2  5359270" is a circle at (-5, -2) of radius 5 from 359 to 270 degrees.
    const auto belier = DessinSymboles::LireDefinition(DessinSymboles::DefinitionDe(-12));
    EXPECT_EQ(belier[0].champs, (std::array<int16_t, 5>{-5, -2, 5, 359, 270}));
    EXPECT_EQ(belier[1].champs, (std::array<int16_t, 5>{0, -2, 0, 0, 6}));
    // Reading stops at a position without C, D or P; broken file lines are reported.
    EXPECT_EQ(DessinSymboles::LireDefinition(QStringLiteral("C       12      X       12      ")).size(), 1u);
    QStringList erreurs;
    DessinSymboles::LireDefinitions(QStringLiteral("S\t0\t\"C  \"\nP\tx\t\"C       12      \"\n"), &erreurs);
    EXPECT_EQ(erreurs.size(), 2);
}

TEST_F(Glyphes, VectorGlyphsDrawInsideTheirBox)
{
    const float rayon = 60;
    for (int16_t code : {-12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                         13, 14, 15, 16, 26, 27, 28, 29, 48, 49, 50, 51, 52, 53, 54, 55}) {
        SCOPED_TRACE(code);
        ecran->Vider();
        GR1::DessinerSymbole(code, 100, -100, 1, rayon, 0x0000FF);
        ASSERT_FALSE(ecran->Primitives().isEmpty());
        // 14 grid units and the 1.35 vertical stretch bound every figure.
        const double demiX = 14 * rayon / 12 + 3, demiY = 14 * 1.35 * rayon / 12 + 3;
        for (const auto& p : ecran->Primitives()) {
            const QRectF zone(100 - demiX, -100 - demiY, 2 * demiX, 2 * demiY);
            if (p.genre == G::Segment) {
                EXPECT_TRUE(zone.contains(p.debut) && zone.contains(p.fin)) << p.debut.x() << "," << p.debut.y();
            } else {
                ASSERT_TRUE(p.genre == G::Ellipse || p.genre == G::Arc);
                EXPECT_TRUE(zone.contains(p.debut));
                EXPECT_LE(p.rayon, 14 * rayon / 12 + 1e-3);
            }
            EXPECT_EQ(p.couleur, 0x0000FF);
        }
    }
}

TEST_F(Glyphes, FullMoonDrawsOnlyItsCircleAndSomePointsNothing)
{
    GR1::DessinerSymbole(52, 0, 0, 1, 24, 0);
    const auto e = DeGenre(*ecran, G::Ellipse);
    ASSERT_EQ(ecran->Primitives().size(), 1);
    ASSERT_EQ(e.size(), 1);
    EXPECT_FLOAT_EQ(float(e[0].rayon), 24);
    // The corrected Black Moon has no definition: nothing.
    ecran->Vider();
    GR1::DessinerSymbole(18, 0, 0, 1, 24, 0);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

TEST_F(Glyphes, MCInVectorStyleIsItsBoldLabel)
{
    AbrevsPoints[13 + 19] = QStringLiteral("MC");
    NomsPoints[13 + 19] = QStringLiteral("Milieu du Ciel");
    GR1::DessinerSymbole(19, 0, 0, 1, 24, 0x00FF00);
    const auto t = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].police.Bold);
    EXPECT_EQ(t[0].police.Name, QStringLiteral("Arial"));
    EXPECT_EQ(t[0].couleur, 0x00FF00);
}

TEST_F(Glyphes, GridIsRebuiltOnlyForAnotherRadiusOrMode)
{
    DessinSymboles::PreparerGrille(12);
    EXPECT_FLOAT_EQ(GrilleSymbole.x[0], -14);
    GrilleSymbole.y[5] = 999;   // a marker that a rebuild would erase
    DessinSymboles::PreparerGrille(12);
    EXPECT_EQ(GrilleSymbole.y[5], 999);
    DessinSymboles::PreparerGrille(24);
    EXPECT_FLOAT_EQ(GrilleSymbole.x[0], -28);
    EXPECT_NE(GrilleSymbole.y[5], 999);
}

TEST_F(Glyphes, HeliocentricSunTakesTheEarthDefinition)
{
    CentreSlot[0] = 3;
    EXPECT_EQ(DessinSymboles::DefinitionDe(0), DessinSymboles::DefinitionsSymboles().terre);
    CentreSlot[0] = 0;
    EXPECT_EQ(DessinSymboles::DefinitionDe(0), DessinSymboles::DefinitionsSymboles().points.at(0));
}

TEST_F(Glyphes, SignWithoutSymbolTextKeepsTheLaterTextsFont)
{
    // A font map without Aries: the sign falls back to its abbreviation, and the glyph drawer
    // picks the font of style 4 for it alone.
    StyleSymbolesSignes = 4;
    FonteSymbolesA = false;
    ModeAffichage = 1;
    const int32_t avant = CodesSymboles.T1[0][264];
    CodesSymboles.T1[0][264] = -1;
    GR1::DessinerSymbole(-12, 0, 0, 1, 24, 0);
    EXPECT_FALSE(SymboleCourant.Symbole);
    EXPECT_FALSE(FonteSymbolesA);
    CodesSymboles.T1[0][264] = avant;
}

TEST_F(Glyphes, JpegPictureOfAConfigurablePointIsDrawn)
{
    const DossierSymbolesEssai dossier(QStringLiteral("Eris.jpg"), "JPG");
    ASSERT_TRUE(dossier.Pret());
    PointSupplementaire& r = TablePointsSupplementaires[30 - 24];
    r.Type = -5;
    r.Code = 0;
    r.NomLong = QStringLiteral("Eris");
    r.Ecrit = false;
    StyleSymbolesPoints = 3;
    GR1::DessinerSymbole(30, 0, 0, 1, 24, 0);
    EXPECT_EQ(DeGenre(*ecran, G::Image).size(), 1);
}

// A sign's picture follows the southern inversion of the signs: where the chart asks for it, Aries
// is drawn with the picture of Libra, the sign opposite, as its font glyph is. The picture of the
// sign itself was drawn.
TEST_F(Glyphes, ASignsPictureFollowsTheSouthernInversionOfTheSigns)
{
    const auto inversion = ServicesDuDessin.InverserSigneHemisphere;
    // The inversion of a southern chart: each sign (0 Aries .. 11 Pisces) becomes its opposite.
    ServicesDuDessin.InverserSigneHemisphere = [](int16_t n) { return int16_t((n + 6) % 12); };
    const QString belier = QFileInfo(GR1::GetFichierSymbole(true, -12)).fileName();
    const QString balance = QFileInfo(GR1::GetFichierSymbole(true, -6)).fileName();
    const DossierSymbolesEssai dossier(belier, "BMP");
    ASSERT_TRUE(dossier.Pret());
    QImage bleue(16, 16, QImage::Format_RGB32);
    bleue.fill(Qt::blue);
    ASSERT_TRUE(bleue.save(DossierDocuments + QStringLiteral("Velmor_Symbols/") + balance, "BMP"));
    StyleSymbolesSignes = 2;
    GR1::DessinerSymbole(-12, 0, 0, 1, 24, 0);
    ServicesDuDessin.InverserSigneHemisphere = inversion;
    const QList<PrimitiveDessin> images = DeGenre(*ecran, G::Image);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.front().image.pixelColor(8, 8), QColor(Qt::blue)) << "the picture of Aries itself";
}

TEST_F(Glyphes, ZodiacSignWhoseColourModeIsTwoIsDrawnWhite)
{
    int16_t zone = -1;
    ServicesDuDessin.MemoriserZoneClic = [&zone](int16_t genre, int16_t item, float, float, float) {
        zone = int16_t(genre * 100 + item);
    };
    OptCouleur[122 + 3] = 2;   // Gemini
    float taille = 1;
    GR1::DessinerSymboleCouleur(taille, 3, 0, 0);
    ASSERT_FALSE(ecran->Primitives().isEmpty());
    for (const auto& p : ecran->Primitives()) EXPECT_EQ(p.couleur, 0xFFFFFF);
    EXPECT_EQ(zone, 102);   // a sign's click zone, item n - 1
    ServicesDuDessin.MemoriserZoneClic = nullptr;
}

// Start code 260 colours the signs without a house cusp (intercepted signs) in OptCouleur(114).
// Cusps worked by hand: 10, 15, 45, 105 ... 345 degrees leave Gemini (60-90) without a cusp and
// put two in Aries; every other sign holds one.
TEST_F(Glyphes, InterceptedSignsTakeTheirColourUnderStartCode260)
{
    const auto cuspes = CuspesSlot[0];
    const double deg = M_PI / 180;
    const double enDegres[12] = {15, 45, 105, 135, 165, 195, 225, 255, 285, 315, 345, 10};
    for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = enDegres[i] * deg;
    OptCouleur[114] = 0x123456;
    struct Cas {
        int16_t codeDemarrage, signe;
        bool intercepte;
    };
    const Cas cas[] = {
        {260, 3, true},    // Gemini, no cusp
        {260, 2, false},   // Taurus, cusp at 45
        {260, 1, false},   // Aries, two cusps
        {0, 3, false},     // Gemini without the start code
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "start code " << c.codeDemarrage << ", sign " << c.signe);
        CodeDemarrage = c.codeDemarrage;
        ecran->Vider();
        float taille = 1;
        GR1::DessinerSymboleCouleur(taille, c.signe, 0, 0);
        ASSERT_FALSE(ecran->Primitives().isEmpty());
        for (const auto& p : ecran->Primitives()) EXPECT_EQ(p.couleur == 0x123456, c.intercepte);
    }
    CuspesSlot[0] = cuspes;
}

// A point whose label names a picture is drawn from that picture of the user's symbols folder in
// every glyph style from 1 to 4, but not under chart command 564 (the positions file's points,
// where it has no label).
TEST_F(Glyphes, PictureNamedByAPointsLabelIsDrawnInEveryStyleButNotUnder564)
{
    // The picture reader goes by the content: PNG data under the ".gif" name (no GIF writer here).
    const DossierSymbolesEssai dossier(QStringLiteral("Phare.gif"), "PNG");
    ASSERT_TRUE(dossier.Pret());
    PointSupplementaire& r = TablePointsSupplementaires[31 - 24];
    r.Type = -1;
    r.NomLong = r.NomCourt = QStringLiteral("Phare.gif");
    r.Ecrit = false;
    AbrevsPoints[13 + 31] = r.NomCourt;   // the label of the point, as the options store gives it
    struct Cas {
        int16_t style, commande;
        int images;
    };
    const Cas cas[] = {{1, 254, 1}, {2, 254, 1}, {3, 254, 1}, {4, 254, 1}, {1, 564, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", command " << c.commande);
        StyleSymbolesPoints = c.style;
        CommandeCarte = c.commande;
        ecran->Vider();
        GR1::DessinerSymbole(31, 0, 0, 1, 24, 0);
        EXPECT_EQ(DeGenre(*ecran, G::Image).size(), c.images);
        EXPECT_TRUE(DeGenre(*ecran, G::Texte).isEmpty());   // the picture, or nothing under 564
    }
}

}  // namespace essai_glyphes
