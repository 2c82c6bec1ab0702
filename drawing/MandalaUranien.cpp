#include "drawing/MandalaUranien.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/Primitives.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <QHash>
#include <tuple>
#include <algorithm>
#include <cmath>

GeometrieMandala CalculerGeometrieMandala(float rapportLargeurHauteur, float echelle, bool vueAgrandie)
{
    GeometrieMandala g;
    const float s = echelle > 0 ? echelle : 1.0f;
    g.X = rapportLargeurHauteur >= 1.91f ? 410 : 480;
    g.Y = 370 * s;
    g.X0 = 410;
    // A landscape page keeps the screen's figure: the surface's units are square whatever the
    // page, so the figure needs neither narrowing nor a vertical stretch there (narrowed, its
    // great circle ran over the left column and out of the frame).
    if (vueAgrandie) {
        // The enlarged view keeps a margin round the figure for its strip and corner blocks.
        g.X *= 0.92f;
        g.Y *= 0.92f;
        g.X0 *= 0.92f;
    }
    g.xL = -g.X + 200;
    g.B = 100;
    g.yB = -g.Y + g.B;
    g.M = 2 * g.Y - g.B;
    g.N = 2 * g.X - 200;
    g.Cx = (g.X + g.xL) / 2;
    g.Cy = (g.yB + g.Y) / 2;
    g.R1 = (g.X0 - g.Cx) * 0.94f * s;
    g.delta = 0.04f * s * g.R1;
    g.R2 = (g.N / 6) * 1.05f * s * g.X0 / g.X;
    g.R3 = g.R2 - 2 * g.delta * s;
    g.Q = g.B / 5;
    return g;
}

namespace Dessin {

namespace {

constexpr double kDegreMandala = Vb::Degre;

enum class Alignement { Gauche, Droite, Centre };

struct Crayon {
    SurfaceDessin& s;
    float facteur;   // font factor of the surface

