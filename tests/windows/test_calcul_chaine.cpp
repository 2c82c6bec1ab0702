// The chart calculation end to end, as the program runs it: the start-up with its own installers
// (no window), then a chart command through the dispatcher, which lays out the levels, prepares
// the slots of the command and computes positions and houses. The angles and the Sun are checked
// against the IAU's standard routines (ERFA), in the tropical and in a sidereal zodiac; a derived
// chart is checked for the place the user chose for it.
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#include <erfam.h>
#endif

namespace {

constexpr double kSecondeArc = M_PI / (180 * 3600);

double EcartSecondes(double a, double b) { return std::fabs(std::remainder(a - b, 2 * M_PI)) / kSecondeArc; }

// The program started in a user tree of its own with the data of the build tree, as main() starts
// it but without windows: every installer of the start-up has run.
class CalculChaine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_racine.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_racine.path() + QStringLiteral("/config"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmor11-tests"));
        LigneCommande.clear();
        CodeDemarrage = 0;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        const QString temp = m_racine.path() + QStringLiteral("/tmp/Velmor11-test");
        ASSERT_TRUE(QDir().mkpath(temp));
        AS1632::InitDossiers(m_racine.path() + QStringLiteral("/Documents"), m_racine.path() + QStringLiteral("/data"),
                             m_racine.path() + QStringLiteral("/local/Velmor11"), temp);
        Surfaces.fenetre = {};
        FenetreDemarrage f;
        ASSERT_TRUE(Demarrage::Demarrer(f));
    }
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        TerminerProgramme = nullptr;
    }

    // A birth entered into an entry slot: a moment in universal time and a place.
    static void Saisir(int16_t slot, double jd, double longitude, double latitude, const QString& ville)
    {
        const auto s = size_t(slot);
        JourJulienSlot[s] = jd - 2451545.0;
        JourSaisiSlot[s] = JourJulienSlot[s];
        LongitudeLieuSlot[s] = float(longitude);
        LatitudeLieuSlot[s] = float(latitude);
        SansHeureSlot[s] = 0;
        VilleSlot[s] = ville;
        PaysSlot[s].clear();
        ZoneSlot[s].clear();
    }

    // A chart command chosen in the Natal menu, the chart parameters accepted.
    static void Lancer(int16_t commande)
    {
        CommandeCourante = commande;
        GroupeMenu = 1;
        QString libelle = QStringLiteral("Calcul");
        AS::DispatcherCommande(libelle);
        GroupeMenu = 0;
    }

    QTemporaryDir m_racine;
};

#ifdef VELMOR_AVEC_ERFA

// The Ascendant and the MC of a moment and place from ERFA: the apparent sidereal time of the
// IAU 1982/1994 resolutions (eraGst94; the 2006 one departs from it by up to 1.2" by 2400), the
// true obliquity of IAU 2006/2000A (eraObl06 + eraNut06a), and the textbook formulas (Meeus,
// Astronomical Algorithms, 2nd ed., ch. 13 and 14): tan MC = tan RAMC / cos e, and the Ascendant
// atan2(cos RAMC, -(sin RAMC cos e + tan phi sin e)). A latitude is made geocentric (eraGd2gc,
// WGS84) when the options ask the houses to take the geocentric one.
struct Angles {
    double ascendant = 0, mc = 0;
};
Angles AnglesErfa(double jd, double longitude, double latitude)
{
    const double jour = jd - 2451545.0;
    double dpsi = 0, deps = 0;
    eraNut06a(2451545.0, jour, &dpsi, &deps);
    const double e = eraObl06(2451545.0, jour) + deps;
    double phi = latitude * ERFA_DD2R;
    if (OptInt[216] == 1) {
        double xyz[3];
        eraGd2gc(ERFA_WGS84, 0, phi, 0, xyz);
        phi = std::atan2(xyz[2], std::hypot(xyz[0], xyz[1]));
    }
    const double ramc = eraGst94(2451545.0, jour) + longitude * ERFA_DD2R;
    Angles a;
    a.mc = eraAnp(std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(e)));
    a.ascendant = eraAnp(std::atan2(std::cos(ramc), -(std::sin(ramc) * std::cos(e) + std::tan(phi) * std::sin(e))));
    return a;
}

