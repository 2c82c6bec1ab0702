// The atlas files made from the GeoNames towns and the town searches over them.

#include "common/ImpressionQt.h"
#include "test_atlas_outils.h"

#include <QTextStream>
#include <cmath>

namespace essai_atlas {

namespace {

// Reference coordinates of GeoNames (the source of the atlas), degrees.
constexpr double kParisLat = 48.85341, kParisLon = 2.3488;

// The two paths are checked before the test changes anything, so they are the ones the fixture
// left. The rest of the test moves DossierProgramme, a global, to an empty folder and calls
// ChoisirFichiersAtlas again by hand.
TEST_F(AtlasTest, ChoiceOfTheFiles)
{
    EXPECT_TRUE(CheminIndexAtlas.endsWith(QStringLiteral("GeoAll11.idx")));
    EXPECT_TRUE(CheminDonneesAtlas.endsWith(QStringLiteral("GeoAll11.dat")));
    // Without the full set, the standard files of the program folder.
    QTemporaryDir vide;
    const QString garde = DossierProgramme;
    // The slash is part of the folder value, because file names are appended to it directly, as in
    // DossierProgramme + "Geo11.idx".
    DossierProgramme = vide.path() + u'/';
    // Records the texts of the message boxes in textes in the order they were raised, which the
    // comparison below depends on: the index first, then the data file.
    Messages::Enregistreur boites;
    Ete::ChoisirFichiersAtlas();
    EXPECT_FALSE(AtlasComplet);
    // Missing files are reported, and the searches then find nothing.
    EXPECT_EQ(boites.textes, (QStringList{DossierProgramme + QStringLiteral("Geo11.idx\nNo such file or directory"),
                                          DossierProgramme + QStringLiteral("Geo11.dat\nNo such file or directory")}));
    form.pays = QStringLiteral("SUISSE");
    // The result is 1, the same as for a country that has no towns at all, so a missing atlas
    // shows up as an ordinary "no town" result. The path is checked again afterwards because the
    // search must keep the standard file name even though it could not be opened.
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Bern"), false, false), 1);
    EXPECT_EQ(CheminIndexAtlas, DossierProgramme + QStringLiteral("Geo11.idx"));
    DossierProgramme = garde;
}

// Walks the index from record 1 to its FIN record. An index record holds twice the number of its
// first town record, and a place ends where the next one begins, so the starts must rise. The
// second half reads the towns of the departments through those bounds and checks their order.
TEST_F(AtlasTest, IndexIsClosedAndTownsAreInOrderOfTheirKeys)
{
    FichierEnregistrements idx(CheminIndexAtlas, Atlas::kTailleIndex);
    FichierEnregistrements dat(CheminDonneesAtlas, Atlas::kTailleVille);
    ASSERT_TRUE(idx.ouvrirLecture());
    ASSERT_TRUE(dat.ouvrirLecture());
    Enregistrement e(Atlas::kTailleIndex), v(Atlas::kTailleVille);
    qint64 n = 1;
    // Starting at 0 makes the first record pass the "greater than" check only if its start is
    // above 0.
    float precedent = 0;
    int france = 0;
    std::vector<int> departements;
    for (; idx.lire(n, e); ++n) {
        // The n > 1 guard is needed because france is still 0 at the first record, where n - 1 is
        // 0 too. Further on, the test is true just for the record after France: if France starts
        // at 2000, that record must also start at 2000, which leaves France an empty range.
        const Atlas::EnregIndexAtlas i = Atlas::LireIndex(e);
        // Every place holds towns but France, whose towns are filed under its departments.
        if (n > 1 && france == n - 1) {
            ASSERT_EQ(i.DoublePremierEnreg, precedent) << "France holds no towns of its own";
        } else {
            ASSERT_GT(i.DoublePremierEnreg, precedent) << "record " << n;
        }
        precedent = i.DoublePremierEnreg;
        // Leaving the loop here keeps the FIN record in e for the check that follows, and
        // precedent already holds its start.
        if (i.fin()) break;
        if (i.numero() == 9076) france = static_cast<int>(n);
        if (i.numero() >= 9301 && i.numero() <= 9396) departements.push_back(static_cast<int>(n));
    }
    ASSERT_TRUE(Atlas::LireIndex(e).fin());
    // Town records are numbered from 1, so a FIN value of 2002 means that the next free record is
    // 1001 and the data file must hold 1000 towns.
    EXPECT_EQ(static_cast<qint64>(precedent / 2) - 1, dat.nombre());   // FIN points past the last town
    ASSERT_GT(france, 0);
    ASSERT_EQ(departements.size(), 96u);
    Enregistrement s(Atlas::kTailleIndex);
    // Reading d + 1 is possible even for the last place, since the FIN record follows it and
    // supplies the end of its range.
    for (const int d : departements) {
        idx.lire(d, e);
        idx.lire(d + 1, s);
        QString avant;
        // The range is half open: the start of the next place is already its own first town.
        for (qint64 r = static_cast<qint64>(Atlas::LireIndex(e).DoublePremierEnreg / 2);
             r < static_cast<qint64>(Atlas::LireIndex(s).DoublePremierEnreg / 2); ++r) {
            ASSERT_TRUE(dat.lire(r, v));
            const QString cle = Atlas::Cle(Atlas::LireVille(v).NomLieu);
            // Equal keys are allowed, as one place may hold several towns of the same name. The
            // first comparison is with an empty string, which sorts before or equal to any key.
            ASSERT_LE(avant, cle) << "record " << d;
            avant = cle;
        }
    }
}

// Runs the whole path from the country and town boxes: search, confirmation box, coordinates and
// zone. The seconds in the message are rounded, not cut: 2.3488 degrees is 2° 20' 55.68", shown as
// 56.
TEST_F(AtlasTest, ParisIsFoundInFranceWithItsCoordinates)
{
    // France has regions with the full atlas, so the walk over its group asks to confirm.
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    form.pays = QStringLiteral("FRANCE");
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Paris"), false, false), 0);
    // The town with its short coordinates (GeoNames: 48.85341 N, 2.3488 E) and its department.
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("'Paris' (48N51, 002E20' 56) : France 75\n\n"
                                                        "Correspond-elle au lieu de naissance ?")});
    // Latitude plus 0.001 and longitude plus 0.00001 in the direction of their sign; the coding
    // keeps single precision.
    EXPECT_NEAR(Coordonnee(1), kParisLat + 0.001, 2e-5);
    EXPECT_NEAR(Coordonnee(2), kParisLon + 0.00001, 2e-5);
    // The search started from France, but the place kept is the one the town was found in,
    // department 75, whose place number is 9375.
    EXPECT_EQ(CodePaysAtlas[0], 9375);
    // The confirmation puts the department into the zone box; the town's zone follows it.
    EXPECT_EQ(form.zone, QStringLiteral("France 75 1hE"));
}

