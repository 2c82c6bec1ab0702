/*
 * Fills the hooks that the entry forms' menus call, so that those forms reach the titles, name
 * search and chart browser without depending on them; the start-up must run it before a menu uses
 * a hook.
 */
#include "shell/InstallationMenusSaisie.h"

#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "drawing/Titres.h"
#include "shell/SequenceDemarrage.h"

void InstallerServicesMenusSaisie()
{
    // The stored switch says hidden, the hook answers active, hence the negation.
    ServicesMenusSaisie.InfoBullesActives = [] { return !InfoBullesMasquees; };
    ServicesMenusSaisie.LibelleInitHeureActuelle = [] { return TI::GetLibelleInitHeureActuelle(); };
    ServicesMenusSaisie.LibelleCopierDonnees = [](int16_t niveau) {
        return TI::GetLibelleCopierDonnees(false, niveau);
    };
    // The chart list of a level's file, the name search and the level's chart browser.
    ServicesMenusSaisie.ListerNomsFichier = [](int16_t niveau) { S0A::ListerNomsFichier(niveau); };
    ServicesMenusSaisie.ChercherNom = [](bool dechiffrer, int16_t portee, int16_t niveau) {
        S0A::ChercherNom(dechiffrer, portee, niveau);
    };
    ServicesMenusSaisie.CarteSuivante = [](int16_t niveau) { return Saisie::CarteSuivante(niveau); };
}
