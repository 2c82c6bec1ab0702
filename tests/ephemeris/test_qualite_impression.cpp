// The pen width unit of the printed pages by the printer's print quality: the quality codes of the
// print dialog (-1 the lowest to -4 the highest) give 1 to 4, a quality in dots per inch from 150
// on gives the dots per inch over 150, 0 and anything below 150 dpi give 4.

#include "ephemeris/OutilsPage.h"

#include <gtest/gtest.h>

namespace essai_qualite_impression {

TEST(QualiteImpression, ThePenUnitOfEachPrintQuality)
{
    const struct {
        int qualite;
        double unite;
    } cas[] = {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 4}, {0, 4}, {100, 4}, {149, 4}, {150, 1}, {300, 2}, {600, 4},
               {1200, 8}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(EpObjAff::UniteTraitQualite(c.qualite), c.unite) << c.qualite;
}

}  // namespace essai_qualite_impression
