// Draws the diagram pictures of the lessons on the image surface of the drawing layer and writes
// them as BMP files: usage gen_schemas <data folder>.
//   Schema1  the 90 degree dial: the zodiac folded four times, graduated 0 to 90
//   Schema2  the hard angles from one point: 0, 45, 90, 135, 180, 225, 270 and 315 degrees
//   Schema3  a midpoint: two points, the near midpoint and the far one
//   Schema4  a symmetry: two pairs of points placed evenly about one axis
//   Schema5  the twelve houses with the four angles
//   Schema6  the main aspects from one point: 0, 60, 90, 120 and 180 degrees
// Longitudes run counter-clockwise from the left of the wheel, as on a chart.
#include "platform/SurfaceImage.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kNoir = 0x000000;
constexpr int32_t kGris = 0x808080;
constexpr int32_t kRouge = 0x0000C0;   // colours as the surface takes them: 0xBBGGRR
constexpr int32_t kBleu = 0xC00000;
constexpr int32_t kVert = 0x008000;

// The point of a longitude on a circle of radius r (y grows downwards).
QPointF Point(double longitude, double r)
{
    const double a = longitude * kPi / 180.0;
    return {-r * std::cos(a), r * std::sin(a)};
}

void Texte(SurfaceDessin& s, const QString& t, QPointF centre, int32_t couleur = kNoir)
{
    s.SetForeColor(couleur);
    s.SetCurrentX(float(centre.x() - s.TextWidth(t) / 2));
    s.SetCurrentY(float(centre.y() - s.TextHeight(t) / 2));
    s.Print(t);
}

void Rayon(SurfaceDessin& s, double longitude, double r1, double r2, int32_t couleur)
{
    const QPointF a = Point(longitude, r1), b = Point(longitude, r2);
    s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), couleur);
}

void Corde(SurfaceDessin& s, double l1, double l2, double r, int32_t couleur)
{
    const QPointF a = Point(l1, r), b = Point(l2, r);
    s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), couleur);
}

void Marque(SurfaceDessin& s, double longitude, double r, const QString& nom, int32_t couleur)
{
    const QPointF p = Point(longitude, r);
    s.SetFillStyle(0);
    s.SetFillColor(couleur);
    s.Circle(float(p.x()), float(p.y()), 9, couleur);
    s.SetFillStyle(1);
    Texte(s, nom, Point(longitude, r + 45), couleur);
}

void Cercle(SurfaceDessin& s, double r, int32_t couleur = kNoir)
{
    s.Circle(0, 0, float(r), couleur);
}

void Dial90(SurfaceDessin& s)
{
    // 90 degrees of the dial over the whole circle: 4 degrees of angle a degree, 0 at the top.
    Cercle(s, 400);
    Cercle(s, 330, kGris);
    for (int d = 0; d < 90; ++d) {
        const double l = 270.0 - d * 4.0;  // 0 at the top, counting clockwise
        Rayon(s, l, d % 5 == 0 ? 360 : 385, 400, kNoir);
    }
    for (int d = 0; d < 90; d += 10) Texte(s, QString::number(d), Point(270.0 - d * 4.0, 440));
    // The three thirds: cardinal, fixed and mutable signs.
    for (int t = 0; t < 3; ++t) Rayon(s, 270.0 - t * 120.0, 0, 330, kGris);
    Texte(s, QStringLiteral("0-30"), Point(210.0, 200), kRouge);
    Texte(s, QStringLiteral("30-60"), Point(90.0, 200), kVert);
    Texte(s, QStringLiteral("60-90"), Point(330.0, 200), kBleu);
    // The pointer.
    s.SetDrawWidth(3);
    Rayon(s, 270.0, 0, 330, kRouge);
    s.SetDrawWidth(1);
}

