#pragma once
// The chart levels of the current chart window and their layout: the reset to one natal level,
// the pictures of a layout, the levels a layout fills, the number of levels and rings of a
// command, the remembered copy of the levels laid out, the label modes and centres of the
// rings, the aspect slot pair, and the translations between levels, entry slots and commands.
// The state itself is global (core/Commandes.h, shell/EtatDispatch.h); the chart-window state
// files save and restore it per window.

#include <cstdint>

namespace AS {

void ReinitNiveaux();
void DisposerNiveaux();
// The rings of one wheel from the layout (layouts 5 and 8 three, 1, 4 and 7 two, the others one,
// or two for the window's commands 33 and 148); negative layouts and time steps keep theirs.
void NombreAnneauxDisposition();
// Rectangle of the current picture inside a drawing area of w x h with a gap g.
void ZoneNiveau(float w, float h, float g, float& gauche, float& haut, float& droite, float& bas, float& taille);
void AffecterCommandesNiveaux(int16_t k, int16_t d);
// The heliocentric third levels: the third chart centred on the Sun (567) or on its return (313).
// For either, sets the level's centre and the remembered third-level command and returns true.
bool CentrerNiveau3Heliocentrique(int16_t commande);
void NombreNiveauxCommande(int16_t k);
int16_t NombreSlotsRemplis(bool courant);
// The highest entry slot of a level that shows a chart.
int16_t PlusGrandSlotSaisi();
void MemoriserNiveaux(int16_t k);
void InitNiveauxTexte(int16_t k);
void InitAxesNiveaux();
int16_t InitRegleNiveaux(int16_t k);
bool EstAxeNiveau();
void ChoisirSlotsAspects(bool a, int16_t b);
bool SetNiveauxDepuisCommande(int16_t slot);
int16_t NiveauAspectsCommande(int16_t k);
int16_t NiveauAspectsDepart(int16_t k);
int16_t CommandeNiveauCourant();
int16_t CommandeDeCodeLettre();
int16_t NiveauDeSaisie(int16_t slot);
int16_t NiveauDeCommande(int16_t k);
float ValeurCommandeNiveau(int16_t k);
int16_t CommandeDeNiveauSaisie(int16_t slot);
bool EstCommandeAffichee(int16_t k);
int16_t NiveauCibleTransfert(int16_t k);
int16_t NiveauSourceTransfert(int16_t k);
int16_t GetSaiNivFromFeNiv(int16_t niveau);
int16_t GetFeNivFromSaiNiv(int16_t niveau);
bool AfficheMaisonsNiveau(int16_t niveau);
bool EstModeDirectionsSpecial(int16_t k);

}  // namespace AS
