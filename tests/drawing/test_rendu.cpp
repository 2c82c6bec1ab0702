// Drawings rendered on an image as a user sees them: a few pixels are checked, and with
// VELMOR_APERCU set to a folder the pictures are saved there as PNG files to look at.
#include "FixtureDessin.h"

#include "core/Dossiers.h"
#include "core/Messages.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinSymboles.h"
#include "drawing/Fonds.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/TexteSymboles.h"
#include "platform/PeintreSurface.h"
#include "platform/SurfaceImage.h"
#include "options/GestionOptionsNoms.h"

#include <QDir>
#include <cmath>

namespace essai_rendu {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Does nothing unless the variable is set, and the result of the save is not checked, so the
// pictures never decide whether a test passes.
void Sauver(const SurfaceImage& s, const char* nom)
{
    const QByteArray dossier = qgetenv("VELMOR_APERCU");
    if (!dossier.isEmpty()) s.Image().save(QDir(QString::fromLocal8Bit(dossier)).filePath(QString::fromLatin1(nom)));
}

// Takes chart units, not pixels, and masks off the alpha byte so the result compares with plain
// 0xRRGGBB values. The point must fall inside the picture.
QRgb Pixel(const SurfaceImage& s, float x, float y)
{
    const QPointF p = s.VersPixels(QPointF(x, y));
    return s.Image().pixel(int(p.x()), int(p.y())) & 0xFFFFFF;
}
}  // namespace

// Draws on a real 800-pixel image scaled to 1000 units, so a unit is 0.8 pixel and y grows
// downward. The shipped data folder replaces the program folder during each test, so the fonts,
// schemes and pictures are the real ones.
class Rendu : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        image = std::make_unique<SurfaceImage>(QSize(800, 800));
        image->Scale(-500, -500, 500, 500);
        // The surface table receives a plain pointer; the fixture's image member stays the owner
        // and has to outlive the drawing.
        Surfaces.fenetre[0] = image.get();
        m_programme = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
        FonteSymbolesA = false;
        LigneCodesSymboles = 0;
        GestionFontes::LireTableFonte();
        AvecFonteSymboles = true;
        CatalogueSymboles::InitNumerosSymboles();
    }
    void TearDown() override
    {
        DossierProgramme = m_programme;
        FixtureDessin::TearDown();
    }
    std::unique_ptr<SurfaceImage> image;
    QString m_programme;
};

TEST_F(Rendu, WheelOfGlyphsOnAGradient)
{
    OptCouleur[241] = GestionCouleurs::RGB(40, 60, 140);
    GR::DessinerDegrade(true, 2, 0, {0, 0, 0, 0});
    // The centre takes the light end of the gradient exactly; the corners are darker.
    EXPECT_EQ(Pixel(*image, 0, 0), QColor(PeintreSurface::Couleur(CouleursDegrade[1])).rgb() & 0xFFFFFF);
    // One unit in from the edge, -499 falls at 0.8 pixel and truncates to pixel 0, the corner
    // itself.
    EXPECT_LT(qGray(Pixel(*image, -499, -499)), qGray(Pixel(*image, 0, 0)) - 40);
    const int32_t blanc = 0xFFFFFF;
    GR1::TracerCercle(0, 0, 420, blanc, 0, 0);
    GR1::TracerCercle(0, 0, 330, blanc, 0, 0);
    for (int s = 0; s < 12; ++s) {
        const double a = s * kPi / 6;
        GR1::TracerLigne(float(330 * std::cos(a)), float(330 * std::sin(a)), false, float(420 * std::cos(a)),
                         float(420 * std::sin(a)), blanc, 0);
        // The spokes stand every 30 degrees and the glyphs 15 degrees further on, in the middle of
        // each sector.
        const double m = a + kPi / 12;
        StyleSymbolesSignes = int16_t(s % 2 == 0 ? 1 : 0);   // font glyphs and vector glyphs alternate
        // Signs are passed as -12 to -1 and points as 0 and up. The sine is negated because y
        // grows downward, which makes the signs run counter-clockwise as seen.
        GR1::DessinerSymbole(int16_t(s - 12), float(375 * std::cos(m)), float(-375 * std::sin(m)), 1.6f, 28, 0x66FFFF);
    }
    StyleSymbolesPoints = 1;
    for (int p = 0; p < 10; ++p) {
        const double a = p * kPi / 5 + 0.2;
        GR1::DessinerSymbole(int16_t(p), float(260 * std::cos(a)), float(-260 * std::sin(a)), 1.4f, 24, 0x00FFFF);
    }
    AspectCourant = 4;
    GR1::TracerLigne(-200, 0, false, 200, 0, 0x0000FF, -4082);
    GR1::TracerLigne(0, -200, false, 0, 200, 0xFF0000, -3314);
    // The hatching below the horizon.
    OptInt[106] = 1;
    RayonFinAspects = 180;
    GR::HachurerSousHorizon(false);
    // Writing something leaves pixels of the glyph colour near the Aries position.
    Sauver(*image, "roue.png");
    // Drawing colours hold red in the low byte, so the glyph colour 0x66FFFF reads 0xFFFF66 in the
    // image. The whole picture is scanned and only exact matches count.
    int colores = 0;
    const QImage& img = image->Image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colores += (img.pixel(x, y) & 0xFFFFFF) == 0xFFFF66;
    EXPECT_GT(colores, 200);
}

