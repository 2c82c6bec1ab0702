// The automatic UT offset of real atlas towns over the generated data, against the IANA data of
// the system: a committed table of a few hundred (town, date) pairs (data/decalages_villes.tsv:
// Russian subjects, eastern Indonesia, Crimea, the Mexican border towns, Dawson Creek, Puerto
// Rico, Mexican and Brazilian states, well-known towns, towns drawn at random), whose expected
// offsets the build computes from the time-zone data (decalages_attendus.tsv). Each pair goes
// through the entry form's automatic offset and through the offset of a chart slot; a town's
// offset before its zone's first standard time is the mean time of its own longitude.

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/CleChiffre.h"
#include "core/MiseEnForme.h"
#include "donnees_ete_test.h"
#include "langue_test.h"

#include <QFile>
#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

#ifdef VELMOR_DECALAGES_ATTENDUS

namespace essai_decalages_villes {

namespace {

struct Paire {
    int32_t numero;
    QString nom, zone, date;
    double lat, lon, attendu;
    bool moyen;
};

std::vector<Paire> LirePaires()
{
    std::vector<Paire> paires;
    QFile f(QStringLiteral(VELMOR_DECALAGES_ATTENDUS));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return paires;
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].split(u'\t');
        if (c.size() < 8) continue;
        paires.push_back(
            {c[0].toInt(), c[1], c[4], c[5], c[2].toDouble(), c[3].toDouble(), c[6].toDouble(), c[7] == u'1'});
    }
    return paires;
}

class DecalagesVilles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        OuvrirDonneesEteConstruction();
        if (HasFatalFailure()) return;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        NiveauxSaisie.TypeSaisie = -1;
        TypeDecalageSlot.fill(1);
        ComptePaysIntrouvable = 0;
        SaisieSimplifiee = ValidationEnCours = VerrouMessages = false;
        CalendrierSaisie = 0;
        servicesSaisie.TagDecalageAuto = [] { return QString(); };
        servicesSaisie.GetPays = [this] { return pays; };
        servicesSaisie.TexteVille = [this] { return ville; };
        servicesSaisie.AfficherMessageSaisie = [](const QString&, int32_t) {};
    }
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        Ete::ViderListeZones();
    }
    // The name of a number in the country list, as the entry form's country box would hold it.
    static QString NomPays(int32_t numero)
    {
        for (int16_t p = 1; p <= NombrePaysIndex; ++p)
            if (NumerosPaysEte[p - 1] == numero) return NomsPaysEte[p - 1];
        return QString();
    }

    // The English library (every language reads the data to their end:
    // EteTzdata.EveryLanguageReadsTheDataPastTheYear2024).
    LangueChargee langue{2, QStringLiteral("US")};
    QString pays, ville;
};

TEST_F(DecalagesVilles, TheTableCoversTheCasesOfTheData)
{
    const std::vector<Paire> paires = LirePaires();
    ASSERT_GE(paires.size(), 300u);
    int russes = 0, crimee = 0, portoRico = 0, moyens = 0, indonesie = 0, mexique = 0;
    for (const Paire& p : paires) {
        russes += p.numero >= 9762 && p.numero <= 9849;
        crimee += p.zone == QStringLiteral("Europe/Simferopol");
        portoRico += p.numero == 9239;
        moyens += p.moyen;
        indonesie += p.zone == QStringLiteral("Asia/Jayapura");
        mexique += p.numero >= 9550 && p.numero <= 9581;
    }
    EXPECT_GE(russes, 20);
    EXPECT_GE(crimee, 8);
    EXPECT_GE(portoRico, 5);
    EXPECT_GE(moyens, 10);
    EXPECT_GE(indonesie, 3);
    EXPECT_GE(mexique, 10);
}

TEST_F(DecalagesVilles, AutomaticOffsetOfTheEntryFormAgreesWithTheTimeZoneData)
{
    const std::vector<Paire> paires = LirePaires();
    ASSERT_FALSE(paires.empty());
    int fautes = 0;
    for (const Paire& p : paires) {
        pays = NomPays(p.numero);
        ASSERT_FALSE(pays.isEmpty()) << p.numero;
        ville = p.nom;
        const QDate d = QDate::fromString(p.date, Qt::ISODate);
        LatitudeSaisie = p.lat;
        LongitudeSaisie = float(p.lon);
        JourSaisie = ZvTemps().JD0(int16_t(d.day()), int16_t(d.month()), int16_t(d.year())) + 0.5;
        DecalageSaisie = 99;
        Ete::CalculerDecalageUT();
        if (std::fabs(DecalageSaisie - p.attendu) > 0.0051) {
            ++fautes;
            ADD_FAILURE() << p.numero << ' ' << p.nom.toStdString() << ' ' << p.zone.toStdString() << ' '
                          << p.date.toStdString() << ": " << DecalageSaisie << " instead of " << p.attendu
                          << (p.moyen ? " (mean time)" : "");
        }
    }
    EXPECT_EQ(fautes, 0);
}

