#include "texts/CrochetsTexts.h"

#include "core/Crochets.h"
#include "texts/LectureClef.h"

namespace Crochets {

void DeclarerTexts()
{
    {
        Declaration<GestionRTF::ServicesLectureType, 1> t("GestionRTF::ServicesLectureType",
                                                          "GestionRTF::ServicesLecture", GestionRTF::ServicesLecture);
        CROCHET(t, EstTexteStandard, "false: picture references stay in the paragraphs");
    }
}

}  // namespace Crochets
