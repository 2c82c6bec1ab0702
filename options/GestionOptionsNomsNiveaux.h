#pragma once
// Chart levels, titles and display types: the labels that name a chart slot or level, the
// choice and the name of the drawing type of a chart, the lists of house systems and of
// dominant-planet methods offered by the option dialogs, and two small option accessors.

#include "options/Options.h"

#include <QString>
#include <array>
#include <cstdint>

namespace GestionOptions {

// ---- Labels of slots and levels ----
QString ChiffreNiveau(int16_t slot);
QString LibelleNiveau(int16_t slot);
// The two level digits between dots, in the emphasis colour; the next table cell is underlined.
TypTexteCouleur LibelleNiveauxCouleur(int16_t a, int16_t b);
QString NomNiveauCarte(int16_t slot);
QString NomNiveauCourt(int16_t slot);
QString TitreCarte(int16_t slot);
int16_t IndexNiveau(int16_t slot);
QString LibelleNumeroNiveau(int16_t slot);
QString LibelleNiveauCarte(int16_t slot);
QString LibelleCarte(int16_t o1, int16_t o2, bool mode, int16_t slot);
QString LibelleDeuxCartes(int16_t o1, int16_t o2, bool mode, int16_t a, int16_t b);

// ---- Level buttons of the tool palette ----
struct BoutonNiveau {
    bool visible = false;
    QString legende;     // the level digit of the slot it stands for
    QString infobulle;   // the slot's short level name
};
// The buttons Cmd123(0) and, on the new palette, Cmd123(1).
std::array<BoutonNiveau, 2> MajBoutonsNiveaux(bool paletteRecente);
// The slot a level button stands for, from its caption.
int16_t NiveauDuBouton(int16_t bouton, const QString& legende, bool paletteRecente);

// ---- Drawing types ----
// The name of a drawing type; its text number goes to TitreCommande.
QString NomTypeAffichage(int16_t type);
void AppliquerTypeAffichage(bool special, int16_t commande);
void ChoisirTypeAffichage(int16_t commande, int16_t type);
void ReinitMaisonsCartes();
bool ElementAffichageOffert(int16_t element);

// ---- Lists of the option dialogs ----
bool SystemeMaisonsDeListe(int16_t position, int16_t& systeme, int16_t& groupe);
bool SystemeAdmetMeridien(int16_t systeme);
bool MethodeDominanteDeListe(int16_t position, int16_t& methode);
void ValiderChoixDisponibles();

// ---- Small accessors ----
// Caption and state of the symbolic-rate button.
struct EtatBouton {
    bool actif = true;
    QString legende;
};
EtatBouton LibelleVitesseSymbolique();
void SetNumeroHarmonique(const QString& texte);

}  // namespace GestionOptions
