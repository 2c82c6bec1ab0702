#include "options/InitOptions.h"

#include "core/FC.h"
#include "core/MemoOs.h"
#include "core/MiseEnFormeServices.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/CataloguesPoints.h"
#include "options/DecoupageDate.h"
#include "options/DialoguesOrbes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"

#include <algorithm>

namespace {

QString& ChaineOption(int indice) { return OptStr[std::clamp(indice, 0, MaxOptStr)]; }

}  // namespace

namespace GestionOptions {

void InitialiserOptions() {
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    MemoOs::DefinirAccesOptStr(&ChaineOption);

    // What the formatters ask of the options store.
    auto& mef = MiseEnForme::services;
    mef.OptZod = [](int16_t k) { return k >= 0 && k <= MaxOptZod ? static_cast<double>(OptZod[k]) : 30.0 * k; };
    mef.NomSigneCouleur = [](int16_t glyphe, int16_t signe, int16_t drapeaux) {
        return GestionOptions::NomSigneCouleur(glyphe, signe, drapeaux);
    };
    mef.NomMaison = [](int16_t repli, int16_t maison, int16_t drapeaux) {
        bool replier = repli != 0;
        return GestionOptions::NomMaison(replier, maison, drapeaux);
    };
    mef.ZodiaqueDeLaCarte = [](int16_t slot, int16_t v) { return GestionOptions::ZodiaqueDeLaCarte(slot, v); };
    mef.ConstellationsInegalesActives = [] { return GestionOptions::ConstellationsInegalesActives(); };
    // The slots whose signs are shown inverted for the southern hemisphere (the flags are kept here).
    mef.SignesInversesSlot = [](int16_t slot) { return slot >= 0 && slot < 4 && InversionSignesSlot[size_t(slot)]; };
    // The names of points written into texts where the symbol font is not used.
    GestionFontes::services.NomPoint = &GestionOptions::NomPoint;
    // The star catalogues the star dialogs name are the files the star positions read.
    ServicesOrbes.FichierCatalogue = &GestionListe::GetFichierCatalogue;
    // The option sets of the menus: the selected entry and the first and last entries.
    Voisins.JeuOptionsCourant = [] { return ::JeuOptionsCourant; };
    Voisins.PremierJeuOptions = [] { return ::PremierJeuOptions; };
    Voisins.DernierJeuOptions = [] { return ::DernierJeuOptions; };
    OPNEW::InitLettresHeure();
}

}  // namespace GestionOptions
