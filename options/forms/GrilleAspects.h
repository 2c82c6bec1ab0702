#pragma once
// The aspect grid of the predictive settings dialogs, laid out in check boxes named after the
// letter's array ("ChkAspT(0)", "ChkAspT(1)" ...), and the pages of the colours dialog.

#include <QChar>
#include <cstdint>

class QCheckBox;
class QWidget;

// Layout pass (disposer true): loads and places the boxes from the sample box (element 0) within
// the height limit (twips); read pass: the letter's option string becomes the checked entries.
// Returns the column reached; `compte` the index of the last box.
int16_t ConstruireGrilleAspects(bool disposer, QWidget* form, QChar lettre, QCheckBox* modele, int limiteHauteur,
                                int16_t& compte);
// Shows the frames of the colours dialog that belong to a tab letter.
void AfficherPageCouleurs(QWidget* form, QChar lettre);
