// The curves of the graphic ephemeris over the period: the samples along the time axis, the value
// of each curve (a point, the midpoint or the distance of a pair, the cyclical index), the cuts
// where a curve leaves one edge and comes back from the other, and the pieces drawn in their pens.

#include "ephemeris/EphemerideGraphique.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <cmath>

namespace GraphicEphemeris {

namespace {

constexpr double kPasMaximal = 91.310546875;

double NormaliserPi(double x) { return x - std::floor((x + kPi) / kDeuxPi) * kDeuxPi; }
double NormaliserDeuxPi(double x) { return x - std::floor(x / kDeuxPi) * kDeuxPi; }

// A longitude reduced by the harmonic h: h times its remainder in a period of 2 pi / h.
double ReduireHarmonique(double v, int h)
{
    if (h <= 1) return v;
    const double periode = kDeuxPi / h;
    return h * (v - std::floor(v / periode) * periode);
}

bool Contient(const std::vector<int16_t>& v, int16_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// One curve of the run.
struct Piste {
    Piste(int16_t premier, int16_t deuxieme) : a(premier), c(deuxieme) {}
    int16_t a = 0, c = -1;
    bool dessinee = false;        // a value was drawn
    QPointF dernier, debutTroncon;
    double derniereValeur = 0;    // radians, as drawn
    double dernierMilieu = 0;     // a pair's midpoint before the harmonic
    bool dernierTirets = false;
};

}  // namespace

void TracerCourbes(SurfaceDessin& s, const ParametresGraphique& p, Graphique& g, const FonctionValeur& valeur,
                   const FonctionValeur& abscisse)
{
    const Trace& t = g.trace;
    const int h = std::max(1, p.harmonique);

    // The list: the chosen points, then the members of the chosen pairs.
    std::vector<int16_t> liste = p.points;
    if (p.milieux || p.indice == 85)
        for (const int16_t m : p.membresPaires)
            if (!Contient(liste, m)) liste.push_back(m);
    const size_t n = liste.size();

    // The curves: a point each; an ordered pair of the list each for the midpoints; a chosen pair
    // each for the distances; one for the index, carried by the last point of the list.
    std::vector<Piste> pistes;
    if (p.indice != 0) {
        if (n > 0) pistes.emplace_back(liste.back(), p.indice == 85 ? liste.back() : int16_t(-1));
    } else if (p.distances) {
        for (const auto& [a, c] : p.paires) pistes.emplace_back(a, c);
    } else if (p.milieux) {
        for (const int16_t a : liste)
            for (const int16_t c : liste) pistes.emplace_back(a, c);
    } else {
        for (const int16_t a : liste) pistes.emplace_back(a, int16_t(-1));
    }
    auto paireChoisie = [&](int16_t a, int16_t c) {
        return std::find(p.paires.begin(), p.paires.end(), std::pair<int16_t, int16_t>(a, c)) != p.paires.end();
    };

    // Time step: a sample every 3 units of the time axis, at most a day with the Moon and at most
    // 91.31 days.
    const double axe = p.datesHorizontales ? t.largeur : t.hauteur;
    double pas = (p.fin - p.debut) / (axe / 3);
    double avance = 3;
    if (pas == 0) pas = 0.1;
    if (Contient(liste, 1) && pas > 1) {
        avance = 3 / pas;
        pas = 1;
    }
    if (pas > kPasMaximal) {
        avance = avance * kPasMaximal / pas;
        pas = kPasMaximal;
    }
    g.pasJours = pas;
    g.debut = p.debut;
    g.fin = p.fin;
    const double etendueValeurs = p.datesHorizontales ? t.hauteur : t.largeur;
    const bool declinaison = p.declinaison;

    g.courbes.assign(pistes.size(), Courbe{});
    for (size_t i = 0; i < pistes.size(); ++i) {
        g.courbes[i].point = pistes[i].a;
        g.courbes[i].second = pistes[i].c;
    }
    // The piece being drawn ends: its pen is dashed for a southern piece of folded declinations
    // and for the midpoint of two points; a dashed pen of a broad line takes the dark grey at a
    // cut.
    auto finirMorceau = [&](Courbe& c, const Piste& piste, bool coupe) {
        const bool tirets = (declinaison && piste.derniereValeur < 0 && p.valeursAbsolues) ||
                            (piste.c != -1 && piste.a != piste.c && !p.distances);
        c.tirets.push_back(tirets);
        c.couleurs.push_back(tirets && coupe && p.epaisseur > 1 ? Voisin::CouleurGrisFonce() : CouleurCourbe(piste.a));
    };

    double temps = p.datesHorizontales ? t.gauche : t.haut;
    int rang = 0;
    for (double jour = p.debut; jour <= p.fin + 1e-9; jour += pas, temps += avance, ++rang) {
        // The values of the date; the index sums them first.
        double somme = 0;
        std::vector<double> longitudes;
        if (p.milieux || p.distances || p.indice == 85) {
            longitudes.resize(n);
            for (size_t w = 0; w < n; ++w) longitudes[w] = valeur(liste[w], jour);
        }
        auto longitudeDe = [&](int16_t point) {
            const auto k = std::find(liste.begin(), liste.end(), point);
            return k != liste.end() ? longitudes[static_cast<size_t>(k - liste.begin())] : valeur(point, jour);
        };
        for (size_t i = 0; i < pistes.size(); ++i) {
            Piste& piste = pistes[i];
            Courbe& c = g.courbes[i];
            double v = 0;
            if (p.indice == 85) {
                for (size_t w = 0; w < n; ++w)
                    for (size_t b = 0; b < n; ++b)
                        if (w != b)
                            somme += ReduireHarmonique(std::fabs(NormaliserPi(longitudes[w] - longitudes[b])), h);
                v = kDeuxPi - somme / static_cast<double>(n);
            } else if (p.indice == 86) {
                for (const int16_t a : liste) {
                    double x = valeur(a, jour);
                    if (!declinaison) x = ReduireHarmonique(x, h);
                    somme += std::fabs(x);
                }
                v = somme / 5;
            } else if (p.distances) {
                v = std::fabs(NormaliserPi(longitudeDe(piste.a) - longitudeDe(piste.c)));
            } else if (p.milieux) {
                if (piste.a == piste.c) {
                    if (!Contient(p.points, piste.a)) continue;
                    v = longitudeDe(piste.a);
                } else {
                    if (!paireChoisie(piste.a, piste.c)) continue;
                    const double la = longitudeDe(piste.a), lc = longitudeDe(piste.c);
                    v = (NormaliserDeuxPi(la) + NormaliserDeuxPi(lc)) / 2;
                    // The midpoint axis has two ends: the curve keeps to the one it follows.
                    if (piste.dessinee && std::fabs(NormaliserPi(piste.dernierMilieu - v)) >= 120 * kPi / 180)
                        v = NormaliserDeuxPi(v + kPi);
                    piste.dernierMilieu = v;
                }
            } else {
                v = valeur(piste.a, jour);
            }

            bool tirets = false;
            const double f = FractionEchelle(p, v, &tirets);
            QPointF nouveau;
            if (p.latitudeLongitude) {
                nouveau = {t.gauche + NormaliserDeuxPi(abscisse ? abscisse(piste.a, jour) : 0) / kDeuxPi * t.largeur,
                           PositionDepuisFraction(p, t, f)};
            } else {
                const double position = PositionDepuisFraction(p, t, f);
                nouveau = p.datesHorizontales ? QPointF(temps, position) : QPointF(position, temps);
            }

            if (!piste.dessinee) {
                c.morceaux.push_back({nouveau});
                piste.debutTroncon = nouveau;
            } else if (!p.latitudeLongitude && !p.distances) {
                bool coupure = false, bord = false;
                if (declinaison) {
                    coupure = bord = tirets != piste.dernierTirets;
                } else {
                    const double d = p.datesHorizontales ? std::fabs(nouveau.y() - piste.dernier.y())
                                                         : std::fabs(nouveau.x() - piste.dernier.x());
                    coupure = d > etendueValeurs / 4;
                    bord = d > 3 * etendueValeurs / 4 && !(piste.c == -1 && Contient(p.sansBords, piste.a));
                }
                if (coupure) {
                    QPointF sortie, entree;
                    if (bord) {
                        PointsCoupureBord(p, t, piste.dernier, nouveau, sortie, entree);
                        c.morceaux.back().push_back(sortie);
                        c.extremites.emplace_back(piste.debutTroncon, sortie);
                    }
                    finirMorceau(c, piste, true);
                    c.morceaux.push_back({});
                    if (bord) {
                        c.morceaux.back().push_back(entree);
                        piste.debutTroncon = entree;
                    }
                }
                c.morceaux.back().push_back(nouveau);
            } else {
                c.morceaux.back().push_back(nouveau);
            }
            c.dates.push_back(jour);
            piste.dessinee = true;
            piste.dernier = nouveau;
            piste.derniereValeur = v;
            piste.dernierTirets = tirets;
            // The day and the month every tenth date along the latitude against the longitude.
            if (p.latitudeLongitude && rang % 10 == 0) {
                const QString date = MiseEnForme::DateTri(jour);
                const QString texte = date.mid(6, 2) + u'.' + date.mid(4, 2);
                s.SetForeColor(CouleurCourbe(piste.a));
                s.SetCurrentX(static_cast<float>(nouveau.x() - s.TextWidth(texte) / 2));
                s.SetCurrentY(static_cast<float>(nouveau.y() - s.TextHeight(texte) / 2));
                s.Print(texte);
                g.datesEcrites.emplace_back(nouveau, texte);
            }
        }
        if (FlagAbandon) {
            g.interrompu = true;
            break;
        }
        FC::DoEventsSiLibre();
        if (FlagAbandon) {
            g.interrompu = true;
            break;
        }
    }

    // The last pieces, then every piece in its pen.
    for (size_t i = 0; i < pistes.size(); ++i) {
        Courbe& c = g.courbes[i];
        if (!pistes[i].dessinee) {
            c.morceaux.clear();
            continue;
        }
        if (!p.latitudeLongitude) c.extremites.emplace_back(pistes[i].debutTroncon, c.morceaux.back().back());
        finirMorceau(c, pistes[i], false);
    }
    for (const Courbe& c : g.courbes)
        for (size_t m = 0; m < c.morceaux.size(); ++m) {
            const auto& morceau = c.morceaux[m];
            if (morceau.size() < 2) continue;
            QPolygon coins;
            for (const QPointF& q : morceau) coins << s.VersPixels(q).toPoint();
            PlumeDessin plume;
            plume.Couleur = c.couleurs[m];
            plume.Style = c.tirets[m] ? StyleTrait::Tirets : StyleTrait::Plein;
            plume.Largeur = static_cast<int16_t>(std::max(1, p.epaisseur));
            s.PolyligneDispositif(coins, plume);
        }
}

}  // namespace GraphicEphemeris
