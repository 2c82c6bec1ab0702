// The harmonic midpoint dialog's record: the orb typed (decimal comma, the 3-degree limit), the
// harmonic written at least 1, the orb stored for the harmonic typed, the levels of the layouts with
// a third level, and what each command shows and writes.

#include "core/Restaurer.h"
#include "options/Options.h"
#include "techniques/DialogueHarmonique.h"
#include "techniques/Uranien.h"

#include <gtest/gtest.h>

namespace essai_dialogue_harmonique {

TEST(DialogueHarmonique, OrbTextsAreReadWithTheirLimit)
{
    struct Cas {
        const char* texte;
        std::optional<float> attendu;
    } cas[] = {{"0,95", 0.95f}, {"0.95", 0.95f}, {"3", 3.0f}, {"3.05", std::nullopt}, {"3,0", 3.0f},
               {"", 0.0f},      {"abc", 0.0f},   {"-2", -2.0f}, {"-3.5", std::nullopt}, {"1,5,2", 1.5f},
               {" 2 ", 2.0f}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::optional<float> o = Uranian::LireOrbeHarmo(QString::fromLatin1(c.texte));
        ASSERT_EQ(o.has_value(), c.attendu.has_value());
        if (o) { EXPECT_FLOAT_EQ(*o, *c.attendu); }
    }
}

TEST(DialogueHarmonique, OkWritesTheHarmonicItsOrbAndTheCommandsOptions)
{
    const InstantaneOptions options = InstantaneOptions::Prendre();
    OptSimple[10] = 16;
    OptInt[43] = 0;
    OptInt[181] = 1;
    OptInt[201] = 5;
    Uranian::ReglagesHarmo r = Uranian::ReglagesHarmo::Lire(91, 0, 0, 0, 0, 0);
    EXPECT_EQ(r.harmonique, QStringLiteral("16"));
    EXPECT_TRUE(r.OrbeVisible());
    EXPECT_TRUE(r.PositionsVisibles());
    r.harmonique = QStringLiteral("8");
    r.orbe = QStringLiteral("0,95");
    r.ajouterPositions = true;
    ASSERT_TRUE(Uranian::AppliquerReglagesHarmo(r, 0));
    EXPECT_EQ(OptSimple[10], 8.0f);
    EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(8), 0.95f);
    EXPECT_EQ(OptInt[43], 1);
    EXPECT_EQ(OptInt[201], 0);
    EXPECT_EQ(Uranian::TexteOrbeHarmo(8), QStringLiteral("0.95"));

    // A refused orb writes nothing at all.
    r.harmonique = QStringLiteral("4");
    r.orbe = QStringLiteral("3.05");
    const InstantaneOptions avant = InstantaneOptions::Prendre();
    EXPECT_FALSE(Uranian::AppliquerReglagesHarmo(r, 0));
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);

    // A harmonic that is no number, or below 1, is written as 1.
    for (const char* h : {"abc", "-3", "0"}) {
        r.harmonique = QString::fromLatin1(h);
        r.orbe = QStringLiteral("1");
        ASSERT_TRUE(Uranian::AppliquerReglagesHarmo(r, 0));
        EXPECT_EQ(OptSimple[10], 1.0f) << h;
    }

    // 93 has no orb box: its orb is not read, the stored one stays.
    Uranian::ReglagesHarmo p = Uranian::ReglagesHarmo::Lire(93, 0, 0, 0, 0, 0);
    EXPECT_FALSE(p.OrbeVisible());
    EXPECT_FALSE(p.PositionsVisibles());
    p.harmonique = QStringLiteral("8");
    p.orbe = QStringLiteral("9");
    ASSERT_TRUE(Uranian::AppliquerReglagesHarmo(p, 0));
    EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(8), 0.95f);
    options.Remettre();
}

TEST(DialogueHarmonique, TreesPresetTheirHarmonicAndKeepTheirAxesUnderTheirStartCodes)
{
    const InstantaneOptions options = InstantaneOptions::Prendre();
    OptSimple[10] = 5;
    OptInt[181] = 4;
    Uranian::ReglagesHarmo t = Uranian::ReglagesHarmo::Lire(188, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.harmonique, QStringLiteral("16"));
    EXPECT_FALSE(t.AxesVisibles(0));
    EXPECT_EQ(t.axes, 4);
    ASSERT_TRUE(Uranian::AppliquerReglagesHarmo(t, 0));
    EXPECT_EQ(OptInt[181], 1);   // without the axes frame: conjunctions only
    Uranian::ReglagesHarmo u = Uranian::ReglagesHarmo::Lire(188, 0, 0, 0, 0, 163);
    EXPECT_EQ(u.harmonique, QStringLiteral("4"));
    EXPECT_TRUE(u.AxesVisibles(163));
    u.axes = 2;
    ASSERT_TRUE(Uranian::AppliquerReglagesHarmo(u, 163));
    EXPECT_EQ(OptInt[181], 2);
    options.Remettre();
}

TEST(DialogueHarmonique, LayoutsWithAThirdLevelShowItAsTheSecondButton)
{
    // Layout 8: level 3 shows as button 1 and is stored back as 3; other layouts keep 1.
    Uranian::ReglagesHarmo r = Uranian::ReglagesHarmo::Lire(91, 3, 0, 2, 8, 0);
    EXPECT_EQ(r.niveaux, (std::array<int16_t, 3>{1, 0, 2}));
    EXPECT_EQ(Uranian::NiveauxHarmo(r), (std::array<int16_t, 3>{3, 0, 2}));
    Uranian::ReglagesHarmo s = Uranian::ReglagesHarmo::Lire(91, 1, 3, 7, 0, 0);
    EXPECT_EQ(s.niveaux, (std::array<int16_t, 3>{1, 0, 0}));   // out of range: natal
    EXPECT_EQ(Uranian::NiveauxHarmo(s), (std::array<int16_t, 3>{1, 0, 0}));
}

}  // namespace essai_dialogue_harmonique
