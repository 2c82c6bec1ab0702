#pragma once
// The chart calculation driver: turns the entered data of the chart slots into computed charts.
// A chart command reaches it through LancerCalcul, which prepares the slots the command needs,
// computes the natal chart, hands the command to the derived-chart dispatcher and computes a
// third chart level when the window has one. One chart of one slot is computed by CalculerTheme
// in a fixed order: sidereal time, houses, prenatal syzygy, stations, planets and points, the
// configurable points 24..46, directed chart, houses on a computed point, harmonic factor.
// Every routine works on the slot named by SlotCourant and puts back what it changes.

#include "core/CartesSlots.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace SphereLocale { struct Services; }

namespace ASTHEME {

// Computes every chart level of the current command into the slots.
void LancerCalcul();
// Slot 0 as the natal chart (command 78), and slot 3 (command 406) when the window has a
// level-3 chart.
void CalculerThemeNatal(int16_t mode);
// The current slot at its entered date, then the aspect list the command needs.
void CalculerThemeCommande(int16_t commande, int16_t mode);
// One chart of SlotCourant with its points at day `jour`; `mode` goes unchanged to the position
// routine as its computation-mode word.
void CalculerTheme(double jour, int16_t mode);
// Fills the slots that CommandeCarte needs from the entered data.
void PreparerSlotsCommande();
// 3 when the current window carries a level-3 chart, else 0.
int16_t GetSlotNiveau3();
// True for the chart commands.
bool EstCommandeTheme(int16_t commande);
// Whether the chart of the current window can be shown again with one, two and three levels.
void GetRouesVisibles(bool& un, bool& deux, bool& trois);
// Appends " (text)" to the caption of the current chart window unless it is already there.
void AjouterLegendeFenetre(const QString& texte);

// ---- Services of the subsystems above, installed by them at start-up ----------------------
// Each entry left empty does the least its service promises (noted per entry).
struct ServicesCalcul {
    // Busy window: a batch shows its chart counter, other commands the caption "Calcul" with a
    // bar of a fifth of the window. Arguments: the label text ("" for none), the caption ("" to
    // keep it) and the bar width as a fraction of the window (negative: keep it).
    // Default: nothing.
    std::function<void(const QString& libelle, const QString& titre, double fractionBarre)> Progression;
    // Drawing flags of the chart command before it is computed and drawn. Default: nothing.
    std::function<void(int16_t commande)> PreparerTraceCarte;
    // The wheel orientation of the chart (chart drawing). Default: nothing.
    std::function<void()> CalculerOrientation;
    // The current window has drawn chart levels. Default: false.
    std::function<bool()> NiveauxDessines;
    // The current window's descriptor has its level-3 flag set. Default: false.
    std::function<bool()> FenetreAvecNiveau3;
    // Reads back the chart-state file of the temporary folder (the whole chart-slot block).
    // Default: nothing (the slots stay as they were).
    std::function<void(const QString& fichier)> LireEtatCarte;
    // Weekly Moon transits listing: computes its own series of derived charts. Default: nothing.
    std::function<void()> CalculerSignificateurs;
    // Conception chart of the Trutine of Hermes into slot 2's date. Default: nothing.
    std::function<void()> CalculerTrutine;
    // Shows slot 0's data on the tools palette. Default: nothing.
    std::function<void()> AfficherPaletteOutils;
    // The chart of the slot is polar at its sidereal time. Default: false.
    std::function<bool(int16_t slot)> EstCircumpolaire;
    // Stations of the planets around the date of the current slot: the counter is reset for
    // slot 0, then the stations are added to the station list. Default: nothing.
    std::function<void(bool reinitialiser, double jour)> AjouterStations;
    // Slot of the previous chart level (summary aspect lists). Default: 0.
    std::function<int16_t()> SlotNiveauPrecedent;
    // The file settings of the current text family ask for a third summary pass ("1" in their
    // fifth character). Default: false.
    std::function<bool()> TroisiemePasseResume;
    // Harmonic or divisional factor applied to the current slot. Default: nothing.
    std::function<void()> AppliquerHarmonique;
    // The command produces a chart wheel. Default: true for the chart commands.
    std::function<bool(int16_t commande)> EstCommandeRoue;
    // The command is a date search or an aspectarian. Default: false.
    std::function<bool(int16_t commande)> EstRechercheDates;
    // Number of slots that hold a chart (at most 3). Default: the slots computed.
    std::function<int16_t()> NombreSlotsRemplis;
    // Caption of the current chart window (read and write). Default: a caption kept here.
    std::function<QString()> LireLegendeFenetre;
    std::function<void(const QString&)> EcrireLegendeFenetre;
    // Copies entry slot `source` into slot `cible` (names, place, zone, flags, day number).
    // Default: the entered arrays of the chart slots.
    std::function<void(int16_t source, int16_t cible)> CopierSaisie;
    // Copies the place texts of one slot into another. Default: country, zone and town texts.
    std::function<void(int16_t source, int16_t cible)> CopierLieuSaisie;
    // The mean chart of the chart file of the mid-space mid-time chart into slot t (with the
    // palette's date step applied afterwards); false when no file is in use, the mean of slots 0
    // and 1 is then taken. Default: false.
    std::function<bool(int16_t t)> CalculerThemeMoyenFichier;
    // Keeps the chart record of slot 3, put back after a level-3 computation. Default: nothing.
    std::function<void()> GarderDonneesSlot3;
    // Solar arc (radians) of the date of a slot by the Uranian age. Default: the arc is kept.
    std::function<double(int16_t slot)> ArcSolaireUranien;
};
void InstallerServicesCalcul(ServicesCalcul s);
// Fills the entries of the local-sphere services that this calculation answers (configurable
// points, level-3 slot, refresh of the planets, one point at the slot's date); the start-up
// passes the completed record to SphereLocale::InstallerServices.
void CompleterServicesSphereLocale(SphereLocale::Services& s);
ServicesCalcul& ServicesCalculInstalles();

}  // namespace ASTHEME
