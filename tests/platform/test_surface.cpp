#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImage.h"
#include "platform/SurfaceImprimante.h"

#include <QFile>
#include <QFontDatabase>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_surface {

namespace {

using G = PrimitiveDessin::Genre;
constexpr double kPi = 3.141592653589793;
constexpr int32_t kRouge = 0x0000FF, kVert = 0x00FF00, kBleu = 0xFF0000, kBlanc = 0xFFFFFF;

// The chart pictures' scale: 1000 by 1000 units about the centre.
void EchelleCarte(SurfaceDessin& s) { s.Scale(-500, -500, 500, 500); }
// A scale whose y grows upwards.
void EchelleMontante(SurfaceDessin& s) { s.Scale(-500, 500, 500, -500); }

QRgb Pixel(const SurfaceImage& s, int x, int y) { return s.Image().pixel(x, y) & 0xFFFFFF; }
constexpr QRgb Rgb(int32_t c) { return QRgb(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)); }

}  // namespace

TEST(SurfaceEchelle, FixedUnitsMeasureTheSurface)
{
    SurfaceEnregistreuse s(QSize(960, 480), 96);   // 10 by 5 inches
    EXPECT_EQ(s.ScaleMode(), ModeEchelle::Twips);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 14400);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 7200);
    EXPECT_FLOAT_EQ(s.TwipsPerPixelX(), 15);
    EXPECT_FLOAT_EQ(s.Width(), 14400);

    struct Cas { int16_t mode; float largeur, hauteur; };
    const Cas cas[] = {
        {ModeEchelle::Pixels, 960, 480},      {ModeEchelle::Points, 720, 360},
        {ModeEchelle::Pouces, 10, 5},         {ModeEchelle::Centimetres, 25.4f, 12.7f},
        {ModeEchelle::Millimetres, 254, 127}, {ModeEchelle::Caracteres, 120, 30},
    };
    for (const Cas& c : cas) {
        s.Scale(1, 2, 3, 4);
        ASSERT_TRUE(s.SetScaleMode(c.mode));
        EXPECT_FLOAT_EQ(s.ScaleLeft(), 0);
        EXPECT_FLOAT_EQ(s.ScaleTop(), 0);
        EXPECT_NEAR(s.ScaleWidth(), c.largeur, 1e-3) << c.mode;
        EXPECT_NEAR(s.ScaleHeight(), c.hauteur, 1e-3) << c.mode;
    }
    // One centimetre is 567 twips (1440 / 2.54), and 96 pixels one inch.
    EXPECT_NEAR(s.ScaleX(1, ModeEchelle::Centimetres, ModeEchelle::Twips), 566.93, 0.01);
    EXPECT_NEAR(s.ScaleY(96, ModeEchelle::Pixels, ModeEchelle::Pouces), 1.0, 1e-9);
    EXPECT_FALSE(s.SetScaleMode(8));
    EXPECT_FALSE(s.SetScaleMode(-1));
}

TEST(SurfaceEchelle, UserScaleAndItsMapping)
{
    SurfaceEnregistreuse s(QSize(1000, 800));
    // Setting one scale value makes the scale a user scale; the user mode keeps the values.
    s.SetScaleMode(ModeEchelle::Pixels);
    s.SetScaleLeft(-10);
    EXPECT_EQ(s.ScaleMode(), ModeEchelle::Utilisateur);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 1000);

    EchelleMontante(s);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), -1000);
    EXPECT_LT(s.PixelsParUniteY(), 0);
    // The centre is the middle of the device; y = 400 is near the top.
    EXPECT_EQ(s.VersPixels({0, 0}), QPointF(500, 400));
    EXPECT_EQ(s.VersPixels({-500, 500}), QPointF(0, 0));
    EXPECT_EQ(s.VersPixels({250, 400}), QPointF(750, 80));
    EXPECT_EQ(s.DepuisPixels({750, 80}), QPointF(250, 400));
    // Width or height 0 is refused and the scale stays.
    EXPECT_FALSE(s.SetScaleHeight(0));
    EXPECT_FALSE(s.Scale(0, 0, 0, 10));
    EXPECT_FLOAT_EQ(s.ScaleHeight(), -1000);
    // The user scale in ScaleX: 1000 units are 1000 pixels here.
    EXPECT_NEAR(s.ScaleX(1000, ModeEchelle::Utilisateur, ModeEchelle::Pixels), 1000, 1e-6);
    EXPECT_NEAR(s.ScaleY(1000, ModeEchelle::Utilisateur, ModeEchelle::Pixels), -800, 1e-6);
}

