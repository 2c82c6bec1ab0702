#include "platform/Polygone.h"

#include "core/Vb.h"

#include <QPolygon>
#include <cmath>

namespace {

float SinusSimple(float angle) { return std::sin(angle); }

Polygone::FonctionSinusEchelle& SinusEchelle()
{
    static Polygone::FonctionSinusEchelle fonction = &SinusSimple;
    return fonction;
}

}  // namespace

void Polygone::DefinirSinusEchelle(FonctionSinusEchelle fonction) {
    SinusEchelle() = fonction ? fonction : &SinusSimple;
}

Polygone::Polygone() : m_points(1) {}

void Polygone::Device(SurfaceDessin* surface)
{
    m_support = surface;
    if (!surface) return;
    const int16_t mode = surface->ScaleMode();
    const float gauche = surface->ScaleLeft(), haut = surface->ScaleTop();
    const float droite = surface->ScaleWidth() + gauche;
    const float bas = surface->ScaleHeight() + haut;
    m_gaucheEchelle = gauche;
    m_hautEchelle = haut;

    surface->SetScaleMode(ModeEchelle::Pixels);
    const float largeurPixels = surface->ScaleWidth(), hauteurPixels = surface->ScaleHeight();

    if (mode != ModeEchelle::Utilisateur)
        surface->SetScaleMode(mode);
    else
        surface->Scale(gauche, haut, droite, bas);

    m_facteurX = largeurPixels / (droite - gauche);
    m_facteurY = hauteurPixels / (bas - haut);
    m_couleur = -1;
}

void Polygone::SetStylo(int16_t style, int16_t largeur, int32_t couleur) {
    m_stylo = PlumeDessin{style, largeur, couleur};
}

int32_t Polygone::VersPixelX(float x) const { return Vb::CLng(float((x - m_gaucheEchelle) * m_facteurX)); }
int32_t Polygone::VersPixelY(float y) const { return Vb::CLng(float((y - m_hautEchelle) * m_facteurY)); }

void Polygone::Point(float x, float y)
{
    const QPoint p(VersPixelX(m_centreX + x), VersPixelY(m_centreY + y));
    if (NombreCoins() > 0 && m_points.back() == p) return;
    m_points.push_back(p);
}

void Polygone::PointStep(float dx, float dy)
{
    QPoint p(VersPixelX(m_centreX + dx), VersPixelY(m_centreY + dy));
    if (NombreCoins() > 0) p += m_points.back();
    m_points.push_back(p);
}

void Polygone::PointArc(float distance, float angle)
{
    Point(distance * std::cos(angle), distance * SinusEchelle()(angle));
}

void Polygone::BouclerTracer()
{
    if (NombreCoins() > 0) m_points.push_back(m_points[1]);
}

void Polygone::SetDecentre(float x, float y)
{
    m_centreX = x;
    m_centreY = y;
}

void Polygone::Draw(bool ligne)
{
    if (m_support && NombreCoins() > 0) {
        const QPolygon coins(QList<QPoint>(m_points.begin() + 1, m_points.end()));
        if (ligne)
            m_support->PolyligneDispositif(coins, m_stylo);
        else
            m_support->PolygoneDispositif(coins, m_stylo);
    }
    m_stylo.reset();
    m_points.resize(1);
    m_centreX = m_centreY = 0;
}
