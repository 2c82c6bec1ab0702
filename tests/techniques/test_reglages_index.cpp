// The index dialog's record: what the options give it (an aspects value out of range reads as the
// first choice) and what it writes back.

#include "options/Options.h"
#include "techniques/ReglagesIndex.h"

#include <gtest/gtest.h>

namespace essai_reglages_index {

TEST(ReglagesIndex, OptionsAreReadAndWrittenWithTheirThreeAspectChoices)
{
    const InstantaneOptions options = InstantaneOptions::Prendre();
    struct Cas {
        int16_t planetes, maisons, aspects;
        bool lusPlanetes, lusMaisons;
        int16_t lusAspects;
    } cas[] = {{1, 1, 1, true, true, 1}, {0, 1, 2, false, true, 2}, {1, 0, 0, true, false, 0},
               {1, 1, 5, true, true, 1}, {7, -1, -3, true, true, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.planetes << ' ' << c.maisons << ' ' << c.aspects);
        OptInt[283] = c.planetes;
        OptInt[284] = c.maisons;
        OptInt[285] = c.aspects;
        const Uranian::ReglagesIndex r = Uranian::ReglagesIndex::Lire();
        EXPECT_EQ(r.planetes, c.lusPlanetes);
        EXPECT_EQ(r.maisons, c.lusMaisons);
        EXPECT_EQ(r.aspects, c.lusAspects);
        r.Ecrire();
        EXPECT_EQ(OptInt[283], c.lusPlanetes ? 1 : 0);
        EXPECT_EQ(OptInt[284], c.lusMaisons ? 1 : 0);
        EXPECT_EQ(OptInt[285], c.lusAspects);   // 5 read as 1 is stored as 1
    }
    options.Remettre();
}

}  // namespace essai_reglages_index