// A town typed under a country that shares its summer-time history with others (Austria and the
// places of the group "Autriche") and not in that country is searched in the group's places, and
// taken once the user confirms it. Reference coordinates: GeoNames.
TEST_F(AtlasTest, ATownOfAnotherPlaceOfTheCountrysSummerTimeGroupIsTakenOnceConfirmed)
{
    struct Cas {
        const char* tape;
        int32_t pays;   // the place the town is taken in
        double lat, lon;
    } cas[] = {
        {"Wiener Neustadt", 9017, 47.80485, 16.23196},
        {"Sopron", 9092, 47.68501, 16.59049},
    };
    for (const Cas& c : cas) {
        // Names the town in the failure output, since the checks below are the same lines for both
        // cases.
        SCOPED_TRACE(c.tape);
        // A fresh form for each town: coordinates, messages or a zone left by the first case could
        // otherwise satisfy the checks of the second.
        form = FormulaireEnregistre{};
        form.pays = QStringLiteral("AUTRICHE");
        form.textePays = QStringLiteral("Autriche");
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QString::fromUtf8(c.tape), false, false), 0);
        // Exactly one question may be asked. It must name both the town as typed and the place it
        // lies in, which is not the country typed by the user.
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(boites.textes[0].startsWith(u'\'' + QString::fromUtf8(c.tape) + QStringLiteral("' ("))) <<
            boites.textes[0].toStdString();
        EXPECT_TRUE(boites.textes[0].contains(QStringLiteral(" : ") + Ressources::Texte(c.pays)))
            << boites.textes[0].toStdString();
        EXPECT_EQ(CodePaysAtlas[0], c.pays);
        EXPECT_NEAR(Coordonnee(1), c.lat + 0.001, 2e-5);
        EXPECT_NEAR(Coordonnee(2), c.lon + 0.00001, 2e-5);
        // Text 4336 must not be among the messages. Comparing its first ten characters is enough
        // to recognise it whatever follows them.
        EXPECT_FALSE(form.messages.join(u'|').contains(Ressources::Texte(4336).left(10)));
    }
}

