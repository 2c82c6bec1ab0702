#include "platform/SurfaceDessin.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
// Angles up to 2 pi are accepted with the slack of the program's own pi constant.
constexpr double kAngleMax = kDeuxPi + 1e-6;

QStringList Lignes(const QString& texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

}  // namespace

SurfaceDessin::SurfaceDessin() = default;
SurfaceDessin::~SurfaceDessin() = default;

void SurfaceDessin::InitialiserEchelle() { SetScaleMode(ModeEchelle::Twips); }

void SurfaceDessin::TailleChangee()
{
    if (m_modeEchelle != ModeEchelle::Utilisateur) SetScaleMode(m_modeEchelle);
}

// ---- Units ----------------------------------------------------------------------------------

float SurfaceDessin::TwipsPerPixelX() const { return float(1440.0 / ResolutionX()); }
float SurfaceDessin::TwipsPerPixelY() const { return float(1440.0 / ResolutionY()); }
float SurfaceDessin::Width() const { return float(TailleExterieure().width() * 1440.0 / ResolutionX()); }
float SurfaceDessin::Height() const { return float(TailleExterieure().height() * 1440.0 / ResolutionY()); }
double SurfaceDessin::LargeurTwips() const { return TaillePixels().width() * 1440.0 / ResolutionX(); }
double SurfaceDessin::HauteurTwips() const { return TaillePixels().height() * 1440.0 / ResolutionY(); }

double SurfaceDessin::UniteX(int16_t mode) const
{
    switch (mode) {
    case ModeEchelle::Utilisateur: return LargeurTwips() / m_largeur;
    case ModeEchelle::Twips: return 1;
    case ModeEchelle::Points: return 20;
    case ModeEchelle::Pixels: return 1440.0 / ResolutionX();
    case ModeEchelle::Caracteres: return 120;
    case ModeEchelle::Pouces: return 1440;
    case ModeEchelle::Millimetres: return 1440.0 / 25.4;
    case ModeEchelle::Centimetres: return 1440.0 / 2.54;
    case ModeEchelle::Himetriques: return 1440.0 / 2540.0;
    default: return 0;
    }
}

double SurfaceDessin::UniteY(int16_t mode) const
{
    switch (mode) {
    case ModeEchelle::Utilisateur: return HauteurTwips() / m_hauteur;
    case ModeEchelle::Pixels: return 1440.0 / ResolutionY();
    case ModeEchelle::Caracteres: return 240;
    default: return UniteX(mode);
    }
}

bool SurfaceDessin::SetScaleMode(int16_t mode)
{
    if (mode < ModeEchelle::Utilisateur || mode > ModeEchelle::Centimetres) return false;
    m_modeEchelle = mode;
    if (mode == ModeEchelle::Utilisateur) return true;
    m_gauche = m_haut = 0;
    m_largeur = float(LargeurTwips() / UniteX(mode));
    m_hauteur = float(HauteurTwips() / UniteY(mode));
    return true;
}

void SurfaceDessin::SetScaleLeft(float v)
{
    m_gauche = v;
    m_modeEchelle = ModeEchelle::Utilisateur;
}

void SurfaceDessin::SetScaleTop(float v)
{
    m_haut = v;
    m_modeEchelle = ModeEchelle::Utilisateur;
}

bool SurfaceDessin::SetScaleWidth(float v)
{
    if (v == 0 || !std::isfinite(v)) return false;
    m_largeur = v;
    m_modeEchelle = ModeEchelle::Utilisateur;
    return true;
}

bool SurfaceDessin::SetScaleHeight(float v)
{
    if (v == 0 || !std::isfinite(v)) return false;
    m_hauteur = v;
    m_modeEchelle = ModeEchelle::Utilisateur;
    return true;
}

bool SurfaceDessin::Scale(float x1, float y1, float x2, float y2)
{
    if (x2 == x1 || y2 == y1) return false;
    m_gauche = x1;
    m_haut = y1;
    m_largeur = x2 - x1;
    m_hauteur = y2 - y1;
    m_modeEchelle = ModeEchelle::Utilisateur;
    return true;
}

double SurfaceDessin::ScaleX(double valeur, int16_t de, int16_t vers) const
{
    const double a = UniteX(de), b = UniteX(vers);
    return b == 0 ? 0 : valeur * a / b;
}

double SurfaceDessin::ScaleY(double valeur, int16_t de, int16_t vers) const
{
    const double a = UniteY(de), b = UniteY(vers);
    return b == 0 ? 0 : valeur * a / b;
}

double SurfaceDessin::PixelsParUniteX() const { return TaillePixels().width() / double(m_largeur); }
double SurfaceDessin::PixelsParUniteY() const { return TaillePixels().height() / double(m_hauteur); }

QPointF SurfaceDessin::VersPixels(QPointF p) const
{
    return {(p.x() - m_gauche) * PixelsParUniteX(), (p.y() - m_haut) * PixelsParUniteY()};
}

