#include "charts/forms/CrochetsChartsForms.h"

#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/ImpressionListeCartes.h"
#include "core/Crochets.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerChartsForms()
{
    {
        Declaration<ServicesRappelType, 1> t("ServicesRappelType", "ServicesRappel", ServicesRappel);
        CROCHET(t, TelechargerMiseAJour, "the update page is opened in the browser");
    }
    {
        Declaration<ImpressionListe::ServicesImpressionListeType, 2> t(
            "ImpressionListe::ServicesImpressionListeType", "ImpressionListe::ServicesImpressionListe",
            ImpressionListe::ServicesImpressionListe);
        CROCHET(t, NumeroPage, "the page head printed in the surface's current colour");
        CROCHET(t, PreparerSurface, "the surface's own colour and font");
    }
    DeclarerSeul("SaisieFenetres", "AvantAffichage", SaisieFenetres::AvantAffichage,
                 "nothing (the tests drive the entry forms from it)",
                 /*pourEssais=*/true);
}

}  // namespace Crochets
