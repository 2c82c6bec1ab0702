#pragma once
// What the naming services and the small option services read of the subsystems above the
// options store: their globals (declared here until their owners exist) and their services,
// reached through hooks that the owning subsystem installs at start-up. Until a hook is
// installed it answers with the least its service promises (no glyph, no extra point, the
// stored option colour ...), so that the options store works on its own.

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "options/Options.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// ---- Chart state (command dispatch, chart slots, drawing) ----
// The command globals, ModeAffichage, CommandeTrace, TypeDessinCarte and FacteurDivisionnel are
// core's (core/Commandes.h, core/EtatCarte.h), and so are the chart slots (SlotCourant, CentreSlot,
// LongitudePoint, SystemeMaisonsSlot, OrdrePointsSlot: core/CartesSlots.h).

// Command last run in the current window (254 none).
inline int16_t CommandeFenetre = 254;
// Per slot: Moon corrected for parallax, day/night of the Part of Fortune (1 night,
// 2 "in Mundo"); the slot's southern inversion is InversionSignesSlot (core/CartesSlots.h).
inline std::array<bool, 4> LuneParallaxeSlot{};
inline std::array<uint8_t, 4> JourNuitSlot{};
// The default house system (the slots' own systems are SystemeMaisonsSlot, core/CartesSlots.h).
inline int16_t SystemeMaisonsDefaut = 0;
// Point drawn for every chart of a file under command 564, and the names of its charts (1..15).
inline int16_t PointPositionsFichier = -1;
inline std::array<QString, 16> NomsCartesPositions{};
// Names of the asteroids of the open asteroid files (0..120).
inline std::array<QString, 121> NomsAsteroides{};
// Layout type saved with the chart levels (2 and 3 the two- and three-picture layouts).
inline int16_t TypeDispositionMemorise = 0;
// Drawing of the chart: wheel variant (the orientation code of the wheel, 1 the Ascendant on the
// left), extra ring, one- or two-chart command, slots whose ring shows houses, title text of the
// command.
inline int16_t VarianteRoue = 1;
inline int16_t AnneauSupplementaire = 0;
inline int16_t NiveauxCommande = 1;
inline std::array<bool, 4> MaisonsAnneauSlot{};
inline int32_t TitreCommande = 0;
// True when the next table cell is to be underlined.
inline bool CelluleSoulignee = false;

// ---- Start-up and main window ----

// Two-digit codes of the points in display order.
inline QString OrdrePointsListe;
// Composite extra points are abbreviated with their components (the ring layout clears it).
inline bool CompleterAbrevComposes = true;
// Height and width of a sizable window frame, twips; twips per pixel across the screen.
inline float HauteurCadreFenetre = 0;
inline float LargeurCadreFenetre = 0;
inline int32_t TwipsParPixelX = 15;
// Last folder name of the documents folder and the product folder, for display.
inline QString DossierDocumentsCourt;

// ---- Chart parameters dialog ----

// Zodiac choice of the chart levels 1, 2, 3 (−2 none).
inline std::array<int16_t, 3> ZodiaquesNiveaux{-2, -2, -2};
// Place chosen for the local angle points of levels 1..3 and the geodetic points (100 none).
inline std::array<int16_t, 4> LieuxPointsLocaux{100, 100, 100, 100};
// Number of charts read from the chart list of a list command.
inline int16_t NombreThemesListe = 0;

// ---- Panels, lessons, date-search dialog ----

inline bool PanneauCommandeActif = false;
inline int16_t CommandeCours = 0;
inline bool TransitsSurNiveau3 = false;

// A configurable extra point 24..46: type, short name (15), long name (40) and its three point
// codes: `Code` the defining one (point, catalogue line, part line, special-point code, asteroid
// entry or option index), `Code2` the second point of a midpoint or local-sphere pair, `Code3`
// a further component; −1 for none.
struct PointSupplementaire {
    int16_t Type = 0;
    int16_t Code = -1;
    QString NomCourt;
    QString NomLong;
    int16_t Code2 = -1;
    int16_t Code3 = -1;
    bool Ecrit = false;   // the record is marked to be written rather than drawn
    bool Defini = false;  // the slot has been filled from a point line
};

