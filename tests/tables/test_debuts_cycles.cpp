// The cycle starts of a chart from the conjunctions of the date searches: the latest conjunction
// of each pair within the year before the reference, read from the last record; a pair counts
// once in either order; the two ends of the year are left out; points outside the chart's are
// skipped. The cases are the ones that tell these rules apart; the list is the window's point list.
#include "LangueTableaux.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "options/GestionOptionsNoms.h"
#include "tables/ListesStations.h"
#include "techniques/ListePointsCarte.h"

#include <gtest/gtest.h>

namespace essai_debuts_cycles {

namespace {

constexpr double kAnnee = 365.24219647;
constexpr double kReference = 1000.5;

EnregistrementDate Conjonction(int16_t a, int16_t b, double jour, double degres = 100)
{
    EnregistrementDate e;
    e.date1 = jour;
    e.mobile[0] = int16_t(a + 48);
    e.cible[0] = int16_t(b + 48);
    e.evenement = 1;
    e.position1 = degres * FC::Degre;
    return e;
}

class DebutsCycles : public ::testing::Test {
protected:
    LangueTableaux langue{1};
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge);
        GestionOptions::InitNomsZodiaque();
        GestionDate::InitNomsMois();   // as at start-up
    }
    void TearDown() override { m_liste.Effacer(); }
    std::vector<GestionListe::PointListe> Lister(const std::vector<EnregistrementDate>& e)
    {
        GestionListe::AjouterDebutsCycles(m_liste, kReference, e, 0);
        return m_liste.Records();
    }
    GestionListe::ListePoints m_liste;
};

TEST_F(DebutsCycles, EachPairGivesItsLatestConjunctionOfTheYear)
{
    const struct {
        const char* cas;
        std::vector<EnregistrementDate> conjonctions;
        std::vector<double> jours;   // the days listed, in the order of the list
    } cas[] = {
        {"two conjunctions of one pair: the later", {Conjonction(6, 8, 800), Conjonction(6, 8, 900)}, {900}},
        {"the pair in the other order is the same pair", {Conjonction(6, 8, 800), Conjonction(8, 6, 900)}, {900}},
        {"two pairs, read from the last record", {Conjonction(0, 3, 700), Conjonction(1, 6, 950)}, {950, 700}},
        {"exactly a year before is out", {Conjonction(0, 3, kReference - kAnnee)}, {}},
        {"just inside the year is in", {Conjonction(0, 3, kReference - kAnnee + 0.001)}, {kReference - kAnnee + 0.001}},
        {"at the reference itself is out", {Conjonction(0, 3, kReference)}, {}},
        {"after the reference is out, the earlier one of the pair stays",
         {Conjonction(0, 3, 900), Conjonction(0, 3, kReference + 1)}, {900}},
        {"a point beyond the chart's is skipped", {Conjonction(0, 47, 900), Conjonction(-1, 3, 910)}, {}},
        {"nothing found, nothing listed", {}, {}},
    };
    for (const auto& c : cas) {
        const auto l = Lister(c.conjonctions);
        ASSERT_EQ(l.size(), c.jours.size()) << c.cas;
        for (size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(l[i].Valeur3, c.jours[i], 1e-3) << c.cas;
    }
}

// An entry: the date, the abbreviations of its two points, the longitude of the conjunction, the
// kind and codes of a cycle start, no level commands.
TEST_F(DebutsCycles, AnEntryNamesItsDateAndItsTwoPoints)
{
    GestionListe::AjouterDebutsCycles(m_liste, -3486.979167, {Conjonction(8, 6, -3701.021024, 280.364)}, 2);
    const auto r = m_liste.Records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Nom.trimmed(), QStringLiteral("13 Novembre 1989 Nep Sat"));
    EXPECT_EQ(r[0].TypePoint, -11);
    EXPECT_NEAR(r[0].Valeur1 / FC::Degre, 280.364, 1e-4);
    EXPECT_EQ(r[0].Codes[0], 8 + 48);
    EXPECT_EQ(r[0].Codes[1], 6 + 48);
    EXPECT_EQ(r[0].Slot, 2);
    EXPECT_EQ(r[0].CommandeNiveauA, 254);
    EXPECT_EQ(r[0].CommandeNiveauB, 254);
}

}  // namespace

}  // namespace essai_debuts_cycles
