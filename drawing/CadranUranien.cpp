#include "drawing/CadranUranien.h"

#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "drawing/Predicats.h"
#include "drawing/TexteSymboles.h"
#include "drawing/CatalogueSymboles.h"

#include <algorithm>
#include "core/MiseEnFormeTypes.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/EtatDessin.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "core/Restaurer.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Roue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <cmath>

namespace Dessin {

namespace {

constexpr double kDeg = Vb::Degre;
// The command that shows the Sun positions of a chart file on the dial.
constexpr int16_t kSoleilsFichier = 564;
// The natal chart with its directions and transits on the 90-degree dial.
constexpr int16_t kDirections90 = 419;

// The dial's surface counts its ordinates downward; the wheels' surface upward (RepereRoue).
double g_sensOrdonnees = -1;

struct Couleurs {
    int32_t trait, contraste, fleche, axes, secteurs;
};

void Segment(SurfaceDessin& s, double angle, double r1, double r2, int32_t couleur)
{
    const QPointF a = PointCadran(angle, r1), b = PointCadran(angle, r2);
    s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), couleur);
}

// The points a dial's text takes per point of its size: the size of a unit of the picture against
// a pixel of a 96-dot screen, so that the face's texts keep their place on the face whatever the
// picture's size (a window's one picture, the half or third of a window of several, paper).
float g_echelleTextes = 1;

// The size of a dial's text: under start code 164 the dial's texts follow the text size option.
float TailleLibelle(float taille)
{
    const float t = taille * g_echelleTextes;
    return CodeDemarrage == 164 ? t * float(OptInt[28]) / 100.0f : t;
}

// A text centred on a point.
void Libelle(SurfaceDessin& s, const QString& texte, QPointF centre, int32_t couleur, float taille)
{
    s.Font().Size = TailleLibelle(taille);
    s.SetForeColor(couleur);
    s.SetCurrentX(float(centre.x() - s.TextWidth(texte) / 2));
    s.SetCurrentY(float(centre.y() - s.TextHeight(texte) / 2));
    s.Print(texte);
}

QString NombreCadran(double f) { return QString::number(f, 'g', 4); }

// Whether the segment from a to b runs through the box (clipped against its four sides).
bool SegmentDansBoite(QPointF a, QPointF b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The distance from the origin to the farthest corner of a box.
double CoinLePlusLoin(const QRectF& b)
{
    return std::max(std::max(std::hypot(b.left(), b.top()), std::hypot(b.right(), b.top())),
                    std::max(std::hypot(b.left(), b.bottom()), std::hypot(b.right(), b.bottom())));
}

// Whether the circle of radius r about the origin runs through the box.
bool CercleDansBoite(double r, const QRectF& b)
{
    const double x = std::clamp(0.0, b.left(), b.right()), y = std::clamp(0.0, b.top(), b.bottom());
    return std::hypot(x, y) <= r && r <= CoinLePlusLoin(b);
}

}  // namespace

QPointF PlaceLectureCadran(SurfaceDessin& s, QSizeF boite, const std::vector<double>& axes, double rCentre,
                           double rAxes, double pas)
{
    const auto libre = [&](QPointF c) {
        const QRectF b(c.x() - boite.width() / 2, c.y() - boite.height() / 2, boite.width(), boite.height());
        if (CercleDansBoite(rCentre, b) || CoinLePlusLoin(b) >= rAxes) return false;
        for (const double a : axes)
            if (SegmentDansBoite(PointCadran(a, rCentre), PointCadran(a, rAxes), b)) return false;
        return true;
    };
    if (axes.empty() || libre(QPointF(0, 0))) return {0, 0};
    // The widest angle between two neighbouring axes; of two alike, the one whose middle stands
    // lower on the screen, then further right.
    std::vector<double> a;
    for (const double x : axes) a.push_back(Vb::ModuloPositif(x, FC::DeuxPi));
    std::sort(a.begin(), a.end());
    double milieu = 0, large = -1;
    QPointF vers;
    for (size_t i = 0; i < a.size(); ++i) {
        const double debut = a[i], fin = i + 1 < a.size() ? a[i + 1] : a[0] + FC::DeuxPi;
        const double b = (debut + fin) / 2;
        const QPointF v = s.VersPixels(PointCadran(b, 1)) - s.VersPixels(QPointF(0, 0));
        const bool plusLarge = fin - debut > large + 1e-9;
        const bool egal = std::fabs(fin - debut - large) <= 1e-9;
        if (plusLarge ||
            (egal && (v.y() > vers.y() + 1e-9 || (std::fabs(v.y() - vers.y()) <= 1e-9 && v.x() > vers.x())))) {
            large = fin - debut;
            milieu = b;
            vers = v;
        }
    }
    for (double t = pas; t < rAxes; t += pas)
        if (libre(PointCadran(milieu, t))) return PointCadran(milieu, t);
    return {0, 0};
}

