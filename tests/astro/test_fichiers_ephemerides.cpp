// The reader of the ephemeris files, on small files written here in the layouts the program reads.
#include "common/LangueChargee.h"
#include "common/ImpressionQt.h"
#include "astro/FichiersEphemerides.h"
#include "astro/FichiersEphemeridesChiffre.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace essai_fichiers_ephemerides {

namespace {

constexpr double kPi = 3.141592653589793;

void AjouterSimple(QByteArray& d, float v, bool brouille = false)
{
    uint8_t o[4];
    if (brouille) {
        ChiffreEphemerides::EcrireSimpleBrouille(v, o);
    } else {
        std::memcpy(o, &v, 4);
    }
    d.append(reinterpret_cast<const char*>(o), 4);
}

struct TableCorps {
    int code;
    double debut;
    double pas;
    int nombre;
    std::function<double(double)> valeur;
};

// A file of 4-byte records: N, a file number, six header records per body, then the values.
QByteArray FichierEphemeride(const std::vector<TableCorps>& corps, bool brouille)
{
    QByteArray d;
    AjouterSimple(d, static_cast<float>(corps.size()));
    AjouterSimple(d, 4321);
    int premier = 2 + 6 * static_cast<int>(corps.size()) + 1;
    for (const TableCorps& c : corps) {
        AjouterSimple(d, c.code + 1);
        AjouterSimple(d, 0);
        AjouterSimple(d, static_cast<float>(c.debut));
        AjouterSimple(d, static_cast<float>(c.debut + c.pas * (c.nombre - 1)));
        AjouterSimple(d, static_cast<float>(c.pas));
        AjouterSimple(d, static_cast<float>(premier));
        premier += c.nombre;
    }
    for (const TableCorps& c : corps)
        for (int i = 0; i < c.nombre; ++i)
            AjouterSimple(d, static_cast<float>(c.valeur(c.debut + i * c.pas)), brouille);
    return d;
}

QByteArray Pldat()
{
    QByteArray d;
    for (int i = 0; i < 30; ++i) {
        AjouterSimple(d, 0.1f * i);
        const double taux = 1000.0 * i;   // 1e-8 rad a day
        d.append(reinterpret_cast<const char*>(&taux), 8);
    }
    for (int j = 0; j < 15; ++j) {
        AjouterSimple(d, 1.0f + j);
        AjouterSimple(d, 0.01f * j);
        AjouterSimple(d, 0.001f * j);
    }
    return d;
}

void Ecrire(const QString& chemin, const QByteArray& d)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

class FichiersEphemeridesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        // The messages as a user of the English interface reads them.
        m_langue.emplace(2, QStringLiteral("US"));
        ASSERT_TRUE(m_langue->charge());
        m_ancienProgramme = DossierProgramme;
        m_ancienDocuments = DossierDocuments;
        DossierProgramme = m_dossier.path() + "/";
        DossierDocuments = m_dossier.path() + "/docs/";
        CANEW::FermerFichiersEphemerides(0, 5);
        NomsAsteroides.fill(QString());
        EnteteEphemerides = {};
        EtatJeuEphemerides = 1;
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        NomsAsteroides.fill(QString());
        EnteteEphemerides = {};
        DossierProgramme = m_ancienProgramme;
        DossierDocuments = m_ancienDocuments;
        CodeDemarrage = 0;
        m_langue.reset();
    }
    QString Chemin(const QString& nom) const { return m_dossier.path() + "/" + nom; }

    QTemporaryDir m_dossier;
    QString m_ancienProgramme, m_ancienDocuments;
    std::optional<LangueChargee> m_langue;
};

// The message of a damaged ephemeris file, with what is wrong with it.
QString Endommage(const QString& chemin, const QString& defaut)
{
    return QStringLiteral("The ephemeris file \"") + chemin + QStringLiteral("\" is damaged (") + defaut +
           QStringLiteral("). The positions it holds are computed from the series instead, which are less precise. "
                          "Please reinstall the program.");
}

