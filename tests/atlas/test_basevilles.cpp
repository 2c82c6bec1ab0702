// The city database: name patterns as an escaped LIKE with bound values, the country condition,
// the region names, the picking of a town, on a small database and on the shipped one.

#include <QRegularExpression>
#include "common/ImpressionQt.h"
#include "test_atlas_outils.h"

#include <set>
#include <sqlite3.h>

namespace essai_basevilles {

namespace {

class BaseVillesTest : public AtlasTest {
protected:
    void SetUp() override
    {
        AtlasTest::SetUp();
        form.baseCochee = true;
    }
    // A database of a few towns whose names hold the characters of the patterns.
    QString Petite()
    {
        const QString chemin = petite.path() + QStringLiteral("/villes.db");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &db), SQLITE_OK);
        const char* sql = "CREATE TABLE Cities (CodePelwick INTEGER, NameND TEXT, NumRegion INTEGER, AbrevPays TEXT, "
                          "Adm1 TEXT, Lon REAL, Lat REAL);"
                          "INSERT INTO Cities VALUES (9172, 'L''Abbaye', 0, 'CH', 'VD', 6.32, 46.65);"
                          "INSERT INTO Cities VALUES (9172, 'Cent%Pour', 0, 'CH', 'VD', 6.1, 46.1);"
                          "INSERT INTO Cities VALUES (9172, 'CentXPour', 0, 'CH', 'VD', 6.2, 46.2);"
                          "INSERT INTO Cities VALUES (9172, 'Sous_Bois', 0, 'CH', 'VD', 6.3, 46.3);"
                          "INSERT INTO Cities VALUES (9172, 'SousABois', 0, 'CH', 'VD', 6.4, 46.4);"
                          "INSERT INTO Cities VALUES (9172, 'Etoile*', 0, 'CH', 'VD', 6.5, 46.5);"
                          "INSERT INTO Cities VALUES (9172, 'EtoileX', 0, 'CH', 'VD', 6.6, 46.6);"
                          "INSERT INTO Cities VALUES (9172, 'Quoi?', 0, 'CH', 'VD', 6.7, 46.7);"
                          "INSERT INTO Cities VALUES (9172, 'QuoiZ', 0, 'CH', 'VD', 6.8, 46.8);"
                          "INSERT INTO Cities VALUES (9172, 'Saint Imier', 0, 'CH', 'BE', 7.0, 47.15);"
                          "INSERT INTO Cities VALUES (9172, 'St-Imier', 0, 'CH', 'BE', 7.01, 47.16);"
                          "INSERT INTO Cities VALUES (9076, 'Chalon-sur-Saone', 0, 'FR', '27', 4.85, 46.78);"
                          "INSERT INTO Cities VALUES (9076, 'L''Abbaye', 0, 'FR', '27', 5.0, 47.0);";
        char* erreur = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erreur), SQLITE_OK) << (erreur ? erreur : "");
        sqlite3_free(erreur);
        sqlite3_close(db);
        return chemin;
    }
    QStringList Noms() const
    {
        QStringList n;
        for (const QString& l : ListeVillesChoix) n << l.left(l.indexOf(QStringLiteral(" - ")));
        return n;
    }
    QTemporaryDir petite;
};

TEST(MotifsBase, TypedCharactersAreLiteral)
{
    const struct {
        const char* nom;
        bool exact;
        QStringList motifs;
    } cas[] = {
        {"Cent%Pour", true, {QStringLiteral("Cent\\%Pour")}},
        {"Sous_Bois", true, {QStringLiteral("Sous\\_Bois")}},
        {"L'Abbaye", false, {QStringLiteral("%L'Abbaye%")}},
        {"Etoile*", true, {QStringLiteral("Etoile*")}},
        {"a\\b", true, {QStringLiteral("a\\\\b")}},
        // blanks and dashes match one character; "/" and "St " give a second pattern
        {"Saint Imier", true, {QStringLiteral("Saint_Imier")}},
        {"St Imier", true, {QStringLiteral("St_Imier"), QStringLiteral("SAINT_Imier")}},
        {"Ste-Croix", false, {QStringLiteral("%Ste_Croix%"), QStringLiteral("%SAINTE_Croix%")}},
        {"Chalon/Saone", true, {QStringLiteral("Chalon/Saone"), QStringLiteral("Chalon_SUR_Saone")}},
    };
    for (const auto& c : cas) EXPECT_EQ(BaseVilles::MotifsNom(QString::fromUtf8(c.nom), c.exact), c.motifs) << c.nom;
}

