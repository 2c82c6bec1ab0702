// The tools palette as a user meets it in the real program, offscreen: the palette beside the
// natal chart, a Shift-click on the day steps the chart by exactly one day (the positions of the
// refreshed chart equal those of a chart entered at that moment in another run), a date typed
// into the input box in each of the six date orders, a right click on the past button, and the
// animation of the slow planets that runs step by step, stops on Escape and is stopped by an
// entry of chart data.
#include "ProgrammeEssai.h"
#include "help/forms/FenetreAide.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "shell/SequenceDemarrage.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/RegKeys.h"
#include "core/Restaurer.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "charts/forms/FrmSaisie9.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "shell/Dispatch.h"
#include "shell/PostMenu.h"
#include "palette/Animation.h"
#include "panels/EtatPanneaux.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/FrmRevaruOld.h"
#include "palette/forms/InstallationPalette.h"
#include "windows/FenetresCarte.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QHelpEvent>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>
#include <array>
#include <map>
#include <cmath>
#include <functional>
#include <optional>
#include <QAction>
#include "core/LigneCommande.h"

namespace essai_palette_outils {

namespace {

const QString kLigne15 = QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,");
const QString kLigne16 = QStringLiteral("Essai,1990061612.30,002E2100,48N5200,France,Paris,UT,M.,,,,");

// The tropical longitudes of the Sun to Pluto (points 0 to 9) of slot 0, in degrees.
std::array<double, 10> Positions()
{
    std::array<double, 10> p{};
    for (size_t i = 0; i < p.size(); ++i) p[i] = LongitudeTropicalePoint[0][i] * 180.0 / M_PI;
    return p;
}

QString Ligne(FrmRevaruNew* p, int ligne)
{
    QStringList l;
    for (int f = 0; f <= 5; ++f) l << p->LibDat[size_t(ligne * 11 + f)]->text();
    return l.join(u' ');
}

// A chart command run with its settings dialogs accepted as they stand.
void CommandeAcceptee(int16_t commande)
{
    QTimer ok;
    QObject::connect(&ok, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) d->accept();
    });
    ok.start(20);
    CommandeCourante = commande;
    GroupeMenu = 0;
    QString libelle;
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
}

// F1 pressed on a control: the help window's page and its message ("" when no help window
// shows); the window is closed again.
QString SujetF1(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_F1);
    QApplication::processEvents();
    FenetreAide* a = FenetreAide::Ouverte();
    if (!a || !a->isVisible()) return QString();
    const QString page = QFileInfo(a->Navigateur()->source().toLocalFile()).fileName();
    const QString message = a->Message()->isVisible() ? a->Message()->text() : QString();
    a->close();
    return page + u'|' + message;
}

// Whether what F1 showed is topic `sujet`: its page (`pageAide`, or the number's own), or the
// contents with the message naming the topic when its page is not shipped.
bool EstSujet(const QString& vu, int sujet, const char* pageAide = nullptr)
{
    const QString page = (pageAide ? QString::fromLatin1(pageAide) : QString::number(sujet)) + QStringLiteral(".htm");
    const QString manque = Ressources::TexteParametres(8966, {QStringLiteral("|1"), QString::number(sujet)});
    return vu == page + u'|' || vu.endsWith(u'|' + manque);
}

}  // namespace

// The program's file settings and date order live in globals that outlast a run: the next test
// of the process starts from the program's own first-start state, not from this one's.
class PaletteOutilsEssai : public ProgrammeEssai {
protected:
    void TearDown() override
    {
        Fichiers.fill(QString());
        OrdreDate = QStringLiteral("JMA");
        ProgrammeEssai::TearDown();
    }
    // The program started on the chart of 15 June 1990, the natal chart shown, then `pendant` with
    // the tabbed palette beside it.
    void AvecPalette(const std::function<void(FrmRevaruNew&)>& pendant)
    {
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                FrmRevaruNew* p = PaletteOutils::Fenetre();
                ASSERT_NE(p, nullptr);
                pendant(*p);
            },
            [] { ThemeDuDemarrage(kLigne15); });
    }
    // The same run with the slow planets' chart (104) shown from the natal chart, then `pendant`
    // with its palette.
    void AvecPlanetesLentes(const std::function<void(FrmRevaruNew&)>& pendant)
    {
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                CommandeAcceptee(104);
                ASSERT_EQ(CommandeCarte, 104);
                FrmRevaruNew* p = PaletteOutils::Fenetre();
                ASSERT_NE(p, nullptr);
                pendant(*p);
            },
            [] { ThemeDuDemarrage(kLigne15); });
    }
};

