/*
 * Builds the rows of the method dialog for the command in hand and stores the chosen row in the
 * option behind it. Ouvrir decides the case, and Accepter finds the same option again through
 * Slot, so it needs the Etat that Ouvrir returned.
 */
#include "dialoguesoptions/ChoixMethode.h"

#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "techniques/Periodes.h"

namespace ChoixMethode {

namespace {

int16_t& Slot(Cas c) { return c == Cas::Equivalence ? OptInt[279] : OptInt[267]; }

}  // namespace

Etat Ouvrir(int16_t commandeCourante, int16_t commandeCarte)
{
    Etat e;
    if (commandeCourante == 597) {
        e.cas = Cas::Equivalence;
        e.titre = Ressources::Texte(5487) + SuffixeLibelle;
        const int dernier = CodeDemarrage == 319 ? 6 : 3;
        for (int n = 0; n <= dernier; ++n) {
            const QString t = Ressources::Texte(5488 + n);
            // The resource text holds the info before the ^ and the caption after it; only row 2
            // is underlined.
            e.methodes.push_back(
                {t.section(u'^', 1, 1) + MiseEnForme::EntreParentheses(MiseEnForme::SuffixeCoordonnees(int16_t(n))),
                 t.section(u'^', 0, 0), n == 2});
        }
    } else if (commandeCarte == 83) {
        e.cas = Cas::Periodes;
        e.titre = Ressources::Texte(1122);
        for (int16_t n = 0; n <= 3; ++n) e.methodes.push_back({Ancien::NomMethodePeriodes(n), QString(), false});
    } else {
        return e;
    }
    const int16_t v = Slot(e.cas);
    e.selection = v >= 0 && v < int(e.methodes.size()) ? v : 0;
    return e;
}

bool Accepter(const Etat& e, int selection)
{
    if (e.cas == Cas::Aucun || selection < 0 || selection >= int(e.methodes.size())) return false;
    int16_t& s = Slot(e.cas);
    // Compares with the stored value, not the row shown: with 9 stored, the dialog opens on row 0
    // and accepting it writes 0.
    if (s == selection) return false;
    s = int16_t(selection);
    return true;
}

}  // namespace ChoixMethode
