#include "drawing/GraphiqueDates.h"

#include "core/GestionDate.h"
#include "drawing/AxeTemps.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <cmath>

namespace TT {

namespace {

constexpr int32_t kGrisClair = 0xC0C0C0;

// Each component 255 - (255 - c) / 20: the colour of a bar's inside.
int32_t Nuancer(int32_t c)
{
    auto composante = [&](int decalage) { return (255 - (255 - ((c >> decalage) & 0xFF)) / 20) << decalage; };
    return composante(0) | composante(8) | composante(16);
}

// One row: the records of one event (same moving points, target and event code), in date order.
struct Ligne {
    std::vector<const EnregistrementDate*> occurrences;
};

}  // namespace

GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      double debut, double fin, int page, int16_t calendrier)
{
    GraphiqueDatesResultat r;
    const double duree = fin - debut;
    s.SetDrawStyle(0);
    s.Font().Name = QStringLiteral("Arial");
    s.Font().Size = 10;
    const float h = float(std::abs(s.TextHeight(QStringLiteral("X"))));
    const float wX = float(std::abs(s.TextWidth(QStringLiteral("X"))));
    const float m = 10;
    const float gauche = s.ScaleLeft(), haut = s.ScaleTop();
    const float droite = gauche + s.ScaleWidth(), bas = haut + s.ScaleHeight();
    const float yT = haut + m, yB = bas - m;
    const float xL = gauche + m, xR = droite - m;
    const float Lz = 0.1f * (xR - xL), Ls = xR - xL - Lz;
    const float y0 = yT + 1.5f * h;
    auto x = [&](double d) { return float(xL + Lz + Ls * (std::clamp(d, debut, fin) - debut) / duree); };

    // The rows, in the order of their first record by date.
    std::vector<const EnregistrementDate*> tries;
    for (const EnregistrementDate& e : enregistrements) tries.push_back(&e);
    std::stable_sort(tries.begin(), tries.end(), [](auto* a, auto* b) { return a->date1 < b->date1; });
    std::vector<Ligne> lignes;
    for (const EnregistrementDate* e : tries) {
        if (e->Mobile() == 999) continue;
        auto meme = std::find_if(lignes.begin(), lignes.end(), [&](const Ligne& l) {
            const EnregistrementDate* p = l.occurrences.front();
            return p->mobile == e->mobile && p->cible == e->cible && p->evenement == e->evenement;
        });
        if (meme == lignes.end()) lignes.push_back({{e}});
        else meme->occurrences.push_back(e);
    }
    const int parPage = std::max(1, int((yB - y0) / h));
    r.pages = std::max(1, int((lignes.size() + size_t(parPage) - 1) / size_t(parPage)));
    page = std::clamp(page, 1, r.pages);

    float y = y0;
    const size_t premiere = size_t(page - 1) * size_t(parPage);
    for (size_t i = premiere; i < lignes.size() && i < premiere + size_t(parPage); ++i) {
        const Ligne& l = lignes[i];
        const EnregistrementDate& e = *l.occurrences.front();
        // The label, right-aligned at the end of the label zone: the moving points, then the target.
        const int16_t cible = e.Cible();
        const bool sansCible = e.cible[0] == 0 || (cible >= -34 && cible <= -11) || (cible >= 92 && cible <= 111);
        QString libelle = DAT1::TexteNomEvenement(false, e.mobile).Texte;
        if (!sansCible) libelle += u' ' + DAT1::TexteNomEvenement(false, e.cible).Texte;
        s.Font().Size = 10;
        s.SetForeColor(0);
        s.SetCurrentX(float(xL + Lz - wX / 2 - std::abs(s.TextWidth(libelle))));
        s.SetCurrentY(y);
        s.Print(libelle);
        s.Line(xL + Lz, y + 0.9f * h, xR, y + 0.9f * h, kGrisClair);
        for (const EnregistrementDate* o : l.occurrences) {
            const double fin1 = (o->date2 == 0 || o->date2 == kDateIndefinie) ? o->date1 : o->date2;
            float xS = x(o->date1), xE = x(std::max(o->date1, fin1));
            // A single date: a mark one text width wide centred on its date.
            if (xE - xS < 2) {
                xS -= wX / 4;
                xE += wX / 4;
            }
            const int32_t couleur = 0x800000;
            s.Line(xS, y + 0.1f * h, xE, y + 0.9f * h, Nuancer(couleur), GenreLigne::BoitePleine);
            s.Line(xS, y + 0.1f * h, xE, y + 0.9f * h, couleur, GenreLigne::Boite);
            const QString texte = DAT1::TexteValeurEvenement(*o, 0);
            if (!texte.isEmpty() && xE - xS >= 20) {
                s.Font().Size = 8;
                s.SetCurrentX(float((xS + xE) / 2 - std::abs(s.TextWidth(texte)) / 2));
                s.SetCurrentY(y + 0.1f * h);
                s.Print(texte);
            }
        }
        y += h;
        ++r.lignes;
    }

    // The time axis under the rows.
    GestionDate::GetDat0(2, calendrier, debut);
    const float jour = float(2 * std::floor((JourDat - 1) / 2) + 1);
    const QString legende = PasGraduationTemps(jour, MoisDat, AnneeDat, duree);
    CadreAxeTemps c;
    c.horizontal = true;
    c.gauche = xL;
    c.largeurLibelles = Lz;
    c.droite = xR;
    c.longueurX = xR - xL - Lz;
    c.haut = yT;
    c.zoneHaut = h;
    c.bas = y + h / 2;
    c.longueurY = c.bas - c.haut - c.zoneHaut;
    TracerAxeTemps(s, c, legende, debut, fin, calendrier, OptInt[277] == 1, OptCouleur[180]);
    return r;
}

}  // namespace TT