TEST_F(PaletteOutilsEssai, AShiftClickOnTheDayStepsTheNatalChartByOneDay)
{
    std::array<double, 10> avantPas{}, apresPas{}, reference{};
    double jourApres = 0;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(p->Tab1->tabText(0).left(3), QStringLiteral("1) "));
            // The natal line shows the chart's moment in UT.
            EXPECT_EQ(Ligne(p, 0), QStringLiteral("15 6 1990 12 30 0"));
            const double avant = JourJulienSlot[0];
            avantPas = Positions();
            QTest::mouseClick(p->LibDat[0], Qt::LeftButton, Qt::ShiftModifier);
            EXPECT_EQ(Ligne(p, 0), QStringLiteral("16 6 1990 12 30 0"));
            // One day, to the precision of the chart line's time (single precision: milliseconds).
            EXPECT_NEAR(JourJulienSlot[0] - avant, 1.0, 1e-7);
            // The refresh computes and draws the chart of the new moment.
            p->CmdReaff->click();
            QApplication::processEvents();
            jourApres = JourJulienSlot[0];
            apresPas = Positions();
            EXPECT_EQ(Ligne(p, 0), QStringLiteral("16 6 1990 12 30 0"));
        },
        [] { ThemeDuDemarrage(kLigne15); });
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            EXPECT_NEAR(JourJulienSlot[0], jourApres, 1e-7);
            reference = Positions();
        },
        [] { ThemeDuDemarrage(kLigne16); });
    // The same moment to a few milliseconds: the same positions to 0.04 arc seconds.
    for (size_t i = 0; i < reference.size(); ++i) EXPECT_NEAR(apresPas[i], reference[i], 1e-5) << i;
    // The Moon moved some 12 to 15 degrees in that day: the chart was really computed again.
    const double lune = std::fmod(apresPas[1] - avantPas[1] + 720.0, 360.0);
    EXPECT_GT(lune, 11.0);
    EXPECT_LT(lune, 16.0);
}

struct CasOrdre {
    const char* ordre;
    int champ;
    const char* texte;
};

