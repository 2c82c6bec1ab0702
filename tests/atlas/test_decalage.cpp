// The United States rule applied after the end of the summer-time data, the predicates of the
// automatic offset, and the offsets of chart slots.

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "langue_test.h"
#include "options/Options.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace essai_decalage {

namespace {

double Jour(int a, int m, int j, double heure)
{
    ZvTemps t;
    return t.JD0(int16_t(j), int16_t(m), int16_t(a)) + heure / 24.0;
}

TEST(HeureEteUSA, RulesOf1987And2007)
{
    struct Cas { int a, m, j; double h; float attendu; };
    const Cas cas[] = {
        {2006, 4, 15, 12, 1},  // summer time began on 2 April 2006 (not on the last Sunday)
        {2006, 4, 2, 1.5, 0},  {2006, 4, 2, 2.5, 1},   // first Sunday of April, 2h
        {2006, 10, 29, 1.5, 1}, {2006, 10, 29, 2.5, 0}, // last Sunday of October, 2h
        {2006, 3, 20, 12, 0},  {2006, 10, 31, 12, 0},
        {2007, 3, 11, 1.5, 0}, {2007, 3, 11, 2.5, 1},   // second Sunday of March
        {2007, 3, 20, 12, 1},  {2007, 11, 2, 12, 1},
        {2007, 11, 4, 1.5, 1}, {2007, 11, 4, 2.5, 0},   // first Sunday of November
        {2010, 4, 15, 12, 1},  {2010, 3, 13, 12, 0},   {2010, 3, 15, 12, 1},
        {2300, 7, 1, 12, 1},   {2300, 12, 1, 12, 0},
    };
    for (const Cas& c : cas) {
        int32_t pays = 9198;
        double jour = Jour(c.a, c.m, c.j, c.h);
        EXPECT_EQ(Ete::HeureEteUSA(pays, jour), c.attendu) << c.a << "-" << c.m << "-" << c.j << " " << c.h;
        EXPECT_EQ(int(AnneeDat), c.a);
    }
    for (int32_t pays : {9213, 9200, 9239, 9197, 9250, 9076}) {
        double jour = Jour(2010, 7, 1, 12);
        EXPECT_EQ(Ete::HeureEteUSA(pays, jour), 99.0f) << pays;
    }
}

// Noon of every fifth day from 1987 to 2037 against the IANA zone of New York.
TEST(HeureEteUSA, AgreesWithTheIanaData)
{
    const QTimeZone ny("America/New_York");
    for (QDate d(1987, 1, 3); d.year() < 2038; d = d.addDays(5)) {
        for (double h : {0.5, 12.0}) {
            const QDateTime local(d, QTime::fromMSecsSinceStartOfDay(int(h * 3600000)), ny);
            int32_t pays = 9234;
            double jour = Jour(d.year(), d.month(), d.day(), h);
            EXPECT_EQ(Ete::HeureEteUSA(pays, jour), local.isDaylightTime() ? 1.0f : 0.0f)
                << d.toString(Qt::ISODate).toStdString();
        }
    }
}

// After the table, the rule applies to the numbers whose zone keeps summer time, and to none
// other: Puerto Rico, Hawaii and Arizona keep standard time all the year round.
TEST(HeureEteUSA, OnlyTheNumbersThatKeepSummerTime)
{
    const struct {
        int32_t pays;
        const char* zone;
    } cas[] = {{9239, "America/Puerto_Rico"}, {9213, "Pacific/Honolulu"}, {9200, "America/Phoenix"},
               {9234, "America/New_York"},    {9215, "America/Chicago"},  {9870, "America/Adak"}};
    for (const auto& c : cas) {
        const QTimeZone tz(c.zone);
        for (int annee : {1990, 2010, 2025}) {
            const QDateTime juillet(QDate(annee, 7, 15), QTime(12, 0), tz);
            int32_t pays = c.pays;
            double jour = Jour(annee, 7, 15, 12);
            const float u = Ete::HeureEteUSA(pays, jour);
            EXPECT_EQ(u == 99.0f ? 0.0f : u, juillet.isDaylightTime() ? 1.0f : 0.0f) << c.pays << " " << annee;
        }
    }
}

TEST(Predicats, ZonesOfTheUnitedStatesAndCommandsInUT)
{
    for (int32_t p : {9198, 9249, 9870, 9234}) EXPECT_TRUE(UNC::EstZoneUSA(p)) << p;
    for (int32_t p : {9197, 9250, 9869, 9076}) EXPECT_FALSE(UNC::EstZoneUSA(p)) << p;
    for (int16_t c : {407, 41}) EXPECT_TRUE(Ete::EstCommandeHeureUT(c));
    for (int16_t c : {40, 408, 0}) EXPECT_FALSE(Ete::EstCommandeHeureUT(c));
}

class DecalageCarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        S0A::ConstruireListePaysEte();
        NiveauxSaisie.NiveauSaisieCourant = 0;
        for (int s = 0; s < kNombreSlots; ++s) {
            PaysSlot[s] = QStringLiteral("France");
            ZoneSlot[s].clear();
            VilleSlot[s] = QStringLiteral("PARIS");
            LatitudeLieuSlot[s] = 48.86f;
            LongitudeLieuSlot[s] = 2.35f;
            TypeDecalageSlot[s] = 1;
            DecalageUTSlot[s] = 99;
        }
    }
    LangueChargee langue{1, QStringLiteral("FR")};
};

