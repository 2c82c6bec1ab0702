// The karmic data lines: lunar mansions with their whole-degree boundaries, the ruler of a phase,
// and the progressed new moon. The mansion and ruler cases are those the technique's description
// works out (a phase of 12.9 degrees stays in mansion 1, 13.2 is in mansion 2; a phase of 0 reads
// 0 Pisces, ruled by Neptune).
#include "techniques/Karmique.h"

#include <gtest/gtest.h>

namespace essai_karmique {

namespace {

TEST(Karmique, LunarMansionsOfThePhasesBeginOnWholeDegrees)
{
    struct Cas {
        double degres, pas;
        bool entieres;
        const char* texte;
    };
    const double phase = 360.0 / 28, psycho = 389.5 / 29.5;
    const Cas cas[] = {
        {0.000023, phase, true, "1.00"},   // a new moon at birth
        {12.9, phase, true, "1.12"},       // Int(b + 0.5) = 13 > 12.9
        {13.2, phase, true, "2.00"},
        {20.0, psycho, false, "2.07"},     // Int(20 / 13.2034) = 1, 20 - Int(13.70) = 7
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Karmique::MaisonLunaire(c.degres, c.pas, c.entieres).Texte(), QLatin1String(c.texte)) << c.degres;
    }
    // Mansion 5 begins at Int(4 x 12.857 + 0.5) = 51 degrees: 58.4 is 7 degrees into it.
    EXPECT_EQ(Karmique::MaisonLunaire(58.4, phase, true).Texte(), QStringLiteral("5.07"));
}

TEST(Karmique, TheRulerOfAPhaseTakesTheSignFourOnForEachDecan)
{
    struct Cas {
        double phase;
        int16_t signe, maitre;
    };
    const Cas cas[] = {
        {0, 11, 8},     // 0 Pisces, first decan: Pisces, Neptune
        {45, 0, 0},     // 15 Aries, second decan: Leo, the Sun
        {100, 2, 3},    // 10 Gemini, second decan: Libra, Venus
        {59.9, 0, 5},   // 29.9 Aries, third decan: Sagittarius, Jupiter
    };
    for (const Cas& c : cas) {
        int16_t signe = -1;
        EXPECT_EQ(Karmique::MaitrePhase(c.phase, signe), c.maitre) << c.phase;
        EXPECT_EQ(signe, c.signe) << c.phase;
    }
}

}  // namespace

}  // namespace essai_karmique
