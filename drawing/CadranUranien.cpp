#include "drawing/CadranUranien.h"

#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <cmath>

namespace Dessin {

namespace {

constexpr double kDeg = Vb::Degre;

struct Couleurs {
    int32_t trait, contraste, fleche, axes;
};

void Segment(SurfaceDessin& s, double angle, double r1, double r2, int32_t couleur)
{
    const QPointF a = PointCadran(angle, r1), b = PointCadran(angle, r2);
    s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), couleur);
}

// A text centred on a point.
void Libelle(SurfaceDessin& s, const QString& texte, QPointF centre, int32_t couleur, float taille)
{
    s.Font().Size = taille;
    s.SetForeColor(couleur);
    s.SetCurrentX(float(centre.x() - s.TextWidth(texte) / 2));
    s.SetCurrentY(float(centre.y() - s.TextHeight(texte) / 2));
    s.Print(texte);
}

QString NombreCadran(double f) { return QString::number(f, 'g', 4); }

// The graduated ring turning with the pointer: ticks inward from r, labels at rLibelles.
void Graduations(SurfaceDessin& s, const MetriqueCadran& m, float H, double angle, double r, double rLibelles,
                 const Couleurs& c)
{
    const bool degreParDegre = H == 1 || H >= 8;
    const double arc = 360.0 / H;
    for (int x = 0; x < 360; x += degreParDegre ? 1 : 2) {
        const double f = x / double(H);
        double t = 0;
        bool libelle = false;
        if (H >= 8) {
            if (std::fmod(f, 1.0) == 0) {
                t = 20;
                libelle = true;
            } else if (std::fmod(f, 0.5) == 0) {
                t = 10;
                libelle = H >= 16;
            } else if (std::fmod(f, 0.25) == 0) {
                t = 5;
            }
        } else if (H == 1) {
            if (x % 90 == 0) t = 0;
            else if (x % 30 == 0) {
                t = 20;
                libelle = true;
            } else t = x % 10 == 0 ? 15 : x % 5 == 0 ? 10 : 5;
            if (x % 30 == 0) libelle = true;
        } else {
            if (x % 40 == 0) {
                t = 20;
                libelle = true;
            } else if (x % 20 == 0) {
                t = 15;
                libelle = true;
            } else t = x % 4 == 0 ? 10 : 5;
        }
        const double d = angle - x * kDeg;
        if (t > 0) Segment(s, d, r, r - t * m.s, c.trait);
        if (!libelle) continue;
        // Past the half arc the labels count back, so that both sides of the pointer read alike.
        const double valeur = f > arc / 2 ? arc - f : f;
        Libelle(s, NombreCadran(valeur), PointCadran(d, rLibelles), c.contraste, 0.8f * m.T / 2);
    }
}

// One point of a ring: a tick from the ring's inner radius and its glyph outside it.
void PointAnneau(SurfaceDessin& s, const MetriqueCadran& m, int16_t point, double angle, double rInterieur,
                 double rSymbole)
{
    const int32_t couleur = GestionCouleurs::CouleurPoint(point);
    Segment(s, angle, rInterieur, rInterieur + 8 * m.s, couleur);
    // The point's abbreviation (the glyph fonts are the wheel's; a dial reads its points by name).
    const QString abrege = GestionOptions::NomPointCouleur(0, point, 2).Texte;
    const QString texte = abrege.isEmpty() ? QString::number(point) : abrege;
    Libelle(s, texte, PointCadran(angle, rSymbole), couleur, m.T);
    const QPointF p = PointCadran(angle, rSymbole);
    Visual::MemoriserZoneClic(Visual::ZonePoint, point, float(p.x()), float(p.y()), m.T);
}

}  // namespace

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

QPointF PointCadran(double angle, double rayon)
{
    const double rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1;
    return {rayon * std::cos(angle), -rayon * std::sin(angle) * rv};
}