TEST_F(DecalageCarte, SlotOffsetsFromTheCountryAndTheDate)
{
    double ete = Jour(2014, 7, 1, 0), hiver = Jour(2014, 1, 15, 12);
    EXPECT_FLOAT_EQ(Ete::DecalageUTCarte(QStringLiteral("France"), ete, 1), 2.0f);
    EXPECT_FLOAT_EQ(Ete::DecalageUTCarte(QStringLiteral("France"), hiver, 1), 1.0f);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);   // put back
    EXPECT_FLOAT_EQ(Ete::DecalageUTCarte(QStringLiteral("Atlantide"), hiver, 1), 99.0f);
    // The zone text wins over the country.
    ZoneSlot[2] = QStringLiteral("  Canada #Québec Est ");
    EXPECT_EQ(Ete::PaysDeLaCarte(2), QStringLiteral("Canada #Québec Est"));
    EXPECT_EQ(Ete::PaysDeLaCarte(1), QStringLiteral("France"));
    // Automatic kinds are recomputed, hand-made ones are not.
    Ete::RecalculerDecalageCarte(0, ete);
    EXPECT_FLOAT_EQ(DecalageUTSlot[0], 2.0f);
    TypeDecalageSlot[1] = 4;
    Ete::RecalculerDecalageCarte(1, ete);
    EXPECT_FLOAT_EQ(DecalageUTSlot[1], 99.0f);
}

TEST_F(DecalageCarte, OffsetOfANewChart)
{
    OptStr[5] = QStringLiteral(".");
    OptSimple[3] = 1;
    EXPECT_FLOAT_EQ(Ete::DecalageUTParDefaut(), 1.0f);
    OptStr[5] = QStringLiteral("UT");
    EXPECT_FLOAT_EQ(Ete::DecalageUTParDefaut(), 0.0f);
    OptStr[5] = QStringLiteral("LMT");
    OptSimple[1] = -75;
    EXPECT_FLOAT_EQ(Ete::DecalageUTParDefaut(), -5.0f);
    // Automatic: the offset of the default country now, as tzdata gives it for Paris.
    OptStr[5].clear();
    OptStr[6] = QStringLiteral("France");
    const float h = Ete::DecalageUTParDefaut();
    EXPECT_FLOAT_EQ(h, QDateTime::currentDateTime().toTimeZone(QTimeZone("Europe/Paris")).offsetFromUtc() / 3600.0f);
    EXPECT_FLOAT_EQ(DecalageSaisie, h);
    OptStr[5].clear();
    OptStr[6].clear();
}

TEST_F(DecalageCarte, SlotFromTheDatabase)
{
    JourJulienSlot[1] = Jour(2014, 7, 1, 12);
    Ete::DecalageUTBaseEte(0, 1);
    EXPECT_FLOAT_EQ(DecalageUTSlot[1], 2.0f);
    EXPECT_TRUE(DecalageDepuisBaseEte);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);
    // After the end of the data (a moment past 2200): no offset.
    JourJulienSlot[1] = Jour(2300, 7, 1, 12);
    Ete::DecalageUTBaseEte(0, 1);
    EXPECT_FLOAT_EQ(DecalageUTSlot[1], 99.0f);
    // Before the table: the local mean time of the slot's place.
    JourJulienSlot[1] = Jour(1850, 7, 1, 12);
    Ete::DecalageUTBaseEte(0, 1);
    EXPECT_NEAR(DecalageUTSlot[1], 2.35 / 15, 1e-6);
    DecalageDepuisBaseEte = false;
}

}  // namespace

}  // namespace essai_decalage