void GraduationsCadran(SurfaceDessin& s, const GraduationsAnneau& g)
{
    const float H = g.harmonique;
    if (H == 0) return;
    const bool couronne = GR::EstDessinCouronne(TypeDessinCarte);
    if (couronne && OptInt[41] == 0) return;
    const bool degreParDegre = H == 1 || H >= 8;
    const double arc = 360.0 / H;
    const float u = g.echelle;
    for (int x = 0; x < 360; x += degreParDegre ? 1 : 2) {
        const double f = x / double(H);
        double t = 0;
        bool libelle = false;
        if (couronne) {
            if (std::fmod(f, 10.0) == 0) {
                t = 15;
                libelle = TypeDessinCarte != 17;
            } else if (std::fmod(f, 5.0) == 0) {
                t = 10;
            } else if (OptInt[41] == 2) {
                t = 5;
            }
        } else if (H >= 8) {
            if (std::fmod(f, 1.0) == 0) {
                t = 20;
                libelle = true;
            } else if (std::fmod(f, 0.5) == 0) {
                t = 10;
                libelle = g.demiLibelles && H >= 16;
            } else if (std::fmod(f, 0.25) == 0) {
                t = 5;
            }
        } else if (H == 1) {
            if (x % 90 == 0 && !g.exterieur) {
                if (TypeDessinCarte == 15) {
                    t = -1;
                    libelle = true;
                }
            } else if (x % 30 == 0) {
                t = 20;
                libelle = true;
            } else {
                t = x % 10 == 0 ? 15 : x % 5 == 0 ? 10 : 5;
            }
        } else {
            if (x % 40 == 0) {
                t = 20;
                libelle = true;
            } else if (x % 20 == 0) {
                t = 15;
                libelle = true;
            } else {
                t = x % 4 == 0 ? 10 : 5;
            }
        }
        const double d = g.angle - x * kDeg;
        if (t != 0) Segment(s, d, g.rayon, g.exterieur ? g.rayon + t * u : g.rayon - t * u, g.couleur);
        if (!libelle || TypeDessinCarte == 15) continue;
        double valeur = f;
        if (!couronne || OptInt[39] != 0) {
            // Past the half arc the labels count back, so that both sides of the pointer read alike.
            if (f > arc / 2 && !g.exterieur) valeur = arc - f;
        } else {
            valeur = std::fmod(f, 30.0);
        }
        const QPointF q = PointCadran(d, g.rayonLibelles);
        if (g_sensOrdonnees > 0) {
            // On a wheel the label takes the wheel's text font, centred on its place.
            TypTexteCouleur t;
            t.Texte = NombreCadran(valeur);
            t.Taille = g.taille;
            t.Couleur = g.couleurLibelles;
            GR::AfficherTexte(false, 11, 0, float(q.x()), float(q.y()), t);
        } else {
            Libelle(s, NombreCadran(valeur), q, g.couleurLibelles, g.taille * 15 * u * 3 / 4);
        }
    }
}

void EchelleCadran(SurfaceDessin& s, float harmonique, float taille, double angle, double rayon, double decalage,
                   int32_t couleur, float echelle)
{
    const float H = harmonique != 0 ? harmonique : 4;
    for (int x = 1; x < 360; ++x) {
        const double f = x / double(H);
        bool libelle;
        if (H >= 16) libelle = std::fmod(f, 0.5) == 0;
        else if (H >= 8) libelle = std::fmod(f, 1.0) == 0;
        else if (H == 1) libelle = x % 30 == 0;
        else libelle = x % 20 == 0;
        if (!libelle) continue;
        // The scale reads the same on both sides of the pointer axis.
        const double valeur = f < 180 / H ? 360 / H - f : f;
        Libelle(s, NombreCadran(valeur), PointCadran(angle - x * kDeg, rayon - decalage), couleur,
                taille * 15 * echelle * 3 / 4);
    }
}

void TraitsCadran(SurfaceDessin& s, double angle, double rayon, double longueur, int32_t couleur)
{
    for (int x = 0; x < 360; x += 4) {
        const double l = x % 20 == 0 ? longueur : 0.75 * longueur;
        Segment(s, angle - x * kDeg, rayon, rayon + l, couleur);
    }
}

