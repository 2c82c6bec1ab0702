// The day numbers of the monthly aspectarian as the printed page shows them: in each of the grid's
// columns the first entry shows its day, an entry of the day written above it shows none, and a
// day that goes on in the next column shows its number again there. Read back from the page, the
// entries under each day number are the events of that day of the month.

#include "EnvironnementEphemerides.h"
#include "ephemeris/Aspectarian.h"
#include "ephemeris/CadresPage.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

namespace essai_aspectarian_jours {

namespace {

TEST(AspectarianJours, EachColumnWritesADayOnceAndAgainAtItsTop)
{
    env_ephemerides::Preparer();
    ChoixPageEph = 0;
    CalendrierEphemerides = -1;
    ModeDeltaTEph = 1;
    DemiPageEph = 0;
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);

    // April 2024 starts at Julian day 2460401.5 (0h UT); the events shown, by day of the month.
    std::map<int, int> attendus;
    for (const auto& e : EpGenEphUser::ChargerEvenementsMois(2460401.5, 2460431.5).evenements)
        if (EpGenEphUser::SymboleEvenement(e.evenement) != 0)
            ++attendus[static_cast<int>(std::floor(e.date - 2460401.5)) + 1];

    // The entries of the grid: a time "hh:mm" each, a day number on the same line or none.
    const EpObjAff::CadrePage grille = EpObjAff::CadresPage[6];
    const double colonne = grille.Largeur / 7;
    const QRegularExpression heure(QStringLiteral("^\\d\\d:\\d\\d$")), jour(QStringLiteral("^\\d{1,2}$"));
    struct Ligne {
        double y;
        int jour = 0;
    };
    // Texts by line (y in tenths of a unit), in order across.
    std::map<long, std::map<double, QString>> parLigne;
    for (const auto& p : surface.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte || p.debut.y() < grille.Haut + grille.HauteurEntete ||
            p.debut.y() > grille.Haut + grille.Hauteur || p.debut.x() < grille.Gauche)
            continue;
        if (heure.match(p.texte).hasMatch() || jour.match(p.texte).hasMatch())
            parLigne[std::lround(p.debut.y() * 10)][p.debut.x()] = p.texte;
    }
    // Each time belongs to the column it stands in; a day number just before it is its day.
    std::map<int, std::map<long, Ligne>> colonnes;   // column, then line
    for (const auto& [y, textes] : parLigne) {
        int jourAvant = 0;
        for (const auto& [x, t] : textes) {
            if (jour.match(t).hasMatch()) {
                jourAvant = t.toInt();
                continue;
            }
            Ligne& l = colonnes[static_cast<int>((x - grille.Gauche) / colonne)][y];
            l.y = y / 10.0;
            l.jour = jourAvant;
            jourAvant = 0;
        }
    }
    ASSERT_EQ(colonnes.size(), 7u);
    std::map<int, int> lus;
    int total = 0;
    for (const auto& [c, lignes] : colonnes) {
        SCOPED_TRACE(c);
        int courant = 0;
        for (const auto& [cle, l] : lignes) {
            if (courant == 0) { EXPECT_NE(l.jour, 0) << "the first entry of a column shows its day"; }
            if (l.jour != 0) {
                EXPECT_GT(l.jour, courant) << "a day is written once in a column";
                courant = l.jour;
            }
            ++lus[courant];
            ++total;
        }
    }
    EXPECT_EQ(lus, attendus);
    EXPECT_GT(total, 200);
    // At least one day runs on from the foot of a column to the top of the next one.
    int suites = 0;
    for (int c = 1; c < 7; ++c) {
        const auto& avant = colonnes[c - 1];
        int dernier = 0;
        for (const auto& [cle, l] : avant)
            if (l.jour != 0) dernier = l.jour;
        if (colonnes[c].begin()->second.jour == dernier) ++suites;
    }
    EXPECT_GE(suites, 1);
}

}  // namespace

}  // namespace essai_aspectarian_jours
