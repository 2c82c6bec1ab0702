#include "tables/forms/DispositionTableau.h"

#include "core/CatalogueCommandes.h"
#include "core/MiseEnFormeServices.h"

#include <algorithm>
#include <cmath>

namespace DispositionTableau {

TailleGrille AjusterGrille(const EntreeGrille& e)
{
    TailleGrille t;
    int hauteur = e.lignes * (e.hauteurLigne + 10);
    long somme = 0;
    for (int l : e.largeurs) somme += l + 3;
    int largeur = static_cast<int>(std::min<long>(std::lround(static_cast<double>(somme) * 1.02), 31000));
    const int hauteurMax = e.hauteurPrincipale - e.slot * 200 - e.hautGrille - 1400;
    const int largeurMax = static_cast<int>(std::lround(e.largeurPrincipale * 0.9));
    if (hauteur < hauteurMax && largeur < largeurMax) {
        t.defilement = 0;
        hauteur += 75;
        largeur += 100;
    } else {
        if (largeur > largeurMax) {
            hauteur += 400; // room for the horizontal scroll bar
            t.defilement = hauteur > hauteurMax ? 3 : 1;
            largeur = largeurMax + 400;
        } else {
            t.defilement = 2;
        }
        if (hauteur > hauteurMax) {
            hauteur = hauteurMax + 400;
            largeur += 400;
        }
    }
    t.largeur = largeur;
    t.hauteur = std::max(hauteur, 1000);
    return t;
}

int HauteurFenetre(int hauteurGrille, int hautGrille, int hauteurPrincipale, int hautFenetre)
{
    const int voulue = hauteurGrille + hautGrille + 500;
    const int place = hauteurPrincipale - hautFenetre - 1000;
    return place >= voulue ? voulue : place;
}

TailleRedimension Redimensionner(int largeurFenetre, int hauteurFenetre, int hautGrille, int largeurBord,
                                 int hauteurBord, int16_t defilement)
{
    const int marge = hauteurBord + 400;
    TailleRedimension t;
    t.hauteur = std::max(hauteurFenetre - hautGrille - marge, marge);
    t.largeur = largeurFenetre - (defilement != 0 ? largeurBord + 400 : largeurBord);
    return t;
}

bool LogoPourCommande(int16_t commande, int16_t codeDemarrage)
{
    if (AS::DansClasseCommande("tableau-sans-logo", commande)) return false;
    if (codeDemarrage == 357) return true;
    const auto& s = MiseEnForme::services;
    const bool recherche = (s.EstRechercheDatesNatal && s.EstRechercheDatesNatal(commande)) ||
                           (s.EstRechercheDates && s.EstRechercheDates(commande));
    if (recherche || AS::DansClasseCommande("tableau-logo-code-357", commande)) return false;
    return commande != 507 || codeDemarrage == 361;
}

namespace {

// The widest caption among the visible labels at a font size.
int PlusLarge(const EntreeEnTete& e, double taille)
{
    int m = 0;
    for (size_t i = 0; i < e.textes.size(); ++i)
        if (e.visibles[i] && e.largeurTexte) m = std::max(m, e.largeurTexte(e.textes[i], taille));
    return m;
}

} // namespace

int LargeurEnTete(const EntreeEnTete& e)
{
    const int texte = PlusLarge(e, kTailleEnTeteMin);
    if (texte == 0) return 0;
    return texte + 2 * (e.largeurBord + e.marge) + (e.logoCommande && e.logoMontre ? e.largeurLogo : 0);
}

EnTete DisposerEnTete(const EntreeEnTete& e)
{
    EnTete r;
    int libre = e.largeurFenetre - 2 * (e.largeurBord + e.marge);
    if (e.logoCommande) {
        r.logoChange = true;
        r.logoVisible = e.logoMontre;
        if (r.logoVisible) {
            r.gaucheLogo = e.marge + libre - e.largeurLogo;
            libre -= e.largeurLogo;
        }
    }
    r.gaucheEtiquettes = e.marge;
    r.largeurEtiquettes = libre;
    // One size for the four labels: the widest visible caption fits the width left, or 7 points.
    double taille = 11;
    while (taille >= kTailleEnTeteMin && PlusLarge(e, taille) > libre) taille -= 1;
    r.taille = taille;
    // Stacked from the top: a visible label with a caption takes its height; the others no room.
    int y = 0;
    for (size_t i = 0; i < e.textes.size(); ++i) {
        if (!e.visibles[i] || e.textes[i].isEmpty()) continue;
        r.hauts[i] = y;
        r.hauteurs[i] = e.hauteurTexte ? e.hauteurTexte(e.textes[i], taille, libre) : 0;
        y += r.hauteurs[i];
    }
    // A shown logo taller than the labels (switched off in the settings, it keeps its place) would
    // have its foot under the grid's header row.
    r.hautGrille = e.logoMontre ? std::max(y, e.hauteurLogo) : y;
    return r;
}

} // namespace DispositionTableau
