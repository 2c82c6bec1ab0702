// Makes the program's two cursor sets (the mouse-pointer choice of the graphics page): the
// multicolour set and the transparent set, for the busy, cross, move and arrow pointers, under the
// file names the pointers are loaded from. The shapes are drawn here (an arrow, a cross in a ring,
// four arrows, an hourglass turning for the busy pointer), 32 by 32 pixels with an alpha channel;
// a ".cur" file is a Windows cursor file (one 32-bit image and its hot spot), a ".ani" file an
// animated cursor (a RIFF "ACON" file whose frames are such cursor files).
//
// Usage: gen_curseurs output-folder

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_curseurs: %s\n", qPrintable(message));
    std::exit(1);
}

constexpr int kCote = 32;

void Ajouter16(QByteArray& o, int v)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(v), b);
    o.append(b, 2);
}
void Ajouter32(QByteArray& o, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    o.append(b, 4);
}

// A cursor file: one 32-bit picture (bottom-up, BGRA), an empty AND mask, and its hot spot.
QByteArray Cur(const QImage& source, QPoint chaud)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray dib;
    Ajouter32(dib, 40);
    Ajouter32(dib, kCote);
    Ajouter32(dib, kCote * 2);
    Ajouter16(dib, 1);
    Ajouter16(dib, 32);
    Ajouter32(dib, 0);
    Ajouter32(dib, 0);
    for (int i = 0; i < 4; ++i) Ajouter32(dib, 0);
    for (int y = kCote - 1; y >= 0; --y)
        for (int x = 0; x < kCote; ++x) Ajouter32(dib, image.pixel(x, y));
    dib.append(QByteArray(kCote * 4, '\0'));   // AND mask: 32 rows of 4 bytes
    QByteArray f;
    Ajouter16(f, 0);
    Ajouter16(f, 2);   // cursor
    Ajouter16(f, 1);
    f.append(char(kCote));
    f.append(char(kCote));
    f.append('\0');
    f.append('\0');
    Ajouter16(f, chaud.x());
    Ajouter16(f, chaud.y());
    Ajouter32(f, quint32(dib.size()));
    Ajouter32(f, 22);
    return f + dib;
}

QByteArray Morceau(const char* id, const QByteArray& donnees)
{
    QByteArray m(id, 4);
    Ajouter32(m, quint32(donnees.size()));
    m += donnees;
    if (donnees.size() % 2) m.append('\0');
    return m;
}

// An animated cursor of the frames, `jiffies` sixtieths of a second each.
QByteArray Ani(const std::vector<QByteArray>& images, int jiffies)
{
    QByteArray anih;
    Ajouter32(anih, 36);
    Ajouter32(anih, quint32(images.size()));
    Ajouter32(anih, quint32(images.size()));
    for (int i = 0; i < 4; ++i) Ajouter32(anih, 0);
    Ajouter32(anih, quint32(jiffies));
    Ajouter32(anih, 1);   // frames are cursor files
    QByteArray liste("fram");
    for (const QByteArray& i : images) liste += Morceau("icon", i);
    const QByteArray corps = QByteArray("ACON") + Morceau("anih", anih) + Morceau("LIST", liste);
    return Morceau("RIFF", corps);
}

struct Style {
    QColor remplissage, contour;
};

QImage Vide()
{
    QImage i(kCote, kCote, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    return i;
}

QImage Fleche(const Style& s)
{
    QImage i = Vide();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath f;
    f.moveTo(1, 1);
    f.lineTo(1, 24);
    f.lineTo(7, 18);
    f.lineTo(11, 28);
    f.lineTo(15, 26);
    f.lineTo(11, 17);
    f.lineTo(19, 17);
    f.closeSubpath();
    p.setPen(QPen(s.contour, 1.5));
    p.setBrush(s.remplissage);
    p.drawPath(f);
    return i;
}

QImage Croix(const Style& s)
{
    QImage i = Vide();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(s.contour, 3));
    p.drawLine(16, 2, 16, 30);
    p.drawLine(2, 16, 30, 16);
    p.setPen(QPen(s.remplissage, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 8, 8);
    return i;
}

QImage Deplacer(const Style& s)
{
    QImage i = Vide();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(s.contour, 1.5));
    p.setBrush(s.remplissage);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(16, 16);
        p.rotate(90 * k);
        QPainterPath f;
        f.moveTo(0, -15);
        f.lineTo(6, -8);
        f.lineTo(2, -8);
        f.lineTo(2, -2);
        f.lineTo(-2, -2);
        f.lineTo(-2, -8);
        f.lineTo(-6, -8);
        f.closeSubpath();
        p.drawPath(f);
        p.restore();
    }
    return i;
}

QImage Sablier(const Style& s, double angle)
{
    QImage i = Vide();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(angle);
    QPainterPath f;
    f.moveTo(-9, -14);
    f.lineTo(9, -14);
    f.lineTo(1, 0);
    f.lineTo(9, 14);
    f.lineTo(-9, 14);
    f.lineTo(-1, 0);
    f.closeSubpath();
    p.setPen(QPen(s.contour, 2));
    p.setBrush(s.remplissage);
    p.drawPath(f);
    return i;
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        Echec(QStringLiteral("cannot write ") + chemin);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) Echec(QStringLiteral("usage: gen_curseurs output-folder"));
    const QString d = QString::fromLocal8Bit(argv[1]) + u'/';
    const Style couleurs{QColor(255, 200, 40), QColor(120, 20, 140)};
    const Style transparent{QColor(255, 255, 255, 90), QColor(0, 0, 0, 230)};
    auto tourne = [](const Style& s) {
        std::vector<QByteArray> images;
        for (int k = 0; k < 8; ++k) images.push_back(Cur(Sablier(s, 22.5 * k), QPoint(16, 16)));
        return Ani(images, 8);
    };
    // The multicolour set.
    Ecrire(d + QStringLiteral("QorBusy.Ani"), tourne(couleurs));
    Ecrire(d + QStringLiteral("QorCross.Ani"), Ani({Cur(Croix(couleurs), QPoint(16, 16))}, 60));
    Ecrire(d + QStringLiteral("QorMove.Ani"), Ani({Cur(Deplacer(couleurs), QPoint(16, 16))}, 60));
    Ecrire(d + QStringLiteral("QorArrow.ani"), Ani({Cur(Fleche(couleurs), QPoint(1, 1))}, 60));
    // The transparent set.
    Ecrire(d + QStringLiteral("QorBusyT.Ani"), tourne(transparent));
    Ecrire(d + QStringLiteral("QorCrossNB.Cur"), Cur(Croix(transparent), QPoint(16, 16)));
    Ecrire(d + QStringLiteral("QorMoveNB.cur"), Cur(Deplacer(transparent), QPoint(16, 16)));
    Ecrire(d + QStringLiteral("QorArrowNB.cur"), Cur(Fleche(transparent), QPoint(1, 1)));
    return 0;
}
