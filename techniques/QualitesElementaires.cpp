/*
 * Fills one report table in two parts: a row of quality totals for each point shown, then ranked
 * bars for the elements and for the strength-weighted qualities. QualitesElementaires opens the
 * frame, has the strengths computed, lets CalculerBilan gather the figures in one pass, and then
 * only ranks and formats them. The strengths must come first, since CalculerBilan reads them from
 * ForcesPlanetes.
 */
#include "techniques/QualitesElementaires.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/TableIndienne.h"

#include <algorithm>
#include <cmath>

namespace Sebrin {

namespace {

// Each row adds up to 4, so a sign and a house together spread 8 over the four qualities; a hot +
// cold of 6 thus leaves 2 for dry + moist.
constexpr int kPoids[4][4] = {{3, 0, 1, 0}, {0, 1, 3, 0}, {1, 0, 0, 3}, {0, 3, 0, 1}};

// The second modulo keeps the result in 0..3 for a negative number too: -1 gives -1, then 3.
int ElementSigne(double longitude) { return ((I8::SigneDeLongitude(longitude) % 4) + 4) % 4; }

int ElementMaison(int16_t slot, double longitude)
{
    const int16_t h = I8::MaisonDeLongitude(slot, false, 0, longitude);
    return (((h - 1) % 4) + 4) % 4;
}

TypCelluleTableau Cellule(const QString& texte, int32_t couleur = -1)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    if (couleur >= 0) c.Couleur = couleur;
    return c;
}

}  // namespace

std::array<int, 4> TotauxQualites(int elementSigne, int elementMaison)
{
    std::array<int, 4> t{};
    // A fire sign (0) with a water house (3) adds 3 0 1 0 and 0 3 0 1, which makes 3 3 1 1.
    for (int e : {elementSigne, elementMaison})
        for (size_t k = 0; k < 4; ++k) t[k] += kPoids[e & 3][k];
    return t;
}

QString TexteQualites(const std::array<int, 4>& totaux, const std::array<QString, 4>& noms)
{
    // This exchange sort is not stable, and the order of ties depends on it: an air sign in an air
    // house totals 2 0 0 6 and comes out as moist, hot, dry, cold. A stable sort would put cold
    // before dry.
    std::array<int, 4> ordre{0, 1, 2, 3};
    for (size_t j = 0; j < 3; ++j)
        for (size_t k = j + 1; k < 4; ++k)
            if (totaux[size_t(ordre[j])] < totaux[size_t(ordre[k])]) std::swap(ordre[j], ordre[k]);
    QStringList items;
    for (int q : ordre) {
        const int v = totaux[size_t(q)];
        items << noms[size_t(q)] + u':' + QString::number(v) + (v > 0 ? QStringLiteral("/4") : QString());
    }
    const QString sep = QStringLiteral(",  ");
    if (totaux[0] + totaux[1] == 6 || totaux[2] + totaux[3] == 6)
        return u'[' + items[0] + sep + items[1] + u']' + sep + items[2] + sep + items[3];
    return items.join(sep);
}

// Expects a valid slot whose positions, houses and strengths are already in place; the slot
// indexes the arrays directly.
Bilan CalculerBilan(int16_t s)
{
    Bilan b;
    const auto longitude = [s](int16_t p) { return LongitudePoint[size_t(s)][size_t(p)]; };
    // The ruler of the Ascendant counts once more in both groups.
    const I8::Paire asc = I8::MaitresDuSigne(27, I8::kSansSigne, longitude(20));
    // The second ruler serves only when the first is negative. The extra count is given even when
    // the ruler is not among the points shown.
    const int16_t maitre = asc.premier >= 0 ? asc.premier : asc.second;
    if (maitre >= 0 && maitre <= 46) {
        b.comptes[size_t(ElementSigne(longitude(maitre)))] += 1;
        b.comptes[size_t(4 + ElementMaison(s, longitude(maitre)))] += 1;
    }
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, s, p, 1) || I8::EstAngle(p)) continue;
        const int e[2] = {ElementSigne(longitude(p)), ElementMaison(s, longitude(p))};
        if (I8::EstPlanete(p)) {
            // The weights of an element add up to 4, so after this division a planet adds exactly
            // its strength to each group: a strength of 8 in fire gives 6 to hot and 2 to dry.
            const float d = ForcesPlanetes[size_t(s)][size_t(p)] / 4;
            for (size_t g = 0; g < 2; ++g) {
                b.comptes[4 * g + size_t(e[g])] += I8::EstLuminaire(p) ? 2 : 1;
                for (size_t k = 0; k < 4; ++k) b.sommes[4 * g + k] += float(kPoids[e[g]][k]) * d;
            }
        }
        // Points that are not planets get a line as well, but leave the counts and the sums
        // untouched.
        b.lignes.push_back({p, TotauxQualites(e[0], e[1])});
    }
    return b;
}

