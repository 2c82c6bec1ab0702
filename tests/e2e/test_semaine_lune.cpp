// The Moon of the week (Transits > "Astro-Hebdo"), from the menu with its parameters dialog
// accepted: the wheel shows the Moon at each of the seven moments, each glyph where the Moon stood
// then and captioned with its day, in the order of the days. The ring is not spread, so each glyph
// stands at its own longitude; a glyph left where the last spread ring of that slot had put its point
// (a solar arc, a transit chart) showed the days at places the Moon never reached.
//
// Reference: astronomy-engine 2.1.19, EclipticGeoMoon (the Moon's apparent longitude of date) at
// 04:00 UT on 20 to 26 December 2026.
#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/ValeursSpeciales.h"
#include "drawing/ZonesClic.h"
#include "windows/FrmPostMenu.h"

#include <algorithm>
#include <cmath>

namespace essai_semaine_lune {

namespace {

// The angle of a click zone about the wheel's centre, in degrees, on a picture whose scale units
// are not as tall as they are wide (ex, ey: the widest reach of the sign glyphs each way, which
// stand at 15 degrees past each quarter both ways).
double Angle(int x, int y, double ex, double ey) { return std::atan2(y / ey, x / ex) * 180.0 / M_PI; }

double Ecart(double a, double b) { return std::remainder(a - b, 360.0); }

constexpr double kLunes[7] = {34.374, 48.686, 63.450, 78.557, 93.848, 109.140, 124.253};

using SemaineLune = ProgrammeEssai;

}  // namespace

TEST_F(SemaineLune, EachDaysMoonStandsWhereTheMoonWas)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        // A transit chart first: its ring of slot 2 is spread, the weekly ring is not.
        OptInt[72] = 1;
        OptInt[73] = 1;
        OptInt[74] = 7;
        JourJulienSlot[1] = 9849.5 + 4.0 / 24;   // 20 December 2026, 04:00 UT
        Veilleur veilleur(OkParametresCarte());
        QAction* transits = ActionCommande(fenetre.menuBar(), 74);
        ASSERT_NE(transits, nullptr);
        transits->trigger();
        QApplication::processEvents();
        JourJulienSlot[1] = 9849.5 + 4.0 / 24;
        QAction* semaine = ActionCommande(fenetre.menuBar(), 33);
        ASSERT_NE(semaine, nullptr);
        ASSERT_TRUE(semaine->isEnabled());
        semaine->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const auto& z = Visual::ZonesClic;
        double ex = 0, ey = 0;
        for (size_t s = 0; s < 12; ++s) {
            ex = std::max(ex, std::abs(double(z.signesX[s][0])));
            ey = std::max(ey, std::abs(double(z.signesY[s][0])));
        }
        ASSERT_GT(ex * ey, 0) << "no zodiac drawn";
        // The wheel's turn: the zodiac runs from Aries to Taurus one way or the other.
        const double aries = Angle(z.signesX[0][0], z.signesY[0][0], ex, ey);
        const double sens = Ecart(Angle(z.signesX[1][0], z.signesY[1][0], ex, ey), aries) > 0 ? 1.0 : -1.0;
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(TableValeursSpeciales[size_t(k)], 9849.5 + 4.0 / 24 + k, 1e-6);
            EXPECT_NEAR(LongitudePoint[2][size_t(k)] / FC::Degre, kLunes[k], 0.02);
            const int x = z.lunaisonsX[size_t(k + 1)][0], y = z.lunaisonsY[size_t(k + 1)][0];
            ASSERT_TRUE(x != 0 || y != 0) << "no glyph drawn for the day";
            // The sign glyph stands in the middle of its sign, 15 degrees past its start.
            const double longitude = std::fmod(sens * Ecart(Angle(x, y, ex, ey), aries) + 15.0 + 720.0, 360.0);
            EXPECT_NEAR(Ecart(longitude, kLunes[k]), 0.0, 1.0) << longitude;
        }
    });
}

}  // namespace essai_semaine_lune
