#pragma once
// The user's columns of a table (form FrmGrilleUser, before the astronomical positions of
// command 57 and the general astrology table of command 625): the columns shown, in order, and
// the others. Each list entry keeps its column code with it, so that moves and exchanges never
// take another column's code; stored codes that the command does not offer at the moment (the
// local-sphere columns under a heliocentric level) get no entry and are kept, after the shown
// ones. OK stores the list in the file settings (slot 201 + grid) and the dialog's option
// (OptInt(273) seconds for 57, OptInt(287) all points for 625); Cancel changes nothing.

#include <QString>
#include <cstdint>
#include <vector>

namespace GrilleUser {

struct Entree {
    int16_t code = 0;
    QString legende;
};

struct Etat {
    int16_t commande = 57;
    int16_t grille = 1;
    std::vector<Entree> affichees, autres;
    std::vector<int16_t> gardes;   // stored codes without an entry, kept
    bool option = false;
    bool optionVisible = false;
};

// The record of a command from the stored list (`stocke`: "068,019,"), the columns offered now,
// and whether the current chart is a harmonic chart (codes 101 and 116 not shown, never saved).
Etat Ouvrir(int16_t commande, const QString& stocke, const std::vector<int16_t>& offertes, bool harmonique);
// The record from the options and the file settings.
Etat Ouvrir(int16_t commande);

// Moves entry k into the shown list (vers true) or out of it; false when there is no entry k.
bool Deplacer(Etat& e, bool versAffichees, int k);
// All columns shown (in the order of the other list, after those shown), or all but 068 taken out.
void Tout(Etat& e);
void Supprimer(Etat& e);
// Exchanges shown entry k with its neighbour (-1 up, +1 down); the entry's new index, k when
// nothing moves.
int Echanger(Etat& e, int k, int sens);

// The list stored on OK: the shown codes, once each, then the codes kept.
std::vector<int16_t> CodesStockes(const Etat& e, bool harmonique);
// Writes the list and the option, saves the file settings and the options.
void Accepter(const Etat& e);

}  // namespace GrilleUser
