// The transits of a year over a natal chart, as a user runs them in the real program, offscreen:
// the natal chart loaded from its chart line, the transits command chosen in the menu bar, the
// factory settings accepted in the date-search dialog; the results come in a table window, in date
// order, with their texts. The same search stopped by Escape leaves a results file that reads back
// whole and no list.
#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "core/DialoguesCommuns.h"
#include "core/forms/ZoneMdi.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "shell/Attente.h"
#include "shell/MenusPopup.h"
#include "core/MenusContextuels.h"
#include "CartesStatistiquesEssai.h"
#include "ProgrammeEssai.h"
#include "astro/AspectsVoisins.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "palette/EtatPalette.h"
#include "predictive/FichierDates.h"
#include "predictive/PageGraphique.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "predictive/TextesEvenements.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/FrmOptCyc2.h"
#include "predictive/forms/MultiDat.h"
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QFileDialog>
#include <QFileInfo>
#include <set>
#include "astro/SondesCrochets.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "drawing/Transits.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetreArret.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FulCarte.h"
#include "windows/FrmPageSuiv.h"
#include "AideEssai.h"
#include "windows/FrmPostMenu.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include <QRadioButton>
#include "windows/SourisCarte.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QFile>
#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QGuiApplication>
#include <QClipboard>

namespace essai_recherche_dates {

namespace {

using RechercheDates = ProgrammeEssai;

TEST_F(RechercheDates, TheTransitsOfAYearAreListedInATableWindowInDateOrder)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        ASSERT_TRUE(transits->isEnabled());
        Veilleur veilleur(OkReglagesRecherche());
        // The command runs from the event loop once the menu has closed.
        ASSERT_TRUE(OuvreTableau([&] { transits->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        // The columns of a transits list of the factory settings: the moving point and its
        // position, the aspect, the natal point and its position, the date; every result is an
        // instant (no column of ends); last, the aspect the two points form in the natal chart
        // (the factory orbs list the aspects already in orb at the start, some of them between
        // points in aspect at birth).
        EXPECT_EQ(m.grille().codes, (std::vector<int16_t>{36, 37, 35, 32, 33, 38, 7}));
        // The heading names the period searched: a tropical year of 365.24219647 days from
        // 2024-01-01 0h UT (1h in Paris, the place of the start), to 2024-12-31 05:48:46 UT, to the
        // nearest minute; not the last day a scan computed beyond it (the slow points are followed
        // 30 days past the end: it named 28 January 2025).
        QString periode;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(QStringLiteral("Recherche du"))) periode = l->text();
        EXPECT_TRUE(
            periode.endsWith(QStringLiteral("Recherche du Lundi 01.Jan.2024 01h 00 au Mardi 31.Déc.2024 05h 49 T.U.")))
            << qPrintable(periode);
        EXPECT_EQ(EnTetesVisibles(m), QStringLiteral("Planète|Position|Aspect|Planète|Position|Date|Natal :"));
        const auto ligne = [&m](int r) { return CellulesCodes(m, r, {38, 36, 35, 32}); };
        // The heading, then one row a record of the results file, which is in date order.
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_GT(l.enregistrements.size(), 100u);
        EXPECT_EQ(size_t(m.rowCount()), l.enregistrements.size());
        EXPECT_TRUE(std::is_sorted(l.enregistrements.begin(), l.enregistrements.end(),
                                   [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        // Rows checked against astronomy-engine 2.1.19 (apparent geocentric longitudes of date): the
        // natal Sun at 84.149°, Uranus at 278.164°, Neptune at 283.716°; with the factory orb of 8°,
        // Mars leaves the opposition to the Sun (at 272.149°) on 2024-01-07 12:10:25 UT and enters
        // the conjunction with Neptune (at 275.716°) on 2024-01-12 06:36:59 UT. The two ephemerides
        // differ by up to 10", a minute or two of Mars' motion. The native's age follows (33.56
        // years: 33 years and 7 months, to the nearest month).
        const QStringList attendues = {
            QStringLiteral("07.Jan.2024 12h 11 (033a07m)|Mars|180°~|Soleil"),
            QStringLiteral("12.Jan.2024 06h 38 (033a07m)|Mars|000°+|Neptune"),
        };
        QStringList lignes;
        for (int r = 0; r < m.rowCount(); ++r) lignes << ligne(r);
        for (const QString& a : attendues) EXPECT_TRUE(lignes.contains(a)) << qPrintable(a);
        EXPECT_LT(lignes.indexOf(attendues[0]), lignes.indexOf(attendues[1]));
        // The positions of that row: Mars at 272.149° (2°09' Capricorn), the natal Sun at 84.149°
        // (24°09' Gemini).
        const qsizetype rang = lignes.indexOf(attendues[0]);
        ASSERT_GE(rang, 0);
        EXPECT_EQ(CellulesCodes(m, int(rang), {37, 33}), QStringLiteral("02° 09'  Capricorne|24° 09'  Gémeaux"));
        // Copied from the window (the copy command of the table windows), the list keeps the columns
        // the window shows and leaves the hidden one out: the heading, then the row above.
        for (QMdiSubWindow* sw : ZoneMdiPrincipale->subWindowList())
            if (sw->widget() == w) ZoneMdiPrincipale->setActiveSubWindow(sw);
        Commande(294);
        const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copie, nullptr);
        QStringList copiees;
        for (const QString& ligne : copie->text().split(QStringLiteral("\r\n"))) copiees << ligne.trimmed();
        EXPECT_TRUE(copiees.contains(QStringLiteral("Planète\tPosition\tAspect\tPlanète\tPosition\tDate\tNatal :")))
            << qPrintable(copiees.mid(0, 8).join(u'\n'));
        // The natal Mars (11.056°) and Sun (84.149°) are 73.09° apart: the quintile.
        EXPECT_TRUE(copiees.contains(QStringLiteral("Mars\t02° 09'  Capricorne\t180°~\tSoleil\t24° 09'  Gémeaux\t"
                                                    "07.Jan.2024 12h 11 (033a07m)\t072")))
            << qPrintable(copiees.mid(0, 8).join(u'\n'));
        // The natal column names the aspect of the natal chart, whatever chart was computed last:
        // Pluto in orb of its trine to the natal Mercury on the first day, the natal Pluto and
        // Mercury 159.68° apart at birth (astronomy-engine 2.1.19), the 160° aspect.
        EXPECT_TRUE(copiees.contains(QStringLiteral("Pluton\t29° 21'  Capricorne\t240°\tMercure\t05° 44'  Gémeaux\t"
                                                    "01.Jan.2024 00h 00 (033a07m)\t160")))
            << qPrintable(copiees.mid(0, 8).join(u'\n'));
    });
}

// The chart of the last session comes back at the start under the celestial sphere, not drawn: a
// transit search run at once from the menu measures the transits against that chart, computed
// for it (its points all read 0° Aries, every transit joined every natal point). Reference:
// astronomy-engine 2.1.19, the natal Sun at 84.149° and Mercury at 65.727° (15 June 1990 12:30 UT).
TEST_F(RechercheDates, ASearchRunRightAfterTheStartMeasuresTheChartOfTheStart)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            QAction* transits = ActionCommande(fenetre.menuBar(), 106);
            ASSERT_NE(transits, nullptr);
            Veilleur veilleur(OkReglagesRecherche());
            ASSERT_TRUE(OuvreTableau([&] { transits->trigger(); }, veilleur));
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            int soleil = 0, mercure = 0;
            for (const EnregistrementDate& e : l.enregistrements) {
                if (e.Cible() == 0) {
                    ++soleil;
                    EXPECT_NEAR(e.position2 * 180 / M_PI, 84.149, 0.01);
                } else if (e.Cible() == 2) {
                    ++mercure;
                    EXPECT_NEAR(e.position2 * 180 / M_PI, 65.727, 0.01);
                }
            }
            EXPECT_GT(soleil, 0);
            EXPECT_GT(mercure, 0);
        },
        [] { ThemeDuDemarrage(QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,")); });
}

// The risings table chosen in the menu opens under the title of its chart: the window and its
// heading name the table, the day and the place it was computed for (the window had no title).
TEST_F(RechercheDates, TheRisingsTableNamesItsDayAndPlace)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* levers = ActionCommande(fenetre.menuBar(), 310);
        ASSERT_NE(levers, nullptr);
        Veilleur veilleur(OkReglagesRecherche());
        ASSERT_TRUE(OuvreTableau([&] { levers->trigger(); }, veilleur));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Lever et coucher des planètes"));
        QString titre;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith(QStringLiteral("Lever et coucher des planètes :")))
                titre = l->text();
        EXPECT_TRUE(titre.contains(QStringLiteral("Paris"))) << qPrintable(titre);
        EXPECT_GT(w->Modele().rowCount(), 0);
    });
}

// The natal chart drawn in a chart window from the menu, its parameters dialog accepted, the
// window's panel guard over.
void MontrerNatal(FrmPelwick& fenetre)
{
    QAction* natal = ActionCommande(fenetre.menuBar(), 78);
    ASSERT_NE(natal, nullptr);
    {
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                                auto* d = static_cast<FrmPostMenu*>(w);
                                static_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0]))->click();
                            }}});
        natal->trigger();
        QTest::qWait(50);
    }
    ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
    while (Visual::DansGardePanneau()) QTest::qWait(20);
}

// The table of a search started from a chart is computed again by that same search: after the
// Sun dropped on natal Mars the user ticks every natal point for the searches, then clicks the
// table window's logo (the glyphs change): the window, in its place, lists the Sun's aspects to
// Mars again and nothing else (reference dates as in the test above, astronomy-engine 2.1.19).
TEST_F(RechercheDates, TheTableOfAPointDroppedOnAnotherIsComputedAgainByTheSameSearch)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        ASSERT_NO_FATAL_FAILURE(MontrerNatal(fenetre));
        FrmCarte* carte = GestionCarte::FenetreCourante();
        const auto pixel = [carte](int16_t point) {
            const QPointF u(Visual::ZonesClic.pointsX[size_t(point + 3)][0][0],
                            Visual::ZonesClic.pointsY[size_t(point + 3)][0][0]);
            return carte->Pic[0]->Surface().VersPixels(u).toPoint();
        };
        const auto lignes = [] {
            QStringList l;
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            if (!w) return l;
            const ModeleGrille& m = w->Modele();
            for (int r = 0; r < m.rowCount(); ++r) l << CellulesCodes(m, r, {38, 32});
            return l;
        };
        JourJulienSlot[1] = 8765.5;
        Veilleur veilleur;
        ASSERT_TRUE(OuvreTableau(
            [&] {
                QTest::mousePress(carte->Pic[0], Qt::LeftButton, {}, pixel(0));
                QTest::mouseMove(carte->Pic[0], pixel(4));
                QTest::mouseRelease(carte->Pic[0], Qt::LeftButton, {}, pixel(4));
            },
            veilleur));
        const QStringList avant = lignes();
        ASSERT_GE(avant.size(), 4) << qPrintable(avant.join(u'\n'));
        EXPECT_TRUE(avant.contains(QStringLiteral("31.Mar.2024 07h 04 (033a10m)|Mars")))
            << qPrintable(avant.join(u'\n'));
        // The user's natal points: every one of them.
        OptStr[9] = QString(47, u'2');
        const int16_t courante = FenetresTableau::Courante();
        const int ouvertes = FenetresTableau::NombreOuvertes();
        FrmDonne* w = FenetresTableau::Fenetre(courante);
        ASSERT_NE(w, nullptr);
        // The search runs again: its results file is written anew.
        ASSERT_TRUE(QFile::remove(NomFichierDates));
        QTest::mouseClick(w->ImgQorLogo, Qt::LeftButton);
        for (int i = 0; i < 50; ++i) QTest::qWait(20);
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        EXPECT_EQ(l.enregistrements.size(), size_t(avant.size()));
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_EQ(e.commande, 106);
            EXPECT_EQ(e.Mobile(), 0);
            EXPECT_EQ(e.Cible(), 4);
        }
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes);
        EXPECT_EQ(FenetresTableau::Courante(), courante);
        EXPECT_EQ(lignes(), avant);
        EXPECT_TRUE(FenetresTableau::DescripteurSlot(courante).geste.actif);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// The point menu of the natal chart window, its search row on the Sun: the transits to the natal