// The Sun's longitude running through 0 near day 80; the Moon's latitude a smooth wave.
double LongitudeTest(double t) { return std::fmod(0.0172 * (t - 80) + 4 * kPi, 2 * kPi) + 0.03 * std::sin(t / 9); }
double LatitudeTest(double t) { return 0.09 * std::sin(t / 4.3); }

}  // namespace

TEST_F(FichiersEphemeridesTest, MissingElementFileStopsWithAMessage)
{
    Messages::Enregistreur messages;
    EXPECT_FALSE(CANEW::OuvrirFichiersEphemerides());
    const QString refus = QStringLiteral("The file of orbital elements \"Pldat.dat\" cannot be read in the program "
                                         "folder ") +
                          DossierProgramme +
                          QStringLiteral(". Positions cannot be computed: the program will close. Please reinstall "
                                         "the program.");
    EXPECT_EQ(messages.textes, QStringList{refus});

    // A file too short to hold the 45 records is refused the same way.
    Ecrire(Chemin("Pldat.dat"), Pldat().left(12 * 44));
    EXPECT_FALSE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_EQ(messages.textes, (QStringList{refus, refus}));
}

// The same refusal in the language of a French interface, and the reason of a damaged file in the
// user's language too.
TEST_F(FichiersEphemeridesTest, TheMessagesSpeakTheLanguageOfTheInterface)
{
    const QString dossier = DossierProgramme;
    m_langue.reset();
    m_langue.emplace(1, QStringLiteral("FR"));
    ASSERT_TRUE(m_langue->charge());
    DossierProgramme = dossier;
    Messages::Enregistreur messages;
    EXPECT_FALSE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("Le fichier des éléments orbitaux « Pldat.dat » ne peut pas être lu dans "
                                         "le dossier du programme ") +
                          dossier +
                          QStringLiteral(". Les positions ne peuvent pas être calculées : le programme va se fermer. "
                                         "Veuillez réinstaller le programme.")});
    EXPECT_EQ(CANEW::DefautFichierEphemeride(0, nullptr, 0), QStringLiteral("trop court pour contenir son en-tête"));
}

TEST_F(FichiersEphemeridesTest, ElementsAndHeadersAreRead)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{0, -100, 2, 200, LongitudeTest}}, true));
    Messages::Enregistreur messages;
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_NEAR(ValeursElementsMoyens[7], 0.7, 1e-7);
    EXPECT_DOUBLE_EQ(TauxElementsMoyens[7], 7000e-8);
    EXPECT_DOUBLE_EQ(ElementsOsculateurs.DemiGrandAxe[14], 15.0);
    EXPECT_NEAR(ElementsOsculateurs.Excentricite[3], 0.03, 1e-8);
    EXPECT_NEAR(ElementsOsculateurs.Inclinaison[2], 0.002, 1e-9);
    // Latitude, distance and asteroid files are missing: no message, the state says so.
    EXPECT_EQ(EtatJeuEphemerides, 2);
    EXPECT_NE(FichiersEphemerides[0], 0);
    EXPECT_EQ(FichiersEphemerides[1], 0);
    EXPECT_EQ(EnteteEphemerides.Numero[0], 4321);
    const auto& e = EnteteEphemerides.Corps[0][0];
    EXPECT_EQ(e.Debut, -100);
    EXPECT_EQ(e.Fin, -100 + 2 * 199);
    EXPECT_EQ(e.Pas, 2.0f);
    EXPECT_EQ(e.Premier, 9.0f);
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], kPasSansFenetre);
}

