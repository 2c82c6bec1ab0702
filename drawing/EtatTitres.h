#pragma once
// State of the title layer (the headings of chart windows, table windows, listings and printed
// pages) and the services it asks of the subsystems above it.
//
// Owns: the switches of the date lines (DateSansDecalage, JourJulienDecalageSlot, the saved
// data of slot 3), the data lines of the caption block, the running position of a printed table
// heading, the target slot of the level-copy commands, the label positions of a surface and the
// centre of a printed level, and the heading written for the current chart window
// (TitresFenetreCarte), which the chart window shows.
//
// The globals of subsystems not built yet that the titles only read (table window, printing,
// date searches, statistics, tools) are declared below, grouped by owner, until their owners
// exist; each owner takes its group over.
//
// Command questions and services of higher subsystems go through ServicesDesTitres: each owner
// installs its entry at start-up; an entry left empty answers with the least its service
// promises (noted beside it). The command questions that other hook tables already carry are
// asked there (see Titres.h).

#include "charts/DonneesCarte.h"
#include "core/MiseEnFormeTypes.h"
#include "texts/DocumentTexte.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class SurfaceDessin;

// ---- Date lines ----
// While set, the compact date line shows a slot's moment without shifting it to local time.
inline bool DateSansDecalage = false;
// Per slot, the UT day number at which its offset was last taken from the summer-time database.
inline std::array<double, 4> JourJulienDecalageSlot{};
// Slot 3's entered data as the calculation driver and the heading kept them before slot 3 was
// derived; the data lines can show it instead of slot 3's current data.
inline DonneesCarte DonneesSauveesSlot3;

// ---- Caption block ----
// Data lines of the chart levels, indexed by level code + 2 (codes -2 to 3), and their count.
inline std::array<QString, 6> LignesDonneesCarte{};
inline int16_t NombreLignesDonnees = 0;
// 0.7 x the top of the frame of the last caption block: the graduated strip's top value is
// never smaller (-1e9 before any caption block).
inline float LimiteHauteReglette = -1e9f;
// The heights just below the top-left [0] and top-right [1] corner blocks of the chart's title.
inline std::array<float, 2> LimitesCartouche{-350.0f, -350.0f};
// The bottom corner blocks of the last chart title, so that the legend line of the options goes
// between them: the right end of the bottom-left block, the left end of the bottom-right one and
// the top of their highest line (each valid once its block was written).
struct CartouchesBas {
    bool gauche = false, droite = false;
    float finGauche = 0, debutDroite = 0, haut = 0;
};
inline CartouchesBas CartouchesBasTitre;
// The chart picture whose preparation has just written its background and corner blocks over its
// clearing (none: nullptr). The wheel drawn next on it keeps them instead of clearing the picture
// again; the chart drawing forgets the picture once it has drawn.
inline SurfaceDessin* ImageTitreeAvantRoue = nullptr;
// One-shot value of the caption of commands 74, 104 and 604 (0 none); cleared by the surface
// preparation and by the caption block that shows it.
inline float ValeurTitre = 0;

// ---- Printed table heading ----
inline float PositionLigneEnTete = 0;
inline float DemiLargeurEnTete = 0;

// ---- Technique names ----
// Target slot of the commands that fill a level with the current time (282, 283, 470).
inline int16_t SlotCible = 0;

// ---- Label placement on a surface ----
struct PositionEtiquette {
    int32_t x = 0;
    int32_t y = 0;
};
inline std::array<PositionEtiquette, 100> PositionsEtiquettes{};
inline int16_t NombrePositionsEtiquettes = 0;
// Centre of the current level's frame on the printed page.
struct PointSimple {
    float x = 0;
    float y = 0;
};
inline PointSimple CentreCartePage;
// The kind of level picture being drawn (1 the only picture, 2 a side picture of two or three, 3
// the middle picture of three) and the first entry of the slots drawn (1 to 3 rings).
inline int16_t TypeNiveauDessine = 1;
inline std::array<int16_t, 4> SlotsDessin{1, 0, 0, 0};

// A rectangle of four Singles: left, top, right, bottom (top on the side of ScaleTop).
struct RectangleSimple {
    float gauche = 0, haut = 0, droite = 0, bas = 0;
};

// ---- The heading of the current chart window ----
// Written by the chart heading (TI::AfficherTitreCarte in mode 0); the chart window copies it
// to its caption and to the label above the picture of each level.
struct EnTeteFenetreCarte {
    QString legende;                     // caption of the window
    std::array<QString, 3> libelles{};   // LabelData(0..2): the label above each level picture
};
inline EnTeteFenetreCarte TitresFenetreCarte;

