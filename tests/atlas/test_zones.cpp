// The zone file (towns, outlines and their messages), Quebec's own rule and the table of the
// standard time zones.

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/MiseEnForme.h"
#include "options/OptionsVoisins.h"
#include "langue_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_zones {

namespace {

struct Message {
    QString texte;
    int32_t couleur;
};

// The look-up takes position, day and level from globals and answers through the service hooks.
// Each test works on its own copy of the zone file, which lets one of them delete it.
class Zones : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        ASSERT_TRUE(dir.isValid());
        DossierProgramme = dir.path() + "/";
        ASSERT_TRUE(QFile::copy(VELMOR_TEST_DATA "Zones.dat", DossierProgramme + "Zones.dat"));
        // The zone list outlives a test; emptying it before and after keeps zones read from
        // another folder out of the result.
        Ete::ViderListeZones();
        servicesSaisie.AfficherMessageSaisie = [this](const QString& t, int32_t c) { messages.push_back({t, c}); };
        servicesSaisie.SetTexteZone = [this](const QString& t) { zone = t; };
        SaisieSimplifiee = false;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        JourSaisie = 0;
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they are replaced before it is destroyed.
        servicesSaisie = ServicesSaisie{};
        SaisieSimplifiee = false;
        Ete::ViderListeZones();
    }
    // Sets the position, runs the look-up and returns the summer-time addition. The start value -1
    // differs from the expected 0 and 1, so a look-up that left it unset would be noticed. The
    // country is passed by reference because the look-up may change it, as it does for Quebec.
    float Chercher(int32_t& pays, const QString& ville, double lat, double lon)
    {
        LatitudeSaisie = lat;
        LongitudeSaisie = float(lon);
        float ete = -1;
        QString texte;
        Ete::ChercherZoneVille(pays, ville, ete, texte);
        return ete;
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dir;
    std::vector<Message> messages;
    QString zone;
};

TEST_F(Zones, TownSectionAddsSummerTime)
{
    int32_t pays = 9011;
    EXPECT_FLOAT_EQ(Chercher(pays, "BROKEN HILL", -31.95, 141.45), 1.0f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Ville a l'heure d'ete"));
    EXPECT_EQ(messages[0].couleur, kCouleurBleue);
    messages.clear();
    EXPECT_FLOAT_EQ(Chercher(pays, "SYDNEY", -33.9, 151.2), 0.0f);
    EXPECT_TRUE(messages.empty());   // message 2 is "0"
    EXPECT_EQ(pays, 9011);
}

TEST_F(Zones, OutlineSectionsAndRuns)
{
    int32_t pays = 9013;
    Chercher(pays, "X", -35, 142);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Zone est"));
    messages.clear();
    // Town and latitude are the same as before; the longitude alone, 139 instead of 142, selects
    // the other section.
    Chercher(pays, "X", -35, 139);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Zone ouest"));
    // A run of sections under one key: an outline, then a town.
    messages.clear();
    pays = 9138;
    Chercher(pays, "NELSON", -41.3, 173.3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Premier"));
    messages.clear();
    Chercher(pays, "X", -34.5, 173);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Nord de l'ile"));
    // Outside every period of the head part: nothing.
    messages.clear();
    // Days count from noon on 1 January 2000, so -50000 falls early in 1863.
    JourSaisie = -50000;
    Chercher(pays, "NELSON", -41.3, 173.3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Zones, QuebecEastAndWest)
{
    // Quebec's rule needs names and positions from the country list, so the list is built first,
    // with its folder and NomFrance already set.
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    NomFrance = Ressources::Texte(9076);
    S0A::ConstruireListePaysEte();
    int32_t pays = 9048;
    JourSaisie = ZvTemps().JD0(1, 1, 1960);
    Chercher(pays, "GASPE", 48.8, -65);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Ressources::Texte(9048));
    messages.clear();
    // With the same town in 1980 the red message names region 9049, put in place of "|1", but the
    // country number stays 9048.
    JourSaisie = ZvTemps().JD0(1, 1, 1980);
    Chercher(pays, "GASPE", 48.8, -65);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Ressources::Texte(5219).replace("|1", Ressources::Texte(9049)));
    EXPECT_EQ(messages[0].couleur, kCouleurRouge);
    EXPECT_EQ(pays, 9048);
    messages.clear();
    // Simplified entry goes further: the look-up changes the country number, the level's list
    // position and the zone text by itself. The position is set to -1 first so that its change can
    // be seen.
    SaisieSimplifiee = true;
    IndexPaysNiveau[0] = -1;
    Chercher(pays, "GASPE", 48.8, -65);
    EXPECT_EQ(pays, 9049);
    EXPECT_EQ(IndexPaysNiveau[0], GestionSaisie::IndexCodePays(9049));
    EXPECT_EQ(zone, NomsPaysEte[GestionSaisie::IndexCodePays(9049) - 1]);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].texte.startsWith(Ressources::Texte(2234)));
}

