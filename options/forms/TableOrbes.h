#pragma once
// The aspect table of the orb dialogs on the window: the labels "LibAsp(r)" and the boxes
// "OA(r)" made from their element 0, the headings "LibMAJ", "LibMin", "LibAut" and the button
// "CmdMin".

#include <QString>
#include <vector>

class QLabel;
class QWidget;
class SurfaceDessin;
namespace GestionOptions { struct TableauOrbes3; struct EnteteTableOrbes; }

// A column heading of the aspect list ("LibMAJ", "LibMin" or "LibAut"), made or updated: the
// heading is a caption, whose "&&" stands for "&", and a label without a buddy shows its text as
// it stands, so the doubled sign is made single.
QLabel* EtiquetteEnteteOrbes(const GestionOptions::EnteteTableOrbes& e, const QString& nom, QWidget* parent,
                             QLabel* existante = nullptr);

// Lays the table out; returns the width taken by the columns, twips.
double RemplirTableOrbes(QWidget* form, bool premierDialogue, double& gauche, int largeurLibelle);
void AfficherLibellesAspectsOrbes(QWidget* form);

// The printed orb table of OrbTab3, on any surface (the printer; a recording surface in the
// tests), in the surface's twips: the title (the dialog's caption, " : " and the chart kind
// chosen) at size 16, 0.07 of the width from the left and 0.2 of the height from the top; the
// grid scaled to 0.86 of the width, each cell a dotted box of the grid's row height with its text
// right-aligned 10 units from its right edge and vertically centred, the largest size from 6.5
// down by 0.5 that fits; below it the combination rule and the applying/separating setting.
// False when the user asked to stop (the rows after it are not printed).
struct ImpressionOrbes {
    QString titre;            // the dialog's caption, " : " and the chosen chart kind
    float hauteurLigne = 0;   // the grid's row height, twips
    QString regle;            // the caption of the chosen combination rule
    QString autres;           // the caption of the applying/separating button
};
bool ImprimerTableauOrbes(SurfaceDessin& s, const GestionOptions::TableauOrbes3& t, const ImpressionOrbes& page);
// The size, from 6.5 down by steps of 0.5 (never below 1), at which the text leaves at least one
// unit inside the cell after a margin of 10 units.
float TailleTexteCase(SurfaceDessin& s, const QString& texte, float largeurCase);
