#pragma once
// The composers of the author portraits: the Telmane portrait of text family 0 (module TlmTxt,
// eleven sections: the natal parts 0 to 5, the forecasts 6 to 8, the couple 9 and the solar return
// 10) and the Forvic children's portrait of family 7 (module EnfTxt, one section). Each picks its
// paragraph keys from the charts in the slots by fixed rules: the strongest planets, the signs of
// the personal planets, aspects accepted by a pattern string per planet, the best houses and
// signs by strength.
//
// Keys name signs and points by their abbreviation (TableAbreviations, "SOL", "BEL") and houses by
// their house code ("M05"); they are appended to the interpretation document with FichierTexteCourant
// as module.
//
// State: TableScoresPortrait (items 0..11 by kind 0 planets, 1 signs, 2 houses) between
// DebuterPortrait and TerminerPortrait, which also hold option 71 at 1 and put it back; and
// MaitresAscendant, the Ascendant's rulers of the last children's portrait. The aspect list
// (astro/Aspects.h) is the program's shared list: the composers empty and fill it.
//
// Owns the hook table TelmaneForvic::ServicesPortrait (declared by Crochets::DeclarerTexts): the
// strengths of a method wait for the strengths subsystem; the command layer installs the copy of
// a slot's positions (TextesFenetres::Installer).

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace TelmaneForvic {

// A strength of no value.
inline constexpr float kSansForce = 360000.0f;
using ForcesPlanetes = std::array<float, 10>;

struct ServicesPortraitType {
    // Strengths: the strengths of the Sun to Pluto of SlotCourant by a method (4 the Telmane
    // method, 17 the Forvic method). Default: every strength of no value (kSansForce), so that no
    // planet is rated.
    std::function<ForcesPlanetes(int16_t methode)> ForcesSelonMethode;
    // Command layer: copies the positions, cusps and states of one slot into another. Default: the
    // positions and cusps are copied without the drawing data of the slot.
    std::function<void(int16_t cible, int16_t source)> CopierPositionsSlot;
};
inline ServicesPortraitType ServicesPortrait;

// The strengths of a method (ServicesPortrait.ForcesSelonMethode; every strength of no value while
// it is not installed).
ForcesPlanetes ForcesDeMethode(int16_t methode);

// The score table of a portrait: [item][kind], a chosen item negated.
inline std::array<std::array<float, 3>, 12> TableScoresPortrait{};
inline int16_t OptionMaisonsSauvee = 0;
// The primary and secondary rulers of the Ascendant's sign (-1 none) of the last children's portrait.
inline std::array<int16_t, 2> MaitresAscendant{-1, -1};

// ---- Shared machinery -------------------------------------------------------------------------
void DebuterPortrait();
void TerminerPortrait();
// The aspect number (0, 2, 3, 4, 6: multiples of 30 degrees) between two points of slot 0 within
// the natal orbs of the portrait, -1 when none.
int16_t AspectNatalPortrait(int16_t a, int16_t b);
// Appends to the aspect list the aspects between the points a1..a2 of slot A and b1..b2 of slot B
// (only the planets, the node, the true Black Moon, the Part of Fortune and the angles of slot B).
// Mode 0 natal orbs, mode 1 transit orbs per moving planet times the factor, a direct planet
// beyond two thirds of its orb flagged wide (aspect field + 128). The list is not emptied.
void ChercherAspectsPortrait(int16_t slotA, int16_t a1, int16_t a2, int16_t slotB, int16_t b1, int16_t b2,
                             int16_t mode, float facteur);
// Is the aspect (number, possibly + 128) accepted by a pattern character? Its family (0 or more)
// when accepted, -1 when not.
int16_t AspectAdmis(QChar c, int16_t champ);
// The aspect keys of a natal planet by its pattern (0 Sun, 1 Moon, 2 Mercury, 3 Venus, 5 Mars).
void AjouterAspectsPlanete(int16_t motif, int16_t section);
// Loads the strengths of the user's strengths method (the Telmane method when it scores no planet) into the
// planets' scores (the table emptied first).
void InitTableScores();
// Adds the sign and house scores from the planets' scores.
void ScoresSignesMaisons();
// The best item of a kind not chosen yet, marked chosen; -1 when no item is rated.
int16_t ExtraireMeilleur(int16_t genre);

// ---- The Telmane portrait ---------------------------------------------------------------------
// Natal section 0..5 (any other number only empties the section).
void SectionNatale(int16_t section);
// Forecast sections 6, 7 and 8 from the transits of slot 1 and the positions of slot 2 a week
// (the Sun to Mars) or sixty days (Jupiter, Saturn) later.
void SectionsPrevisions(float facteur);
// Couple section 9 from the partner's chart in slot 1.
void SectionCouple(float facteur);
// Solar-return section 10 from the return chart in slot 2.
void SectionRevolutionSolaire();

// ---- The children's portrait ------------------------------------------------------------------
// Writes the keys of the children's portrait of the chart in slot 0 into section 0, part by part
// as the family's choice line asks.
void PortraitEnfant();
// "RES INTRO" once, before the first summary key.
void AjouterIntroResume();
// The keys of one aspect of the children's portrait (p the entry's second point, q its first).
void AjouterAspectEnfant(int16_t mode, const QString& sexe, int16_t p, int16_t q, int16_t code);
// Recomputes the aspect list of the current slot pair with the Sun-Mercury conjunction at a fixed
// orb of 5 degrees.
void MarquerConjonctionSoleilMercure();
// 1 strong, -1 weak or 0, for a planet of strength v among planets ranked by decreasing strength.
int16_t VarianteParForce(const QString& classement, float somme, int16_t nombre, float plusForte, int16_t point,
                         float v);
// The digits "0123456789" of the Sun to Pluto by decreasing strength (equal strengths keep their
// order; a planet of no value goes after every rated one).
QString ClasserPlanetesForces(const ForcesPlanetes& forces);

}  // namespace TelmaneForvic
