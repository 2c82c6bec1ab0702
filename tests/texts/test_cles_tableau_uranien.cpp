// The hidden key column of the Uranian midpoint listing (the key a click on a row shows the text
// of): a configurable point is named there by what it stands for, not by the number of its slot.
// The expected codes are those of the module's key table: an asteroid keyed by its asteroid code
// + 132 (Ceres, asteroid 106, keys as "CER"), a Uranian point left as itself keeps its own code,
// a slot defined as nothing has no code, and a fixed star (whose number is its catalogue line,
// here 5) keeps the code of its slot rather than the code of point 5, Jupiter.

#include "ListeMiPointsEssai.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/SortieTableau.h"
#include "options/Options.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"
#include "texts/ListeMiPoints.h"

namespace essai_cles_tableau_uranien {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;

class ClesTableauUranien : public ListeMiPointsEssai {
protected:
    void SetUp() override
    {
        ListeMiPointsEssai::SetUp();
        sauves_ = TablePointsSupplementaires;
        // Mars, the centre, and three Uranian slots on one degree: every pair lies on the centre.
        for (size_t p : {size_t(4), size_t(39), size_t(40), size_t(41), size_t(42)})
            LongitudePoint[0][p] = 30.5 * kDegre;
        for (int16_t p = 24; p <= 46; ++p) ASTHEME::ReinitialiserPointParDefaut(p);
        PointSupplementaire& ceres = TablePointsSupplementaires[39 - 24];
        ceres.Type = -5;
        ceres.Code = 106;
        TablePointsSupplementaires[41 - 24].Type = 0;
        PointSupplementaire& etoile = TablePointsSupplementaires[42 - 24];
        etoile.Type = 1;
        etoile.Code = 5;
    }
    void TearDown() override
    {
        TablePointsSupplementaires = sauves_;
        ListeMiPointsEssai::TearDown();
    }
    std::array<PointSupplementaire, 23> sauves_{};
};

TEST_F(ClesTableauUranien, AConfigurablePointIsKeyedByTheBodyItStandsFor)
{
    GestionTextes::DemandeMiPoints d;
    d.harmonique = 1;
    d.arc = 2 * 3.14159265358979323846;
    d.centre = 4;
    d.liste = QStringLiteral("39+40+41+");
    d.titre = QStringLiteral("MiPoints");
    ASSERT_EQ(GestionTextes::ListerMiPoints(d), 6);
    const TableauMemoire& t = GestionGrille::Memoire();
    QStringList cles;
    for (size_t l = 1; l < t.lignes.size(); ++l) cles << t.Texte(l, 1);
    // The French abbreviations: Mars "MAR", Hades "HA.".
    const QStringList attendues = {QStringLiteral("MAR CER"), QStringLiteral("MAR CER HA."),
                                   QStringLiteral("MAR CER"), QStringLiteral("MAR HA."),
                                   QStringLiteral("MAR HA."), QStringLiteral("MAR")};
    EXPECT_EQ(cles, attendues) << qPrintable(cles.join(u'|'));

    // Outside that table the slots keep the codes of the text language.
    CommandeCourante = 254;
    EXPECT_EQ(SC3::CodeDePoint(39), QStringLiteral("CU."));
    EXPECT_EQ(SC3::CodeDePoint(41), QStringLiteral("ZE."));
    CommandeCourante = 507;
    EXPECT_EQ(SC3::CodeDePoint(39), QStringLiteral("CER"));
    EXPECT_EQ(SC3::CodeDePoint(41), QString());
    EXPECT_EQ(SC3::CodeDePoint(42), QStringLiteral("KR.")) << "a star: the code of its slot, not Jupiter's";
    EXPECT_EQ(SC3::CodeDePoint(4), QStringLiteral("MAR")) << "a chart point is left as it is";
}

}  // namespace

}  // namespace essai_cles_tableau_uranien