// Sun two years each side of the start date, without the settings dialog. Mars crosses the natal
// Sun three times in its retrograde loop of 2022-2023: 2022-10-15 22:21:27 (0.194°/day),
// 2022-11-13 18:07:44 (-0.206°/day) and 2023-03-12 21:58:38 UT (0.445°/day), then once more on
// 2024-08-26 07:57:53 UT (0.627°/day) (astronomy-engine
// 2.1.19, tests/e2e/references_passages_mars.mjs); each to the time Mars takes to move 20", at
// least 10 minutes (the two ephemerides differ by up to 10").
TEST_F(RechercheDates, ThePointMenuSearchesTheTransitsToTheClickedPoint)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        ASSERT_NO_FATAL_FAILURE(MontrerNatal(fenetre));
        ASSERT_TRUE(MenusPopup::RangConstruit(MenuContextuel::Pla, 20));
        ASSERT_TRUE(MenusPopup::RangConstruit(MenuContextuel::Pla, 25));
        JourJulienSlot[1] = 8765.5;
        SlotCourant = 0;
        ObjetClique = {0, 0, 2};
        Veilleur veilleur;
        ASSERT_TRUE(OuvreTableau([] { MenusPopup::Cliquer(MenuContextuel::Pla, 20); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        std::vector<double> passages;
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_EQ(e.Cible(), e.evenement >= 98 ? e.evenement : 0) << "only the natal Sun is aimed at";
            if (e.evenement == 1 && e.Mobile() == 4) passages.push_back(e.date1);
        }
        const struct {
            double jour, vitesse;
        } attendus[] = {{8323.431566, 0.1936}, {8352.255374, -0.2055}, {8471.415713, 0.4454}, {9003.831866, 0.6273}};
        ASSERT_EQ(passages.size(), std::size(attendus));
        for (size_t k = 0; k < passages.size(); ++k) {
            const double tolerance = std::max(20.0 / 3600 / std::abs(attendus[k].vitesse), 10.0 / 1440);
            EXPECT_NEAR(passages[k], attendus[k].jour, tolerance) << k;
        }
    });
}

// The point menu's search with the chart's converse option on (as the chart parameters dialog
// leaves it when its converse box is ticked): the period is mirrored about the birth (1990-06-15
// 12:30 UT), so that the two years each side of the start date 2024-01-01 become the four years
// that end at 2 x birth - (start - 2 years); its table window is a converse table. Under start
// code 160 the results' aspects are read from the aimed element's chart to the first one.
TEST_F(RechercheDates, ThePointMenuOfAConverseChartSearchesBeforeTheBirth)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        ASSERT_NO_FATAL_FAILURE(MontrerNatal(fenetre));
        const Restaurer<bool> arriere(RechercheArriere);
        const Restaurer<int32_t> code(CodeDemarrage);
        RechercheArriere = true;
        CodeDemarrage = 160;
        SlotsAspects[0] = 1;
        SlotsAspects[1] = 2;
        JourJulienSlot[1] = 8765.5;
        SlotCourant = 0;
        ObjetClique = {0, 0, 2};
        // The aspect slots while the table is written (the chart window's state comes back after).
        int16_t slotsAffichage[2] = {-1, -1};
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString& libelle, double fraction) {
            if (legende == QStringLiteral("Affichage du tableau") && slotsAffichage[0] < 0) {
                slotsAffichage[0] = SlotsAspects[0];
                slotsAffichage[1] = SlotsAspects[1];
            }
            if (mettreAJour) mettreAJour(legende, libelle, fraction);
        };
        Veilleur veilleur;
        const bool ouvert = OuvreTableau([] { MenusPopup::Cliquer(MenuContextuel::Pla, 20); }, veilleur);
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        ASSERT_TRUE(ouvert);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).converse);
        EXPECT_FALSE(ChoixConverseEnAttente);
        EXPECT_EQ(slotsAffichage[0], 0);
        EXPECT_EQ(slotsAffichage[1], 0);
        const double fin = 2 * JourJulienSlot[0] - (8765.5 - 2 * 365.24219647);
        const double debut = fin - 4 * 365.24219647;
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_FALSE(l.enregistrements.empty());
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_GE(e.date1, debut - 1) << e.date1;
            EXPECT_LE(e.date1, fin + 1) << e.date1;
        }
        // Without the option the same menu searches around the start date.
        RechercheArriere = false;
        ASSERT_TRUE(OuvreTableau([] { MenusPopup::Cliquer(MenuContextuel::Pla, 20); }, veilleur));
        EXPECT_FALSE(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).converse);
        const DAT1::LectureDates m = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(m.Reussie()) << qPrintable(m.erreur);
        for (const EnregistrementDate& e : m.enregistrements) EXPECT_GT(e.date1, JourJulienSlot[0]) << e.date1;
    });
}

// While the transits to the natal chart (106) are searched, the busy window says "Recherche de
// Dates" with its bar at 7 %, then names each moving point as its scan starts, from the last point
// code to the first (the transits take the slow planets first), its bar growing with the points
// done, below 87 %. While the results are written into their table it says so ("Affichage du
// tableau") and offers the stop window; both are gone once the table is shown.
TEST_F(RechercheDates, TheBusyWindowNamesEachMovingPointThenTellsTheDisplayOfTheTableAndClosesAfterIt)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QStringList legendes;
        std::vector<double> barres;
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString& libelle, double fraction) {
            legendes << legende;
            barres.push_back(fraction);
            if (mettreAJour) mettreAJour(legende, libelle, fraction);
        };
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        Veilleur veilleur(OkReglagesRecherche());
        const bool ouvert = OuvreTableau([&] { transits->trigger(); }, veilleur);
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        ASSERT_TRUE(ouvert);
        EXPECT_FALSE(legendes.contains(QStringLiteral("Interprétation")));
        EXPECT_FALSE(FenetreEscActive);
        EXPECT_TRUE(fenetre.menuBar()->isEnabled());
        // The factory transits move Mars to Pluto.
        const qsizetype affichage = legendes.indexOf(QStringLiteral("Affichage du tableau"));
        ASSERT_GE(affichage, 0) << qPrintable(legendes.join(u'\n'));
        const QStringList attendues = {
            QStringLiteral("Recherche de Dates"), QStringLiteral("Pluton"),  QStringLiteral("Neptune"),
            QStringLiteral("Uranus"),             QStringLiteral("Saturne"), QStringLiteral("Jupiter"),
            QStringLiteral("Mars")};
        EXPECT_EQ(legendes.first(affichage), attendues) << qPrintable(legendes.join(u'|'));
        ASSERT_EQ(affichage, attendues.size());
        EXPECT_DOUBLE_EQ(barres.front(), 0.07);
        for (size_t k = 1; k < size_t(affichage); ++k) {
            EXPECT_GE(barres[k], barres[k - 1]) << k;
            EXPECT_LT(barres[k], 0.87) << k;
        }
        // The last point starts with five of six done: 80 x 5 / 6 + 7 = 73.67 %.
        EXPECT_NEAR(barres[size_t(affichage) - 1], (80.0 * 5 / 6 + 7) / 100, 1e-9);
    });
}

// The multiple search (296) from the menu: the transits aspectarian (113) and the transits to the
// natal chart (106) ticked in its dialog, the factory settings accepted: one table window lists the
// dates of both searches together, in date order, read from one results file. The aspectarian's
// conjunction of Jupiter and Uranus
// is at day 8876.606864 (2024-04-21 02:33:53 UT; astronomy-engine 2.1.19,
// tests/predictive/data/references_transits.mjs), to ten minutes.
TEST_F(RechercheDates, TheMultipleSearchListsTheDatesOfEverySearchTickedInOneTable)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* multiple = ActionCommande(fenetre.menuBar(), 296);
        ASSERT_NE(multiple, nullptr);
        ASSERT_TRUE(multiple->isEnabled());
        auto reponses = OkReglagesRecherche();
        QStringList offertes;
        reponses[QStringLiteral("MultiDat")] = [&offertes](QWidget* w) {
            auto* d = static_cast<MultiDat*>(w);
            for (size_t i = 0; i < d->ChkMulti.size(); ++i) {
                if (!d->ChkMulti[i]->isHidden()) offertes << d->ChkMulti[i]->text();
                d->ChkMulti[i]->setChecked(i == 0 || i == 3);
            }
            d->CmdOk->click();
        };
        Veilleur veilleur(reponses);
        ASSERT_TRUE(OuvreTableau([&] { multiple->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_GE(offertes.size(), 4) << qPrintable(offertes.join(u'\n'));

        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const auto& r = l.enregistrements;
        std::set<int16_t> commandes;
        for (const auto& e : r) commandes.insert(e.commande);
        EXPECT_EQ(commandes, (std::set<int16_t>{106, 113}));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        EXPECT_FALSE(QFile::exists(NomFichierDates + QStringLiteral(".lot")));
        const auto conjonction = std::find_if(r.begin(), r.end(), [](const EnregistrementDate& e) {
            return e.commande == 113 && e.evenement == 1 &&
                   std::set<int16_t>{e.Mobile(), e.Cible()} == std::set<int16_t>{5, 7};
        });
        ASSERT_NE(conjonction, r.end());
        EXPECT_NEAR(conjonction->date1, 8876.606864, 15.0 / 1440);

        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        EXPECT_EQ(size_t(m.rowCount()), r.size());
        QStringList lignes;
        for (int i = 0; i < m.rowCount(); ++i) lignes << CellulesCodes(m, i, {31, 38, 36, 35, 32});
        // Under the multiple search the transits give their exact dates: Mars on the natal Neptune
        // (283.716°) on 2024-01-22 21:35:15 UT (astronomy-engine 2.1.19, as above).
        const auto mars = std::find_if(r.begin(), r.end(), [](const EnregistrementDate& e) {
            return e.commande == 106 && e.evenement == 1 && e.Mobile() == 4 && e.Cible() == 8;
        });
        ASSERT_NE(mars, r.end());
        EXPECT_NEAR(mars->date1, 8787.399484, 10.0 / 1440);
        const auto ligneDe = [&lignes](const QString& debut, const QString& suite) {
            for (const QString& ligne : lignes)
                if (ligne.startsWith(debut) && ligne.endsWith(suite)) return true;
            return false;
        };
        // Each row begins with the search that found it, by the title of its technique.
        EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Méthode"));
        EXPECT_TRUE(ligneDe(QStringLiteral("Transit/Natal|22.Jan.2024 21h 3"),
                            QStringLiteral("(033a07m)|Mars|000°|Neptune")))
            << qPrintable(lignes.filter(QStringLiteral("Jan.2024")).join(u'\n'));
        EXPECT_TRUE(ligneDe(QStringLiteral("Transit/Transit|21.Avr.2024 02h 2"),
                            QStringLiteral("|Uranus|000°|Jupiter")))
            << qPrintable(lignes.filter(QStringLiteral("Avr.2024")).join(u'\n'));
    });
}

