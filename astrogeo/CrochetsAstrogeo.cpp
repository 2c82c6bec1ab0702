/*
 * Enters two hooks of the map services in the program's register, each paired with a sentence
 * describing what the user gets while that hook stays unset.
 */
#include "astrogeo/CrochetsAstrogeo.h"

#include "astrogeo/CarteMonde.h"
#include "core/Crochets.h"

namespace Crochets {

void DeclarerAstrogeo()
{
    Declaration<ASTROGEO::ServicesCarteMonde, 2> t("ASTROGEO::ServicesCarteMonde", "ASTROGEO::ServicesCarte",
                                                   ASTROGEO::ServicesCarte);
    CROCHET(t, AfficherTableauParans, "no paran table is shown (the parans stay in the window's list)");
    CROCHET(t, ListeFenetre, "none: the parans and the eclipse path are not kept nor marked");
}

}  // namespace Crochets