TEST_F(AtlasTest, AccentedTownFoundFromPlainLetters)
{
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    // Besançon is in the Doubs (INSEE department 25).
    QString pays = QStringLiteral("FRANCE 25"), noms;
    // ChercherVilleAtlas is called directly below, so the place has to be looked up first: this
    // call fills PremierEnregAtlas and CodePaysAtlas, the globals that tell where the place is in
    // the atlas. A first record of 0 would mean that it has no towns there.
    S0A::ChercherPaysRegion(pays, noms);
    ASSERT_GT(PremierEnregAtlas[0], 0);
    for (const QString& tape : {QStringLiteral("besancon"), QStringLiteral("BESANÇON"), QStringLiteral("Besançon")}) {
        // Emptied for each spelling, so that the coordinates checked below come from this search
        // and not from the one before.
        form.coordonnees.clear();
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, ville = tape;
        EXPECT_TRUE(Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region,
                                            QStringLiteral("France 25"), true, ville)) << tape.toStdString();
        EXPECT_NEAR(Coordonnee(1), 47.24878 + 0.001, 1e-4);
        EXPECT_NEAR(Coordonnee(2), 6.01815 + 0.00001, 1e-4);
    }
}

// Uses a small atlas of its own, so the outcome does not depend on the real towns. The latitudes
// 10 to 14 serve as labels: the latitude put into the form tells which record was taken.
TEST_F(AtlasTest, ExactSearchMatchesWholeWordsOnly)
{
    QTemporaryDir d;
    const QString dossier = d.path() + u'/';
    EcrireAtlas(dossier, {{9076,
                           17,
                           {{QStringLiteral("Pari"), 10, 1},
                            {QStringLiteral("Parigny"), 11, 2},
                            {QStringLiteral("Paris   Le Louvre"), 12, 3},
                            {QStringLiteral("Paris-Plage"), 13, 4},
                            {QStringLiteral("1000 Etangs"), 14, 5}}}});
    // The paths are set by hand after the files are written. ChoisirFichiersAtlas is not called,
    // so AtlasComplet has to be set along with them.
    CheminIndexAtlas = dossier + QStringLiteral("Geo11.idx");
    CheminDonneesAtlas = dossier + QStringLiteral("Geo11.dat");
    AtlasComplet = false;
    // With "1" in place of a country name the lookup arrives at 9076, the single place of this
    // atlas, as the check below confirms.
    QString pays = QStringLiteral("1"), noms;
    S0A::ChercherPaysRegion(pays, noms);
    ASSERT_EQ(CodePaysAtlas[0], 9076);
    // The match is made from the start of the name and ends at a word boundary. "Paris" skips Pari
    // and Parigny and takes "Paris   Le Louvre" (12), "Parig" stops inside a word and fails, and
    // "Louvre" fails because it is not at the start. Hyphen and space count alike, so "Paris
    // Plage" finds 13. For a name beginning with a number the number decides: "1000 Lacs" finds
    // "1000 Etangs" (14).
    struct Cas {
        const char* tape;
        double lat;   // 0: not found
    } cas[] = {{"Paris", 12}, {"PARI", 10}, {"Parig", 0}, {"Paris Plage", 13}, {"1000 Lacs", 14}, {"Louvre", 0}};
    for (const Cas& c : cas) {
        form.coordonnees.clear();
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, ville = QString::fromUtf8(c.tape);
        const bool trouve = Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region,
                                                    QStringLiteral("France"), true, ville);
        EXPECT_EQ(trouve, c.lat != 0) << c.tape;
        if (c.lat != 0) {
            EXPECT_NEAR(Coordonnee(1), c.lat + 0.001, 1e-4) << c.tape;
        }
    }
}