std::vector<std::pair<double, double>> SecteursCadran(float harmonique)
{
    std::vector<std::pair<double, double>> r;   // (x, w): the arc from P - x to P - x - w
    const float H = harmonique != 0 ? harmonique : 4;
    if (H == 1) {
        for (const double x : {30.0, 90.0, 150.0, 180.0, 240.0, 300.0}) r.emplace_back(x, 30.0);
    } else if (H >= 8) {
        // Every other degree of the folded zodiac, symmetric about the pointer.
        for (double x = H; x < 180 - H; x += 2 * H) {
            r.emplace_back(x, H);
            r.emplace_back(-x - H, H);
        }
    } else {
        // Every other 5 degrees of the 90-degree dial; 200 in place of 180 so that both halves mirror.
        for (const double x : {20.0, 60.0, 100.0, 140.0, 200.0, 240.0, 280.0, 320.0}) r.emplace_back(x, 20.0);
    }
    return r;
}

namespace {

// A point as the dial writes it: its glyph in the symbol font, or its abbreviation in the dial's
// text font where the symbol font has none.
struct LibellePoint {
    QString texte;
    QString police;   // empty: the dial's text font
};

LibellePoint LibellePointCadran(int16_t point)
{
    const TypTexteCouleur glyphe = point >= 0 && point <= 46 ? GR1::GetSymbolePoint(point) : TypTexteCouleur{};
    if (glyphe.Symbole && !glyphe.Texte.trimmed().isEmpty())
        return {GR::CaracteresSymboles(glyphe.Texte), GR::NomPoliceTexte(glyphe)};
    const QString abrege = GestionOptions::NomPointCouleur(0, point, 2).Texte;
    return {abrege.isEmpty() ? QString::number(point) : abrege, QString()};
}

// The font of a point's label on the surface while it is measured or written; the text font comes
// back afterwards.
class PoliceLibelle {
public:
    PoliceLibelle(SurfaceDessin& s, const LibellePoint& l) : m_s(s), m_nom(s.Font().Name), m_jeu(s.Font().Charset)
    {
        if (l.police.isEmpty()) return;
        GR::SetNomPolice(s.Font(), l.police);
    }
    ~PoliceLibelle()
    {
        m_s.Font().Name = m_nom;
        m_s.Font().Charset = m_jeu;
    }
    PoliceLibelle(const PoliceLibelle&) = delete;
    PoliceLibelle& operator=(const PoliceLibelle&) = delete;

private:
    SurfaceDessin& m_s;
    QString m_nom;
    int16_t m_jeu;
};

// One point of a ring: a tick at its true place from the ring's inner edge, joined to its label
// (the label's place spread apart from its neighbours), the label recorded as the point's click zone.
void PointAnneau(SurfaceDessin& s, const MetriqueCadran& m, int16_t point, double angle, double place,
                 double rInterieur, double rSymbole, double tic, double taille)
{
    (void)m;
    const int32_t couleur = GestionCouleurs::CouleurPoint(point);
    Segment(s, angle, rInterieur, rInterieur + tic, couleur);
    const QPointF bout = PointCadran(angle, rInterieur + tic);
    const QPointF lien = PointCadran(place, rSymbole - taille * 0.7);
    if (std::fabs(place - angle) > 1e-9)
        s.Line(float(bout.x()), float(bout.y()), float(lien.x()), float(lien.y()), couleur);
    const LibellePoint libelle = LibellePointCadran(point);
    const QPointF p = PointCadran(place, rSymbole);
    {
        const PoliceLibelle police(s, libelle);
        Libelle(s, libelle.texte, p, couleur, float(taille));
    }
    Visual::MemoriserZoneClic(Visual::ZonePoint, point, float(p.x()), float(p.y()), float(taille));
}

}  // namespace

float FacteurSortieCadran()
{
    const float taille = RoueServices::TailleCarte();
    float k = taille > 0 ? taille : 1;
    if (taille == 1 && ModeAffichage != 0) {
        const QSize page = Surfaces.imprimante ? Surfaces.imprimante->TaillePixels() : QSize();
        k *= Uranian::FacteurEchelleImpression(page.width() > page.height());
    }
    // The enlarged view's margins of the superposed layouts and of the main picture of three.
    if (ModeAffichage == -1) {
        if (TypeDisposition == 1 || TypeDisposition == 4 || TypeDisposition == 7) k *= 0.94f;
        else if (TypeDisposition == 3 && GR::NiveauImage() == 1) k *= 0.95f;
    }
    return k;
}

MetriqueCadran CalculerMetriqueCadran(float taille)
{
    MetriqueCadran m;
    m.s = taille > 0 ? taille : 1;
    m.R = 286 * m.s;
    m.Rext = 1.28f * m.R;
    m.T = 15 * m.s;
    m.Ra = m.R - 5 * m.s;
    m.Rb = m.Ra - 37.5f * m.s;
    return m;
}

