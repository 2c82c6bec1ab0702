/*
 * Builds the rows of the aspect-orb dialogs as plain data: text, colours, column, row and
 * position. Both functions walk the aspect ranks, skip those without a code, and name each code
 * through Nommer before reading the globals GenreAspect and AngleAspectCourant. They leave
 * AspectCourant changed.
 */
#include "options/OrbesTables.h"

#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <array>
#include <cmath>

namespace GestionOptions {

namespace {

int ColonneDuCode(int16_t c, bool premierDialogue, int precedente)
{
    if (c == 1 || c == 3 || c == 4 || c == 5 || c == 7) return 0;
    if (c == 2 || c == 6 || (c >= 10 && c <= 15) || c == 17 || c == 18 || (c >= 20 && c <= 23)) return 1;
    if ((c >= 25 && c <= 30) || (c >= 42 && c <= 49)) return 2;
    if (c >= 31 && c <= 34) return premierDialogue ? 3 : 0;
    // A code in none of the lists stays in the column of the row before it, so the result depends
    // on the order of the ranks.
    return precedente;
}

TypTexteCouleur Nommer(int16_t code)
{
    // TexteAspect receives no code, so the global must be set before the call.
    AspectCourant = code;
    int16_t drapeaux = 37;
    return TexteAspect(drapeaux);
}

}  // namespace

TableOrbes RemplirTableOrbes(bool premierDialogue, double gauche, int largeurLibelle, double h, double w,
                             double topLibMaj) {
    TableOrbes t;
    std::array<int, 4> lignes{};
    const double l = largeurLibelle;
    const QString deuxPoints = SeparateurDeuxPointsLangue();
    int colonne = 0;
    bool mineurVu = false, autreVu = false;
    for (int16_t r = 0; r <= 36; ++r) {
        int16_t code = 0;
        if (!Voisin::GetAspectOrdre(r, code)) continue;
        const TypTexteCouleur n = Nommer(code);
        LigneTableOrbes e;
        e.rang = r;
        e.code = code;
        e.texte = n.Texte;
        e.couleur = n.Couleur;
        e.fond = OptCouleur[241];
        e.gras = GenreAspect <= 0;
        colonne = ColonneDuCode(code, premierDialogue, colonne);
        // In the second dialog codes 31 to 34 go under column 0, after a gap of four rows: with
        // five rows already there, code 31 lands in row 9.
        if (!premierDialogue && code == 31) lignes[0] += 4;
        e.colonne = colonne;
        e.ligne = lignes[colonne];
        // A column is as wide as a label, an orb box and a gap of 150. With l = 1500 and w = 600,
        // column 2 starts at 4500 + gauche.
        e.libLeft = colonne * (w + l + 150) + gauche;
        e.libWidth = l - 75;
        e.libTop = h * lignes[colonne] + 720;
        e.oaLeft = e.libLeft + l;
        e.oaTop = h * lignes[colonne] + 680;
        ++lignes[colonne];
        if (premierDialogue) {
            const double orbe = GetOrbeAspect(code);
            // Whole orbs are shown without decimals, others with three: 8 gives "8" and 2.5 gives
            // "2.500".
            e.texteOrbe = orbe != std::floor(orbe) ? FormatNombre(orbe, QStringLiteral("#0.000"))
                                                   : FormatNombre(orbe, QStringLiteral("#0"));
        }
        e.tag = QString::number(code);
        if (code == 1) {
            t.majeurs = {true, Ressources::Texte(2018) + deuxPoints, e.libLeft, l + w, -1, r};
        }
        // The first aspect of this kind places the heading; the flag stops later ones from moving
        // it.
        if (GenreAspect == 1 && !mineurVu) {
            mineurVu = true;
            t.mineurs = {true, Ressources::Texte(2017) + deuxPoints, e.libLeft, l + w, -1, r};
        }
        if ((GenreAspect == 4 || GenreAspect == 5) && !autreVu) {
            autreVu = true;
            t.autres = {true, Ressources::Texte(1490) + QStringLiteral(" && ") + Ressources::Texte(3237) + deuxPoints,
                        e.libLeft, l + w, premierDialogue ? topLibMaj : 3000, r};
        }
        if (code == 25) t.boutonMineurs = true;
        t.lignes.push_back(e);
    }
    // The width follows the rightmost column in use, but never falls below two columns.
    const int d = lignes[3] > 0 ? 4 : lignes[2] > 0 ? 3 : 2;
    t.largeur = d * (w + l + 150);
    return t;
}

std::vector<LigneTableOrbes> AfficherLibellesAspectsOrbes()
{
    std::vector<LigneTableOrbes> r;
    for (int16_t rang = 19; rang <= 32; ++rang) {
        int16_t code = 0;
        if (!Voisin::GetAspectOrdre(rang, code)) continue;
        const TypTexteCouleur n = Nommer(code);
        LigneTableOrbes e;
        e.rang = rang;
        e.code = code;
        e.texte = n.Texte;
        e.couleur = n.Couleur;
        e.fond = OptCouleur[241];
        // A row whose aspect has angle 0 is still returned, only marked hidden, so the caller
        // receives its rank and code too.
        e.visible = AngleAspectCourant != 0;
        r.push_back(e);
    }
    return r;
}

}  // namespace GestionOptions