// The Italian capitals that GeoNames names in English are found under their official names too,
// at the same place (GeoNames coordinates; official names of the ISTAT list of the comuni).
TEST_F(AtlasTest, ItalianCapitalsAreFoundUnderTheirOwnNamesAndTheirEnglishOnes)
{
    // Answers yes to any question a search may ask, so that a confirmation cannot turn a town that
    // was found into a failure.
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    QString pays = QStringLiteral("ITALIE"), noms;
    S0A::ChercherPaysRegion(pays, noms);
    ASSERT_GT(PremierEnregAtlas[0], 0);
    // Rome and Milan appear twice with the same coordinates: both names must lead to one place,
    // not to two different records that merely resemble each other.
    struct Cas {
        const char* tape;
        double lat, lon;
    } cas[] = {{"Roma", 41.89193, 12.51133},   {"Rome", 41.89193, 12.51133},   {"Milano", 45.46427, 9.18951},
               {"Milan", 45.46427, 9.18951},   {"Napoli", 40.85216, 14.26811}, {"Torino", 45.07049, 7.68682},
               {"Firenze", 43.77925, 11.24626}, {"Venezia", 45.43713, 12.33265}, {"Genova", 44.40478, 8.94439}};
    for (const Cas& c : cas) {
        form.coordonnees.clear();
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, ville = QString::fromUtf8(c.tape);
        EXPECT_TRUE(Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region,
                                            QStringLiteral("Italie"), true, ville)) << c.tape;
        EXPECT_NEAR(Coordonnee(1), c.lat + 0.001, 1e-4) << c.tape;
        EXPECT_NEAR(Coordonnee(2), c.lon + 0.00001, 1e-4) << c.tape;
    }
}

// Searches for contained letters and fills the list instead of the form: appliquer is false, the
// first argument is false and the fifth is true, the reverse of the exact searches above.
TEST_F(AtlasTest, ListModeListsContainedNamesOnce)
{
    // The department of Saint-Denis (Seine-Saint-Denis, 93).
    QString pays = QStringLiteral("FRANCE 93"), noms;
    S0A::ChercherPaysRegion(pays, noms);
    bool appliquer = false;
    int16_t confirmer = 0;
    QString region, ville = QStringLiteral("Saint-Denis");
    // The list is a global that searches add to, so it is emptied before the call.
    ListeVillesChoix.clear();
    Geo::ChercherVilleAtlas(false, false, false, false, true, appliquer, confirmer, region, QStringLiteral("France 93"),
                            true, ville);
    ASSERT_FALSE(ListeVillesChoix.isEmpty());
    for (const QString& l : ListeVillesChoix) {
        EXPECT_TRUE(l.endsWith(QStringLiteral(" \u00A7 FRANCE 93"))) << l.toStdString();
        // The key is compared rather than the line itself, because it is in capitals without
        // accents, whatever the spelling in the atlas.
        EXPECT_TRUE(Atlas::Cle(l).contains(QStringLiteral("SAINT"))) << l.toStdString();
    }
    // removeDuplicates returns how many lines it took out, so 0 means that the list held none
    // twice. It alters the list, which is why it comes after the loop.
    EXPECT_EQ(ListeVillesChoix.removeDuplicates(), 0);
    EXPECT_TRUE(form.coordonnees.empty());
}

