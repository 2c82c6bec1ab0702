#pragma once
// The aspect table of the orb dialogs on the window: the labels "LibAsp(r)" and the boxes
// "OA(r)" made from their element 0, the headings "LibMAJ", "LibMin", "LibAut" and the button
// "CmdMin".

class QWidget;

// Lays the table out; returns the width taken by the columns, twips.
double RemplirTableOrbes(QWidget* form, bool premierDialogue, double& gauche, int largeurLibelle);
void AfficherLibellesAspectsOrbes(QWidget* form);
