#include "platform/PeintreSurface.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace PeintreSurface {
namespace {

constexpr double kDegresParRadian = 57.29577951308232;

QPen Plume(const PlumeDessin& plume)
{
    if (plume.Style == StyleTrait::Invisible) return QPen(Qt::NoPen);
    QPen pen(Couleur(plume.Couleur));
    const int largeur = std::max<int>(1, plume.Largeur);
    pen.setWidth(largeur);
    pen.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dashed styles exist for pens one pixel wide only.
    if (largeur == 1) {
        switch (plume.Style) {
        case StyleTrait::Tirets: pen.setStyle(Qt::DashLine); break;
        case StyleTrait::Points: pen.setStyle(Qt::DotLine); break;
        case StyleTrait::TiretPoint: pen.setStyle(Qt::DashDotLine); break;
        case StyleTrait::TiretPointPoint: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    return pen;
}

QBrush Brosse(int16_t style, int32_t couleur)
{
    const QColor c = Couleur(couleur);
    switch (style) {
    case StyleRemplissage::Plein: return QBrush(c, Qt::SolidPattern);
    case StyleRemplissage::Horizontal: return QBrush(c, Qt::HorPattern);
    case StyleRemplissage::Vertical: return QBrush(c, Qt::VerPattern);
    case StyleRemplissage::DiagonaleMontante: return QBrush(c, Qt::BDiagPattern);
    case StyleRemplissage::DiagonaleDescendante: return QBrush(c, Qt::FDiagPattern);
    case StyleRemplissage::Croix: return QBrush(c, Qt::CrossPattern);
    case StyleRemplissage::CroixDiagonale: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

QPointF SurArc(const PrimitiveDessin& p, double angle)
{
    return {p.debutPixels.x() + p.rayonXPixels * std::cos(angle), p.debutPixels.y() - p.rayonYPixels * std::sin(angle)};
}

}  // namespace

QImage BlancTransparent(const QImage& image)
{
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == 0xFFFFFF) ligne[x] = 0;
    }
    return resultat;
}

void Peindre(QPainter& peintre, const PrimitiveDessin& p, const QFont& police, QSize taille)
{
    using G = PrimitiveDessin::Genre;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setBackgroundMode(Qt::TransparentMode);
    // Invert and exclusive-or modes, where the device offers raster operations (images).
    if (p.genre != PrimitiveDessin::Genre::Effacement && peintre.paintEngine()
        && peintre.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        if (p.modeTrace == 7) peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        else if (p.modeTrace == 6) peintre.setCompositionMode(QPainter::RasterOp_NotDestination);
    }
    switch (p.genre) {
    case G::Effacement:
        peintre.fillRect(QRect(QPoint(0, 0), taille), Couleur(p.couleurFond));
        break;
    case G::Segment:
        peintre.setPen(Plume(p.plume));
        if (p.debutPixels == p.finPixels)
            peintre.drawPoint(p.debutPixels);
        else
            peintre.drawLine(p.debutPixels, p.finPixels);
        break;
    case G::Boite:
        peintre.setPen(Plume(p.plume));
        peintre.setBrush(Brosse(p.styleRemplissage, p.couleurRemplissage));
        peintre.drawRect(p.rectPixels);
        break;
    case G::BoitePleine: {
        // Both corners are inside the box, like the ends of a segment.
        const QRect r(p.rectPixels.topLeft().toPoint(), p.rectPixels.bottomRight().toPoint());
        peintre.fillRect(r, Couleur(p.couleur));
        break;
    }
    case G::Ellipse:
        peintre.setPen(Plume(p.plume));
        peintre.setBrush(Brosse(p.styleRemplissage, p.couleurRemplissage));
        peintre.drawEllipse(p.debutPixels, p.rayonXPixels, p.rayonYPixels);
        break;
    case G::Arc: {
        peintre.setPen(Plume(p.plume));
        double etendue = p.angleFin - p.angleDebut;
        if (etendue <= 0) etendue += 2 * M_PI;
        const int debut16 = int(std::lround(p.angleDebut * kDegresParRadian * 16));
        const int etendue16 = int(std::lround(etendue * kDegresParRadian * 16));
        if (p.rayonDebut && p.rayonFin) {
            peintre.setBrush(Brosse(p.styleRemplissage, p.couleurRemplissage));
            peintre.drawPie(p.rectPixels, debut16, etendue16);
        } else {
            peintre.drawArc(p.rectPixels, debut16, etendue16);
            if (p.rayonDebut) peintre.drawLine(p.debutPixels, SurArc(p, p.angleDebut));
            if (p.rayonFin) peintre.drawLine(p.debutPixels, SurArc(p, p.angleFin));
        }
        break;
    }
    case G::Point:
        if (p.plume.Largeur <= 1) {
            peintre.setPen(QPen(Couleur(p.couleur), 1));
            peintre.drawPoint(p.debutPixels);
        } else {
            peintre.setPen(Qt::NoPen);
            peintre.setBrush(Couleur(p.couleur));
            const double r = p.plume.Largeur / 2.0;
            peintre.drawEllipse(p.debutPixels, r, r);
        }
        break;
    case G::Polygone:
        peintre.setPen(Plume(p.plume));
        peintre.setBrush(Brosse(p.styleRemplissage, p.couleurRemplissage));
        peintre.drawPolygon(p.pointsPixels);
        break;
    case G::Polyligne:
        peintre.setPen(Plume(p.plume));
        peintre.drawPolyline(p.pointsPixels);
        break;
    case G::Texte: {
        peintre.setFont(police);
        if (!p.texteTransparent) peintre.fillRect(p.rectPixels, Couleur(p.couleurFond));
        peintre.setPen(Couleur(p.couleur));
        const QFontMetricsF fm(police);
        peintre.drawText(QPointF(p.debutPixels.x(), p.debutPixels.y() + fm.ascent()), p.texte);
        break;
    }
    case G::Image:
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
        peintre.drawImage(p.rectPixels, p.imageOpaque ? p.image : BlancTransparent(p.image));
        break;
    case G::Rafraichissement:
        break;
    }
    peintre.restore();
}

}  // namespace PeintreSurface
