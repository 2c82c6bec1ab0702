#pragma once
// The summer-time country list: every country and region of the summer-time index, the French
// departments with the full atlas, and four common aliases. The entry forms, the summer-time
// look-up and the atlas search find a country by its name in it. Also the country search of an
// entry level and the notes of the summer-time data.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// ---- Names read at start-up ------------------------------------------------------------------
// The name of France in the current language (text 9076).
inline QString NomFrance;
// The full atlas files are in use (chosen with the atlas files).
inline bool AtlasComplet = false;

// ---- The country list (rebuilt whole by S0A::ConstruireListePaysEte) ------------------------
inline constexpr int kMaxPaysEte = 800;
inline constexpr int kMaxListePaysEte = 700;
inline constexpr int kMaxGroupesEte = 40;
// Entries 1 to 800 are stored from index 0.
inline std::array<QString, kMaxPaysEte> NomsPaysEte;          // searched name (capitals, no accents)
inline std::array<int32_t, kMaxPaysEte> NumerosPaysEte{};     // country text number 9000 + n
inline std::array<int16_t, kMaxPaysEte> FichesPaysEte{};      // record in Ete11.idx, 0 none
inline std::array<QString, kMaxGroupesEte> GroupesPaysEte;    // country part of regions' names
inline std::array<int16_t, kMaxGroupesEte> PremierPaysGroupe{};
inline int16_t NombreGroupesEte = 0;
inline std::array<QString, kMaxListePaysEte> ListePaysEte;    // lines the user chooses from
inline int16_t NombreListePaysEte = 0;
inline int16_t NombrePaysIndex = 0;                           // entries before the aliases
inline int16_t NombrePaysEte = 0;                             // all entries

namespace S0A {

// Builds the country list from DossierEte + "Ete11.idx".
void ConstruireListePaysEte();

// Name of a country or region number: its summer-time groups joined by "|" (empty when none),
// the raw name (a country, or a country, " #" and a region) and the display name (the two parts
// joined by a blank). Leaves the outputs unchanged for 9000.
void GetNomPaysRegion(int32_t numero, QString& groupes, QString& brut, QString& affiche);

// The search key of a country or place name.
QString NormaliserNomPays(const QString& texte);

// The names of entry i (from 0) of the country list in the other languages the program ships
// (French, English, Italian, Spanish), as the list writes names (capitals, no accents), those
// equal to the entry's own left out; none for an alias.
QStringList NomsAutresLangues(int i);
// The same for a line of the country list: a country, or the head of a divided country ("USA >>").
QStringList NomsAutresLanguesLigne(const QString& ligne);

// Finds a country text in the list and sets IndexPaysNiveau of the current entry level (left
// alone when it is not -1).
void ChercherPaysEte(const QString& pays);

// Shows the notes of a record of Ete11.dat (N: the "EteN11" note in red; C: the "EteC11" note
// with the country as prefix, in black).
void AfficherNotesEte(int32_t enreg, bool afficherN, bool afficherC, const QString& pays);
// Shows note n of a note file of the program folder in the entry form's message box.
void LireNoteEte(const QString& fichier, int16_t n, const QString& prefixe, int32_t couleur);

}  // namespace S0A

namespace GestionSaisie {

// Position (from 1) of a country text number in NumerosPaysEte, -1 when absent.
int16_t IndexCodePays(int32_t numero);

}  // namespace GestionSaisie
