// The symbols page: the glyph code of each point with its chosen design, and the previews in the
// symbols font. The characters expected are those of the symbols font's fixed map (the design
// table of the page's description: Sun "M", Moon "N", "7" or "p", ...); Chiron keeps the code of
// the program's fonts, 294 ("["), since 320 is the Part of Fortune there.
#include "core/GestionFontes.h"
#include "dialoguesoptions/PageSymboles.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_page_symboles {

namespace {

TEST(Symboles, EachPointTakesTheGlyphOfItsDesign)
{
    struct Cas {
        const char* quoi;
        std::array<int16_t, 6> designs;   // Capricorn, Moon, Uranus, Neptune, Pluto, Ceres
        const char* planetes;             // points 0 to 11 in the symbols font
        const char* signes;               // the signs' first design: Capricorn "a" with its second
    };
    const Cas cas[] = {
        {"first designs", {0, 0, 0, 0, 0, 0}, "MNOPQRSTUV[c", nullptr},
        {"second designs", {1, 1, 1, 1, 1, 1}, "M7OPQRS124[\\", "a"},
        {"Moon design 2 is the first crescent, Neptune 3, Pluto 4", {0, 2, 0, 2, 3, 0}, "MNOPQRST36[c", nullptr},
        {"Moon design 3 shows the phases", {0, 3, 0, 0, 2, 0}, "MpOPQRSTU5[c", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        PageSymboles::Etat e;
        e.designs = c.designs;
        EXPECT_EQ(PageSymboles::ApercuPointsSymboles(e), QString::fromLatin1(c.planetes));
        EXPECT_EQ(PageSymboles::CodeGlyphe(e, 10), 294);
        const QString signes = PageSymboles::ApercuSignesSymboles(e);
        ASSERT_EQ(signes.size(), 12);
        EXPECT_EQ(signes[0].unicode(), 173);
        EXPECT_EQ(signes[9], c.signes ? QChar(u'a') : QChar(char16_t(182)));
    }
    EXPECT_EQ(PageSymboles::ApercuSignesSymboles2(), QStringLiteral("ABCDEFGHIJKL"));
}

TEST(Symboles, OnlyTheChoicesTheUserChangedAreWritten)
{
    const auto garde = InstantaneOptions::Prendre();
    OptInt[79] = -2;   // a style stored negative shows its absolute value
    OptInt[80] = 4;
    OptInt2[141] = 7;  // no button for this design
    const PageSymboles::Etat ouverture = PageSymboles::Ouvrir();
    EXPECT_EQ(ouverture.styleSignes, 2);
    EXPECT_EQ(ouverture.designs[1], -1);
    EXPECT_EQ(PageSymboles::Accepter(ouverture, ouverture), 0);
    EXPECT_EQ(OptInt[79], -2);
    EXPECT_EQ(OptInt2[141], 7);
    PageSymboles::Etat e = ouverture;
    e.stylePoints = 1;
    e.designs[4] = 2;
    EXPECT_EQ(PageSymboles::Accepter(ouverture, e), 2);
    EXPECT_EQ(OptInt[80], 1);
    EXPECT_EQ(OptInt2[143], 2);
    EXPECT_TRUE(PageSymboles::DesignsSignesActifs(4));
    EXPECT_FALSE(PageSymboles::DesignsSignesActifs(5));
    garde.Remettre();
}

}  // namespace

}  // namespace essai_page_symboles