// ---- The heading of the current table window ----
// Laid out by the table-window heading (kept for the printed table heading, which reads its
// hidden labels) and sent to the table output's destination.
#include "core/SortieTableau.h"
inline EnTeteTableau EnTeteTableauCourant;

// ---- Globals of other subsystems read by the titles (declared here until their owners exist) ----
// Command dispatch and chart levels: the table command, the command that first filled the
// window, the command of each picture, the layout before the last change, the step of the
// stepping tool ("word1 word2"), a batch run of chart files and its chart counter.
inline int16_t CommandeTableau = 254;   // 254 while a chart window is active
inline int16_t CommandeOrigineFenetre = 0;
inline int16_t TypeDispositionPrecedente = 0;
inline QString EtatPasTemps;
inline bool ParcoursEnCours = false;
inline int32_t NumeroCarteParcours = 0;
// Chart levels' previous chart lines (chart entry).
inline std::array<QString, 3> LignesDonneesPrecedentes{};
// Chart calculation: positions corrected for parallax; the day number left for the heading (an
// eclipse, a rectified moment). The moment of a lunation's first phase is the first special value
// (core/ValeursSpeciales.h).
inline bool ParallaxeActive = false;
inline double DateParticuliere = 0;
// Date searches: the day at which the last search ended; the search ran from the natal chart.
inline double DateFinRecherche = 0;
inline bool DrapeauRechercheNatale = false;
// Predictive settings: the coordinate of the graphic cycles (0 longitude, 1 declination,
// 2 latitude, 3 distance).
inline uint8_t ModeCycles = 0;
// Statistics: the caption of the selection, the comparison method, the base name of the file.
inline QString LibelleSelectionStatistique;
inline int16_t MethodeStatistique = 0;
inline QString NomBaseFichier;
// Text generation: an interpretation text is being generated (GenerationTexteEnCours, kept with the
// text documents); a study writes a table.
inline bool TableauDansTexte = false;
// Table window: the text added to the level lines of command 535; scroll bars of the grid
// (0 none, 1 horizontal, 2 vertical, 3 both); a table redrawn in place; the heading is being
// laid out (the window's resize handler stays idle).
inline QString LegendeResultat;
inline int16_t BarresDefilementTableau = 0;
inline bool TableauRedessineEnPlace = false;
inline bool MiseEnPageTableauEnCours = false;
// Printing: the width of a listing line, the half-width and the top of the printed page, the
// frame of the printed page and the chart area on it.
inline int16_t LargeurLigneImpression = 0;
inline float DemiLargeurPage = 0;
inline float HautPage = 0;
inline RectangleSimple CadrePageImprimee;
inline RectangleSimple ZoneCarteImprimee;
inline float HauteurLigneDonneesImprimee = 0;
// Chart windows: the chart area of a printed page and the height of its title lines, the y at
// which the printed title lines end (for the centre of the printed level).
inline RectangleSimple ZoneCartePage;
inline float HauteurTitresPage = 0;
inline float YFinTitres = 0;

// ---- Services of the subsystems above ----
struct ServicesTitres {
    // ---- Command catalogue (command dispatch). Default: false / 0 ----
    std::function<bool(int16_t)> EstCommandeTableau;
    std::function<bool(int16_t)> EstListeLunaisons;
    std::function<bool(int16_t)> EstComposite;             // 117, 636, 637
    std::function<bool(int16_t)> EstCompositeOuHelio;      // 85, 96, 117, 565, 636, 637
    std::function<bool(int16_t)> EstCompositeSynastrie;    // 96, 117, 636, 637
    std::function<bool(int16_t)> EstCommandeHelio;         // 107, 313, 565, 603, 604
    std::function<bool(int16_t)> EstAspectarianHelio;      // 601, 602
    std::function<bool(int16_t)> EstTransitsOuHoraire;     // 72, 74, 604
    std::function<bool(int16_t)> EstSortieGraphique;       // maps and graphs (size 0.9)
    std::function<bool(int16_t)> EstRechercheEnGraphique;  // a date search shown as a graph
    std::function<bool(int16_t slot, int16_t commande)> EstTableauNiveau2Special;
    std::function<int16_t(int16_t)> NiveauAspectsDepart;
    std::function<int16_t(int16_t)> NiveauCibleTransfert;
    std::function<int16_t(int16_t)> NiveauSourceTransfert;
    // Printing: the chart is printed in landscape beside a table; the rows of the printed point
    // list. Default: false, 0.
    std::function<bool()> EstImpressionPaysage;
    std::function<int16_t()> NombreLignesListe;
    // The converse option of a command (date searches, table windows). Default: false.
    std::function<bool(int16_t)> EtatOptionRecherche;
    std::function<bool()> EstCadranNonUranien;
    std::function<int16_t()> OptionCadranCourant;