// The year of solar-return dates (303) from the menu: the solar return is computed and the
// aspectarians and date searches of a year run from it into one table (113, 187, 106, 103, 121),
// with the main aspects only; the options the batch set for itself are given back.
TEST_F(RechercheDates, TheYearOfSolarReturnDatesRunsFromTheReturn)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* annee = ActionCommande(fenetre.menuBar(), 303);
        ASSERT_NE(annee, nullptr);
        ASSERT_TRUE(annee->isEnabled());
        const auto optStr = OptStr;
        const auto optInt2 = OptInt2;
        Veilleur veilleur;
        ASSERT_TRUE(OuvreTableau([&] { annee->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const auto& r = l.enregistrements;
        ASSERT_FALSE(r.empty());
        std::set<int16_t> commandes;
        for (const auto& e : r) commandes.insert(e.commande);
        // The solar return of 2024: the Sun back at its natal 84.149375° on 2024-06-14 17:44:27 UT
        // (day 8931.239207; astronomy-engine 2.1.19, SearchSunLongitude). The dates run from it for
        // a year (365 days), with the five main aspects only.
        constexpr double kRetour = 8931.239207;
        EXPECT_GE(r.front().date1, kRetour - 2.0 / 1440);
        EXPECT_LE(r.back().date1, kRetour + 365 + 2.0 / 1440);
        EXPECT_GT(r.back().date1, kRetour + 330);
        EXPECT_EQ(commandes, (std::set<int16_t>{103, 106, 113, 121, 187}));
        std::set<int16_t> aspects;
        for (const auto& e : r)
            if (e.valeur != 9999) aspects.insert(e.evenement);
        EXPECT_EQ(aspects, (std::set<int16_t>{1, 3, 4, 5, 7}));
        // One row a date, each with the native's age, the aspectarians' too.
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        EXPECT_EQ(size_t(m.rowCount()), r.size());
        const QRegularExpression age(QStringLiteral(" \\(03[45]a[01][0-9]m\\)$"));
        int sansAge = 0;
        for (int i = 0; i < m.rowCount(); ++i)
            if (!age.match(CellulesCodes(m, i, {38})).hasMatch()) ++sansAge;
        EXPECT_EQ(sansAge, 0) << qPrintable(CellulesCodes(m, 0, {38}));
        // The first column names the search of each row by the title of its technique.
        std::set<QString> methodes;
        for (int i = 0; i < m.rowCount(); ++i) methodes.insert(m.data(m.index(i, 0)).toString());
        EXPECT_EQ(methodes, (std::set<QString>{QStringLiteral("Transit/Transit"), QStringLiteral("Transit/Natal"),
                                               QStringLiteral("Dir.Secondaire"), Ressources::Texte(1826),
                                               Ressources::Texte(1827)}));
        EXPECT_EQ(OptStr, optStr);
        EXPECT_EQ(OptInt2, optInt2);
    });
}

// The year of solar-return dates chosen while the enlarged view fills the document area (the natal
// chart's window maximised): the table window comes up over it and, once the activation is over,
// the user reads its heading and its rows, not a blank or scattered sheet (the area stops painting
// while the maximised state passes from the enlarged view to the table).
TEST_F(RechercheDates, TheYearOfSolarReturnDatesOverTheEnlargedViewShowsItsRows)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        {
            Veilleur veilleur(OkParametresCarte());
            QAction* natal = ActionCommande(fenetre.menuBar(), 78);
            ASSERT_NE(natal, nullptr);
            natal->trigger();
            QApplication::processEvents();
        }
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        auto* cadre = qobject_cast<QMdiSubWindow*>(carte->parentWidget());
        ASSERT_NE(cadre, nullptr);
        cadre->showMaximized();
        for (int i = 0; i < 100 && !(FulCarte::Existante() && FulCarte::Existante()->isVisible()); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(FulCarte::Existante() && FulCarte::Existante()->EstMaximisee());

        QAction* annee = ActionCommande(fenetre.menuBar(), 303);
        ASSERT_NE(annee, nullptr);
        Veilleur veilleur;
        ASSERT_TRUE(OuvreTableau([&] { annee->trigger(); }, veilleur));
        QMdiArea* zone = fenetre.zoneMdi();
        for (int i = 0; i < 200 && !zone->updatesEnabled(); ++i) QTest::qWait(10);
        EXPECT_TRUE(zone->updatesEnabled());
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // The heading names the search and its period.
        QStringList entetes;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible()) entetes << l->text();
        EXPECT_TRUE(entetes.filter(QStringLiteral("Dates de l'année de Révolution Solaire : Recherche du")).size() == 1)
            << qPrintable(entetes.join(u'\n'));
        // The rows as painted: every one of the first visible rows carries ink across its cells, as
        // text does (a scattered sheet leaves a few dots in a row at most).
        auto* vue = w->findChild<QTableView*>();
        ASSERT_NE(vue, nullptr);
        ASSERT_GT(vue->model()->rowCount(), 20);
        const QImage image = vue->viewport()->grab().toImage();
        const QRgb fond = image.pixel(image.width() - 2, image.height() - 2);
        const int hauteur = vue->rowHeight(0);
        ASSERT_GT(hauteur, 4);
        int lignesEncrees = 0, lignesVues = 0;
        for (int y0 = 0; y0 + hauteur <= image.height() && lignesVues < 10; y0 += hauteur, ++lignesVues) {
            int encre = 0;
            for (int y = y0; y < y0 + hauteur; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < qGray(fond) - 80) ++encre;
            if (encre > 150) ++lignesEncrees;
        }
        EXPECT_EQ(lignesEncrees, lignesVues);
    });
}

// The year of the solar return (303) from the menu, slot 1 on 1 January 2024: the searches run
// from the return of June 2024 for a year, and the table's heading names that year, not the day
// slot 1 was last computed for (it named the present moment).
TEST_F(RechercheDates, TheYearOfTheSolarReturnNamesTheReturnsYearInItsHeading)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienCalculSlot[1] = GestionDate::JourMaintenant();
        QAction* annee = ActionCommande(fenetre.menuBar(), 303);
        ASSERT_NE(annee, nullptr);
        Veilleur veilleur;
        ASSERT_TRUE(OuvreTableau([&] { annee->trigger(); }, veilleur));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        QString entete;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(QStringLiteral("Recherche du"))) entete = l->text();
        static const QRegularExpression periode(
            QStringLiteral("Recherche du \\S+ \\d+\\.Jun\\.2024 .* au \\S+ \\d+\\.Jun\\.2025"));
        EXPECT_TRUE(periode.match(entete).hasMatch()) << qPrintable(entete);
        auto* vue = w->findChild<QTableView*>();
        ASSERT_NE(vue, nullptr);
        ASSERT_GT(vue->model()->rowCount(), 20);
        // The first rows fall in the return's June (the date column holds ".Jun.2024").
        QStringList premiere;
        for (int k = 0; k < vue->model()->columnCount(); ++k) premiere << vue->model()->index(0, k).data().toString();
        EXPECT_TRUE(premiere.join(u'|').contains(QStringLiteral(".Jun.2024"))) << qPrintable(premiere.join(u'|'));
    });
}

// The transit dates of every chart of a file (457) from the menu: the chart file chosen in the file
// dialog, the factory settings accepted; the transits to each chart of the file run one after the
// other into one table, each row beginning with the chart's name and its rank in the file; a line
// without a comma is no chart. Mars opposes the natal MC of the first chart (93.1035°: the apparent
// sidereal time at 002E21 and the true obliquity) on 2024-01-08 18:50:17 UT (day 8773.284924;
// astronomy-engine 2.1.19), to ten minutes. The natal chart of the window is given back after the file.
TEST_F(RechercheDates, TheTransitsOfEveryChartOfAFileAreListedByChart)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* fichier = ActionCommande(fenetre.menuBar(), 457);
        ASSERT_NE(fichier, nullptr);
        ASSERT_TRUE(fichier->isEnabled());
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Famille.gam"));
        ASSERT_TRUE(EcrireFichierDeuxCartes(chemin));
        const double soleil = LongitudePoint[0][0];
        auto reponses = OkReglagesRecherche();
        reponses[QStringLiteral("QFileDialog")] = [chemin](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            // The name typed in the dialog's name field, as a user would.
            if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nom->setText(chemin);
            QMetaObject::invokeMethod(d, "accept");
        };
        Veilleur veilleur(reponses);
        ASSERT_TRUE(OuvreTableau([&] { fichier->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(LongitudePoint[0][0], soleil);

        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const auto& r = l.enregistrements;
        std::set<int16_t> rangs;
        for (const auto& e : r) rangs.insert(e.commande);
        EXPECT_EQ(rangs, (std::set<int16_t>{1, 2}));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        const auto mars = std::find_if(r.begin(), r.end(), [](const EnregistrementDate& e) {
            return e.commande == 1 && e.evenement == 7 && e.Mobile() == 4 && e.Cible() == 19;
        });
        ASSERT_NE(mars, r.end());
        EXPECT_NEAR(mars->date1, 8773.284924, 10.0 / 1440);

        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nom"));
        EXPECT_EQ(size_t(m.rowCount()), r.size());
        std::set<QString> cartes;
        for (int i = 0; i < m.rowCount(); ++i) cartes.insert(m.data(m.index(i, 0)).toString());
        // (The sign ingresses name no chart: the empty-cell mark.)
        cartes.erase(QStringLiteral("."));
        EXPECT_EQ(cartes, (std::set<QString>{QStringLiteral("Essai~1"), QStringLiteral("Autre,Nom~2")}));
    });
}

// A date search drawn as the graph of dates fills a graphic page of the chart window (never landscape
// by default, the printed heading placed as on the other graphic pages); listed, it does not. The
// primary directions have no graph.
TEST_F(RechercheDates, ASearchDrawnAsAGraphOfDatesIsAGraphicPage)
{
    Executer([&](FrmPelwick&) {
        struct Cas {
            int16_t commande, sortie;
            bool graphique;
        };
        const Cas cas[] = {{106, 4, true}, {186, 4, true}, {113, 4, true}, {106, 1, false},
                           {186, 2, false}, {112, 4, false}, {78, 4, false}};
        for (const Cas& c : cas) {
            const Restaurer<int16_t> carte(CommandeCarte);
            const Restaurer<int16_t> sortie(SortieRecherche);
            CommandeCarte = c.commande;
            SortieRecherche = c.sortie;
            EXPECT_EQ(GestionCarte::EstPageGraphique(), c.graphique) << c.commande << " " << c.sortie;
            EXPECT_EQ(AS::EstPaysageParDefaut(78), !c.graphique) << c.commande << " " << c.sortie;
        }
    });
}

