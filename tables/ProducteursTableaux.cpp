#include "tables/ProducteursTableaux.h"

#include "astro/TableauxAspects.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"

#include <map>

namespace ProducteursTableaux {

namespace {

std::map<int16_t, std::function<void()>>& Registre()
{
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
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    const int16_t memoCommande = CommandeCourante;
    SlotsAspects[0] = a;
    SlotsAspects[1] = b;
    CommandeCourante = commande;
    CommandeTableau = commande;
    if (ModeAffichage == 0) ModeAffichage = 1;
    GestionGrille::DefinirColonnes(ASP::ColonnesAspectsParDefaut());
    TriTableau = 1;
    ColonneTriTableau = GestionGrille::ChercherColonne(0, 4);
    GestionGrille::OuvrirTableau();
    // A listing (printed or in a file) starts with its heading lines; a window takes its caption
    // and heading labels once its rows are in.
    const bool liste = ModeAffichage == 2 || ModeAffichage == 3;
    if (liste) TI::AfficherTitreCarte(CommandeTableau);
    ASP::AfficherTableauAspects(-1, -1);
    if (!liste) TI::AfficherTitreCarte(CommandeTableau);
    GestionGrille::TerminerTableau();
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
    CommandeCourante = memoCommande;
}

QString LibelleSlot(int16_t slot, int16_t style)
{
    const bool g = style == 0 && AvecFonteSymboles;
    const int16_t partie = style == -2 ? 3 : (style == 2 || (style == 0 && AvecFonteSymboles)) ? 2 : 1;
    return GestionOptions::LibelleCarte(0, style == -2 ? int16_t(0) : partie, g, slot);
}

} // namespace

void Enregistrer(int16_t commande, std::function<void()> producteur)
{
    Registre()[commande] = std::move(producteur);
}

bool EstProduit(int16_t commande)
{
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
    return false;
}

void EnregistrerProducteursDeBase()
{
    for (const Paire& p : kPaires) {
        const int16_t c = p.commande;
        Enregistrer(c, [c] { TableauAspectsPaire(c); });
    }
}

QString TexteColonne(int16_t commande, int16_t code, int16_t style)
{
    (void)commande;
    switch (code) {
    case 1: return LibelleSlot(SlotsAspects[0], style);
    case 2: return LibelleSlot(SlotsAspects[1], style);
    case 3:
    case 4:
    case 30:
    case 35: return Ressources::Texte(1862);
    case 5: return GR1::GetCaractereSymbole(371) + GR1::GetCaractereSymbole(372);
    case 6: return Ressources::TextePartie(3393, 2) + QStringLiteral(" ") + Ressources::TextePartie(3394, 2);
    case 7: return LibelleSlot(0, 1) + SeparateurDeuxPoints;
    case 27:
    case 28: return Ressources::Texte(1468);
    case 32: return Ressources::Texte(1630);
    case 33:
    case 37: return Ressources::Texte(1733);
    case 34: {
        const QString t = Ressources::Texte(1843);
        return LangueCourante == 4 ? t.toLower() : t;
    }
    case 38:
    case 39: return Ressources::Texte(1536);
    default: return {};
    }
}

void EcrireLigneUser(const QString& texte)
{
    const bool premiere = NbLignesTableau <= 0;
    ColonneTableauCourante = 0;
    const std::vector<int16_t> codes = CodesColonnesTableau;
    for (const int16_t c : codes) {
        QString legende;
        if (((c == 1 || c == 32) && !texte.isEmpty()) || c == 59) legende = texte;
        if (legende.isEmpty()) legende = TexteColonne(CommandeCourante, c, 0);
        if (c == -1 && ModeAffichage == 16) {
            ++ColonneTableauCourante;
            continue;
        }
        TypCelluleTableau cellule = premiere ? GestionGrille::FaireCelluleSoulignee(legende, OptCouleur[246])
                                             : GestionGrille::FaireCelluleItalique(legende);
        GestionGrille::AjouterCellule(cellule);
    }
    ItaliqueCellule = GrasCellule = false;
    GestionGrille::FinLigneTableau();
}

} // namespace ProducteursTableaux
