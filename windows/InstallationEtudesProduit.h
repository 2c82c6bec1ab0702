#pragma once
// The window of the product's studies installed at start-up: the main window's menu item opens it
// and gives its caption (BarreMenus::ServicesProduitTextes.Afficher and .LibelleMenu), a text of
// family -1 is shown in it (GestionShowTextes::ServicesCreation.AfficherTexteGenere, the other
// families going on to the text windows installed before), and its buttons make the studies
// (the natal chart computed, the choices saved into the settings line 83, the text creation of
// family -1 on the module "Orvane" in French), enter the charts, step the solar return by a year,
// print, export as RTF through the checked writer and send by e-mail. The chart pictures of a
// printed study are the chart states of the chart commands written into the temp folder
// (Orvane::ServicesEtudes.ImageCarte).

namespace EtudesProduitFenetres {

void Installer();

}  // namespace EtudesProduitFenetres