// Without the zone file the look-up only beeps: no message, no summer-time addition, and the
// country's table answers alone.
TEST_F(Zones, WithoutZoneFileOnlyABeep)
{
    // SetUp has copied the file and emptied the list, so nothing read earlier can answer in its
    // place.
    QFile::remove(DossierProgramme + "Zones.dat");
    int bips = 0;
    const auto bip = OptionsVoisins::services.Bip;
    OptionsVoisins::services.Bip = [&bips] { ++bips; };
    int32_t pays = 9011;
    EXPECT_FLOAT_EQ(Chercher(pays, "BROKEN HILL", -31.95, 141.45), 0.0f);
    // The services are shared with other tests, and this lambda refers to a local counter, so the
    // former hook is put back before the function ends.
    OptionsVoisins::services.Bip = bip;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pays, 9011);
    EXPECT_EQ(bips, 1);
}

TEST(ZonesOutlines, PointInZone)
{
    // Reads a two-point outline along longitude 5, from latitude 45 to 50, and asks about one
    // position. The outline is read again for each question.
    const auto dedans = [](const char* genre, double lat, double lon) {
        Ete::LireSommetZone("45,5");
        Ete::LireSommetZone("50,5");
        LatitudeSaisie = lat;
        LongitudeSaisie = float(lon);
        return Ete::PointDansZone(genre);
    };
    // Latitude 47 crosses the outline at longitude 5: 6 lies east of it and is inside for "LatE",
    // 4 lies west and is not.
    EXPECT_TRUE(dedans("LatE", 47, 6));
    EXPECT_FALSE(dedans("LatE", 47, 4));
    EXPECT_FALSE(dedans("LatW", 47, 4));   // two points, north of the first: never inside
    EXPECT_FALSE(dedans("LatW", 47, 6));
    EXPECT_TRUE(dedans("LatW", 44, 6));    // no crossing: inside
    EXPECT_FALSE(dedans("LatE", 44, 6));
    // Meridian 2 does not meet the outline, which lies on longitude 5; without a crossing "LonS"
    // answers inside, as "LatW" does, whereas "LonN" and "LatE" answer outside.
    EXPECT_TRUE(dedans("LonS", 47, 2));
    // A line without a comma adds its point and ends the outline.
    EXPECT_FALSE(Ete::LireSommetZone("45.5"));
    EXPECT_TRUE(Ete::LireSommetZone("45N30,5E10"));
    LatitudeSaisie = 45.6;
    LongitudeSaisie = 3;
    EXPECT_TRUE(Ete::PointDansZone("LonN"));   // north of the outline from (45.5, 0) to (45.5, 5.17)
    Ete::LireSommetZone("45.5");
    Ete::LireSommetZone("45N30,5E10");
    // Still under the same outline at 45.5 but now south of it, so "LonN" no longer holds.
    LatitudeSaisie = 45.4;
    EXPECT_FALSE(Ete::PointDansZone("LonN"));
    Ete::LireSommetZone("45N30,5E10");
    Ete::LireSommetZone("45N30,6E00");
    LatitudeSaisie = 45.6;
    LongitudeSaisie = 5.1;   // west of the first point (5.1667 plus the reader's millionth): no crossing
    EXPECT_FALSE(Ete::PointDansZone("LonN"));
}