// The transits in calendar format (405) from the menu, factory settings: the graph of dates is
// drawn in the chart window, a row an event over the year's time axis, and no table opens. The
// year's rows need more than one page of the picture: the page chooser offers each page under the
// labels of its first and last rows, and its OK draws the page clicked. Printed (the printer being
// the recording surface), every record of the results file is a bar from its first to its last date
// (a mark at its date for a single date) along the scale of the time axis. Written to a table, the
// same results are the table of months.
TEST_F(RechercheDates, TheTransitsInCalendarFormatAreAGraphOfDatesInTheChartWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* calendrier = ActionCommande(fenetre.menuBar(), 405);
        ASSERT_NE(calendrier, nullptr);
        ASSERT_TRUE(calendrier->isEnabled());
        const int avant = FenetresTableau::NombreOuvertes();
        // The rows in date order, not in blocks by moving point.
        OptStr[30][0] = u'1';
        PageGraphiqueDates = 5;
        Veilleur veilleur(OkReglagesRecherche());
        calendrier->trigger();
        // The dialog's OK asks for a new graph (page 0); the drawing shows its first page.
        for (int i = 0; i < 250 && PageGraphiqueDates != 1; ++i) QTest::qWait(20);
        QTest::qWait(50);
        ASSERT_EQ(PageGraphiqueDates, 1) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant);
        EXPECT_EQ(CommandeFenetre, 405);
        // The palette's time advance takes the span of the graph in whole days: the search runs one
        // tropical year (365.24219647 days), 365 whole days.
        EXPECT_EQ(Palette.TxtAvceTps.trimmed(), QStringLiteral("365"));
        EXPECT_NEAR(JourJulienSlot[2] - JourJulienSlot[1], 365.24219647, 0.5);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        const QImage page1 = carte->Pic[0]->Surface().Image();
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_GT(l.enregistrements.size(), 50u);

        // The page chooser: the first page opens on the rows of the aspects already in orb when the
        // search starts, Pluto's first (the calendar scans Pluto first): on 1 January 2024 Pluto
        // stands at 299.357°, 6.37° short of the trine to the natal Mercury (65.727°); Mars, in the
        // 8° orb of the opposition to the natal Sun, keeps its row from the start until it leaves
        // the orb on 2024-01-07 12:10 UT (astronomy-engine 2.1.19; see the first test).
        FrmPageSuiv* pages = PagesGraphique::Courante();
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(pages->isVisible());
        ASSERT_GE(pages->ChxPageSuiv.size(), 2u);
        EXPECT_EQ(pages->windowTitle(), QStringLiteral("Graphique des Dates"));
        EXPECT_TRUE(pages->ChxPageSuiv[0]->text().startsWith(QStringLiteral("Pluton: 01.Jan.2024")))
            << qPrintable(pages->ChxPageSuiv[0]->text());
        const auto auDebut = [&l](int16_t mobile, int16_t cible, int16_t code) {
            return std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const EnregistrementDate& e) {
                return e.date1 == 8765.5 && e.Mobile() == mobile && e.Cible() == cible && e.evenement == code;
            });
        };
        EXPECT_NE(auDebut(9, 2, 5), l.enregistrements.end());
        const auto mars = auDebut(4, 0, 7);
        ASSERT_NE(mars, l.enregistrements.end());
        EXPECT_NEAR(mars->date2, 8772.007234, 2.0 / 1440);
        EXPECT_TRUE(pages->ChxPageSuiv.back()->text().endsWith(QStringLiteral(" - ")));
        EXPECT_TRUE(GestionCarte::ServicesFenetres.AmenerPageSuivante &&
                    GestionCarte::ServicesFenetres.AmenerPageSuivante());
        pages->ChxPageSuiv[1]->click();
        pages->CmdOk->click();
        QTest::qWait(50);
        EXPECT_EQ(PageGraphiqueDates, 2);
        EXPECT_NE(carte->Pic[0]->Surface().Image(), page1);
        EXPECT_EQ(PagesGraphique::Courante(), pages);
        // Its Help: the page chooser's topic (395), the other help format with the right button.
        EXPECT_EQ(PresserAide(pages->CmdAid), (AidesDemandees{{395, false}, {395, true}}));

        // Printed on the recording surface: each record a bar at its dates.
        SurfaceEnregistreuse papier(QSize(2000, 2800), 300);
        essai::ImprimerSur(papier, [] { ServicesDispatch.AfficherResultatsDates(); });
        const double debut = JourJulienSlot[1], fin = JourJulienSlot[2];
        EXPECT_DOUBLE_EQ(debut, 8765.5);
        EXPECT_NEAR(fin - debut, 366, 1);
        QList<PrimitiveDessin> barres;
        const PrimitiveDessin* zone = nullptr;
        for (const PrimitiveDessin& p : papier.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::BoitePleine) barres << p;
            // The plot area of the time axis, outlined in light grey: the scale runs along it.
            if (!zone && p.genre == PrimitiveDessin::Genre::Boite && p.couleur == 0xC0C0C0) zone = &p;
        }
        ASSERT_NE(zone, nullptr);
        ASSERT_EQ(size_t(barres.size()), l.enregistrements.size());
        const double x0 = std::min(zone->debut.x(), zone->fin.x()), x1 = std::max(zone->debut.x(), zone->fin.x());
        const auto x = [&](double jour) {
            return x0 + (x1 - x0) * (std::clamp(jour, debut, fin) - debut) / (fin - debut);
        };
        const double tolerance = (x1 - x0) / (fin - debut) * 0.01;   // a hundredth of a day
        for (const EnregistrementDate& e : l.enregistrements) {
            const double dernier = (e.date2 == 0 || e.date2 == kDateIndefinie) ? e.date1 : std::max(e.date1, e.date2);
            const bool trouvee = std::any_of(barres.begin(), barres.end(), [&](const PrimitiveDessin& b) {
                const double g = std::min(b.debut.x(), b.fin.x()), d = std::max(b.debut.x(), b.fin.x());
                if (x(dernier) - x(e.date1) < 2) return std::abs((g + d) / 2 - x(e.date1)) < tolerance;
                return std::abs(g - x(e.date1)) < tolerance && std::abs(d - x(dernier)) < tolerance;
            });
            EXPECT_TRUE(trouvee) << e.date1 << " " << e.date2;
        }
        // The printed sheet carries the chart's title block above the graph: the chart's name, the
        // command and the natal data line (the chart of ChargerNatal: 15 June 1990, 12h30 UT, Paris),
        // each above the labels of the time axis (its first one reads "01.2024..").
        {
            double haut = std::min(zone->debut.y(), zone->fin.y());
            for (const PrimitiveDessin& p : papier.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.startsWith(QStringLiteral("01.2024")))
                    haut = std::min(haut, p.debut.y());
            QStringList auDessus;
            for (const PrimitiveDessin& p : papier.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte && p.debut.y() < haut) auDessus << p.texte;
            for (const char* attendu : {"Essai", "Transits en calendrier",
                                        "Thème Natal : 15.Jun.1990 12h 30 T.U., 2E21 - 48N52  Paris  FRANCE"})
                EXPECT_TRUE(auDessus.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                           << qPrintable(auDessus.join(u'\n'));
        }

        // Written to a table: the table of months.
        {
            const Restaurer<int16_t> mode(ModeAffichage);
            ModeAffichage = 1;
            ServicesDispatch.AfficherResultatsDates();
        }
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + 1);
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        ASSERT_EQ(m.columnCount(), 14);
        // The first event of the year, Mars entering the 8° orb of the conjunction with the natal
        // Uranus on 2024-01-04 (see above), makes January 2024 the first month.
        EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString() + u' ' + m.headerData(1, Qt::Horizontal).toString() +
                      u' ' + m.headerData(13, Qt::Horizontal).toString(),
                  QStringLiteral("Mois 1.2024 1.2025"));
        QStringList lignes;
        for (int r = 0; r < m.rowCount(); ++r) lignes << m.data(m.index(r, 0)).toString();
        EXPECT_TRUE(lignes.contains(QStringLiteral("Mars-Neptune"))) << qPrintable(lignes.join(u','));
        const int neptune = int(lignes.indexOf(QStringLiteral("Mars-Neptune")));
        ASSERT_GE(neptune, 0);
        // Mars enters the conjunction's orb on 12 January and leaves it on 2 February (2024-02-02 10:23
        // UT, astronomy-engine 2.1.19, as below): the value marked entering in January and leaving in
        // February.
        EXPECT_EQ(m.data(m.index(neptune, 1)).toString(), QStringLiteral("000°+"));
        EXPECT_EQ(m.data(m.index(neptune, 2)).toString(), QStringLiteral("000°~"));
        // Written for a script's dated text (35): under the orb rules of a dated technique.
        {
            const Restaurer<int16_t> mode(ModeAffichage), precedente(CommandePrecedente);
            const Restaurer<bool> datee(RechercheDatesActive);
            ModeAffichage = 1;
            for (const int16_t commande : {int16_t(106), int16_t(35)}) {
                SCOPED_TRACE(commande);
                CommandePrecedente = commande;
                RechercheDatesActive = false;
                ServicesDispatch.AfficherResultatsDates();
                EXPECT_EQ(RechercheDatesActive, commande == 35);
            }
        }
        pages->CmdCan->click();
        QTest::qWait(20);
        EXPECT_FALSE(GestionCarte::ServicesFenetres.AmenerPageSuivante());
    });
}

// The aspectarians of the transit engine chosen in the menu bar, the factory settings accepted
// (orb entry and exit, orb 8°): each lists the events of the year from the natal chart's start
// date in a table window, one row a record of its results file, in date order. Reference moments
// from astronomy-engine 2.1.19 (tests/predictive/data/references_aspectarians.mjs: apparent
// geocentric longitudes of date; heliocentric ones retarded by the light time from the Earth), each
// with the time the two ephemerides' difference (a few arc seconds, about 20" for the heliocentric
// positions, which carry the aberration here) takes at the speed of the event. The directions run
// in their ephemeris time: a calendar hour of the secondary directions is 10 s of it.
TEST_F(RechercheDates, TheAspectarianCommandsListTheirYearInATableWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        struct {
            int commande;
            const char* attendue;
            double reference;   // day number, UT
            double minutes;     // tolerance
        } cas[] = {
            // The sky: Pluto 8° ahead of the Sun (no age: the sky has no natal date).
            {113, "12.Jan.2024 11h 04|Pluton|000°+|Soleil", 8776.960574, 2},
            // The transits to the natal chart: Mars leaves the opposition to the natal Sun (84.149°).
            {186, "07.Jan.2024 12h 11 (033a07m)|Mars|180°~|Soleil", 8772.007234, 2},
            // Secondary directions among themselves: the directed Moon 8° before the directed Venus.
            {187, "12.Jun.2024 15h|Vénus|000°+|Lune", 8929.096868, 60},
            // Tertiary directions (a day for a sidereal month): the directed Moon 8° before the Sun.
            {385, "25.Jan.2024 06h 25|Lune|000°+|Soleil", 8789.766577, 3},
            // Secondary directions to the natal chart: the directed Moon 8° before the natal Sun.
            {395, "06.Fév.2024 23h (033a08m)|Lune|000°+|Soleil", 8802.429152, 60},
            // Heliocentric: Mercury 8° behind Venus; Venus 8° before the natal Pluto seen from the
            // Sun (226.672°, tests/predictive/data/references_natal_1990.mjs: the natal chart of the
            // heliocentric aspectarian is seen from the Sun too), the natal angles, which depend on
            // the birth time, being no target of the heliocentric aspectarian; to 15 minutes, the
            // time Venus takes to cover 60" (the aberration the program's heliocentric places carry
            // on both sides of the pair).
            {601, "14.Jan.2024 03h 32|Vénus|000°+|Mercure", 8778.644842, 6},
            {602, "21.Jan.2024 00h 35 (033a07m)|Vénus|000°+|Pluton", 8785.518886, 15},
            // Solar arc to the natal chart (the arc moves 10" a day): directed Mercury 8° before natal
            // Jupiter.
            {408, "04.Mar.2024 20h (033a09m)|Mercure|000°+|Jupiter", 8829.242553, 720},
        };
        for (const auto& c : cas) {
            QAction* action = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(action, nullptr) << c.commande;
            ASSERT_TRUE(action->isEnabled()) << c.commande;
            JourJulienSlot[1] = 8765.5;
            // The transits calendar run before leaves the table of months: the date-search dialog's
            // OK gives back the saved presentation, the list.
            SortieRecherche = 4;
            const int16_t centre = CentreSlot[2];
            Veilleur veilleur(OkReglagesRecherche());
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur)) << c.commande;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << c.commande << qPrintable(veilleur.vus.join(u'\n'));
            // The heliocentric rule of the moving slot lasts for the search only.
            EXPECT_EQ(CentreSlot[2], centre) << c.commande;
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(w, nullptr);
            const ModeleGrille& m = w->Modele();
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            EXPECT_FALSE(l.enregistrements.empty()) << c.commande;
            EXPECT_EQ(size_t(m.rowCount()), l.enregistrements.size()) << c.commande;
            EXPECT_TRUE(std::is_sorted(l.enregistrements.begin(), l.enregistrements.end(),
                                       [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
            QStringList lignes;
            for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
            for (const EnregistrementDate& e : l.enregistrements) EXPECT_EQ(e.commande, c.commande);
            // The heliocentric aspectarian to the natal chart dates no event of the natal angles.
            if (c.commande == 602)
                for (const QString& ligne : lignes)
                    if (ligne.contains(QStringLiteral("\u00b0+|")) || ligne.contains(QStringLiteral("\u00b0~|"))) {
                        EXPECT_FALSE(ligne.endsWith(QStringLiteral("|Ascendant"))) << qPrintable(ligne);
                        EXPECT_FALSE(ligne.endsWith(QStringLiteral("|Milieu-Ciel"))) << qPrintable(ligne);
                    }
            const qsizetype rang = lignes.indexOf(QString::fromUtf8(c.attendue));
            ASSERT_GE(rang, 0) << c.commande << "\n" << qPrintable(lignes.join(u'\n'));
            EXPECT_NEAR(l.enregistrements[size_t(rang)].date1, c.reference, c.minutes / 1440) << c.commande;
        }
    });
}

