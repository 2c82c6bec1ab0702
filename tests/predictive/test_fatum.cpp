// The Fatum constants: coefficients typed with a decimal comma or point are stored, the fixed
// advance is stored with them, and an empty or non-numeric coefficient is refused with its message
// before anything is stored (never stored as 0). Expected values: the worked examples of the
// dialog (0,75 stores 0.75) and the French string table.
#include "EssaiFrancais.h"
#include "predictive/Fatum.h"

#include <gtest/gtest.h>

namespace essai_fatum {

namespace {

using FatumEssai = EssaiFrancais;

TEST_F(FatumEssai, CoefficientsAreStoredOnlyWhenEachReadsAsANumber)
{
    const struct {
        std::array<QString, 3> textes;
        bool avance;
        int refus;   // box refused, -1 none
        std::array<float, 3> valeurs;
    } cas[] = {
        {{QStringLiteral("273.2"), QStringLiteral("0,75"), QStringLiteral("78.59")},
         false,
         -1,
         {273.2f, 0.75f, 78.59f}},
        {{QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("3,5")}, true, -1, {1.0f, -2.0f, 3.5f}},
        {{QStringLiteral("273.2"), QString(), QStringLiteral("78.59")}, false, 1, {}},
        {{QStringLiteral("abc"), QStringLiteral("0.75"), QStringLiteral("78.59")}, true, 0, {}},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1e99")}, false, 2, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.textes[0].toStdString() + " " + c.textes[1].toStdString() + " " + c.textes[2].toStdString());
        OptSimple[6] = 9;
        OptSimple[7] = 9;
        OptSimple[8] = 9;
        OptInt[222] = 0;
        Fatum::Modele m;
        m.Charger();
        EXPECT_EQ(m.coefficients[0], QStringLiteral("9"));
        m.coefficients = c.textes;
        m.avanceFixe = c.avance;
        const auto refus = m.Enregistrer();
        if (c.refus >= 0) {
            ASSERT_TRUE(refus.has_value());
            EXPECT_EQ(refus->boite, c.refus);
            EXPECT_EQ(refus->message, QStringLiteral("Chaque coefficient doit être un nombre (par exemple 0,75)."));
            EXPECT_EQ(OptSimple[6], 9.0f);
            EXPECT_EQ(OptInt[222], 0);
            continue;
        }
        ASSERT_FALSE(refus.has_value());
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(OptSimple[6 + i], c.valeurs[i]) << i;
        EXPECT_EQ(OptInt[222], c.avance ? 1 : 0);
    }
}

}  // namespace

}  // namespace essai_fatum