QPointF SurfaceDessin::DepuisPixels(QPointF p) const
{
    return {p.x() / PixelsParUniteX() + m_gauche, p.y() / PixelsParUniteY() + m_haut};
}

// ---- State ----------------------------------------------------------------------------------

void SurfaceDessin::SetDrawWidth(int16_t pixels) { m_epaisseur = pixels < 1 ? 1 : pixels; }

bool SurfaceDessin::SetDrawStyle(int16_t style)
{
    if (style < StyleTrait::Plein || style > StyleTrait::PleinInterieur) return false;
    m_styleTrait = style;
    return true;
}

bool SurfaceDessin::SetFillStyle(int16_t style)
{
    if (style < StyleRemplissage::Plein || style > StyleRemplissage::CroixDiagonale) return false;
    m_styleRemplissage = style;
    return true;
}

QFont SurfaceDessin::PoliceQt() const
{
    QFont f(m_police.Name);
    f.setPixelSize(std::max(1, int(std::lround(m_police.Size * ResolutionY() / 72.0))));
    f.setBold(m_police.Bold);
    f.setItalic(m_police.Italic);
    f.setUnderline(m_police.Underline);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

PlumeDessin SurfaceDessin::PlumeCourante(int32_t couleur) const
{
    return PlumeDessin{m_styleTrait, m_epaisseur, couleur};
}

PrimitiveDessin SurfaceDessin::Nouvelle(PrimitiveDessin::Genre genre) const
{
    PrimitiveDessin p;
    p.genre = genre;
    p.couleur = m_couleurTrait;
    p.plume = PlumeCourante(m_couleurTrait);
    p.styleRemplissage = m_styleRemplissage;
    p.couleurRemplissage = m_couleurRemplissage;
    p.couleurFond = m_couleurFond;
    p.texteTransparent = m_texteTransparent;
    p.police = m_police;
    p.modeTrace = m_modeTrace;
    return p;
}

// ---- Drawing --------------------------------------------------------------------------------

void SurfaceDessin::Tracer(QPointF a, QPointF b, int32_t couleur, GenreLigne genre)
{
    using G = PrimitiveDessin::Genre;
    PrimitiveDessin p = Nouvelle(genre == GenreLigne::Segment ? G::Segment
                                 : genre == GenreLigne::Boite ? G::Boite
                                                              : G::BoitePleine);
    p.couleur = couleur & 0xFFFFFF;
    p.plume.Couleur = p.couleur;
    p.debut = a;
    p.fin = b;
    p.debutPixels = VersPixels(a);
    p.finPixels = VersPixels(b);
    p.rectPixels = QRectF(p.debutPixels, p.finPixels).normalized();
    Emettre(p);
    m_x = float(b.x());
    m_y = float(b.y());
}

void SurfaceDessin::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> couleur, GenreLigne genre)
{
    Tracer({x1, y1}, {x2, y2}, couleur.value_or(m_couleurTrait), genre);
}

void SurfaceDessin::LineDepuis(float x2, float y2, std::optional<int32_t> couleur, GenreLigne genre)
{
    Tracer({m_x, m_y}, {x2, y2}, couleur.value_or(m_couleurTrait), genre);
}

void SurfaceDessin::LineRelative(float x1, float y1, float dx, float dy, std::optional<int32_t> couleur,
                                 GenreLigne genre) {
    Tracer({x1, y1}, {x1 + dx, y1 + dy}, couleur.value_or(m_couleurTrait), genre);
}

bool SurfaceDessin::Circle(float x, float y, float rayon, std::optional<int32_t> couleur, std::optional<double> debut,
                           std::optional<double> fin, std::optional<double> aspect)
{
    const double a = aspect.value_or(1.0);
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(rayon)) return false;
    if ((debut && !(std::fabs(*debut) <= kAngleMax)) || (fin && !(std::fabs(*fin) <= kAngleMax))) return false;

    using G = PrimitiveDessin::Genre;
    const double d = debut.value_or(0.0), f = fin.value_or(kDeuxPi);
    const bool entier = (!debut && !fin) || std::fabs(d) == std::fabs(f);
    PrimitiveDessin p = Nouvelle(entier ? G::Ellipse : G::Arc);
    p.couleur = couleur.value_or(m_couleurTrait) & 0xFFFFFF;
    p.plume.Couleur = p.couleur;
    p.debut = p.fin = QPointF(x, y);
    p.rayon = rayon;
    p.aspect = a;
    p.debutPixels = p.finPixels = VersPixels(p.debut);
    const double rayonPixels = std::fabs(rayon * PixelsParUniteX());
    if (a > 1) {
        p.rayonYPixels = rayonPixels;
        p.rayonXPixels = rayonPixels / a;
    } else {
        p.rayonXPixels = rayonPixels;
        p.rayonYPixels = rayonPixels * a;
    }
    p.rectPixels = QRectF(p.debutPixels.x() - p.rayonXPixels, p.debutPixels.y() - p.rayonYPixels,
                          2 * p.rayonXPixels, 2 * p.rayonYPixels);
    if (!entier) {
        p.angleDebut = std::fabs(d);
        p.angleFin = std::fabs(f);
        p.rayonDebut = d < 0;
        p.rayonFin = f < 0;
    }
    Emettre(p);
    m_x = x;
    m_y = y;
    return true;
}

