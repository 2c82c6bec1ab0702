#pragma once
// A natal chart computed end to end: ephemeris files and their Pldat.dat written by the
// generator (the program's own tables of the published theories), the option arrays lent to the
// foundations, every configurable point at its default definition.

#include "Generation.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SlotsCalcules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace test_calcul {

inline constexpr double kDeg = 0.0174532925199433;

// Days from J2000.0 (UT) of the chart of the tests: 1879-03-14 10:50:02 UT.
inline constexpr double kJourUlm = -44122.04858796296;

// Degrees of a longitude in radians and the signed difference of two angles in arc minutes.
inline double Degres(double r) { return r / kDeg; }
inline double EcartMinutes(double radians, double degres)
{
    double d = std::fmod(Degres(radians) - degres, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d * 60;
}

class CalculTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dossier = new QTemporaryDir;
        ASSERT_TRUE(s_dossier->isValid());
        EphemGen::Ephemeride eph;
        ASSERT_TRUE(eph.Charger(VELMOR_EPHEM_DONNEES, 1e-9));
        std::vector<EphemGen::ElementMoyen> moyens;
        std::vector<EphemGen::ElementsOrbite> osculateurs;
        std::string erreur;
        ASSERT_TRUE(EphemGen::LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                                 osculateurs, erreur))
            << erreur;
        std::vector<EphemGen::TableCorps> lon, lat, dis;
        // The files cover a few weeks of 2000 only: the chart of 1879 is computed by the series,
        // with the elements of Pldat.dat that come with the files.
        ASSERT_TRUE(EphemGen::CalculerTables(eph, 2451545 + 60, 2451545 + 100, 2, lon, lat, dis));
        ASSERT_TRUE(
            EphemGen::EcrireFichiers(s_dossier->path().toStdString() + "/", lon, lat, dis, moyens, osculateurs));
    }
    static void TearDownTestSuite()
    {
        delete s_dossier;
        s_dossier = nullptr;
    }

    void SetUp() override
    {
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        DossierProgramme = s_dossier->path() + "/";
        DossierDocuments.clear();
        CANEW::FermerFichiersEphemerides(0, 5);
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());

        OptInt.fill(0);
        OptStr.fill(QString());
        OptReel.fill(0);
        for (int k : {10, 11, 20}) OptStr[k] = QString(47, u'1');
        OptInt[31] = 1;   // delta T applied
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        CANEW::InstallerServicesMoment();
        ASTHEME::PreterTablePointsSupplementaires();
        ASTHEME::PreterSlotsCalcules();
        ASTHEME::InstallerServicesCalcul({});
        ASTHEME::InstallerServicesPoints({});
        for (int16_t n = 24; n <= 46; ++n) {
            TablePointsSupplementaires[n - 24] = PointSupplementaire{};
            ASTHEME::ReinitialiserPointParDefaut(n);
        }
        CommandeCarte = CommandeCourante = CommandePrecedente = CommandeBaseFenetre = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        CodeDemarrage = 0;
        ModeAffichage = 0;
        TypeDessinCarte = 0;
        SystemeMaisonsImpose = 0;
        for (int s = 0; s < 4; ++s) {
            CentreSlot[s] = 0;
            CentreSlot[s] = 0;
            SansHeureSlot[s] = 0;
            JourJulienSlot[s] = kJourUlm;
            LongitudeLieuSlot[s] = 9.9833f;
            LatitudeLieuSlot[s] = 48.4f;
            ThemeCalculeSlot[s] = false;
            SystemeMaisonsSlot[s] = 0;
        }
        SlotCourant = 0;
        AyanamsaCourant = 0;
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        FC::services.TypePointSupplementaire = nullptr;
        FC::donneesSlots = {};
        AutresCalAstronomie::InstallerPreparerDateTheme(nullptr);
        OptInt.fill(0);
        OptStr.fill(QString());
        SlotCourant = 0;
    }

    // Slot 0 computed at its entered date.
    static void CalculerNatal()
    {
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    }

    static QTemporaryDir* s_dossier;
    QString m_programme, m_documents;
};

inline QTemporaryDir* CalculTest::s_dossier = nullptr;

}  // namespace test_calcul