// The heliocentric aspectarian to the natal chart (602) aims at the natal chart seen from the Sun;
// under start code 266 its dialog offers, outside the tabs and unticked, the fixed box "Forcer le
// Natal en Géocentrique", and the natal chart is seen from the Earth only when the user ticks it.
// Venus seen from the Sun comes 8° before the natal Pluto seen from the Sun at 8785.518886
// (tests/predictive/data/references_natal_1990.mjs) and before the natal Pluto seen from the Earth
// at 8784.726794 (tests/predictive/data/references_aspectarians.mjs), astronomy-engine 2.1.19; to
// 15 minutes, as in the test above.
TEST_F(RechercheDates, UnderStartCode266TheHeliocentricAspectarianAimsAtTheNatalChartFromTheEarthOnlyWhenAsked)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        // The start code of the session, as typed in the advanced options (the options read
        // again on the way take it back).
        const Restaurer<int32_t> code(CodeDemarrage), session(OPNEW::CodeDemarrageSession);
        struct {
            int32_t codeDemarrage;
            bool cocher;
            const char* boite;   // the box's caption, empty when there is none
            const char* attendue;
            double reference;
        } cas[] = {
            {0, false, "", "21.Jan.2024 00h 35 (033a07m)|Vénus|000°+|Pluton", 8785.518886},
            {266, true, "Forcer le Natal en Géocentrique", "20.Jan.2024 05h 30 (033a07m)|Vénus|000°+|Pluton",
             8784.726794},
            {266, false, "Forcer le Natal en Géocentrique", "21.Jan.2024 00h 35 (033a07m)|Vénus|000°+|Pluton",
             8785.518886},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(testing::Message() << c.codeDemarrage << (c.cocher ? " ticked" : ""));
            CodeDemarrage = OPNEW::CodeDemarrageSession = c.codeDemarrage;
            QAction* action = ActionCommande(fenetre.menuBar(), 602);
            ASSERT_NE(action, nullptr);
            JourJulienSlot[1] = 8765.5;
            SortieRecherche = 4;
            QString boite;
            bool cocheeALOuverture = true, horsOnglets = false;
            Veilleur veilleur({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                                    auto* f = static_cast<frmOpt5*>(w);
                                    if (f->ChkDiv) {
                                        boite = f->ChkDiv->text();
                                        cocheeALOuverture = f->ChkDiv->isChecked();
                                        horsOnglets = !f->PicTab->isAncestorOf(f->ChkDiv);
                                        f->ChkDiv->setChecked(c.cocher);
                                    }
                                    f->CmdOP[0]->click();
                                }}});
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(boite, QString::fromUtf8(c.boite));
            if (!boite.isEmpty()) {
                EXPECT_FALSE(cocheeALOuverture);
                EXPECT_TRUE(horsOnglets);
            }
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(w, nullptr);
            const ModeleGrille& m = w->Modele();
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            QStringList lignes;
            for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
            const qsizetype rang = lignes.indexOf(QString::fromUtf8(c.attendue));
            ASSERT_GE(rang, 0) << qPrintable(lignes.join(u'\n'));
            ASSERT_EQ(size_t(m.rowCount()), l.enregistrements.size());
            EXPECT_NEAR(l.enregistrements[size_t(rang)].date1, c.reference, 15.0 / 1440);
            // The table remembers the heliocentric rule of its search, which its rows open with.
            EXPECT_EQ(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).regleAxe, 1);
        }
    });
}

// The transits to the natal chart with their orbs (entry and exit, orb 8°): an aspect already
// within its orb when the period starts has no entry in the period; the list opens with it, dated
// at the start. On 1 January 2024 0h UT Mars stands at 267.309° (astronomy-engine 2.1.19, apparent
// geocentric longitude of date), 3.16° past the opposition to the natal Sun (84.14929°), and leaves
// that orb on 7 January: the record gives the moving point's place first, as the search's own
// records do. With exact dates only nothing is dated at the start.
TEST_F(RechercheDates, TheTransitsWithOrbsOpenWithTheAspectsAlreadyInOrbAtTheStart)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* action = ActionCommande(fenetre.menuBar(), 186);
        ASSERT_NE(action, nullptr);
        for (int16_t genreOrbe : {0, 1}) {
            SCOPED_TRACE(genreOrbe);
            JourJulienSlot[1] = 8765.5;
            SortieRecherche = 4;
            Veilleur veilleur(OkReglagesRecherche());
            const int16_t garde = OptInt2[185];
            OptInt2[185] = genreOrbe;   // 1: exact dates only
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
            OptInt2[185] = garde;
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(w, nullptr);
            const ModeleGrille& m = w->Modele();
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            ASSERT_EQ(size_t(m.rowCount()), l.enregistrements.size());
            QStringList debut;
            const EnregistrementDate* mars = nullptr;
            for (size_t r = 0; r < l.enregistrements.size(); ++r) {
                const EnregistrementDate& e = l.enregistrements[r];
                if (e.date1 != 8765.5) continue;
                debut << CellulesCodes(m, int(r), {38, 36, 35, 32});
                if (e.Mobile() == 4 && e.Cible() == 0 && e.evenement == 7) mars = &e;
            }
            if (genreOrbe == 1) {
                EXPECT_TRUE(debut.isEmpty()) << qPrintable(debut.join(u'\n'));
                continue;
            }
            ASSERT_NE(mars, nullptr) << qPrintable(debut.join(u'\n'));
            // As in every record of the search, the moving point's place first: Mars at 267.309°
            // (27° 19' Sagittarius, to the nearest minute) beside its name, the natal Sun at 84.149° (24° 09' Gemini).
            EXPECT_NEAR(mars->position1 * 180 / M_PI, 267.309, 0.005);
            EXPECT_NEAR(mars->position2 * 180 / M_PI, 84.14929, 0.005);
            EXPECT_TRUE(debut.contains(QStringLiteral("01.Jan.2024 00h 00 (033a07m)|Mars|180°|Soleil")))
                << qPrintable(debut.join(u'\n'));
            EXPECT_EQ(CellulesCodes(m, int(mars - l.enregistrements.data()), {36, 37, 32, 33}),
                      QStringLiteral("Mars|27° 19'  Sagittaire|Soleil|24° 09'  Gémeaux"));
        }
    });
}

// The transits to the natal chart chased point by point (106), with the factory settings (orbs,
// entry and exit): each moving point opens the list with the aspects it already forms within their
// orbs on the first day, whose entry lies before the period. Reference values from
// astronomy-engine 2.1.19 (apparent geocentric longitudes of date) on 1 January 2024 0h UT: Mars at
// 267.309°, 3.16° past the opposition to the natal Sun (84.149°), separating (its exact date lies
// before the start) and leaving the orb on 7 January 12:10 UT; Saturn at 333.243°, 2.48° short of
// the square to the natal Mercury (65.727°), applying (its exact date comes after the start). Exact
// dates only: nothing is dated at the start.
TEST_F(RechercheDates, TheChasedTransitsOpenWithTheAspectsAlreadyInOrbAtTheStart)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* action = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(action, nullptr);
        for (int16_t genreOrbe : {0, 1}) {
            SCOPED_TRACE(genreOrbe);
            JourJulienSlot[1] = 8765.5;
            Veilleur veilleur(OkReglagesRecherche());
            const Restaurer<int16_t> garde(OptInt2[182]);
            OptInt2[182] = genreOrbe;   // 1: exact dates only
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(w, nullptr);
            const ModeleGrille& m = w->Modele();
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            ASSERT_EQ(size_t(m.rowCount()), l.enregistrements.size());
            QStringList debut;
            const EnregistrementDate *mars = nullptr, *saturne = nullptr;
            for (size_t r = 0; r < l.enregistrements.size(); ++r) {
                const EnregistrementDate& e = l.enregistrements[r];
                if (e.date1 != 8765.5) continue;
                debut << CellulesCodes(m, int(r), {38, 36, 35, 32});
                if (e.Mobile() == 4 && e.Cible() == 0 && e.evenement == 7) mars = &e;
                if (e.Mobile() == 6 && e.Cible() == 2 && e.evenement == 4) saturne = &e;
            }
            if (genreOrbe == 1) {
                EXPECT_TRUE(debut.isEmpty()) << qPrintable(debut.join(u'\n'));
                continue;
            }
            ASSERT_NE(mars, nullptr) << qPrintable(debut.join(u'\n'));
            ASSERT_NE(saturne, nullptr) << qPrintable(debut.join(u'\n'));
            // The moving point's place first, as in the search's own records.
            EXPECT_NEAR(mars->position1 * 180 / M_PI, 267.3086, 0.005);
            EXPECT_NEAR(mars->position2 * 180 / M_PI, 84.1494, 0.005);
            EXPECT_NEAR(saturne->position1 * 180 / M_PI, 333.2425, 0.005);
            EXPECT_NEAR(saturne->position2 * 180 / M_PI, 65.7265, 0.005);
            // Saturn at 333.243° (3° 15' Pisces, to the nearest minute) beside its name, the natal Mercury at 65.727°
            // (5° 44' Gemini) beside its own.
            EXPECT_EQ(CellulesCodes(m, int(saturne - l.enregistrements.data()), {36, 37, 32, 33}),
                      QStringLiteral("Saturne|03° 15'  Poissons|Mercure|05° 44'  Gémeaux"));
            EXPECT_TRUE(debut.contains(QStringLiteral("01.Jan.2024 00h 00 (033a07m)|Mars|180°|Soleil")))
                << qPrintable(debut.join(u'\n'));
            EXPECT_TRUE(debut.contains(QStringLiteral("01.Jan.2024 00h 00 (033a07m)|Saturne|270°|Mercure")))
                << qPrintable(debut.join(u'\n'));
            // The opposition then leaves its orb, a row of its own further down.
            QStringList lignes;
            for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
            EXPECT_TRUE(lignes.contains(QStringLiteral("07.Jan.2024 12h 11 (033a07m)|Mars|180°~|Soleil")));
        }
    });
}