TEST_F(Rendu, ExclusiveOrDrawnTwiceRestoresThePicture)
{
    image->Cls();
    GR1::TracerRectangle(true, false, -100, -100, 100, 100, 0x3366CC, 0x3366CC);
    // Held by value, since the surface's own picture is about to change.
    const QImage avant = image->Image();
    // Mode 7 combines the pen with the picture by exclusive or. White inverts what it crosses, for
    // example 0x3366CC becomes 0xCC9933, and the same line drawn again inverts it back.
    image->SetDrawMode(7);
    GR1::TracerLigne(-300, -300, false, 300, 300, 0xFFFFFF, 0);
    EXPECT_NE(image->Image(), avant);
    GR1::TracerLigne(-300, -300, false, 300, 300, 0xFFFFFF, 0);
    EXPECT_EQ(image->Image(), avant);
    // Mode 13 is the ordinary pen that simply overwrites.
    image->SetDrawMode(13);
}

TEST_F(Rendu, OpaquePicturesKeepTheirWhite)
{
    image->SetBackColor(0x000000);
    image->Cls();
    QImage blanc(10, 10, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    image->PeindreImage(blanc, -100, -100, 50, 50);
    // The point lies inside the square from -100 to -50, yet stays black: PeindreImage treats
    // white as transparent, and only the opaque call below paints it.
    EXPECT_EQ(Pixel(*image, -80, -80), 0u);
    image->PeindreImageOpaque(blanc, -100, -100, 50, 50);
    EXPECT_EQ(Pixel(*image, -80, -80), 0xFFFFFFu);
}

TEST_F(Rendu, ShippedSchemesLoadWithoutMessages)
{
    // Has to exist before the schemes are loaded, as it collects the messages they would raise.
    Messages::Enregistreur e;
    for (int16_t n = 0; n <= 11; ++n) {
        QString clef;
        int32_t texte = 0;
        ASSERT_TRUE(GestionCouleurs::GetSchemaCouleurs(n, clef, texte));
        // No scheme is expected to hold -7, so finding it in the last entry would mean the loading
        // stopped short. Refilling on each pass keeps one scheme from hiding a gap in the next.
        OptCouleur.fill(-7);
        GestionCouleurs::ChargerSchemaCouleurs(clef);
        EXPECT_NE(OptCouleur[279], -7) << clef.toStdString();   // the section holds all 280 entries
    }
    EXPECT_TRUE(e.textes.isEmpty());
    GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("BLANCNOIR"));
    // Entry 241 is the background and 180 the line colour of the wheel: white with black lines
    // here, and a black background in the scheme below.
    EXPECT_EQ(OptCouleur[241], 0xFFFFFF);
    EXPECT_EQ(OptCouleur[180], 0);
    GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("ARCENCIEL"));
    EXPECT_EQ(OptCouleur[241], 0);
}

TEST_F(Rendu, ShippedBackgroundPicturesHaveAnAverageColour)
{
    for (const char* nom : {"Fond1.jpg", "Fond5.jpg", "Fond0-Hubble2010-13-2.jpg"}) {
        SCOPED_TRACE(nom);
        const QImage fond(QStringLiteral(VELMOR_DATA_DIR "Velmor_Symbols/") + QLatin1String(nom));
        ASSERT_FALSE(fond.isNull());
        // Starts at -1, so a value of 0 or more also shows that the function wrote its result.
        int32_t m = -1;
        ASSERT_TRUE(GestionCouleurs::MoyenneImage(fond, m));
        EXPECT_GE(m, 0);
    }
    // The starry sky is dark, the parchment light.
    int32_t ciel = 0, parchemin = 0;
    GestionCouleurs::MoyenneImage(QImage(QStringLiteral(VELMOR_DATA_DIR "Velmor_Symbols/Fond0-Hubble2010-13-2.jpg")),
                                  ciel);
    GestionCouleurs::MoyenneImage(QImage(QStringLiteral(VELMOR_DATA_DIR "Velmor_Symbols/Fond1.jpg")), parchemin);
    EXPECT_FALSE(GestionCouleurs::EstCouleurClaire(ciel, 128));
    EXPECT_TRUE(GestionCouleurs::EstCouleurClaire(parchemin, 128));
    image->PeindreImageOpaque(QImage(QStringLiteral(VELMOR_DATA_DIR "Velmor_Symbols/Fond0-Hubble2010-13-2.jpg")), -500,
                              -500, 1000, 1000);
    Sauver(*image, "ciel.png");
}

TEST_F(Rendu, MixedTextAndTheChartWindowMarker)
{
    image->Cls();
    TailleBasePolice[0] = 12;
    TypTexteCouleur t;
    t.Taille = 2;
    t.Couleur = 0;
    t.Texte = QStringLiteral("@@@@1A@@2 Soleil @@1B@@2 Lune");
    const float largeur = GR::EcrireTexteSymboles(image.get(), true, 3, 0, -400, -300, t);
    EXPECT_GT(largeur, 100);
    // The marker: character 140 of the Windows code page in the second symbol font.
    SymboleCourant = TypTexteCouleur{};
    SymboleCourant.Texte = QString(QChar(0x0152));
    SymboleCourant.Symbole = SymboleCourant.Symbole2 = true;
    SymboleCourant.Taille = 4;
    // This grey has three equal bytes, so it reads the same in the drawing's colour order and in
    // the image's.
    SymboleCourant.Couleur = 0x808080;
    GR::AfficherTexte(false, 11, 0, 0, 0, SymboleCourant);
    int gris = 0;
    const QImage& img = image->Image();
    // Pixels 300 to 499 cover about -125 to 125 units round the centre, where the marker is
    // written. The mixed text above starts at pixel row 160 and is black, so it adds nothing to
    // the count.
    for (int y = 300; y < 500; ++y)
        for (int x = 300; x < 500; ++x) gris += (img.pixel(x, y) & 0xFFFFFF) == 0x808080;
    EXPECT_GT(gris, 50);
    Sauver(*image, "texte.png");
}

}  // namespace essai_rendu