TEST(SurfaceEnregistrement, LinesBoxesAndTheCurrentPoint)
{
    SurfaceEnregistreuse s(QSize(1000, 1000));
    EchelleMontante(s);
    s.SetForeColor(kBleu);
    s.SetDrawWidth(3);
    s.Line(-100, 0, 100, 200);
    s.LineDepuis(100, -200, kRouge);
    s.LineRelative(10, 10, 20, -30, {}, GenreLigne::Boite);
    s.SetDrawWidth(0);
    s.Line(0, 0, 50, 50, kVert, GenreLigne::BoitePleine);

    const auto& p = s.Primitives();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].genre, G::Segment);
    EXPECT_EQ(p[0].debutPixels, QPointF(400, 500));
    EXPECT_EQ(p[0].finPixels, QPointF(600, 300));
    EXPECT_EQ(p[0].couleur, kBleu);
    EXPECT_EQ(p[0].plume.Largeur, 3);
    // From the end of the previous line, in the colour given.
    EXPECT_EQ(p[1].debut, QPointF(100, 200));
    EXPECT_EQ(p[1].fin, QPointF(100, -200));
    EXPECT_EQ(p[1].couleur, kRouge);
    EXPECT_EQ(s.ForeColor(), kBleu);
    // Relative end: (10, 10) to (30, -20), a box.
    EXPECT_EQ(p[2].genre, G::Boite);
    EXPECT_EQ(p[2].fin, QPointF(30, -20));
    EXPECT_EQ(p[2].rectPixels, QRectF(QPointF(510, 490), QPointF(530, 520)));
    EXPECT_EQ(p[3].genre, G::BoitePleine);
    EXPECT_EQ(p[3].plume.Largeur, 1);   // a width below 1 counts as 1
    EXPECT_FLOAT_EQ(s.CurrentX(), 50);
    EXPECT_FLOAT_EQ(s.CurrentY(), 50);
}

TEST(SurfaceEnregistrement, CircleRules)
{
    SurfaceEnregistreuse s(QSize(1000, 500));
    s.Scale(0, 0, 2000, 1000);   // 2 units per pixel both ways
    s.SetFillStyle(StyleRemplissage::Plein);
    s.SetFillColor(kVert);

    ASSERT_TRUE(s.Circle(1000, 500, 200));
    ASSERT_TRUE(s.Circle(1000, 500, 200, kRouge, {}, {}, 2.0));    // aspect above 1: the radius is the vertical one
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, {}, {}, 0.5));        // below 1: the horizontal one
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, kPi / 2, kPi));        // an arc
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, -kPi / 4, -kPi / 2));  // a pie
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, -1.0, 2.0));           // one radius, to the start
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, 1.0));                 // end 2 pi when not given
    ASSERT_TRUE(s.Circle(1000, 500, 200, {}, 0.0, 0.0));            // equal angles: the whole circle

    const auto& p = s.Primitives();
    ASSERT_EQ(p.size(), 8);
    EXPECT_EQ(p[0].genre, G::Ellipse);
    EXPECT_EQ(p[0].debutPixels, QPointF(500, 250));
    EXPECT_DOUBLE_EQ(p[0].rayonXPixels, 100);
    EXPECT_DOUBLE_EQ(p[0].rayonYPixels, 100);
    EXPECT_EQ(p[0].styleRemplissage, StyleRemplissage::Plein);
    EXPECT_EQ(p[0].couleurRemplissage, kVert);
    EXPECT_DOUBLE_EQ(p[1].rayonXPixels, 50);
    EXPECT_DOUBLE_EQ(p[1].rayonYPixels, 100);
    EXPECT_EQ(p[1].couleur, kRouge);
    EXPECT_DOUBLE_EQ(p[2].rayonXPixels, 100);
    EXPECT_DOUBLE_EQ(p[2].rayonYPixels, 50);
    EXPECT_EQ(p[3].genre, G::Arc);
    EXPECT_DOUBLE_EQ(p[3].angleDebut, kPi / 2);
    EXPECT_DOUBLE_EQ(p[3].angleFin, kPi);
    EXPECT_FALSE(p[3].rayonDebut || p[3].rayonFin);
    EXPECT_TRUE(p[4].rayonDebut && p[4].rayonFin);
    EXPECT_DOUBLE_EQ(p[4].angleDebut, kPi / 4);
    EXPECT_TRUE(p[5].rayonDebut);
    EXPECT_FALSE(p[5].rayonFin);
    EXPECT_NEAR(p[6].angleFin, 2 * kPi, 1e-12);
    EXPECT_EQ(p[7].genre, G::Ellipse);

    // Angles beyond 2 pi draw nothing; the centre of the last circle is the current point.
    s.SetCurrentX(0);
    EXPECT_FALSE(s.Circle(10, 10, 5, {}, 0.0, 7.0));
    EXPECT_FALSE(s.Circle(10, 10, 5, {}, -6.5));
    EXPECT_FALSE(s.Circle(10, 10, 5, {}, {}, {}, 0.0));
    EXPECT_EQ(s.Primitives().size(), 8);
    EXPECT_FLOAT_EQ(s.CurrentX(), 0);
    s.Circle(30, 40, 5);
    EXPECT_FLOAT_EQ(s.CurrentX(), 30);
    EXPECT_FLOAT_EQ(s.CurrentY(), 40);
}