TEST_F(FichiersEphemeridesTest, InterpolationAcrossZeroAndOnTheGrid)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{0, -100, 2, 200, LongitudeTest}}, true));
    Ecrire(Chemin("EphLat.dat"), FichierEphemeride({{1, -50, 0.5, 400, LatitudeTest}}, false));
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    // Grid points, between them, and around the crossing of 0 (day 80).
    for (double t : {-90.0, -37.0, 0.0, 0.5, 1.3, 77.9, 79.0, 79.99, 80.0, 80.01, 81.0, 83.7, 150.25}) {
        double v = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, t, v));
        const double attendu = LongitudeTest(t);
        const double ecart = std::remainder(v - attendu, 2 * kPi);
        EXPECT_NEAR(ecart, 0, 2e-6) << t;   // single precision of the records
    }
    for (double t : {-40.0, -39.75, 0.1, 12.3, 140.0}) {
        double v = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(1, 1, t, v));
        EXPECT_NEAR(v, LatitudeTest(t), 1e-6) << t;
    }
    // The Moon has no longitude table: nothing is read.
    double v = 0;
    EXPECT_FALSE(CANEW::ValeurEphemeride(0, 1, 0, v));
}

TEST_F(FichiersEphemeridesTest, WindowChoiceAndReuse)
{
    // Values 6.27, 6.28, 0.01, 0.02, 0.03 around day 4 (step 1 from day 0).
    const double valeurs[] = {6.25, 6.26, 6.27, 6.28, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06};
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"),
           FichierEphemeride({{0, 0, 1, 10, [&](double t) { return valeurs[static_cast<int>(t)]; }}}, true));
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());

    // Halfway between days 3 and 4: the window is centred on the later one, and the values
    // 6.27, 6.28, 0.01, 0.02, 0.03 run on across 0.
    ASSERT_TRUE(CANEW::ChargerFenetreEphemeride(0, 0, 3.5));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 4.0);
    const auto& y = FenetreEphemerides.Valeurs[0][0];
    EXPECT_NEAR(y[0], 6.27 - 2 * kPi, 1e-6);
    EXPECT_NEAR(y[1], 6.28 - 2 * kPi, 1e-6);
    EXPECT_NEAR(y[2], 0.01, 1e-6);
    EXPECT_NEAR(y[3], 0.02, 1e-6);
    EXPECT_NEAR(y[4], 0.03, 1e-6);
    double v = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 4.0, v));
    EXPECT_NEAR(v, 0.01, 1e-6);
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 5.0, v));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 5.0);
    EXPECT_NEAR(v, 0.02, 1e-6);
    // Within half a step of the middle the window stays; p reaches 0.49.
    FenetreEphemerides.Valeurs[0][0][2] = 123;   // a reread would restore it
    ASSERT_TRUE(CANEW::ChargerFenetreEphemeride(0, 0, 5.49));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 5.0);
    EXPECT_EQ(FenetreEphemerides.Valeurs[0][0][2], 123);
    ASSERT_TRUE(CANEW::ChargerFenetreEphemeride(0, 0, 5.51));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 6.0);
    // Near the ends the window stays inside the table (days 0..9).
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 0.2, v));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 2.0);
    EXPECT_NEAR(std::remainder(v - 6.252, 2 * kPi), 0, 1e-3);
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, 9.0, v));
    EXPECT_EQ(FenetreEphemerides.Milieu[0][0], 7.0);
    EXPECT_NEAR(v, 0.06, 1e-5);
}