    // ---- Other subsystems ----
    // Eclipses tied to the levels' charts ("" none). Default: "".
    std::function<QString()> TexteEclipsesThemes;
    // Strengths: the strengths display of a command shows its grid. Default: false.
    std::function<bool(int16_t)> AfficherGrilleForces;
    // Tool palette: the caption of the time step ("" when off); the tooltip of the next chart.
    // Default: "".
    std::function<QString()> TexteAvanceTemps;
    std::function<QString()> InfoBulleSuivant;
    // Tool palette: refreshes its chart-level buttons (caption, tooltip and visibility of each).
    // Default: nothing.
    std::function<void()> MajBoutonsNiveaux;
    // Script engine: the time-step factor 1..10. Default: 1.
    std::function<float()> FacteurPas;
    // Uranian astrology: the solar-arc caption and the complementary-arc caption. Default: "".
    std::function<QString()> TexteArcSolaire;
    std::function<QString(double arc, const QString& separateur)> TexteArcComplementaire;
    // Traditional astrology: the table of periods as lines joined by "|"; the planetary hours
    // appended to a text, the rulers named with the display flags given (2: the lines of a
    // description, else the chart title's form); the ruler of the profected year. Default: "",
    // the text, -1.
    std::function<QString()> TableauPeriodes;
    std::function<QString(int16_t, const QString&)> ListeHeuresPlanetaires;
    std::function<int16_t(double)> MaitreAnneeProfection;
    // Chart parameters dialog: the free title text of command 339 (500 characters). Default: "".
    std::function<QString()> TitreLibre;

    // ---- Printing (listing outputs) ----
    // One listing line; a line fitted to a width with its starting size; the printer fonts of
    // the titles; the footer line of a listing. Default: nothing.
    std::function<void(const QString& texte, int16_t code)> ImprimerLigne;
    std::function<void(const QString& texte, float taille, float largeur, int16_t code)> ImprimerLigneAjustee;
    std::function<void()> PreparerPolicesImprimante;
    std::function<void()> PiedDePage;

    // ---- Chart title block (command dispatch) ----
    // Writes one corner block (1 bottom left, 2 bottom right, 3 top left, 4 top right) of the
    // frame. Default: TI::EcrireCartoucheSimple (the given text, else the content of a chart of
    // one level: name, caption, date line, place line).
    std::function<void(int16_t bloc, bool texteDonne, TypTexteCouleur& cellule, const QString& extra,
                       const RectangleSimple& cadre)>
        ImprimerCartouche;

    // ---- Table window ----
    // Width and height of the grid, index of the current table window, width of the main window
    // in pixels and the width it leaves free for child windows (twips). Default: a grid of
    // 6000 x 3000 twips in window 0 of a main window 1024 pixels and 12000 twips free.
    std::function<int32_t()> LargeurGrille;
    std::function<int32_t()> HauteurGrille;
    std::function<int16_t()> IndexFenetreTableau;
    // The rows of the current table window's grid, its heading row included. Default: -1 (no
    // window to read).
    std::function<int32_t()> LignesGrille;
    std::function<int32_t()> LargeurFenetrePrincipalePixels;
    std::function<int32_t()> LargeurLibreFenetre;
    // The level-3 flag (Integer 6) and the command (Integer 2) of the current table window's
    // descriptor; its zodiac flag (Integer 10, -1 a zodiac of its own). Default: 0.
    std::function<int16_t(int16_t entier)> DescripteurTableau;
};
inline ServicesTitres ServicesDesTitres;

// Puts CommandeCarte back when it goes out of scope.
class GardeCommandeCarte {
public:
    GardeCommandeCarte();
    ~GardeCommandeCarte();
    GardeCommandeCarte(const GardeCommandeCarte&) = delete;
    GardeCommandeCarte& operator=(const GardeCommandeCarte&) = delete;
    int16_t valeur() const { return m_commande; }

private:
    int16_t m_commande;
};