TEST(SurfaceEnregistrement, CircleIsRoundOnAnUnevenScale)
{
    // 1 unit across is 1 pixel, 1 unit down is 2 pixels: aspect 1 stays round on the device,
    // the radius being measured across.
    SurfaceEnregistreuse s(QSize(100, 100));
    s.Scale(0, 0, 100, 50);
    s.Circle(50, 25, 10);
    EXPECT_DOUBLE_EQ(s.Primitives()[0].rayonXPixels, 10);
    EXPECT_DOUBLE_EQ(s.Primitives()[0].rayonYPixels, 10);
}

TEST(SurfaceEnregistrement, PointsPolygonsClsAndRefresh)
{
    SurfaceEnregistreuse s(QSize(200, 100));
    s.Scale(0, 100, 100, 0);   // y up, 2 pixels per unit across, 1 down
    s.PSet(10, 20, kRouge);
    EXPECT_FLOAT_EQ(s.CurrentX(), 10);
    EXPECT_FLOAT_EQ(s.CurrentY(), 20);
    s.SetFillStyle(StyleRemplissage::DiagonaleDescendante);
    s.PolygoneDispositif(QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(100, 50)}));
    s.PolyligneDispositif(QPolygon({QPoint(20, 100), QPoint(40, 50)}), PlumeDessin{StyleTrait::Tirets, 1, kVert});
    s.Cls();
    s.Refresh();

    const auto& p = s.Primitives();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0].genre, G::Point);
    EXPECT_EQ(p[0].debutPixels, QPointF(20, 80));
    EXPECT_EQ(p[1].genre, G::Polygone);
    EXPECT_EQ(p[1].styleRemplissage, StyleRemplissage::DiagonaleDescendante);
    ASSERT_EQ(p[1].pointsUtilisateur.size(), 3);
    EXPECT_EQ(p[1].pointsUtilisateur[0], QPointF(0, 100));
    EXPECT_EQ(p[1].pointsUtilisateur[2], QPointF(50, 50));
    EXPECT_EQ(p[2].genre, G::Polyligne);
    EXPECT_EQ(p[2].plume, (PlumeDessin{StyleTrait::Tirets, 1, kVert}));
    EXPECT_EQ(p[2].pointsUtilisateur[0], QPointF(10, 0));
    EXPECT_EQ(p[3].genre, G::Effacement);
    EXPECT_EQ(p[4].genre, G::Rafraichissement);
    EXPECT_FLOAT_EQ(s.CurrentX(), 0);   // Cls puts the current point at (0, 0)
    EXPECT_FLOAT_EQ(s.CurrentY(), 0);
}

TEST(SurfaceEnregistrement, PrintAdvancesTheCurrentPoint)
{
    if (QFontDatabase::families().isEmpty()) GTEST_SKIP() << "no font installed";
    SurfaceEnregistreuse s(QSize(1000, 1000));
    EchelleMontante(s);
    s.Font().Name = QStringLiteral("DejaVu Sans");
    s.Font().Size = 12;
    const double l = s.TextWidth(QStringLiteral("Soleil")), h = s.TextHeight(QStringLiteral("Soleil"));
    ASSERT_GT(l, 0);
    EXPECT_LT(h, 0);   // y grows upwards: a line goes down by a negative height
    EXPECT_NEAR(s.TextHeight(QStringLiteral("a\r\nb")), 2 * h, 1e-9);

    s.SetCurrentX(-100);
    s.SetCurrentY(200);
    s.SetForeColor(kRouge);
    s.Print(QStringLiteral("Soleil"));
    EXPECT_NEAR(s.CurrentX(), -100 + l, 1e-3);
    EXPECT_FLOAT_EQ(s.CurrentY(), 200);
    s.Print(QStringLiteral("Lune"), true);
    EXPECT_FLOAT_EQ(s.CurrentX(), -500);
    EXPECT_NEAR(s.CurrentY(), 200 + h, 1e-3);
    s.Print(QStringLiteral("un\r\ndeux"));
    EXPECT_NEAR(s.CurrentY(), 200 + 2 * h, 1e-3);

    const auto& p = s.Primitives();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].texte, QStringLiteral("Soleil"));
    EXPECT_EQ(p[0].debut, QPointF(-100, 200));
    EXPECT_EQ(p[0].couleur, kRouge);
    EXPECT_EQ(p[0].police.Size, 12);
    // The text box lies below its corner on the device whatever the direction of the scale.
    EXPECT_EQ(p[0].rectPixels.top(), 300);
    EXPECT_GT(p[0].rectPixels.bottom(), 300);
    EXPECT_EQ(p[1].debut.x(), -100 + float(l));
    EXPECT_EQ(p[3].texte, QStringLiteral("deux"));
    EXPECT_FLOAT_EQ(float(p[3].debut.x()), -500);
}