void QualitesElementaires()
{
    Ancien::CadreRapport cadre(true, 3, true, true);
    const int16_t s = cadre.Slot();
    const Restaurer<int16_t> slot(SlotCourant);
    SlotCourant = s;
    FORCES::ForcesSelonMethode(0);
    const Bilan b = CalculerBilan(s);
    const std::array<QString, 4> qualites{GestionOptions::NomCritere(-5), GestionOptions::NomCritere(-4),
                                          GestionOptions::NomCritere(-3), GestionOptions::NomCritere(-2)};
    Ancien::LigneTableau = Ancien::LigneBaseTableau;
    Ancien::ColonneTableau = 0;
    for (const Bilan::Ligne& l : b.lignes) {
        Ancien::AjouterCellule(HI::CelluleNomPoint(l.point));
        Ancien::AjouterCellule(Cellule(TexteQualites(l.totaux, qualites)), true);
    }
    int maxCompte = 0;
    float maxSomme = 0;
    for (int c : b.comptes) maxCompte = std::max(maxCompte, c);
    for (float v : b.sommes) maxSomme = std::max(maxSomme, v);
    // The sign group alone gives the total for both groups, because each planet adds the same
    // strength by sign and by house. The 1 avoids a division by zero.
    float total = b.sommes[0] + b.sommes[1] + b.sommes[2] + b.sommes[3];
    if (total == 0) total = 1;
    // The first pass shows the element counts, the second the weighted qualities. Each turn of the
    // inner loop takes the largest value left in its group of four; on a tie the lower index comes
    // first.
    for (int passe = 0; passe < 2; ++passe) {
        std::array<double, 8> valeurs{};
        for (size_t i = 0; i < 8; ++i) valeurs[i] = passe == 0 ? double(b.comptes[i]) : double(b.sommes[i]);
        for (int e = 0; e < 8; ++e) {
            const int groupe = e < 4 ? 0 : 4;
            if (e == 0 || e == 4) Ancien::FinLigne();
            int h = 0;
            for (int k = 1; k < 4; ++k)
                if (valeurs[size_t(groupe + k)] > valeurs[size_t(groupe + h)]) h = k;
            const double v = valeurs[size_t(groupe + h)];
            // Nothing to scale by (no planet shown, no strength): the bars stay empty.
            const double maximum = passe == 0 ? double(maxCompte) : double(maxSomme);
            // The maximum spans both groups, so the bars by sign and by house share one scale: 3
            // against a maximum of 7 gives 17.1, hence 17 signs.
            const int barre = maximum > 0 ? std::clamp(int(std::floor(v * 40 / maximum + 0.5)), 0, 40) : 0;
            const QString valeur = passe == 0 ? QString::number(int(v))
                                              : QString::number(int(std::nearbyint(v / double(total) * 100))) + u'%';
            const int32_t couleur = passe == 0 ? OptCouleur[size_t(181 + h)] : OptCouleur[245];
            const QString nom = GestionOptions::NomCritere(int16_t(passe == 0 ? 3 + h : -5 + h));
            const QString libelle = Ressources::Texte(groupe == 0 ? 2376 : 1469) + u' ' + nom;
            Ancien::AjouterCellule(Cellule(libelle, couleur));
            Ancien::AjouterCellule(Cellule(QString(barre, u'='), couleur));
            Ancien::AjouterCellule(Cellule(valeur, couleur), true);
            // Takes the value just shown out of the running for the next turns of its group.
            valeurs[size_t(groupe + h)] = -9999;
        }
    }
}

}  // namespace Sebrin
