// The present moment put into a chart slot is the universal instant of the system clock, whatever
// the computer's own time zone and the usual place's offset.

#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "options/Options.h"
#include "shell/CopiesSlots.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include "charts/MenusSaisie.h"
#include "shell/InstallationMenusSaisie.h"

namespace essai_moment_present {

namespace {

TEST(MomentPresent, TheSlotHoldsTheUniversalInstantWhateverTheUsualOffset)
{
    const auto options = OptStr;
    const auto simples = OptSimple;
    struct Cas { QDateTime instant; float decalageHabituel; double heureUT; };
    const Cas cas[] = {
        {QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC), 1.0f, 10.0},
        {QDateTime(QDate(2024, 7, 1), QTime(12, 0), QTimeZone(2 * 3600)), -5.0f, 10.0},
        {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30), Qt::UTC), 9.0f, 23.0 + 59.5 / 60.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.instant.toString(Qt::ISODateWithMs).toStdString());
        OptStr[5] = QStringLiteral("UT");
        OptSimple[3] = c.decalageHabituel;
        servicesEntree.InstantPresent = [&c] { return c.instant; };
        int16_t cible = 1, source = 1;
        A2::CopierSaisie(0, cible, source);
        const QDate jour = c.instant.toUTC().date();
        const double attendu =
            GestionDate::JourJ2000(0, float(jour.day()), float(jour.month()), float(jour.year())) + c.heureUT / 24.0;
        EXPECT_NEAR(JourJulienSlot[1], attendu, 0.5 / 86400.0);
        EXPECT_EQ(SansHeureSlot[1], 0);
    }
    servicesEntree.InstantPresent = nullptr;
    OptStr = options;
    OptSimple = simples;
}

}  // namespace

namespace {

// The entry menus reach the chart list of a level's file, the name search and the chart browser
// through the start-up's hooks; a level without a chart file has no next chart.
TEST(ServicesMenusSaisieDemarrage, TheFileListTheNameSearchAndTheBrowserAreInstalled)
{
    ServicesMenusSaisie = ServicesMenusSaisieType{};
    InstallerServicesMenusSaisie();
    ASSERT_TRUE(ServicesMenusSaisie.ListerNomsFichier && ServicesMenusSaisie.ChercherNom && ServicesMenusSaisie.CarteSuivante);
    FormulaireSaisie = EtatFormulaireSaisie{};
    EXPECT_FALSE(ServicesMenusSaisie.CarteSuivante(0));
    ServicesMenusSaisie = ServicesMenusSaisieType{};
}

}  // namespace

}  // namespace essai_moment_present
