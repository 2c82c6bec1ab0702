#pragma once
// The state of the chart drawing's device layer, and the services it asks of other layers.
//
// Owns: the surfaces of the output modes (the chart windows, the printer set-up, the lesson
// window and the enlarged window register theirs here), the geometric state of the current
// surface (screen aspect, vertical ratio, offsets), the shared polygons, the glyph record passed
// between the catalogue, the glyph drawer and the text writer, the one-shot font style flags,
// the base font sizes, the glyph styles, the wheel's state that the primitives read, and the
// gradient colours. Every drawing runs on the user-interface thread; nothing here is locked.
//
// Services of subsystems not built yet (chart windows' click zones, wheel geometry, aspects,
// script codes, traditional astrology, strengths ...) are reached through ServicesDessin: each
// owner installs its entry at start-up; an entry left empty answers with the least its service
// promises (noted beside it).

#include "core/MiseEnFormeTypes.h"
#include "platform/Polygone.h"
#include "platform/SurfaceDessin.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// ---- Surfaces by output mode (ModeAffichage, core/EtatCarte.h) ----
// Only the modes 0 (picture of the current level of the chart window), 7 (printer), 12 (lesson
// picture) and -1 (enlarged picture) have a surface; the windows that own them register them.
struct SurfacesSortie {
    std::array<SurfaceDessin*, 3> fenetre{};   // Pic(0..2) of the current chart window
    SurfaceDessin* imprimante = nullptr;
    SurfaceDessin* cours = nullptr;            // PicFiches of the lesson window
    SurfaceDessin* agrandie = nullptr;         // Pic of the enlarged chart window
};
inline SurfacesSortie Surfaces;

// A pair of Singles (x, y).
struct PaireSimple {
    float x = 0;
    float y = 0;
};

// ---- Geometry of the current surface ----
// Screen aspect setting (line 65 of the file settings / 100; 1 outside 0.5..1.5).
inline float RapportEcran = 1.0f;
// (0) vertical ratio of the current surface; (1) the printer's, set by the printer set-up
// (0 or less: no printer).
inline std::array<float, 2> RapportVertical{1.0f, 0.0f};
// Offsets added to every coordinate on the screen pictures, the printer page, the enlarged
// picture (written by the chart-window layout).
inline PaireSimple DecalageEcran;
inline PaireSimple DecalageImprimante;
inline PaireSimple DecalageAgrandi;
// Last pen width asked for, before printer scaling.
inline int16_t EpaisseurTraitDemandee = 1;
// The shared polygon of the arcs, discs, hatching and gradients, and the table of polygons of
// the maps and graphic ephemerides; created on first use (GR::PolygoneCourantObjet).
inline std::unique_ptr<Polygone> PolygoneCourant;
inline std::array<std::unique_ptr<Polygone>, 64> TablePolygones;

// ---- Text and glyphs ----
// The glyph record being drawn, shared by the catalogue, the glyph drawer and the text writer.
inline TypTexteCouleur SymboleCourant;
// One-shot style flags of the next font set-up (cleared by it).
inline int16_t StylePoliceSouligne = 0;
inline int16_t StylePoliceItalique = 0;
inline int16_t StylePoliceGras = 0;
// Base font size of each surface: 0-2 the chart window's pictures, 3 the enlarged picture,
// 4 the lesson picture, 5 the printer; 0 stands for 12.
inline std::array<float, 6> TailleBasePolice{};
// Glyph styles of the points (0..4) and the signs (0..5): working copies of OptInt(80), (79).
inline int16_t StyleSymbolesPoints = 1;
inline int16_t StyleSymbolesSignes = 1;
// Set by text-only table producers while they run: glyphs of the second symbol font are left out.
inline bool SecondeFonteExclue = false;
// Glyph numbers of the chart points 0..55 (main window; NumerosSymbolesPoints(2) and (3) follow
// the swap of Mercury and Venus of OptInt(213)). Filled by CatalogueSymboles::InitNumerosSymboles.
inline std::array<int16_t, 56> NumerosSymbolesPoints{};

