/*
 * Writes two kinds of table through the grid output, in the same order: column codes, title,
 * heading cells, data cells row by row, then the end of the table. The day table has the month
 * calculation fill shared arrays and copies them out by day of the month, with the page settings
 * forced meanwhile and put back afterwards. The house table computes each row directly from the
 * settings it is given. The flag on the last cell of a row closes that row, so the cells must
 * match the number of column codes.
 */
#include "ephemeris/TableauPositions.h"

#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/TableMaisons.h"
#include "options/GestionOptionsNoms.h"

#include <QStringList>

#include <cmath>

namespace EpGenEphUser {

int EcrireTableauPositions(const QDate& debut, const QDate& fin)
{
    // The headings in the language of the texts: the date, the sidereal time at 0h, the names of
    // the seventeen rows (the planets as the options name them, the lunar points, Ceres and Chiron by
    // their texts, the Moon at 12h), then the declinations of the Sun to Pluto.
    QStringList noms;
    for (int16_t p = 0; p <= 9; ++p) noms << GestionOptions::NomPoint(p);
    for (const int32_t t : {1012, 1014, 1013, 1029, 1018, 1017}) noms << Ressources::TextePartie(t, 1);
    noms << GestionOptions::NomPoint(1) + QStringLiteral(" 12h");
    // One date, the sidereal time with the seventeen rows, and ten declinations: 29 columns.
    std::vector<int16_t> codes(1 + 18 + 10, 2);
    GestionGrille::DefinirColonnes(codes);
    GestionGrille::OuvrirTableau(Ressources::Texte(4726));
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1536));
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(5231) + QStringLiteral(" 0h"));
    for (const QString& n : std::as_const(noms)) GestionGrille::AjouterCelluleTexte(n);
    // The first ten names are the planets in order, so they serve again for the declinations.
    for (int ligne = 0; ligne < 10; ++ligne)
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(1685) + u' ' + noms[ligne], ligne == 9);

    // The month calculation reads these shared settings, which also drive the pages, so the user's
    // choices are kept for the end.
    const int16_t zodiaque = ZodiaqueEphemeride, page = ChoixPageEph, calendrier = CalendrierEphemerides;
    const int16_t modeDeltaT = ModeDeltaTEph;
    ZodiaqueEphemeride = 0;
    ChoixPageEph = 1;
    CalendrierEphemerides = 0;
    ModeDeltaTEph = 1;
    DemiPageEph = 0;
    int jours = 0;
    // Each month is computed whole from its first day, and days outside the span are skipped. From
    // 15 January to 2 March, March gives only its first day; an empty span leaves the headings and
    // returns 0.
    for (QDate mois(debut.year(), debut.month(), 1); mois < fin; mois = mois.addMonths(1)) {
        CalculerMoisDe(mois.year(), mois.month());
        for (QDate d = mois; d.month() == mois.month() && d < fin; d = d.addDays(1)) {
            if (d < debut) continue;
            const size_t j = static_cast<size_t>(d.day());
            GestionGrille::AjouterCelluleTexte(d.toString(Qt::ISODate));
            GestionGrille::AjouterCelluleTexte(QString::number(PositionsJour[j][0][0], 'f', 6));
            for (size_t ligne = 1; ligne <= 17; ++ligne) {
                const double v = PositionsJour[j][ligne][0];
                // A row without a position still gets an empty cell, so the later columns stay in
                // place.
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

namespace EpGenTable {

int EcrireTableMaisons(const Table& table)
{
    constexpr double kDeg = M_PI / 180;
    std::vector<int16_t> codes(1 + 1 + 13 + 1, 2);
    GestionGrille::DefinirColonnes(codes);
    GestionGrille::OuvrirTableau(Ressources::Texte(4727) + u' ' +
                                 GestionOptions::NomSystemeMaisons(table.systeme, true));
    GestionGrille::AjouterCelluleTexte(GestionOptions::AbreviationPoint(19));
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1660));
    for (int c = 1; c <= 12; ++c) GestionGrille::AjouterCelluleTexte(QString::number(c));
    GestionGrille::AjouterCelluleTexte(GestionOptions::AbreviationPoint(20));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("MC < 0"), true);
    for (int mc = 0; mc < 360; ++mc) {
        // The rows step by the MC's longitude, while the cusps need its right ascension. At 15° an
        // hour, an MC of 90° gives 6.000000 hours.
        const double ramc = AscensionDroiteLongitude(mc * kDeg, table.obliquite);
        const LigneTable ligne =
            CalculerCuspidesTable(table.systeme, table.polaire, table.latitude, ramc, table.obliquite);
        GestionGrille::AjouterCelluleTexte(QString::number(mc));
        GestionGrille::AjouterCelluleTexte(QString::number(ramc / kDeg / 15, 'f', 6));
        // Entry 12, the Ascendant, follows the cusps; entry 13, the IC, is left out because the
        // first column gives the MC.
        for (size_t c = 0; c < 13; ++c)
            GestionGrille::AjouterCelluleTexte(QString::number(ligne.cuspides[c] / kDeg, 'f', 5));
        GestionGrille::AjouterCelluleTexte(ligne.mcSousHorizon ? QStringLiteral("1") : QStringLiteral("0"), true);
    }
    GestionGrille::TerminerTableau();
    return 360;
}

}  // namespace EpGenTable
