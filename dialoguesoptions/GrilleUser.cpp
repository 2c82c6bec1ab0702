/*
 * Keeps the user's column choice as an editable record. Ouvrir splits the stored and offered codes
 * into shown, other and kept lists; the moves and exchanges then work on that record alone, and
 * only Accepter writes to the options and settings. The kept codes appear in no list, but
 * CodesStockes puts them back so that they survive an OK.
 */
#include "dialoguesoptions/GrilleUser.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeServices.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/LegendesColonnes.h"

#include <algorithm>

namespace GrilleUser {

namespace {

bool Contient(const std::vector<int16_t>& v, int16_t c) { return std::find(v.begin(), v.end(), c) != v.end(); }

bool CacheHarmonique(int16_t code, bool harmonique) { return harmonique && (code == 101 || code == 116); }

QString Legende(int16_t commande, int16_t code) { return LegendesColonnes::TexteColonne(commande, code, 4); }

}  // namespace

Etat Ouvrir(int16_t commande, const QString& stocke, const std::vector<int16_t>& offertes, bool harmonique)
{
    Etat e;
    e.commande = commande;
    e.grille = GrillesUtilisateur::NumeroGrille(commande);
    std::vector<int16_t> vus;
    // The stored order becomes the display order. Each code goes into vus even when it is then
    // hidden, so the second loop does not offer it among the others.
    for (int16_t code : GrillesUtilisateur::LireChoix(stocke).codes) {
        if (Contient(vus, code)) continue;   // a code stored twice is shown once
        vus.push_back(code);
        if (!Contient(offertes, code)) {
            e.gardes.push_back(code);
            continue;
        }
        if (CacheHarmonique(code, harmonique) || !GestionOptions::ElementAffichageOffert(code)) continue;
        const QString l = Legende(commande, code);
        if (!l.isEmpty()) e.affichees.push_back({code, l});
    }
    for (int16_t code : offertes) {
        if (Contient(vus, code)) continue;
        const QString l = Legende(commande, code);
        if (!l.isEmpty()) e.autres.push_back({code, l});
    }
    return e;
}

Etat Ouvrir(int16_t commande)
{
    const int16_t grille = GrillesUtilisateur::NumeroGrille(commande);
    Etat e = Ouvrir(commande, OptionsVoisins::Fichiers(201 + grille), GrillesUtilisateur::ColonnesOffertes(commande),
                    CommandeCarte == 88);
    if (commande == 57) {
        e.option = OptInt[273] != 0;
        // Seconds come only from the longitude ephemeris file: without it, no box.
        const auto& fichier = MiseEnForme::services.FichierEphemerides;
        e.optionVisible = fichier && fichier(0) != 0;
    } else {
        e.option = OptInt[287] != 0;
        // When the box is hidden, Accepter leaves the option untouched.
        e.optionVisible = CodeDemarrage == 140 || CodeDemarrage == 105;
    }
    return e;
}

bool Deplacer(Etat& e, bool versAffichees, int k)
{
    std::vector<Entree>& de = versAffichees ? e.autres : e.affichees;
    std::vector<Entree>& vers = versAffichees ? e.affichees : e.autres;
    if (k < 0 || size_t(k) >= de.size()) return false;
    // The entry goes to the end of the other list, with its code and caption together.
    vers.push_back(de[size_t(k)]);
    de.erase(de.begin() + k);
    return true;
}

void Tout(Etat& e)
{
    // Taking entry 0 each time keeps the order; the loop ends when Deplacer finds the list empty.
    while (Deplacer(e, true, 0)) {}
}

void Supprimer(Etat& e)
{
    while (Deplacer(e, false, 0)) {}
    // Everything has been taken out, so column 68 is looked up among the others and put back if it
    // is there.
    for (size_t k = 0; k < e.autres.size(); ++k)
        if (e.autres[k].code == 68) {
            Deplacer(e, true, int(k));
            break;
        }
}

int Echanger(Etat& e, int k, int sens)
{
    const int n = int(e.affichees.size());
    if (k < 0 || k >= n) return k;
    // At either end the clamp gives k itself: k = 0 with sens = -1 stays 0 and nothing is
    // exchanged.
    const int t = std::clamp(k + sens, 0, n - 1);
    if (t != k) std::swap(e.affichees[size_t(k)], e.affichees[size_t(t)]);
    return t;
}

std::vector<int16_t> CodesStockes(const Etat& e, bool harmonique)
{
    std::vector<int16_t> r;
    // With 68 and 19 shown and 5 kept, the result is 68, 19, 5.
    for (const Entree& x : e.affichees)
        if (!Contient(r, x.code) && !CacheHarmonique(x.code, harmonique)) r.push_back(x.code);
    for (int16_t c : e.gardes)
        if (!Contient(r, c)) r.push_back(c);
    return r;
}

void Accepter(const Etat& e)
{
    // OptInt must hold the new value before LireEcrireOptions is called.
    if (e.optionVisible) OptInt[e.commande == 57 ? 273 : 287] = e.option ? 1 : 0;
    OPNEW::LireEcrireOptions(false, true);
    GrillesUtilisateur::EnregistrerColonnesUser(e.grille, CodesStockes(e, CommandeCarte == 88));
}

}  // namespace GrilleUser