TEST_F(PaletteOutilsEssai, ADateTypedInTheInputBoxFollowsEachDateOrder)
{
    const CasOrdre cas[] = {
        {"JMA", 0, "14.7.1989"}, {"MJA", 1, "7.14.1989"}, {"JAM", 0, "14.1989.7"},
        {"AJM", 2, "1989.14.7"}, {"AMJ", 2, "1989.7.14"}, {"MAJ", 1, "7.1989.14"},
    };
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            for (const CasOrdre& c : cas) {
                SCOPED_TRACE(c.ordre);
                OrdreDate = QString::fromLatin1(c.ordre);
                p->DisposerChampsDate();
                // The first date field on screen is the one clicked.
                QLabel* premier = p->LibDat[size_t(c.champ)];
                for (int f = 0; f < 3; ++f) EXPECT_LE(premier->x(), p->LibDat[size_t(f)]->x());
                const QString texte = QString::fromLatin1(c.texte);
                Veilleur veilleur({{QStringLiteral("InpBox"), [texte](QWidget* w) {
                                        auto* b = static_cast<InpBox*>(w);
                                        b->Txt1->setText(texte);
                                        b->CmdOk->click();
                                    }}});
                QTest::mouseClick(premier, Qt::LeftButton);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
                EXPECT_EQ(Ligne(p, 0), QStringLiteral("14 7 1989 12 30 0"));
                // 14 July 1989 12:30 UT: Julian day 2447722.0208333 (USNO converter).
                EXPECT_NEAR(JourJulienSlot[0] + 2451545.0, 2447721.5 + 12.5 / 24.0, 1e-6);
                JourJulienSlot[0] = GestionDate::JourJ2000(0, 15.f, 6.f, 1990.f) + 12.5 / 24.0;
                GestionRevaru::MajPaletteCartes();
            }
            OrdreDate = QStringLiteral("JMA");
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

TEST_F(PaletteOutilsEssai, TheSlowPlanetsAnimateStepByStepAndStopOnEscape)
{
    AvecPlanetesLentes([&](FrmRevaruNew& palette) {
        FrmRevaruNew* p = &palette;
        // The palette's time advance set up for the animation: 10 days a step, the box shown.
        EXPECT_TRUE(p->ChkAvceTps->isVisible() || Palette.ChkAvceTpsVisible);
        EXPECT_EQ(p->TxtAvceTps->text(), QStringLiteral("10"));
        OptInt[50] = 1;
        const int depart = HOR::PasAnimes();
        const double date0 = JourJulienSlot[2];
        p->ChkAvceTps->click();
        EXPECT_TRUE(MemoAvanceTemps.CaseCochee);
        // One step a second (the interval setting of 1 s); a loaded machine may take longer.
        for (int i = 0; i < 1000 && HOR::PasAnimes() < depart + 3; ++i) QTest::qWait(20);
        ASSERT_GE(HOR::PasAnimes(), depart + 3);
        EXPECT_NE(JourJulienSlot[2], date0);
        // Escape on the palette stops it: no step more.
        QTest::keyClick(p, Qt::Key_Escape);
        QTest::qWait(1200);
        const int arret = HOR::PasAnimes();
        EXPECT_FALSE(MemoAvanceTemps.CaseCochee);
        EXPECT_FALSE(p->ChkAvceTps->isChecked());
        // The chart windows' timer is back at its rest interval.
        if (QTimer* t = GestionCarte::MinuterieFenetres()) { EXPECT_EQ(t->interval(), 1000); }
        QTest::qWait(1500);
        EXPECT_EQ(HOR::PasAnimes(), arret);
    });
}

// An entry of chart data opened while the slow planets animate stops the animation before its
// form comes up: the animation state is back to its start, so that its next step starts again from
// the data entered, and the automatic advance is off; the palette's box is left as the user ticked
// it. While the user types, the chart windows' clock ticks on: no step is drawn behind the form
// and the animation stays stopped until it closes. The entry comes from the chart parameters
// dialog's "Change chart data" (which does not pass through the menus, a command running the
// while) and from a window that runs no command.
TEST_F(PaletteOutilsEssai, AnEntryOfChartDataStopsARunningAnimation)
{
    for (const bool dansCommande : {true, false}) {
        SCOPED_TRACE(dansCommande ? "from a command's dialog" : "outside any command");
        AvecPlanetesLentes([&](FrmRevaruNew& palette) {
            FrmRevaruNew* p = &palette;
            OptInt[50] = 1;
            const int depart = HOR::PasAnimes();
            p->ChkAvceTps->click();
            for (int i = 0; i < 1000 && HOR::PasAnimes() < depart + 1; ++i) QTest::qWait(20);
            ASSERT_GE(HOR::PasAnimes(), depart + 1);
            ASSERT_TRUE(MemoAvanceTemps.CaseCochee);
            ASSERT_NE(EtatAnimation, 0);
            QTimer* horloge = GestionCarte::MinuterieFenetres();
            ASSERT_NE(horloge, nullptr);
            struct Etat {
                bool avance = true;
                int16_t animation = -1;
                int pas = -1;
                static Etat Lire() { return {MemoAvanceTemps.CaseCochee, EtatAnimation, HOR::PasDessines()}; }
            };
            bool vue = false;
            Etat aLaSaisie, aLaFermeture;
            SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
                vue = true;
                aLaSaisie = Etat::Lire();
                // The form is closed on the clock's next tick, once that tick has been handled
                // (the tick's own handler was connected first): however long the machine takes,
                // one tick falls while the form is up.
                QObject::connect(horloge, &QTimer::timeout, &f, [&f, &aLaFermeture] {
                    if (!f.isVisible()) return;
                    aLaFermeture = Etat::Lire();
                    f.reject();
                });
            };
            ASSERT_TRUE(ServicesParametres.SaisirDonnees);
            {
                std::optional<AS::GardeCommande> commande;
                if (dansCommande) commande.emplace();
                ServicesParametres.SaisirDonnees();
            }
            SaisieFenetres::AvantAffichage = nullptr;
            ASSERT_TRUE(vue);
            EXPECT_FALSE(aLaSaisie.avance);
            EXPECT_EQ(aLaSaisie.animation, 0);
            EXPECT_FALSE(aLaFermeture.avance);
            EXPECT_EQ(aLaFermeture.animation, 0);
            EXPECT_EQ(aLaFermeture.pas, aLaSaisie.pas);
            EXPECT_TRUE(p->ChkAvceTps->isChecked());
            // The animation is stopped for good with Escape.
            QTest::keyClick(p, Qt::Key_Escape);
        });
    }
}

