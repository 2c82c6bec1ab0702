#include "predictive/ListeResultats.h"

#include "core/CartesSlots.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"

#include <algorithm>
#include <cmath>

namespace DAT1 {

namespace {

QString NomCible(int16_t code)
{
    if (code >= 0 && code <= 46) return GestionOptions::NomPoint(code);
    if (code >= -34 && code <= -23) return GestionOptions::NomSigne(int16_t(code + 34));
    if (code >= -22 && code <= -11) return QString::number(code + 23);
    return QString();
}

// The date and the time (UT) to the minute: "25.01.2024 06:00" in the user's date order.
QString TexteDate(double jour)
{
    const double minutes = std::round((jour + 0.5) * 1440);
    const double midi = std::floor(minutes / 1440);   // noon of the civil day, as a day number
    const int m = int(minutes - midi * 1440);
    return MiseEnForme::FormatDate(4, 2, CalendrierSlot[0], midi) +
           QStringLiteral(" %1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

void ListerResultats(std::vector<EnregistrementDate> r)
{
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    GestionGrille::InitColonnesTableau(4, 0, 0);
    GestionGrille::OuvrirTableau(Ressources::Texte(1818));
    for (const EnregistrementDate& e : r) {
        GestionGrille::AjouterCelluleTexte(TexteDate(e.date1));
        GestionGrille::AjouterCelluleTexte(GestionOptions::NomPoint(e.Mobile()));
        GestionGrille::AjouterCelluleTexte(e.Libelle().trimmed());
        const bool station = e.evenement == 98 || e.evenement == 99;
        GestionGrille::AjouterCelluleTexte(station ? QString() : NomCible(e.Cible()), true);
    }
    GestionGrille::TerminerTableau();
}

}  // namespace DAT1