double AngleDessinCadran(double longitude, float harmonique, float decalage)
{
    const double h = harmonique > 0 ? harmonique : 4;
    const double arc = FC::DeuxPi / h;
    const double etalee = h * Vb::ModuloPositif(longitude, arc);
    return -etalee - decalage;
}

RepereRoue::RepereRoue() : m_sens(g_sensOrdonnees) { g_sensOrdonnees = 1; }
RepereRoue::~RepereRoue() { g_sensOrdonnees = m_sens; }

QPointF PointCadran(double angle, double rayon)
{
    const double rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1;
    return {rayon * std::cos(angle), g_sensOrdonnees * rayon * std::sin(angle) * rv};
}

void DessinerCadranUranien(SurfaceDessin& s, const ParametresDessinCarte& p)
{
    Uranian::ModeDial dial;
    TypeDessinCarte = p.typeDessin;
    Uranian::FixerHarmoniqueDial();
    const float H = HarmoniqueCourant > 0 ? HarmoniqueCourant : 4;
    const float decalage = Uranian::DecalageDial();
    // The face and its rings fit the picture both ways: the outer edge of the last ring, seen
    // through the surface's vertical ratio, stays inside the half width and the half height.
    int nombre = 0;
    for (size_t i = 0; i < 3; ++i)
        if (p.slotsNiveaux[i] >= 0 && p.slotsNiveaux[i] <= 3) ++nombre;
    const bool directions90 = CommandeFenetre == kDirections90 || CommandeCarte == kDirections90;
    float taille = float(std::min(LargeurEchelleCarte, HauteurEchelleCarte)) / 1000.0f * FacteurSortieCadran();
    {
        const MetriqueCadran unite = CalculerMetriqueCadran(1);
        const std::vector<AnneauCadran> a = AnneauxCadran(unite, nombre, directions90);
        const double bord = a.empty() ? unite.R : a.back().exterieur;
        const double rv = RapportVertical[0] > 0 ? RapportVertical[0] : 1;
        const double place = std::min(LargeurEchelleCarte / 2.0, HauteurEchelleCarte / (2 * rv));
        if (bord > 0 && place > 0) taille = std::min(taille, float(0.98 * place / bord));
    }
    const MetriqueCadran m = CalculerMetriqueCadran(taille);
    const Restaurer<float> echelleTextes(g_echelleTextes);
    if (const double resolution = s.ResolutionX(); resolution > 0)
        g_echelleTextes = float(std::fabs(s.PixelsParUniteX()) * 96.0 / resolution);
    const bool imprimante = ModeAffichage == 7;
    Couleurs c{GestionCouleurs::CouleurElement(180), 0, GestionCouleurs::CouleurElement(181), OptCouleur[245],
               GestionCouleurs::CouleurGrisFonce()};
    c.contraste = GestionCouleurs::CouleurQBContraste(c.trait);
    if (ApercuCadran) c.trait = c.contraste = c.fleche = c.axes = c.secteurs = GestionCouleurs::CouleurGrisClair();

    // The pointer of the level: its angle in (-pi, pi], its folded position as point 23. The level
    // is the picture's (the painter works on level 0 whichever picture of the window it draws).
    const size_t niveau = size_t(std::clamp<int16_t>(GR::NiveauImage(), 0, 3));
    double a = Visual::ZonesClic.angleCadran[niveau];
    while (a > Vb::Pi) a -= FC::DeuxPi;
    while (a <= -Vb::Pi) a += FC::DeuxPi;
    Visual::ZonesClic.angleCadran[niveau] = float(a);
    const double position = FC::ModuloReel(-(a + Vb::Pi / 2) / H, FC::DeuxPi / H);
    for (int slot = 0; slot < kNombreSlots; ++slot) LongitudePoint[slot][23] = position;
    const double P = AngleDessinCadran(position, H, decalage);

    s.SetDrawWidth(1);
    // The face's disc takes the chart's background where the background is drawn (on paper); the
    // face dragged is all light grey.
    if (!ApercuCadran && GR1::SurfaceCourante() == &s) GR1::DessinerFondDisque(false, float(m.R), float(m.R));
    s.Circle(0, 0, m.R, c.trait);
    Visual::ZonesClic.rayonDisque[size_t(Visual::VueCourante())] = 1.03f * m.R;
    if (imprimante && OptInt[163] == 1) {
        s.Line(-m.T, 0, m.T, 0, c.trait);
        s.Line(0, -m.T, 0, m.T, c.trait);
        return;
    }
    s.Circle(0, 0, m.Ra, c.trait);
    GraduationsAnneau g;
    g.harmonique = H;
    g.angle = P;
    g.rayon = m.Ra;
    // The ring's labels under its ticks, outside the scale's circle where the sectors are marked.
    g.rayonLibelles = m.Ra - 25 * m.s;
    g.couleur = c.trait;
    g.couleurLibelles = c.contraste;
    g.echelle = m.s;
    GraduationsCadran(s, g);
    // The degree scale and its circles.
    EchelleCadran(s, H, 0.8f, P, m.Rb, 13.5 * m.s, c.contraste, m.s);
    if (CodeDemarrage != 278) {
        s.Circle(0, 0, m.Rb - 2 * m.s, c.trait);
        s.Circle(0, 0, m.Rb + 3 * m.s, c.trait);
    }
    // The marked sectors, with a wide pen on the scale's circle.
    s.SetDrawWidth(5);
    if (H == 1 && CodeDemarrage == 278) {
        // The signs' glyphs at the middle of their 30 degrees in place of the marked arcs.
        for (int16_t k = 0; k < 12; ++k) {
            TypTexteCouleur t = GR1::GetSymboleSigne(k);
            t.Taille = 0.85f;
            t.Couleur = c.trait;
            const QPointF q = PointCadran(P - (15 + 30 * k) * kDeg, m.Rb);
            GR::EcrireTexteSymboles(&s, false, 11, 0, float(q.x()), float(q.y()), t);
        }
    }
    for (const auto& [x, w] :
         (H == 1 && CodeDemarrage == 278) ? std::vector<std::pair<double, double>>{} : SecteursCadran(H)) {
        const double debut = FC::NormaliserDeuxPi(P - (x + w) * kDeg), fin = FC::NormaliserDeuxPi(P - x * kDeg);
        s.Circle(0, 0, m.Rb, c.secteurs, debut, fin);
    }
    s.SetDrawWidth(1);
    s.Circle(0, 0, m.Rb - 25 * m.s, c.trait);
    s.Circle(0, 0, 12 * m.s, c.trait);
    // The hypothetical planets, which dial mode puts back in points 39 to 46, where the chart did
    // not compute them: no position, or the 0 of points never computed in the slot (a chart drawn
    // as a dial from the drawing types was computed before dial mode defined them). A directed
    // slot keeps its own (the natal ones moved by the arc).
    for (size_t i = 0; i < 3; ++i) {
        const int16_t slot = p.slotsNiveaux[i];
        if (slot < 0 || slot > 3 || JourJulienSlot[size_t(slot)] == kSansDate) continue;
        GardeSlotCourant garde(slot);
        for (int16_t point = 39; point <= 46; ++point) {
            const double l = LongitudePoint[size_t(slot)][size_t(point)];
            if (l != kSansValeur && l != 0) continue;
            double jour = JourJulienCalculSlot[size_t(slot)];
            int16_t q = point, mode = 0;
            CANEW::CalculerPositions(jour, q, mode);
        }
    }

    // Under start code 306 the midpoints of the first level's Uranian points: the two points of
    // each midpoint joined by a chord across the face (square to the midpoint's axis, so that the
    // chord stands across the pointer when the pointer reads the midpoint).
    if (CodeDemarrage == 306 && !ApercuCadran && ServicesRoue.MiPointsCadran) {
        const int16_t slot = p.slotsNiveaux[0];
        if (slot >= 0 && slot <= 3 && JourJulienSlot[size_t(slot)] != kSansDate) {
            const double rayon = m.Rb - 25 * m.s;
            const int32_t gris = GestionCouleurs::CouleurGrisClair();
            for (const auto& [la, lb] : ServicesRoue.MiPointsCadran(slot, H)) {
                if (la == kSansValeur || lb == kSansValeur) continue;
                const QPointF qa = PointCadran(AngleDessinCadran(la, H, decalage), rayon);
                const QPointF qb = PointCadran(AngleDessinCadran(lb, H, decalage), rayon);
                s.Line(float(qa.x()), float(qa.y()), float(qb.x()), float(qb.y()), gris);
            }
        }
    }

    // The four axes, and the pair at +-120 degrees with the pointer figure option.
    std::vector<double> axes;
    for (int k = 0; k < 4; ++k) axes.push_back(P + k * Vb::Pi / 2);
    for (const double axe : axes) Segment(s, axe, 12 * m.s, m.Rb - 25 * m.s, c.trait);
    if (OptInt[155] == 1) FigureAiguille(s, m, P, 1, 0, 0, c.trait);
    if (OptInt[155] == 1 || CodeDemarrage == 282 || CodeDemarrage == 135)
        for (int k : {-1, 1}) {
            axes.push_back(P + k * 120 * kDeg);
            Segment(s, axes.back(), 12 * m.s, m.Rb - 25 * m.s, c.axes);
        }
    // The pointer's arrow head and its click zone (point 23); smaller heads on the other axes.
    const double rFleche = m.Ra - 5 * m.s - 0.9 * 2 * m.T;
    auto fleche = [&](double direction, double rayon, double taille) {
        const QPointF pointe = PointCadran(direction, rayon);
        for (int cote : {-1, 1}) {
            const QPointF b = PointCadran(direction + Vb::Pi + cote * 25 * kDeg, taille);
            s.Line(float(pointe.x()), float(pointe.y()), float(pointe.x() + b.x()), float(pointe.y() + b.y()),
                   c.fleche);
        }
        return pointe;
    };
    const QPointF pointe = fleche(P, rFleche, 2 * m.T);
    Segment(s, P, m.Rb - 25 * m.s, rFleche, c.fleche);
    Visual::MemoriserZoneClic(Visual::ZonePoint, 23, float(pointe.x()), float(pointe.y()), m.T);
    for (int k = 1; k < 4; ++k) fleche(P + k * Vb::Pi / 2, m.Ra - 5 * m.s - 0.9 * m.T, m.T);
    // Four small squares between the axes and eight small discs between them.
    const double rMarques = m.Ra - 15 * m.s, cote = rMarques / 120;
    for (int k = 0; k < 4; ++k) {
        const QPointF q = PointCadran(P + (45 + k * 90) * kDeg, rMarques);
        s.Line(float(q.x() - cote), float(q.y() - cote), float(q.x() + cote), float(q.y() + cote), c.trait,
               GenreLigne::Boite);
    }
    for (int k = 0; k < 8; ++k) {
        const QPointF q = PointCadran(P + (22.5 + k * 45) * kDeg, rMarques);
        s.Circle(float(q.x()), float(q.y()), float(cote), c.trait);
    }
    // The pointer's dial position at the centre, moved out between two axes where the crosshair
    // would run through it.
    const double v = FC::Normaliser360(-a / kDeg - 89.99999) / H;
    const QString lecture = MiseEnForme::FormatAngleSimple(float(v), 14);
    s.Font().Size = TailleLibelle(2 * m.T);
    const double marge = 0.3 * m.T;
    const QSizeF boite(std::fabs(s.TextWidth(lecture)) + marge, std::fabs(s.TextHeight(lecture)) + marge);
    Libelle(s, lecture, PlaceLectureCadran(s, boite, axes, 12 * m.s, m.Rb - 25 * m.s, m.s), c.axes, 2 * m.T);

    // One ring of folded positions a level, outside the face.
    const std::vector<AnneauCadran> anneaux = AnneauxCadran(m, nombre, directions90);
    size_t rang = 0;
    for (size_t i = 0; i < 3; ++i) {
        const int16_t slot = p.slotsNiveaux[i];
        if (slot < 0 || slot > 3) continue;
        const AnneauCadran& a = anneaux[rang++];
        s.Circle(0, 0, float(a.exterieur), c.trait);
        if (a.graduations) {
            GraduationsAnneau ga;
            ga.harmonique = H;
            ga.angle = -decalage;
            ga.rayon = m.R;
            ga.rayonLibelles = a.rayonLibelles;
            ga.exterieur = true;
            ga.couleur = c.trait;
            ga.couleurLibelles = c.contraste;
            ga.echelle = m.s;
            GraduationsCadran(s, ga);
        } else {
            TraitsCadran(s, -decalage, a.exterieur, -9 * m.s, c.trait);
        }
        const double tic = (nombre == 1 ? 8 : 4) * m.s;
        if (p.commandes[i] == kSoleilsFichier) {
            // The Sun positions of a chart file, each with its number and chart name.
            for (size_t k = 0; k < size_t(std::max<int16_t>(NbPositionsSoleilFichier, 0)) &&
                               k < PositionsSoleilFichier.size();
                 ++k) {
                const double angle = AngleDessinCadran(PositionsSoleilFichier[k], H, decalage);
                Segment(s, angle, a.interieur, a.interieur + tic, c.trait);
                const QString libelle = k < NomsCartesPositions.size() ? NomsCartesPositions[k] : QString();
                const QPointF q = PointCadran(angle, a.interieur + tic + 0.6 * m.T);
                s.Font().Size = TailleLibelle(0.6f * m.T);
                s.SetForeColor(c.trait);
                // The label starts at the tick and runs outward on the right half, ends there on the left.
                const float largeur = float(s.TextWidth(libelle));
                s.SetCurrentX(float(q.x()) - (q.x() < 0 ? largeur : 0));
                s.SetCurrentY(float(q.y() - s.TextHeight(libelle) / 2));
                s.Print(libelle);
                Visual::MemoriserZoneClic(Visual::ZonePoint, int16_t(k), float(q.x()), float(q.y()), m.T);
            }
            continue;
        }
        // The points of the level in their order round the ring, their labels spread apart where
        // they would overlap.
        struct PointRing {
            int16_t point;
            double angle;
        };
        std::vector<PointRing> points;
        // Level 1 of the selection: the points shown (in dial mode, the dial's own selection).
        for (int16_t point = 0; point < kNombrePoints; ++point) {
            if (point == 23 || !FC::PointSelectionne(false, slot, point, 1)) continue;
            const double l = LongitudePoint[size_t(slot)][size_t(point)];
            if (l == kSansValeur || !std::isfinite(l)) continue;
            points.push_back({point, AngleDessinCadran(l, H, decalage)});
        }
        const double taille = (nombre == 1 ? 1.4 : rang == 1 ? 1.0 : 0.9) * m.T;
        // The gap of two labels: the widest label of the ring as written, seen from the centre.
        std::vector<double> angles;
        double largeur = 0;
        s.Font().Size = TailleLibelle(float(taille));
        for (const PointRing& q : points) {
            angles.push_back(q.angle);
            const LibellePoint libelle = LibellePointCadran(q.point);
            const PoliceLibelle police(s, libelle);
            largeur = std::max(largeur, double(s.TextWidth(libelle.texte)));
        }
        const std::vector<double> places = EtalerAngles(angles, (largeur + 0.2 * taille) / std::max(a.symboles, 1.0));
        for (size_t k = 0; k < points.size(); ++k)
            PointAnneau(s, m, points[k].point, points[k].angle, places[k], a.interieur, a.symboles, tic, taille);
    }
}