TEST_F(PaletteOutilsEssai, ARightClickOnThePastButtonStepsBackByTheTypedStep)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            CommandeAcceptee(74);   // transits over the natal chart
            ASSERT_EQ(CommandeCarte, 74);
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            QPushButton* passe = nullptr;
            for (size_t b = 0; b < p->ButO.size(); ++b)
                if (p->CommandeBouton[b] == 174) passe = p->ButO[b];
            ASSERT_NE(passe, nullptr);
            ASSERT_TRUE(passe->isEnabled());
            p->TxtAvceTps->setText(QStringLiteral("3"));
            Palette.TxtAvceTps = QStringLiteral("3");
            const double avant = JourJulienCalculSlot[2];
            QTest::mouseClick(passe, Qt::RightButton);
            QApplication::processEvents();
            EXPECT_NEAR(JourJulienCalculSlot[2] - avant, -3.0, 1e-9);
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

TEST_F(PaletteOutilsEssai, TheValueMenuOfTheDayListsTheDaysOfTheLinesMonth)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            struct Cas {
                int annee;
                int articles;
            } const cas[] = {{2000, 29}, {1900, 28}, {2024, 29}, {2023, 28}};
            for (const Cas& c : cas) {
                SCOPED_TRACE(c.annee);
                JourJulienSlot[0] = GestionDate::JourJ2000(0, 10.f, 2.f, float(c.annee)) + 0.5;
                CalendrierSlot[0] = 0;
                GestionRevaru::MajPaletteCartes();
                int articles = -1;
                QTimer::singleShot(300, [&] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu) return;
                    articles = int(menu->actions().size());
                    menu->setActiveAction(menu->actions().at(articles - 1));
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                QTest::mouseClick(p->LibDat[0], Qt::RightButton);
                QTest::qWait(50);
                EXPECT_EQ(articles, c.articles);
                // The last day chosen: the line and the slot take it.
                EXPECT_EQ(Ligne(p, 0), QStringLiteral("%1 2 %2 12 0 0").arg(c.articles).arg(c.annee));
            }
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// A right click on a redisplay button opens the chart's background menu, as the chart does.
TEST_F(PaletteOutilsEssai, ARightClickOnARedisplayButtonOpensTheBackgroundMenu)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            QPushButton* niveau1 = nullptr;
            for (size_t b = 0; b < p->ButO.size(); ++b)
                if (p->CommandeBouton[b] == 128) niveau1 = p->ButO[b];
            ASSERT_NE(niveau1, nullptr);
            ASSERT_TRUE(niveau1->isEnabled());
            int articles = -1;
            QTimer::singleShot(300, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    articles = 0;
                    for (QAction* a : menu->actions())
                        if (a->isVisible() && !a->isSeparator()) ++articles;
                    menu->close();
                }
            });
            QTest::mouseClick(niveau1, Qt::RightButton);
            QTest::qWait(500);
            EXPECT_GT(articles, 1);
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The layout switch: the older palette shows the same lines, the choice is written at once into
// the file settings (slot 59 of Fichiers.dat) and chosen again at the next start.
// A click on page 3's icon steps its colour style; the coloured style paints the buttons in runs
// (worked by hand from the runs' start colours and steps: button 0 yellow, button 40 starts at
// red 255, green 255, blue 30 and the next button adds 30 to blue); the page takes its light
// green, the plain style the system face again.
TEST_F(PaletteOutilsEssai, ThePageIconStepsTheColourStyleAndTheColouredStylePaintsRuns)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            const int32_t garde = OptCouleur[113];
            OptCouleur[113] = -1;
            p->ImgLogo[3]->click();
            EXPECT_EQ(OptCouleur[113], 0);
            EXPECT_TRUE(p->ButO[0]->styleSheet().contains(QStringLiteral("rgb(255,255,0)")))
                << p->ButO[0]->styleSheet().toStdString();
            EXPECT_TRUE(p->ButO[40]->styleSheet().contains(QStringLiteral("rgb(255,255,30)")))
                << p->ButO[40]->styleSheet().toStdString();
            EXPECT_TRUE(p->ButO[41]->styleSheet().contains(QStringLiteral("rgb(255,255,60)")));
            EXPECT_TRUE(p->CadTab[3]->styleSheet().contains(QStringLiteral("background-color")));
            p->ImgLogo[3]->click();
            EXPECT_EQ(OptCouleur[113], 1);
            EXPECT_TRUE(p->ButO[40]->styleSheet().isEmpty());
            OptCouleur[113] = garde;
            // Page 1 in the coloured style: the third line's longitude minutes (field 7) in
            // red 159, green 255 (170 + 7 x 14, stopped at 255), blue 255.
            const int32_t garde1 = OptCouleur[111];
            OptCouleur[111] = -1;
            p->ImgLogo[1]->click();
            EXPECT_TRUE(p->LibDat[2 * 11 + 7]->styleSheet().contains(QStringLiteral("rgb(159,255,255)")))
                << p->LibDat[2 * 11 + 7]->styleSheet().toStdString();
            // The natal line's title in its first colour halved (255, 128, 0 -> 128, 64, 0), the UT
            // label dark red, the unit labels on blue lightened by 9 (227, 227, 255).
            EXPECT_EQ(p->LibDatTit[0]->styleSheet(), QStringLiteral("color: rgb(128,64,0);"));
            EXPECT_EQ(p->LabTU->styleSheet(), QStringLiteral("color: rgb(192,0,0);"));
            EXPECT_EQ(p->LabO[0]->styleSheet(), QStringLiteral("background-color: rgb(227,227,255);"));
            OptCouleur[111] = garde1;
            p->RedessinerPalette();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The tint style builds on the window background brought to a middle lightness: a dark