// The Sun's apparent longitude (true equinox and ecliptic of date) at a terrestrial time: the
// geocentric Sun of eraEpv00 turned to the true equator and equinox of date (eraPnm06a), then to
// the ecliptic of the true obliquity, less the aberration with the light time, 20.4898" / R
// (Meeus, ch. 25).
double SoleilErfa(double jdTT)
{
    double pvh[2][3], pvb[2][3];
    eraEpv00(2451545.0, jdTT - 2451545.0, pvh, pvb);
    double s[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    const double r = eraPm(s);
    double rnpb[3][3];
    eraPnm06a(2451545.0, jdTT - 2451545.0, rnpb);
    double v[3];
    eraRxp(rnpb, s, v);
    double dpsi = 0, deps = 0;
    eraNut06a(2451545.0, jdTT - 2451545.0, &dpsi, &deps);
    const double e = eraObl06(2451545.0, jdTT - 2451545.0) + deps;
    const double lambda = std::atan2(v[1] * std::cos(e) + v[2] * std::sin(e), v[0]);
    return eraAnp(lambda - 20.4898 * kSecondeArc / r);
}

struct CasTheme {
    const char* nom;
    double jd;          // universal time
    double longitude;   // degrees, east positive
    double latitude;    // degrees, north positive
    double orbeSoleil;  // arcseconds: 1 where the shipped ephemeris files reach (up to 2209),
                        // 7 beyond, where the Sun comes from the series (6.1" seen in 2275)
};

// Moments over 1800-2400 (the nutation in longitude goes through its whole range of about
// +-17") and places on both sides of the equator and of Greenwich.
constexpr CasTheme kCas[] = {
    {"Paris 1801", 2378935.75, 2.3522, 48.8566, 1},
    {"Washington 1899", 2415326.4375, -77.0656, 38.9214, 1},
    {"Sydney 1936", 2428520.0, 151.2093, -33.8688, 1},
    {"Quito 1965", 2438835.0625, -78.4678, -0.1807, 1},
    {"Londres 2000", 2451545.0, -0.1276, 51.5072, 1},
    {"Tokyo 2024", 2460482.6354, 139.6917, 35.6895, 1},
    {"Le Cap 2150", 2506561.25, 18.4241, -33.9249, 1},
    {"Bordeaux 2275", 2552209.9, -0.5792, 44.8378, 7},
    {"Honolulu 2399", 2597602.40625, -157.8583, 21.3069, 7},
};

TEST_F(CalculChaine, NatalChartAnglesAndSunMatchTheStandardRoutines)
{
    double pireAngle = 0, pireSoleil = 0;
    for (const CasTheme& c : kCas) {
        SCOPED_TRACE(c.nom);
        Saisir(0, c.jd, c.longitude, c.latitude, QString::fromLatin1(c.nom));
        ThemeCalculeSlot.fill(false);
        Lancer(78);
        ASSERT_TRUE(ThemeCalculeSlot[0]);
        ASSERT_NEAR(JourJulienSlot[0], c.jd - 2451545.0, 1e-9);
        ASSERT_FALSE(GestionOptions::ZodiaqueSideralActif(0));

        const Angles a = AnglesErfa(c.jd, c.longitude, c.latitude);
        const double asc = EcartSecondes(CuspesTropicalesSlot[0][12], a.ascendant);
        const double mc = EcartSecondes(CuspesTropicalesSlot[0][13] + M_PI, a.mc);
        EXPECT_LT(asc, 1.0) << "Ascendant " << CuspesTropicalesSlot[0][12] << " expected " << a.ascendant;
        EXPECT_LT(mc, 1.0) << "MC " << CuspesTropicalesSlot[0][13] + M_PI << " expected " << a.mc;
        // The angle points the chart shows are those cusps.
        EXPECT_LT(EcartSecondes(LongitudeTropicalePoint[0][20], a.ascendant), 1.0);
        EXPECT_LT(EcartSecondes(LongitudeTropicalePoint[0][19], a.mc), 1.0);
        pireAngle = std::max({pireAngle, asc, mc});

        // The Sun, apparent: its nutation counted once. The terrestrial time is the chart's own
        // (its delta T is tested with the time scales).
        const double soleil = EcartSecondes(LongitudeTropicalePoint[0][0], SoleilErfa(c.jd + DeltaTSlot[0]));
        EXPECT_LT(soleil, c.orbeSoleil) << "Sun " << LongitudeTropicalePoint[0][0];
        pireSoleil = std::max(pireSoleil, soleil);
    }
    RecordProperty("worst_angle_arcsec", std::to_string(pireAngle));
    RecordProperty("worst_sun_arcsec", std::to_string(pireSoleil));
}

TEST_F(CalculChaine, SiderealChartTakesOneOffsetForAnglesAndPlanets)
{
    // A sidereal zodiac, its offset without (81 = 0) and with (81 = 1) the nutation: the angles
    // stay the tropical ones of the standard routines, and cusps and planets of the chart's zodiac
    // are their tropical longitudes less one and the same offset.
    const CasTheme& c = kCas[5];
    Saisir(0, c.jd, c.longitude, c.latitude, QString::fromLatin1(c.nom));
    for (int16_t avecNutation : {0, 1}) {
        SCOPED_TRACE(avecNutation);
        OptInt[6] = 4;
        OptInt[81] = avecNutation;
        ZodiaquesNiveaux = {-2, -2, -2};
        Lancer(78);
        ASSERT_TRUE(GestionOptions::ZodiaqueSideralActif(0));
        const Angles a = AnglesErfa(c.jd, c.longitude, c.latitude);
        EXPECT_LT(EcartSecondes(CuspesTropicalesSlot[0][12], a.ascendant), 1.0);
        EXPECT_LT(EcartSecondes(CuspesTropicalesSlot[0][13] + M_PI, a.mc), 1.0);
        const double offset = AyanamsaSlot[0] + (avecNutation == 1 ? double(NutationSlot[0]) : 0.0);
        EXPECT_GT(std::fabs(offset), 20 * ERFA_DD2R);
        for (int i : {0, 3, 9, 12, 13}) {
            SCOPED_TRACE(i);
            EXPECT_LT(EcartSecondes(CuspesSlot[0][i], CuspesTropicalesSlot[0][i] - offset), 1e-3);
        }
        for (int p : {0, 1, 5, 19, 20}) {
            SCOPED_TRACE(p);
            EXPECT_LT(EcartSecondes(LongitudePoint[0][p], LongitudeTropicalePoint[0][p] - offset), 1e-3);
        }
        EXPECT_LT(EcartSecondes(LongitudeTropicalePoint[0][0], SoleilErfa(c.jd + DeltaTSlot[0])), c.orbeSoleil);
    }
}

#endif

TEST_F(CalculChaine, DerivedChartTakesThePlaceChosenForIt)
{
    // Secondary directions for a date lived in New York, computed for the natal place as the
    // chart parameters let the user choose ("natal place" for the second level): the derived
    // slot takes the date of the second chart and the place of the natal one.
    Saisir(0, 2438835.0625, 2.3522, 48.8566, QStringLiteral("Paris"));
    Saisir(1, 2460482.6354, -74.006, 40.7128, QStringLiteral("New York"));
    PaysSlot[0] = QStringLiteral("France");
    ChoixLieuSlot[1] = 1;
    Lancer(71);
    EXPECT_EQ(VilleSlot[2], QStringLiteral("Paris"));
    EXPECT_EQ(PaysSlot[2], QStringLiteral("France"));
    EXPECT_EQ(LatitudeLieuSlot[2], LatitudeLieuSlot[0]);
    EXPECT_EQ(LongitudeLieuSlot[2], LongitudeLieuSlot[0]);
    // The entered day of the derived slot is the second chart's day, which the time key turned
    // into the progressed date: about 59 days (years) after the birth.
    EXPECT_EQ(JourSaisiSlot[2], JourJulienSlot[1]);
    EXPECT_NEAR(JourJulienSlot[2] - JourJulienSlot[0], (2460482.6354 - 2438835.0625) / 365.2422, 1.0);
    EXPECT_TRUE(ThemeCalculeSlot[2]);

    // With the second chart's own place chosen, the derived slot takes it.
    ChoixLieuSlot[1] = 0;
    Lancer(71);
    EXPECT_EQ(VilleSlot[2], QStringLiteral("New York"));
    EXPECT_EQ(LatitudeLieuSlot[2], LatitudeLieuSlot[1]);
}

TEST_F(CalculChaine, BusyWindowShowsTheCalculationItIsWaitingFor)
{
    // The shared dialogs' windows as main() installs them; the busy window is up when the chart
    // is computed: its caption becomes "Calcul" and its bar a fifth of its width.
    const ServicesDialoguesCommuns garde = ServicesDialogues;
    DialoguesCommunsFenetres::Installer();
    ServicesDialogues.AfficherAttente(QStringLiteral("Velmor 11"), QStringLiteral("..."), 0.1);
    FrmShape* attente = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmShape*>(w); f && f->isVisible()) attente = f;
    ASSERT_NE(attente, nullptr);
    Saisir(0, 2438835.0625, 2.3522, 48.8566, QStringLiteral("Paris"));
    Lancer(78);
    EXPECT_EQ(attente->windowTitle(), QStringLiteral("Calcul"));
    EXPECT_EQ(attente->Shape1->width(), BarreAttente::LargeurBarre(0.2, attente->width()));
    EXPECT_GT(attente->Shape1->width(), 0);
    EXPECT_FALSE(attente->Lib->isVisible());
    ServicesDialogues.FermerAttente();
    delete attente;
    // Without a busy window up, computing a chart opens none.
    Lancer(78);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<FrmShape*>(w), nullptr);
    ServicesDialogues = garde;
}

}  // namespace