// Going back and forth between windows (a chart asks the day before and after) gives each date the
// value a freshly opened file gives it, exactly, and the window stands where the date asks.
TEST_F(FichiersEphemeridesTest, WindowsGoneBackToGiveTheValuesOfAFreshRead)
{
    const auto valeur = [](double t) { return 1.0 + 0.01 * t + 0.001 * std::sin(t); };
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{0, 0, 2, 40, valeur}, {1, 0, 0.5, 160, valeur}}, true));
    Ecrire(Chemin("EphDis.dat"), FichierEphemeride({{0, 0, 2, 40, valeur}}, false));
    const double dates[] = {20.3, 19.3, 21.3, 20.3, 22.9, 20.1, 30.0, 20.3, 21.3, 19.3, 55.5, 21.3};
    std::vector<double> lues;
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    for (double t : dates) {
        for (int corps : {0, 1}) {
            double v = 0;
            ASSERT_TRUE(CANEW::ValeurEphemeride(0, corps, t, v)) << t;
            lues.push_back(v);
            const double pas = corps == 0 ? 2 : 0.5;
            EXPECT_EQ(FenetreEphemerides.Milieu[0][size_t(corps)], std::floor(t / pas + 0.5) * pas) << t;
        }
        double d = 0;
        ASSERT_TRUE(CANEW::ValeurEphemeride(2, 0, t, d));
        lues.push_back(d);
    }
    size_t i = 0;
    for (double t : dates) {
        for (int coordonnee : {0, 0, 2}) {
            const int corps = i % 3 == 1 ? 1 : 0;
            CANEW::FermerFichiersEphemerides(0, 5);
            ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
            double v = 0;
            ASSERT_TRUE(CANEW::ValeurEphemeride(coordonnee, corps, t, v));
            EXPECT_EQ(v, lues[i]) << "date " << t << " coordinate " << coordonnee << " body " << corps;
            ++i;
        }
    }
}

// The day before and after a date (the Sun's neighbours of a heliocentric conversion) read from the
// window held before, when that is theirs, give the values of a fresh read, exactly, and leave the
// window of the date current: consecutive days (step 2) no longer swap the windows back and forth.
TEST_F(FichiersEphemeridesTest, TheDayBeforeAndAfterLeaveTheWindowOfTheDateInPlace)
{
    const auto valeur = [](double t) { return 1.0 + 0.01 * t + 0.001 * std::sin(t); };
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{0, 0, 2, 40, valeur}}, true));
    const double jours[] = {20.3, 21.3, 22.3, 23.3, 24.3, 25.3};
    // Each neighbour's value as a freshly opened file gives it.
    std::map<double, double> fraiches;
    for (double t : jours)
        for (double u : {t - 1, t + 1}) {
            CANEW::FermerFichiersEphemerides(0, 5);
            ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
            ASSERT_TRUE(CANEW::ValeurEphemeride(0, 0, u, fraiches[u])) << u;
        }
    CANEW::FermerFichiersEphemerides(0, 5);
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    for (double t : jours) {
        ASSERT_TRUE(CANEW::ChargerFenetreEphemeride(0, 0, t));
        const double milieu = FenetreEphemerides.Milieu[0][0];
        // On 21.3, 23.3 and 25.3 the day before lies in the window held before (20, 22, 24) and the
        // day after in the date's own; on the other days the day after needs a window not read yet.
        const bool resteEnPlace = std::fmod(t, 2.0) > 1;
        for (double u : {t - 1, t + 1}) {
            double v = 0;
            ASSERT_TRUE(CANEW::ValeurSansDeplacer(0, 0, u, v)) << u;
            EXPECT_EQ(v, fraiches[u]) << "day " << t << " neighbour " << u;
            if (resteEnPlace) {
                EXPECT_EQ(FenetreEphemerides.Milieu[0][0], milieu) << "day " << t << " neighbour " << u;
            }
        }
    }
}

