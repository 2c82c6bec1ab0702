/*
 * Maps command numbers to the functions that write their tables, and runs the right one on
 * request. Registration has to come first, because a command without a producer yields false. A
 * producer works through globals: it sets the command, the display mode, the slots and the column
 * codes, then passes its row writer to EcrireAvecTitre, which brackets it with the opening, the
 * title and the end. The heading row is built from the same column codes and from the number of
 * rows already written.
 */
#include "tables/ProducteursTableaux.h"
#include "tables/GenresTableaux.h"

#include "astro/TableauxAspects.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/CartesSlots.h"
#include "core/SortieTableau.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "tables/LegendesColonnes.h"

#include <map>

namespace ProducteursTableaux {

namespace {

std::map<int16_t, std::function<void()>>& Registre()
{
    // Created on the first call, so registration works whatever order the static objects of other
    // files are initialised in.
    static std::map<int16_t, std::function<void()>> r;
    return r;
}

struct Paire {
    int16_t commande, a, b;
};
// The slot pairs of the aspect pair commands (as the display dispatcher sets them).
constexpr Paire kPaires[] = {{43, 2, 2},  {281, 2, 2}, {60, 0, 2},  {280, 0, 2}, {61, 0, 0},
                             {279, 0, 0}, {62, 2, 0},  {629, 3, 0}, {630, 3, 2}, {631, 3, 3}};

// The aspect table of the pair of SlotsAspects: the aspect columns, sorted by the orb column
// (code 4) when shown.
void TableauAspectsPaire(int16_t commande)
{
    int16_t a = 0, b = 0;
    if (!PaireAspects(commande, a, b)) return;
    // The slot pair and CommandeCourante are borrowed for this table and put back after it;
    // CommandeTableau and the display mode keep their new values.
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    const int16_t memoCommande = CommandeCourante;
    SlotsAspects[0] = a;
    SlotsAspects[1] = b;
    CommandeCourante = commande;
    CommandeTableau = commande;
    if (ModeAffichage == 0) ModeAffichage = 1;
    // The aspect columns (sorted by the orb), with a glyph column after each position when the
    // glyphs have their own font.
    GenresTableaux::DefinirColonnesTableau(3);
    EcrireAvecTitre([] { ASP::AfficherTableauAspects(-1, -1); });
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
    CommandeCourante = memoCommande;
}

} // namespace

void Enregistrer(int16_t commande, std::function<void()> producteur)
{
    Registre()[commande] = std::move(producteur);
}

void EcrireAvecTitre(const std::function<void()>& lignes)
{
    GestionGrille::OuvrirTableau();
    // Read once before the rows, so the title is written exactly once even if `lignes` changes
    // ModeAffichage.
    const bool liste = ModeAffichage == 2 || ModeAffichage == 3;
    if (liste) TI::AfficherTitreCarte(CommandeTableau);
    lignes();
    if (!liste) TI::AfficherTitreCarte(CommandeTableau);
    GestionGrille::TerminerTableau();
}

bool EstProduit(int16_t commande)
{
    // An empty function counts as registered here, while Produire refuses it.
    return Registre().count(commande) != 0;
}

bool Produire(int16_t commande)
{
    const auto it = Registre().find(commande);
    if (it == Registre().end() || !it->second) return false;
    it->second();
    return true;
}

bool PaireAspects(int16_t commande, int16_t& premier, int16_t& second)
{
    for (const Paire& p : kPaires)
        if (p.commande == commande) {
            premier = p.a;
            second = p.b;
            return true;
        }
    // Both outputs keep the caller's values in this case.
    return false;
}

void EnregistrerProducteursDeBase()
{
    for (const Paire& p : kPaires) {
        const int16_t c = p.commande;
        // Captured by value because the producer runs after this loop's variable is gone.
        Enregistrer(c, [c] { TableauAspectsPaire(c); });
    }
}

QString TexteColonne(int16_t commande, int16_t code, int16_t style)
{
    return LegendesColonnes::TexteColonne(commande, code, style);
}

void EcrireLigneUser(const QString& texte)
{
    const bool premiere = NbLignesTableau <= 0;
    ColonneTableauCourante = 0;
    // A copy, so the loop is unaffected if a call below changes the column codes.
    const std::vector<int16_t> codes = CodesColonnesTableau;
    for (size_t k = 0; k < codes.size(); ++k) {
        const int16_t c = codes[k];
        QString legende;
        bool symbole = false;
        // Code 59 with an empty `texte` leaves the caption empty and so falls back to TexteColonne
        // below.
        if (((c == 1 || c == 32) && !texte.isEmpty()) || c == 59) legende = texte;
        if (c == 41 || c == 42) {
            // The glyph of the Sun (41) or the Moon (42), ten blanks after it.
            const TypTexteCouleur n = GestionOptions::NomPointCouleur(0, c == 41 ? 0 : 1, 0);
            legende = n.Texte + QString(10, u' ');
            symbole = n.Symbole;
        }
        if (legende.isEmpty()) legende = TexteColonne(CommandeCourante, c, 0);
        // The column is passed over without a cell, so the next caption lands one column further
        // on.
        if (c == -1 && ModeAffichage == 16) {
            ++ColonneTableauCourante;
            continue;
        }
        TypCelluleTableau cellule;
        if (CommandeCourante == 188) {
            cellule = GestionGrille::FaireCelluleItalique(legende);
        } else {
            // In the first column these two commands override whatever caption was found above.
            if (k == 0 && CommandeCourante == 57 && TI::EstModeComparaisonMultiple())
                legende = GestionOptions::LibelleNiveau(SlotCourant);
            if (k == 0 && CommandeCourante == 101)
                legende = GestionOptions::TitreCarte(GestionOptions::IndexNiveau(SlotCourant));
            cellule = premiere ? GestionGrille::FaireCelluleSoulignee(legende, OptCouleur[246])
                               : GestionGrille::FaireCelluleItalique(legende);
            // Further down the table a Sun or Moon caption keeps its text but loses the glyph
            // flag.
            cellule.Symbole = premiere && symbole;
        }
        GestionGrille::AjouterCellule(cellule);
    }
    ItaliqueCellule = GrasCellule = false;
    GestionGrille::FinLigneTableau();
}

} // namespace ProducteursTableaux
