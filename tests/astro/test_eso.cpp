// The rulership table: the rays of the planets and the signs, the dignities read from the
// rulership strings, and the rows of the table.

#include "astro/Eso.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_eso {

namespace {

constexpr double kDeg = 0.0174532925199433;

// A ray as the table writes it: the house number of the naming service.
QString Rayon(int16_t n)
{
    bool replier = false;
    int16_t flags = 0;
    return GestionOptions::NomMaison(replier, n, flags).Texte;
}

TEST(Eso, RaysOfThePlanetsAndOfTheSigns)
{
    const int16_t rayons[10] = {2, 4, 4, 5, 6, 2, 3, 7, 6, 1};
    for (int16_t p = 0; p < 10; ++p) EXPECT_EQ(Eso::RayonPoint(p), rayons[p]) << p;
    for (int16_t p : {-1, 10, 11, 19, 46, 200}) EXPECT_EQ(Eso::RayonPoint(p), 0) << p;
    EXPECT_EQ(Eso::RayonsDuSigne(4), (std::vector<int16_t>{1, 5}));       // Leo
    EXPECT_EQ(Eso::RayonsDuSigne(9), (std::vector<int16_t>{1, 3, 7}));    // Capricorn
    for (int16_t s = 0; s < 12; ++s) EXPECT_FALSE(Eso::RayonsDuSigne(s).empty()) << s;
    EXPECT_TRUE(Eso::RayonsDuSigne(-1).empty());
    EXPECT_TRUE(Eso::RayonsDuSigne(12).empty());
}

class EsoTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        OptStr.fill(QString());
        // Domicile: Sun in Leo ("01" at Leo), Mars in Aries; exaltation: Sun in Aries.
        OptStr[27] = QStringLiteral("050000000100000000000000");
        OptStr[28] = QStringLiteral("........................");
        OptStr[29] = QStringLiteral("010000000000000000000000");
        OptStr[25] = QStringLiteral("000000000000000000000000");
        OptStr[26] = QStringLiteral("000000000100000000000000");
        OptStr[10] = QString(47, u'0');
        OptStr[10][0] = u'1';
        OptStr[10][10] = u'1';
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        CommandeCarte = 78;
        SlotCourant = 0;
        LongitudePoint[0][0] = 130 * kDeg;    // Leo
        LongitudePoint[0][10] = 10 * kDeg;    // Aries
    }
    void TearDown() override
    {
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        OptStr.fill(QString());
    }
};

TEST_F(EsoTable, DignitiesOfAPointInASign)
{
    const QString domicile = Ressources::Texte(3329);
    EXPECT_EQ(Eso::DignitesPoint(0, 4), domicile + QStringLiteral(", Maitre Eso"));
    EXPECT_EQ(Eso::DignitesPoint(0, 0), Ressources::Texte(1508));
    EXPECT_EQ(Eso::DignitesPoint(4, 0), domicile);
    EXPECT_TRUE(Eso::DignitesPoint(1, 4).isEmpty());
    EXPECT_TRUE(Eso::DignitesPoint(0, 12).isEmpty());
}

TEST_F(EsoTable, RowsOfTheSunInLeoAndOfANode)
{
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::OuvrirTableau();
    Eso::AfficherMaitrises();
    GestionGrille::TerminerTableau();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 3u);   // signs, the Sun, the node
    // The Sun: no strengths module, the empty mark; ray 2; in the Leo column its dignities then
    // the rays 1 and 5.
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("."));
    EXPECT_EQ(t.Texte(1, 2), Rayon(2));
    const QString leo = t.Texte(1, 4 + 3);
    EXPECT_EQ(leo,
              Ressources::Texte(3329) + QStringLiteral(", Maitre Eso, ") + Rayon(1) + QStringLiteral(", ") + Rayon(5));
    // The node: no strength cell, ray 0, and the rays 1 and 7 of Aries.
    EXPECT_TRUE(t.Texte(2, 1).isEmpty());
    EXPECT_EQ(t.Texte(2, 2), QStringLiteral("0"));
    EXPECT_EQ(t.Texte(2, 0 + 3), Rayon(1) + QStringLiteral(", ") + Rayon(7));
}

}  // namespace

}  // namespace essai_eso
