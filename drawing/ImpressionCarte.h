#pragma once
// Printing the chart windows: the printer page of a chart level (its user scale, text size and
// page zones, one, two or three levels on one sheet, portrait or landscape), the printing of
// every level of a chart window with its accompanying table, and a stored chart drawn inside a
// printed text page.
//
// The scale rules are pure functions of a small record (CalculerEchellePage), tested as a table;
// PreparerPageImprimante applies them to the printer surface (Surfaces.imprimante). The printing
// of the levels calls the command layer (computing and drawing a chart, producing a table,
// printing it, the chart-state files) through ServicesImpressionCarte, which the chart-window
// forms install at start-up (windows/ImpressionCarteForms.h); an entry left empty does the
// least noted beside it.
//
// A chart marker inside a printed document names a chart-state file: only a plain file name that
// exists in the private temporary folder (DossierTemp) is read; any other name prints nothing.

#include "drawing/EtatTitres.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// ---- Printing state ----
// The output mode kept while a table of a chart is produced (-3 when nothing is kept).
inline int16_t ModeAffichageSauve = -3;
// Where the accompanying table starts on the page (x, y), in printer units.
inline std::array<float, 2> PositionTableauPage{};
// The frame of the chart level on the page, handed to the heading block.
inline RectangleSimple CadreCartePage;
// The drawable zone of the page (page less margins and title lines).
inline RectangleSimple ZoneDessinPage;
// The same zone and the chart's area on it (ZoneCarteImprimee) in the device's pixels, recorded
// when a chart page is prepared: a table printed on the chart's page goes below the chart, whatever
// scale the drawing of the chart left on the printer.
inline RectangleSimple ZonePageCartePixels;
inline RectangleSimple ZoneCarteImprimeePixels;
// Horizontal extent used by the footer and the table routines.
inline float BordDroitCartePage = 0;
// A chart drawing is under way (the table routines of a chart read it).
inline bool DessinCarteEnCours = false;
// The table being produced accompanies a chart.
inline bool TableauContexteCarte = false;
// Number of title lines of the printed page.
inline int16_t NombreLignesTitre = 0;
// Several documents are printed as one job: the printer document is left open for the caller.
inline bool ImpressionGroupeeEnCours = false;

namespace GestionCarte {

// ---- The page scale of a level ----
struct EntreeEchellePage {
    int16_t niveaux = 1;             // levels shown, 1 to 3
    int16_t niveau = 0;              // level being drawn (0, 1, 2)
    bool paysage = false;            // printer orientation is landscape
    bool pageGraphique = false;      // GestionCarte::EstPageGraphique
    bool titreEtendu = false;        // printer title layout 1 and a chart command of the widened list
    int16_t agrandissement = 0;      // OptInt(63): 1 enlarges a portrait page by 7 %
    bool reglette = false;           // the graduated strip is shown for the chart command
    int16_t premierSlotDessin = 1;   // first entry of SlotsDessin
};
struct EchellePage {
    float facteurNiveau = 1;         // f
    float largeur = 1000, hauteur = 1000, gauche = -500, haut = -500;
};
EchellePage CalculerEchellePage(const EntreeEchellePage& e);

// Height of a table printed below the chart: (lines + 1) row heights, kept between a third and a
// half of the free height d (as whole units).
float HauteurTableauPage(int32_t lignes, float hauteurRangee, float libre);

// Base text size on paper (entry 5 of the base sizes) for the printed size factor t.
float TailleTexteImpression(float t, bool cadranZero, float f, float papier, int16_t taillePourcent,
                            bool dispositionMultiplePaysage);

// The chart zone clamped into the drawable zone.
RectangleSimple LimiterZone(const RectangleSimple& zone, const RectangleSimple& limite);

// PreparerPageImprimante: sets the printer for the current level (NiveauCourant of
// NombreImagesFenetre level pictures), computes the page zones, starts the job and draws the title and
// footer. DialogueAnnule is set when there is no printer or the job cannot start.
void PreparerPageImprimante(bool avecTitres);

// ImprimerNiveaux: prints every level of the current chart window and its accompanying table (a
// window of one picture, whatever its number of levels drawn as rings, is printed as it is drawn);
// ends the printer document unless ImpressionGroupeeEnCours is set.
void ImprimerNiveaux();

// True when `etat` is a plain file name (no folder part, no "..") of a file in DossierTemp.
bool EstEtatCarteTemporaire(const QString& etat);

// DessinerCarteDansPage: draws the chart stored in the state file `etat` of DossierTemp into the
// current page; the printer's scale and the output mode are as before afterwards. A name that is
// not a plain file of DossierTemp, or a missing file, prints nothing.
void DessinerCarteDansPage(const QString& etat);

}  // namespace GestionCarte

// ---- Services of the command layer and of the printing subsystem ----
struct ServicesImpressionCarte {
    // Computes and draws the current command (CommandeCourante). Default: nothing.
    std::function<void()> CalculerAfficherCourant;
    // Draws the chart of CommandeCarte on the current surface. Default: nothing.
    std::function<void()> TracerCarte;
    // Produces the table of CommandeCourante in a table window. Default: nothing.
    std::function<void()> AfficherTableau;
    // Prints the current table window (two flags of the table printer); closes it. Defaults: nothing.
    std::function<void(bool, bool)> ImprimerTableau;
    std::function<void()> FermerTableau;
    // Brings the chart window back to the front. Default: nothing.
    std::function<void()> ActiverFenetreCarte;
    // Closes the busy windows. Default: nothing.
    std::function<void()> FermerAttente;
    // Ends and sends the printer document. Default: the printer surface ends its document.
    std::function<void()> FinDocumentImprimante;
    // Reads (true) the chart state file `nom` of DossierTemp. Default: nothing is read.
    std::function<void(const QString& nom, bool lire)> LireEcrireEtatCarte;
    // The chart window's preparation and completion of a drawing (screen modes). Default: nothing.
    std::function<void(bool)> PreparerFenetreCarte;
    std::function<void()> FinaliserFenetreCarte;
    // Checks that the printer has the program's fonts. Default: nothing.
    std::function<void()> VerifierPolicesImprimante;
    // The command is the command of one of the levels. Default: k is CommandeCarte.
    std::function<bool(int16_t)> EstCommandeAffichee;
    // Paper factor of the printer (printing subsystem). Default: 1.
    std::function<float()> FormatPapier;
    // The printer's text font (printing subsystem). Default: the default font.
    std::function<QString()> NomPolicePapier;
    // The chart command's landscape page is widened (a fixed list of the titles). Default: false.
    std::function<bool(int16_t)> EstCommandePageEtendue;
    // The command of the table that accompanies charts (OptInt(66)) is printed beside them.
    // Default: ServicesDesTitres.EstImpressionPaysage, else false.
    std::function<bool()> EstImpressionPaysage;
};
inline ServicesImpressionCarte ServicesImpression;
