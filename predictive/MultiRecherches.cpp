/*
 * Models a dialog of fourteen technique rows between the stored options and the caller. Charger
 * fills the rows, Cocher changes ticks and Enregistrer builds the result, so they run in that
 * order. A row's place in the table is also its place in the choice string, which ties the table
 * order to saved choices.
 */
#include "predictive/MultiRecherches.h"

#include "core/Ressources.h"
#include "options/Options.h"

namespace MultiRecherches {

namespace {

struct LigneFixe {
    int16_t commande;
    int32_t texte;
    bool converse;   // the caption ends with " Converse"
};

// The rows in their order (row 1 first).
constexpr std::array<LigneFixe, kLignes> kTable{{{113, 2434, false},
                                                 {187, 2433, false},
                                                 {186, 2432, false},
                                                 {106, 2431, false},
                                                 {103, 2430, false},
                                                 {98, 2429, false},
                                                 {121, 2428, false},
                                                 {99, 4945, false},
                                                 {112, 2427, false},
                                                 {359, 3205, false},
                                                 {384, 3352, false},
                                                 {385, 3360, false},
                                                 {186, 2432, true},
                                                 {113, 2434, true}}};

// Takes the index from 0. Rows 3 and 4 replace each other: codes 300 and 92 show row 3, other
// codes row 4. The two converse rows appear only under 92.
bool RangeeMontree(int i, int32_t code)
{
    const bool transitsUn = code == 300 || code == 92;
    if (i == 2) return transitsUn;
    if (i == 3) return !transitsUn;
    if (i >= 12) return code == 92;
    return true;
}

}  // namespace

void Modele::Charger(int16_t commande, int32_t codeDemarrage, const std::function<bool(int16_t)>& disponible)
{
    *this = Modele{};
    choixUnique = commande == 349;
    const QString& choix = OptStr[8];
    for (int i = 0; i < kLignes; ++i) {
        const LigneFixe& f = kTable[size_t(i)];
        Ligne& l = lignes[size_t(i)];
        l.commande = f.commande;
        l.legende = Ressources::TexteMenu(f.texte, 0);
        if (f.converse) l.legende += u' ' + Ressources::TexteMenu(3548, 0);
        l.visible = RangeeMontree(i, codeDemarrage) && (!disponible || disponible(f.commande));
        // A choice string shorter than the table leaves the remaining rows unticked. A hidden row
        // may hold a tick; Enregistrer leaves it out.
        l.coche = !choixUnique && i < choix.size() && choix.at(i) == u'1';
    }
    affichage = choixUnique && OptInt[58] == 2 ? int16_t(1) : int16_t(0);
}

void Modele::Cocher(int ligne, bool coche)
{
    if (ligne < 0 || ligne >= kLignes) return;
    lignes[size_t(ligne)].coche = coche;
    // Clearing touches only indexes 0 to 7, so ticks on rows 9 to 14 stay.
    if (choixUnique && coche)
        for (int i = 0; i < 8; ++i)
            if (i != ligne) lignes[size_t(i)].coche = false;
}

Resultat Modele::Enregistrer() const
{
    Resultat r;
    r.selection = QString(kLignes, u' ');
    for (int i = 0; i < kLignes; ++i) {
        const Ligne& l = lignes[size_t(i)];
        if (!l.visible || !l.coche) continue;
        // With rows 1 and 5 shown and ticked, places 0 and 4 become "1" and the other twelve stay
        // blank.
        r.selection[i] = u'1';
        if (choixUnique) r.commandeCarte = l.commande;
    }
    r.annule = !r.selection.contains(u'1');
    if (choixUnique) OptInt[58] = affichage == 1 ? int16_t(2) : int16_t(0);
    return r;
}

}  // namespace MultiRecherches
