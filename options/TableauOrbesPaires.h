#pragma once
// The record of the orb table dialog (OrbTab3) of the orb methods beyond one orb per aspect. In the
// per-point mode a grid gives each offered point its orb (column 1), each aspect its coefficient in
// percent (row 1) and, in the other cells, the orb that results for the chart kind chosen among the
// coefficient rows; in the pair-table mode (method 2) a square grid gives the orb of every pair of
// offered points and a side list each aspect's coefficient, both kept in OrbesPlaPla.dat. The
// grid's editing rules (typing, value entry, checks) live here; the window
// (options/forms/DialoguesOrbesForms.h) shows the cells and hands it the keys and clicks.

#include "core/DialoguesCommuns.h"
#include "options/DialoguesOrbes.h"
#include "options/OrbesTables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace GestionOptions {

struct CelluleOrbes {
    QString texte;
    int32_t couleur = 0;
    int32_t fond = -1;   // -1 the grid's own
};

struct TableauOrbes3 {
    bool modePaires = false;
    QString legende, cadreOrbes, explication, cadreCoefficients, cadreRegles, boutonImprimer, boutonAutres,
        boutonMineurs, lienTraits, libellePourcent;
    bool cadreOrbesActif = true;
    std::vector<int16_t> points;          // the offered points, in list order (rows and columns 2..)
    std::vector<int16_t> codes;           // per-point mode: the aspect of column 2 + k
    std::vector<std::vector<CelluleOrbes>> grille;
    std::vector<double> largeurs;         // twips, per column
    // The chart-kind coefficient rows (ChxGlo, TxtOrb, VG).
    struct Coefficient {
        QString legende;
        QString texte;
        int16_t valeur = 100;   // minus the scroll bar's value
        bool editable = true;
        bool visible = true;
    };
    std::array<Coefficient, 5> coefficients;
    int16_t genre = 0;                    // the selected coefficient row
    QString explicationGenre;             // what the selected coefficient is for (start code 285 only)
    int32_t contexteAide = 0;             // 0: the command's own help
    double facteur = 0.01;                // FacteurCoefficient
    // The combination rule (CasOrb), top to bottom 1, 0, 2, 3.
    std::array<QString, 4> regles;
    bool regle3Visible = false;
    int16_t regle = 0;
    // Pair-table mode: the side list of the aspect coefficients.
    TableOrbes table;
    std::array<QString, 37> coefficientsAspects{};
    int16_t colonneCliquee = -1, ligneCliquee = -1;
};

// An orb in degrees as the table shows it: "#0.0°", or minutes of arc below one degree.
QString FormatOrbe(double x);
// A percentage cell read as a whole number ("60%" -> 60, a decimal comma read as a point).
int ValeurPourcentage(const QString& texte);

TableauOrbes3 OuvrirTableauOrbes(double largeurLibelle = 1500, double hauteurOA = 285, double largeurOA = 600);
// The column widths of the grid in twips, with `largeurTexte` measuring a text in twips: 600 each
// in the per-point mode, an aspect's column widened to its heading + 100 and the names' column to
// its widest name + 200; the pair-table mode keeps 100 for column 1 and 500 for the others.
void ElargirColonnes(TableauOrbes3& t, const std::function<double(const QString&)>& largeurTexte);
// After the programmable aspects were edited: the aspect headings of row 0 (per-point mode) or the
// side list's labels (pair-table mode) written again.
void RafraichirEntetesAspects(TableauOrbes3& t);
// A click on a coefficient row: the chart kind whose orbs the table shows.
void ChoisirGenreOrbes(TableauOrbes3& t, int16_t genre);
void RecalculerColonne(TableauOrbes3& t, int colonne);
void RecalculerLigne(TableauOrbes3& t, int ligne);
// A key typed into cell (ligne, colonne) of the per-point mode; false when it changed nothing.
bool FrapperTouche(TableauOrbes3& t, int ligne, int colonne, QChar touche);
// A value entered for a cell (whole part and tenths): the point orb, the coefficient, or in the
// pair-table mode the pair's orb and its mirror cell. False when the value was refused.
bool SaisirCellule(TableauOrbes3& t, int ligne, int colonne, int entier, int dixiemes);
// The value box of a double-clicked cell: its caption, prompt and text; false for a cell the box
// does not edit (headings, names, the corner, and in the per-point mode the resulting orbs).
bool DemandeCellule(const TableauOrbes3& t, int ligne, int colonne, ModeleInpBox& m);
// The check of a cell after an edit; a refused value brings `ancien` back (false).
bool ValiderCellule(TableauOrbes3& t, bool reformater, const QString& ancien, int ligne, int colonne);
// The coefficient box typed into (a value within the bar's range moves the bar, which selects that
// chart kind), its check, and its scroll bar moved.
void ChangerTexteCoefficient(TableauOrbes3& t, int16_t i, const QString& texte);
QString VerifierCoefficient(const QString& texte);
void ChangerValeurCoefficient(TableauOrbes3& t, int16_t i, int16_t valeur);
// Pair-table mode: the grid and the side list from the file (false) or into it (true).
bool LireEcrireFichierOrbes(TableauOrbes3& t, bool ecrire);
// OK: the coefficient boxes are checked first (a refused one is named); then the options, or the
// file, are written.
Refus AccepterTableauOrbes(TableauOrbes3& t);
// The example of the applying/separating dialog: the combined orb and its description.
struct ExempleTableau {
    QString orbe;
    QString description;
};
ExempleTableau ExempleAppliquant(const TableauOrbes3& t);

}  // namespace GestionOptions