TEST_F(AtlasTest, SpanishHomonyms)
{
    QTemporaryDir d;
    const QString dossier = d.path() + u'/';
    EcrireAtlas(dossier, {{9072, 40, {{QStringLiteral("Aranda"), 41.5, -3.7}, {QStringLiteral("Cordoba"), 37.9, -4.8},
                                      {QStringLiteral("Sada"), 43.3, -8.2}, {QStringLiteral("Sada"), 40.1, -1.1},
                                      {QStringLiteral("Toledo"), 39.9, -4.0}}}});
    CheminIndexAtlas = dossier + QStringLiteral("Geo11.idx");
    CheminDonneesAtlas = dossier + QStringLiteral("Geo11.dat");
    // This atlas holds a single place, but it is declared complete here, unlike the one in the
    // exact search test.
    AtlasComplet = true;
    QString pays = QStringLiteral("1"), noms;
    S0A::ChercherPaysRegion(pays, noms);
    ASSERT_EQ(CodePaysAtlas[0], 9072);
    // Does one exact search with fresh arguments and an empty list. The form and the typed
    // coordinates are deliberately left alone, since the cases below prepare them beforehand.
    auto chercher = [&](const char* nom) {
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region, ville = QString::fromUtf8(nom);
        ListeVillesChoix.clear();
        return Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region,
                                       QStringLiteral("Espagne"), true, ville);
    };
    // A single record: its coordinates go into the form.
    EXPECT_TRUE(chercher("Cordoba"));
    EXPECT_NEAR(Coordonnee(1), 37.9 + 0.001, 1e-4);
    // The place already in the form is that town: nothing changes.
    form.coordonnees.clear();
    LatitudeSaisie = static_cast<float>(39.9 * 43) / 43.0f;
    // The degrees are coded as in the file, the latitude multiplied and the longitude divided by a
    // sum that includes the base 40, and then decoded again. This gives the same single-precision
    // values as the Toledo record, where a plain 39.9 could differ in the last digits and not be
    // recognised as the same town.
    LatitudeSaisie = Atlas::DecoderLatitude(static_cast<float>(39.9 * (40 + Atlas::kConstanteLatitude)), 40);
    LongitudeSaisie = Atlas::DecoderLongitude(static_cast<float>(-4.0 / (40 + Atlas::kConstanteLongitude)), 40);
    // False here does not mean that the town is unknown; it means that there was nothing to apply.
    EXPECT_FALSE(chercher("Toledo"));
    EXPECT_TRUE(form.coordonnees.empty());
    // Two records of one name: both offered in the list chooser.
    LatitudeSaisie = 0;
    LongitudeSaisie = 0;
    // The line that the list chooser of the test form hands back. It is the second Sada: 40.1
    // degrees is 40N0600 and -1.1 degrees is 001W0600.
    form.choix = QStringLiteral("Sada - 40N0600,001W0600");
    EXPECT_TRUE(chercher("Sada"));
    EXPECT_EQ(ListeVillesChoix.size(), 2);
    ASSERT_EQ(form.champs.size(), 2u);
    // A chosen line is written as texts into the form's fields, number 2 for the latitude, whereas
    // a single record goes into coordonnees.
    EXPECT_EQ(form.champs[0], std::make_pair(int16_t{2}, QStringLiteral("40N0600")));
    EXPECT_EQ(form.ville, QStringLiteral("Sada"));
    EXPECT_FALSE(chercher("Madrid"));
}

TEST_F(AtlasTest, StateAndProvinceCodes)
{
    // Codes are compared exactly and in capitals: "on" gives 0 although "ON" is known. Quebec is
    // filed under "QU", so the postal code "QC" gives 0, as do unknown and empty codes.
    const struct {
        const char* code;
        int32_t numero;
    } cas[] = {{"AL", 9198}, {"AK", 9199}, {"DC", 9206}, {"PR", 9239}, {"WY", 9249}, {"ON", 9045},
               {"QU", 9049}, {"AB", 9038}, {"YT", 9051}, {"QC", 0}, {"on", 0}, {"XX", 0}, {"", 0}};
    for (const auto& c : cas) EXPECT_EQ(Geo::NumeroEtatUSA(QString::fromUtf8(c.code)), c.numero) << c.code;
}

TEST_F(AtlasTest, CommonRegionCodes)
{
    const std::pair<int32_t, int32_t> cas[] = {{9045, 9046}, {9046, 9046}, {9048, 9049}, {9871, 9135},
                                               {9504, 9505}, {9076, 9076}};
    for (auto [donne, attendu] : cas) {
        // A copy, because the call rewrites its argument: for 9045 it returns 9045 and leaves 9046
        // in code. Numbers that are already the common one, such as 9046, stay as they are.
        int32_t code = donne;
        EXPECT_EQ(Geo::CodeRegionCommun(code), donne);
        EXPECT_EQ(code, attendu);
    }
    EXPECT_EQ(Geo::NomRegionCommune(9048, QString()), QStringLiteral("Quebec"));
}

