#pragma once
// The example chart of the chart-calculation tests (1879-03-14 10:50:02 UT at 48.4 N, 9.98 E),
// computed end to end into slot 0, with a transit chart in slot 1 and a chart a month later in
// slot 2, for the picture tool and the benchmarks of the wheel. The ephemeris files are written
// by the generator into a temporary folder that lives as long as the returned object.
#include "Generation.h"
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SlotsCalcules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace theme_exemple {

inline constexpr double kJourUlm = -44122.04858796296;

// Writes the ephemeris files, installs the chart calculation and computes the three slots.
// Returns null when the generator's data cannot be read.
inline std::unique_ptr<QTemporaryDir> Calculer()
{
    auto dossier = std::make_unique<QTemporaryDir>();
    EphemGen::Ephemeride eph;
    std::vector<EphemGen::ElementMoyen> moyens;
    std::vector<EphemGen::ElementsOrbite> osculateurs;
    std::string erreur;
    std::vector<EphemGen::TableCorps> lon, lat, dis;
    if (!dossier->isValid() || !eph.Charger(VELMOR_EPHEM_DONNEES, 1e-9)
        || !EphemGen::LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                         osculateurs, erreur)
        || !EphemGen::CalculerTables(eph, 2451545 + 60, 2451545 + 100, 2, lon, lat, dis)
        || !EphemGen::EcrireFichiers(dossier->path().toStdString() + "/", lon, lat, dis, moyens, osculateurs))
        return nullptr;
    const QString programme = DossierProgramme;
    DossierProgramme = dossier->path() + "/";
    CANEW::FermerFichiersEphemerides(0, 5);
    const bool ouverts = CANEW::OuvrirFichiersEphemerides();
    DossierProgramme = programme;
    if (!ouverts) return nullptr;
    OptInt[31] = 1;
    // The planets, the node and the four angles.
    const QString choix = QString(13, u'1') + QString(6, u'0') + QString(4, u'1') + QString(24, u'0');
    for (int k : {10, 11, 20}) OptStr[size_t(k)] = choix;
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    CANEW::InstallerServicesMoment();
    ASTHEME::PreterTablePointsSupplementaires();
    ASTHEME::PreterSlotsCalcules();
    ASTHEME::InstallerServicesCalcul({});
    ASTHEME::InstallerServicesPoints({});
    for (int16_t n = 24; n <= 46; ++n) ASTHEME::ReinitialiserPointParDefaut(n);
    CommandeCarte = CommandeCourante = CommandePrecedente = CommandeBaseFenetre = 78;
    // Tropical charts: no sidereal offset for the cusps, whatever a drawing before left.
    AyanamsaCourant = 0;
    const double jours[3] = {kJourUlm, kJourUlm + 365.25 * 26 + 3.4, kJourUlm + 31.2};
    for (int s = 0; s < 3; ++s) {
        JourJulienSlot[size_t(s)] = jours[s];
        LongitudeLieuSlot[size_t(s)] = 9.9833f;
        LatitudeLieuSlot[size_t(s)] = 48.4f;
        SystemeMaisonsSlot[size_t(s)] = 0;
        SlotCourant = int16_t(s);
        ASTHEME::CalculerTheme(JourJulienSlot[size_t(s)], 0);
    }
    SlotCourant = 0;
    return dossier;
}

}  // namespace theme_exemple