TEST_F(DecalagesVilles, OffsetOfAChartSlotTakesTheZoneFileAsTheEntryFormDoes)
{
    const std::vector<Paire> paires = LirePaires();
    ASSERT_FALSE(paires.empty());
    int fautes = 0;
    for (const Paire& p : paires) {
        // The slot's own place and town; the entry level's place stays as it was.
        VilleSlot[1] = p.nom;
        LatitudeLieuSlot[1] = float(p.lat);
        LongitudeLieuSlot[1] = float(p.lon);
        LatitudeSaisie = 10;
        LongitudeSaisie = 20;
        const QDate d = QDate::fromString(p.date, Qt::ISODate);
        double jour = ZvTemps().JD0(int16_t(d.day()), int16_t(d.month()), int16_t(d.year())) + 0.5;
        const float x = Ete::DecalageUTCarte(NomPays(p.numero), jour, 1);
        EXPECT_EQ(LatitudeSaisie, 10.0);
        EXPECT_EQ(LongitudeSaisie, 20.0f);
        if (std::fabs(x - p.attendu) > 0.0051) {
            ++fautes;
            ADD_FAILURE() << p.numero << ' ' << p.nom.toStdString() << ' ' << p.date.toStdString() << ": " << x
                          << " instead of " << p.attendu;
        }
    }
    EXPECT_EQ(fautes, 0);
}

// The towns whose zone the polygons of the zone boundaries correct, from the atlas to their UT
// offset: the town is listed by the atlas search of its state, chosen by its GeoNames latitude
// (its homonyms in the same state stay aside), and its offset at noon of a day of 2023 follows
// from the chosen line, as the entry form takes it. Expected offsets from the zone rules of the
// IANA tzdata (2025b, the source files northamerica and southamerica).
TEST_F(DecalagesVilles, TownsAtZoneBordersGetTheirZonesOffsetFromTheAtlas)
{
    struct Cas {
        int32_t numero;
        const char *nom, *latitude, *date;
        double attendu;
    };
    const Cas cas[] = {
        // America/Ciudad_Juarez: "-7:00 US M%sT" from 30 November 2022 (Chihuahua: -6:00, no summer time).
        {9555, "Juárez", "31N4", "2023-01-15", -7.0},
        {9555, "Juárez", "31N4", "2023-07-15", -6.0},
        // America/Phoenix (Yuma, Arizona): "-7:00 - MST" since 1968 (Pacific time would give -8:00).
        {9200, "Yuma", "32N43", "2023-01-15", -7.0},
        {9200, "Yuma", "32N43", "2023-07-15", -7.0},
        // America/Chicago (Williston, North Dakota): "-6:00 US C%sT" (Mountain time would give -7:00).
        {9208, "Williston", "48N08", "2023-01-15", -6.0},
        {9208, "Williston", "48N08", "2023-07-15", -5.0},
        // America/Campo_Grande (Paranaíba, Mato Grosso do Sul): "-4:00 Brazil -04/-03", no summer
        // time since 2019 (São Paulo's -3:00 before).
        {9530, "Paranaíba", "19S40", "2023-01-15", -4.0},
        // America/Matamoros (Ciudad Acuña, Coahuila, on the border): "-6:00 US C%sT" since 2010
        // (Monterrey: -6:00 without summer time since October 2022).
        {9556, "Ciudad Acuña", "29N19", "2023-07-15", -5.0},
        {9556, "Ciudad Acuña", "29N19", "2023-01-15", -6.0},
    };
    Ete::ChoisirFichiersAtlas();
    ASSERT_FALSE(CheminDonneesAtlas.isEmpty());
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + ' ' + c.date);
        pays = NomPays(c.numero);
        ASSERT_FALSE(pays.isEmpty());
        // The town's line among those the atlas lists for the state.
        QString noms;
        QString textePays = S0A::ChercherPaysRegion(pays, noms);
        ASSERT_EQ(CodePaysAtlas[0], c.numero);
        ListeVillesChoix.clear();
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, nom = QString::fromUtf8(c.nom);
        Geo::ChercherVilleAtlas(false, false, false, true, true, appliquer, confirmer, region, textePays, true, nom);
        QString ligne;
        for (const QString& l : ListeVillesChoix)
            if (l.startsWith(nom + QStringLiteral(" - ") + QString::fromUtf8(c.latitude))) ligne = l;
        ASSERT_FALSE(ligne.isEmpty()) << ListeVillesChoix.join(u'|').toStdString();
        float lon = 0, lat = 0;
        QString lu;
        ASSERT_TRUE(SA::LireLigneLieu(ligne, lu, lon, lat));
        // The offset of the chosen town at noon of the day.
        ville = nom;
        LatitudeSaisie = lat;
        LongitudeSaisie = lon;
        const QDate d = QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate);
        JourSaisie = ZvTemps().JD0(int16_t(d.day()), int16_t(d.month()), int16_t(d.year())) + 0.5;
        DecalageSaisie = 99;
        Ete::CalculerDecalageUT();
        EXPECT_NEAR(DecalageSaisie, c.attendu, 0.0051) << ligne.toStdString();
    }
}

}  // namespace

#endif

}  // namespace essai_decalages_villes
