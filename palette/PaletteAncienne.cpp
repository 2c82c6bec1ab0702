/*
 * Places the older palette's buttons, works out what its window shows, and handles the choice
 * between the two palettes. One pass counts the buttons of each group and places each one from the
 * last placed button of its group, in twips. The counts then give the tab letters and the
 * visibility flags, and HauteurOnglets reads them again for the height. ChoixPaletteOnglets
 * interprets the "1" or "0" that ChangerPalette writes into Fichiers[59].
 */
#include "palette/PaletteAncienne.h"

#include "core/Commandes.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "shell/FichiersReglages.h"

#include <algorithm>
#include <map>

namespace GestionRevaruOld {

int16_t BoutonsParRang(int16_t groupe)
{
    switch (groupe) {
    case 0: case 3: case 13: case 30: case 40: case 41: return 0;
    case 10: return 4;
    case 20: case 21: case 22: return 2;
    case 23: return 1;
    default: return 3;
    }
}

DispositionAncienne DisposerBoutonsPalette(const std::vector<BoutonAncien>& boutons, bool commande42)
{
    DispositionAncienne d;
    std::map<int16_t, int16_t> compte;
    std::map<int16_t, PlaceAncienne> precedent;
    std::map<int16_t, const BoutonAncien*> precedentBouton;
    for (const BoutonAncien& b : boutons) {
        if (!b.disponible || b.groupe == -1) continue;
        // Buttons skipped above are not counted, so an unavailable one leaves no gap in its row.
        const int16_t n = ++compte[b.groupe];
        if (b.groupe >= 0 && b.groupe <= 3) ++d.temps[size_t(b.groupe)];
        else if (b.groupe >= 10 && b.groupe <= 13) ++d.positions[size_t(b.groupe - 10)];
        else if (b.groupe >= 20 && b.groupe <= 23) ++d.aspects[size_t(b.groupe - 20)];
        else if (b.groupe == 30) ++d.niveau3;
        else if (b.groupe == 40) ++d.ancien;
        else if (b.groupe == 41) ++d.aspAncien;
        const int16_t p = BoutonsParRang(b.groupe);
        if (p == 0) continue;
        // With 3 per row, the fifth button (n = 5) gets rang 1 and colonne 1: second row, second
        // place.
        const int rang = (n - 1) / p, colonne = (n - 1) % p;
        PlaceAncienne place{b.index, 40, 205};
        const auto it = precedent.find(b.groupe);
        if (colonne != 0 && it != precedent.end())
            place.gauche = it->second.gauche + precedentBouton[b.groupe]->largeur;
        // Column 0 of a new row goes below the previous button by that button's height; the later
        // columns copy the top of their neighbour.
        if (rang != 0 && it != precedent.end())
            place.haut = it->second.haut + (colonne == 0 ? precedentBouton[b.groupe]->hauteur : 0);
        d.places.push_back(place);
        precedent[b.groupe] = place;
        precedentBouton[b.groupe] = &b;
    }
    // This replaces the count made above for group 13.
    d.positions[3] = commande42 ? 1 : 0;
    if (d.temps[0] >= 1 || d.temps[1] >= 1 || d.temps[2] >= 1) d.lettres += u'T';
    if (d.positions[0] >= 1 || d.positions[1] >= 1 || d.ancien != 0) d.lettres += u'P';
    if (std::any_of(d.aspects.begin(), d.aspects.end(), [](int16_t c) { return c >= 1; }) || d.niveau3 > 0)
        d.lettres += u'A';
    d.picTab = !d.lettres.isEmpty();
    d.picTU = d.picTab || d.temps[3] > 0;
    return d;
}

int HauteurOnglets(const DispositionAncienne& d, int16_t typeDisposition, int basFramT2, int basFram3)
{
    if (d.ancien > 0 || d.aspAncien > 0 || typeDisposition == 5 || typeDisposition == 8) return 4350;
    return std::max(basFramT2 + 400, basFram3 + 400);
}

}  // namespace GestionRevaruOld

namespace GestionRevaru {

bool ChoixPaletteOnglets(const QString& fichiers59, int32_t codeDemarrage)
{
    // Start codes 39 and 40 win over the saved setting, so they are tested first.
    if (codeDemarrage == 39) return false;
    if (codeDemarrage == 40) return true;
    return fichiers59 == QLatin1String("1");
}

bool ChangerPalette(bool versOnglets)
{
    AppliquerPasCartes(true, true, true, 0, 2);
    ChampPalette = 0;
    PaletteOnglets = versOnglets;
    Fichiers[59] = versOnglets ? QStringLiteral("1") : QStringLiteral("0");
    const bool ecrit = A2::LireEcrireFichiers(true);
    MajPaletteCartes();
    return ecrit;
}

}  // namespace GestionRevaru
