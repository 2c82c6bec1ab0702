#include "ephemeris/TableauPositions.h"

#include "core/SortieTableau.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PositionsJour.h"

namespace EpGenEphUser {

int EcrireTableauPositions(const QDate& debut, const QDate& fin)
{
    static const char* const kEntetes[] = {"Date", "TS 0h", "Soleil", "Lune", "Mercure", "Vénus", "Mars",
                                           "Jupiter", "Saturne", "Uranus", "Neptune", "Pluton", "NoeudVrai",
                                           "ApogeeVrai", "NoeudMoyen", "ApogeeMoyen", "Cérès", "Chiron", "Lune 12h"};
    std::vector<int16_t> codes(1 + 18 + 10, 2);
    GestionGrille::DefinirColonnes(codes);
    GestionGrille::OuvrirTableau(QStringLiteral("Ephémérides"));
    for (const char* e : kEntetes) GestionGrille::AjouterCelluleTexte(QString::fromUtf8(e));
    for (int ligne = 1; ligne <= 10; ++ligne)
        GestionGrille::AjouterCelluleTexte(QStringLiteral("Décl ") + QString::fromUtf8(kEntetes[ligne + 1]), ligne == 10);

    const int16_t zodiaque = ZodiaqueEphemeride, page = ChoixPageEph, calendrier = CalendrierEphemerides;
    const int16_t modeDeltaT = ModeDeltaTEph;
    ZodiaqueEphemeride = 0;
    ChoixPageEph = 1;
    CalendrierEphemerides = 0;
    ModeDeltaTEph = 1;
    DemiPageEph = 0;
    int jours = 0;
    for (QDate mois(debut.year(), debut.month(), 1); mois < fin; mois = mois.addMonths(1)) {
        CalculerMoisDe(mois.year(), mois.month());
        for (QDate d = mois; d.month() == mois.month() && d < fin; d = d.addDays(1)) {
            if (d < debut) continue;
            const size_t j = static_cast<size_t>(d.day());
            GestionGrille::AjouterCelluleTexte(d.toString(Qt::ISODate));
            GestionGrille::AjouterCelluleTexte(QString::number(PositionsJour[j][0][0], 'f', 6));
            for (size_t ligne = 1; ligne <= 17; ++ligne) {
                const double v = PositionsJour[j][ligne][0];
                GestionGrille::AjouterCelluleTexte(v == kSansPositionEph ? QString() : QString::number(v, 'f', 5));
            }
            for (size_t ligne = 1; ligne <= 10; ++ligne)
                GestionGrille::AjouterCelluleTexte(QString::number(DeclinaisonsJour[j][ligne][0], 'f', 5), ligne == 10);
            ++jours;
        }
    }
    GestionGrille::TerminerTableau();
    ZodiaqueEphemeride = zodiaque;
    ChoixPageEph = page;
    CalendrierEphemerides = calendrier;
    ModeDeltaTEph = modeDeltaT;
    return jours;
}

}  // namespace EpGenEphUser