TEST(FuseauxHoraires, TableAndAbbreviations)
{
    // The first argument picks the form, 0 for the whole line and 3 for the abbreviation alone;
    // the second is the row. Row 38 still has text and row 39 gives an empty string.
    const QString ligne = S0A::FuseauHoraire(0, 17);
    EXPECT_EQ(ligne, QStringLiteral(" ") + MiseEnForme::FormatAngle(0, -1) + QStringLiteral("   0°   GMT & UT & WET") +
                         QStringLiteral(" (Greenwich-Western European)"));
    // The sign is written apart from the angle, which is formatted without one: 157W30 is 157.5
    // degrees, and divided by 15 gives 10.5 hours.
    EXPECT_TRUE(S0A::FuseauHoraire(0, 3).startsWith(QStringLiteral("-") + MiseEnForme::FormatAngle(10.5, -1) +
                                                    QStringLiteral(" 157W30 HST")));
    EXPECT_TRUE(S0A::FuseauHoraire(0, 38).contains(QStringLiteral("       NZDT")));
    EXPECT_EQ(S0A::FuseauHoraire(3, 25), QStringLiteral("INT/IST"));
    EXPECT_EQ(S0A::FuseauHoraire(2, 25), QString());
    EXPECT_EQ(S0A::FuseauHoraire(0, 39), QString());
    EXPECT_EQ(S0A::NomFuseauDecalage(-3.5), QStringLiteral("NFT/NST"));
    EXPECT_EQ(S0A::NomFuseauDecalage(4.5), QString());
    EXPECT_EQ(S0A::NomFuseauDecalage(-13), QString());
    // A tiny rounding difference must still find the 5.5 row, while 4.5 and -13 have no name.
    EXPECT_EQ(S0A::NomFuseauDecalage(5.500001), QStringLiteral("INT/IST"));

    // Starting from 3 makes the change to -11 visible; the blanks around the abbreviation are
    // ignored.
    DecalageSaisie = 3;
    S0A::DecalageAbreviationFuseau(QStringLiteral(" NST "));
    EXPECT_FLOAT_EQ(DecalageSaisie, -11);
    S0A::DecalageAbreviationFuseau(QStringLiteral("XYZ"));
    EXPECT_FLOAT_EQ(DecalageSaisie, -11);
    S0A::DecalageAbreviationFuseau(QStringLiteral("nst"));   // case counts
    EXPECT_FLOAT_EQ(DecalageSaisie, -11);
    LongitudeSaisie = 2.25f;
    S0A::DecalageAbreviationFuseau(QStringLiteral("LMT"));
    // Local mean time follows the longitude at 15 degrees an hour: 2.25 / 15 = 0.15.
    EXPECT_FLOAT_EQ(DecalageSaisie, 0.15f);
    DecalageSaisie = 6.5f;
    EXPECT_EQ(S0A::AbreviationFuseau(), QStringLiteral("NST"));
    // "NST" serves several offsets, among them -3.5 and 6.5, but is read back as -11. Going from
    // offset to abbreviation and back therefore need not return the first value.
    S0A::DecalageAbreviationFuseau(S0A::AbreviationFuseau());
    EXPECT_FLOAT_EQ(DecalageSaisie, -11);
    DecalageSaisie = 0.33f;
    // An offset without an abbreviation in the table is shown as local mean time.
    EXPECT_EQ(S0A::AbreviationFuseau(), QStringLiteral("LMT"));
}

TEST(CodesDecalage, KindsOfTheAutomaticBox)
{
    struct Cas { QString texte; int16_t genre; };
    // Empty and unknown texts both give 1. "UT" takes precedence over "NH" when both occur, and a
    // text of two null characters counts like the point, not like an empty text.
    const Cas cas[] = {{"", 1}, {"x", 1}, {"NH", 2}, {"UT", 3}, {"NH UT", 3}, {".", 4}, {QString(2, QChar(0)), 4},
                       {"%", 5}, {"LMT", 6}, {"ALT", 7}, {"ALT.", 7}};
    for (const Cas& c : cas) EXPECT_EQ(S0A::GetCodeDecalage(c.texte), c.genre) << c.texte.toStdString();
    EXPECT_EQ(S0A::GetNomVilleLigne(QStringLiteral("PARIS - 48N52,2E20")), QStringLiteral("PARIS"));
    // Without " - " the name ends at the double blank, so the department number is left out.
    EXPECT_EQ(S0A::GetNomVilleLigne(QStringLiteral("NICE  06")), QStringLiteral("NICE"));
    // Outer blanks go and the run of four shrinks to two, which keeps the double blank that
    // separates name and number.
    EXPECT_EQ(S0A::TitreTexteLieu(QStringLiteral(" NICE    06 ")), QStringLiteral("NICE  06"));
}

}  // namespace

}  // namespace essai_zones