TEST(SurfaceImageTest, PixelsOfLinesBoxesAndCircles)
{
    SurfaceImage s(QSize(200, 100));
    s.Scale(0, 100, 200, 0);   // one unit per pixel, y up
    EXPECT_EQ(Pixel(s, 5, 5), Rgb(kBlanc));

    s.Line(10, 10, 40, 30, kRouge, GenreLigne::BoitePleine);   // device x 10..40, y 70..90
    EXPECT_EQ(Pixel(s, 25, 80), Rgb(kRouge));
    EXPECT_EQ(Pixel(s, 10, 90), Rgb(kRouge));
    EXPECT_EQ(Pixel(s, 40, 70), Rgb(kRouge));
    EXPECT_EQ(Pixel(s, 25, 60), Rgb(kBlanc));
    EXPECT_EQ(Pixel(s, 45, 80), Rgb(kBlanc));

    s.Line(0, 50, 199, 50, kBleu);   // device row 50
    EXPECT_EQ(Pixel(s, 100, 50), Rgb(kBleu));
    EXPECT_EQ(Pixel(s, 100, 48), Rgb(kBlanc));

    s.SetFillStyle(StyleRemplissage::Plein);
    s.SetFillColor(kVert);
    s.SetForeColor(kBleu);
    s.Circle(150, 70, 20);   // centre (150, 30)
    EXPECT_EQ(Pixel(s, 150, 30), Rgb(kVert));
    EXPECT_EQ(Pixel(s, 150, 10), Rgb(kBleu));   // top of the outline
    EXPECT_EQ(Pixel(s, 150, 5), Rgb(kBlanc));

    s.SetBackColor(kBleu);
    s.Cls();
    EXPECT_EQ(Pixel(s, 25, 80), Rgb(kBleu));
}

TEST(SurfaceImageTest, ArcsRunCounterClockwiseAsSeen)
{
    SurfaceImage s(QSize(100, 100));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.SetDrawWidth(3);
    // From 0 to pi / 2: the upper right quarter as seen.
    s.Circle(50, 50, 40, kRouge, 0.0, kPi / 2);
    EXPECT_EQ(Pixel(s, 50 + 28, 50 - 28), Rgb(kRouge));
    EXPECT_EQ(Pixel(s, 50 + 28, 50 + 28), Rgb(kBlanc));
    EXPECT_EQ(Pixel(s, 50 - 28, 50 - 28), Rgb(kBlanc));
    // Same angles on a scale whose y grows upwards: the arc is still the upper right quarter.
    SurfaceImage t(QSize(100, 100));
    t.Scale(0, 100, 100, 0);
    t.SetDrawWidth(3);
    t.Circle(50, 50, 40, kRouge, 0.0, kPi / 2);
    EXPECT_EQ(Pixel(t, 78, 22), Rgb(kRouge));
    EXPECT_EQ(Pixel(t, 78, 78), Rgb(kBlanc));
}

TEST(SurfaceImageTest, HatchedFillLeavesGaps)
{
    SurfaceImage s(QSize(100, 100));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.SetFillStyle(StyleRemplissage::DiagonaleDescendante);
    s.SetFillColor(kRouge);
    s.Line(0, 0, 99, 99, kRouge, GenreLigne::Boite);
    int rouges = 0, blancs = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x) (Pixel(s, x, y) == Rgb(kRouge) ? rouges : blancs)++;
    EXPECT_GT(rouges, 100);
    EXPECT_GT(blancs, rouges);
    // Downward lines: a pixel and its neighbour one down and to the right have the same colour.
    int memes = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x)
            if (Pixel(s, x, y) == Rgb(kRouge) && Pixel(s, x + 1, y + 1) == Rgb(kRouge)) ++memes;
    EXPECT_GT(memes, rouges / 2);
}

