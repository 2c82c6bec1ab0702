#include "ephemeris/EphemerideGraphique.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GraphicEphemeris {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeuxPi = 2 * kPi;
constexpr int32_t kGrisFonce = 0x808080, kGrisClair = 0xC0C0C0;

double DemiEchelle(const ParametresGraphique& p) { return p.latitude ? 17.5 : 35; }
double Etendue(const ParametresGraphique& p) { return DemiEchelle(p) * 2 * kPi / 180; }

void Ligne(SurfaceDessin& s, double x1, double y1, double x2, double y2, int32_t couleur)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), couleur);
}

}  // namespace

std::vector<double> PointsAspectNatal(double valeur, int16_t aspect, bool valeursAbsolues)
{
    if (aspect == 31) return {valeur};
    if (aspect == 32) return {valeursAbsolues ? valeur : -valeur};
    const int16_t ancien = AspectCourant;
    AspectCourant = aspect;
    int16_t drapeaux = 144;
    GestionOptions::TexteAspect(drapeaux);
    const double angle = AngleAspectCourant * kPi / 180;
    const int16_t famille = GenreAspect;
    AspectCourant = ancien;
    auto normaliser = [](double x) { return x - std::floor(x / kDeuxPi) * kDeuxPi; };
    std::vector<double> r{normaliser(valeur - angle)};
    if (famille >= 0 && famille <= 3 && aspect != 1 && aspect != 7) r.push_back(normaliser(valeur + angle));
    return r;
}

int32_t CouleurCourbe(int16_t point)
{
    static const int32_t kCouleurs[] = {0x0080FF, 0x808080, 0x008000, 0x800080, 0x0000FF,
                                        0xFF8000, 0x404040, 0xC0C000, 0xFF0000, 0x000080};
    return kCouleurs[static_cast<size_t>(std::clamp<int>(point, 0, 9))];
}

double FractionEchelle(const ParametresGraphique& p, double v, bool* tirets)
{
    if (tirets) *tirets = false;
    if (p.declinaison) {
        if (p.valeursAbsolues) {
            if (tirets) *tirets = v < 0;
            return std::fabs(v) * 2 / Etendue(p);
        }
        return 0.5 - v / Etendue(p);
    }
    const int h = std::max(1, p.harmonique);
    if (h != 1) {
        const double periode = kDeuxPi / h;
        v = h * (v - std::floor(v / periode) * periode);
    } else {
        v -= std::floor(v / kDeuxPi) * kDeuxPi;
    }
    return v / kDeuxPi;
}

double PositionDepuisFraction(const ParametresGraphique& p, const Trace& t, double f)
{
    if (!p.datesHorizontales) return t.gauche + f * t.largeur;
    if (p.declinaison && p.valeursAbsolues) return t.bas - f * t.hauteur;
    return t.haut + f * t.hauteur;
}

void PointsCoupureBord(const ParametresGraphique& p, const Trace& t, QPointF a, QPointF b, QPointF& sortie,
                       QPointF& entree)
{
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (p.datesHorizontales) {
        const double sens = y2 > y1 ? 1 : -1;
        const double pente = (y2 - sens * t.hauteur - y1) / (x2 - x1 == 0 ? 1e-9 : x2 - x1);
        const double ye = y2 > y1 ? t.haut : t.bas;
        const double xc = x1 + (ye - y1) / (pente == 0 ? 1e-9 : pente);
        sortie = {xc, ye};
        entree = {xc, y2 > y1 ? t.bas : t.haut};
    } else {
        const double sens = x2 > x1 ? 1 : -1;
        const double d = x2 - sens * t.largeur - x1;
        const double pente = (y2 - y1) / (d == 0 ? 1e-9 : d);
        const double xe = x2 > x1 ? t.gauche : t.droite;
        const double yc = y1 + (xe - x1) * pente;
        sortie = {xe, yc};
        entree = {x2 > x1 ? t.droite : t.gauche, yc};
    }
}