// ---- Chart-window and wheel state read by the device layer ----
inline int16_t NombreAnneaux = 1;          // rings of points on the wheel, 1..3
inline int16_t GenreImage = 1;             // 1 single picture, 2 main of several, 3 secondary
inline int16_t NombreImagesFenetre = 1;    // pictures of the chart window, 1..3
// While the wheel painter draws one picture of a chart window: that picture's level in its window
// (NiveauCourant then numbers the wheel's rings); -1 outside the painter. NiveauImage() is the
// level of the picture being drawn.
inline int16_t NiveauImageDessinee = -1;
inline int16_t CompteurAnneaux = 0;        // ring counter of the painter's loop
inline bool AnneauValeursSpeciales = false;
inline bool AnneauCommande33 = false;
inline float EchelleCarte = 1.0f;          // wheel lengths are base units times this
inline float TailleSymboles = 30.0f;       // glyph size on the wheel
inline float RayonZodiaqueExterieur = 400.0f;
inline float RayonCadreExterieur = 450.0f;
inline float RayonFinAspects = 250.0f;
inline float RotationRoue = 0.0f;
inline std::array<float, 4> RotationSlot{};
inline int16_t CommandeTechnique = 0;
inline int16_t CommandeCarteFenetre = 254;  // the chart command kept for the window
inline int16_t TypeReglette = 0;           // graduated strip kind (0 none)
// "Positions du Soleil pour un fichier": the Sun positions of the charts of a file drawn as the
// points of a dial (their table: PositionsSoleilFichier).
inline constexpr int16_t kCommandePositionsFichier = 564;
inline bool CommandeParClavier = false;
inline int16_t SlotInitialDessin = 0;
inline std::array<int16_t, 4> AffichageNiveau{};
inline std::array<int16_t, 4> MasquerAnglesNiveau{};
// Per slot: the Part of Fortune is computed reversed (1), written by the chart calculation.
inline std::array<int16_t, 4> PartFortuneInverseeSlot{};
// Dark and light end colours of the gradients (black and black until a whole-surface gradient).
inline std::array<int32_t, 2> CouleursDegrade{0, 0};
// The vector-glyph grid: mode and radius of its last build and the offsets of the grid values
// -14..14 (index v + 14).
struct GrilleVecteurs {
    int16_t mode = 0;
    float rayon = 0;
    std::array<float, 29> x{};
    std::array<float, 29> y{};
};
inline GrilleVecteurs GrilleSymbole;

// ---- Services of other subsystems ----
struct ServicesDessin {
    // Chart windows: creates the current chart window when its entry is empty. Default: nothing.
    std::function<void()> CreerFenetreCarte;
    // Click zone of a drawn item (kind, item, x, y, radius). Default: nothing is recorded.
    std::function<void(int16_t, int16_t, float, float, float)> MemoriserZoneClic;
    // Per-level computation of commands 102 and 119 (strengths; mundane positions with a method
    // and a reference slot). Default: nothing.
    std::function<void()> CalculerForces;
    std::function<void(int16_t methode, int16_t slotReference)> CalculerPositionsMondaines;
    // Graphic cycle commands (from the command catalogue; unset: none) and their number of bands.
    std::function<bool(int16_t)> EstCycleGraphique;
    std::function<int16_t()> GetNombreBandes;   // Default: 1
    // Aspect radii of the wheel before the hatching (aspects). Default: RayonFinAspects kept.
    std::function<void()> ChoisirAffichageAspects;
    // Script code of an item in file-name form, for the names of the glyph pictures (script engine).
    // Default: "P" + the code.
    std::function<QString(int16_t)> CodeDePoint;
    // Script point number of a program point (-1 none). Default: the point itself.
    std::function<int16_t(int16_t)> RemapIndexPoint;
    // Point index of a script code of a point line (-1 none). Default: the number the text holds.
    std::function<int16_t(const QString&)> IndexDePoint;
    // Traditional astrology: southern-hemisphere sign inversion, the angles, the sign of a
    // longitude, the cosmic state, the main asteroid slots 26-29. Defaults: the sign itself,
    // points 19-22, floor(longitude / 30 deg), 269 peregrine, points 26-29.
    std::function<int16_t(int16_t)> InverserSigneHemisphere;
    std::function<bool(int16_t)> EstAngle;
    std::function<int16_t(double)> SigneDeLongitude;
    std::function<int16_t(int16_t, double)> EtatCosmique;
    std::function<bool(int16_t)> EstAsteroidePrincipal;
    // Chart calculation: the classic asteroid set (Pallas, Juno, Vesta, Black Sun) is in use.
    // Default: true.
    std::function<bool()> EstJeuAsteroidesClassique;
    // Chart calculation: codes and names of the asteroid list 0..120. Default: 220 + n, empty.
    std::function<int16_t(int16_t)> CodeAsteroideListe;
    std::function<QString(int16_t)> NomAsteroideListe;
    // Script engine: names of a sign, house, aspect by script code. Default: empty.
    std::function<QString(int16_t)> CodeSigne;
    std::function<QString(int16_t)> CodeMaisonScript;
    std::function<QString(int16_t)> CodeAspect;
    // Point label by kind (text modules). Default: name (0) or abbreviation (others).
    std::function<QString(int16_t genre, int16_t point)> LibellePointParType;
    // Column kind of a table column (table window). Default: 0.
    std::function<int16_t(int16_t)> GenreColonne;
    // Standard display options of the school presets. Default: nothing.
    std::function<void()> OptionsAffichageStandard;
    // Width of the main window in twips (glyph pictures). Default: 15341.
    std::function<float()> LargeurFenetrePrincipale;
    // Screen width / height (enlarged view). Default: 4 / 3.
    std::function<double()> RapportEcranPhysique;
};
inline ServicesDessin ServicesDuDessin;

