#pragma once
// Start-up of the options store: lends the option arrays to the foundations that read them
// (display levels, option flags, the point-selection memo), gives the formatters the sign
// boundaries, the naming of signs, houses and zodiacs and the southern-hemisphere flags of the
// slots (MiseEnForme::services), the names of points written into texts (GestionFontes::services
// .NomPoint), the star catalogue files of the star dialogs (ServicesOrbes.FichierCatalogue) and
// the option-set entries of the menus (Voisins.JeuOptionsCourant, PremierJeuOptions,
// DernierJeuOptions), and reads the unit letters of typed times. The start-up calls it once, before
// the options are loaded.

namespace GestionOptions {

void InitialiserOptions();

}  // namespace GestionOptions
