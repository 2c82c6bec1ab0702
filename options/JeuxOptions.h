#pragma once
// Option sets: further options files "Options" + two digits + ".opt" of the options folder,
// each with its title on its first line, offered in a menu of the main window; choosing one
// makes it the current options file and loads it.

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// ---- The shared file list ----
// Full paths in entries 1..100 (entry 0 unused), and the count of entries in use.
inline std::array<QString, 101> ListeFichiers{};
inline int16_t NombreListeFichiers = 0;

// ---- The option-set entries of the main window's menu (the menu builder keeps them) ----
// Full path of each entry's file, by entry index; the check mark of each entry.
inline QList<QString> CheminsJeuxOptions;
inline QList<bool> CochesJeuxOptions;
// First and last entry of the sets (no entries when the last is 0); the selected entry.
inline int16_t PremierJeuOptions = 0;
inline int16_t DernierJeuOptions = 0;
inline int16_t JeuOptionsCourant = 0;

// Name and folder of the file being worked on (file services).
inline QString NomFichierCourant;
inline QString DossierCourant;

namespace OPNEW {

// Display title of an options file. kind 1 or -1: a missing file keeps its path as title;
// kind 2: the file name is not appended in parentheses.
QString TitreFichierOptions(int16_t genre, const QString& chemin);
// Check mark on the selected entry only.
void MarquerJeuOptionsChoisi();
// Check mark on the entry of the current options file; when none matches, the first entry's
// file becomes current and is loaded.
void CocherJeuOptionsCourant();
// Loads the selected entry (with redraw: the shown chart is redrawn).
void SelectionnerJeuOptions(bool redessiner);
void ChargerJeuOptions(bool redessiner);
// Commands 386, 387 and 388.
void NouveauFichierOptions();
void CopierFichierOptions();
void SupprimerFichierOptions();
// NomFichierCourant = the first free set name "OptionsNN.opt" (00..99).
void NomNouveauJeuOptions();
// Number of files "Options*.Opt" of the options folder.
int CompterJeuxOptions();
// Menu entries of commands 388 (delete: at least one set) and 386 (new: below 10 sets, 99
// under start code 13).
void MajMenuJeuxOptions();
void MajMenuNouveauJeuOptions();

}  // namespace OPNEW

namespace GestionOptions {

// Fills ListeFichiers (or empties it when `construire` is false): the factory file, then
// "Options.Dat" of the options folder (each when asked for and present), then the sets.
void ListerFichiersOptions(bool construire, bool avecOrigine, bool avecOptionsDat);
// Chooses menu entry n (popup menus and text lists); beeps outside the set entries.
void ChoisirFichierOptions(int16_t n);
// Command panels: 269 selects the first set entry, 900 + k the entry PremierJeuOptions + k.
void SetJeuOptionsPalette(int16_t commande);
// The menu entries built from the file list, from entry index `premier` on (what the menu
// builder does when it lays the option-set menu out).
void RemplirEntreesJeuxOptions(int16_t premier);

}  // namespace GestionOptions
