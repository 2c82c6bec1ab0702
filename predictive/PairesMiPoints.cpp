/*
 * Builds the list of selectable point pairs from the candidates and copies their ticks from and to
 * the global flag rows OptMiPoints. Charger comes first; Preset changes only the ticks in memory,
 * and nothing is stored until Enregistrer.
 */
#include "predictive/PairesMiPoints.h"

#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

namespace PairesMiPoints {

bool EstPointExcluPaires(int16_t code)
{
    if (code < 24 || code > 46) return false;
    const PointSupplementaire* r = Voisin::PointSupplementaireDe(code);
    if (!r) return false;
    return r->Type == -7 || r->Type == 4 || (r->Type == -12 && (code == 37 || code == 38));
}

void Modele::Charger(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage)
{
    *this = Modele{};
    titre = Ressources::Texte(codeDemarrage == 145 || codeDemarrage == 202 ? 3450 : 1298);
    const bool sansSoiMeme = commande == 81 || commande == 383 || commande == 492;
    const size_t n = candidats.size();
    // The last candidate does not open a row of its own. Candidates 4, 6, 8 give 4/4, 4/6, 4/8,
    // 6/6, 6/8; without self pairs, 4/6, 4/8, 6/8.
    for (size_t p = 0; p + 1 < n; ++p) {
        const int16_t i = candidats[p];
        if (i < 0 || i > 46 || EstPointExcluPaires(i)) continue;
        for (size_t q = p; q < n; ++q) {
            const int16_t j = candidats[q];
            if (j < 0 || j > 46 || EstPointExcluPaires(j) || (i == j && sansSoiMeme)) continue;
            Paire paire;
            paire.i = i;
            paire.j = j;
            const TypTexteCouleur a = GestionOptions::NomPointCouleur(0, i, 2);
            paire.legende = a.Texte + u'/' + GestionOptions::NomPointCouleur(0, j, 2).Texte;
            paire.couleur = a.Couleur;
            paire.gras = paires.empty() || paires.back().i != i;
            paire.coche = j < OptMiPoints[size_t(i)].size() && OptMiPoints[size_t(i)].at(j) == u'1';
            paires.push_back(paire);
        }
    }
}

void Modele::Preset(int item)
{
    for (Paire& p : paires) {
        // The tick is cleared first, so the preset replaces the earlier choice; a pair must match
        // in the same order, first point first.
        p.coche = false;
        if (item != 0) continue;
        for (const auto& c : kPreset)
            if (p.i == c[0] && p.j == c[1]) p.coche = true;
    }
}

void Modele::Enregistrer() const
{
    // Giving every row 47 places first makes the indexes 0 to 46 written below valid.
    for (QString& ligne : OptMiPoints) ligne = QString(47, u'0');
    for (const Paire& p : paires)
        if (p.coche) OptMiPoints[size_t(p.i)][p.j] = u'1';
}

}  // namespace PairesMiPoints