void AnglesDurs(SurfaceDessin& s)
{
    Cercle(s, 380);
    Marque(s, 0, 380, QStringLiteral("A"), kNoir);
    for (int a = 45; a < 360; a += 45) {
        const bool quart = a % 90 == 0;
        Corde(s, 0, a, 380, quart ? kRouge : kBleu);
        Texte(s, QString::number(a <= 180 ? a : 360 - a) + QChar(0x00B0), Point(a, 430), quart ? kRouge : kBleu);
    }
}

void MiPoint(SurfaceDessin& s)
{
    Cercle(s, 380);
    Marque(s, 10, 380, QStringLiteral("A"), kNoir);
    Marque(s, 80, 380, QStringLiteral("B"), kNoir);
    s.SetDrawStyle(2);
    Rayon(s, 45, 0, 380, kRouge);
    Rayon(s, 225, 0, 380, kBleu);
    s.SetDrawStyle(0);
    Marque(s, 45, 380, QStringLiteral("A/B"), kRouge);
    Marque(s, 225, 380, QStringLiteral("A/B 180") + QChar(0x00B0), kBleu);
}

void Symetrie(SurfaceDessin& s)
{
    Cercle(s, 380);
    s.SetDrawStyle(2);
    Corde(s, 60, 240, 380, kRouge);
    s.SetDrawStyle(0);
    Marque(s, 25, 380, QStringLiteral("A"), kNoir);
    Marque(s, 95, 380, QStringLiteral("B"), kNoir);
    Marque(s, 45, 380, QStringLiteral("C"), kBleu);
    Marque(s, 75, 380, QStringLiteral("D"), kBleu);
    Texte(s, QStringLiteral("A/B = C/D"), Point(240, 200), kRouge);
    Corde(s, 25, 95, 380, kGris);
    Corde(s, 45, 75, 380, kGris);
}

void Maisons(SurfaceDessin& s)
{
    Cercle(s, 400);
    Cercle(s, 200);
    for (int m = 0; m < 12; ++m) {
        Rayon(s, m * 30.0, m % 3 == 0 ? 0 : 200, 400, m % 3 == 0 ? kRouge : kNoir);
        Texte(s, QString::number(m + 1), Point(m * 30.0 + 15.0, 300));
    }
    Texte(s, QStringLiteral("ASC"), Point(0, 450), kRouge);
    Texte(s, QStringLiteral("IC"), Point(90, 440), kRouge);
    Texte(s, QStringLiteral("DSC"), Point(180, 450), kRouge);
    Texte(s, QStringLiteral("MC"), Point(270, 440), kRouge);
}

void Aspects(SurfaceDessin& s)
{
    Cercle(s, 380);
    Marque(s, 0, 380, QStringLiteral("0") + QChar(0x00B0), kNoir);
    const struct {
        int angle;
        int32_t couleur;
    } aspects[] = {{60, kBleu}, {90, kRouge}, {120, kBleu}, {180, kRouge}};
    for (const auto& a : aspects) {
        Corde(s, 0, a.angle, 380, a.couleur);
        Marque(s, a.angle, 380, QString::number(a.angle) + QChar(0x00B0), a.couleur);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_schemas <data folder>\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dossier);
    const std::function<void(SurfaceDessin&)> schemas[] = {Dial90, AnglesDurs, MiPoint, Symetrie, Maisons, Aspects};
    int n = 0;
    for (const auto& dessiner : schemas) {
        ++n;
        SurfaceImage s(QSize(1000, 1000));
        s.Scale(-500, -500, 500, 500);
        s.SetBackColor(0xFFFFFF);
        s.Cls();
        s.Font().Size = 18;
        s.SetDrawWidth(2);
        dessiner(s);
        const QString chemin = dossier + QStringLiteral("/Schema%1.Bmp").arg(n);
        QImageWriter w(chemin, "bmp");
        if (!w.write(s.Image().convertToFormat(QImage::Format_RGB888))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(chemin), qPrintable(w.errorString()));
            return 1;
        }
    }
    return 0;
}
