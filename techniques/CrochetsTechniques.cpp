/*
 * Registers two groups of hooks, those of the report frame and those of the user's strengths,
 * pairing each hook with a text that says what happens while none is installed. Each group has its
 * own block, so the first declaration ends before the second begins.
 */
#include "techniques/CrochetsTechniques.h"

#include "core/Crochets.h"
#include "techniques/CadreRapport.h"
#include "techniques/ForcesUtilisateur.h"

namespace Crochets {

void DeclarerTechniques()
{
    {
        // The 2 equals the number of hooks in ServicesCadre and of CROCHET lines below, so the
        // three change together.
        Declaration<Ancien::ServicesCadre, 2> t("Ancien::ServicesCadre", "Ancien::services", Ancien::services);
        CROCHET(t, TitreTableau, "the report's window keeps the table output's heading");
        CROCHET(t, EstModeComparaisonMultiple, "false: the day or night title names no chart level");
    }
    {
        Declaration<FORCES::ServicesForcesU, 5> t("FORCES::ServicesForcesU", "FORCES::ServicesRequetesForces",
                                                  FORCES::ServicesRequetesForces);
        CROCHET(t, EvaluerRequete, "false: no criterion of the user's strengths holds");
        CROCHET(t, ExecuterScriptForces, "nothing: the scripted methods give no scores");
        CROCHET(t, ForcesAspects, "nothing: method 16 gives no scores");
        CROCHET(t, OuvrirDetail, "nothing, and failure: the detail file of method 18 is written, not opened");
        CROCHET(t, VarianteParForce, "0: the scores of method 17 are written without Fort or Faible");
    }
}

}  // namespace Crochets
