#pragma once
// The date searches in the program: installs `ServicesDispatch.LancerRecherche` (runs the search
// of a built date command over the natal chart, or the transit engine for the aspectarians,
// polling the stop request, and writes the results file; a completed search is paired by its display kind and written
// again) and `ServicesDispatch.AfficherResultatsDates` (reads the results file through its one reader and lists it in a
// table window through the table output, or as a table of months, of columns by moving point, of points against points,
// or of the phases of a two-planet cycle), what the aspect lists ask of the running search
// (`ASP::ServicesAspects.SortieListeDates` and `AspectsNatalsActifs`), the date cells of the heliacal table
// (`AutresCalAstronomie::ServicesHeliaques.TexteLigneDate`) and the event names of the search statistics
// (`Symboliques::ServicesStatistiques.NomCodeEvenement`), and the searches asked from a chart
// (`Visual::ServicesSourisCarte.RechercheDepuisMenu`, a point dropped on another element;
// `ServicesActionsMenusType.RechercheDepuisMenu`, the point menu's searches): the command and options chosen by
// predictive/RechercheDepuisCarte.h, the search run and listed. Installed once by Programme::InstallerServicesFenetres.

namespace Recherches {

void Installer();

}  // namespace Recherches
