// The extent of a country's atlas towns and the atlas towns near a point.

#include "atlas/Etendue.h"
#include "test_atlas_outils.h"

namespace essai_etendue {

namespace {

class EtendueTest : public AtlasTest {
protected:
    // Sets the form's place and the level's country (index record k of the fixture atlas).
    bool Controler(int k, double lon, double lat)
    {
        QString pays = QString::number(k), noms;
        S0A::ChercherPaysRegion(pays, noms);
        LongitudeSaisie = static_cast<float>(lon);
        LatitudeSaisie = lat;
        return Geo::ControlerCoordonneesPays();
    }
    void Fixture(const std::vector<PaysFixture>& pays)
    {
        const QString dossier = d.path() + u'/';
        EcrireAtlas(dossier, pays);
        CheminIndexAtlas = dossier + QStringLiteral("Geo11.idx");
        CheminDonneesAtlas = dossier + QStringLiteral("Geo11.dat");
    }
    static std::vector<VilleFixture> Villes(int n, double lat0, double lon0)
    {
        std::vector<VilleFixture> v;
        for (int i = 0; i < n; ++i)
            v.push_back({QStringLiteral("V%1").arg(i, 3, 10, QChar(u'0')), lat0 + i * 0.01, lon0 + i * 0.01});
        return v;
    }
    QTemporaryDir d;
};

TEST_F(EtendueTest, ParisIsInFranceAndTokyoIsNot)
{
    form.textePays = QStringLiteral("France");
    PremierEnregAtlas[0] = 0;
    LongitudeSaisie = 2.35f;
    LatitudeSaisie = 48.85;
    EXPECT_TRUE(Geo::ControlerCoordonneesPays());
    EXPECT_EQ(CodePaysAtlas[0], 9076);
    EXPECT_GT(LatMaxPays, 50.9f);   // Dunkirk
    EXPECT_LT(LatMinPays, 41.5f);   // Corsica
    LongitudeSaisie = 139.69f;
    LatitudeSaisie = 35.69;
    EXPECT_FALSE(Geo::ControlerCoordonneesPays());
}

TEST_F(EtendueTest, MarginShrinksWithTheNumberOfTowns)
{
    // Towns spread over 0.08 degree (9 towns), 0.09 (10), 0.49 (50) from 10N 10E.
    Fixture({{9001, 5, Villes(9, 10, 10)}, {9002, 6, Villes(10, 10, 10)}, {9003, 7, Villes(50, 10, 10)}});
    const struct {
        int k;
        double ecart;   // beyond the towns on the north side
        bool dedans;
    } cas[] = {{1, 1.9, true}, {1, 2.1, false}, {2, 0.9, true}, {2, 1.1, false}, {3, 0.45, true}, {3, 0.55, false}};
    for (const auto& c : cas) {
        const double nord = c.k == 1 ? 10.08 : c.k == 2 ? 10.09 : 10.49;
        EXPECT_EQ(Controler(c.k, 10.0, nord + c.ecart), c.dedans) << c.k << " " << c.ecart;
    }
    // A country without atlas towns always passes.
    PremierEnregAtlas[0] = 0;
    form.textePays = QStringLiteral("Atlantide");
    LongitudeSaisie = 100;
    EXPECT_TRUE(Geo::ControlerCoordonneesPays());
}

TEST_F(EtendueTest, DateLine)
{
    // Towns from 179W to 170W; another country reaching 179E.
    std::vector<VilleFixture> ouest{{QStringLiteral("A"), -15, -179}, {QStringLiteral("B"), -14, -170}};
    std::vector<VilleFixture> est{{QStringLiteral("C"), -17, 170}, {QStringLiteral("D"), -16, 179}};
    Fixture({{9657, 9, ouest}, {9090, 11, est}, {9273, 12, ouest}});
    EXPECT_TRUE(Controler(1, 179.5, -14.5));      // 9657: latitude only
    EXPECT_TRUE(Controler(3, 179.5, -14.5));      // 9273: latitude only too
    // The usual test: 179.5E fails it, passes after the shift with 5 degrees.
    Fixture({{9101, 9, ouest}, {9090, 11, est}});
    EXPECT_TRUE(Controler(1, 179.5, -14.5));
    EXPECT_NEAR(LongitudeSaisie, 179.5 - 360, 1e-4);
    EXPECT_FALSE(Controler(1, 175.0, -14.5));     // not shifted at 175
    EXPECT_TRUE(Controler(2, -178.0, -16.5));     // raised to 182
    EXPECT_NEAR(LongitudeSaisie, 182.0, 1e-4);
    EXPECT_FALSE(Controler(2, -150.0, -16.5));
}

TEST_F(EtendueTest, NearbyTownsOfTwoCountries)
{
    Fixture({{9001, 5, {{QStringLiteral("Ouest"), 10.0, 9.9}, {QStringLiteral("Loin"), 12.0, 9.0}}},
             {9002, 6, {{QStringLiteral("Est"), 10.05, 10.1}, {QStringLiteral("Autre"), 11.0, 11.0}}},
             {9162, 8, {{QStringLiteral("Russe"), 10.0, 10.0}}}});
    PremierEnregAtlas[0] = 7;
    CodePaysAtlas[0] = 9050;
    QString legende;
    QStringList vues;
    servicesAtlas.AfficherVillesProches = [&](const QString& l, const QStringList& v) {
        legende = l;
        vues = v;
    };
    const Geo::VillesProches r = Geo::ChercherVillesProches(10.0, 10.0);
    QString g, brut1, aff1, brut2, aff2;
    S0A::GetNomPaysRegion(9001, g, brut1, aff1);
    S0A::GetNomPaysRegion(9002, g, brut2, aff2);
    EXPECT_EQ(r.lignes, (QStringList{aff1.toUpper() + QStringLiteral(": Ouest - 10N0000,009E5400"),
                                     aff2.toUpper() + QStringLiteral(": Est - 10N0300,010E0600")}));
    EXPECT_EQ(r.legende, aff1 + QStringLiteral(", ") + aff2 + QStringLiteral(", "));
    EXPECT_FALSE(r.legende.contains(Ressources::Texte(9162)));
    EXPECT_EQ(vues, r.lignes);
    EXPECT_EQ(legende, r.legende);
    // The level's position is put back.
    EXPECT_EQ(PremierEnregAtlas[0], 7);
    EXPECT_EQ(CodePaysAtlas[0], 9050);
    // Far from every town: no line, the country unknown.
    const Geo::VillesProches vide = Geo::ChercherVillesProches(-100.0, -60.0);
    EXPECT_TRUE(vide.lignes.isEmpty());
    EXPECT_EQ(vide.legende, Ressources::Texte(2192) + u' ' + Ressources::Texte(1944));
}

}  // namespace

}  // namespace essai_etendue
