#pragma once
// The windows of the text modules, installed at start-up into the hooks that reach them: command
// 506 opens the single-text window (ServicesDispatch.ExecuterAutre) and the natal text command 421
// makes its text (ServicesDispatch.AfficherTexte), the other commands going on to the hooks
// installed before; the search of the single-text window writes a table of kind 506
// (AccesTexte::ServicesAcces.PreparerTableau) and a made text is shown in the rich-text window
// (GestionShowTextes::ServicesCreation.AfficherTexteGenere), its pictures placed, until the text
// windows are built. The charts of a text are computed with the command layer's chart levels
// (GestionShowTextes::ServicesCreation.CalculerCarteTexte).

namespace TextesFenetres {

void Installer();

}  // namespace TextesFenetres