// background is lightened (by 3 under a lightness of 64, by 2 under 128), a middle one kept, a
// light one darkened by 0.75. Expected page colours worked by hand from the lightening rule
// 255 - (255 - c) / factor, c the component: black -> 255 - 255 / 3 = 170; grey 101 (lightness
// 101) -> 255 - 154 / 2 = 178; grey 150 kept; grey 225 -> 255 - 30 / 0.75 = 215.
TEST_F(PaletteOutilsEssai, TheTintStyleBuildsOnTheBackgroundBroughtToAMiddleLightness)
{
    AvecPalette([&](FrmRevaruNew& p) {
        const int32_t gardeFond = OptCouleur[241], garde1 = OptCouleur[111], garde2 = OptCouleur[112];
        const struct {
            int gris, attendu;
        } cas[] = {{0, 170}, {101, 178}, {150, 150}, {225, 215}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.gris);
            OptCouleur[241] = GestionCouleurs::RGB(c.gris, c.gris, c.gris);
            OptCouleur[111] = OptCouleur[112] = 1;
            p.ImgLogo[1]->click();
            p.ImgLogo[2]->click();
            ASSERT_EQ(OptCouleur[111], 2);
            ASSERT_EQ(OptCouleur[112], 2);
            const QString fond = QStringLiteral("background-color: rgb(%1,%1,%1);").arg(c.attendu);
            for (int page : {1, 2})
                EXPECT_TRUE(p.CadTab[size_t(page)]->styleSheet().contains(fond))
                    << page << " " << p.CadTab[size_t(page)]->styleSheet().toStdString();
        }
        OptCouleur[241] = gardeFond;
        OptCouleur[111] = garde1;
        OptCouleur[112] = garde2;
        OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(true), true);
        p.RedessinerPalette();
    });
}

// The colour style stepped by a page's icon is in the options file at once: read back from the
// file, without any other save, it is the new style.
TEST_F(PaletteOutilsEssai, ThePageIconsStyleIsInTheOptionsFileAtOnce)
{
    AvecPalette([&](FrmRevaruNew& palette) {
        FrmRevaruNew* p = &palette;
        const QString chemin = OPNEW::CheminOptionsCourant(true);
        for (int page : {2, 3}) {
            SCOPED_TRACE(page);
            const size_t i = size_t(110 + page);
            OptCouleur[i] = 1;
            p->ImgLogo[size_t(page)]->click();
            ASSERT_EQ(OptCouleur[i], 2);
            OptCouleur[i] = 7;
            ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
            EXPECT_EQ(OptCouleur[i], 2);
        }
        p->RedessinerPalette();
    });
}