// The spread of a window (a body's motion) against the polynomial the file tabulates: the
// five-point formula reproduces a polynomial of degree 4 or less, so the spread of a cubic is its
// own difference f(t + q) - f(t - q), worked out by hand below; values stored as singles, so
// within 1e-6. The spread stays where the window serves both dates and moves nothing otherwise.
TEST_F(FichiersEphemeridesTest, SpreadOfAWindowIsTheDifferenceOfTheTabulatedValues)
{
    // f(t) = 1 + 0.02 t - 0.0003 t^2 + 0.000004 t^3; f(t + q) - f(t - q) = 2q (0.02 - 0.0006 t
    // + 0.000004 (3 t^2 + q^2)).
    const auto f = [](double t) { return 1 + 0.02 * t - 0.0003 * t * t + 0.000004 * t * t * t; };
    const auto ecartAttendu = [](double t, double q) {
        return 2 * q * (0.02 - 0.0006 * t + 0.000004 * (3 * t * t + q * q));
    };
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{0, 0, 2, 40, f}}, true));
    Ecrire(Chemin("EphLat.dat"), FichierEphemeride({{0, 0, 2, 40, [&](double t) { return f(t) - 1; }}}, false));
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    struct Cas {
        int coordonnee;
        double t, q;
        bool sert;   // both t - q and t + q within one step of the window's middle
    };
    const Cas cas[] = {{0, 20.3, 0.1, true}, {0, 20.9, 1.0, true}, {1, 19.2, 0.25, true},
                       {1, 21.0, 0.9, true},  {0, 20.3, 2.5, false}, {1, 20.3, 1.8, false}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(CANEW::ChargerFenetreEphemeride(c.coordonnee, 0, c.t));
        const double milieu = FenetreEphemerides.Milieu[size_t(c.coordonnee)][0];
        double ecart = 0;
        ASSERT_EQ(CANEW::EcartPresDeLaFenetre(c.coordonnee, 0, c.t, c.q, ecart), c.sert) << c.t << ' ' << c.q;
        EXPECT_EQ(FenetreEphemerides.Milieu[size_t(c.coordonnee)][0], milieu) << "nothing moved";
        if (!c.sert) continue;
        EXPECT_NEAR(ecart, ecartAttendu(c.t, c.q), 1e-6) << c.t << ' ' << c.q;
        // The same as the two values the window gives.
        double moins = 0, plus = 0;
        ASSERT_TRUE(CANEW::ValeurPresDeLaFenetre(c.coordonnee, 0, c.t - c.q, moins));
        ASSERT_TRUE(CANEW::ValeurPresDeLaFenetre(c.coordonnee, 0, c.t + c.q, plus));
        EXPECT_NEAR(ecart, plus - moins, 1e-13) << c.t << ' ' << c.q;
    }
}

TEST_F(FichiersEphemeridesTest, StirlingFormulaAndItsFlag)
{
    // A cubic is reproduced exactly, and the flag marks a window that is not smooth.
    FenetreEphemerides.Valeurs[2][5] = {1.0, 8.0, 27.0, 64.0, 125.0};   // (k + 1)^3 at M - 2h .. M + 2h
    FenetreEphemerides.Milieu[2][5] = 10;
    CoordonneeEphemeride = 2;
    bool irregulier = true;
    CANEW::CalculerDifferences(5, irregulier);
    EXPECT_FALSE(irregulier);
    double v = 0;
    CANEW::InterpolerEphemeride(5, 2.0f, 10 + 2 * 0.37, v);
    EXPECT_NEAR(v, std::pow(3.37, 3), 1e-12);
    FenetreEphemerides.Valeurs[2][5] = {0, 1, 0, 1, 0};
    CANEW::CalculerDifferences(5, irregulier);
    EXPECT_TRUE(irregulier);
}

