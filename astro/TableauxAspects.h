#pragma once
// The aspect tables: the aspects of a chart or of a pair of charts written into the table output
// (core/SortieTableau.h) by aspect or by point, the aspects of a clicked item, the traditional
// aspects, the repeated aspects of all chart levels, the antiscia and mundane parallels, and the
// rulership index (the aspects between the rulers of the signs of two charts). The aspect search
// writes the rows as it accepts aspects (EcrireAspectGrille, installed as the search's table
// output at start-up by InstallerServicesTableaux).
//
// The tables never leave the chart changed: the repeated-aspects table orders and consumes a copy
// of the aspect list, and the clicked item lent to point 23 of a slot is given back when its table
// is written (GardePointTemporaire).

#include "astro/Aspects.h"
#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ASP {

// A position cell, split at "@&" in two cells when the table window asks for it.
void AjouterCelluleScindee(const TypTexteCouleur& r);
// The same where the split may take the next column only when `colonneGlyphe` (the table has a
// glyph column after the position); true when the cell went into two columns.
bool AjouterCelluleScindee(const TypTexteCouleur& r, bool colonneGlyphe);

// What the tables ask of the subsystems above them. Each owner installs its function at
// start-up; a missing one gives the least answer noted.
struct ServicesTableauxAspects {
    // Table window: the column codes of the aspect tables (table kind 3). Default: the aspect
    // layout of the table window (ColonnesAspectsParDefaut).
    std::function<std::vector<int16_t>()> ColonnesAspects;
    // Table window: opens the window of a table for the current command. Default: the table
    // output is opened and the output mode becomes the table (1) when it was the chart (0).
    std::function<void()> OuvrirFenetreTableau;
    // Table window: positions are written split in two cells at "@&". Default: false.
    std::function<bool()> PositionsScindees;
    // Table window: reads a written cell back. Default: the memory table's cell.
    std::function<TypCelluleTableau(int32_t ligne, int16_t colonne)> LireCellule;
    // Point lists: writes one row by the column codes, the header row when it is the table's
    // first. Default: the text as the row's only cell (no cell when empty), then the row ends.
    std::function<void(const QString& texte)> EcrireLigneUser;
    // Aspect drawing: the aspect kind shown by the tables and lines. Default: nothing kept.
    std::function<void(int16_t mode)> DefinirModeTraceAspects;
    // Stars: the names of the points whose three-character codes the current chart line holds.
    // Default: "".
    std::function<QString()> GetNomsPointsCodes;
    // Traditional astrology: the sign (0..11) of a longitude in radians; the ruler of a sign;
    // the Ptolemaic aspects of the seven planets put into the aspect list.
    // Defaults: the thirty-degree sign; the modern rulers; nothing listed.
    std::function<int16_t(double radians)> SigneDeRadians;
    std::function<int16_t(int16_t signe)> MaitreDuSigne;
    std::function<void()> ListerAspectsTraditionnels;
    // Command dispatch: sets the number of chart levels of a command. Default: nothing.
    std::function<void(int16_t commande)> NombreNiveauxCommande;
    // Chart windows: the item under the mouse. Default: nothing picked (kind 0).
    struct ItemPointe {
        int16_t genre = 0;        // 2 a point, 3 a house, 5-7 a list item
        int16_t point = -1;       // point or house number
        bool choisi = false;      // kinds 5-7: an item is picked
        double position = 0;      // radians
        QString nom;
        int16_t categorie = 0;    // point category of a list item (-14 a drawn item)
    };
    std::function<ItemPointe()> ItemSousSouris;
    // Chart windows: the drawing type is a crown or a square; the window's aspect level.
    // Defaults: false; nothing kept.
    std::function<bool()> DessinCouronneOuCarre;
    std::function<void(int16_t niveau)> DefinirNiveauAspects;
    // Point lists: the orb option slot (OptInt2) of a point category. Default: the category
    // slots of the stars 0..3 (6..9), 265 for the lunar mansions (4, -7), else none (-1).
    std::function<int16_t(int16_t categorie)> OrbeCategoriePoint;
};

inline ServicesTableauxAspects ServicesTableaux;

// Per chart level: the rank of the aspect its single-aspect table shows, and the point last
// clicked for its aspects.
inline std::array<int16_t, 4> RangAspectNiveaux{};
inline std::array<int16_t, 4> PointAspectsNiveaux{-1, -1, -1, -1};

// The rows of the aspect tables (table kind 3) when the table window lends none.
std::vector<int16_t> ColonnesAspectsParDefaut();

// -1 applying, 1 separating, from the difference and the two speeds.
int16_t EstAspectAppliquant(double difference, double vitesseA, double vitesseB);
// The orb text of a row's value (degrees).
QString TexteOrbeAspect(double valeur);

// One table row of an aspect, from the current column to the last.
void EcrireAspectGrille(int16_t code, int16_t pointA, const QString& nomA, int16_t pointB, const QString& nomB,
                        double valeur, int16_t etat, bool dissocie);
void EcrireAspectListe(const AspectTrouve& entree);
// With `ouvrir`: keeps the column layout, opens the aspect table at `colonne` and writes its
// header row; without: puts the kept layout back.
void EcrireCelluleAspect(bool ouvrir, int16_t colonne);

void AfficherTableauAspects(int16_t premier, int16_t choixPoint);
void AfficherAspectsCommande();
void AfficherAspectsPoint(int16_t colonne);
// The point whose aspects the item under the mouse asks for (-1 none). A house or list item is
// lent to point 23 of the first slot of SlotsAspects: keep a GardePointTemporaire alive while
// its table is written.
int16_t AfficherAspectsPointe();
// The table of the item under the mouse; point 23 is given back afterwards.
void AfficherTableauAspectsPointe();
void EcrireLigneAspect(int16_t pointA, int16_t pointB);
QString FormaterPaireAspect(int16_t slot, int16_t signe);
void AfficherListeAspects();
void CalculerAspectsTousThemes();
void CalculerAspectsSelection(bool etatFixe, int16_t colonne);
void CalculerAspectsMondains();

// Keeps what a clicked item changes of point 23 (longitudes of its slot, its names, the user
// point's orb factor) and puts it back when it goes.
class GardePointTemporaire {
public:
    explicit GardePointTemporaire(int16_t slot);
    ~GardePointTemporaire();
    GardePointTemporaire(const GardePointTemporaire&) = delete;
    GardePointTemporaire& operator=(const GardePointTemporaire&) = delete;

private:
    int16_t m_slot;
    double m_longitude, m_tropicale;
    QString m_nom, m_abrev;
    int16_t m_orbe;
};

// Installs the table row of the aspect search (ServicesAspects::EcrireAspectGrille) and lends the
// orb services to the aspect and orb dialogs (GestionOptions::ServicesOrbes).
void InstallerServicesTableaux();

}  // namespace ASP