// The three chart lines are titled by their chart ("Natal Chart >", "Level 2 Chart >", "Level 3
// Chart >": texts 1346, 1348, 4474), each title whole in its place.
TEST_F(PaletteOutilsEssai, TheChartLinesAreTitledByTheirChartAndShowWhole)
{
    AvecPalette([&](FrmRevaruNew& p) {
        p.SelectionnerOnglet(1);
        const int textes[3] = {1346, 1348, 4474};
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const QLabel* titre = p.LibDatTit[size_t(n)];
            EXPECT_EQ(titre->text(), Ressources::Texte(textes[n]) + QStringLiteral(" >"));
            EXPECT_GE(titre->width(), titre->fontMetrics().horizontalAdvance(titre->text()));
        }
    });
}

// The palette's texts follow the screen-font size of the advanced options (a whole percentage
// from 80 to 120): at 120 % the unit note and the explanation are a fifth larger than the
// program's font; at 100 % they are the program's size. (Arial, which the scaling asks for, is
// taken as installed.)
TEST_F(PaletteOutilsEssai, ThePalettesTextsFollowTheScreenFontSize)
{
    AvecPalette([&](FrmRevaruNew&) {
        const Restaurer<bool> arial(PoliceArialPresente);
        PoliceArialPresente = true;
        for (const int pourcentage : {120, 100}) {
            SCOPED_TRACE(pourcentage);
            RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QString::number(pourcentage));
            FrmRevaruNew p;
            const double base = QApplication::font(p.LabTU).pointSizeF();
            EXPECT_NEAR(p.LabTU->font().pointSizeF(), base * pourcentage / 100.0, 0.01);
            EXPECT_NEAR(p.LibExplain->font().pointSizeF(), base * pourcentage / 100.0, 0.01);
        }
        RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QString());
    });
}

// Page 1 explains itself below its last row of buttons (360 twips below that row's top, so just
// under its buttons), down to the page's foot; the explanation does not make the window taller.
TEST_F(PaletteOutilsEssai, PageOneExplainsItselfBelowItsButtons)
{
    AvecPalette([&](FrmRevaruNew& palette) {
        FrmRevaruNew* p = &palette;
        p->SelectionnerOnglet(1);
        ASSERT_NE(p->LibExplain, nullptr);
        EXPECT_TRUE(p->LibExplain->isVisible());
        EXPECT_EQ(p->LibExplain->text(), Ressources::Texte(4986));
        int dernierHaut = -1, dernierBas = -1;
        for (QPushButton* b : p->ButO)
            if (b && b->parentWidget() == p->CadTab[1] && !b->isHidden()) {
                dernierHaut = std::max(dernierHaut, b->geometry().top());
                dernierBas = std::max(dernierBas, b->geometry().bottom());
            }
        ASSERT_GE(dernierHaut, 0);
        // 360 twips are 24 pixels at 15 twips a pixel.
        EXPECT_NEAR(p->LibExplain->geometry().top(), dernierHaut + 24, 1);
        EXPECT_GT(p->LibExplain->geometry().top(), dernierBas);
        EXPECT_EQ(p->LibExplain->geometry().bottom(), p->CadTab[1]->height() - 1);
        const int hauteur = p->minimumHeight();
        p->ConstruirePalette();
        EXPECT_EQ(p->minimumHeight(), hauteur);
    });
}

