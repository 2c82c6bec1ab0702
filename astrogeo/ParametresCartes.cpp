/*
 * Builds the editable settings of one map command from the option arrays, and writes them back
 * when they are accepted. Charger works out which layers, points, presentation and duration the
 * command offers, and must run before the other steps, which work on the lists it fills. Ticks and
 * choices then change this object alone, and ActualiserEtats recomputes the boxes that depend on
 * other choices. Enregistrer finally copies the layers to OptInt, the points to OptStr[22] and the
 * months to OptInt2[52].
 */
#include "astrogeo/ParametresCartes.h"

#include "astro/PointsConfigurables.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <cmath>

namespace ASTROGEO {

namespace {

// `texte` is a resource number and `option` an index into OptInt; `suffixe` tells apart rows that
// share a text, as the four rows of text 2013 do.
struct Couche {
    int32_t texte;
    int16_t option;
    const char* suffixe;
};

// The row order is the order of the boxes. A command without a case gets no layers, so Enregistrer
// then changes no layer option.
std::vector<Couche> CouchesCommande(int16_t commande)
{
    switch (commande) {
    case 299: return {{2077, 147, ""}, {4716, 209, ""}, {1310, 114, ""}};
    case 300:
    case 490:
    case 393: {
        std::vector<Couche> c{{3463, 133, ""}, {3460, 130, ""}, {3462, 132, ""}, {3425, 115, ""},
                              {3461, 131, ""}, {1010, 118, ""}, {1850, 119, ""}, {3458, 125, ""},
                              {3452, 120, ""}, {2077, 147, ""}, {2011, 117, ""}, {1310, 114, ""}};
        return c;
    }
    case 301:
        return {{3459, 125, ""}, {1010, 118, ""}, {1850, 119, ""}, {3455, 127, ""}, {3454, 126, ""}, {3456, 129, ""},
                {2013, 121, " 0"}, {2013, 122, " 1"}, {2013, 123, " 2"}, {2013, 124, " 3"}, {3457, 128, ""},
                {3462, 132, ""}};
    case 403: return {{3104, 164, ""}, {3460, 130, ""}, {3461, 131, ""}, {1010, 118, ""}, {1850, 119, ""}};
    case 404: return {{3459, 125, ""}, {1010, 118, ""}, {1850, 119, ""}};
    case 55:
        return {{3477, 125, ""}, {1010, 118, ""}, {1850, 119, ""}, {2013, 121, " 0"}, {2013, 122, " 1"},
                {2013, 123, " 2"}, {2013, 124, " 3"}, {3457, 128, ""}};
    default: return {};
    }
}

// A point that the map's point list offers.
bool PointOffert(int16_t commande, int16_t p)
{
    if (commande == 299) {
        if (p == 21 || p == 22 || p == 23) return false;
        // The table starts at point 24, so point 46 reads entry 22; testing `p >= 24` first keeps
        // the index from going negative.
        if (p >= 24 && !TablePointsSupplementaires[size_t(p - 24)].Defini) return false;
        if (p >= 24 && GestionListeCarte::EstPointSpecial(false, p)) {
            const GestionListeCarte::LieuPoint l = GestionListeCarte::GetLieuPoint(p);
            if (l.longitude == 0 && l.latitude == 0) return false;
        }
        return true;
    }
    // The motion maps: the points 0 to 18 whose position does not depend on the birth time.
    return p <= 18 && p != 17 && !Voisin::TypeDependDeHeure(p, 0);
}

}  // namespace

void ParametresCarte::Charger(int16_t c)
{
    if (CodeDemarrage == 404 && c == 300) {
        // Start code 404: the celestial map opens the temporal cylinder, over the duration of the
        // forecasts.
        c = 404;
        CommandeCarte = CommandeCourante = CommandePrecedente = 404;
        // Takes effect at once, without waiting for Enregistrer, and must precede the reading of
        // OptInt2[52] into `duree` below.
        OptInt2[52] = OptInt2[55];
    }
    commande = c;
    catalogueVisible = c == 301 || c == 55;
    presentationVisible = c == 299 || c == 300 || c == 393 || c == 490;
    if (presentationVisible) {
        legendesPresentation[0] = Ressources::Texte(c == 299 ? 4146 : 2357);
        legendesPresentation[1] = Ressources::Texte(c == 299 ? 4147 : 2358);
        // Preset to 1, which stands if the call below leaves the choice alone.
        ChoixPresentation = 1;
        GestionOptions::MemoParametresCommande(false, false, c);
        presentation = ChoixPresentation == 0 ? 0 : 1;
    }
    astuce = c == 299 ? QStringLiteral("Z006") : c == 404 ? QStringLiteral("Z008") : QString();
    dureeVisible = c == 403 || c == 404;
    legendeDuree = dureeVisible ? Ressources::Texte(2552) : QString();
    duree = dureeVisible ? QString::number(OptInt2[52]) : QString();
    couches.clear();
    std::vector<Couche> liste = CouchesCommande(c);
    // Start code 1: the celestial map and the sphere offer the inner view.
    if (CodeDemarrage == 1 && (c == 300 || c == 490)) liste.push_back({4152, 165, ""});
    for (const Couche& k : liste) {
        CaseCouche b;
        b.legende = Ressources::Texte(k.texte) + QString::fromLatin1(k.suffixe);
        if (k.option == 117) b.legende += QStringLiteral(", ") + TI::GetLibelleDomitude(1, 4);
        if (c == 404 && k.option == 119) b.legende += u' ' + Ressources::Texte(1938);
        b.option = k.option;
        b.coche = OptInt[size_t(k.option)] != 0;
        // Option 117 depends on OptInt[4] as it is now; ActualiserEtats does not revisit it.
        b.active = !(k.option == 117 && OptInt[4] == 0);
        couches.push_back(b);
    }
    pointsVisible = c == 299 || c == 403 || c == 404;
    points.clear();
    if (pointsVisible) {
        const QString& selection = OptStr[22];
        for (int16_t p = 0; p <= 46; ++p) {
            if (!PointOffert(c, p)) continue;
            CasePoint b;
            b.point = p;
            b.legende = GestionOptions::NomPoint(p);
            // Any character but '2', or a selection too short to reach the point, shows as
            // unticked.
            b.coche = p < selection.size() && selection[p] == u'2';
            points.push_back(b);
        }
    }
    // Rounded up, so the first column takes the odd point: 15 points give 8, leaving 7 for the
    // second.
    premiereDeuxiemeColonne = int((points.size() + 1) / 2);
    ActualiserEtats();
}

// One pass is enough because CouchesCommande lists options 121 to 124 before 128, which is enabled
// only when one of them is ticked. A disabled layer keeps its tick, and Enregistrer still stores
// it.
void ParametresCarte::ActualiserEtats()
{
    bool etoiles = false;
    for (CaseCouche& b : couches) {
        if (b.option >= 121 && b.option <= 124 && b.coche) etoiles = true;
        if (b.option == 128) b.active = etoiles;
        if (commande == 299 && b.option == 147) b.active = presentation != 1;
    }
}

void ParametresCarte::ChoisirPresentation(int16_t p)
{
    presentation = p == 1 ? 1 : 0;
    ActualiserEtats();
}

void ParametresCarte::CocherCouche(size_t i, bool coche)
{
    if (i >= couches.size()) return;
    couches[i].coche = coche;
    ActualiserEtats();
}

void ParametresCarte::CocherPoint(size_t i, bool coche)
{
    if (i < points.size()) points[i].coche = coche;
}

int16_t ParametresCarte::Mois(const QString& texte)
{
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    // Caps the value before the 16-bit conversion: "40000" gives 32767, while "abc" or an empty
    // text gives 12. A result below 1 also becomes 12, as in DureeMouvementJours.
    if (!ok || !std::isfinite(v) || v > 32767) return ok && v > 32767 ? 32767 : 12;
    const int16_t m = Vb::CInt(v);
    return m < 1 ? 12 : m;
}

void ParametresCarte::Enregistrer() const
{
    for (const CaseCouche& b : couches) OptInt[size_t(b.option)] = b.coche ? 1 : 0;
    if (pointsVisible) {
        QString& s = OptStr[22];
        // The string is padded with '0' up to the point's index, so the write stays in range;
        // points that the map doesn't offer keep their character. On the planets-motion map '2'
        // also ends the track after one revolution.
        for (const CasePoint& b : points) {
            while (s.size() <= b.point) s += u'0';
            s[b.point] = b.coche && b.active ? u'2' : u'0';
        }
    }
    if (dureeVisible) OptInt2[52] = Mois(duree);
    // Maps without a presentation choice reset it to 0, so that an earlier map's choice doesn't
    // linger.
    ChoixPresentation = presentationVisible ? presentation : int16_t(0);
}

}  // namespace ASTROGEO
