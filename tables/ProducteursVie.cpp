/*
 * Links command numbers to the length-of-life reports and writes the Trutine table itself.
 * Installer hands each producer over as a callback, so nothing is computed until a command runs.
 * Some reports go through Rapport, which sets the shared command number and output mode first; the
 * others are called directly.
 */
#include "tables/ProducteursVie.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/Options.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/RapportsVie.h"
#include "techniques/Trutine.h"

namespace ProducteursVie {

void TableauTrutine()
{
    const std::vector<Ancien::SolutionTrutine> solutions = Ancien::ChercherTrutineTheme();
    // The 7 matches the seven titles below, so adding or removing a column means changing both.
    GestionGrille::InitColonnesTableau(7, 1, 0);
    GestionGrille::OuvrirTableau();
    const QString tu = QStringLiteral(" (") + Ressources::Texte(1212) + u')';
    for (const QString& t : {Ressources::Texte(1745), Ressources::Texte(1708), Ressources::Texte(3317),
                             Ressources::Texte(3349), Ressources::Texte(3348) + tu, Ressources::Texte(3316) + tu,
                             Ressources::Texte(1754)})
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(t, OptCouleur[246]));
    GestionGrille::FinLigneTableau();
    // With no solutions the loop below adds nothing, leaving this message under the titles.
    if (solutions.empty()) GestionGrille::AjouterCelluleTexte(Ressources::Texte(8351), true);
    for (const Ancien::SolutionTrutine& s : solutions) {
        for (const QString& t : Ancien::TextesSolution(s, JourJulienSlot[0], CalendrierSlot[0]))
            GestionGrille::AjouterCelluleTexte(t);
        GestionGrille::FinLigneTableau();
    }
    GestionGrille::TerminerTableau();
}

namespace {

// A report of its own for a command: shown in a table window unless another output was asked.
void Rapport(int16_t commande, void (*technique)())
{
    CommandeTableau = commande;
    // Only 0 is replaced: a mode of 2, say, is kept. The 1 stays set after the report returns.
    if (ModeAffichage == 0) ModeAffichage = 1;
    technique();
}

}  // namespace

void Installer()
{
    ProducteursTableaux::Enregistrer(365, [] { Ancien::Hyleg(true, true); });
    ProducteursTableaux::Enregistrer(366, [] { Ancien::Anerete(true, true); });
    ProducteursTableaux::Enregistrer(367, [] { Rapport(367, &Ancien::AlchocodenAnneesDeVie); });
    // The inner lambda captures nothing, so it converts to the plain function pointer Rapport
    // takes.
    ProducteursTableaux::Enregistrer(373, [] { Rapport(373, [] { Ancien::Temperament(true, true); }); });
    ProducteursTableaux::Enregistrer(364, [] { Rapport(364, &Ancien::AstrologieAncienne); });
    ProducteursTableaux::Enregistrer(382, &TableauTrutine);
}

}  // namespace ProducteursVie
