/*
 * Works out how a button looks as plain data and draws nothing itself. Both face builders choose
 * the colours, split the tag, then pass the caption to one shared layout routine, whose tile flag
 * selects left or centred text. Widths come from the caller's measuring function, so line breaks
 * follow the caller's font. Colours and options are read at the call, so a face built earlier
 * keeps the old ones after a change.
 */
#include "panels/FaceBouton.h"

#include "core/Vb.h"
#include "drawing/GestionCouleurs.h"
#include "options/Options.h"
#include "panels/Couleurs.h"

namespace Metro {

// Cuts at the first "|" only; a later one stays in the tool tip. Only the ends of the whole tag
// are trimmed, so blanks beside the "|" remain.
void SeparerTag(const QString& tag, QString& legende, QString& infoBulle)
{
    const QString texte = tag.trimmed();
    const qsizetype p = texte.indexOf(u'|');
    if (p < 0) {
        legende = infoBulle = texte;
        return;
    }
    legende = texte.left(p);
    infoBulle = texte.mid(p + 1);
}

std::vector<LigneLegende> DisposerLegende(const QString& legende, float largeur, float hauteur, bool tuile,
                                          const LargeurTexte& mesure, float hauteurLigne)
{
    std::vector<LigneLegende> r;
    const float libre = hauteur - hauteurLigne;
    // Keeps 150 twips clear on each side: a tile 2300 wide leaves 2000 for text.
    const float utile = largeur - 300;
    auto centre = [&](const QString& t) { return (largeur - mesure(t)) / 2; };
    if (mesure(legende) <= utile) {
        r.push_back({legende, tuile ? 150.0f : centre(legende), libre / 2});
        return r;
    }
    // The longest beginning that ends before a space and fits; the rest on a second line.
    qsizetype coupe = -1;
    for (qsizetype p = legende.indexOf(u' '); p >= 0; p = legende.indexOf(u' ', p + 1)) {
        if (mesure(legende.left(p)) <= utile) coupe = p;
        else break;
    }
    const float o = tuile ? 65.0f : 5.0f;
    // On a tile 650 high with lines of 195, libre is 455, so the two lines start at 65 and 390.
    const float u = static_cast<float>(Vb::ArrondiBanquier(tuile ? libre - 65 : libre + 15));
    // No space leaves a first part that fits, so the caption stays whole on the upper line, even
    // if it is wider than the button.
    if (coupe < 0) {
        r.push_back({legende, tuile ? 150.0f : centre(legende), o});
        return r;
    }
    const QString l1 = legende.left(coupe);
    QString l2 = legende.mid(coupe);
    while (l2.startsWith(u' ')) l2.remove(0, 1);
    r.push_back({l1, tuile ? 150.0f : centre(l1), o});
    float g2 = 150;
    // The extra X demands a character's width to spare before centring; a tighter second line
    // starts at 150.
    if (!tuile && mesure(l2 + u'X') <= utile) g2 = centre(l2);
    r.push_back({l2, g2, u});
    return r;
}

FaceBouton FaceTuile(const QString& tag, int32_t fond, int32_t texte, int32_t fondFenetre, float largeur, float hauteur,
                     const LargeurTexte& mesure, float hauteurLigne)
{
    FaceBouton f;
    f.debut = GestionCouleurs::NuancerCouleur(fond, -1.2f);
    f.fin = GestionCouleurs::NuancerCouleur(fond, 1.2f);
    f.bord = GestionCouleurs::NuancerCouleur(fondFenetre, -1.1f);
    f.coins = fondFenetre;
    f.coinsAdoucis = OptInt[210] != 1;
    f.couleurTexte = texte;
    QString legende;
    SeparerTag(tag, legende, f.infoBulle);
    f.lignes = DisposerLegende(legende, largeur, hauteur, true, mesure, hauteurLigne);
    return f;
}

FaceBouton FaceBarre(const QString& tag, bool disponible, bool italique, float largeur, float hauteur,
                     const LargeurTexte& mesure, float hauteurLigne)
{
    FaceBouton f;
    const int32_t fond = OptCouleur[241];
    f.debut = fond;
    // The gradient moves away from the background's own lightness: darker on a light one, lighter
    // on a dark one.
    f.fin = GestionCouleurs::NuancerCouleur(fond, GestionCouleurs::EstFondClair() ? -1.05f : 1.05f);
    f.bord = f.fin;
    f.coins = fond;
    f.coinsAdoucis = OptInt[210] != 1;
    f.couleurTexte = GetCouleurTexteBarre(disponible);
    f.italique = italique;
    QString legende;
    SeparerTag(tag, legende, f.infoBulle);
    f.lignes = DisposerLegende(legende, largeur, hauteur, false, mesure, hauteurLigne);
    return f;
}

}  // namespace Metro
