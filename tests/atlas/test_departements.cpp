// The French towns of the full atlas, filed by department: each town under the department that
// INSEE gives it, France itself searched over all its departments, the standard atlas keeping
// France whole, and the overseas departments kept as the countries of their own that the data
// make them.

#include "atlas/Etendue.h"
#include "atlas/RegionsAtlas.h"
#include "test_atlas_outils.h"

#include <map>
#include <set>

namespace essai_departements {

namespace {

// Department of each commune: INSEE, Code officiel géographique (the department code is the
// first two characters of the commune code: Lyon 69123, Marseille 13055, Brest 29019, Ajaccio
// 2A004, Bastia 2B033, Paris 75056, Strasbourg 67482, Lille 59350, Toulouse 31555, Bordeaux
// 33063, Nice 06088, Nantes 44109, Rennes 35238, Dijon 21231, Limoges 87085, Grenoble 38185,
// Besançon 25056, Quimper 29232, Montpellier 34172, Clermont-Ferrand 63113). Dunkerque (59183)
// and Bourgoin-Jallieu (38053) are towns that the two source packages name or place differently:
// their department comes from their nearest neighbour.
const struct {
    const char* ville;
    const char* departement;
    int32_t numero;
} kCommunes[] = {
    {"Lyon", "69", 9369},          {"Marseille", "13", 9313},        {"Brest", "29", 9329},
    {"Ajaccio", "2A", 9320},       {"Bastia", "2B", 9396},           {"Paris", "75", 9375},
    {"Strasbourg", "67", 9367},    {"Lille", "59", 9359},            {"Toulouse", "31", 9331},
    {"Bordeaux", "33", 9333},      {"Nice", "06", 9306},             {"Nantes", "44", 9344},
    {"Rennes", "35", 9335},        {"Dijon", "21", 9321},            {"Limoges", "87", 9387},
    {"Grenoble", "38", 9338},      {"Besançon", "25", 9325},         {"Quimper", "29", 9329},
    {"Montpellier", "34", 9334},   {"Clermont-Ferrand", "63", 9363}, {"Dunkerque", "59", 9359},
    {"Bourgoin-Jallieu", "38", 9338},
};

class DepartementsTest : public AtlasTest {
protected:
    // The place of a typed zone for level 0, as the town searches look it up.
    int32_t Lieu(const QString& zone)
    {
        QString pays = zone, noms;
        S0A::ChercherPaysRegion(pays, noms);
        return CodePaysAtlas[0];
    }
    // The towns of the level's place as the town button lists them ("AZ").
    QStringList Villes(const QString& zone)
    {
        Lieu(zone);
        ListeVillesChoix.clear();
        Geo::ChercherVilleFichiers(false, false, QStringLiteral("AZ"));
        return ListeVillesChoix;
    }
    // Every department number under which each town key is filed in the atlas, read record by
    // record from the index.
    static std::map<QString, std::set<int32_t>> DepartementsDesVilles()
    {
        std::map<QString, std::set<int32_t>> r;
        FichierEnregistrements idx(CheminIndexAtlas, Atlas::kTailleIndex);
        FichierEnregistrements dat(CheminDonneesAtlas, Atlas::kTailleVille);
        if (!idx.ouvrirLecture() || !dat.ouvrirLecture()) return r;
        Enregistrement e(Atlas::kTailleIndex), s(Atlas::kTailleIndex), v(Atlas::kTailleVille);
        for (qint64 k = 1; idx.lire(k, e) && idx.lire(k + 1, s); ++k) {
            const Atlas::EnregIndexAtlas i = Atlas::LireIndex(e);
            if (i.fin()) break;
            if (i.numero() < 9301 || i.numero() > 9396) continue;
            const qint64 fin = qint64(Atlas::LireIndex(s).DoublePremierEnreg / 2);
            for (qint64 t = qint64(i.DoublePremierEnreg / 2); t < fin && dat.lire(t, v); ++t)
                r[Atlas::Cle(Atlas::LireVille(v).NomLieu)].insert(i.numero());
        }
        return r;
    }
};

TEST_F(DepartementsTest, EachTownIsFiledUnderItsInseeDepartment)
{
    const auto departements = DepartementsDesVilles();
    for (const auto& c : kCommunes) {
        SCOPED_TRACE(c.ville);
        const QString cle = Atlas::Cle(QString::fromUtf8(c.ville));
        ASSERT_TRUE(departements.count(cle));
        EXPECT_EQ(departements.at(cle), std::set<int32_t>{c.numero});
        // The zone named after the department finds that department's record.
        const QString zone = QStringLiteral("FRANCE ") + QString::fromLatin1(c.departement);
        EXPECT_EQ(Lieu(zone), c.numero);
        // The town is searched there, as the entry form searches it, with its coordinates.
        form.coordonnees.clear();
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, ville = QString::fromUtf8(c.ville);
        const QString pays = QStringLiteral("France ") + QString::fromLatin1(c.departement);
        EXPECT_TRUE(Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region, pays,
                                            true, ville));
        EXPECT_NE(Coordonnee(1), 999.0);
    }
}

TEST_F(DepartementsTest, EveryDepartmentHasTownsAndFranceHasNoneOfItsOwn)
{
    int total = 0;
    for (int32_t numero = 9301; numero <= 9396; ++numero) {
        QString groupes, brut, affiche;
        S0A::GetNomPaysRegion(numero, groupes, brut, affiche);
        const QStringList villes = Villes(affiche.toUpper());
        EXPECT_EQ(CodePaysAtlas[0], numero) << affiche.toStdString();
        EXPECT_FALSE(villes.isEmpty()) << affiche.toStdString();
        total += static_cast<int>(villes.size());
    }
    // The French towns of the source, all in a department.
    QFile source(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/geo/villes.tsv"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    int francaises = 0;
    for (const QByteArray& l : source.readAll().split('\n'))
        if (l.split('\t').value(3) == "FR") ++francaises;
    EXPECT_EQ(total, francaises);
    // France keeps its record, with no town of its own: its towns are its departments'.
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE")), 9076);
    EXPECT_EQ(PremierEnregAtlas[0], FinEnregAtlas[0]);
    EXPECT_EQ(Geo::PlagesRegionsPays(9076).size(), 96);
    EXPECT_EQ(Villes(QStringLiteral("FRANCE")).size(), francaises);
}

TEST_F(DepartementsTest, FranceListsAllItsTownsInOrderEachWithItsDepartment)
{
    const QStringList villes = Villes(QStringLiteral("FRANCE"));
    ASSERT_GT(villes.size(), 8000);
    QString avant;
    for (const QString& l : villes) {
        const QString cle = Atlas::Cle(S0A::GetNomVilleLigne(l));
        ASSERT_LE(avant, cle) << l.toStdString();
        avant = cle;
        ASSERT_TRUE(l.contains(QStringLiteral(" \u00A7 FRANCE "))) << l.toStdString();
    }
    EXPECT_TRUE(villes.contains(QStringLiteral("Lyon - 45n4454,004e5048 \u00A7 FRANCE 69")));
    EXPECT_TRUE(villes.contains(QStringLiteral("Ajaccio - 41n5508,008e4417 \u00A7 FRANCE 2A")));
    // A department lists its own towns, without the department after them.
    const QStringList rhone = Villes(QStringLiteral("FRANCE 69"));
    EXPECT_TRUE(rhone.contains(QStringLiteral("Lyon - 45n4454,004e5048")));
    EXPECT_FALSE(rhone.join(u'\n').contains(QStringLiteral("Marseille")));
    // The letter filter keeps its meaning over the whole country.
    ListeVillesChoix.clear();
    Lieu(QStringLiteral("FRANCE"));
    Geo::ChercherVilleFichiers(false, false, QStringLiteral("Y"));
    ASSERT_FALSE(ListeVillesChoix.isEmpty());
    for (const QString& l : ListeVillesChoix) EXPECT_TRUE(Atlas::Cle(l).startsWith(u'Y')) << l.toStdString();
}

TEST_F(DepartementsTest, ATownTypedUnderFranceIsFoundInItsDepartment)
{
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    form.pays = QStringLiteral("FRANCE");
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Brest"), false, false), 0);
    // GeoNames: Brest 48.39029 N, 4.48628 W.
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("'Brest' (48N23, 004W29' 11) : France 29\n\n"
                                                        "Correspond-elle au lieu de naissance ?")});
    EXPECT_EQ(CodePaysAtlas[0], 9329);
    EXPECT_EQ(form.zone, QStringLiteral("France 29 1hE"));
    // Under a department the town is taken there at once, without a question.
    boites.textes.clear();
    form.coordonnees.clear();
    form.pays = QStringLiteral("FRANCE 2A");
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Ajaccio"), false, false), 0);
    EXPECT_TRUE(boites.textes.isEmpty());
    EXPECT_NEAR(Coordonnee(1), 41.91886 + 0.001, 1e-4);
    EXPECT_NEAR(Coordonnee(2), 8.73812 + 0.00001, 1e-4);
}

