#pragma once
// The chain that turns a command number into work:
//   DispatcherCommande (the command's dialog, the level step, the layout)
//   -> ApresDispatch (output mode, pre-draw, redisplay and time steps, texts)
//   -> ExecuterCommande (output actions, data entry, quit, or the compute-and-show path)
//   -> CalculerAfficherCourant -> AfficherTableau (tables and lists)
//                              -> CalculerAfficherType -> CalculerTracer -> TracerCarte (wheels)
//   -> back in the dispatcher, SuiteCommandeCarte (the other pictures of a layout).
// Also the drawing preparation of a chart command, the redisplay, the stepping operations and
// the multi-date search runner. The state is global (shell/EtatDispatch.h and the headers it
// names); windows, dialogs and engines of other subsystems are reached through ServicesDispatch.
//
// One command at a time: DispatcherCommande, ApresDispatch and ExecuterCommande refuse (with a
// beep) a command that arrives while another runs, as one can through a modal dialog's event
// loop. The routines of the chain call one another through their inner forms, unguarded; the
// services that run a command of their own (keyboard commands, scripts) are let in once.

#include "core/Restaurer.h"
#include "drawing/DessinCarte.h"
#include "platform/SurfaceDessin.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace AS {

// ---- Entry points (one command at a time) ----
void DispatcherCommande(QString& libelle);
void ApresDispatch();
void ExecuterCommande();
// True while a command runs.
bool CommandeEnCours();

// ---- The chain ----
void ReafficherAvantSortie();
QString CheminDocumentCarte();
void CalculerAfficherCourant();
void CalculerAfficherType();
// The chart window records the chart of CommandeCarte as its command (its headings name it).
void MarquerFenetreCarte();
void CalculerTracer(bool avecTitres);
void TracerCarte();
// Writes the title block, data lines and options legend over the wheel just drawn (the wheel
// clears its picture first, so the titles come after it).
void TracerTitres();
void RedessinerNiveau(int16_t famille, int16_t surlignage);
// The shown chart may carry the extra crown around the zodiac: not a dial, not the square chart
// of option 77 = 2 or 3, not a lunar-phase chart, nor the commands 299, 458 and 459.
bool CouronnePossible();
void AfficherTableau();
void AfficherTableauAssocie();
// `suite`: the batch's results file is open already (the charts of a file after the first).
void LancerMultiRecherches(const QString& selection, bool suite = false);
void SuiteCommandeCarte();
// The surface of the current output mode (the level picture, the printer, the enlarged view,
// the lesson picture); null when the mode has none.
SurfaceDessin* SurfaceSortie();

// ---- Drawing preparation of a chart command ----
// The house system of the command's charts (SystemeMaisonsChoisi): the calculation computes the
// houses with it, and a Uranian system is imposed on the chart (SystemeMaisonsImpose); another
// system lifts a Uranian system imposed before.
void ChoisirSystemeMaisons(int16_t systeme);
// Every chart slot takes the command's house system (none for a heliocentric natal chart), and
// the command its drawing type.
void AppliquerOptionsCommande(int16_t typeAffichage);
bool SetCommandeCarte();
void PreparerTraceCarte();

// ---- Redisplay and stepping ----
void Reafficher(int16_t mode, bool cacher);
// A chart window is open: the redisplays after a dialog (its OK, its Cancel, a reloaded option
// set) draw the current chart again in it; without one they open no window.
bool FenetreCarteOuverte();
int16_t PointSuivant(int16_t point, int16_t pas);
int16_t AspectSuivant(int16_t position, int16_t pas, int16_t& aspect);
bool AssurerCarteCalculee();
void RestaurerPointeurSouris();
void RechargerOptionsRafraichir(bool mode, bool cacher, int16_t commande);
void AfficherCommandeAvecNatal(int16_t commande);
int16_t SlotAspectsSelonDisposition(int16_t anneaux, int16_t slot);
bool EstMemeCartePrecedente();
void AfficherAstuce();

// Holds the one-command-at-a-time lock for the time of a command; `Acquis` is false when another
// command holds it.
class GardeCommande {
public:
    GardeCommande();
    ~GardeCommande();
    GardeCommande(const GardeCommande&) = delete;
    GardeCommande& operator=(const GardeCommande&) = delete;
    bool Acquis() const { return m_acquis; }

private:
    bool m_acquis;
    bool m_permisConsomme = false;
};

// Lets one entry point be entered once more from inside the running command, for the time of a
// service that runs a command of its own (a keyboard command, a script of the texts).
class PermettreEntree {
public:
    PermettreEntree();
    ~PermettreEntree();
    PermettreEntree(const PermettreEntree&) = delete;
    PermettreEntree& operator=(const PermettreEntree&) = delete;

private:
    bool m_ancien;
};

}  // namespace AS

// The wheel painter the dispatch draws with (the chart drawing's entry point unless a test
// watches it).
inline std::function<void(SurfaceDessin&, const ParametresDessinCarte&)> PeintreRoue = Dessin::DessinerCarte;

