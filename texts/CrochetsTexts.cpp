#include "texts/CrochetsTexts.h"

#include "core/Crochets.h"
#include "texts/LectureClef.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

namespace Crochets {

void DeclarerTexts()
{
    {
        Declaration<GestionRTF::ServicesLectureType, 1> t("GestionRTF::ServicesLectureType",
                                                          "GestionRTF::ServicesLecture", GestionRTF::ServicesLecture);
        CROCHET(t, EstTexteStandard, "false: picture references stay in the paragraphs");
    }
    {
        Declaration<PO::ServicesSubstitutionType, 4> t("PO::ServicesSubstitutionType", "PO::ServicesSubstitution",
                                                       PO::ServicesSubstitution);
        CROCHET(t, DansClasse, "false: no command is of a class");
        CROCHET(t, LigneDonneesSlot, "empty: the data-line items give no text");
        CROCHET(t, ForcePlanete, "360000: no strength score");
        CROCHET(t, PositionSecondaire, "empty: nothing appended to a position");
    }
    {
        Declaration<GestionTextes::ServicesListesType, 1> t(
            "GestionTextes::ServicesListesType", "GestionTextes::ServicesListes", GestionTextes::ServicesListes);
        CROCHET(t, LibelleClefTexte, "the key as it stands");
    }
}

}  // namespace Crochets
