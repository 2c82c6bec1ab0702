#include "techniques/CrochetsTechniques.h"

#include "core/Crochets.h"
#include "techniques/CadreRapport.h"

namespace Crochets {

void DeclarerTechniques()
{
    {
        Declaration<Ancien::ServicesCadre, 1> t("Ancien::ServicesCadre", "Ancien::services", Ancien::services);
        CROCHET(t, TitreTableau, "the report's window keeps the table output's heading");
    }
}

}  // namespace Crochets
