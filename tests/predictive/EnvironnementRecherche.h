#pragma once
// What a date search needs of the program without its windows, for the developer tool, the
// benchmark and the tests against published positions: the data folder of the build tree, a
// language library, the factory options, the ephemeris files, the chart calculation's tables and
// a natal chart loaded from a chart line into slot 0. The searches also ask the command classes:
// their users install them with the command layer's own installer
// (InstallationCommandes::InstallerServicesClasses, as at start-up).
#include "astro/CalculTheme.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SlotsCalcules.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"

#include <QString>

namespace env_recherche {

// Loads the language, the factory options and the ephemeris files of `dossier`; false with the
// reason otherwise.
inline bool Preparer(const QString& dossier, int16_t langue, const QString& code, QString& erreur)
{
    DossierProgramme = dossier;
    LangueCourante = langue;
    CodeLangueTexte = code;
    if (!Ressources::ChargerLangue(true)) {
        erreur = QStringLiteral("the language library cannot be loaded from ") + dossier;
        return false;
    }
    if (!OPNEW::LireEcrireFichierOptions(0, dossier + QStringLiteral("Options.Bak"), false)) {
        erreur = QStringLiteral("the factory options cannot be read from ") + dossier;
        return false;
    }
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    CANEW::FermerFichiersEphemerides(0, 5);
    if (!CANEW::OuvrirFichiersEphemerides()) {
        erreur = QStringLiteral("the ephemeris files cannot be opened in ") + dossier;
        return false;
    }
    CANEW::InstallerServicesMoment();
    ASTHEME::PreterTablePointsSupplementaires();
    ASTHEME::PreterSlotsCalcules();
    ASTHEME::InstallerServicesCalcul({});
    ASTHEME::InstallerServicesPoints({});
    for (int16_t n = 24; n <= 46; ++n) ASTHEME::ReinitialiserPointParDefaut(n);
    CodeDemarrage = 0;
    return true;
}

// Loads a chart line into slot 0 and computes it; slot 1 gets the same place.
inline bool ChargerNatal(const QString& ligne, QString& erreur)
{
    bool mauvaise = false;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    SA::ChargerLigneCarte(true, 0, ligne, mauvaise);
    if (mauvaise || JourJulienSlot[0] == kSansDate) {
        erreur = QStringLiteral("the chart line cannot be read: ") + ligne +
                 (boites.textes.isEmpty() ? QString() : QStringLiteral(" (") + boites.textes.join(u' ') + u')');
        return false;
    }
    CommandeCarte = CommandeCourante = CommandePrecedente = 78;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
    return true;
}

}  // namespace env_recherche