TEST(SurfaceImageTest, PictureDrawnStretchedWithWhiteTransparent)
{
    SurfaceImage s(QSize(100, 100));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.Line(0, 0, 99, 99, kVert, GenreLigne::BoitePleine);
    // A 2 by 1 picture: black on the left, white on the right, stretched to 40 by 20 pixels.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    s.PeindreImage(image, 10, 10, 40, 20);
    EXPECT_EQ(Pixel(s, 15, 15), 0u);
    EXPECT_EQ(Pixel(s, 29, 29), 0u);
    EXPECT_EQ(Pixel(s, 40, 15), Rgb(kVert));   // white lets the surface show
    EXPECT_EQ(Pixel(s, 5, 5), Rgb(kVert));
}

TEST(SurfaceImageTest, TextIsUprightOnAFlippedScale)
{
    if (QFontDatabase::families().isEmpty()) GTEST_SKIP() << "no font installed";
    for (bool montante : {false, true}) {
        SurfaceImage s(QSize(200, 100));
        if (montante)
            s.Scale(0, 100, 200, 0);
        else
            s.Scale(0, 0, 200, 100);
        s.Font().Size = 20;
        s.SetCurrentX(20);
        s.SetCurrentY(montante ? 70 : 30);   // device row 30 either way
        s.Print(QStringLiteral("TTTT"));
        // The bar of a T is near the top of the text box: more ink in the upper quarter of the
        // box than in its lower quarter, and no ink above the box.
        const int h = int(std::lround(std::fabs(s.TextHeight(QStringLiteral("T")))));
        auto encre = [&](int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < 200; ++x) n += Pixel(s, x, y) != Rgb(kBlanc);
            return n;
        };
        EXPECT_EQ(encre(0, 30), 0) << montante;
        EXPECT_GT(encre(30, 30 + h / 2), encre(30 + h / 2, 30 + h)) << montante;
        EXPECT_GT(encre(30, 30 + h), 0) << montante;
    }
}

TEST(SurfaceImageTest, OpaqueTextPaintsItsBackground)
{
    SurfaceImage s(QSize(100, 50));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.SetBackColor(kBleu);
    s.SetFontTransparent(false);
    s.SetCurrentX(10);
    s.SetCurrentY(10);
    s.Print(QStringLiteral("   "));
    EXPECT_EQ(Pixel(s, 12, 12), Rgb(kBleu));
    EXPECT_EQ(Pixel(s, 5, 5), Rgb(kBlanc));
}

TEST(SurfaceImageTest, ResizeKeepsAUserScaleAndMeasuresFixedUnitsAnew)
{
    SurfaceImage s(QSize(100, 100));
    EchelleCarte(s);
    s.Redimensionner(QSize(200, 50));
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 1000);
    EXPECT_EQ(s.VersPixels({0, 0}), QPointF(100, 25));
    s.SetScaleMode(ModeEchelle::Pixels);
    s.Redimensionner(QSize(300, 60));
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 300);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 60);

    int appels = 0;
    s.SurRafraichir([&] { ++appels; });
    s.Refresh();
    EXPECT_EQ(appels, 1);
}

TEST(SurfaceImprimanteTest, PdfDocumentInDeviceDots)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setResolution(600);
        pdf.setPageOrientation(QPageLayout::Landscape);
        SurfaceImprimante s(&pdf);
        ASSERT_TRUE(s.Actif());
        EXPECT_EQ(s.PrintQuality(), 600);
        EXPECT_EQ(s.Orientation(), 2);
        EXPECT_NEAR(s.TwipsPerPixelX(), 2.4, 1e-6);
        EXPECT_GT(s.TaillePixels().width(), s.TaillePixels().height());
        // The sheet is larger than its printable area; the scale measures the printable area.
        EXPECT_GT(s.Width(), s.TaillePixels().width() * 2.4f);
        EXPECT_NEAR(s.ScaleWidth(), s.TaillePixels().width() * 2.4, 0.01);
        s.SetScaleMode(ModeEchelle::Centimetres);
        EXPECT_NEAR(s.VersPixels({2.54f, 0}).x(), 600, 0.01);
        s.Line(1, 1, 10, 10);
        s.Circle(5, 5, 2);
        s.Print(QStringLiteral("Page"));
        EXPECT_TRUE(s.NouvellePage());
        EXPECT_FLOAT_EQ(s.CurrentX(), 0);
        s.Line(1, 1, 5, 1);
        s.FinDocument();
        EXPECT_FALSE(s.Actif());
        s.Line(1, 1, 5, 1);   // after the end: nothing, no failure
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

}  // namespace essai_surface