// A point of the natal chart window dragged onto another: the search that joins them runs at
// once, without the date-search dialog, over two years each side of the start date for the Sun
// (exact dates, the conjunction among the aspects), and its list opens in a table window. Onto a
// planet it is the transit search, onto the Ascendant the transits aspectarian. Reference times
// from astronomy-engine 2.1.19 (tests/predictive/data/references_aspectarians.mjs, apparent
// geocentric longitudes of date; the natal Ascendant from its sidereal time and true obliquity):
// natal Mars at 11.056°, natal Ascendant at 182.463° (15 June 1990 12:30 UT, 2°21' E 48°52' N); the
// Sun reaches Mars on 2024-03-31 07:04:14 UT and the Ascendant on 2024-09-25 01:07:05 UT.
TEST_F(RechercheDates, APointDroppedOnAnotherInTheChartListsTheSearchThatJoinsThem)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        ASSERT_NO_FATAL_FAILURE(MontrerNatal(fenetre));
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_EQ(CommandeCarte, 78);
        const auto pixel = [carte](int16_t point) {
            const QPointF u(Visual::ZonesClic.pointsX[size_t(point + 3)][0][0],
                            Visual::ZonesClic.pointsY[size_t(point + 3)][0][0]);
            return carte->Pic[0]->Surface().VersPixels(u).toPoint();
        };
        struct {
            int16_t cible;
            int commande;
            std::vector<const char*> attendues;
        } cas[] = {
            // The Sun on natal Mars: 2022-03-31 19:23:57, 2023-04-01 01:13:10, 2024-03-31 07:04:14,
            // 2025-03-31 12:51:14 UT.
            {4, 106,
             {"31.Mar.2022 19h 24 (031a10m)|Soleil|000°|Mars", "01.Avr.2023 01h 14 (032a10m)|Soleil|000°|Mars",
              "31.Mar.2024 07h 04 (033a10m)|Soleil|000°|Mars", "31.Mar.2025 12h 52 (034a10m)|Soleil|000°|Mars"}},
            // The Sun on the natal Ascendant: 2022-09-25 13:25:39, 2023-09-25 19:13:18,
            // 2024-09-25 01:07:05, 2025-09-25 06:41:04 UT.
            {20, 186,
             {"25.Sep.2022 13h 25 (032a03m)|Soleil|000°|Ascendant",
              "25.Sep.2023 19h 13 (033a03m)|Soleil|000°|Ascendant",
              "25.Sep.2024 01h 07 (034a03m)|Soleil|000°|Ascendant",
              "25.Sep.2025 06h 41 (035a03m)|Soleil|000°|Ascendant"}},
        };
        for (const auto& c : cas) {
            JourJulienSlot[1] = 8765.5;
            Veilleur veilleur;
            ASSERT_TRUE(OuvreTableau(
                [&] {
                    QTest::mousePress(carte->Pic[0], Qt::LeftButton, {}, pixel(0));
                    QTest::mouseMove(carte->Pic[0], pixel(c.cible));
                    QTest::mouseRelease(carte->Pic[0], Qt::LeftButton, {}, pixel(c.cible));
                },
                veilleur))
                << c.cible;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << c.cible << qPrintable(veilleur.vus.join(u'\n'));
            FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(w, nullptr);
            const ModeleGrille& m = w->Modele();
            QStringList lignes;
            for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
            for (const char* a : c.attendues)
                EXPECT_TRUE(lignes.contains(QString::fromUtf8(a))) << a << "\n" << qPrintable(lignes.join(u'\n'));
            // The command of the search, and the two years before and after 1 January 2024.
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            ASSERT_FALSE(l.enregistrements.empty());
            for (const EnregistrementDate& e : l.enregistrements) {
                EXPECT_EQ(e.commande, c.commande);
                EXPECT_GE(e.date1, 8765.5 - 2 * 365.2422 - 1);
                EXPECT_LE(e.date1, 8765.5 + 2 * 365.2422 + 1);
            }
        }
    });
}

// An aspectarian over a year beyond the ephemeris files says so in a message, word for word, and
// opens no list (the shipped planets' files run from 22 November 1589 to 8 February 2210).
TEST_F(RechercheDates, AnAspectarianBeyondTheEphemerisFilesSaysSoAndListsNothing)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* action = ActionCommande(fenetre.menuBar(), 113);
        ASSERT_NE(action, nullptr);
        JourJulienSlot[1] = 77000.5;   // 28 October 2210
        SortieRecherche = 0;
        const int avant = FenetresTableau::NombreOuvertes();
        Veilleur veilleur(OkReglagesRecherche());
        action->trigger();
        for (int i = 0; i < 250 && veilleur.vus.isEmpty(); ++i) QTest::qWait(20);
        QTest::qWait(50);
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant);
        ASSERT_EQ(veilleur.vus.size(), 1) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(veilleur.vus[0].endsWith(
            QStringLiteral(": Les fichiers d'éphémérides vont du 22.Nov.1589 au 08.Fév.2210 ; la période du "
                           "28.Oct.2210 au 28.Oct.2211 en sort, aucune recherche n'est faite.")))
            << qPrintable(veilleur.vus[0]);
    });
}

// The transit paths of the wheel follow the date search of the chart's command, through the hook
// the program installs: for the transit chart the period of its option (30 days from slot 1's
// date) and the step of the fastest point chosen on the moving side: a hundredth of a day with the
// Ascendant, half a day with the Moon, two days with Mercury, 3.5 days for the slow planets.
TEST_F(RechercheDates, TheTransitPathsTakeThePeriodAndStepOfTheChartsSearch)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        const auto& calculer = GRP::ServicesTransits.CalculerPasRecherche;
        ASSERT_TRUE(calculer);
        OptInt[169] = 30;
        double debut = 0, fin = 0, pas = 0;
        ASSERT_TRUE(calculer(74, debut, fin, pas));
        EXPECT_DOUBLE_EQ(debut, 8765.5);
        EXPECT_NEAR(fin, 8765.5 + 30, 1e-9);
        const struct {
            const char* points;
            double pas;
        } cas[] = {
            {"2222222222000000000020", 0.01},
            {"2222222222", 0.5},
            {"2020000000", 2},
            {"0000022222", 3.5},
        };
        for (const auto& c : cas) {
            OptStr[11] = QString::fromLatin1(c.points).leftJustified(47, u'0');
            ASSERT_TRUE(calculer(74, debut, fin, pas));
            EXPECT_DOUBLE_EQ(pas, c.pas) << c.points;
        }
    });
}

// The directions and progressions of the date searches' menu, with the factory settings: each
// opens its results in a table window, without a message, its rows in the calendar of the years
// searched (dates of the search period, not of the directed time).
TEST_F(RechercheDates, EachDirectionAndProgressionOfTheMenuListsItsYearsInATableWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        for (const int commande : {99, 103, 121, 384}) {
            QAction* action = ActionCommande(fenetre.menuBar(), commande);
            ASSERT_NE(action, nullptr) << commande;
            ASSERT_TRUE(action->isEnabled()) << commande;
            JourJulienSlot[1] = 8765.5;
            Veilleur veilleur(OkReglagesRecherche());
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur)) << commande;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << commande << qPrintable(veilleur.vus.join(u'\n'));
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            // The factory period of the directions: 36 months.
            ASSERT_EQ(OptInt2[57], 36);
            for (const EnregistrementDate& e : l.enregistrements) {
                EXPECT_EQ(e.commande, commande);
                EXPECT_GE(e.date1, 8765.5 - 1) << commande;
                EXPECT_LE(e.date1, 8765.5 + 3 * 365.24219647 + 1) << commande;
            }
        }
    });
}

// The secondary progressions (103) asked as a converse table in their settings dialog: the search
// runs back from the birth as the converse progressions do, and lists the same events in the
// user's time: the converse Moon 180° from the natal Sun on 2024-03-13 13:50:57 UT, 270° from the
// natal Moon on 2024-11-29 03:57:15 and 240° from natal Mars on 2025-04-18 17:21:35
// (references_converses.mjs, astronomy-engine 2.1.19), each to twenty minutes. The table window
// keeps the converse choice; the same command asked without it finds none of these.
TEST_F(RechercheDates, TheProgressionsAskedAsAConverseTableRunBackFromTheBirth)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt2[184] = 1;   // exact dates, no orbs, for the progressions and directions
        QAction* action = ActionCommande(fenetre.menuBar(), 103);
        ASSERT_NE(action, nullptr);
        const struct {
            int16_t cible, aspect;
            double jour;
        } attendus[] = {{0, 7, 8838.077052}, {1, 4, 9098.664766}, {4, 5, 9239.223323}};
        const auto trouves = [&attendus] {
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            EXPECT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            int n = 0;
            for (const auto& a : attendus)
                n += int(std::count_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& x) {
                    return x.commande == 103 && x.Mobile() == 1 && x.Cible() == a.cible && x.evenement == a.aspect &&
                           std::abs(x.date1 - a.jour) < 20.0 / 1440;
                }));
            for (const EnregistrementDate& e : l.enregistrements) {
                EXPECT_GE(e.date1, 8765.5 - 1);
                EXPECT_LE(e.date1, 8765.5 + 3 * 365.24219647 + 1);
            }
            return n;
        };
        for (const bool converse : {true, false}) {
            JourJulienSlot[1] = 8765.5;
            Veilleur veilleur({{QStringLiteral("frmOpt5"), [converse](QWidget* w) {
                                    auto* f = static_cast<frmOpt5*>(w);
                                    ASSERT_NE(f->ChkRegresse, nullptr);
                                    if (f->ChkRegresse->isChecked() != converse) f->ChkRegresse->click();
                                    f->CmdOP[0]->click();
                                }}});
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 500)) << converse;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(trouves(), converse ? 3 : 0) << converse;
            EXPECT_EQ(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).converse, converse);
            // The current table window answers for the converse choice of its command.
            const Restaurer<int16_t> carte(CommandeCarte);
            CommandeCarte = 103;
            EXPECT_EQ(AS::EtatOptionRecherche(), converse);
        }
    });
}

// The transits to the natal chart (186) asked as a converse table: the sky as far before the
// birth as each date of 2024 is after it, dated at the calendar date it mirrors, exact dates. In
// that sky Mars squares the natal Sun (calendar 2024-01-05 03:40:33 UT), Jupiter squares it
// (2024-01-26 11:14:04), Mars trines it (2024-07-06 22:37:37) and opposes it (2024-10-09 02:59:56)
// (astronomy-engine 2.1.19, references_transits_converses.mjs), each to the time of 20" of the
// planet's motion, at least 10 minutes. Asked without the box, none of these is found.
TEST_F(RechercheDates, TheTransitsAskedAsAConverseTableSearchTheMirroredSky)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt2[185] = 1;   // exact dates, no orbs, for the transit aspectarians
        QAction* action = ActionCommande(fenetre.menuBar(), 186);
        ASSERT_NE(action, nullptr);
        const struct {
            int16_t mobile, aspect;
            double jour, vitesse;
        } attendus[] = {{4, 4, 8769.653157, 0.4326},
                        {5, 4, 8790.968107, 0.1796},
                        {4, 5, 8953.442790, 0.5850},
                        {4, 7, 9047.624955, 0.6561}};
        for (const bool converse : {true, false}) {
            JourJulienSlot[1] = 8765.5;
            SortieRecherche = 1;
            Veilleur veilleur({{QStringLiteral("frmOpt5"), [converse](QWidget* w) {
                                    auto* f = static_cast<frmOpt5*>(w);
                                    ASSERT_NE(f->ChkRegresse, nullptr);
                                    if (f->ChkRegresse->isChecked() != converse) f->ChkRegresse->click();
                                    f->CmdOP[0]->click();
                                }}});
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 500)) << converse;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
            ASSERT_FALSE(l.enregistrements.empty());
            for (const auto& a : attendus) {
                const double tolerance = std::max(20.0 / 3600 / std::abs(a.vitesse), 10.0 / 1440);
                const bool trouve =
                    std::any_of(l.enregistrements.begin(), l.enregistrements.end(), [&](const EnregistrementDate& e) {
                        return e.Mobile() == a.mobile && e.Cible() == 0 && e.evenement == a.aspect &&
                               std::abs(e.date1 - a.jour) <= tolerance;
                    });
                EXPECT_EQ(trouve, converse) << a.mobile << " " << a.aspect << " " << a.jour;
            }
            for (const EnregistrementDate& e : l.enregistrements) {
                EXPECT_EQ(e.commande, 186);
                EXPECT_GE(e.date1, 8765.5 - 1);
                EXPECT_LE(e.date1, 8765.5 + 366.5);
            }
        }
    });
}

// The transits to the natal chart (106) asked as a converse table search the period mirrored about
// the birth (the year before 1956-11-28 for 2024) and list its dates as they are, exact dates: Mars
// trines the natal Sun on 1956-05-24 02:22:23 UT and squares it on 1956-11-23 21:19:27, Jupiter
// squares it on 1956-11-02 13:45:56 (astronomy-engine 2.1.19, references_transits_converses.mjs),
// each to the time of 20" of the planet's motion, at least 10 minutes.
TEST_F(RechercheDates, TheTransitsToNatalAskedAsAConverseTableSearchTheMirroredPeriod)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt2[182] = 1;   // exact dates, no orbs, for the transits to the natal chart
        QAction* action = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(action, nullptr);
        JourJulienSlot[1] = 8765.5;
        Veilleur veilleur({{QStringLiteral("frmOpt5"), [](QWidget* w) {
                                auto* f = static_cast<frmOpt5*>(w);
                                ASSERT_NE(f->ChkRegresse, nullptr);
                                if (!f->ChkRegresse->isChecked()) f->ChkRegresse->click();
                                f->CmdOP[0]->click();
                            }}});
        ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 500));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_FALSE(l.enregistrements.empty());
        const double fin = 2 * JourJulienSlot[0] - 8765.5;
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_GE(e.date1, fin - 366.5);
            EXPECT_LE(e.date1, fin + 1);
        }
        const struct {
            int16_t mobile, aspect;
            double jour, vitesse;
        } attendus[] = {{4, 4, -15743.611490, 0.4326}, {4, 5, -15927.401124, 0.5850}, {5, 4, -15764.926440, 0.1796}};
        for (const auto& a : attendus) {
            const double tolerance = std::max(20.0 / 3600 / std::abs(a.vitesse), 10.0 / 1440);
            EXPECT_TRUE(std::any_of(l.enregistrements.begin(), l.enregistrements.end(),
                                    [&](const EnregistrementDate& e) {
                                        return e.Mobile() == a.mobile && e.Cible() == 0 && e.evenement == a.aspect &&
                                               std::abs(e.date1 - a.jour) <= tolerance;
                                    }))
                << a.mobile << " " << a.aspect << " " << a.jour;
        }
    });
}