TEST_F(AtlasTest, CleaningOfTownLines)
{
    // The country may stand in front ("SUISSE: ") or behind the section sign, whose UTF-8 bytes
    // are C2 A7. The mark [geo] is dropped in both positions, before that sign or at the end of
    // the line.
    const struct {
        const char* ligne;
        const char* nom;
        const char* pays;
    } cas[] = {
        {"SUISSE: Bern - 46N5654,007E2651", "Bern - 46N5654,007E2651", "SUISSE"},
        {"Lyon - 45N4456,004E5048 \xC2\xA7 FRANCE", "Lyon - 45N4456,004E5048", "FRANCE"},
        {"Chez moi - 45N0000,005E0000 [geo] \xC2\xA7 FRANCE", "Chez moi - 45N0000,005E0000", "FRANCE"},
        {"Ici - 45N0000,005E0000 [geo]", "Ici - 45N0000,005E0000", ""},
    };
    for (const auto& c : cas) {
        // The "x" shows that the country is overwritten in every case: a line without one must
        // leave it empty, not unchanged.
        QString pays = QStringLiteral("x");
        EXPECT_EQ(Geo::NettoyerNomVille(QString::fromUtf8(c.ligne), pays), QString::fromUtf8(c.nom));
        EXPECT_EQ(pays, QString::fromUtf8(c.pays));
    }
}

TEST_F(AtlasTest, SplittingOfTownLines)
{
    // The region mark in braces after the longitude must not get into the field. The latitude is
    // written first, as field 2, then the longitude as field 1.
    Geo::DecouperLigneVille(QStringLiteral("Lyon - 45N4456,004E5048 {FR-84}"));
    ASSERT_EQ(form.champs.size(), 2u);
    EXPECT_EQ(form.champs[0], std::make_pair(int16_t{2}, QStringLiteral("45N4456")));
    EXPECT_EQ(form.champs[1], std::make_pair(int16_t{1}, QStringLiteral("004E5048")));
    // Longitude first: exchanged; the town box unchecked marks the longitude with ".".
    form.champs.clear();
    form.villeAtlas = false;
    Geo::DecouperLigneVille(QStringLiteral("Ici,004e5048,45n4456"));
    ASSERT_EQ(form.champs.size(), 2u);
    // After the exchange the full stop stands at the end of field 2, and the hemisphere letters
    // have been turned into capitals.
    EXPECT_EQ(form.champs[0], std::make_pair(int16_t{2}, QStringLiteral("45N4456.")));
    EXPECT_EQ(form.champs[1], std::make_pair(int16_t{1}, QStringLiteral("004E5048")));
    // Without a comma after the start nothing happens.
    form.champs.clear();
    Geo::DecouperLigneVille(QStringLiteral("Nulle part"));
    EXPECT_TRUE(form.champs.empty());
}

TEST_F(AtlasTest, UserTownsAreSearchedAndListed)
{
    // User towns are kept in one text file per country, named after it, with a name and two
    // coordinates separated by commas. The middle line has no comma and must be passed over
    // without ending the reading.
    QFile f(DossierGeo + QStringLiteral("France.geo"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Chez Moi  la maison,45N1000,005E2000\r\nsans virgule\r\nMon Village,46N0000,004E0000\r\n");
    // Closing writes the buffered lines to disk; the searches below open the file themselves.
    f.close();
    int32_t compte = 0;
    ListeVillesChoix.clear();
    // The typed name matches whatever its capitals, and the rest of the user's line ("la maison")
    // may follow it. compte is increased through the reference, so it is set to 0 before each
    // search.
    Geo::ChercherVilleGeo(QString(), false, false, false, QStringLiteral("France"), QStringLiteral("chez moi"), compte);
    EXPECT_EQ(compte, 1);
    ASSERT_EQ(ListeVillesChoix.size(), 1);
    EXPECT_EQ(ListeVillesChoix[0], QStringLiteral("Chez Moi  la maison - 45N1000,005E2000 [geo]"));
    // Containing, all countries: the country in front.
    compte = 0;
    ListeVillesChoix.clear();
    Geo::ChercherVilleGeo(QString(), true, true, false, QStringLiteral("France"), QStringLiteral("VILL"), compte);
    ASSERT_EQ(compte, 1);
    EXPECT_EQ(ListeVillesChoix[0], QStringLiteral("FRANCE: Mon Village - 46N0000,004E0000 [geo]"));
    // An exact search of a user town applies it at once.
    QString pays = QStringLiteral("FRANCE"), noms;
    S0A::ChercherPaysRegion(pays, noms);
    bool appliquer = true;
    int16_t confirmer = 0;
    QString region, ville = QStringLiteral("Mon Village");
    ListeVillesChoix.clear();
    // The atlas search reads the user's file too. The town is applied through the text fields, as
    // a chosen line would be, and not through coordonnees.
    EXPECT_TRUE(Geo::ChercherVilleAtlas(true, false, false, false, false, appliquer, confirmer, region,
                                        QStringLiteral("France"), true, ville));
    ASSERT_EQ(form.champs.size(), 2u);
    EXPECT_EQ(form.champs[0].second, QStringLiteral("46N0000"));
    // Listing by first letter takes atlas towns and the user's lines.
    EXPECT_GT(Geo::ChercherVilleFichiers(false, false, QStringLiteral("M")), 100);
    // In this listing the country follows the line after the section sign, while the search of all
    // countries above puts it in front. The user's file has one name in M, so the count of more
    // than 100 must come from the atlas.
    EXPECT_TRUE(ListeVillesChoix.contains(QStringLiteral("Mon Village - 46N0000,004E0000 [geo] \u00A7 FRANCE")));
    for (const QString& l : ListeVillesChoix) ASSERT_TRUE(Atlas::Cle(l).startsWith(u'M')) << l.toStdString();
}

TEST_F(AtlasTest, NoCountryAndNoTown)
{
    // Spaces count as no town. The results differ by cause: 4 for no town, 2 for no country and 1
    // for a country without towns.
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("  "), false, false), 4);
    form.pays.clear();
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Paris"), false, false), 2);
    // A country without atlas towns, regions or user file.
    form.pays = QStringLiteral("ATLANTIDE");
    form.zone = QStringLiteral("Atlantide");
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Paris"), false, false), 1);
    ASSERT_FALSE(form.messages.isEmpty());
    // The message has the spelling of the zone box, "Atlantide", not the capitals of the country
    // box. It is added together with its colour.
    EXPECT_EQ(form.messages.last(), QStringLiteral("Atlantide Aucune ville pour ce nom de pays"));
    EXPECT_EQ(form.couleurs.back(), kCouleurBleue);
}