    void Texte(const QString& texte, float x, float y, Alignement a, int32_t couleur, float taille, bool gras = false)
    {
        s.Font().Size = 10 * taille * facteur;
        s.Font().Bold = gras;
        s.SetForeColor(couleur);
        const float w = float(s.TextWidth(texte)), h = float(s.TextHeight(texte));
        const float x0 = a == Alignement::Gauche ? x : a == Alignement::Droite ? x - w : x - w / 2;
        s.SetCurrentX(x0);
        s.SetCurrentY(y - h / 2);
        s.Print(texte);
        s.Font().Bold = false;
    }
    float LargeurX(float taille)
    {
        s.Font().Size = 10 * taille * facteur;
        return float(s.TextWidth(QStringLiteral("X")));
    }
    float HauteurX(float taille)
    {
        s.Font().Size = 10 * taille * facteur;
        return float(s.TextHeight(QStringLiteral("X")));
    }
};

// A circle of dashes of five degrees.
void CercleTirets(SurfaceDessin& s, float cx, float cy, float r, int32_t couleur)
{
    for (int a = 0; a < 360; a += 10)
        s.Circle(cx, cy, r, couleur, a * kDegreMandala, (a + 5) * kDegreMandala);
}

// A line in the dashes of style -4081 (the dashed aspect lines): dashes of three steps and gaps of
// two, the last dash ending on the line's end. A spoke is no aspect's line: its dashes are counted
// as with no aspect drawn, whichever aspect another picture drew last (a square gives fewer).
void LigneTirets(SurfaceDessin& s, float x1, float y1, float x2, float y2, int32_t couleur)
{
    const Restaurer<int16_t> aspect(AspectCourant);
    AspectCourant = 0;
    const float dx = x2 - x1, dy = y2 - y1;
    const int n = 5 * GR1::PeriodesTirets(-4081, std::hypot(dx, dy)) + 3;
    const float px = dx / float(n), py = dy / float(n);
    for (int k = 0; k + 3 <= n; k += 5)
        s.Line(x1 + float(k) * px, y1 + float(k) * py, x1 + float(k + 3) * px, y1 + float(k + 3) * py, couleur);
}

QString LibellePointMandala(int16_t p)
{
    const QString abrege = GestionOptions::NomPointCouleur(0, p, 2).Texte;
    return abrege.isEmpty() ? QString::number(p) : abrege;
}

QString LibelleAxe(int16_t code)
{
    if (code == 100) return LibellePointMandala(2) + u'/' + LibellePointMandala(5);
    if (code == 101) return LibellePointMandala(5) + u'/' + LibellePointMandala(46);
    return LibellePointMandala(code);
}

// A point of the figure centred on (x, y): its glyph in the symbol font, or its abbreviation where
// the font has none; the figure's text font comes back afterwards.
void PointMandala(Crayon& c, int16_t point, float x, float y, float taille)
{
    // The midpoint axes (100, 101) take Mercury's colour.
    const int32_t couleur = GestionCouleurs::CouleurPoint(point <= 46 ? point : int16_t(2));
    const TypTexteCouleur glyphe = point >= 0 && point <= 46 ? GR1::GetSymbolePoint(point) : TypTexteCouleur{};
    if (!glyphe.Symbole || glyphe.Texte.trimmed().isEmpty()) {
        c.Texte(LibelleAxe(point), x, y, Alignement::Centre, couleur, taille);
        return;
    }
    PoliceSurface& police = c.s.Font();
    const PoliceSurface texte = police;
    GR::SetNomPolice(police, GR::NomPoliceTexte(glyphe));
    c.Texte(GR::CaracteresSymboles(glyphe.Texte), x, y, Alignement::Centre, couleur, taille);
    police = texte;
}

// The dots of one point around the centre (cx, cy): per axis a filled dot on the inner radius or a
// hollow one on the outer radius, each kind counted from its own side of the point.
// Under start code 1 the axis's threshold is written above each dot.
void Pastilles(Crayon& c, const DonneesMandala& d, int16_t point, double angle, bool pair, float cx, float cy,
               float rExterieur, float rInterieur, float rv, int32_t couleur)
{
    SurfaceDessin& s = c.s;
    const double pas = (point == 3 || point == 39 ? 16 : 4) * kDegreMandala;
    // Smaller on a landscape page.
    const QSize page = s.TaillePixels();
    const float rayon = 8 * (d.imprimante && page.width() > page.height() ? 0.7f : 1.0f);
    int pleines = 0, creuses = 0;
    for (const Uranian::CompteursAxe& axe : d.compteurs) {
        const Uranian::Pastille p = Uranian::PastilleMandala(axe, point);
        if (p == Uranian::Pastille::Aucune) continue;
        const bool pleine = p == Uranian::Pastille::Pleine;
        int& k = pleine ? pleines : creuses;
        double a = pair ? angle - 6 * kDegreMandala + k * pas : angle + 6 * kDegreMandala - k * pas;
        float r = pleine ? rInterieur : rExterieur;
        if (pleine && k == 2 && (point == 3 || point == 39)) {
            a = angle;
            r = 0.75f * rInterieur;
        }
        ++k;
        const float x = cx + r * float(std::cos(a)), y = cy + rv * r * float(std::sin(a));
        s.SetFillStyle(pleine ? StyleRemplissage::Plein : StyleRemplissage::Transparent);
        s.SetFillColor(couleur);
        s.Circle(x, y, rayon, couleur);
        if (CodeDemarrage == 1) {
            s.SetFillStyle(StyleRemplissage::Transparent);
            const QString seuil = QString::number(Uranian::ClasseCompteur(Uranian::SommeCompteursAxe(axe, true)));
            // Centred a line above the dot's centre: its top one and a half lines above.
            c.Texte(seuil, x, y - c.HauteurX(0.6f), Alignement::Centre, couleur, 0.6f);
        }
    }
    s.SetFillStyle(StyleRemplissage::Transparent);
}

}  // namespace

Uranian::SommesMandala DessinerMandala(SurfaceDessin& s, const DonneesMandala& d)
{
    const QSize px = s.TaillePixels();
    const float rapport = px.height() > 0 && px.width() > 0 ? float(px.width()) / float(px.height()) : 1.0f;
    const GeometrieMandala g = CalculerGeometrieMandala(rapport, d.echelle, d.vueAgrandie);
    const float U = 2 * EchelleCarte;
    // A picture 1000 units wide, its units square; a picture too low for the frame gets more units
    // both ways, so that the whole figure shows, smaller.
    float largeur = 1000;
    float hauteur = largeur / rapport;
    const float hauteurCadre = 2 * (g.Y + U) + 20;
    if (hauteur < hauteurCadre) {
        hauteur = hauteurCadre;
        largeur = hauteur * rapport;
    }
    s.Scale(-largeur / 2, -hauteur / 2, largeur / 2, hauteur / 2);
    s.SetBackColor(OptCouleur[241]);
    s.Cls();
    s.SetFontTransparent(true);
    s.SetDrawWidth(1);
    s.SetFillStyle(StyleRemplissage::Transparent);

    const float rv = 1.0f;
    const float sc = d.echelle > 0 ? d.echelle : 1.0f;
    // The texts keep their size to the figure's, times the user's size; printed, at most 1.2 on a
    // landscape page and at least 0.9 on a portrait one.
    const float taillePolice = d.taillePolice >= 10 && d.taillePolice <= 1000 ? d.taillePolice : 100.0f;
    float facteur = std::min(std::clamp(float(px.width()) / largeur, 0.6f, 1.4f) * taillePolice / 100, 1.4f);
    if (d.imprimante) facteur = rapport > 1 ? std::min(facteur, 1.2f) : std::max(facteur, 0.9f);
    Crayon c{s, facteur};
    const int32_t trait = GestionCouleurs::CouleurElement(180);
    const int32_t emphase = OptCouleur[246];
    const int32_t texte = OptCouleur[245];

    // The frame, the band, the left column and their divisions.
    s.Line(-g.X, -g.Y, g.X, g.Y, trait, GenreLigne::Boite);
    s.Line(-g.X - U, -g.Y - U * rv, g.X + U, g.Y + U * rv, trait, GenreLigne::Boite);
    s.Line(-g.X, g.yB, g.X, g.yB, trait);
    s.Line(g.xL, -g.Y, g.xL, g.Y, trait);
    for (const float f : {1.0f / 3, 2.0f / 3}) {
        s.Line(-g.X, g.yB + g.M * f, g.xL, g.yB + g.M * f, trait);
        s.Line(g.xL + g.N * f, -g.Y, g.xL + g.N * f, g.yB, trait);
    }

    // The three axes in the top-left cell: glyph, "Axis n :" and the dial position.
    for (int i = 0; i < 3; ++i) {
        const float y = (-g.Y + g.yB) / 2 + float(i - 1) * g.Q;
        const int16_t code = d.axes[size_t(i)];
        PointMandala(c, code, (-g.X + g.xL) / 2, y, 0.8f * float(OptInt[8] > 0 ? OptInt[8] : 100) / 100);
        Visual::MemoriserZoneClic(Visual::ZoneListe, int16_t(i + 1), (-g.X + g.xL) / 2, y, 10);
        c.Texte(Ressources::Texte(4139).replace(QStringLiteral("|1"), QString::number(i + 1)) + SeparateurDeuxPoints,
                -g.X + 20, y, Alignement::Gauche, emphase, 0.9f);
        c.Texte(MiseEnForme::FormatAngle(d.positionsAxes[size_t(i)], 34), g.xL - 20, y, Alignement::Droite, texte,
                0.9f);
    }

    // Where the sums go: below the column titles and beside the row titles; at the centre
    // without a configuration file.
    std::array<QPointF, 3> sommesColonnes{}, sommesColonnesNeg{}, sommesLignes{}, sommesLignesNeg{};
    const QPointF centre(g.Cx, g.Cy);
    sommesColonnes.fill(centre);
    sommesColonnesNeg.fill(centre);
    sommesLignes.fill(centre);
    sommesLignesNeg.fill(centre);
    const float taille = 1.1f * sc;
    if (d.config.trouve) {
        for (int k = 0; k < 3; ++k) {
            const float x = g.xL + g.N * float(2 * k + 1) / 6;
            c.Texte(d.config.titresColonnes[size_t(k)], x, g.yB - 2.5f * g.Q, Alignement::Centre, texte, taille, true);
            sommesColonnes[size_t(k)] = QPointF(x, g.yB - 1.5f * g.Q);
            sommesColonnesNeg[size_t(k)] = QPointF(x, g.yB - 0.5f * g.Q);
        }
        const float wX = c.LargeurX(taille);
        for (int k = 0; k < 3; ++k) {
            const float y = g.yB + g.M * float(2 * k + 1) / 6;
            const QStringList& t = d.config.titresLignes[size_t(k)];
            for (qsizetype n = 0; n < t.size(); ++n)
                c.Texte(t[n], -g.X + wX / 2, y + float(n - 1) * g.M / 10, Alignement::Gauche, texte, taille, true);
            sommesLignes[size_t(k)] = QPointF(g.xL - 5 * wX, y);
            sommesLignesNeg[size_t(k)] = QPointF(g.xL - 2 * wX, y);
        }
        // The cell texts.
        const float M3 = g.X - g.X0;
        const float xS = g.xL + M3, NS = g.N - 2 * M3;
        static const QHash<QString, std::pair<float, float>> kPlaces{
            {QStringLiteral("_UP1"), {3.0f / 12, 2.0f / 12}}, {QStringLiteral("_UP2"), {6.0f / 12, 1.0f / 12}},
            {QStringLiteral("_UP3"), {9.0f / 12, 2.0f / 12}}, {QStringLiteral("_DW1"), {3.0f / 12, 8.0f / 12}},
            {QStringLiteral("_DW2"), {6.0f / 12, 9.0f / 12}}, {QStringLiteral("_DW3"), {9.0f / 12, 8.0f / 12}},
            {QStringLiteral("_MI1"), {0.15f, 5.0f / 12}},      {QStringLiteral("_MI2"), {6.0f / 12, 4.8f / 12}},
            {QStringLiteral("_MI3"), {0.85f, 5.0f / 12}}};
        const float tailleCellule = sc * (LangueCourante == 2 ? 0.92f : 0.82f);
        const float hauteurLigne = c.HauteurX(tailleCellule);
        for (const Uranian::BlocMandala& b : d.config.blocs) {
            const auto place = kPlaces.constFind(b.cle);
            if (place == kPlaces.constEnd()) continue;   // lines before any key have no place
            const float x = xS + NS * place->first;
            const float y0 = g.yB + g.M * (b.milieu ? 6.5f / 12 : place->second);
            for (qsizetype n = 0; n < b.lignes.size(); ++n)
                c.Texte(b.lignes[n], g.Cx + (x - g.Cx) * sc, y0 + float(n) * hauteurLigne, Alignement::Centre, texte,
                        tailleCellule);
        }
    }

    // The light ring (on the screen, and only while its ratio is not corrected), the circles and the
    // spokes.
    if (!d.imprimante && RapportEcran == 1.0f && g.R3 > 0) {
        s.SetFillStyle(StyleRemplissage::Plein);
        s.SetFillColor(GestionCouleurs::NuancerCouleur(GestionCouleurs::CouleurGrisClair(), 3));
        s.Circle(g.Cx, g.Cy, g.R2, texte);
        s.SetFillColor(OptCouleur[241]);
        s.Circle(g.Cx, g.Cy, g.R3, texte);
        s.SetFillStyle(StyleRemplissage::Transparent);
    }
    s.Circle(g.Cx, g.Cy, g.R1, texte);
    CercleTirets(s, g.Cx, g.Cy, g.R2, texte);
    CercleTirets(s, g.Cx, g.Cy, g.R3, texte);
    for (int k = 0; k < 8; ++k) {
        const double a = k * Vb::Pi / 4 + Vb::Pi / 8;
        LigneTirets(s, g.Cx + g.R1 * float(std::cos(a)), g.Cy + rv * g.R1 * float(std::sin(a)),
                    g.Cx + g.R2 * float(std::cos(a)), g.Cy + rv * g.R2 * float(std::sin(a)), texte);
    }

    // The ring of sixteen points and the centre pair, each with its dots.
    const float tailleSymboles = 0.15f * g.R2;
    const float tailleGlyphe = float(OptInt[8] > 0 ? OptInt[8] : 100) / 100;
    for (size_t i = 0; i < Uranian::kAnneauMandala.size(); ++i) {
        const int16_t p = Uranian::kAnneauMandala[i];
        const double a = -(double(i) * Vb::Pi / 8 + Vb::Pi / 16);
        const float x = g.Cx + 1.27f * g.R2 * float(std::cos(a)), y = g.Cy + rv * 1.27f * g.R2 * float(std::sin(a));
        PointMandala(c, p, x, y, tailleGlyphe);
        Visual::MemoriserZoneClic(Visual::ZonePoint, p, x, y, tailleSymboles);
        Pastilles(c, d, p, a, i % 2 == 0, g.Cx, g.Cy, g.R1 + g.delta, g.R1 - g.delta, rv, trait);
    }
    for (const auto& [p, dx, a, pair] : {std::tuple<int16_t, float, double, bool>{3, -1.5f, Vb::Pi, false},
                                         std::tuple<int16_t, float, double, bool>{39, 1.5f, 0.0, true}}) {
        const float x = g.Cx + dx * tailleSymboles, y = g.Cy;
        PointMandala(c, p, x, y, tailleGlyphe);
        Visual::MemoriserZoneClic(Visual::ZonePoint, p, x, y, tailleSymboles);
        Pastilles(c, d, p, a, pair, g.Cx, g.Cy, g.R3 + g.delta, g.R3 - g.delta, rv, trait);
    }

    // The twelve sums, positive first.
    const Uranian::SommesMandala sommes = Uranian::CalculerSommesMandala(Uranian::ScoresMandala(d.compteurs));
    for (size_t k = 0; k < 3; ++k) {
        c.Texte(Uranian::TexteSommeMandala(sommes.colonnesPositives[k]), float(sommesColonnes[k].x()),
                float(sommesColonnes[k].y()), Alignement::Centre, texte, 1, true);
        c.Texte(Uranian::TexteSommeMandala(sommes.lignesPositives[k]), float(sommesLignes[k].x()),
                float(sommesLignes[k].y()), Alignement::Centre, texte, 1, true);
    }
    for (size_t k = 0; k < 3; ++k) {
        c.Texte(Uranian::TexteSommeMandala(sommes.colonnesNegatives[k]), float(sommesColonnesNeg[k].x()),
                float(sommesColonnesNeg[k].y()), Alignement::Centre, texte, 1, true);
        c.Texte(Uranian::TexteSommeMandala(sommes.lignesNegatives[k]), float(sommesLignesNeg[k].x()),
                float(sommesLignesNeg[k].y()), Alignement::Centre, texte, 1, true);
    }

    // The chart's corner blocks (name, date line, place line) in the main area, unless printed or
    // the titles go above the picture; the enlarged view lifts them clear of its strip.
    if (!d.imprimante && OptInt[158] == 0) {
        RectangleSimple zone{g.xL, g.yB, g.X, g.Y};
        if (ModeAffichage == -1) {
            const float h = float(s.TextHeight(QStringLiteral("X")));
            zone.haut -= 1.5f * h;
            zone.bas -= 0.5f * h;
        }
        for (const int16_t bloc : {int16_t(3), int16_t(1), int16_t(2)}) {
            TypTexteCouleur vide;
            if (ServicesDesTitres.ImprimerCartouche)
                ServicesDesTitres.ImprimerCartouche(bloc, false, vide, QString(), zone);
            else
                TI::EcrireCartoucheSimple(bloc, false, vide, QString(), zone);
        }
    }
    return sommes;
}

}  // namespace Dessin