// The date lines of the results with the weekday and the age the user may ask for, and the event
// names and heliacal dates the other modules read through the installed services.
TEST_F(RechercheDates, DateLinesShowTheWeekdayAndTheAgeAsAsked)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        // 2024-01-01 18h UT, a Monday; the native, born 1990-06-15 12:30 UT, is then 33.548 years
        // old (12253.23 days): 33 years and 7 months to the nearest month.
        struct {
            int16_t jourSemaine, age;
            const char* attendu;
        } cas[] = {
            {0, 0, "01.Jan.2024 18h 00"},
            {1, 0, "Lu 01.Jan.2024 18h 00"},
            {0, 1, "01.Jan.2024 18h 00 (033a07m)"},
            {1, 1, "Lu 01.Jan.2024 18h 00 (033a07m)"},
        };
        for (const auto& c : cas) {
            OptInt[223] = c.jourSemaine;
            OptInt[233] = c.age;
            EXPECT_EQ(DAT1::TexteLigneDate(106, 0, 0, 8766.25), QString::fromUtf8(c.attendu));
        }
        // The heliacal table's dates have no age (command 572).
        OptInt[223] = 1;
        OptInt[233] = 1;
        const auto& heliaques = AutresCalAstronomie::ServicesHeliaquesInstalles();
        ASSERT_TRUE(heliaques.TexteLigneDate);
        EXPECT_EQ(heliaques.TexteLigneDate(8766.25, 0), QStringLiteral("Lu 01.Jan.2024 18h 00"));
        // A station is named by its mark in the statistics as in the results.
        const auto& statistiques = Symboliques::ServicesStatistiquesInstalles();
        ASSERT_TRUE(statistiques.NomCodeEvenement);
        EXPECT_EQ(statistiques.NomCodeEvenement(98), DAT1::NomCodeEvenement(false, 98).Texte);
        EXPECT_FALSE(statistiques.NomCodeEvenement(98).isEmpty());
    });
}

TEST_F(RechercheDates, ASearchStoppedByEscapeLeavesAReadableResultsFileAndNoList)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        // The user presses Escape in the stop window while the search runs: at the second time the
        // search lets the events through, once it has found some dates.
        bool arretee = false;
        int vue = 0;
        QTimer echap;
        echap.setInterval(0);
        QObject::connect(&echap, &QTimer::timeout, [&] {
            FrmEsc* arret = FenetreArret::Courante();
            if (!arret || !arret->isVisible() || arretee || ++vue < 2) return;
            EXPECT_FALSE(fenetre.menuBar()->isEnabled());
            EXPECT_EQ(arret->Bouton()->text(), QStringLiteral("A&nnuler"));
            arretee = true;
            QTest::keyClick(arret, Qt::Key_Escape);
        });
        echap.start();
        const int avant = FenetresTableau::NombreOuvertes();
        Veilleur veilleur(OkReglagesRecherche());
        transits->trigger();
        for (int i = 0; i < 250 && !arretee; ++i) QTest::qWait(20);
        QTest::qWait(100);
        echap.stop();
        EXPECT_TRUE(arretee);
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_FALSE(NomFichierDates.isEmpty());
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        EXPECT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        // Stopped midway: some dates found, not the whole year's (the full search finds over 100).
        EXPECT_GT(l.enregistrements.size(), 0u);
        EXPECT_LT(l.enregistrements.size(), 100u);
        // The windows take input again.
        EXPECT_TRUE(fenetre.menuBar()->isEnabled());
    });
}

// A results file that the display cannot read whole (a program holds it, or it is damaged) is named
// in a box with OK and Cancel that asks to close it in the spreadsheet: OK reads it again and lists
// what it then holds; Cancel lists nothing.
TEST_F(RechercheDates, AResultsFileTheDisplayCannotReadIsReadAgainOnOk)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        const Restaurer<QString> nom(NomFichierDates);
        const Restaurer<int16_t> sortie(SortieRecherche), mode(ModeAffichage), precedente(CommandePrecedente),
            carte(CommandeCarte);
        NomFichierDates = DossierLocal + QStringLiteral("Dat110Illisible .Tmp");
        // Mars at its opposition to the natal Sun, as the transits of a year find it (see above).
        EnregistrementDate e;
        e.date1 = 8772.007234;
        e.mobile[0] = 4 + 48;
        e.cible[0] = 0 + 48;
        e.evenement = 7;
        e.valeur = 180;
        e.commande = 106;
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(ok);
            {
                QFile f(NomFichierDates);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(QByteArray(100, 'x'));   // stops inside its second record, no end record
            }
            const int avant = FenetresTableau::NombreOuvertes();
            QStringList boites;
            {
                const Messages::Enregistreur garde;
                Messages::Installer([&](const QString& texte, const QString&, Messages::Boutons boutons) {
                    boites << texte;
                    EXPECT_EQ(boutons, Messages::Boutons::OkAnnuler);
                    if (!ok) return Messages::Reponse::Annuler;
                    QString erreur;
                    EXPECT_TRUE(DAT1::EcrireFichierDates(NomFichierDates, {e}, erreur)) << qPrintable(erreur);
                    return Messages::Reponse::Ok;
                });
                SortieRecherche = 1;
                ModeAffichage = 1;
                CommandePrecedente = CommandeCarte = 106;
                ServicesDispatch.AfficherResultatsDates();
            }
            ASSERT_EQ(boites.size(), 1);
            EXPECT_TRUE(boites[0].endsWith(QStringLiteral("\nDans Excel, fermer la fen\u00eatre du fichier ") +
                                           NomFichierDates))
                << qPrintable(boites[0]);
            EXPECT_TRUE(boites[0].contains(QStringLiteral("Dat110Illisible .Tmp"))) << qPrintable(boites[0]);
            ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + (ok ? 1 : 0));
            if (!ok) continue;
            const ModeleGrille& m = FenetresTableau::Fenetre(FenetresTableau::Courante())->Modele();
            ASSERT_EQ(m.rowCount(), 1);
            EXPECT_EQ(CellulesCodes(m, 0, {36, 32}), QStringLiteral("Mars|Soleil"));
        }
    });
}

// The primary directions of the menu with the factory settings (Campanus, zodiacal, one degree a
// year, the direct sense), exact dates asked for, over the native's 30th to 50th years: the results
// in a table window in date order. The directions to the Midheaven are checked against
// astronomy-engine 2.1.19 (tests/predictive/data/references_directions.mjs: apparent longitudes,
// the apparent sidereal time of the birth, RAMC 93.3821°, and the true obliquity): the aspect
// point of the promissor comes to the Midheaven after the arc RA - RAMC, at one degree a year.
TEST_F(RechercheDates, ThePrimaryDirectionsOfTheMenuAreListedInATableWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = JourJulienSlot[0] + 30 * 365.24219647;
        OptInt2[56] = 240;
        OptInt2[183] = 1;
        // The results as a list of dates (a month table asked for by an earlier command stays
        // asked for until the presentation is chosen again).
        SortieRecherche = 0;
        QAction* primaires = ActionCommande(fenetre.menuBar(), 112);
        ASSERT_NE(primaires, nullptr);
        ASSERT_TRUE(primaires->isEnabled());
        Veilleur veilleur(OkReglagesRecherche());
        ASSERT_TRUE(OuvreTableau([&] { primaires->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_GT(l.enregistrements.size(), 10u);
        EXPECT_EQ(size_t(m.rowCount()), l.enregistrements.size());
        EXPECT_TRUE(std::is_sorted(l.enregistrements.begin(), l.enregistrements.end(),
                                   [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        for (const EnregistrementDate& e : l.enregistrements) EXPECT_EQ(e.commande, 110);
        struct {
            int16_t promissor;
            double jour;         // astronomy-engine, days from J2000.0 UT
            const char* ligne;   // the row, without the hour of the day
        } attendues[] = {
            {2, 9191.955, "02.Mar.2025|(034a09m)|Mercure|060°|Milieu-Ciel"},
            {4, 11170.166, "01.Aou.2030|(040a02m)|Mars|120°|Milieu-Ciel"},
            {9, 12759.990, "08.Déc.2034|(044a06m)|Pluton|270°|Milieu-Ciel"},
            {3, 13989.531, "21.Avr.2038|(047a10m)|Vénus|090°|Milieu-Ciel"},
        };
        QStringList lignes;
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cellules = CellulesCodes(m, r, {38, 36, 35, 32}).split(u'|');
            // "02.Mar.2025 10h 07 (034a09m)": the day and the age, the hour left out.
            const QStringList date = cellules[0].split(u' ');
            if (date.size() == 4) cellules[0] = date[0] + u'|' + date[3];
            lignes << cellules.join(u'|');
        }
        for (const auto& a : attendues) {
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(a.ligne)))
                << a.ligne << '\n' << qPrintable(lignes.join(u'\n'));
            const auto e = std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& r) {
                return r.Cible() == 19 && r.Mobile() == a.promissor;
            });
            ASSERT_NE(e, l.enregistrements.end()) << a.ligne;
            // One second of arc is a tenth of a day at one degree a year; the two ephemerides differ
            // by up to 10" (Pluto here by 2.4").
            EXPECT_NEAR(e->date1, a.jour, 1.0) << a.ligne;
        }
    });
}

// A menu command run with its settings dialog answered: the rows of the table window it opens,
// the cells of a row joined by "|".
QStringList LignesTableauCommande(FrmPelwick& fenetre, int commande, std::map<QString, Veilleur::Reponse> reponses)
{
    QAction* action = ActionCommande(fenetre.menuBar(), commande);
    EXPECT_NE(action, nullptr) << commande;
    if (!action) return {};
    EXPECT_TRUE(action->isEnabled()) << commande;
    Veilleur veilleur(std::move(reponses));
    EXPECT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 500)) << commande;
    EXPECT_TRUE(veilleur.vus.isEmpty()) << commande << qPrintable(veilleur.vus.join(u'\n'));
    FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!w) return {};
    const ModeleGrille& m = w->Modele();
    QStringList lignes;
    QStringList entete;
    for (int c = 0; c < m.columnCount(); ++c) entete << m.headerData(c, Qt::Horizontal).toString();
    lignes << entete.join(u'|');
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cellules;
        for (int c = 0; c < m.columnCount(); ++c) cellules << m.data(m.index(r, c)).toString();
        lignes << cellules.join(u'|');
    }
    return lignes;
}