void SurfaceDessin::PSet(float x, float y, std::optional<int32_t> couleur)
{
    PrimitiveDessin p = Nouvelle(PrimitiveDessin::Genre::Point);
    p.couleur = couleur.value_or(m_couleurTrait) & 0xFFFFFF;
    p.plume.Couleur = p.couleur;
    p.debut = p.fin = QPointF(x, y);
    p.debutPixels = p.finPixels = VersPixels(p.debut);
    Emettre(p);
    m_x = x;
    m_y = y;
}

void SurfaceDessin::Polygone(const QPolygon& coins, bool ferme, const std::optional<PlumeDessin>& plume)
{
    PrimitiveDessin p = Nouvelle(ferme ? PrimitiveDessin::Genre::Polygone : PrimitiveDessin::Genre::Polyligne);
    if (plume) {
        p.plume = *plume;
        p.plume.Couleur &= 0xFFFFFF;
        p.couleur = p.plume.Couleur;
    }
    p.pointsPixels = coins;
    for (const QPoint& c : coins) p.pointsUtilisateur << DepuisPixels(c);
    Emettre(p);
}

void SurfaceDessin::PolygoneDispositif(const QPolygon& coins, const std::optional<PlumeDessin>& plume)
{
    Polygone(coins, true, plume);
}

void SurfaceDessin::PolyligneDispositif(const QPolygon& coins, const std::optional<PlumeDessin>& plume)
{
    Polygone(coins, false, plume);
}

double SurfaceDessin::TextWidth(const QString& texte) const
{
    const QFontMetricsF fm(PoliceQt());
    double largeur = 0;
    for (const QString& ligne : Lignes(texte)) largeur = std::max(largeur, fm.horizontalAdvance(ligne));
    return largeur / PixelsParUniteX();
}

double SurfaceDessin::TextHeight(const QString& texte) const
{
    const QFontMetricsF fm(PoliceQt());
    return Lignes(texte).size() * fm.height() / PixelsParUniteY();
}

void SurfaceDessin::Print(const QString& texte, bool aLaLigne)
{
    const QStringList lignes = Lignes(texte);
    const QFontMetricsF fm(PoliceQt());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        const double largeurPixels = fm.horizontalAdvance(ligne);
        if (!ligne.isEmpty()) {
            PrimitiveDessin p = Nouvelle(PrimitiveDessin::Genre::Texte);
            p.texte = ligne;
            p.debut = QPointF(m_x, m_y);
            p.debutPixels = VersPixels(p.debut);
            p.rectPixels = QRectF(p.debutPixels, QSizeF(largeurPixels, fm.height()));
            p.fin = DepuisPixels(p.rectPixels.bottomRight());
            p.finPixels = p.rectPixels.bottomRight();
            Emettre(p);
        }
        const bool derniere = i == lignes.size() - 1;
        if (derniere && !aLaLigne) {
            m_x = float(m_x + largeurPixels / PixelsParUniteX());
        } else {
            m_x = m_gauche;
            m_y = float(m_y + fm.height() / PixelsParUniteY());
        }
    }
}

void SurfaceDessin::Cls()
{
    Emettre(Nouvelle(PrimitiveDessin::Genre::Effacement));
    m_x = m_y = 0;
}

void SurfaceDessin::Refresh() { Emettre(Nouvelle(PrimitiveDessin::Genre::Rafraichissement)); }

void SurfaceDessin::PeindreImageOpaque(const QImage& image, float x, float y, float largeur, float hauteur)
{
    Peindre(image, x, y, largeur, hauteur, true);
}

void SurfaceDessin::PeindreImage(const QImage& image, float x, float y, float largeur, float hauteur)
{
    Peindre(image, x, y, largeur, hauteur, false);
}

void SurfaceDessin::Peindre(const QImage& image, float x, float y, float largeur, float hauteur, bool opaque)
{
    if (image.isNull()) return;
    PrimitiveDessin p = Nouvelle(PrimitiveDessin::Genre::Image);
    p.debut = QPointF(x, y);
    p.fin = QPointF(x + largeur, y + hauteur);
    p.debutPixels = VersPixels(p.debut);
    p.finPixels = VersPixels(p.fin);
    p.rectPixels = QRectF(p.debutPixels, p.finPixels).normalized();
    p.image = image;
    p.imageOpaque = opaque;
    Emettre(p);
}