Graphique Dessiner(SurfaceDessin& s, const ParametresGraphique& p, const FonctionValeur& valeur)
{
    Graphique g;
    // Frame: the zone is the surface's scale; label bands measured in a 9.75-point font.
    s.Font().Size = 9.75f;
    s.Font().Name = QStringLiteral("Arial");
    const double x1 = s.ScaleLeft(), y1 = s.ScaleTop();
    const double x2 = x1 + s.ScaleWidth(), y2 = y1 + s.ScaleHeight();
    const double hauteurEtiquettes = p.datesHorizontales ? s.TextHeight(QStringLiteral("X")) * 1.3
                                                         : s.TextHeight(QStringLiteral("X")) * 3;
    const double largeurEtiquettes = p.datesHorizontales ? s.TextWidth(QStringLiteral("XXXXX"))
                                                         : s.TextWidth(QStringLiteral("22.22.2222"));
    const double margeX = (x2 - x1) * 0.05, margeY = (y2 - y1) * 0.05;
    Trace& t = g.trace;
    t.largeur = x2 - x1 - largeurEtiquettes - 2 * margeX;
    t.hauteur = y2 - y1 - hauteurEtiquettes - 2 * margeY;
    t.gauche = x1 + largeurEtiquettes + margeX;
    t.droite = x2 - margeX;
    t.haut = y1 + hauteurEtiquettes + margeY;
    t.bas = y2 - margeY;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.largeurEtiquettes = largeurEtiquettes;
    t.hauteurEtiquettes = hauteurEtiquettes;
    t.margeX = margeX;
    t.margeY = margeY;
    s.Line(static_cast<float>(t.gauche), static_cast<float>(t.haut), static_cast<float>(t.droite),
           static_cast<float>(t.bas), kGrisFonce, GenreLigne::Boite);

    // Value axis: its numbers move right when the natal points' labels share the band.
    const double k = p.pointsNatals.empty() ? 0.5 : 0.7;
    const bool signes = p.passagesSignes && !p.declinaison && std::max(1, p.harmonique) == 1;
    auto graduer = [&](double f, int32_t couleur, double facteur, const QString& etiquette) {
        const double v = PositionDepuisFraction(p, t, f);
        if (p.datesHorizontales) {
            Ligne(s, x1 + (1 - facteur) * largeurEtiquettes, v, x1 + largeurEtiquettes, v, couleur);
            if (!etiquette.isEmpty()) {
                s.SetCurrentX(static_cast<float>(x1 + k * largeurEtiquettes - s.TextWidth(etiquette) / 2));
                s.SetCurrentY(static_cast<float>(v - s.TextHeight(etiquette) / 2));
                s.Print(etiquette);
            }
        } else {
            Ligne(s, v, y1 + (1 - facteur) * hauteurEtiquettes, v, y1 + hauteurEtiquettes, couleur);
            if (!etiquette.isEmpty()) {
                s.SetCurrentX(static_cast<float>(v - s.TextWidth(etiquette) / 2));
                s.SetCurrentY(static_cast<float>(y1 + k * hauteurEtiquettes - s.TextHeight(etiquette) / 2));
                s.Print(etiquette);
            }
        }
        ++g.graduations;
    };
    if (p.declinaison) {
        const int n = static_cast<int>(std::lround(DemiEchelle(p)));
        const int m = 5 * (static_cast<int>(std::lround(DemiEchelle(p) * 0.9)) / 5);
        for (int c = p.valeursAbsolues ? 0 : -m; c <= (p.valeursAbsolues ? n : m); c += 5) {
            const double f = FractionEchelle(p, c * kPi / 180);
            const double v = PositionDepuisFraction(p, t, f);
            if (p.datesHorizontales) Ligne(s, t.gauche, v, t.droite, v, kGrisFonce);
            else Ligne(s, v, t.haut, v, t.bas, kGrisFonce);
            graduer(f, kGrisFonce, 0.1, QString::number(c));
        }
    } else {
        const int h = std::max(1, p.harmonique);
        const double r = 360.0 / h;
        const double majeur = h <= 1 ? 30 : h == 2 ? 10 : h <= 4 ? 5 : h <= 8 ? 2 : 1;
        const double mineur = h <= 1 ? 10 : h == 2 ? 5 : h <= 4 ? 1 : h <= 8 ? 1 : 0.5;
        for (double c = 0;; c += mineur) {
            const bool dernier = c >= r - 1e-9;
            if (dernier) c = r;
            const bool estMajeur = std::fmod(c + 1e-9, majeur) < 1e-6 || dernier;
            const QString etiquette = estMajeur && !signes ? QString::number(c, 'g', 4) : QString();
            graduer(c / r, estMajeur ? kGrisFonce : kGrisClair, estMajeur ? 0.15 : 0.07, etiquette);
            if (dernier) break;
        }
    }
    // A line across the plot at a position of the value axis; at a value, dashed where the scale
    // says so (a southern declination folded).
    auto ligneTravers = [&](double position, int32_t couleur, bool tirets) {
        PlumeDessin plume;
        plume.Style = tirets ? StyleTrait::Tirets : StyleTrait::Plein;
        plume.Couleur = couleur;
        const QPointF a = p.datesHorizontales ? QPointF(t.gauche, position) : QPointF(position, t.haut);
        const QPointF z = p.datesHorizontales ? QPointF(t.droite, position) : QPointF(position, t.bas);
        s.PolyligneDispositif(QPolygon({s.VersPixels(a).toPoint(), s.VersPixels(z).toPoint()}), plume);
    };
    auto ligneValeur = [&](double valeur, int32_t couleur) {
        bool tirets = false;
        const double position = PositionDepuisFraction(p, t, FractionEchelle(p, valeur, &tirets));
        ligneTravers(position, couleur, tirets);
        return position;
    };
    if (signes) {
        // The twelve signs in the middle of their 30 degrees, and the boundaries between them.
        const QString police = s.Font().Name;
        for (int signe = 0; signe < 12; ++signe) {
            const QString glyphe(QChar(65 + signe));
            const double v = PositionDepuisFraction(p, t, (30 * signe + 15) / 360.0);
            s.Font().Name = QStringLiteral("VelmorA");
            s.SetForeColor(Voisin::CouleurElement(static_cast<int16_t>(181 + signe)));
            if (p.datesHorizontales) {
                s.SetCurrentX(static_cast<float>(x1 + k * largeurEtiquettes - s.TextWidth(glyphe) / 2));
                s.SetCurrentY(static_cast<float>(v - s.TextHeight(glyphe) / 2));
            } else {
                s.SetCurrentX(static_cast<float>(v - s.TextWidth(glyphe) / 2));
                s.SetCurrentY(static_cast<float>(y1 + k * hauteurEtiquettes - s.TextHeight(glyphe) / 2));
            }
            s.Print(glyphe);
            if (signe == 0) continue;
            ligneTravers(PositionDepuisFraction(p, t, FractionEchelle(p, 30 * signe * kPi / 180)), kGrisClair, true);
            ++g.bornesSignes;
        }
        s.Font().Name = police;
        s.SetForeColor(0);
    }

    // The natal house cusps: a line across the plot, the house's name near both its ends.
    for (const auto& [maison, valeur] : p.cuspides) {
        const double v = ligneValeur(valeur, p.couleurCuspides);
        bool replier = false;
        int16_t numero = maison, drapeaux = 1;
        const TypTexteCouleur nom = GestionOptions::NomMaison(replier, numero, drapeaux);
        const QString police = s.Font().Name;
        const float taille = s.Font().Size;
        s.Font().Name = nom.Symbole ? NomFonteSymboles : QStringLiteral("Arial");
        s.Font().Size = taille * 0.7f;
        s.SetForeColor(p.couleurCuspides);
        for (const double bout : {p.datesHorizontales ? x1 + largeurEtiquettes + 2.5 * margeX : y1 + hauteurEtiquettes + 2.5 * margeY,
                                  p.datesHorizontales ? x2 - 2.5 * margeX : y2 - 2.5 * margeY}) {
            const QPointF centre = p.datesHorizontales ? QPointF(bout, v) : QPointF(v, bout);
            s.SetCurrentX(static_cast<float>(centre.x() - s.TextWidth(nom.Texte) / 2));
            s.SetCurrentY(static_cast<float>(centre.y() - s.TextHeight(nom.Texte) / 2));
            s.Print(nom.Texte);
        }
        s.Font().Name = police;
        s.Font().Size = taille;
        s.SetForeColor(0);
        ++g.cuspides;
    }

    // The natal points: a line across the plot at each one's value, labelled in the label band.
    std::vector<EtiquetteBord> natals;
    for (const auto& [point, valeur] : p.pointsNatals) {
        const double v = ligneValeur(valeur, CouleurCourbe(point));
        EtiquetteBord e;
        e.groupe = 4;
        e.position = v;
        e.point = point;
        natals.push_back(e);
        // Its aspect points, in light grey, labelled inside the plot.
        for (const int16_t aspect : p.aspectsNatals)
            for (const double w : PointsAspectNatal(valeur, aspect, p.valeursAbsolues)) {
                const double va = ligneValeur(w, kGrisClair);
                EtiquetteBord ea;
                ea.groupe = 5;
                ea.position = va;
                ea.point = point;
                ea.second = aspect;
                natals.push_back(ea);
            }
    }

    // Time step: a sample every 3 units of the time axis, at most one day with the Moon, at most
    // 91.31 days.
    const double axe = p.datesHorizontales ? t.largeur : t.hauteur;
    double pas = (p.fin - p.debut) / (axe / 3);
    double avance = 3;
    if (pas == 0) pas = 0.1;
    const bool lune = std::find(p.points.begin(), p.points.end(), int16_t(1)) != p.points.end();
    if (lune && pas > 1) {
        avance = 3 / pas;
        pas = 1;
    }
    if (pas > 91.310546875) {
        avance = avance * 91.310546875 / pas;
        pas = 91.310546875;
    }
    g.pasJours = pas;
    g.debut = p.debut;
    g.fin = p.fin;
    const double etendueValeurs = p.datesHorizontales ? t.hauteur : t.largeur;

    g.courbes.resize(p.points.size());
    struct Etat {
        QPointF dernier;
        bool tirets = false;
    };
    std::vector<Etat> etats(p.points.size());
    double temps = p.datesHorizontales ? t.gauche : t.haut;
    bool premier = true;
    for (double jour = p.debut; jour <= p.fin + 1e-9; jour += pas, temps += avance) {
        for (size_t i = 0; i < p.points.size(); ++i) {
            Courbe& c = g.courbes[i];
            c.point = p.points[i];
            const double v = valeur(p.points[i], jour);
            bool tirets = false;
            const double f = FractionEchelle(p, v, &tirets);
            const double position = PositionDepuisFraction(p, t, f);
            const QPointF nouveau = p.datesHorizontales ? QPointF(temps, position) : QPointF(position, temps);
            Etat& e = etats[i];
            if (premier) {
                c.morceaux.push_back({nouveau});
            } else {
                bool coupure = false, bord = false;
                if (p.declinaison) {
                    coupure = bord = tirets != e.tirets;
                } else {
                    const double d = p.datesHorizontales ? std::fabs(nouveau.y() - e.dernier.y())
                                                         : std::fabs(nouveau.x() - e.dernier.x());
                    coupure = d > etendueValeurs / 4;
                    bord = d > 3 * etendueValeurs / 4;
                }
                if (coupure) {
                    if (bord && !p.declinaison) {
                        QPointF sortie, entree;
                        PointsCoupureBord(p, t, e.dernier, nouveau, sortie, entree);
                        c.morceaux.back().push_back(sortie);
                        c.morceaux.push_back({entree});
                    } else {
                        c.morceaux.push_back({});
                    }
                }
                c.morceaux.back().push_back(nouveau);
            }
            c.dates.push_back(jour);
            e.dernier = nouveau;
            e.tirets = tirets;
        }
        premier = false;
    }

    // The curves, piece by piece, in each point's colour.
    for (const Courbe& c : g.courbes)
        for (const auto& morceau : c.morceaux) {
            if (morceau.size() < 2) continue;
            QPolygon coins;
            for (const QPointF& q : morceau) coins << s.VersPixels(q).toPoint();
            PlumeDessin plume;
            plume.Couleur = CouleurCourbe(c.point);
            plume.Largeur = static_cast<int16_t>(std::max(1, p.epaisseur));
            s.PolyligneDispositif(coins, plume);
        }
    DessinerEtiquettesBords(s, g, p.datesHorizontales, std::move(natals));
    return g;
}

int16_t GetEpaisseurTrait()
{
    int largeur = OptInt[193] == 1 ? 2 : 1;
    if (ModeAffichage == 7) largeur += OptInt[78];
    return static_cast<int16_t>(largeur);
}

FonctionValeur PositionsSlot2(bool declinaison, bool latitude)
{
    return [declinaison, latitude, jourCalcule = std::numeric_limits<double>::quiet_NaN()](int16_t point, double jour) mutable {
        GardeSlotCourant garde(2);
        if (jour != jourCalcule) {
            LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
            LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
            JourJulienSlot[2] = jour;
            ASTHEME::CalculerTheme(jour, 0);
            jourCalcule = jour;
        }
        const size_t p = static_cast<size_t>(point);
        if (latitude) return LatitudePoint[2][p];
        if (!declinaison) return LongitudePoint[2][p];
        double d = 0, a = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[2][p], LongitudeTropicalePoint[2][p], d, a);
        return d;
    };
}

}  // namespace GraphicEphemeris