void PointDialRoue(int16_t slot, double rotation, int16_t point, float position, float angleAffiche, float taille,
                   int32_t couleur, float rs, float ri, float re)
{
    if (couleur == -1) couleur = GestionCouleurs::CouleurPoint(point);
    GRP::PointDialDefaut(slot, rotation, point, position, angleAffiche, taille, couleur, rs, ri, re);
    if (rs <= 0 || TypeDessinCarte != 17 || (point != 19 && point != 20)) return;
    const float ag = float(-angleAffiche - rotation);
    const Restaurer<float> fleche(LongueurFleche);
    LongueurFleche = 0.48f * (RayonsRoue[0] - RayonsRoue[2]);
    GRP::DessinerMarqueAngle(point, ag, rs * std::cos(ag), rs * GR::SinusEchelle(ag));
}

std::vector<double> EtalerAngles(const std::vector<double>& angles, double ecart)
{
    const size_t n = angles.size();
    std::vector<double> r(angles);
    if (n < 2 || ecart <= 0 || ecart * double(n) >= FC::DeuxPi) return r;
    // Points in order round the circle; a run of points closer than the gap is spread evenly about
    // its mean, and runs that then touch are joined, until no two neighbours are closer.
    std::vector<size_t> ordre(n);
    for (size_t i = 0; i < n; ++i) ordre[i] = i;
    std::vector<double> a(n);
    for (size_t i = 0; i < n; ++i) a[i] = Vb::ModuloPositif(angles[i], FC::DeuxPi);
    std::sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return a[x] < a[y]; });
    // Start after the widest gap, so that a run across 0 is one run.
    size_t debut = 0;
    double plusGrand = a[ordre[0]] + FC::DeuxPi - a[ordre[n - 1]];
    for (size_t i = 1; i < n; ++i)
        if (a[ordre[i]] - a[ordre[i - 1]] > plusGrand) {
            plusGrand = a[ordre[i]] - a[ordre[i - 1]];
            debut = i;
        }
    std::rotate(ordre.begin(), ordre.begin() + std::ptrdiff_t(debut), ordre.end());
    for (size_t i = 1; i < n; ++i)
        if (a[ordre[i]] < a[ordre[i - 1]]) a[ordre[i]] += FC::DeuxPi;
    struct Groupe {
        double centre;
        size_t taille;
    };
    std::vector<Groupe> groupes;
    for (size_t i : ordre) groupes.push_back({a[i], 1});
    bool change = true;
    for (int garde = 0; change && garde < 1000; ++garde) {
        change = false;
        for (size_t g = 0; g + 1 < groupes.size(); ++g) {
            const double finG = groupes[g].centre + (double(groupes[g].taille) - 1) / 2 * ecart;
            const double debutH = groupes[g + 1].centre - (double(groupes[g + 1].taille) - 1) / 2 * ecart;
            if (debutH - finG < ecart - 1e-12) {
                const double t = double(groupes[g].taille + groupes[g + 1].taille);
                groupes[g].centre = (groupes[g].centre * double(groupes[g].taille) +
                                     groupes[g + 1].centre * double(groupes[g + 1].taille)) / t;
                groupes[g].taille += groupes[g + 1].taille;
                groupes.erase(groupes.begin() + std::ptrdiff_t(g + 1));
                change = true;
                break;
            }
        }
    }
    size_t k = 0;
    for (const Groupe& g : groupes)
        for (size_t j = 0; j < g.taille; ++j, ++k)
        {
            const size_t i = ordre[k];
            const double place = g.centre + (double(j) - (double(g.taille) - 1) / 2) * ecart;
            // The same turn as the angle given.
            r[i] = angles[i] + (place - a[i]);
        }
    return r;
}

