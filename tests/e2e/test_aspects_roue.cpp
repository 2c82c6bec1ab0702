// The aspects of a drawn wheel as the studies, strengths and tables read them afterwards: the natal
// chart of the start shown in its window, the aspect list that its drawing left holds each aspect
// of the chart once, between two different points of the wheel.
#include "ProgrammeEssai.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"

#include <set>
#include <tuple>

namespace essai_aspects_roue {

namespace {

class AspectsRoue : public ProgrammeEssai {};

}  // namespace

TEST_F(AspectsRoue, TheDrawnNatalChartListsEachAspectOnce)
{
    std::vector<AspectTrouve> liste;
    std::set<int16_t> places;
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        for (int16_t i = 0; i < NbAspects; ++i) liste.push_back(ListeAspects[size_t(i)]);
        for (int r = 0; r <= DernierIndexOrdre[0]; ++r) places.insert(OrdrePointsSlot[0][size_t(r)]);
    });
    ASSERT_GT(liste.size(), 5u);
    // The ranks the ring placement filled are the wheel's points, each once.
    ASSERT_FALSE(places.empty());
    std::set<std::tuple<int, int, int>> vus;
    for (const AspectTrouve& a : liste) {
        EXPECT_NE(a.Point1, a.Point2);
        EXPECT_EQ(a.Slot1, 0);
        EXPECT_EQ(a.Slot2, 0);
        EXPECT_TRUE(places.count(a.Point1) && places.count(a.Point2)) << int(a.Point1) << " " << int(a.Point2);
        const int p = std::min(a.Point1, a.Point2), q = std::max(a.Point1, a.Point2);
        EXPECT_TRUE(vus.insert({p, q, a.Code}).second)
            << "aspect " << int(a.Code) << " between points " << p << " and " << q << " listed twice";
    }
}

}  // namespace essai_aspects_roue
