#pragma once
// The aspect lines of the chart wheel. The aspect search (astro/Aspects.h) hands every accepted
// aspect to DessinerLigneAspect, installed here as its drawing hook; this module prepares the
// central disc, runs the search for the slot pair of the chart level, draws each aspect as a
// line between the two points on the aspect circle in the aspect's colour and dash style (with a
// glyph in the middle, a conjunction mark, or a filled ribbon between the anchors the rings
// recorded), highlights closed triangles, and draws the sign-ruler diagram of the school preset
// that asks for it. It keeps, per chart level, the slots, search mode and point choice drawn, so
// that a redraw repeats them, and sets the slot rule that the orbs use for the date searches.
//
// Owns: ModeTraceAspects, RayonMarquesConjonction, ValeurAspectCourant, AspectsDesNiveaux.
// Installs (Dessin::InstallerServices): the drawing hook of the aspect search, the wheel's
// DessinerAspects entry and the device layer's ChoisirAffichageAspects.
// Asks the wheel and the chart windows for a few services (ServicesDessinAspects below), each
// with a least answer until its owner installs it.

#include "astro/AspectsVoisins.h"

#include <array>
#include <cstdint>
#include <functional>

namespace ASP {

// ---- Drawing state ----
// True while the aspect lines are drawn; false while they are erased in the background colour.
inline bool ModeTraceAspects = false;
// Radius of the conjunction marks: RayonFinAspects less 8 wheel units.
inline float RayonMarquesConjonction = 0.0f;
// Companion of AngleAspectCourant in the sign-ruler diagram: -1 for a cell on the diagonal.
inline float ValeurAspectCourant = 0.0f;

// What each chart level (0..3) drew last: the slot pair (paire), the search mode and the point choice.
struct AspectsNiveau {
    std::array<int16_t, 2> paire{0, 0};
    int16_t mode = -16;
    int16_t choixPoints = 0;
};
inline std::array<AspectsNiveau, 4> AspectsDesNiveaux{};

// ---- Services of the wheel and of the chart windows ----
struct ServicesDessinAspects {
    // The wheel keeps its frame, so that the frame is drawn again over the filled aspect disc (the
    // wheel draws its frame with every chart and never drops it). Default: false (no redraw).
    std::function<bool()> CadreRoueConserve;
    // Redraws the wheel frame (GRZ::DessinerRoue). Default: nothing.
    std::function<void()> DessinerCadreRoue;
    // Drawing type 4: the first ring of points and the houses of an entry slot. Default: nothing.
    std::function<void(int16_t slot)> DessinerAnneauEtMaisons;
    // Shades the sector of the aspect disc (GR::OmbrerSecteurAspects). Default: nothing.
    std::function<void(bool premierSlot)> OmbrerSecteurAspects;
    // Zodiacal-circle drawings: the wheel's base angle (radians) and the drawn position
    // (degrees) of a point of a slot. Defaults: RotationSlot(slot) and the point's longitude.
    std::function<float(int16_t slot)> AngleBase;
    std::function<float(int16_t slot, int16_t point)> PositionAffichee;
    // The slot of the chart level that holds a command (AS::ValeurCommandeNiveau). Default: the
    // entry slot of the first level, SaisiesNiveaux(0).
    std::function<int16_t(int16_t commande)> SlotDeCommandeNiveau;
    // An item is picked under the mouse (no ribbon while so). Default: false.
    std::function<bool()> ElementPointe;
    // Redraws the chart window's frame and caption zone (AS::TracerCadreCarte). Default: nothing.
    std::function<void()> TracerCadreCarte;
    // The ruler of a sign 0..11 by the current rulership scheme (I8::MaitreDuSigne), -1 none.
    // Default: the classic rulers (Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter,
    // Saturn, Saturn, Jupiter).
    std::function<int16_t(int16_t signe)> MaitreDuSigne;
    // The inner radius of the zodiac ring, its disc first filled when asked
    // (GRZ::GetRayonInterieurZodiaque). Default: RayonZodiaqueInterieur, the disc filled with the
    // background colour OptCouleur(241) and outlined in OptCouleur(180).
    std::function<float(bool remplir)> RayonInterieurZodiaque;
};
inline ServicesDessinAspects ServicesAspectsRoue;

// Sets RayonCercleAspects and RayonFinAspects from the wheel's radii and the drawing type.
void ChoisirAffichageAspects();
// The aspect lines of the current chart level (nothing for the square drawing types).
void DessinerAspects(bool redessin, int16_t mode, int16_t choixPoints);
// Prepares the central disc and, when `trace`, runs the aspect search with its drawing.
void DessinerAspectsCarte(int16_t mode, int16_t choixPoints, bool trace);
// The line of the aspect AspectCourant between two points, positions in degrees.
void DessinerLigneAspect(int16_t pointA, float positionA, int16_t pointB, float positionB);
void DessinerLigneAspect(int16_t slotA, int16_t pointA, float positionA, int16_t slotB, int16_t pointB,
                         float positionB);
// The aspect search's drawing hook.
void DessinerAspectTrouve(const SortieAspect& aspect);
// Screen angle in radians of a point at a position (degrees) of a slot, for a wheel rotation.
float GetAngleEcranPoint(int16_t slot, int16_t point, float rotation, float position);
// Draws again, wider, the lines of the closed triangles of the aspect list.
void DessinerAspectsRoue();
// The sign-ruler diagram (school preset 23 with ContenuCentreRoue 5).
void DessinerAspectsTableau();
// The slot rule of the orbs (RegleSlotsAspects) for the date searches of a slot pair.
void SelectionnerSlotsAspects(int16_t slotA, int16_t slotB);

// The colour and the dash style (0 plain, -4081 dashes, -3313 dash-dot) of an aspect code.
int32_t CouleurAspect(int16_t code);
int16_t StyleAspect(int16_t code);

}  // namespace ASP
