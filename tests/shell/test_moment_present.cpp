// The present moment put into a chart slot is the universal instant of the system clock, whatever
// the computer's own time zone and the usual place's offset.

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/Saisie.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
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

// A slot reset to the present moment with the usual place's kind "%" (the user gives the standard
// zone, summer time is added) keeps the usual zone that the offset option holds: a later look-up
// of the slot adds summer time to that zone. Where no change of legal time is recent the zone is
// the whole offset (IANA tz database: Asia/Tokyo UT+9 in 2024; Europe/Paris UT+1 on 15 January
// and UT+2 on 15 July 2024).
TEST(MomentPresent, AStandardZoneGivenByTheUserStaysWithTheSlotResetToThePresent)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const auto options = OptStr;
    const auto simples = OptSimple;
    const QString dossierEte = DossierEte;
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    NomFrance = Ressources::Texte(9076);
    S0A::ConstruireListePaysEte();
    const struct {
        const char* pays;
        const char* ville;
        float zone, longitude, latitude;
        int mois;
        float decalage;
    } cas[] = {{"Japon", "Tokyo", 9.0f, 139.69f, 35.69f, 1, 9.0f},
               {"France", "Paris", 1.0f, 2.35f, 48.86f, 1, 1.0f},
               {"France", "Paris", 1.0f, 2.35f, 48.86f, 7, 2.0f}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.pays) + " " + std::to_string(c.mois));
        OptStr[5] = QStringLiteral("%");
        OptStr[1] = OptStr[6] = QString::fromUtf8(c.pays);
        OptStr[2] = QString::fromUtf8(c.ville);
        OptSimple[3] = c.zone;
        OptSimple[1] = c.longitude;
        OptSimple[2] = c.latitude;
        int16_t cible = 1, source = 1;
        A2::CopierSaisie(0, cible, source);
        EXPECT_EQ(TypeDecalageSlot[1], 5);
        EXPECT_EQ(HeuresDecalageSlot[1], int16_t(c.zone));
        double jour = GestionDate::JourJ2000(0, 15.0f, float(c.mois), 2024.0f) + 0.5;
        Ete::RecalculerDecalageCarte(1, jour);
        EXPECT_NEAR(DecalageUTSlot[1], c.decalage, 1e-4);
    }
    DossierEte = dossierEte;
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
    ASSERT_TRUE(ServicesMenusSaisie.ListerNomsFichier && ServicesMenusSaisie.ChercherNom &&
                ServicesMenusSaisie.CarteSuivante);
    FormulaireSaisie = EtatFormulaireSaisie{};
    EXPECT_FALSE(ServicesMenusSaisie.CarteSuivante(0));
    ServicesMenusSaisie = ServicesMenusSaisieType{};
}

}  // namespace

}  // namespace essai_moment_present