TEST_F(FichiersEphemeridesTest, AsteroidFilesNamesAndYears)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    // Planet file from 1800 (day -73048.5) and one from -5000.
    Ecrire(Chemin("EphLon.dat"), FichierEphemeride({{2, -73048.5, 1, 20, LongitudeTest},
                                                    {3, -2556862.5, 1, 20, LongitudeTest}}, true));
    const auto asteroide = [](double t) { return 1.0 + 0.001 * (t + 36524); };   // a plausible longitude
    Ecrire(Chemin("AstHLon11.dat"), FichierEphemeride({{243, -36524, 10, 100, asteroide},
                                                       {238, -36524, 10, 100, asteroide}}, true));
    QByteArray noms = "243,\"Chiron\"\r\n238,Ceres\r\n1, Io\r\n2,\"\"\r\n3,Triton\r\n300,\"Pallas, the second\"\r\n77";
    Ecrire(Chemin("AstHNam11.dat"), noms);
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_EQ(CodesAsteroidesFichier[0], 243);
    EXPECT_EQ(CodesAsteroidesFichier[1], 238);
    EXPECT_EQ(EnteteEphemerides.Corps[0][11].Pas, 10.0f);
    EXPECT_EQ(NomsAsteroides[0], "Chiron");
    EXPECT_EQ(CodesAsteroides[1], 238);
    EXPECT_EQ(NomsAsteroides[1], "Ceres");
    EXPECT_TRUE(NomsAsteroides[2].isEmpty());   // Io is skipped
    EXPECT_TRUE(NomsAsteroides[3].isEmpty());   // an empty name
    EXPECT_TRUE(NomsAsteroides[4].isEmpty());   // Triton at the fifth pair
    EXPECT_EQ(CodesAsteroides[4], 0);
    EXPECT_EQ(NomsAsteroides[5], "Pallas, the second");
    EXPECT_EQ(CodesAsteroides[5], 300);
    EXPECT_TRUE(NomsAsteroides[6].isEmpty());   // a code without a name ends the reading

    double v = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(0, 11, -36524 + 333, v));
    EXPECT_NEAR(v, 1.0 + 0.001 * 333, 1e-6);

    EXPECT_EQ(CANEW::GetAnneeDebutEphemeride(2), 1800);
    EXPECT_EQ(CANEW::GetAnneeMinPoint(2), -4000);
    EXPECT_EQ(CANEW::GetAnneeMinPoint(3), -5000);
    EXPECT_EQ(CANEW::GetAnneeMaxPoint(2), 8000);
    EXPECT_EQ(CANEW::GetAnneeMinPoint(10), 1900);
    EXPECT_EQ(CANEW::GetAnneeMaxPoint(10), 1902);
    // No table: start and end 0, the year 2000.
    EXPECT_EQ(CANEW::GetAnneeMinPoint(7), -4000);
    CodeDemarrage = 991;
    EXPECT_EQ(CANEW::GetAnneeMinPoint(2), -13000);
    EXPECT_EQ(CANEW::GetAnneeMaxPoint(2), 17000);
}

