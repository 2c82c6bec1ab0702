#include "tables/ProducteursTransits.h"

#include "core/FC.h"
#include "core/Messages.h"
#include "predictive/TransitsProgramme.h"
#include "tables/ProducteursTableaux.h"

namespace ProducteursTransits {

namespace {

void Aspectarien(int16_t commande)
{
    FlagAbandon = false;
    const DX::RechercheTransits r = DX::ListerAspectarien(commande, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    if (!r.lancee) Messages::Afficher(r.message);
}

}  // namespace

void Installer()
{
    for (const int16_t c : {int16_t(113), int16_t(186)})
        ProducteursTableaux::Enregistrer(c, [c] { Aspectarien(c); });
}

}  // namespace ProducteursTransits
