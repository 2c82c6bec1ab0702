// The unequal constellations: the typed starts (a decimal comma reads as a point), the refusal
// of starts that are not numbers or that do not follow each other, and the published divisions
// of the menu (tables of the options store: twelve signs of 30 degrees, Astro-Agro ...), which
// pass the check and leave OptZod as it was.
#include "dialoguesoptions/ZodiaqueInegal.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_zodiaque_inegal {

std::array<QString, 12> Egaux()
{
    std::array<QString, 12> t;
    for (int i = 0; i < 12; ++i) t[size_t(i)] = QString::number(30 * i);
    return t;
}

TEST(ZodiaqueInegal, TypedStartsAreCheckedBeforeTheyAreStored)
{
    std::array<QString, 12> t = Egaux();
    t[1] = QStringLiteral("24,5");
    ZodiaqueInegal::Lecture l = ZodiaqueInegal::Lire(t);
    EXPECT_EQ(l.refus, 0);
    EXPECT_FLOAT_EQ(l.bornes[1], 24.5f);
    EXPECT_FLOAT_EQ(l.bornes[12], 360.0f);

    struct Cas {
        const char* quoi;
        int boite;
        const char* texte;
        int32_t refus;
        int constellation;
    };
    const Cas cas[] = {
        {"letters", 3, "abc", 8975, 3},
        {"an empty box", 0, "", 8975, 0},
        {"a start before the previous one", 5, "100", 8976, 5},
        {"the same start as the previous one", 2, "30", 8976, 2},
        {"Pisces 360 degrees after Aries", 11, "360", 8977, 11},
        {"a negative Aries before the others", 0, "-10", 0, -1},
        {"Pisces past 360 but within a turn of a late Aries", 11, "359.5", 0, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        t = Egaux();
        t[size_t(c.boite)] = QString::fromUtf8(c.texte);
        l = ZodiaqueInegal::Lire(t);
        EXPECT_EQ(l.refus, c.refus);
        EXPECT_EQ(l.constellation, c.constellation);
        if (c.refus) {
            EXPECT_FALSE(ZodiaqueInegal::Message(l).isEmpty());
        }
    }
    // Aries starting late moves the end of Pisces with it.
    t = Egaux();
    t[0] = QStringLiteral("5");
    l = ZodiaqueInegal::Lire(t);
    EXPECT_EQ(l.refus, 0);
    EXPECT_FLOAT_EQ(l.bornes[12], 365.0f);
}

TEST(ZodiaqueInegal, ThePublishedDivisionsPassTheCheckAndLeaveTheOptionsAlone)
{
    const auto garde = OptZod;
    OptZod.fill(7.0f);
    const auto astroAgro = ZodiaqueInegal::Division(1);
    EXPECT_FLOAT_EQ(astroAgro[1], 24);
    EXPECT_FLOAT_EQ(astroAgro[11], 322);
    EXPECT_FLOAT_EQ(astroAgro[12], 360);
    EXPECT_FLOAT_EQ(OptZod[0], 7.0f);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const auto d = ZodiaqueInegal::Division(k);
        const ZodiaqueInegal::Lecture l = ZodiaqueInegal::Lire(ZodiaqueInegal::Textes(d));
        EXPECT_EQ(l.refus, 0);
        EXPECT_EQ(l.bornes, d);
    }
    OptZod = garde;
}

}  // namespace essai_zodiaque_inegal