TEST_F(FichiersEphemeridesTest, AtlantisOfTheOldNameFileIsBarred)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    Ecrire(Chemin("AstHNam11.dat"), "5,Atlantis\r\n6,Vesta\r\n");
    QFile f(Chemin("AstHNam11.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2017, 8, 9), QTime(12, 0)), QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_EQ(NomsAsteroides[0], "@");
    EXPECT_EQ(NomsAsteroides[1], "Vesta");
}

TEST_F(FichiersEphemeridesTest, ScrambledBytesRoundTrip)
{
    for (float v : {0.0f, 1.0f, -2.5f, 6.2831853f, 1e-30f}) {
        uint8_t o[4];
        ChiffreEphemerides::EcrireSimpleBrouille(v, o);
        EXPECT_EQ(ChiffreEphemerides::LireSimpleBrouille(o), v);
        float brut;
        std::memcpy(&brut, o, 4);
        if (v != 0) {
            EXPECT_NE(brut, v);
        }
    }
}

// ---- Damaged files -----------------------------------------------------------------------------

namespace {

// A sound longitude file of three planets (Sun, Mars, Jupiter) over 200 days.
QByteArray LongitudesSaines()
{
    return FichierEphemeride({{0, 0, 1, 200, LongitudeTest}, {4, 0, 1, 200, LongitudeTest},
                              {5, 0, 2, 100, LongitudeTest}}, true);
}

QByteArray OctetsAuHasard(int taille, uint32_t graine)
{
    QByteArray d(taille, 0);
    uint32_t x = graine;
    for (char& c : d) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return d;
}

QByteArray AvecSimple(QByteArray d, int enregistrement, float v)
{
    std::memcpy(d.data() + 4 * (enregistrement - 1), &v, 4);
    return d;
}

}  // namespace

TEST_F(FichiersEphemeridesTest, DamagedFilesFallBackToTheSeriesWithOneMessage)
{
    const QByteArray sain = LongitudesSaines();
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString defaut;   // what the message says is wrong
    };
    // The header of the file: 2 records, then 6 per body; Mars is the second body (records
    // 9-14: code, -, start, end, step, first record) of three.
    const QString horsFichier = QStringLiteral("body %1: its table ends after the end of the file (%2 bytes)");
    const QString nombreCorps = QStringLiteral("its number of bodies is not a whole number from 1 to 100000");
    const Cas cas[] = {
        {"cut in the middle of Mars' table", sain.left(4 * (2 + 18 + 200 + 100)),
         horsFichier.arg(2).arg(4 * (2 + 18 + 200 + 100))},
        {"cut one byte short", sain.left(sain.size() - 1), horsFichier.arg(3).arg(sain.size() - 1)},
        {"random bytes", OctetsAuHasard(sain.size(), 12345), nombreCorps},
        {"random bytes, another draw", OctetsAuHasard(sain.size(), 777), nombreCorps},
        {"header announcing 2,000,000,000 bodies", AvecSimple(sain, 1, 2e9f), nombreCorps},
        {"header announcing 1,000 bodies", AvecSimple(sain, 1, 1000),
         QStringLiteral("its header announces 1000 bodies but the file holds %1 bytes").arg(sain.size())},
        {"Mars' table said to start past the end", AvecSimple(sain, 14, 1e6f), horsFichier.arg(2).arg(sain.size())},
        {"Mars' table said to end 100,000 days later", AvecSimple(sain, 12, 100000),
         horsFichier.arg(2).arg(sain.size())},
        {"a NaN step", AvecSimple(sain, 13, std::nanf("")), QStringLiteral("body 2: its step is not a number of days")},
        {"empty", QByteArray(), QStringLiteral("too short to hold its header")},
    };
    int numero = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case in a folder of its own: a file is reported once while the program runs.
        const QString dossier = m_dossier.path() + QStringLiteral("/cas%1/").arg(++numero);
        ASSERT_TRUE(QDir().mkpath(dossier));
        DossierProgramme = dossier;
        CANEW::FermerFichiersEphemerides(0, 5);
        EnteteEphemerides = {};
        Ecrire(dossier + "Pldat.dat", Pldat());
        Ecrire(dossier + "EphLon.dat", c.octets);
        Ecrire(dossier + "EphLat.dat", FichierEphemeride({{4, 0, 1, 200, LatitudeTest}}, false));
        Messages::Enregistreur messages;
        EtatJeuEphemerides = 1;
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
        // One message, naming the file and what is wrong with it.
        EXPECT_EQ(messages.textes, QStringList{Endommage(dossier + "EphLon.dat", c.defaut)});
        // The file serves nothing: no body of it has a table, and the series take over.
        EXPECT_EQ(FichiersEphemerides[0], 0);
        EXPECT_EQ(EtatJeuEphemerides, 2);
        for (int b = 0; b < 10; ++b) EXPECT_EQ(EnteteEphemerides.Corps[0][b].Pas, 0.0f) << b;
        double v = 0;
        EXPECT_FALSE(CANEW::ValeurEphemeride(0, 4, 100, v));
        EXPECT_FALSE(CANEW::ValeurEphemeride(0, 0, 100, v));
        // The sound latitude file still serves.
        EXPECT_NE(FichiersEphemerides[1], 0);
        EXPECT_TRUE(CANEW::ValeurEphemeride(1, 4, 100, v));
        EXPECT_NEAR(v, LatitudeTest(100), 1e-6);
        // Opened again (as the positions do): no second message.
        CANEW::FermerFichiersEphemerides(0, 5);
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
        EXPECT_EQ(messages.textes.size(), 1);
    }
}