TEST_F(AtlasTest, TownNotFoundReportsTheNamesTried)
{
    form.pays = QStringLiteral("SUISSE");
    // The result is 0 here just as for Paris when it is found. A caller cannot tell success from
    // it and has to look at the form or the messages.
    EXPECT_EQ(Geo::ChercherVille(true, false, false, false, QStringLiteral("Xyzzyville"), false, false), 0);
    EXPECT_EQ(form.messages, QStringList{QString::fromUtf8("Aucune ville trouvée contenant les lettres 'Xyzzyville' "
                                                           "dans le pays 'Suisse'")});
    EXPECT_TRUE(form.coordonnees.empty());
}

TEST_F(AtlasTest, TownsOfEveryCountry)
{
    // An empty choice stands for a user who picks nothing in the chooser, so the list can be
    // examined as the search left it.
    form.choix = QString();
    Geo::ChercherVillesSuivantes(true, QStringLiteral("Paris"));
    QStringList pays;
    // Keeps what precedes the first ": ", so "FRANCE 75: Paris - ..." gives "FRANCE 75".
    for (const QString& l : ListeVillesChoix) pays << l.section(QStringLiteral(": "), 0, 0);
    EXPECT_TRUE(pays.contains(QStringLiteral("FRANCE 75"))) << ListeVillesChoix.join(u'\n').toStdString();
    EXPECT_GE(ListeVillesChoix.size(), 8);
}

TEST_F(AtlasTest, CoordinateTexts)
{
    // Seconds are rounded: 0.85341 degrees is 51' 12.3", written 5112, and 0.3488 degrees is 20'
    // 55.7", written 2056.
    EXPECT_EQ(S0A::TexteCoordonneesLieu(kParisLat, kParisLon), QStringLiteral(" - 48N5112,002E2056"));
    // The second argument asks for a longitude: three digits for the degrees and W for a negative
    // value. Reading accepts a small letter as well and gives the sign back.
    EXPECT_EQ(Atlas::TexteCoordonnee(-33.8678, true), QStringLiteral("033W5204"));
    EXPECT_NEAR(Atlas::LireCoordonnee(QStringLiteral("48N5112")), 48 + 51 / 60.0 + 12 / 3600.0, 1e-9);
    EXPECT_NEAR(Atlas::LireCoordonnee(QStringLiteral("033w5204")), -(33 + 52 / 60.0 + 4 / 3600.0), 1e-9);
}

}  // namespace

}  // namespace essai_atlas