TEST_F(BaseVillesTest, NamesWithPatternCharactersFindOnlyThemselves)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    const struct {
        const char* tape;
        QStringList attendus;
    } cas[] = {
        {"Cent%Pour", {QStringLiteral("Cent%Pour")}},
        {"Sous_Bois", {QStringLiteral("Sous_Bois")}},
        {"Etoile*", {QStringLiteral("Etoile*")}},
        {"Quoi?", {QStringLiteral("Quoi?")}},
        {"l'abbaye", {QStringLiteral("L'Abbaye")}},
        {"x' OR 1=1 --", {}},
    };
    for (const auto& c : cas) {
        ListeVillesChoix.clear();
        form.appliquees.clear();
        Geo::ChercherVilleBase(true, false, false, false, false, false, QString::fromUtf8(c.tape));
        QStringList noms;
        for (const QString& l : form.appliquees) noms << l.left(l.indexOf(QStringLiteral(" - ")));
        EXPECT_EQ(noms, c.attendus) << c.tape;
    }
}

TEST_F(BaseVillesTest, ExactSearchTakesTheSingleTown)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    EXPECT_EQ(Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("L'Abbaye")), 1);
    ASSERT_EQ(form.appliquees.size(), 1);
    EXPECT_EQ(form.appliquees[0], QStringLiteral("L'Abbaye - 46N3900,006E1912"));
    // Two patterns (St and Saint) with a country condition: no town of another country.
    form.appliquees.clear();
    ListeVillesChoix.clear();
    Geo::ChercherVilleBase(false, false, false, false, false, true, QStringLiteral("St Imier"));
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Saint Imier"), QStringLiteral("St-Imier")}));
}

TEST_F(BaseVillesTest, NearestOfSeveralExactNamesIsTaken)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    // Same name in two places of the country: the one within 2' of the form's place.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(CheminBaseVilles).constData(), &db);
    sqlite3_exec(db, "INSERT INTO Cities VALUES (9172, 'L''Abbaye', 0, 'CH', 'ZZ', 8.0, 47.5)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    LatitudeSaisie = 46.66;
    LongitudeSaisie = 6.33f;
    Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("L'Abbaye"));
    ASSERT_EQ(form.appliquees.size(), 1);
    EXPECT_EQ(form.appliquees[0], QStringLiteral("L'Abbaye - 46N3900,006E1912"));
    // Far from both: the last one listed.
    form.appliquees.clear();
    LatitudeSaisie = 0;
    LongitudeSaisie = 0;
    Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("L'Abbaye"));
    ASSERT_EQ(form.appliquees.size(), 1);
    EXPECT_EQ(form.appliquees[0], QStringLiteral("L'Abbaye - 47N3000,008E0000"));
}

// While the database is searched the bar in the level's frame grows: a sliver (a hundredth of the
// frame) as the base opens, then, drawn only for the first record and every tenth one, 7 % plus
// 83 % of the share of the records read; it is hidden when the search is over. Every drawing
// concerns the level being filled.
TEST_F(BaseVillesTest, TheBarInTheLevelsFrameFollowsTheRecordsRead)
{
    CheminBaseVilles = Petite();
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(CheminBaseVilles).constData(), &db);
    for (int i = 1; i <= 25; ++i) {
        const QByteArray sql = QStringLiteral("INSERT INTO Cities VALUES (9172, 'Bourg%1', 0, 'CH', 'VS', 7.0, 46.0)")
                                   .arg(i, 2, 10, QLatin1Char('0'))
                                   .toUtf8();
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    form.pays = QStringLiteral("SUISSE");
    struct Cas {
        const char* ville;
        int niveau;
        std::vector<double> parts;
    };
    const Cas cas[] = {
        // 25 records: the 1st, 10th and 20th move the bar.
        {"Bourg", 1, {0.01, 0.07 + 0.83 * 1 / 25, 0.07 + 0.83 * 10 / 25, 0.07 + 0.83 * 20 / 25, -1}},
        // One record.
        {"Quoi?", 0, {0.01, 0.07 + 0.83, -1}},
        // Nothing found: the sliver, then the bar hidden.
        {"Quixote", 2, {0.01, -1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ville);
        NiveauxSaisie.NiveauSaisieCourant = int16_t(c.niveau);
        std::vector<double> parts;
        std::set<int> niveaux;
        servicesAtlas.Progression = [&](int16_t niveau, double fraction) {
            niveaux.insert(niveau);
            parts.push_back(fraction);
        };
        ListeVillesChoix.clear();
        Geo::ChercherVilleBase(false, false, false, false, false, true, QString::fromLatin1(c.ville));
        ASSERT_EQ(parts.size(), c.parts.size());
        for (size_t i = 0; i < parts.size(); ++i) EXPECT_NEAR(parts[i], c.parts[i], 1e-12) << i;
        EXPECT_EQ(niveaux, std::set<int>{c.niveau});
    }
    NiveauxSaisie.NiveauSaisieCourant = 0;
}

TEST_F(BaseVillesTest, RetryOnTheFirstLetter)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    Geo::ChercherVilleBase(true, false, true, false, false, true, QStringLiteral("Quixote"));
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Quoi?"), QStringLiteral("QuoiZ")}));
    // Without retry: nothing, and the failure in blue.
    ListeVillesChoix.clear();
    form.messages.clear();
    EXPECT_EQ(Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("Quixote")), 0);
    ASSERT_FALSE(form.messages.isEmpty());
    EXPECT_EQ(form.messages.last(), QString::fromUtf8("SUISSE : Ville 'Quixote' non trouvée"));
}