// The services of the subsystems above, installed by them.
struct ServicesVoisins {
    // Chart drawing: glyph record of a sign (0..11) and of a point; the character of a symbol
    // code; the description of a command's technique; the arc of a dial drawing type.
    std::function<TypTexteCouleur(int16_t)> GetSymboleSigne;
    std::function<TypTexteCouleur(int16_t)> GetSymbolePoint;
    std::function<QString(int16_t)> GetCaractereSymbole;
    std::function<QString(int16_t slot, int16_t commande, int16_t o1, int16_t o2, bool b)> GetDescriptionTechnique;
    std::function<double(int16_t)> ArcDial;
    std::function<void()> InitZodiaqueConstellations;  // none: the fixed widths are the answer
    // Symbol fonts: the character of a glyph number in the current symbol font.
    std::function<QString(int16_t)> CaractereSymbole;
    // Chart windows: colours, the extra-point records and their services.
    std::function<int32_t(int16_t)> CouleurPoint;
    std::function<int32_t(int16_t)> CouleurElement;
    std::function<int32_t()> CouleurGrisClair;
    std::function<int32_t()> CouleurGrisFonce;
    std::function<PointSupplementaire*(int16_t)> PointSupplementaireDe;
    std::function<int16_t(int16_t code, int16_t slotPropose)> AjouterPointFictif;
    std::function<QString(int16_t)> GetLieuPoint;   // the 30-character place name
    std::function<bool()> GlissementCarte;
    // Text modules: the text-key abbreviation of a point.
    std::function<QString(int16_t)> AbrevPointTexte;
    // Script engine: program code of a script point number (−1 none); script code of an aspect.
    std::function<int16_t(int16_t)> ConvertirIndexPoint;
    std::function<QString(int16_t)> CodeAspectScript;
    // Script engine: the house (0..11) of a house code of the text language; -1 none.
    std::function<int16_t(const QString&)> IndexDeCodeMaison;
    // Command dispatch: can a command run now (sets TitreCommande); natal-only commands;
    // level of an entry slot; chart-window state snapshot.
    std::function<bool(int16_t)> TitreCommandeDe;
    std::function<bool(int16_t)> EstCommandeNatale;
    // The command catalogue: graphic cycles and index curves, Uranian commands, the charts that
    // start from a composite. Unset: false.
    std::function<bool(int16_t)> EstCycleGraphique;
    std::function<bool(int16_t)> EstCommandeUranienne;
    std::function<bool(int16_t)> EstDepartComposite;
    std::function<int16_t(int16_t)> NiveauDeSaisie;
    std::function<void(const QString&, bool)> LireEcrireEtatCarte;
    // Traditional astrology: a house counted in the other direction.
    std::function<int16_t(int16_t)> InverserMaison;
    // Option sets: the set in use and the bounds of the option-set menu.
    std::function<int16_t()> JeuOptionsCourant;
    std::function<int16_t()> PremierJeuOptions;
    std::function<int16_t()> DernierJeuOptions;
    // Command panels: one of the fixed button colours.
    std::function<int32_t(int16_t)> GetCouleurPalette;
    // Aspects and orbs: is a code offered; the group of a code; the code at a rank of the
    // display order.
    std::function<bool(int16_t)> GetRangAspect;
    std::function<int16_t(int16_t)> GetGroupeAspect;
    std::function<bool(int16_t rang, int16_t& code)> GetAspectOrdre;
};

inline ServicesVoisins Voisins;

// The calls through the hooks, with their least answers when a hook is missing.
namespace Voisin {

TypTexteCouleur GetSymboleSigne(int16_t signe);
TypTexteCouleur GetSymbolePoint(int16_t point);
QString GetCaractereSymbole(int16_t code);
QString CaractereSymbole(int16_t code);
QString GetDescriptionTechnique(int16_t slot, int16_t commande, int16_t o1, int16_t o2, bool b);
double ArcDial(int16_t type);
void InitZodiaqueConstellations();

int32_t CouleurPoint(int16_t point);
int32_t CouleurElement(int16_t index);
int32_t CouleurGrisClair();
int32_t CouleurGrisFonce();
int32_t NuancerCouleur(int32_t couleur, float facteur);
PointSupplementaire* PointSupplementaireDe(int16_t point);
bool PointSansSymbole(int16_t point);
bool EstPointSpecial(int16_t flag, int16_t point);
bool EstPointLune(int16_t point);
int16_t AjouterPointFictif(int16_t code, int16_t slotPropose);
int16_t ChercherPoint(int16_t type, int16_t code, int16_t chaine, int16_t filtre);
QString GetLieuPoint(int16_t code);
bool GlissementCarte();

QString AbrevPointTexte(int16_t point);
int16_t ConvertirIndexPoint(int16_t n);
QString CodeAspectScript(int16_t aspect);
int16_t IndexDeCodeMaison(const QString& code);

bool TitreCommandeDe(int16_t commande);
bool EstCommandeNatale(int16_t commande);
bool EstCycleGraphique(int16_t commande);
bool EstCommandeUranienne(int16_t commande);
bool EstDepartComposite();
int16_t NiveauDeSaisie(int16_t slot);
void LireEcrireEtatCarte(const QString& fichier, bool lecture);

// The current chart slot (0 when out of range) and the longitude of a point of a slot
// (radians; 360000 for no position or a point outside the slots).
int16_t SlotCourantCarte();
double LongitudeCarte(int16_t slot, int16_t point);
// Number of chart levels of the chart window.
int16_t NombreNiveaux();

// Aspects and orbs: offered aspects, aspect groups, the display order of the orb dialogs.
// Without the aspects: no code is offered, none has a group, no rank holds a code.
bool GetRangAspect(int16_t code);
int16_t GetGroupeAspect(int16_t code);
bool GetAspectOrdre(int16_t rang, int16_t& code);

// Traditional and Indian astrology.
bool EstAngle(int16_t point);
bool EstPlaneteSociale(int16_t point);
int16_t OrdrePlanetesIndiennes(int16_t n);
bool TypeDependDeHeure(int16_t point, int16_t flag);
int16_t InverserMaison(int16_t maison);

// Date searches: echo points stand for the Sun, the Moon and the Part of Fortune.
int16_t CodePointVersIndex(int16_t point);
// Lunation display: angle of a phase.
int16_t AnglePhase(int16_t n);
// Option sets: the set in use (0 until the sets are built) and the menu bounds (none).
int16_t JeuOptionsCourant();
int16_t PremierJeuOptions();
int16_t DernierJeuOptions();
// Command panels.
int32_t GetCouleurPalette(int16_t index);
// Chart drawing: the dial drawing types 12, 13, 14 and 16.
bool EstDessinCadran(int16_t type);

}  // namespace Voisin
