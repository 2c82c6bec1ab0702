// The option-string memo of the point selections.
#include "core/MemoOs.h"

#include <array>
#include <gtest/gtest.h>

namespace essai_polygone_memoos {

namespace {

std::array<QString, 101> g_chaines;
// at() throws for an index outside 0 to 100, so a wrong slot number fails the test instead of
// reaching stray memory.
QString& Chaine(int i) { return g_chaines.at(size_t(i)); }

}  // namespace

// The memo reaches the strings through the accessor, which must be set first. Slots 10, 11 and 20
// come back, even over a string emptied meanwhile.
TEST(MemoOsTest, RestoresTheThreeSelectionsOnly)
{
    MemoOs::DefinirAccesOptStr(&Chaine);
    for (int i = 0; i <= 100; ++i) g_chaines[i] = QStringLiteral("s%1").arg(i);
    MemoOs memo;
    memo.OsMemo();
    EXPECT_EQ(memo.Copie10, QStringLiteral("s10"));
    EXPECT_EQ(memo.Copie20, QStringLiteral("s20"));

    g_chaines[10] = QStringLiteral("1111");
    g_chaines[11] = QString();
    g_chaines[12] = QStringLiteral("changed");
    g_chaines[20] = QStringLiteral("0");
    memo.OsRestaure();
    EXPECT_EQ(g_chaines[10], QStringLiteral("s10"));
    EXPECT_EQ(g_chaines[11], QStringLiteral("s11"));
    EXPECT_EQ(g_chaines[20], QStringLiteral("s20"));
    EXPECT_EQ(g_chaines[12], QStringLiteral("changed"));   // other slots are never touched
    // The accessor is shared by the whole class and would outlast this test.
    MemoOs::DefinirAccesOptStr(nullptr);
}

}  // namespace essai_polygone_memoos
