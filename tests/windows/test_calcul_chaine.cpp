// The chart calculation end to end, as the program runs it: the window services, the main window
// and the start-up with the program's own installers, then a chart command through the
// dispatcher, its parameters dialog answered as a user does (a choice clicked, then its own OK
// button), which lays out the levels, prepares the slots of the command and computes positions and
// houses. The angles and the Sun are checked
// against the IAU's standard routines (ERFA), in the tropical and in a sidereal zodiac; a derived
// chart is checked for the place the user chose for it.
#include "app/InstallationProgramme.h"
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
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#include <erfam.h>
#endif

namespace essai_calcul_chaine {

namespace {

constexpr double kSecondeArc = M_PI / (180 * 3600);

double EcartSecondes(double a, double b) { return std::fabs(std::remainder(a - b, 2 * M_PI)) / kSecondeArc; }

// The program started in a user tree of its own with the data of the build tree, as main() starts
// it: the window services the program installs, the main window (not shown) and the start-up.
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
        Programme::InstallerServicesFenetres();
        m_principale = std::make_unique<FrmPelwick>();
        FenetreDemarrage services = m_principale->ServicesDemarrage();
        ASSERT_TRUE(Demarrage::Demarrer(services));
    }
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        TerminerProgramme = nullptr;
        m_principale.reset();
        for (auto& f : GestionCarte::FenetresCarte) f = nullptr;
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

    // A chart command chosen in the Natal menu. Its parameters dialog comes up; `choisir` acts in
    // it as the user does (nothing: the choices as they stand), then `cliquer` clicks its own "&Ok"
    // button (by default with the mouse). The dialog must come up exactly once.
    static void Lancer(int16_t commande, const std::function<void(QDialog&)>& choisir = {},
                       const std::function<void(QPushButton&)>& cliquer = {})
    {
        int vus = 0;
        QPointer<QDialog> dernier;
        QTimer utilisateur;
        QObject::connect(&utilisateur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d == dernier) return;
            dernier = d;
            ++vus;
            ASSERT_EQ(d->objectName(), QStringLiteral("FrmPostMenu"));
            if (choisir) choisir(*d);
            QPushButton* ok = nullptr;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Ok") && b->isVisible() && b->isEnabled()) ok = b;
            ASSERT_NE(ok, nullptr) << "no OK button in the chart parameters";
            if (cliquer) cliquer(*ok);
            else QTest::mouseClick(ok, Qt::LeftButton);
        });
        utilisateur.start(10);
        CommandeCourante = commande;
        GroupeMenu = 1;
        QString libelle = QStringLiteral("Calcul");
        AS::DispatcherCommande(libelle);
        GroupeMenu = 0;
        EXPECT_EQ(vus, 1) << "parameters dialogs shown for command " << commande;
    }

    // Clicks the option of the dialog whose caption holds `texte`.
    static void Cocher(QDialog& d, const QString& texte)
    {
        for (QRadioButton* b : d.findChildren<QRadioButton*>())
            if (b->isVisible() && b->text().contains(texte)) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                ASSERT_TRUE(b->isChecked()) << qPrintable(b->text());
                return;
            }
        FAIL() << "no option " << qPrintable(texte);
    }

    QTemporaryDir m_racine;
    std::unique_ptr<FrmPelwick> m_principale;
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
    // chart parameters let the user choose (the option of the natal place, ticked first): the
    // derived slot takes the date of the second chart and the place of the natal one.
    Saisir(0, 2438835.0625, 2.3522, 48.8566, QStringLiteral("Paris"));
    Saisir(1, 2460482.6354, -74.006, 40.7128, QStringLiteral("New York"));
    PaysSlot[0] = QStringLiteral("France");
    Lancer(71, [](QDialog& d) { Cocher(d, QStringLiteral("Paris")); });
    EXPECT_EQ(ChoixLieuSlot[1], 1);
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
    Lancer(71, [](QDialog& d) { Cocher(d, QStringLiteral("New York")); });
    EXPECT_EQ(ChoixLieuSlot[1], 0);
    EXPECT_EQ(VilleSlot[2], QStringLiteral("New York"));
    EXPECT_EQ(LatitudeLieuSlot[2], LatitudeLieuSlot[1]);
}

TEST_F(CalculChaine, AClickOnOkAsTheSecondTicksClosesTheParameters)
{
    // The user clicks OK in the chart parameters just as the chart windows' once-a-second timer
    // fires: the press and the release wait in the queue while the tick runs, then the dialog's
    // loop delivers them and the chart is computed. (The tick used to pump them through the
    // computation's input filter, which dropped them: the dialog stayed up.)
    Saisir(0, 2438835.0625, 2.3522, 48.8566, QStringLiteral("Paris"));
    ThemeCalculeSlot.fill(false);
    Lancer(78, {}, [](QPushButton& ok) {
        const QPoint centre = ok.rect().center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                &ok, new QMouseEvent(t, centre, ok.mapToGlobal(centre), Qt::LeftButton,
                                     t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        GestionCarte::TickSeconde();
        QCoreApplication::processEvents();
        if (ok.window()->isVisible()) {
            ADD_FAILURE() << "the click on OK was lost in the tick";
            static_cast<QDialog*>(ok.window())->reject();
        }
    });
    EXPECT_TRUE(ThemeCalculeSlot[0]);
}

TEST_F(CalculChaine, BusyWindowShowsTheCalculationItIsWaitingFor)
{
    // A chart from the menu: the chart window's busy band comes up with the drawing, shows the
    // caption "Calcul" and its bar at a fifth of its width while the chart is computed, and is
    // gone once the command has run.
    struct Vue {
        QString legende;
        int barre, largeur;
        bool libelle;
    };
    // What a busy window showed at each move of its bar (its caption and label are set first).
    struct Temoin : QObject {
        std::vector<Vue> vues;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* f = qobject_cast<FrmShape*>(o ? o->parent() : nullptr);
            if (f && o == f->Shape1 && e->type() == QEvent::Resize)
                vues.push_back({f->windowTitle(), f->Shape1->width(), f->width(), f->Lib->isVisible()});
            return false;
        }
    } temoin;
    QCoreApplication::instance()->installEventFilter(&temoin);
    Saisir(0, 2438835.0625, 2.3522, 48.8566, QStringLiteral("Paris"));
    Lancer(78);
    QCoreApplication::instance()->removeEventFilter(&temoin);
    ASSERT_NE(GestionCarte::FenetresCarte[0], nullptr);
    QStringList vues;
    for (const Vue& v : temoin.vues) vues << QStringLiteral("%1 %2/%3").arg(v.legende).arg(v.barre).arg(v.largeur);
    const auto calcul = std::find_if(temoin.vues.begin(), temoin.vues.end(),
                                     [](const Vue& v) { return v.legende == QStringLiteral("Calcul"); });
    ASSERT_NE(calcul, temoin.vues.end()) << vues.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(calcul->barre, BarreAttente::LargeurBarre(0.2, calcul->largeur));
    EXPECT_GT(calcul->barre, 0);
    EXPECT_FALSE(calcul->libelle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmShape*>(w)) { EXPECT_FALSE(f->isVisible()) << qPrintable(f->windowTitle()); }
}

}  // namespace

}  // namespace essai_calcul_chaine