TEST_F(DepartementsTest, TownsOfEveryCountryNameTheirDepartment)
{
    Geo::ChercherVillesSuivantes(true, QStringLiteral("Marseille"));
    EXPECT_TRUE(ListeVillesChoix.contains(QStringLiteral("FRANCE 13: Marseille - 43N1749,005E2252")))
        << ListeVillesChoix.join(u'\n').toStdString();
}

TEST_F(DepartementsTest, AnOlderRegionOfFranceStandsForFranceAsAWhole)
{
    // Chart lines written before France was divided name a region ("France #Ile-de-France", the
    // zone "France Ile-de-France"): their towns are searched in all of France.
    EXPECT_EQ(Lieu(QStringLiteral("France Ile-de-France")), 9076);
    const QStringList villes = Villes(QStringLiteral("France Ile-de-France"));
    EXPECT_EQ(villes, Villes(QStringLiteral("FRANCE")));
    EXPECT_TRUE(villes.contains(QStringLiteral("Paris - 48n5112,002e2056 \u00A7 FRANCE 75")));
    // France's name with a bracketed tail, a department and France alone keep their own rules.
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE (METROPOLE)")), -1);
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE 2B")), 9396);
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE")), 9076);
    EXPECT_FALSE(Geo::RegionFrancaiseInconnue(QStringLiteral("FRANCE")));
    EXPECT_FALSE(Geo::RegionFrancaiseInconnue(QStringLiteral("FRANCE ")));
    EXPECT_FALSE(Geo::RegionFrancaiseInconnue(QStringLiteral("FRANCIA ILE")));
    EXPECT_TRUE(Geo::RegionFrancaiseInconnue(QStringLiteral("FRANCE ILE-DE-FRANCE")));
}