// The converse progressions (98), which have no item of their own in the menu bar, sent to the
// dispatcher with their caption as a command panel sends them; exact dates only. The converse chart of a date is
// the sky a day before the birth for each year of life, so the search runs back from the birth and
// lists its events forwards in the user's time. The converse Moon stands 180° from the natal Sun on
// 2024-03-13 13:50:57 UT, 270° from the natal Moon on 2024-11-29 03:57:15 and 240° from natal Mars
// on 2025-04-18 17:21:35 (references_converses.mjs, astronomy-engine 2.1.19), each to twenty
// minutes: the converse Moon moves 13° a year, 2" in twenty minutes, about what the two
// ephemerides may differ by.
TEST_F(RechercheDates, TheConverseProgressionsListTheirEventsInTheUsersTime)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptInt2[184] = 1;   // exact dates, no orbs, for the progressions and directions
        ASSERT_TRUE(AS::EstCommandeConstruite(98));
        Veilleur veilleur(OkReglagesRecherche());
        CommandeCourante = 98;
        QString libelle = QStringLiteral("Recherches dates Converses...");
        ASSERT_TRUE(OuvreTableau([&] { AS::DispatcherCommande(libelle); }, veilleur, 500));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        const ModeleGrille& m = w->Modele();
        QStringList lignes;
        for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const struct {
            int16_t cible, aspect;
            double jour;
            const char* jourAffiche;
            const char* points;
        } attendus[] = {{0, 7, 8838.077052, "13.Mar.2024", "|Lune|180°|Soleil"},
                        {1, 4, 9098.664766, "29.Nov.2024", "|Lune|270°|Lune"},
                        {4, 5, 9239.223323, "18.Avr.2025", "|Lune|240°|Mars"}};
        for (const auto& a : attendus) {
            const auto e = std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& x) {
                return x.Mobile() == 1 && x.Cible() == a.cible && x.evenement == a.aspect &&
                       std::abs(x.date1 - a.jour) < 20.0 / 1440;
            });
            EXPECT_NE(e, l.enregistrements.end()) << a.points;
            bool trouve = false;
            for (const QString& ligne : lignes)
                trouve = trouve || (ligne.startsWith(QString::fromUtf8(a.jourAffiche)) &&
                                    ligne.contains(QString::fromUtf8(a.points)));
            EXPECT_TRUE(trouve) << a.points << "\n" << qPrintable(lignes.join(u'\n'));
        }
        // Every event falls in the three years asked, in the user's time, and the list is in date order.
        ASSERT_EQ(OptInt2[57], 36);
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_EQ(e.commande, 98);
            EXPECT_GE(e.date1, 8765.5 - 1);
            EXPECT_LE(e.date1, 8765.5 + 3 * 365.24219647 + 1);
        }
        EXPECT_TRUE(std::is_sorted(l.enregistrements.begin(), l.enregistrements.end(),
                                   [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
    });
}

// Under the start code 830 the transits of the menu write no list: the Sun's sign ingresses of
// the year are appended to its file in the program's private temporary folder ("Sol.txt", one line
// a day, the date to the nearest day): into Aquarius on 2024-01-20 14:07 UT, Aries on 2024-03-20
// 03:06 UT (references_recherche.tsv, astronomy-engine 2.1.19). A file of that name planted in
// the system's shared temporary folder is neither read nor written.
TEST_F(RechercheDates, UnderTheStartCode830TheTransitsAppendTheirIngressesToAFileAPlanet)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QTemporaryDir dossier, partage;
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(partage.isValid());
        const QByteArray plante = "planted by another user\r\n";
        {
            QFile f(partage.filePath(QStringLiteral("Sol.txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(plante);
        }
        const Restaurer<QString> temp(DossierTemp);
        DossierTemp = dossier.path() + u'/';
        const QByteArray ancien = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(partage.path()));
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 830;
        OptStr[12] = QStringLiteral("2") + QString(46, u'0');
        while (OptStr[30].size() < 42) OptStr[30] += u'0';
        OptStr[30][10] = u'1';
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        const int avant = FenetresTableau::NombreOuvertes();
        Veilleur veilleur(OkReglagesRecherche());
        transits->trigger();
        const QString chemin = dossier.filePath(QStringLiteral("Sol.txt"));
        for (int i = 0; i < 500 && !QFile::exists(chemin); ++i) QTest::qWait(20);
        QTest::qWait(50);
        if (ancien.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", ancien);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(chemin);
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lignes.size(), 12) << qPrintable(lignes.join(u'\n'));
        EXPECT_EQ(lignes[0], QStringLiteral("21.01.2024    Verseau"));
        EXPECT_EQ(lignes[2], QStringLiteral("20.03.2024    Bélier"));
        QFile p(partage.filePath(QStringLiteral("Sol.txt")));
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.readAll(), plante);
    });
}

// The cycle of Jupiter and Saturn over twenty years from 1 January 2010, chosen in its window: a
// column per phase from the conjunction (0°, 90°, 180°, then the square on the way back at 270°),
// a block of rows per year, and a second block when a phase comes back within a year; the planets
// are read from the ephemeris files, so the dates carry their time. Reference moments from
// astronomy-engine 2.1.19 (apparent geocentric longitudes of date, Jupiter minus Saturn): the two
// ephemerides differ by a few arc seconds, which the slow relative motion of the two planets near
// their stations turns into up to a quarter of an hour.
TEST_F(RechercheDates, TheCycleOfTwoPlanetsIsATableOfItsPhasesByYear)
{
    Executer([&](FrmPelwick& fenetre) {
        // The display kind is the program's state: the next path starts from the one it found.
        const Restaurer<int16_t> sortieGardee(SortieRecherche);
        ChargerNatal();
        OptInt[84] = 6;
        OptInt[85] = 5;
        OptInt[88] = 0;
        OptStr[39] = QStringLiteral("01 04 07 ");
        QStringList lignes =
            LignesTableauCommande(fenetre, 181, {{QStringLiteral("frmOptCyc2"), [](QWidget* w) {
                                                      auto* f = static_cast<frmOptCyc2*>(w);
                                                      f->TxtOrb->setText(QStringLiteral("240"));
                                                      f->TxtDat->setText(QStringLiteral("01.01.2010"));
                                                      f->CmdOk->click();
                                                  }}});
        // The days, the times left out ("23.Mai 05h 37").
        for (QString& l : lignes) l.remove(QRegularExpression(QStringLiteral(" \\d\\dh \\d\\d")));
        EXPECT_EQ(lignes, (QStringList{
                              QStringLiteral("Jupiter Saturne|0°|90°|180°|270°"),
                              QStringLiteral("2010|.|.|23.Mai|."),
                              QStringLiteral("2010|.|.|16.Aou|."),
                              QStringLiteral("2011|.|.|28.Mar|."),
                              QStringLiteral("2015|.|.|.|03.Aou"),
                              QStringLiteral("2016|.|.|.|23.Mar"),
                              QStringLiteral("2016|.|.|.|26.Mai"),
                              QStringLiteral("2020|21.Déc|.|.|."),
                              QStringLiteral("2024|.|19.Aou|.|."),
                              QStringLiteral("2024|.|24.Déc|.|."),
                              QStringLiteral("2025|.|15.Jun|.|."),
                              QStringLiteral("2029|.|.|22.Déc|."),
                          }))
            << qPrintable(lignes.join(u'\n'));
        // The moments, UT: oppositions, squares on the way back, the great conjunction, squares on
        // the way out, and the next opposition.
        // Each with the relative motion of the two planets then (degrees a day): 10" of difference
        // between the ephemerides is the time they take to cover it.
        const struct {
            double jour, vitesse;
        } references[] = {{3794.72351, 0.1780}, {3880.37507, 0.1824}, {4104.40883, 0.3184}, {5692.93947, 0.2103},
                          {5925.94235, 0.1235}, {5990.00719, 0.1231}, {7660.26823, 0.1119}, {8997.40133, 0.2124},
                          {9124.42140, 0.1865}, {9297.09844, 0.1827}, {10947.79361, 0.2383}};
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_EQ(l.enregistrements.size(), std::size(references));
        for (size_t i = 0; i < std::size(references); ++i)
            EXPECT_NEAR(l.enregistrements[i].date1, references[i].jour, 10.0 / 3600 / references[i].vitesse) << i;
        // The cycle's planets are kept in order, the smaller first.
        EXPECT_EQ(OptInt[84], 5);
        EXPECT_EQ(OptInt[85], 6);
    });
}

// The transits of the year shown "in columns" and "in a list pla./pla.", the presentation chosen in
// the date-search window. Reference moments as in the first test above (astronomy-engine 2.1.19):
// Mars leaves the 8° orb of the opposition to the natal Sun on 2024-01-07 12:10 UT, enters the orb
// of the conjunction with the natal Neptune (283.716°) on 2024-01-12 06:37 UT and leaves it on
// 2024-02-02 10:23 UT.
TEST_F(RechercheDates, TheTransitsShownInColumnsAndInAGridOfPoints)
{
    Executer([&](FrmPelwick& fenetre) {
        // The display kind is the program's state, not the user's options: the next path starts from it.
        const Restaurer<int16_t> sortieGardee(SortieRecherche);
        ChargerNatal();
        OptInt[91] = 2;
        SortieRecherche = 0;
        QStringList lignes = LignesTableauCommande(fenetre, 106, OkReglagesRecherche());
        ASSERT_GT(lignes.size(), 3);
        // The heading: the year, then a column a moving point.
        const QStringList entete = lignes[0].split(u'|');
        ASSERT_GE(entete.size(), 7) << qPrintable(lignes[0]);
        EXPECT_EQ(entete[0], QStringLiteral("Année"));
        const qsizetype mars = entete.indexOf(QStringLiteral("Mars"));
        ASSERT_GT(mars, 0) << qPrintable(lignes[0]);
        QStringList marsJanvier;
        QString mois;
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList c = lignes[i].split(u'|');
            if (c[0] != QStringLiteral(".")) mois = c[0];
            if (mois == QStringLiteral("Jan.2024") && c.size() > mars)
                marsJanvier << c[mars].split(QStringLiteral(", "));
        }
        EXPECT_TRUE(marsJanvier.contains(QStringLiteral("Soleil 180°~ 07."))) << qPrintable(marsJanvier.join(u'\n'));
        EXPECT_TRUE(marsJanvier.contains(QStringLiteral("Neptune 000°+ 12."))) << qPrintable(marsJanvier.join(u'\n'));
        // Each month's label opens its first row only.
        EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Jan.2024|"))) << qPrintable(lignes[1]);

        // The grid is offered for the transits under start codes 212 and 213.
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 212;
        OptInt[91] = 6;
        lignes = LignesTableauCommande(fenetre, 106, OkReglagesRecherche());
        CodeDemarrage = code;
        ASSERT_GT(lignes.size(), 3);
        // Two columns a moving point: the values, then the dates under the point's name.
        const QStringList grille = lignes[0].split(u'|');
        EXPECT_EQ(grille[0], QStringLiteral("2024"));
        const qsizetype dates = grille.indexOf(QStringLiteral("Mars"));
        ASSERT_GT(dates, 1) << qPrintable(lignes[0]);
        bool neptune = false;
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList c = lignes[i].split(u'|');
            if (c[0] == QStringLiteral("Neptune") && c[dates - 1] == QStringLiteral("000°"))
                neptune = c[dates] == QStringLiteral("12.01..02.Fév");
            if (neptune) break;
        }
        EXPECT_TRUE(neptune) << qPrintable(lignes.join(u'\n'));
    });
}

// The aspect lists ask the date searches, through the hooks the program installs at start-up,
// whether the natal aspects are shown and whether the running search writes a list of dates.
TEST_F(RechercheDates, TheAspectListsAskTheDateSearchesWhatTheyShow)
{
    Executer([&](FrmPelwick&) {
        const auto& s = ASP::ServicesVoisinsAspects;
        ASSERT_TRUE(s.AspectsNatalsActifs && s.SortieListeDates);
        const int16_t precedente = CommandePrecedente, courante = CommandeCourante, sortie = SortieRecherche;
        CommandePrecedente = 405;
        EXPECT_FALSE(s.AspectsNatalsActifs());
        CommandePrecedente = CommandeCourante = 106;
        EXPECT_TRUE(s.AspectsNatalsActifs());
        SortieRecherche = 1;
        EXPECT_TRUE(s.SortieListeDates());
        SortieRecherche = 0;
        EXPECT_FALSE(s.SortieListeDates());
        CommandePrecedente = precedente;
        CommandeCourante = courante;
        SortieRecherche = sortie;
    });
}

}  // namespace

}  // namespace essai_recherche_dates
