#pragma once
// The answers that the main window, the command dispatch, the chart drawing and the chart
// calculation give the foundations (core) and the options store, installed once by the start-up
// (Demarrage::InitialiserFondations) before the options are read, since every options load
// validates them through these hooks:
//   OptionsVoisins::services: LireEtat and EcrireEtat (the state words of the dispatch, the
//     drawing and the function screen), NomsSignesSelonOptions and RenommerPoint (the names of
//     points, shell/NomsSignesPoints.h), ReinitialiserObliquiteNutation (the chart slots),
//     OrbeConjonctionPoint (the orb rules), TitreFenetrePrincipale, DisposerNiveaux,
//     RechargerOptionsRafraichir, DefinirZodiaqueNiveau2,
//     MajCochesJeuxOptions (the option-set entries of the menu bar), SaisirTexte (the text-entry
//     dialog) and Bip;
//   MESSAGE::LegendeMenu (the captions of the menu bar);
//   FC::services: AfficheMaisonsNiveau, EstModeDirectionsSpecial (the chart levels),
//     EstPointSecondaire (the extra points of the chart lists);
//   MiseEnForme::services: BasculeNiveau and IndiceCarteAnneau (the display toggles of the chart
//     levels), ChercherDateSoleil, PositionMondaine, PointOcculte and FichierEphemerides (the
//     chart calculation);
//   AS::ServicesDialoguesFichiers.NomFichierCarte (the chart's name proposed by file dialogs);
//   servicesAtlas.PointeurOccupe (the busy pointer of the atlas searches);
//   GestionFontes::services.TerminerProgramme (quitting for a symbol font usable after a restart).
// The options store's own answers (option sets, point names, southern-hemisphere signs) are
// installed by GestionOptions::InitialiserOptions; the file settings' by ReglagesFichiers.

namespace Fondations {

void InstallerServices();

}  // namespace Fondations
