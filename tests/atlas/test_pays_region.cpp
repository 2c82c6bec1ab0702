// The look-up of a typed or numbered country or region in the atlas index, and the keys under
// which country and town names are compared.

#include "test_atlas_outils.h"

namespace essai_pays_region {

namespace {

TEST(ClesPays, CountryKeys)
{
    const struct {
        const char* texte;
        const char* cle;
    } cas[] = {
        {"Myanmar (Birmanie)", "MYANMAR"},
        {"AZERBAIDJAN REP.", "AZERBAIDJAN REP"},
        // Only the first point goes, and the text on both sides of it keeps its order.
        {"Virgin Islands, U.S.", "VIRGIN ISLANDS, US."},
        {"St. Kitts", "ST KITTS"},
        {"Jordan  (Transjordan)", "JORDAN"},
        {"JORDAN__", "JORDAN"},
        {"Australie Capitale  ", "AUSTRALIE CAPITALE"},
        // Thirty characters at most without a bracket; all that stands before a bracket.
        {"Abcdefghij Klmnopqrst Uvwxyzabcd Efg", "ABCDEFGHIJ KLMNOPQRST UVWXYZAB"},
        {"Abcdefghij Klmnopqrst Uvwxyzabcd Efg (X)", "ABCDEFGHIJ KLMNOPQRST UVWXYZABCD EFG"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(S0A::NormaliserNomPays(QString::fromUtf8(c.texte)), QString::fromUtf8(c.cle)) << c.texte;
}

TEST(ClesPays, SaintAndSainte)
{
    const struct {
        const char* texte;
        const char* attendu;
    } cas[] = {{"ST DENIS", "Saint DENIS"},
               {"STE FOY LES LYON", "Sainte FOY LES LYON"},
               {"Ste Foy", "Ste Foy"},
               {"STEINBACH", "STEINBACH"},
               {"SAINT LO", "SAINT LO"}};
    for (const auto& c : cas) {
        QString t = QString::fromUtf8(c.texte);
        EXPECT_EQ(S0A::NormaliserSaint(t), QString::fromUtf8(c.attendu)) << c.texte;
        EXPECT_EQ(t, QString::fromUtf8(c.attendu)) << c.texte;
    }
}

TEST(ClesPays, HoursSuffix)
{
    const struct {
        const char* nom;
        bool coupe;
        const char* reste;
    } cas[] = {{"France 1hE", true, "France"},
               {"Etats-Unis Alaska 9hW", true, "Etats-Unis Alaska"},
               {"FRANCE 1HE", false, "FRANCE 1HE"},
               {"1hE", false, "1hE"},
               {"France", false, "France"}};
    for (const auto& c : cas) {
        QString n = QString::fromUtf8(c.nom);
        EXPECT_EQ(S0A::OterSuffixeHeures(n), c.coupe) << c.nom;
        EXPECT_EQ(n, QString::fromUtf8(c.reste)) << c.nom;
    }
}

class PaysRegionTest : public AtlasTest {
protected:
    void SetUp() override
    {
        AtlasTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
        const QString d = dossier.path() + u'/';
        EcrireAtlas(d, {{9003, 20, {{QStringLiteral("Alger"), 36.7, 3.0}}},
                        {9009, 21, {{QStringLiteral("Canberra"), -35.3, 149.1}}},
                        {9010, 22, {{QStringLiteral("Sydney"), -33.9, 151.2}}},
                        {9026, 23, {{QStringLiteral("Yangon"), 16.8, 96.2}}},
                        {9076, 24, {{QStringLiteral("Paris"), 48.9, 2.3}}},
                        {9149, 25, {{QStringLiteral("Amsterdam"), 52.4, 4.9}}}});
        CheminIndexAtlas = d + QStringLiteral("Geo11.idx");
        CheminDonneesAtlas = d + QStringLiteral("Geo11.dat");
    }
    QTemporaryDir dossier;
};

TEST_F(PaysRegionTest, NamesFindTheirPlace)
{
    const struct {
        const char* tape;
        bool complet;
        int numero;          // -1: no place
        const char* noms;    // the country part
        int premiereVille;   // record of the place's first town
    } cas[] = {
        {"ALGERIE", true, 9003, "", 1},
        {"Algérie", true, 9003, "", 1},
        {"algerie", false, 9003, "", 1},
        // Common names stand for their country.
        {"HOLLANDE", true, 9149, "", 6},
        {"Hollande", true, 9149, "", 6},
        {"BIRMANIE", true, 9026, "", 4},
        {"MYANMAR", true, 9026, "", 4},
        {"AUSTRALIE CAPITALE", true, 9009, "Australie", 2},
        // A divided country's own name is no place: its region is still to be given.
        {"AUSTRALIE", true, -1, "", 0},
        // With the full atlas France is divided: only its exact name finds it.
        {"FRANCE", true, 9076, "France", 5},
        {"FRANCE (METROPOLE)", true, -1, "", 0},
        {"FRANCE (METROPOLE)", false, 9076, "", 5},
        {"France 1hE", true, 9076, "France", 5},
        {"NARNIA", true, -1, "", 0},
        // A number is the index record of that number, whatever place it holds.
        {"2", true, 9009, "Australie", 2},
        {"6", true, 9149, "", 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.tape) + (c.complet ? " full" : " standard"));
        AtlasComplet = c.complet;
        QString pays = QString::fromUtf8(c.tape), noms = QStringLiteral("avant");
        S0A::ChercherPaysRegion(pays, noms);
        EXPECT_EQ(CodePaysAtlas[0], c.numero);
        EXPECT_EQ(noms, QString::fromUtf8(c.noms));
        EXPECT_EQ(static_cast<int>(PremierEnregAtlas[0]), c.premiereVille);
        if (c.numero > 0) {
            EXPECT_EQ(static_cast<int>(FinEnregAtlas[0]), c.premiereVille + 1);
        } else {
            EXPECT_EQ(FinEnregAtlas[0], 0);
        }
    }
}

TEST_F(PaysRegionTest, GivesTheDisplayNameAndCutsTheHoursSuffix)
{
    AtlasComplet = true;
    QString pays = QStringLiteral("France 1hE"), noms;
    EXPECT_EQ(S0A::ChercherPaysRegion(pays, noms), QStringLiteral("France"));
    EXPECT_EQ(pays, QStringLiteral("France"));
    pays = QStringLiteral("HOLLANDE");
    EXPECT_EQ(S0A::ChercherPaysRegion(pays, noms), QStringLiteral("Pays-Bas"));
    EXPECT_EQ(pays, QStringLiteral("HOLLANDE"));
    pays = QStringLiteral("NARNIA");
    EXPECT_EQ(S0A::ChercherPaysRegion(pays, noms), QStringLiteral("NARNIA"));
}

}  // namespace

}  // namespace essai_pays_region
