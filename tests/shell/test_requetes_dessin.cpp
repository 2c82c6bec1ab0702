// What the drawing and the printing ask of the command layer.

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "options/Options.h"
#include "shell/RequetesDessin.h"

#include <gtest/gtest.h>

namespace essai_requetes_dessin {

namespace {

// Sets the drawing globals and the service hooks by hand, then compares what the AS functions
// answer. All of this state outlives a test, so TearDown puts fixed values back: command 254, one
// picture, zero for the rest and empty hooks. A test that changes another global has to reset it
// there too, or the next test starts from the leftover value.
class RequetesDessinTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        RequetesDessin::Services = {};
        TypeDessinCarte = 0;
        TypeDisposition = 0;
        CommandeCarte = 254;
        ModeAffichage = 0;
        NombreImagesFenetre = 1;
        OptInt[66] = 0;
        FacteurDivisionnel = 0;
    }
};

TEST_F(RequetesDessinTest, DialOfAnOrdinaryCommand)
{
    // Only drawing type 13 with command 78 and layout 0 gives true; each other row departs from
    // that combination in one value.
    const struct {
        int16_t dessin, commande, disposition;
        bool attendu;
    } cas[] = {{13, 409, 0, false}, {13, 78, 0, true}, {13, 78, 2, false}, {13, 81, 0, false}, {1, 78, 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.dessin << " command " << c.commande << " layout "
                                        << c.disposition);
        TypeDessinCarte = c.dessin;
        CommandeCarte = c.commande;
        TypeDisposition = c.disposition;
        EXPECT_EQ(AS::EstCadranNonUranien(), c.attendu);
    }
}

TEST_F(RequetesDessinTest, RatioOfTheSurfaceNeverAboveOne)
{
    // The surface is 3000 wide and 4500 high: 3000 / 4500 = 0.6667, where the inverse would give
    // 1.5. Modes 7 and 5 then answer 1 and 0 for this same size.
    RequetesDessin::Services.TailleImageNiveau = [](int16_t) { return QSizeF(3000, 4500); };
    EXPECT_NEAR(AS::RapportHauteurLargeur(), 0.6667, 1e-4);
    ModeAffichage = 7;
    EXPECT_EQ(AS::RapportHauteurLargeur(), 1.0f);
    ModeAffichage = 5;
    EXPECT_EQ(AS::RapportHauteurLargeur(), 0.0f);
}

TEST_F(RequetesDessinTest, LandscapeNotWithThreePictures)
{
    OptInt[66] = 1;
    CommandeCarte = 78;
    EXPECT_TRUE(AS::EstImpressionPaysage());
    NombreImagesFenetre = 3;
    EXPECT_FALSE(AS::EstImpressionPaysage());
    // Back to one picture, so that the refusal below comes from the printer orientation alone.
    NombreImagesFenetre = 1;
    RequetesDessin::Services.OrientationImprimante = [] { return int16_t(2); };
    EXPECT_FALSE(AS::EstImpressionPaysage());
}

TEST_F(RequetesDessinTest, RingStyleAndFontSizeLabels)
{
    CommandeCarte = 589;
    // The drawing type stays 11 for both checks; the command alone turns 20 into 3.
    TypeDessinCarte = 11;
    EXPECT_EQ(AS::TypeAnneauUranien(), 20);
    CommandeCarte = 78;
    EXPECT_EQ(AS::TypeAnneauUranien(), 3);
    EXPECT_EQ(AS::LibelleTaillePolice(0), QStringLiteral("%"));
    EXPECT_EQ(AS::LibelleTaillePolice(4), QStringLiteral("15"));
    // Index 5 has no label. QString() equals any empty string, so null and empty are not told
    // apart here.
    EXPECT_EQ(AS::LibelleTaillePolice(5), QString());
}

}  // namespace

}  // namespace essai_requetes_dessin
