// The labels of the graphic ephemeris' curves at the plot's edges: which edge an end of a piece
// meets, the spreading of the labels of one edge, and their drawing with a leader line.

#include "core/GestionFontes.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "platform/SurfaceDessin.h"

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <cmath>

namespace GraphicEphemeris {

namespace {

Q_LOGGING_CATEGORY(journalGraphique, "velmor.ephemerides.graphique")

// Mean of the recorded positions s..e, and the run placed around it.
void Centrer(const std::vector<double>& p, std::vector<double>& placees, size_t s, size_t e, double ecart)
{
    if (s == e) {
        placees[s] = p[s];
        return;
    }
    double somme = 0;
    for (size_t i = s; i <= e; ++i) somme += p[i];
    const double moyenne = somme / static_cast<double>(e - s + 1);
    const double o = -static_cast<double>(e - s) * ecart / 2;
    for (size_t i = s; i <= e; ++i) placees[i] = moyenne + o + static_cast<double>(i - s) * ecart;
}

}  // namespace

int GroupeBord(const Trace& t, QPointF q, double seuil, double rapport)
{
    const double dL = q.x() - t.gauche, dR = t.droite - q.x(), dT = q.y() - t.haut, dB = t.bas - q.y();
    bool gauche = std::fabs(dL) < seuil, droite = std::fabs(dR) < seuil, haut = std::fabs(dT) < seuil,
         bas = std::fabs(dB) < seuil;
    const double r = rapport == 0 ? 1 : rapport;
    // A corner goes to the nearer edge.
    auto trancher = [&](bool& vertical, double dV, bool& horizontal, double dH) {
        if (!vertical || !horizontal) return;
        if (std::fabs(dH) / r <= std::fabs(dV)) vertical = false;
        else horizontal = false;
    };
    trancher(gauche, dL, haut, dT);
    trancher(gauche, dL, bas, dB);
    trancher(droite, dR, haut, dT);
    trancher(droite, dR, bas, dB);
    int groupe = -1;
    if (gauche) groupe = 0;
    if (droite) groupe = 1;
    if (haut) groupe = 2;
    if (bas) groupe = 3;
    return groupe;
}

std::vector<double> RepartirPositions(const std::vector<double>& p, double ecart)
{
    std::vector<double> placees(p.size());
    size_t s = 0;
    while (s < p.size()) {
        size_t e = s;
        while (e + 1 < p.size() && p[e + 1] - p[s] < static_cast<double>(e + 1 - s) * ecart) ++e;
        size_t debut = s;
        Centrer(p, placees, debut, e, ecart);
        while (debut > 0 && placees[debut] - placees[debut - 1] < ecart) {
            --debut;
            Centrer(p, placees, debut, e, ecart);
        }
        s = e + 1;
    }
    return placees;
}

namespace {

// The label of a point: its glyph in the symbol font, or its abbreviation when it has none.
struct TexteEtiquette {
    QString texte;
    bool symbole = false;
};
TexteEtiquette TexteDuPoint(int16_t point)
{
    if (GestionFontes::services.TexteSymbolePoint) {
        const QString glyphe = GestionFontes::services.TexteSymbolePoint(point);
        if (!glyphe.trimmed().isEmpty()) return {glyphe, true};
    }
    return {GestionOptions::AbreviationPoint(point), false};
}

// A midpoint's label: the two points' glyphs with the separator of the symbol font, or their
// abbreviations around a slash when one has no glyph.
TexteEtiquette TexteDeLaPaire(int16_t a, int16_t c)
{
    const TexteEtiquette x = TexteDuPoint(a), y = TexteDuPoint(c);
    if (x.symbole && y.symbole) return {x.texte + GestionFontes::SeparateurSymboles(true, false) + y.texte, true};
    return {GestionOptions::AbreviationPoint(a) + u'/' + GestionOptions::AbreviationPoint(c), false};
}

// A natal aspect's label: the aspect's glyph and the point's, in the symbol font.
TexteEtiquette TexteAspectNatal(int16_t point, int16_t aspect)
{
    const int16_t ancien = AspectCourant;
    AspectCourant = aspect;
    int16_t drapeaux = 144;
    const TypTexteCouleur a = GestionOptions::TexteAspect(drapeaux);
    AspectCourant = ancien;
    const TypTexteCouleur p = GestionOptions::NomPointCouleur(0, point, 0);
    return {a.Texte + u' ' + p.Texte, a.Symbole};
}

}  // namespace

double EchelleEtiquettes(int tailleGlyphes)
{
    const double t = tailleGlyphes > 0 ? tailleGlyphes : 100;
    return (t - (t - 100) / 2) / 100;
}

void DessinerEtiquettesBords(SurfaceDessin& s, Graphique& g, bool datesHorizontales, std::vector<EtiquetteBord> natals,
                             bool milieux, int tailleGlyphes)
{
    const Trace& t = g.trace;
    const double largeurZone = t.x2 - t.x1, hauteurZone = t.y2 - t.y1;
    // Surface units across that look as long as one unit down.
    const double ppx = std::fabs(s.PixelsParUniteX()), ppy = std::fabs(s.PixelsParUniteY());
    const double rapport = ppy > 0 && ppx > 0 ? ppx / ppy : 1;

    // Both ends of every piece; an end far from every edge takes the edge of the other end (the
    // start the left edge).
    std::array<std::vector<EtiquetteBord>, 6> groupes;
    for (EtiquetteBord& e : natals) groupes[e.groupe == 5 ? 5 : 4].push_back(std::move(e));
    for (const Courbe& c : g.courbes)
        for (const auto& [debut, fin] : c.extremites) {
            int groupeDebut = GroupeBord(t, debut, 0.01 * std::fabs(largeurZone), rapport);
            if (groupeDebut < 0) {
                qCDebug(journalGraphique) << "curve start far from the edges, point" << c.point;
                groupeDebut = 0;
            }
            int groupeFin = GroupeBord(t, fin, 0.01 * std::fabs(hauteurZone), rapport);
            if (groupeFin < 0) {
                qCDebug(journalGraphique) << "curve end far from the edges, point" << c.point;
                groupeFin = groupeDebut;
            }
            for (const auto& [groupe, q] : {std::pair{groupeDebut, debut}, std::pair{groupeFin, fin}}) {
                EtiquetteBord e;
                e.groupe = groupe;
                e.position = groupe <= 1 ? q.y() : q.x();
                e.point = c.point;
                e.second = c.second;
                groupes[static_cast<size_t>(groupe)].push_back(e);
            }
        }

    const QString policeSymboles = NomFonteSymboles;
    const float taille = s.Font().Size;
    const float base = taille * static_cast<float>(EchelleEtiquettes(tailleGlyphes));
    for (size_t k = 0; k < groupes.size(); ++k) {
        auto& groupe = groupes[k];
        // Crowded edges keep only the labels of the points' own curves (a pair's point against
        // itself); the top and bottom edges with too many labels get none.
        if (groupe.size() > 50 && k != 5) {
            std::erase_if(groupe, [](const EtiquetteBord& e) { return e.second != e.point; });
        }
        if ((k == 2 || k == 3) && groupe.size() > 40) continue;
        std::stable_sort(groupe.begin(), groupe.end(),
                         [](const EtiquetteBord& a, const EtiquetteBord& b) { return a.position < b.position; });
        // The labels along the sides stand a fiftieth of the width apart (in the units down that
        // look as long), those along the top and the bottom and the natal points' a fiftieth of
        // the extent they stand along; the midpoints' closer along the sides and wider along the
        // top and the bottom.
        double ecart = k <= 1 ? 0.02 * std::fabs(largeurZone) * rapport
                       : k == 4 && datesHorizontales ? 0.02 * std::fabs(hauteurZone)
                                                     : 0.02 * std::fabs(largeurZone);
        if (milieux && k <= 1) ecart *= 0.8;
        if (milieux && (k == 2 || k == 3)) ecart *= 1.5;
        std::vector<double> positions;
        for (const auto& e : groupe) positions.push_back(e.position);
        const std::vector<double> placees = k == 5 ? positions : RepartirPositions(positions, ecart);
        // The natal aspects' labels step along the plot from its start edge, and start again
        // before they would pass its extent less three labels.
        const double pasAspects = datesHorizontales ? t.largeurEtiquettes : t.hauteurEtiquettes;
        const double etendue = datesHorizontales ? t.largeur : t.hauteur;
        const double premierDecalage = datesHorizontales ? 2 * pasAspects : pasAspects;
        double decalage = premierDecalage - pasAspects;
        for (size_t i = 0; i < groupe.size(); ++i) {
            EtiquetteBord& e = groupe[i];
            e.placee = placees[i];
            switch (k) {
            case 0:
                e.texte = {t.x1 + t.largeurEtiquettes + 0.33 * t.margeX, e.placee};
                e.debutTrait = {t.gauche, e.position};
                e.finTrait = {t.x1 + t.largeurEtiquettes + 0.66 * t.margeX, e.placee};
                break;
            case 1:
                e.texte = {t.x2 - 0.33 * t.margeX, e.placee};
                e.debutTrait = {t.droite, e.position};
                e.finTrait = {t.x2 - 0.66 * t.margeX, e.placee};
                break;
            case 2:
                e.texte = {e.placee, t.y1 + t.hauteurEtiquettes + 0.33 * t.margeY};
                e.debutTrait = {e.position, t.haut};
                e.finTrait = {e.placee, t.y1 + t.hauteurEtiquettes + 0.66 * t.margeY};
                break;
            case 3:
                e.texte = {e.placee, t.y2 - 0.33 * t.margeY};
                e.debutTrait = {e.position, t.bas};
                e.finTrait = {e.placee, t.y2 - 0.66 * t.margeY};
                break;
            case 5:
                decalage += pasAspects;
                if (decalage > etendue - 3 * pasAspects) decalage = premierDecalage;
                e.texte = datesHorizontales ? QPointF(t.gauche + decalage, e.position)
                                            : QPointF(e.position, t.haut + decalage);
                break;
            default:
                // A natal point's line, labelled in the label band.
                if (datesHorizontales) {
                    e.texte = {t.x1 + 0.3 * t.largeurEtiquettes, e.placee};
                    e.debutTrait = {t.x1 + 0.6 * t.largeurEtiquettes, e.placee};
                    e.finTrait = {t.x1 + t.largeurEtiquettes, e.position};
                } else {
                    e.texte = {e.placee, t.y1 + 0.3 * t.hauteurEtiquettes};
                    e.debutTrait = {e.placee, t.y1 + 0.6 * t.hauteurEtiquettes};
                    e.finTrait = {e.position, t.y1 + t.hauteurEtiquettes};
                }
                break;
            }
            const int32_t couleur = k == 5 ? Voisin::CouleurGrisFonce() : CouleurCourbe(e.point);
            if (k != 5)
                s.Line(static_cast<float>(e.debutTrait.x()), static_cast<float>(e.debutTrait.y()),
                       static_cast<float>(e.finTrait.x()), static_cast<float>(e.finTrait.y()), couleur);
            const bool paire = k != 5 && e.second != -1 && e.second != e.point;
            const TexteEtiquette texte = k == 5 ? TexteAspectNatal(e.point, e.second)
                                         : paire ? TexteDeLaPaire(e.point, e.second)
                                                 : TexteDuPoint(e.point);
            s.Font().Name = texte.symbole ? policeSymboles : QStringLiteral("Arial");
            // A point's glyph stands at seven tenths of the labels' size, its name (or a text of
            // more than four characters) at half; a point's own curve among the midpoints at half,
            // the axes at three quarters.
            const double facteur = k == 5 || paire ? 1.0
                                   : e.second == e.point ? (e.point == 19 || e.point == 20 ? 0.75 : 0.5)
                                   : texte.texte.size() > 4 ? 0.5
                                   : texte.symbole ? 0.7 : 0.5;
            s.Font().Size = base * static_cast<float>(facteur);
            s.SetForeColor(couleur);
            s.SetCurrentX(static_cast<float>(e.texte.x() - s.TextWidth(texte.texte) / 2));
            s.SetCurrentY(static_cast<float>(e.texte.y() - s.TextHeight(texte.texte) / 2));
            s.Print(texte.texte);
            g.etiquettes.push_back(e);
        }
    }
    s.Font().Name = QStringLiteral("Arial");
    s.Font().Size = taille;
    s.SetForeColor(0);
}

}  // namespace GraphicEphemeris
