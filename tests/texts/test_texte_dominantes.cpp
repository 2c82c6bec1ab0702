// The keys of the strengths' dominants text: which of two values dominates (1 % of their sum), the
// highest values by kind in a stable order, and the chapters asked, each key once.

#include "outils_textes.h"

#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/TexteDominantes.h"

#include <vector>

namespace essai_test_texte_dominantes {

namespace {

TEST(TexteDominantes, WhichOfTwoValuesDominates)
{
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), e = QStringLiteral("=");
    EXPECT_EQ(Vintor::CleEcart(100, 98, a, b, e), a);     // 2 > 1.98
    EXPECT_EQ(Vintor::CleEcart(98, 100, a, b, e), b);
    EXPECT_EQ(Vintor::CleEcart(100, 99.5, a, b, e), e);   // 0.5 < 1.995
    EXPECT_EQ(Vintor::CleEcart(0, 0, a, b, e), e);
    EXPECT_EQ(Vintor::CleEcart(7, 7, a, b, e), e);
}

class TexteDominantesDocument : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 1;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
    }
    static QStringList Clefs()
    {
        QStringList c;
        for (int i = 0; i < DocumentTexte.NbClefs[0]; ++i) c << DocumentTexte.Clefs[0][i + 1];
        return c;
    }
};

TEST_F(TexteDominantesDocument, TheHighestValuesByKind)
{
    std::vector<double> v(250, 0.0);
    // Twelve equal signs: the first three in order.
    EXPECT_EQ(Vintor::CodesDominants(v, 3, 101, 112, 1), (QStringList{"BEL", "TAU", "GEM"}));
    v[110] = 5;   // Capricorn
    v[104] = 5;   // Cancer: same value, earlier
    v[112] = 9;   // Pisces
    EXPECT_EQ(Vintor::CodesDominants(v, 3, 101, 112, 1), (QStringList{"POI", "CAN", "CAP"}));
    v[209] = 3;   // Neptune
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 201, 210, 2), QStringList{"NEP"});
    v[160] = 2;   // house 10
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 151, 162, 3), QStringList{"M10"});
    v[6] = 4;     // fixed
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 5, 7, 4), QStringList{"2/3"});
    v[4] = 4;     // water
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 1, 4, 5), QStringList{"4/4"});
}

TEST_F(TexteDominantesDocument, TheChaptersAskedEachKeyOnce)
{
    std::vector<double> v(250, 0.0);
    v[22] = 30;  v[23] = 10;     // masculine dominates
    v[5] = 2;    v[7] = 8;       // mutable
    v[2] = 11;                   // earth
    v[192] = 5;  v[193] = 5;     // equinoxes balanced
    v[194] = 1;  v[195] = 9;     // Capricorn
    v[188] = 6;  v[189] = 2;     // Ascendant
    v[190] = 0;  v[191] = 4;     // IC
    v[201] = 10; v[205] = 20; v[203] = 15;
    v[104] = 3;  v[112] = 4;  v[101] = 2;
    v[151] = 1;  v[155] = 7;  v[162] = 3;
    // Chapters 4 to 14, the dominants text chosen twice: every key once.
    const QString chapitres = QStringLiteral("00011111111111");
    Vintor::AjouterClefsDominantes(v, chapitres);
    Vintor::AjouterClefsDominantes(v, chapitres);
    EXPECT_EQ(Clefs(), (QStringList{"CALCULS", "SIG +++", "SIG 3/3", "SIG 2/4", "AXE EQUINOXE", "AXE CAP", "AXE ASC",
                                    "AXE FC.", "PLA INTRO", "PLA MAR", "PLA MER", "PLA SOL", "SIG INTRO", "SIG POI",
                                    "SIG CAN", "SIG BEL", "MAI INTRO", "MAI M05", "MAI M12", "MAI M01"}));
    // Only the chapters asked.
    GestionRTF::InitDocument();
    Vintor::AjouterClefsDominantes(v, QStringLiteral("00100000000010"));
    EXPECT_EQ(Clefs(), (QStringList{"INTRO", "SIG INTRO", "SIG POI", "SIG CAN", "SIG BEL"}));
}

}  // namespace

}  // namespace essai_test_texte_dominantes
