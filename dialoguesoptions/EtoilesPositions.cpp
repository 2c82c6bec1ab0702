/*
 * Carries the star table's settings between the global OptInt options and an Etat of list
 * positions: Ouvrir turns stored values into indices, Accepter turns indices back into values and
 * saves. Both need the same catalogue list, because Etat keeps a position and not the value.
 */
#include "dialoguesoptions/EtoilesPositions.h"

#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/CataloguesPoints.h"
#include "options/CycleOptions.h"
#include "options/Options.h"

#include <QFileInfo>

namespace EtoilesPositions {

std::vector<Catalogue> Catalogues()
{
    using Ressources::Texte;
    // Position and value differ: with the extra entries the values run 1, 0, 3, 5, 4, so index 3
    // means value 5.
    std::vector<Catalogue> r{{1, Texte(3476)}, {0, Texte(3475) + QStringLiteral(" (Varrek)")}};
    if (CodeDemarrage == 991 || CodeDemarrage == 105) {
        r.push_back({3, Texte(3475) + QStringLiteral(" (Varrek/Dulvane 2019)")});
        r.push_back({5, QStringLiteral("Demeures-Lune-Arab. (Varrek/Dulvane 2019)")});
        r.push_back({4, QStringLiteral("Demeures-Lune-Inde (Nembrow/Dulvane 2019)")});
    }
    for (Catalogue& c : r) c.present = QFileInfo::exists(GestionListe::GetFichierCatalogue(c.valeur));
    return r;
}

const std::array<int16_t, 5>& Domitudes()
{
    static const std::array<int16_t, 5> d{2, 1, 0, 7, 8};
    return d;
}

Etat Ouvrir(const std::vector<Catalogue>& catalogues)
{
    Etat e;
    e.catalogue = 1;
    for (size_t i = 0; i < catalogues.size(); ++i)
        if (catalogues[i].valeur == OptInt[141] && catalogues[i].present) e.catalogue = int(i);
    for (size_t i = 0; i < 4; ++i) e.niveaux[i] = OptInt[121 + i] == 1;
    e.domitude = 0;
    // A stored 7 gives button 3; a value not in the list leaves button 0, which is value 2.
    for (size_t i = 0; i < Domitudes().size(); ++i)
        if (Domitudes()[i] == OptInt[272]) e.domitude = int(i);
    return e;
}

void Accepter(const Etat& e, const std::vector<Catalogue>& catalogues)
{
    // An index outside the list leaves the stored option unchanged.
    if (e.catalogue >= 0 && size_t(e.catalogue) < catalogues.size())
        OptInt[141] = catalogues[size_t(e.catalogue)].valeur;
    for (size_t i = 0; i < 4; ++i) OptInt[121 + i] = e.niveaux[i] ? 1 : 0;
    if (e.domitude >= 0 && e.domitude < 5) OptInt[272] = Domitudes()[size_t(e.domitude)];
    OPNEW::LireEcrireOptions(false, true);
}

}  // namespace EtoilesPositions