// The notice of a town not found names the pattern searched, as the user can read it: a blank or
// a dash stands for any one character ("?"), and a search on the letters a name contains is
// wrapped in "*" (any run of characters).
TEST_F(BaseVillesTest, TheNoticeOfATownNotFoundNamesThePatternSearched)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    const struct {
        bool exact;
        const char* tape;
        const char* notice;
    } cas[] = {
        {true, "Quixote", "SUISSE : Ville 'Quixote' non trouvée"},
        {false, "Quixote", "SUISSE : Ville '*Quixote*' non trouvée"},
        {true, "Mont Quix", "SUISSE : Ville 'Mont?Quix' non trouvée"},
        {false, "Val-de-Quix", "SUISSE : Ville '*Val?de?Quix*' non trouvée"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        ListeVillesChoix.clear();
        form.messages.clear();
        EXPECT_EQ(Geo::ChercherVilleBase(c.exact, false, false, false, false, false, QString::fromUtf8(c.tape)), 0);
        ASSERT_FALSE(form.messages.isEmpty());
        EXPECT_EQ(form.messages.last(), QString::fromUtf8(c.notice));
    }
}

TEST_F(BaseVillesTest, AllCountriesShowTheirCountry)
{
    CheminBaseVilles = Petite();
    Geo::ChercherVilleBase(true, true, false, false, false, true, QStringLiteral("L'Abbaye"));
    ASSERT_EQ(ListeVillesChoix.size(), 2);
    EXPECT_TRUE(ListeVillesChoix.contains(QStringLiteral("FRANCE: L'Abbaye - 47N0000,005E0000")));
    EXPECT_TRUE(ListeVillesChoix.contains(QStringLiteral("SUISSE: L'Abbaye - 46N3900,006E1912")));
}

TEST_F(BaseVillesTest, MissingDatabaseGivesAMessage)
{
    CheminBaseVilles = petite.path() + QStringLiteral("/absente.db");
    Messages::Enregistreur boites;
    EXPECT_EQ(Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("Paris")), 0);
    // The database's own description of the error, then the search goes on and finds nothing.
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("unable to open database file")});
    EXPECT_EQ(form.messages, QStringList{QString::fromUtf8("FRANCE : Ville 'Paris' non trouvée")});
}

TEST_F(BaseVillesTest, ParisInTheShippedDatabase)
{
    CheminBaseVilles = BaseVilles::CheminBaseInstallee();
    ASSERT_FALSE(CheminBaseVilles.isEmpty());
    form.pays = QStringLiteral("FRANCE");
    EXPECT_EQ(Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("Paris")), 1);
    ASSERT_EQ(form.appliquees.size(), 1);
    EXPECT_TRUE(form.appliquees[0].startsWith(QStringLiteral("Paris - 48N5112,002E2056 {Île-de-France}")))
        << form.appliquees[0].toStdString();
    // Through the search of the entry forms when the database box is checked.
    form.appliquees.clear();
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Paris"), false, false), 0);
    EXPECT_EQ(form.appliquees.size(), 1);
}

// The shipped database names the region of each town (the county in the United States) with
// the names of GeoNames, in the list of towns found.
TEST_F(BaseVillesTest, ShippedTownsShowTheirRegionOrCounty)
{
    CheminBaseVilles = BaseVilles::CheminBaseInstallee();
    ASSERT_FALSE(CheminBaseVilles.isEmpty());
    const struct {
        int pays;
        const char* ville;
        const char* debut;   // the town's line, up to its coordinates
        QString region;
    } cas[] = {
        {9105, "Tokyo", "Tokyo - 35N41", QStringLiteral(" {Tokyo}")},
        {9002, "Tirana", "Tirana - 41N19", QStringLiteral(" {Tirana}")},
        {9172, "Zurich", "Zurich - 47N22", QStringLiteral(" {Zurich}")},
        {9004, "Munich", "Munich - 48N08", QStringLiteral(" {Bavaria}")},
        {9216, "Gary", "Gary - 41N35", QStringLiteral(" {Lake County}")},
        {9198, "Tuscaloosa", "Tuscaloosa - 33N12", QStringLiteral(" {Tuscaloosa County}")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ville);
        const int16_t position = GestionSaisie::IndexCodePays(c.pays);   // the name the country list shows
        ASSERT_GE(position, 1);
        form.pays = NomsPaysEte[position - 1];
        ListeVillesChoix.clear();
        Geo::ChercherVilleBase(true, false, false, false, false, true, QString::fromLatin1(c.ville));
        const auto ligne = std::find_if(ListeVillesChoix.cbegin(), ListeVillesChoix.cend(),
                                        [&](const QString& l) { return l.startsWith(QLatin1String(c.debut)); });
        ASSERT_NE(ligne, ListeVillesChoix.cend()) << ListeVillesChoix.join(u'|').toStdString();
        EXPECT_TRUE(ligne->contains(c.region)) << ligne->toStdString();
    }
}