TEST_F(DepartementsTest, TheExtentOfFranceIsThatOfAllItsDepartments)
{
    form.textePays = QStringLiteral("France");
    PremierEnregAtlas[0] = 0;
    // Bastia, in Haute-Corse, is in France; Geneva is not.
    LongitudeSaisie = 9.45f;
    LatitudeSaisie = 42.70;
    EXPECT_TRUE(Geo::ControlerCoordonneesPays());
    EXPECT_GT(LatMaxPays, 50.9f);   // Dunkerque
    EXPECT_LT(LatMinPays, 41.5f);   // Corse-du-Sud
    EXPECT_GT(LonMaxPays, 9.4f);    // Haute-Corse
    EXPECT_LT(LonMinPays, -4.7f);   // Finistère
}

TEST_F(DepartementsTest, OverseasDepartmentsAreCountriesOfTheirOwn)
{
    // Pointe-à-Pitre (INSEE 97120, department 971) is filed under Guadeloupe, a country of the
    // data as of GeoNames; no metropolitan department holds it.
    EXPECT_EQ(Lieu(QStringLiteral("GUADELOUPE")), 9082);
    const QStringList villes = Villes(QStringLiteral("GUADELOUPE"));
    bool trouve = false;
    for (const QString& l : villes) trouve = trouve || S0A::GetNomVilleLigne(l) == QStringLiteral("Pointe-à-Pitre");
    EXPECT_TRUE(trouve) << villes.join(u'\n').toStdString();
    EXPECT_EQ(DepartementsDesVilles().count(Atlas::Cle(QStringLiteral("Pointe-à-Pitre"))), 0u);
}

TEST_F(DepartementsTest, TheStandardAtlasKeepsFranceWhole)
{
    CheminIndexAtlas = QStringLiteral(VELMOR_DATA_DIR "Geo11.idx");
    CheminDonneesAtlas = QStringLiteral(VELMOR_DATA_DIR "Geo11.dat");
    AtlasComplet = false;
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE")), 9076);
    EXPECT_GT(FinEnregAtlas[0], PremierEnregAtlas[0] + 500);
    EXPECT_TRUE(Geo::PlagesRegionsPays(9076).isEmpty());
    const QStringList villes = Villes(QStringLiteral("FRANCE"));
    EXPECT_TRUE(villes.contains(QStringLiteral("Lyon - 45n4454,004e5048")));
    // A department (of a chart line made with the full atlas) reads there as France as a whole.
    EXPECT_EQ(Lieu(QStringLiteral("FRANCE 69")), 9076);
    EXPECT_EQ(Villes(QStringLiteral("FRANCE 69")), villes);
    AtlasComplet = true;
}

}  // namespace

}  // namespace essai_departements