// F1 on a control of the palette opens that control's topic: a command button its command, the
// Options and Refresh buttons the palette's topic 4300, the layout switch 175, the time-advance
// box and step 3011 and 3012, the unit buttons 7051, a browsing frame 3010. The help window shows
// the topic's page, or the contents with a message naming the topic when its page is not shipped.
// The tabs' tips name the page by its number, and none shows while tool tips are off.
TEST_F(PaletteOutilsEssai, F1OnAPaletteControlOpensItsTopicAndTheTabsTipsFollowTheSetting)
{
    AvecPalette([&](FrmRevaruNew& palette) {
        FrmRevaruNew* p = &palette;
        int boutonCommande = -1;
        for (int b = 0; b < 87; ++b)
            if (p->CommandeBouton[size_t(b)] == 128) boutonCommande = b;
        ASSERT_GE(boutonCommande, 0);
        struct Cas {
            QWidget* controle;
            int page, sujet;
            const char* pageAide;   // the page of the help topics file, or nullptr: the number's own
        } const cas[] = {
            {p->ButO[size_t(boutonCommande)], 1, 128, nullptr}, {p->CmdOptions, 1, 4300, nullptr},
            {p->CmdReaff, 1, 4300, nullptr},                    {p->CmdChgeOutil, 1, 175, nullptr},
            {p->ChkAvceTps, 2, 3011, nullptr},                  {p->TxtAvceTps, 2, 3012, nullptr},
            // help/donnees/SujetsAide.tsv sends 7051 to the page "Ouvrir".
            {p->CmdJMA[0], 2, 7051, "Ouvrir"},                  {p->CadThemeSuiv, 2, 3010, nullptr},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.controle->objectName().toStdString());
            p->SelectionnerOnglet(c.page);
            const QString vu = SujetF1(c.controle);
            EXPECT_TRUE(EstSujet(vu, c.sujet, c.pageAide)) << vu.toStdString();
        }
        p->SelectionnerOnglet(1);
        // The tabs' tips: none while tool tips are off, then the page's number and purpose.
        const bool garde = InfoBullesMasquees;
        const QString attendue = QStringLiteral("2) ") + Ressources::TextePartie(4360, 3);
        for (const bool masquees : {true, false}) {
            SCOPED_TRACE(masquees);
            InfoBullesMasquees = masquees;
            QHelpEvent bulle(QEvent::ToolTip, QPoint(2, 2), p->RangsOnglets[1]->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(p->RangsOnglets[1], &bulle);
            QApplication::processEvents();
            EXPECT_EQ(QToolTip::isVisible(), !masquees);
            if (!masquees) {
                EXPECT_EQ(QToolTip::text(), attendue);
            }
        }
        QToolTip::hideText();
        InfoBullesMasquees = garde;
    });
}

// A field of a chart line clicked makes its topic the palette's: F1 then opens, from a control of
// the palette without a topic of its own (the chart indicator), the topic of the kind of field
// last clicked: 3005 the date and time fields, 3006 the longitude, 3007 the latitude, on every
// line. (A Shift-click steps the field by one and opens no input box.)
TEST_F(PaletteOutilsEssai, F1AfterAClickOnAChartLineFieldOpensTheTopicOfItsKind)
{
    AvecPalette([&](FrmRevaruNew& palette) {
        FrmRevaruNew* p = &palette;
        p->SelectionnerOnglet(1);
        struct Cas {
            int ligne, champ, sujet;
        } const cas[] = {
            {0, 0, 3005}, {0, 4, 3005}, {0, 6, 3006}, {0, 7, 3006}, {0, 9, 3007}, {0, 10, 3007},
            {1, 3, 3005}, {1, 6, 3006}, {1, 10, 3007},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::to_string(c.ligne) + "/" + std::to_string(c.champ));
            QLabel* champ = p->LibDat[size_t(c.ligne * 11 + c.champ)];
            ASSERT_NE(champ, nullptr);
            QTest::mouseClick(champ, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::processEvents();
            const QString vu = SujetF1(p->LibIndic);
            EXPECT_TRUE(EstSujet(vu, c.sujet)) << vu.toStdString();
        }
    });
}