TEST_F(FichiersEphemeridesTest, SoundFilesPassTheChecks)
{
    const QByteArray sain = LongitudesSaines();
    const auto* o = reinterpret_cast<const uchar*>(sain.constData());
    EXPECT_EQ(CANEW::DefautFichierEphemeride(0, o, sain.size()), QString());
    // A body without a table (step 0) is allowed: the series serve for it.
    const QByteArray sansTable = AvecSimple(sain, 13, 0);
    EXPECT_EQ(CANEW::DefautFichierEphemeride(0, reinterpret_cast<const uchar*>(sansTable.constData()),
                                             sansTable.size()), QString());
    // The same bytes read as latitudes are not plausible (values beyond a right angle), nor the
    // plain values as distances below zero.
    EXPECT_NE(CANEW::DefautFichierEphemeride(1, o, sain.size()), QString());
    const QByteArray lat = FichierEphemeride({{4, 0, 1, 200, LatitudeTest}}, false);
    EXPECT_NE(CANEW::DefautFichierEphemeride(2, reinterpret_cast<const uchar*>(lat.constData()), lat.size()),
              QString());
    // Null and tiny inputs.
    EXPECT_NE(CANEW::DefautFichierEphemeride(0, nullptr, 0), QString());
    EXPECT_NE(CANEW::DefautFichierEphemeride(0, o, 7), QString());
}

// A file whose header is sound but one stretch of a table is damaged: it opens, and the window
// that would read the damaged values is refused with one message naming the file.
TEST_F(FichiersEphemeridesTest, DamagedStretchIsRefusedWhenReached)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    // Mars' table starts at record 2 + 18 + 200 + 1 (the Sun's 200 values first): its value of
    // day 50 is made NaN, that of day 120 a huge number.
    const int marsJour0 = 2 + 18 + 200 + 1;
    QByteArray d = AvecSimple(LongitudesSaines(), marsJour0 + 50, std::nanf(""));
    Ecrire(Chemin("EphLon.dat"), d);
    Messages::Enregistreur messages;
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    EXPECT_TRUE(messages.textes.isEmpty());
    double v = 0;
    EXPECT_TRUE(CANEW::ValeurEphemeride(0, 4, 20, v));    // far from the damage
    EXPECT_NEAR(v, LongitudeTest(20), 1e-5);
    for (double t : {48.0, 50.0, 51.6}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(CANEW::ValeurEphemeride(0, 4, t, v));
    }
    // Record 271: Mars' value of day 50.
    EXPECT_EQ(messages.textes, QStringList{Endommage(Chemin("EphLon.dat"),
                                                     QStringLiteral("record 271 is not a plausible value"))});
    EXPECT_TRUE(CANEW::ValeurEphemeride(0, 0, 50, v));    // the Sun's table is sound
    EXPECT_TRUE(CANEW::ValeurEphemeride(0, 4, 150, v));
}

// A window never loaded is not taken for one centred on Julian day 0, whatever the step: with a
// step of a million days the first date asked near that day reads the file.
TEST_F(FichiersEphemeridesTest, UnloadedWindowIsNeverReused)
{
    Ecrire(Chemin("Pldat.dat"), Pldat());
    const double debut = -2451545.0 - 2e6;
    const auto distance = [=](double t) { return 1 + (t - debut) / 1e6; };
    Ecrire(Chemin("EphDis.dat"), FichierEphemeride({{0, debut, 1e6, 6, distance}}, false));
    ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
    double v = 0;
    ASSERT_TRUE(CANEW::ValeurEphemeride(2, 0, -2451545.0, v));
    EXPECT_NEAR(v, 3.0, 1e-6);
}

}  // namespace essai_fichiers_ephemerides
