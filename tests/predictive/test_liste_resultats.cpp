// The list of the results of a date search, written through the table output: one row an
// event, in date order, with the texts the user reads.
#include "common/LangueChargee.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "predictive/ListeResultats.h"

#include <gtest/gtest.h>

namespace {

EnregistrementDate Evenement(double jour, int16_t mobile, int16_t cible, int16_t code, const char* libelle)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(cible + 48);
    e.evenement = code;
    e.DefinirLibelle(QString::fromUtf8(libelle));
    return e;
}

TEST(ListeResultats, EachEventIsARowInDateOrderWithItsPointsAndItsMark)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    // Day numbers count from 2000-01-01 12h UT (JD 2451545.0); JD 2460310.5 is 2024-01-01 0h.
    // 8790.25 is JD 2460335.25, 2024-01-25 at 18h; 8800.5 is 2024-02-05 at 0h; 8849.99999 is a
    // second before 2024-03-25 12h, shown at the minute it rounds to.
    DAT1::ListerResultats({Evenement(8800.5, 6, 3, 4, " Car"), Evenement(8790.25, 0, -33, -33, "...D"),
                           Evenement(8849.99999, 2, 98, 98, " R")});
    const auto& m = GestionGrille::Memoire();
    ASSERT_TRUE(m.termine);
    ASSERT_EQ(m.lignes.size(), 3u);
    const char* attendu[3][4] = {
        {"25.01.2024 18:00", "Soleil", "...D", "Taureau"},
        {"05.02.2024 00:00", "Saturne", "Car", "Vénus"},
        {"25.03.2024 12:00", "Mercure", "R", ""},
    };
    for (size_t l = 0; l < 3; ++l)
        for (size_t c = 0; c < 4; ++c) EXPECT_EQ(m.Texte(l, c), QString::fromUtf8(attendu[l][c])) << l << " " << c;
}

}  // namespace
