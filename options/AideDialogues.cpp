/*
 * Computes the place and size of options windows, the content of two menus and the part of a text
 * that fits a width. The menu builders read and set shared options state; a choice goes into
 * CommandeOptions, which the loop in AfficherOptions reads once the open dialog has closed. Text
 * widths come from the caller's measuring function.
 */
#include "options/AideDialogues.h"

#include "core/Commandes.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <cmath>

namespace GestionOptions {

Rectangle PositionCentree(int largeurPrincipale, int hauteurPrincipale, int largeurForm, int hauteurForm)
{
    Rectangle r;
    r.width = largeurForm;
    r.height = hauteurForm;
    // The difference is halved as a whole number: 12000 against 6001 gives 5999 / 2 = 2999. A form
    // larger than the main window can give negative values, which the tests below raise to 0.
    r.left = static_cast<int>(Vb::Round(largeurPrincipale - largeurForm)) / 2;
    r.top = static_cast<int>((hauteurPrincipale - hauteurForm) * 0.35);
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    return r;
}

Rectangle PositionFenetreDroite(int topPrincipale, int largeurEcran, int hauteurEcran, int largeurBarre)
{
    Rectangle r;
    r.left = 3660;
    r.top = topPrincipale + 750;
    r.width = largeurEcran - r.left - largeurBarre;
    r.height = hauteurEcran - r.top - 460;
    return r;
}

int HauteurDialogueOptions(int topOk, int hauteurOk)
{
    return static_cast<int>(topOk + 2.2 * hauteurOk + 2 * HauteurCadreFenetre);
}

std::array<EntreeMenuOptions, 12> EntreesMenuOptions()
{
    std::array<EntreeMenuOptions, 12> r;
    for (int i = 0; i < 12; ++i) {
        EntreeMenuOptions& e = r[i];
        e.commande = CommandesMenuOptions[i];
        // The command table tells whether the command can run and gives its title text; until
        // the command dispatch is there, every entry can run under its own title.
        if (Voisins.TitreCommandeDe) {
            // The result tells only whether the entry shows; its title comes back through the
            // shared TitreCommande, so this call must come before that variable is read below.
            e.visible = Voisins.TitreCommandeDe(e.commande);
        } else {
            TitreCommande = TitresMenuOptions[i];
            e.visible = true;
        }
        e.texteTitre = TitreCommande;
        e.actif = e.commande != CommandeOptions;
        e.aide = e.commande;
        e.legende = Ressources::TextePartie(e.texteTitre, 1);
        e.tag = QString::number(e.commande);
    }
    // Position of 261 in CommandesMenuOptions; it must follow any reordering of that table.
    IndexMenuOptionsOrbes = 2;
    return r;
}

QString LegendeMenuOptions() { return Ressources::Texte(1172); }

void ChoisirEntreeMenuOptions(const EntreeMenuOptions& e)
{
    CommandeOptions = static_cast<int16_t>(e.tag.toInt());
}

MenuMethodeOrbes ConstruireMenuMethodeOrbes()
{
    MenuMethodeOrbes m;
    m.legendeMenu = u'&' + Ressources::Texte(1500);
    auto& e = m.entrees;
    e[0] = {true, true, true, false, u'&' + Ressources::Texte(2020), 0};
    e[1] = {true, true, true, false, u'&' + Ressources::Texte(2021), 0};
    if (OptInt[92] == 18)
        e[2] = {true, true, true, false, Ressources::Texte(3529) + QStringLiteral(" Belsande"), 2300};
    e[3].chargee = true;
    e[3].aide = 2305;
    e[3].visible = OptInt[92] != 23;
    if (e[3].visible) {
        e[1].active = true;
        e[3].legende = Ressources::Texte(4595);
        e[3].active = true;
    }
    int coche = -1;
    // Methods 2 and 3 belong to entries 3 and 2, the inverse of the table in SetMethodeOrbes.
    // Method 3 is ticked only when entry 2 was loaded; a value without an entry leaves the menu
    // unticked.
    switch (OptInt[62]) {
    case 0: coche = 0; break;
    case 1: coche = 1; break;
    case 2: coche = 3; break;
    case 3: coche = OptInt[92] == 18 ? 2 : -1; break;
    default: break;
    }
    if (coche < 0) return m;
    e[coche].cochee = true;
    if (coche != 0) m.suffixeTitre = QStringLiteral(" (") + e[coche].legende + u')';
    return m;
}

void SetMethodeOrbes(int16_t index)
{
    // Index 2 stores method 3. An index outside 0 to 3 keeps the method, but 261 is still
    // requested, so the loop shows an orb dialog next.
    static const int16_t methodes[4] = {0, 1, 3, 2};
    CommandeOptions = 261;
    if (index >= 0 && index <= 3) OptInt[62] = methodes[index];
}

QString DebutTenant(const QString& texte, double place, const MesureTexte& largeur)
{
    if (texte.isEmpty()) return {};
    // Drops one character at a time and stops at one, even when that is too wide or the room is
    // negative.
    int n = static_cast<int>(texte.size());
    while (n > 1 && largeur(texte.left(n)) > place) --n;
    return texte.left(n);
}

double PlaceLegende(GenreControle genre, double largeurControle, double hauteurControle, bool relief3D, bool graphique)
{
    double place = 0.97 * largeurControle;
    switch (genre) {
    case GenreControle::Bouton:
        place -= 65;
        if (relief3D) place -= 20;
        if (graphique) place -= 40;
        break;
    case GenreControle::Option: place -= 280; break;
    // A tall check box gets 1.5 times the room without the 280 deduction: width 2000 gives 2910,
    // against 1660 for a low one.
    case GenreControle::Case: place = hauteurControle > 300 ? place * 1.5 : place - 280; break;
    }
    return place;
}

QString AjusterLegende(GenreControle genre, double largeurControle, double hauteurControle, bool relief3D,
                       bool graphique, const QString& texte, const MesureTexte& largeur) {
    double place = PlaceLegende(genre, largeurControle, hauteurControle, relief3D, graphique);
    // The ampersand marks the access key and is not drawn, so its width is given back.
    if (texte.contains(u'&')) place += largeur(QStringLiteral("&"));
    return DebutTenant(texte, place, largeur);
}

QString CouperTexteMot(double largeurMax, const QString& texte, const MesureTexte& largeur)
{
    int n = static_cast<int>(texte.size());
    while (n > 0 && largeur(texte.left(n)) > largeurMax) {
        const int blanc = static_cast<int>(texte.left(n).lastIndexOf(u' '));
        // A single word without a blank is kept whole even if too wide; a cut that would leave
        // nothing returns the full text.
        if (blanc < 0) break;
        n = blanc;
    }
    return n == 0 ? texte : texte.left(n);
}

QString TronquerTexteLargeur(double largeurMax, int16_t point, QString& texte, const MesureTexte& largeur)
{
    if (point == 0 && CommandePrecedente != 601 && CommandePrecedente != 602) texte = NomsPoints[13];
    else if (point != -1) texte = NomPoint(point);
    return DebutTenant(texte, largeurMax, largeur);
}

}  // namespace GestionOptions
