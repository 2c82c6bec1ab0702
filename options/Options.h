#pragma once
// The option arrays: every user setting of the program, read by constant index from every
// subsystem. They are read and written as a whole by OPNEW::LireEcrireFichierOptions
// (OptionsFichier.h) and brought up to date by OPNEW::ValiderOptions (ValidationOptions.h).

#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <array>
#include <cstdint>

// ---- The option arrays (indexed from 0, bounds included) ----

// Main integer options, 0..500.
inline std::array<int16_t, 501> OptInt{};
// Second integer options (orbs, sizes, line styles, tab memory, old colour codes), 0..500.
inline std::array<int16_t, 501> OptInt2{};
// String options, 0..100; among them the per-point flag strings.
inline std::array<QString, 101> OptStr{};
// RGB colours of chart items (red in the low byte), 0..279. OptCouleur[0] is the file's format marker.
inline std::array<int32_t, 280> OptCouleur{};
// Real options, 0..150.
inline std::array<double, 151> OptReel{};
// Real options of chart entry and calculation (default place and offset, symbolic rate,
// harmonic number), single precision, 0..10.
inline std::array<float, 11> OptSimple{};
// Sign boundaries of the zodiac in degrees, 0..12.
inline std::array<float, 13> OptZod{};
// Definition line of each of the 47 chart points.
inline std::array<QString, 47> OptPointsDef{};
// 47 rows of "0"/"1" flags: which midpoint pairs are selected.
inline std::array<QString, 47> OptMiPoints{};
// Title of an option set (first line of .opt and .tmp files).
inline QString OptTitre;

// The school option (OptInt 92) holds one of the three zodiacs of esoteric astrology (the equal
// signs, the equal constellations, the unequal constellations).
inline bool ZodiaqueEsoterique() { return OptInt[92] == 897 || OptInt[92] == 898 || OptInt[92] == 899; }

// Sizes, for loops over the arrays.
inline constexpr int MaxOptInt = 500;
inline constexpr int MaxOptInt2 = 500;
inline constexpr int MaxOptStr = 100;
inline constexpr int MaxOptCouleur = 279;
inline constexpr int MaxOptReel = 150;
inline constexpr int MaxOptSimple = 10;
inline constexpr int MaxOptZod = 12;
inline constexpr int MaxOptPoints = 46;

// ---- Globals that gate the options file ----

// While set (batch runs that change options for a while), no options file is read or written.
inline bool AccesOptionsSuspendu = false;
// Number of the options dialog whose preview is running, 254 when none. No options file is
// written while a preview runs.
inline int16_t DialogueEnApercu = 254;
// While set, the point-definition lines of an options file are read and skipped.
inline bool DefinitionsPointsFigees = false;

// ---- The options dialog loop ----

// The options dialog to show next; 254 leaves the loop.
inline int16_t CommandeOptions = 254;
// True while an options dialog fills its controls (change handlers then do nothing); the sidereal
// zero point also sets it while it computes the precession, so that a nested call gives 0.
inline bool ChargementDialogue = false;

// ---- Shared record of the naming services ----
// TypTexteCouleur (kind, text, symbol-font flag, colour) is declared once in core, where the
// formatters that read it live.

// A copy of every option array, for snapshots kept in memory and for comparisons in tests.
struct InstantaneOptions {
    std::array<int16_t, 501> Int;
    std::array<int16_t, 501> Int2;
    std::array<QString, 101> Str;
    std::array<int32_t, 280> Couleur;
    std::array<double, 151> Reel;
    std::array<float, 11> Simple;
    std::array<float, 13> Zod;
    std::array<QString, 47> PointsDef;
    std::array<QString, 47> MiPoints;
    QString Titre;

    static InstantaneOptions Prendre() {
        return {OptInt, OptInt2, OptStr, OptCouleur, OptReel, OptSimple, OptZod, OptPointsDef,
                OptMiPoints, OptTitre};
    }
    void Remettre() const {
        OptInt = Int; OptInt2 = Int2; OptStr = Str; OptCouleur = Couleur; OptReel = Reel;
        OptSimple = Simple; OptZod = Zod; OptPointsDef = PointsDef; OptMiPoints = MiPoints;
        OptTitre = Titre;
    }
    bool operator==(const InstantaneOptions&) const = default;
};
