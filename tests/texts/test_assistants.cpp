// The small services of the text generators: glyph characters, Black Moon, page breaks, the
// position of the keys-only choice and the option slots of dated texts.

#include "outils_textes.h"

#include "options/Options.h"
#include "texts/AssistantsTextes.h"
#include "texts/DocumentTexte.h"

namespace essai_assistants {

namespace {

using namespace GestionShowTextes;

TEST(AssistantsTextes, GlyphCharactersOfPointsAndSigns)
{
    // Points 0 and 9 follow 'M' + index (77 + 9 = 86, "V"), but 10 is "[" and not "W", so the
    // characters cannot be computed from the index throughout. Indexes -1 and 46 give a blank, as
    // do 17 and 29.
    const std::pair<int16_t, const char*> cas[] = {{0, "M"}, {9, "V"}, {10, "["}, {13, "`"}, {17, " "},
                                                   {19, "{"}, {20, "z"}, {24, "Y"}, {29, " "}, {31, "k"},
                                                   {-1, " "}, {46, " "}};
    for (const auto& [point, car] : cas)
        EXPECT_EQ(CaracterePoint(point), QLatin1String(car)) << point;
    // Signs run from "A" to "L" (65 + 11 = 76), ending just before the "M" of point 0.
    EXPECT_EQ(CaractereSigne(0), QStringLiteral("A"));
    EXPECT_EQ(CaractereSigne(11), QStringLiteral("L"));
}

TEST(AssistantsTextes, BlackMoonOfTheTexts)
{
    const int16_t garde = OptInt[252];
    // Options 0, 1 and 2 choose points 14, 15 and 18; a value outside them, here 7, falls back on
    // 14.
    const std::pair<int16_t, int16_t> cas[] = {{0, 14}, {1, 15}, {2, 18}, {7, 14}};
    for (const auto& [option, point] : cas) {
        OptInt[252] = option;
        EXPECT_EQ(PointLuneNoireTexte(), point) << option;
    }
    OptInt[252] = garde;
}

class AssistantsDocument : public DossiersTextes {
protected:
    // The base class does not reset MethodeForcesTexte or LangueCourante, so they are cleared here
    // before its own TearDown runs.
    void TearDown() override
    {
        GestionRTF::EffacerDocument();
        MethodeForcesTexte = 0;
        LangueCourante = 0;
        DossiersTextes::TearDown();
    }
};

TEST_F(AssistantsDocument, PageBreakOnlyWhenPrinting)
{
    FamilleTextes = 2;
    GestionRTF::InitDocument();
    AjouterSautPage(14);
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
    AjouterSautPage(15);
    // An ASSERT, because the next line reads the entry this count announces; keys are stored from
    // index 1, so a count of 1 means Clefs[0][1].
    ASSERT_EQ(DocumentTexte.NbClefs[0], 1);
    EXPECT_EQ(DocumentTexte.Clefs[0][1], QStringLiteral("\\page"));
}

TEST_F(AssistantsDocument, KeysOnlyChoicePositionAndDatedTextSlots)
{
    // The command decides within families 1 and 2 (421 gives 28, 590 gives 17), and an unknown one
    // such as 999 gives -1. For command 624 with method 18 the language matters too: 15 in
    // language 1, 14 in language 2. Families 0 and -1 give 0.
    struct Cas {
        int16_t famille, commande, methode, langue, attendu;
    } cas[] = {{1, 421, 0, 1, 28}, {2, 442, 0, 1, 5},   {1, 590, 0, 1, 17}, {2, 446, 0, 1, 3},
               {1, 624, 18, 1, 15}, {1, 624, 18, 2, 14}, {2, 999, 0, 1, -1}, {3, 1, 0, 1, 26},
               {5, 449, 0, 1, 26}, {6, 1, 0, 1, 14},  {9, 1, 0, 1, 8},     {0, 421, 0, 1, 0},  {-1, 421, 0, 1, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famille << "/" << c.commande);
        // IndexOptionsTexte takes no argument and works from globals, so all four are set for each
        // row to keep the previous row's values out.
        FamilleTextes = c.famille;
        CommandePrecedente = c.commande;
        MethodeForcesTexte = c.methode;
        LangueCourante = c.langue;
        EXPECT_EQ(IndexOptionsTexte(), c.attendu);
    }
    // In each row the orb slot lies 17 after the duration slot, as in 55 + 17 = 72. Under start
    // code 302 commands 424 and 421 share the same pair.
    struct Dates {
        int16_t commande;
        int32_t code;
        int16_t duree, orbe;
    } dates[] = {{424, 302, 55, 72}, {444, 0, 58, 75}, {590, 0, 57, 74}, {421, 302, 55, 72}};
    for (const Dates& d : dates) {
        CommandePrecedente = d.commande;
        CodeDemarrage = d.code;
        EXPECT_EQ(IndexOptionChoix1(), d.duree) << d.commande;
        EXPECT_EQ(IndexOptionChoix2(), d.orbe) << d.commande;
    }
    // The base TearDown leaves this global alone, and a plain TEST does not go through the SetUp
    // that zeroes it.
    CodeDemarrage = 0;
}

}  // namespace

}  // namespace essai_assistants