// The shipped name files fit the reader's limits, and the names are names, not codes.
TEST_F(BaseVillesTest, ShippedRegionAndCountyFiles)
{
    QString erreur;
    ASSERT_TRUE(BaseVilles::LireRegions(QStringLiteral(VELMOR_DATA_DIR "Regions.dat"), erreur)) << erreur.toStdString();
    EXPECT_GT(NbRegions, 3000);
    int codes = 0;
    for (int i = 0; i < NbRegions; ++i) {
        EXPECT_FALSE(NomsRegions[i].trimmed().isEmpty()) << i;
        if (QRegularExpression(QStringLiteral("^[A-Z]{2}-")).match(NomsRegions[i]).hasMatch()) ++codes;
    }
    EXPECT_LT(codes, NbRegions / 10);   // the few divisions that GeoNames does not name
    ASSERT_TRUE(BaseVilles::LireComtes(QStringLiteral(VELMOR_DATA_DIR "County.dat"), erreur)) << erreur.toStdString();
    EXPECT_GT(NbComtes, 3000);
    for (int i = 0; i < NbComtes; ++i) EXPECT_FALSE(NomsComtes[i].trimmed().isEmpty()) << i;
    BaseVilles::ViderNoms();
}

TEST_F(BaseVillesTest, PartBeforePlusIsSearched)
{
    CheminBaseVilles = Petite();
    form.pays = QStringLiteral("SUISSE");
    EXPECT_EQ(Geo::ChercherVilleBase(true, false, false, false, false, false, QStringLiteral("QuoiZ + Quoi?")), 1);
    ASSERT_EQ(form.appliquees.size(), 1);
    EXPECT_TRUE(form.appliquees[0].startsWith(QStringLiteral("QuoiZ - ")));
}

TEST_F(BaseVillesTest, TooManyTownsAskForLeadingLetters)
{
    CheminBaseVilles = BaseVilles::CheminBaseInstallee();
    ASSERT_FALSE(CheminBaseVilles.isEmpty());
    int demandes = 0;
    QString lettres = QStringLiteral("Zuri");
    servicesAtlas.ChoisirLettres = [&] {
        ++demandes;
        return lettres;
    };
    // Every town holding an "a", in every country: far more than the list takes.
    Geo::ChercherVilleBase(false, true, false, false, false, true, QStringLiteral("a"));
    EXPECT_EQ(demandes, 1);
    ASSERT_FALSE(ListeVillesChoix.isEmpty());
    for (const QString& l : ListeVillesChoix)
        EXPECT_TRUE(l.section(QStringLiteral(": "), 1).startsWith(QStringLiteral("Zuri"), Qt::CaseInsensitive))
            << l.toStdString();
    // No letters: nothing is listed and the search counts as cancelled.
    lettres.clear();
    ListeVillesChoix.clear();
    EXPECT_EQ(Geo::ChercherVilleBase(false, true, false, false, false, true, QStringLiteral("a")), 0);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_TRUE(ListeVillesChoix.isEmpty());
}

TEST_F(BaseVillesTest, RegionFileLimits)
{
    QString erreur;
    const QString chemin = petite.path() + QStringLiteral("/Regions.dat");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < BaseVilles::kLignesEntete; ++i) f.write("#\r\n");
    f.write("1;9172;CH;VD;Vaud;5;\r\n2;9172;CH;BE;Berne\r\n");
    f.close();
    EXPECT_TRUE(BaseVilles::LireRegions(chemin, erreur));
    ASSERT_EQ(NbRegions, 2);
    EXPECT_EQ(NomsRegions[0], QStringLiteral("Vaud"));
    EXPECT_EQ(NomsRegions[1], QStringLiteral("Berne"));
    EXPECT_FALSE(BaseVilles::LireRegions(chemin + QStringLiteral("x"), erreur));
    EXPECT_EQ(erreur, QStringLiteral("No such file or directory: ") + chemin + u'x');
    BaseVilles::ViderNoms();
}

}  // namespace

}  // namespace essai_basevilles