// The right button of Refresh refreshes as the left one does: the day stepped on the natal line,
// a right click computes the chart of the new day (the Moon some 12 to 15 degrees further).
TEST_F(PaletteOutilsEssai, TheRightButtonOfRefreshComputesTheChartAgain)
{
    AvecPalette([&](FrmRevaruNew& p) {
        const std::array<double, 10> avant = Positions();
        QTest::mouseClick(p.LibDat[0], Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(Ligne(&p, 0), QStringLiteral("16 6 1990 12 30 0"));
        QTest::mouseClick(p.CmdReaff, Qt::RightButton);
        QApplication::processEvents();
        const double lune = std::fmod(Positions()[1] - avant[1] + 720.0, 360.0);
        EXPECT_GT(lune, 11.0);
        EXPECT_LT(lune, 16.0);
        EXPECT_FALSE(Metro::ExecutionDirecte);
    });
}

TEST_F(PaletteOutilsEssai, TheLayoutSwitchKeepsTheChoiceForTheNextStart)
{
    auto ligne59 = [] {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat"));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        const QList<QByteArray> lignes = f.readAll().split('\n');
        return lignes.size() > 59 ? QString::fromLatin1(lignes[59]).trimmed() : QString();
    };
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(p->isVisible());
            p->CmdChgeOutil->click();
            FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isVisible());
            EXPECT_FALSE(p->isVisible());
            EXPECT_FALSE(PaletteOnglets);
            EXPECT_EQ(ligne59(), QStringLiteral("\"0\""));   // the file keeps each slot quoted
            QStringList l;
            for (int f = 0; f <= 5; ++f) l << a->LibDat[size_t(f)]->text();
            EXPECT_EQ(l.join(u' '), QStringLiteral("15 6 1990 12 30 0"));
            // Its tabs hold the letters of the frames that have buttons.
            ASSERT_GT(a->PicTab->count(), 0);
            EXPECT_EQ(a->PicTab->tabText(0), QStringLiteral("T"));
            // Each tab's tip names its own folder, whichever tabs are shown (langlib/texts/FR.txt).
            const std::map<QString, QString> bulles{
                {QStringLiteral("T"), QStringLiteral("Boutons de fonctions du dossier Temps")},
                {QStringLiteral("P"), QStringLiteral("Boutons de fonctions du dossier Positions (Pos.)")},
                {QStringLiteral("A"), QStringLiteral("Boutons de fonctions du dossier Aspects (Asp.)")}};
            for (int i = 0; i < a->PicTab->count(); ++i)
                EXPECT_EQ(a->PicTab->tabToolTip(i), bulles.at(a->PicTab->tabText(i))) << i;
            // A Shift-click on the day steps the natal line there too.
            QTest::mouseClick(a->LibDat[0], Qt::LeftButton, Qt::ShiftModifier);
            EXPECT_EQ(a->LibDat[0]->text(), QStringLiteral("16"));
        },
        [] { ThemeDuDemarrage(kLigne15); });
    Executer([&](FrmPelwick&) {
        // The next start opens the older palette, and its switch brings the tabbed one back.
        FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        a->CmdChgeOutil->click();
        ASSERT_NE(PaletteOutils::Fenetre(), nullptr);
        EXPECT_TRUE(PaletteOutils::Fenetre()->isVisible());
        EXPECT_EQ(ligne59(), QStringLiteral("\"1\""));
    });
}


// Under start code 160 the levels whose aspects the chart draws are shown on the palette's two
// level buttons (their digit, their level's short name in the tooltip) instead of the legend:
// they are refreshed with the chart, hidden on a chart of one level and shown on one of two.
TEST_F(PaletteOutilsEssai, UnderStartCode160TheLevelButtonsShowTheLevelsOfTheAspects)
{
    Executer(
        [&](FrmPelwick&) {
            CodeDemarrage = 160;
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(NombreNiveauxFenetre, 1);
            for (QPushButton* b : p->Cmd123) EXPECT_TRUE(b->isHidden());
            // The chart of the houses shared by two charts: two levels, the aspects of the second
            // chart with itself.
            CommandeAcceptee(88);
            ASSERT_EQ(CommandeFenetre, 88);
            ASSERT_EQ(NombreNiveauxFenetre, 2);
            for (QPushButton* b : p->Cmd123) {
                EXPECT_FALSE(b->isHidden());
                EXPECT_EQ(b->text(), QStringLiteral("2"));
                EXPECT_EQ(b->toolTip(), QStringLiteral("Niveau 2"));
            }
            // The section label on their row is the bare "Aspects" (text 1281 of
            // langlib/texts/FR.txt), right-aligned in a box as wide as its text and a letter, at
            // the page's margin (90 twips); in the coloured style the selectors take the colour of
            // the page-3 button beside them.
            // (The palette laid out again under the start code, as a start with it lays it out.)
            p->ConstruirePalette();
            ASSERT_FALSE(p->Lib.empty());
            QLabel* section = p->Lib[0];
            EXPECT_EQ(section->text(), QStringLiteral("Aspects"));
            EXPECT_EQ(section->x(), 90 / 15);
            EXPECT_EQ(section->width(), section->fontMetrics().horizontalAdvance(QStringLiteral("AspectsX")));
            EXPECT_TRUE(section->alignment() & Qt::AlignRight);
            const int32_t style = OptCouleur[113];
            OptCouleur[113] = 0;
            p->RedessinerPalette();
            const QString fond71 = p->ButO[71]->styleSheet();
            EXPECT_TRUE(fond71.contains(QStringLiteral("background-color"))) << fond71.toStdString();
            for (QPushButton* b : p->Cmd123) EXPECT_EQ(b->styleSheet(), fond71);
            OptCouleur[113] = style;
            p->RedessinerPalette();
            CodeDemarrage = 0;
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

}  // namespace essai_palette_outils
