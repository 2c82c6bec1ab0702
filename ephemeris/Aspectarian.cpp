#include "ephemeris/Aspectarian.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "predictive/Transits.h"
#include "predictive/TransitsProgramme.h"

#include <algorithm>
#include <cmath>

namespace EpGenEphUser {

namespace {
constexpr double kJ2000 = 2451545.0;
}

bool GenererAspectarian(double debut, double fin)
{
    EvenementsAspectarian.clear();
    DebutAspectarian = debut;
    FinAspectarian = fin;
    double premier = 0, dernier = 0;
    if (!DX::SpanEphemerides(premier, dernier)) return false;
    const double d = debut - kJ2000, f = fin - kJ2000;
    if (d < premier || f > dernier) return false;
    DX::ParametresTransits p;
    p.commande = 113;
    p.debut = d;
    p.fin = f;
    p.mobiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.aspects = {1, 7, 5, 4, 3};
    p.mode = 1;
    p.pas = DX::PasTransits(p.mobiles, 0, false);
    const int16_t commande = CommandeCarte;
    CommandeCarte = 113;
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    CommandeCarte = commande;
    EvenementsAspectarian.reserve(r.enregistrements.size());
    for (const auto& e : r.enregistrements)
        EvenementsAspectarian.push_back({e.date1 + kJ2000, e.Mobile(), e.Cible(), e.evenement});
    // Sorted once for the whole period; every month is then a binary search.
    std::stable_sort(EvenementsAspectarian.begin(), EvenementsAspectarian.end(),
                     [](const EvenementAspectarian& a, const EvenementAspectarian& b) { return a.date < b.date; });
    return true;
}

std::vector<EvenementAspectarian> EvenementsMois(double debut, double fin)
{
    const auto avant = [](const EvenementAspectarian& e, double t) { return e.date < t; };
    const auto a = std::lower_bound(EvenementsAspectarian.begin(), EvenementsAspectarian.end(), debut, avant);
    const auto b = std::lower_bound(a, EvenementsAspectarian.end(), fin, avant);
    return {a, b};
}

QString TexteEvenement(const EvenementAspectarian& e, double debutMois)
{
    // Glyphs of the symbol font: the planets from code 77, the aspects of codes 1 to 7.
    static const int kAspects[8] = {63, 33, 37, 39, 47, 48, 38, 34};
    const int jour = static_cast<int>(std::floor(e.date - debutMois)) + 1;
    const int aspect = e.evenement >= 1 && e.evenement <= 7 ? kAspects[e.evenement] : 63;
    return QString::number(jour).rightJustified(2, u' ') + QStringLiteral(" ^") + QChar(77 + e.mobile) +
           QStringLiteral("^") + QChar(aspect) + QStringLiteral("^") + QChar(77 + e.cible);
}

}  // namespace EpGenEphUser
