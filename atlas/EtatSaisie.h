#pragma once
// State of the chart entry that the time, atlas and summer-time services read and write.
// Chart entry (charts/) owns the forms that fill it; it lives here, in the lowest layer that
// reads it, so that the atlas and the summer-time look-up reach it without an upward include.

#include <QString>
#include <array>
#include <cstdint>

// Which parts of the chart data one entry level enters (-1 true, 0 false, except Commande and
// ChoixLieu).
struct EnregNiveauSaisie {
    int16_t Fichier = 0, Nom = 0, Pays = 0, Ville = 0, Coordonnees = 0;
    int16_t Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0;
    int16_t DecalageAuto = 0, Decalage = 0, Commande = 0, ChoixLieu = 0;
};

struct TypeNiveauxSaisie {
    int16_t TypeSaisie = -1;            // entry kind 0..5, -1, -2
    int16_t NiveauSaisieCourant = 0;    // current entry level 0..2
    std::array<EnregNiveauSaisie, 3> Niveaux{};
    int16_t HeureNiveau2Copiee = 0;
    int16_t LieuNiveau2Force = 0;
    // Per chart slot: the command whose parameters gave the slot its place choice (0 when no
    // parameters dialog gave it). A level of another command does not take that choice over.
    std::array<int16_t, 4> CommandeChoixLieu{};
    // Per chart slot: it holds a person's chart (stored by an entry level with names, or read
    // from a chart line), not the moment of a forecast.
    std::array<bool, 4> PersonneSlot{};
    // Per chart slot: its moment is the one a return's level stored (a solar or lunar return),
    // which no other forecast takes for its own.
    std::array<bool, 4> RetourSlot{};
};

// ---- The entry and its current level --------------------------------------------------------
inline TypeNiveauxSaisie NiveauxSaisie;

// ---- Place, moment and offset of the current entry level -----------------------------------
inline float LongitudeSaisie = 0.0f;          // degrees, east positive
inline double LatitudeSaisie = 0.0;           // degrees, north positive
inline double JourSaisie = -2451545.0;        // day number of the entered local date and time
inline float DecalageSaisie = 99.0f;          // UT offset in hours, east positive; 99 none
inline float DecalageFuseauSaisie = 0.0f;     // standard zone of the offset kind "%"
inline int16_t CalendrierSaisie = 0;          // 1 the historic Julian calendar

// ---- Switches of the entry forms ---------------------------------------------------------------
inline bool SaisieSimplifiee = false;         // the simplified entry form is in use
inline bool VerrouMessages = false;           // messages to the message box are suppressed
inline bool ValidationEnCours = false;        // the OK button of an entry form is validating
inline int16_t ComptePaysIntrouvable = 0;     // failed summer-time country searches since start-up
inline bool GardeClicDecalage = false;        // the automatic-offset box ignores its clicks
// The entry recomputes offsets by itself (a form coming up, a chart line shown): the offset
// button ignores its clicks, and the look-up's notices go into the level's message box.
inline bool RecalculDecalageEnCours = false;

// ---- Country of each entry level in the summer-time country list -----------------------------
// Position (from 1) in the list of PaysEte.h, -1 when none.
inline std::array<int16_t, 3> IndexPaysNiveau{-1, -1, -1};