void DessinerCadranUranien(SurfaceDessin& s, const ParametresDessinCarte& p)
{
    Uranian::ModeDial dial;
    TypeDessinCarte = p.typeDessin;
    Uranian::FixerHarmoniqueDial();
    const float H = HarmoniqueCourant > 0 ? HarmoniqueCourant : 4;
    const float decalage = Uranian::DecalageDial();
    const MetriqueCadran m = CalculerMetriqueCadran(float(std::min(LargeurEchelleCarte, HauteurEchelleCarte)) / 1000.0f);
    const bool imprimante = ModeAffichage == 7;
    Couleurs c{GestionCouleurs::CouleurElement(180), 0, GestionCouleurs::CouleurElement(181), OptCouleur[245]};
    c.contraste = GestionCouleurs::CouleurQBContraste(c.trait);

    // The pointer of the level: its angle in (-pi, pi], its folded position as point 23.
    const size_t niveau = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
    double a = Visual::ZonesClic.angleCadran[niveau];
    if (a == 0) a = -Vb::Pi / 2;   // a level never turned rests at the 0 mark
    while (a > Vb::Pi) a -= FC::DeuxPi;
    while (a <= -Vb::Pi) a += FC::DeuxPi;
    Visual::ZonesClic.angleCadran[niveau] = float(a);
    const double position = FC::ModuloReel(-(a + Vb::Pi / 2) / H, FC::DeuxPi / H);
    for (int slot = 0; slot < kNombreSlots; ++slot) LongitudePoint[slot][23] = position;
    const double P = AngleDessinCadran(position, H, decalage);

    s.SetDrawWidth(1);
    s.Circle(0, 0, m.R, c.trait);
    Visual::ZonesClic.rayonDisque[size_t(Visual::VueCourante())] = 1.03f * m.R;
    if (imprimante && OptInt[163] == 1) {
        s.Line(-m.T, 0, m.T, 0, c.trait);
        s.Line(0, -m.T, 0, m.T, c.trait);
        return;
    }
    s.Circle(0, 0, m.Ra, c.trait);
    Graduations(s, m, H, P, m.Ra, m.Ra - 25 * m.s - m.T / 2, c);
    s.Circle(0, 0, m.Rb - 2 * m.s, c.trait);
    s.Circle(0, 0, m.Rb + 3 * m.s, c.trait);
    s.Circle(0, 0, m.Rb - 25 * m.s, c.trait);
    s.Circle(0, 0, 12 * m.s, c.trait);
    // The four axes, and the pair at +-120 degrees with the pointer figure option.
    for (int k = 0; k < 4; ++k) Segment(s, P + k * Vb::Pi / 2, 12 * m.s, m.Rb - 25 * m.s, c.trait);
    if (OptInt[155] == 1)
        for (int k : {-1, 1}) Segment(s, P + k * 120 * kDeg, 12 * m.s, m.Rb - 25 * m.s, c.axes);
    // The pointer's arrow head and its click zone (point 23).
    const double rFleche = m.Ra - 5 * m.s - 0.9 * 2 * m.T;
    const QPointF pointe = PointCadran(P, rFleche);
    for (int cote : {-1, 1}) {
        const QPointF b = PointCadran(P + Vb::Pi + cote * 25 * kDeg, 2 * m.T);
        s.Line(float(pointe.x()), float(pointe.y()), float(pointe.x() + b.x()), float(pointe.y() + b.y()), c.fleche);
    }
    Segment(s, P, m.Rb - 25 * m.s, rFleche, c.fleche);
    Visual::MemoriserZoneClic(Visual::ZonePoint, 23, float(pointe.x()), float(pointe.y()), m.T);
    // The pointer's dial position at the centre.
    const double v = FC::Normaliser360(-a / kDeg - 89.99999) / H;
    Libelle(s, MiseEnForme::FormatAngleSimple(float(v), 14), QPointF(0, 0), c.axes, m.T);

    // The hypothetical planets that the chart did not compute (they were not shown).
    for (size_t i = 0; i < 3; ++i) {
        const int16_t slot = p.slotsNiveaux[i];
        if (slot < 0 || slot > 3 || JourJulienSlot[size_t(slot)] == kSansDate) continue;
        GardeSlotCourant garde(slot);
        for (int16_t point = 39; point <= 46; ++point) {
            if (LongitudePoint[size_t(slot)][size_t(point)] != kSansValeur) continue;
            double jour = JourJulienCalculSlot[size_t(slot)];
            int16_t q = point, mode = 0;
            CANEW::CalculerPositions(jour, q, mode);
        }
    }

    // One ring of folded positions a level, outside the face.
    const double largeurAnneau = (m.Rext - m.R) / 1.0;
    for (size_t i = 0; i < 3; ++i) {
        const int16_t slot = p.slotsNiveaux[i];
        if (slot < 0 || slot > 3) continue;
        const double rInterieur = m.R + double(i) * largeurAnneau;
        s.Circle(0, 0, float(rInterieur), c.trait);
        for (int16_t point = 0; point < kNombrePoints; ++point) {
            if (point == 23 || !FC::PointSelectionne(false, slot, point, int16_t(i))) continue;
            const double l = LongitudePoint[size_t(slot)][size_t(point)];
            if (l == kSansValeur) continue;
            PointAnneau(s, m, point, AngleDessinCadran(l, H, decalage), rInterieur, rInterieur + 8 * m.s + m.T);
        }
    }
}

}  // namespace Dessin