std::vector<AnneauCadran> AnneauxCadran(const MetriqueCadran& m, int nombre, bool directions90)
{
    std::vector<AnneauCadran> r;
    if (nombre <= 0) return r;
    if (nombre == 1 && !directions90) {
        AnneauCadran a;
        a.interieur = m.R;
        a.exterieur = m.Rext + m.T;
        a.symboles = m.Rext - m.T;
        a.graduations = true;
        a.rayonLibelles = m.R + 25 * m.s;
        r.push_back(a);
        return r;
    }
    const double premier = (directions90 ? 50 : 55) * m.s, suivant = (directions90 ? 40 : 45) * m.s;
    double bord = m.R;
    for (int i = 0; i < nombre; ++i) {
        AnneauCadran a;
        a.interieur = bord;
        a.exterieur = bord + (i == 0 ? premier : suivant);
        if (i == 0) {
            a.symboles = (a.interieur + a.exterieur) / 2;
            a.graduations = true;
            a.rayonLibelles = a.exterieur - 8 * m.s;
        } else {
            a.symboles = 0.57 * a.exterieur + 0.43 * a.interieur;
        }
        bord = a.exterieur;
        r.push_back(a);
    }
    return r;
}

void FigureAiguille(SurfaceDessin& s, const MetriqueCadran& m, double p, double k, double x0, double y0,
                    int32_t couleur)
{
    const double L = m.R * k;
    const int16_t plume = s.DrawWidth();
    s.SetDrawWidth(int16_t(std::max(1.0, std::round(10 * k))));
    const QPointF o(x0, y0);
    auto pt = [&](double angle, double r) { return o + PointCadran(angle, r); };
    auto ligne = [&](QPointF a, QPointF b) {
        s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), couleur);
    };
    // The shaft, from the tail to the head.
    ligne(pt(p, -0.55 * L), pt(p, 0.57 * L));
    // The head: an arrow at 0.57 L, 0.15 L long, opening 240 degrees.
    const QPointF pointe = pt(p, 0.57 * L);
    for (int cote : {-1, 1}) ligne(pointe, pointe + PointCadran(p + Vb::Pi + cote * 60 * kDeg, 0.15 * L));
    // Across the shaft at 0.42 L and 0.22 L; the hub's two circles (0.2 L and 0.07 L).
    for (double d : {0.42, 0.22}) ligne(pt(p, d * L) + PointCadran(p + Vb::Pi / 2, 0.05 * L),
                                          pt(p, d * L) + PointCadran(p - Vb::Pi / 2, 0.05 * L));
    s.Circle(float(x0), float(y0), float(0.2 * L), couleur);
    s.Circle(float(x0), float(y0), float(0.07 * L), couleur);
    // The two bows of radius 0.52 L, behind the hub (p - 135 to p - 225 degrees) and before it.
    for (double tour : {0.0, 180.0}) {
        const double debut = FC::NormaliserDeuxPi(p + (tour - 225) * kDeg);
        const double fin = FC::NormaliserDeuxPi(p + (tour - 135) * kDeg);
        s.Circle(float(x0), float(y0), float(0.52 * L), couleur, debut, fin);
    }
    // The tail's cross-bars, 0.1 L each side, at -0.35 L and -0.55 L.
    for (double d : {-0.35, -0.55}) ligne(pt(p, d * L) + PointCadran(p + Vb::Pi / 2, 0.1 * L),
                                            pt(p, d * L) + PointCadran(p - Vb::Pi / 2, 0.1 * L));
    s.SetDrawWidth(plume);
}

}  // namespace Dessin
