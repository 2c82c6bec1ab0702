#pragma once
// Orb dialog tables: the layout of the aspect labels and orb boxes of the two orb dialogs, in
// columns by kind, and the refresh of the labels of the programmable aspects. Measures in twips;
// the windowed side (options/forms/TableOrbes.h) applies them to its control arrays.

#include <QString>
#include <cstdint>
#include <vector>

namespace GestionOptions {

// One rank of the table: label LibAsp(rang) and box OA(rang).
struct LigneTableOrbes {
    int16_t rang = 0;
    int16_t code = 0;
    QString texte;          // the label's caption
    int32_t couleur = 0;    // its foreground
    int32_t fond = 0;       // its opaque background (the chart background)
    bool gras = false;      // major aspects
    int colonne = 0;
    int ligne = 0;          // its row in its column (from 0)
    double libLeft = 0, libTop = 0, libWidth = 0;
    double oaLeft = 0, oaTop = 0;
    QString texteOrbe;      // first orb dialog only: the orb, selected
    QString tag;            // the aspect code
    bool visible = true;
};
struct EnteteTableOrbes {
    bool visible = false;
    QString legende;
    double left = 0, width = 0;
    double top = -1;        // −1: the form's own
    int16_t rang = -1;      // the rank of the aspect whose label it stands over
};
struct TableOrbes {
    std::vector<LigneTableOrbes> lignes;
    EnteteTableOrbes majeurs, mineurs, autres;   // LibMAJ, LibMin, LibAut
    bool boutonMineurs = false;                  // CmdMin
    double largeur = 0;                          // width taken by the columns
};

// `premierDialogue`: the first orb dialog (orb method 0) rather than the orb table dialog.
// H and W are the height and width of OA(0); `largeurLibelle` the width of a name label.
TableOrbes RemplirTableOrbes(bool premierDialogue, double gauche, int largeurLibelle, double hauteurOA,
                             double largeurOA, double topLibMaj = -1);
// The labels of the programmable aspects (ranks 19 to 32), visible when their angle is not 0.
std::vector<LigneTableOrbes> AfficherLibellesAspectsOrbes();
// " :" or ":" after a heading, in the language of the texts.
QString SeparateurDeuxPointsLangue();

}  // namespace GestionOptions
