// The transit engine's commands as a user runs them in the real program, offscreen: the natal chart
// loaded from its chart line, the command chosen in the menu bar, its settings dialog accepted;
// the results come in table windows. The risings table of a day, the step-by-step search of
// zodiacal configurations, the aspectarians of the converse and tertiary directions, and the
// eclipses among the events of the year's aspectarian. Reference times from astronomy-engine
// 2.1.19 (tests/predictive/data/references_levers.mjs and references_aspectarians.mjs).
#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/GardeSlot.h"
#include "astro/SondesCrochets.h"
#include "charts/LigneCarte.h"
#include "charts/Saisie.h"
#include "core/LigneCommande.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/Roue.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "predictive/FichierDates.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/FrmRechPas.h"
#include "core/DialoguesCommuns.h"
#include "shell/Attente.h"
#include "shell/BarreMenus.h"
#include "shell/Cartouche.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace essai_transits_menu {

namespace {

// Triggers the enabled menu item of `commande` and waits for `fenetres` new table windows.
void Declencher(FrmPelwick& fenetre, int commande, int fenetres, Veilleur& veilleur)
{
    QAction* action = ActionCommande(fenetre.menuBar(), commande);
    ASSERT_NE(action, nullptr) << commande;
    ASSERT_TRUE(action->isEnabled()) << commande;
    const int avant = FenetresTableau::NombreOuvertes();
    action->trigger();
    for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() < avant + fenetres; ++i) QTest::qWait(20);
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + fenetres) << commande << qPrintable(veilleur.vus.join(u'\n'));
}

using TransitsMenu = ProgrammeEssai;

// The chart window's levels as a test found them, put back when it ends (a search that gives the
// window a third level leaves it so for the user; the next tests start from the levels they know).
struct NiveauxGardes {
    const Restaurer<int16_t> nombre{NombreNiveauxFenetre};
    const Restaurer<std::array<int16_t, 4>> commandes{CommandesNiveaux};
    const Restaurer<std::array<int16_t, 4>> saisies{SaisiesNiveaux};
    const Restaurer<int16_t> niveau3{CommandeNiveau3};
    const Restaurer<double> jour3{JourJulienSlot[3]};
    const Restaurer<std::array<int16_t, 4>> lieux{ChoixLieuSlot};
};

// The text of the chart window's top-left title block, that of level 3.
QString TitreNiveau3()
{
    TypTexteCouleur cellule;
    return AS::ComposerCartouche(3, false, cellule, QString()).texte.Texte;
}

// The risings table of 1 March 2024 in Paris: the Sun rises at 06:36:57 UT and culminates at
// 12:02:48 (references_levers.mjs), each row with the angle and the moment.
TEST_F(TransitsMenu, TheRisingsTableListsThePassagesOfTheDay)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8825.5;
        Veilleur veilleur(OkReglagesRecherche());
        Declencher(fenetre, 310, 1, veilleur);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const QStringList lignes = LignesResultats();
        ASSERT_FALSE(lignes.isEmpty());
        // Under the heading row, the Sun's first passage: the IC at 00:02:54 UT.
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Soleil|Méridien FC|01.Mar.2024 00h 03 T.U.|")))
            << qPrintable(lignes[0]);
        for (const char* attendue :
             {"Soleil|Lever|01.Mar.2024 06h 37 T.U.|", "Soleil|Méridien MC|01.Mar.2024 12h 03 T.U.|"}) {
            bool trouve = false;
            for (const QString& l : lignes) trouve = trouve || l.startsWith(QString::fromUtf8(attendue));
            EXPECT_TRUE(trouve) << attendue << "\n" << qPrintable(lignes.join(u'\n'));
        }
    });
}

// The step-by-step search: the Moon in Aries over January 2024, every 0.1 day from 0h UT on the
// 1st; one table for the Moon and one for the whole configuration, each with one run: from the
// first step after the Moon's ingress into Aries (2024-01-16 04:48:28 UT, references_transits.mjs)
// to the last step before its ingress into Taurus (2024-01-18 08:11:54 UT).
TEST_F(TransitsMenu, TheStepByStepSearchListsTheRunsOfEachPoint)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        JourJulienSlot[3] = 8765.5 + 31;
        Veilleur veilleur({{QStringLiteral("FrmRechPas"), [](QWidget* w) {
                                auto* f = static_cast<FrmRechPas*>(w);
                                for (int r = 0; r < int(f->ChkPla.size()); ++r)
                                    if (f->ChkPla[r]->isChecked() != (r == 1)) f->ChkPla[r]->click();
                                f->ZodPla[1]->activated(0);   // Aries for the Moon
                                f->TxtPasOpti->setText(QStringLiteral("0.1"));
                                f->CmdOk->click();
                            }}});
        const int avant = FenetresTableau::NombreOuvertes();
        // The walk runs under the busy window with the stop window; its bar moves every 100 steps
        // (31 days at 0.1 day: 310 steps).
        QStringList legendes;
        QList<double> barre;
        bool arretOffert = false;
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString& l, double fraction) {
            if (!legende.isEmpty()) legendes << legende;
            if (fraction > 0) barre << fraction;
            arretOffert = arretOffert || FenetreEscActive;
            if (mettreAJour) mettreAJour(legende, l, fraction);
        };
        CommandeCourante = 545;
        QString libelle = QStringLiteral("Recherches de configurations zodiacales pas à pas...");
        AS::DispatcherCommande(libelle);
        for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() < avant + 2; ++i) QTest::qWait(20);
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + 2) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(legendes.contains(QStringLiteral("Calculs en cours"))) << qPrintable(legendes.join(u'|'));
        EXPECT_TRUE(arretOffert);
        ASSERT_GE(barre.size(), 3);
        EXPECT_NEAR(barre[0], 10.0 / 31, 0.01);
        EXPECT_NEAR(*std::max_element(barre.begin(), barre.end()), 30.0 / 31, 0.01);
        EXPECT_FALSE(FenetreEscActive);
        // The last table is the whole configuration's (the Moon's is the one before it), under
        // its heading row: the one run.
        const QStringList lignes = LignesResultats();
        ASSERT_EQ(lignes.size(), 1) << qPrintable(lignes.join(u'\n'));
        EXPECT_EQ(lignes[0], QStringLiteral("16.Jan.2024 07h 12|18.Jan.2024 07h 12||"));
    });
}

// Under start code 41 the step-by-step search of Mars and Saturn over 2024, a step a day, ends
// with the counts of the Mars-Saturn aspect days. Saturn turned direct on 2024-11-15 and Mars
// retrograde on 2024-12-06 (references_recherche.tsv, astronomy-engine 2.1.19): no day of 2024
// has both retrograde; Mars stood square to the retrograde Saturn in late August (Mars at 14
// Gemini, Saturn at 14 Pisces).
TEST_F(TransitsMenu, UnderStartCode41TheStepByStepSearchCountsTheMarsSaturnDays)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        JourJulienSlot[1] = 8765.5;
        JourJulienSlot[3] = 8765.5 + 365;
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 41;
        // Mars and Saturn tested anywhere in the zodiac, a step a day (the settings as the
        // search's dialog stores them; its OK keeps them).
        OptStr[7] = QString(47, u'0');
        OptStr[7][4] = OptStr[7][6] = u'2';
        OptStr[64] = QString(47, u' ');
        for (int p : {4, 6}) {
            OptReel[size_t(17 + p)] = 0;
            OptReel[size_t(32 + p)] = 360;
        }
        OptReel[16] = 1;
        Veilleur veilleur(
            {{QStringLiteral("FrmRechPas"), [](QWidget* w) { static_cast<FrmRechPas*>(w)->CmdOk->click(); }}});
        const int avant = FenetresTableau::NombreOuvertes();
        CommandeCourante = 545;
        QString libelle = QStringLiteral("Recherches de configurations zodiacales pas à pas...");
        AS::DispatcherCommande(libelle);
        for (int i = 0; i < 500 && veilleur.vus.isEmpty(); ++i) QTest::qWait(20);
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant + 3);
        ASSERT_EQ(veilleur.vus.size(), 1) << qPrintable(veilleur.vus.join(u'\n'));
        const QString message = veilleur.vus[0];
        const QRegularExpression forme(QStringLiteral(
            "01\\.Jan\\.2024 au 31\\.Déc\\.2024\\nNb Jours = 366\\n En Aspects = (\\d+)\\n Mars R = (\\d+)\\n"
            " Saturne R = (\\d+)\\n Mars R & Saturne R = 0$"));
        const QRegularExpressionMatch m = forme.match(message);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(message);
        EXPECT_GT(m.captured(1).toInt(), 0);
        EXPECT_LT(m.captured(1).toInt(), 366) << qPrintable(message);
        EXPECT_GT(m.captured(3).toInt(), 0);
        EXPECT_LE(m.captured(2).toInt() + m.captured(3).toInt(), m.captured(1).toInt());
    });
}

// The lunation search that the start-up gives the coordinate routines (the lunation points of the
// chart lists): from a day, the days back to the last moment of a phase before it.
// January 2024 (astronomy-engine 2.1.19 SearchMoonPhase): last quarter on the 4th 03:31:10 UT,
// new moon on the 11th 11:57:57, first quarter on the 18th 03:53:12, full moon on the 25th
// 17:54:43; each to a minute, from a start a few hours to five days after it.
TEST_F(TransitsMenu, TheLunationSearchGivesTheLastPhaseBeforeTheDay)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        const auto& chercher = AutresCalAstronomie::ServicesInstalles().ChercherLunaison;
        ASSERT_TRUE(chercher);
        const struct {
            double angle, depart, attendu;
        } cas[] = {{270, 8769.5, 8768.646641}, {0, 8776.5, 8775.998571}, {90, 8783.0, 8782.661939},
                   {180, 8790.5, 8790.246334}, {0, 8780.5, 8775.998571}};
        for (const auto& c : cas)
            EXPECT_NEAR(c.depart + chercher(c.angle, c.depart), c.attendu, 1.0 / 1440)
                << c.angle << " from " << c.depart;
    });
}

// The aspectarians of the converse directions among themselves (359), of the tertiary directions
// to the natal chart (397) and of the converse transits (595 among themselves, 596 to the natal
// chart), which have no item of their own in the menu bar, sent to the dispatcher with their
// captions: each lists its period in date order in a table window.
TEST_F(TransitsMenu, TheConverseAndTertiaryAspectariansListTheirPeriods)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        for (const auto& [commande, libelle] : {std::pair{359, "Aspectarian Converses/Converses..."},
                                                std::pair{397, "Aspectarian Tertiaires/Natal..."},
                                                std::pair{595, "Aspectarian Transits/Transits..."},
                                                std::pair{596, "Aspectarian Transits/Natal..."}}) {
            JourJulienSlot[1] = 8765.5;
            SortieRecherche = 1;
            Veilleur veilleur(OkReglagesRecherche());
            CommandeCourante = int16_t(commande);
            QString l = QString::fromUtf8(libelle);
            ASSERT_TRUE(OuvreTableau([&] { AS::DispatcherCommande(l); }, veilleur, 500)) << commande;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << commande << qPrintable(veilleur.vus.join(u'\n'));
            const DAT1::LectureDates lecture = DAT1::LireFichierDates(NomFichierDates);
            ASSERT_TRUE(lecture.Reussie()) << qPrintable(lecture.erreur);
            EXPECT_FALSE(lecture.enregistrements.empty()) << commande;
            EXPECT_EQ(size_t(LignesResultats().size()), lecture.enregistrements.size()) << commande;
            for (const EnregistrementDate& e : lecture.enregistrements) EXPECT_EQ(e.commande, commande);
            EXPECT_TRUE(std::is_sorted(lecture.enregistrements.begin(), lecture.enregistrements.end(),
                                       [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        }
    });
}

// The eclipses asked among the events of the year's aspectarian (the last event flag of the
// transits panel): the total eclipse of the Sun of 8 April 2024 at 18:17:19 UT (greatest eclipse,
// references_levers.mjs) is a row of the list, named by its kind, within ten minutes.
TEST_F(TransitsMenu, TheYearsAspectarianListsTheEclipsesAsked)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8765.5;
        SortieRecherche = 1;
        OptStr[30] = OptStr[30].leftJustified(42, u'0');
        OptStr[30][39] = u'1';
        Veilleur veilleur(OkReglagesRecherche());
        Declencher(fenetre, 113, 1, veilleur);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        std::vector<EnregistrementDate> eclipses;
        for (const EnregistrementDate& e : l.enregistrements)
            if (Eclipse::EstCodeEclipse(e.evenement)) eclipses.push_back(e);
        ASSERT_EQ(eclipses.size(), 4u);
        EXPECT_EQ(eclipses[1].evenement, 191);
        EXPECT_NEAR(eclipses[1].date1, 8864.262031, 10.0 / 1440);
        int16_t genre = -1;
        const QString totale = Eclipse::GetTypeEclipse(191, genre);
        bool trouve = false;
        for (const QString& ligne : LignesResultats())
            trouve = trouve || (ligne.contains(QStringLiteral("2024 18h")) && ligne.contains(u'|' + totale));
        EXPECT_TRUE(trouve) << qPrintable(LignesResultats().join(u'\n'));
    });
}

// The thirty lunar days of the menu: the aspectarian of the transits runs with the Sun and the
// Moon alone, over one month from the second date whatever the transit options say, and lists the
// beginnings of the lunar days, one after the other; the first day begins at the new moon of
// 2024-01-11 11:57:56 UT (references_transits.mjs), to one minute.
TEST_F(TransitsMenu, TheThirtyLunarDaysBeginAtTheNewMoon)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8765.5;
        SortieRecherche = 1;
        Veilleur veilleur;
        Declencher(fenetre, 522, 1, veilleur);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        // A month of lunar days (a lunar day lasts 29.53 / 30 days): 31 to 33 beginnings.
        EXPECT_GE(l.enregistrements.size(), 31u);
        EXPECT_LE(l.enregistrements.size(), 33u);
        int suivant = -1;
        bool nouvelleLune = false;
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_GE(e.date1, 8765.5);
            EXPECT_LE(e.date1, 8765.5 + 365.24219647 / 12 + 1);
            ASSERT_GE(e.evenement, 50);
            ASSERT_LE(e.evenement, 79);
            if (suivant >= 0) { EXPECT_EQ(e.evenement, suivant) << e.date1; }
            suivant = 50 + (e.evenement - 50 + 1) % 30;
            nouvelleLune = nouvelleLune || (e.evenement == 50 && std::abs(e.date1 - 8775.998571) < 1.0 / 1440);
        }
        EXPECT_TRUE(nouvelleLune);
        // The value column names each lunar day: "NL" at the new moon, "PL" at the full moon.
        const QStringList lignes = LignesResultats();
        for (const char* jour : {"|NL|", "|PL|", "|14>|", "|<1|"})
            EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(),
                                    [jour](const QString& l) { return l.contains(QLatin1String(jour)); }))
                << jour << qPrintable(lignes.mid(0, 5).join(u'\n'));
    });
}

// The transits to the progressions (400) from the menu: the natal points move with the progressed
// date (the sky a day after the birth for each year of life). The transiting Sun meets the
// progressed Moon on 2024-06-11 15:31:01 UT and the progressed Sun on 2024-07-18 20:02:46 UT;
// transiting Mars stands 90 degrees behind the progressed Moon on 2024-04-16 08:09:00 UT
// (references_aspectarians.mjs, astronomy-engine 2.1.19), each to two minutes. The progressed Moon
// moves 13 degrees a year: held at its place of January it would be met weeks earlier.
TEST_F(TransitsMenu, TheTransitsToTheProgressionsFollowTheProgressedChart)
{
    const NiveauxGardes niveaux;
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8765.5;
        SortieRecherche = 1;
        // Exact dates only; the Sun and Mars moving, against the Sun and the Moon among others.
        OptInt2[185] = 1;
        OptStr[19][0] = OptStr[19][4] = OptStr[9][0] = OptStr[9][1] = u'2';
        Veilleur veilleur(OkReglagesRecherche());
        Declencher(fenetre, 400, 1, veilleur);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        // Each with the row as the list shows it: the date to the minute (either of the two
        // minutes nearest the reference) and the moving point, the angle and the progressed point.
        const struct {
            int16_t mobile, cible, aspect;
            double jour;
            const char* minutes[2];
            const char* points;
        } attendus[] = {{0, 1, 1, 8928.146534, {"11.Jun.2024 15h 30", "11.Jun.2024 15h 31"}, "|Soleil|000°|Lune"},
                        {0, 0, 1, 8965.335251, {"18.Jul.2024 20h 02", "18.Jul.2024 20h 03"}, "|Soleil|000°|Soleil"},
                        {4, 1, 4, 8871.839582, {"16.Avr.2024 08h 08", "16.Avr.2024 08h 09"}, "|Mars|270°|Lune"}};
        const QStringList lignes = LignesResultats();
        for (const auto& a : attendus) {
            const auto e = std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& x) {
                return x.Mobile() == a.mobile && x.Cible() == a.cible && x.evenement == a.aspect &&
                       std::abs(x.date1 - a.jour) < 2.0 / 1440;
            });
            EXPECT_NE(e, l.enregistrements.end()) << a.points;
            bool trouve = false;
            for (const QString& ligne : lignes)
                trouve = trouve || ((ligne.startsWith(QString::fromUtf8(a.minutes[0])) ||
                                     ligne.startsWith(QString::fromUtf8(a.minutes[1]))) &&
                                    ligne.endsWith(QString::fromUtf8(a.points)));
            EXPECT_TRUE(trouve) << a.points << "\n" << qPrintable(lignes.join(u'\n'));
        }
        for (const EnregistrementDate& e : l.enregistrements) EXPECT_EQ(e.commande, 400);
        // The chart window gets a third level: the progressed chart of the start of the period in
        // slot 3, at the progressed moment -3453.432990 (a day after the birth for each year of
        // life), where astronomy-engine 2.1.19 puts the Sun at 116.1502° and the Moon at 74.6678°.
        EXPECT_EQ(NombreNiveauxFenetre, 3);
        EXPECT_EQ(CommandesNiveaux[3], 71);
        EXPECT_EQ(SaisiesNiveaux[3], 3);
        EXPECT_NEAR(JourJulienSlot[3], -3453.432990, 1.0 / 1440);
        EXPECT_NEAR(LongitudePoint[3][0] * 180 / M_PI, 116.1502, 0.01);
        EXPECT_NEAR(LongitudePoint[3][1] * 180 / M_PI, 74.6678, 0.01);
    });
}

// The progressed level of the transits to the progressions stands at the birth place, or, under
// start code 360, at the place entered for level 3. Progressed moment of 1 January 2024: day
// -3453.432990; Ascendant 83.1701° at Paris (the birth place), 321.6981° at New York
// (references_niveau3.mjs, astronomy-engine 2.1.19: apparent sidereal time, true obliquity).
TEST_F(TransitsMenu, TheProgressedLevelStandsAtThePlaceItsStartCodeChooses)
{
    const struct {
        int32_t code;
        bool lieuNiveau3;
        double ascendant;
    } cas[] = {{0, false, 83.1701}, {360, true, 321.6981}};
    for (const auto& c : cas) {
        const NiveauxGardes niveaux;
        const Restaurer<float> longitude3{LongitudeLieuSlot[3]}, latitude3{LatitudeLieuSlot[3]};
        Executer([&](FrmPelwick& fenetre) {
            ChargerNatal();
            bool mauvaise = false;
            SA::ChargerLigneCarte(
                true, 3, QStringLiteral("Niveau,2000010112.00,074W0000,40N4300,USA,New York,UT,M.,,,,"), mauvaise);
            ASSERT_FALSE(mauvaise);
            const double longitude = LongitudeLieuSlot[3], latitude = LatitudeLieuSlot[3];
            JourJulienSlot[1] = 8765.5;
            SortieRecherche = 1;
            OptInt2[185] = 1;
            OptStr[19][0] = OptStr[9][0] = u'2';
            // The start code of the session (the options read again by the command keep it).
            const int32_t code = CodeDemarrage, session = OPNEW::CodeDemarrageSession;
            CodeDemarrage = OPNEW::CodeDemarrageSession = c.code;
            Veilleur veilleur(OkReglagesRecherche());
            Declencher(fenetre, 400, 1, veilleur);
            CodeDemarrage = code;
            OPNEW::CodeDemarrageSession = session;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(NombreNiveauxFenetre, 3) << c.code;
            EXPECT_EQ(CommandesNiveaux[3], 71) << c.code;
            EXPECT_NEAR(JourJulienSlot[3], -3453.432990, 1.0 / 1440) << c.code;
            EXPECT_EQ(servicesEntree.ChoixLieu(3), c.lieuNiveau3 ? 11 : 1) << c.code;
            EXPECT_EQ(LongitudeLieuSlot[3], c.lieuNiveau3 ? longitude : LongitudeLieuSlot[0]) << c.code;
            EXPECT_EQ(LatitudeLieuSlot[3], c.lieuNiveau3 ? latitude : LatitudeLieuSlot[0]) << c.code;
            EXPECT_NEAR(CuspesSlot[3][12] * 180 / M_PI, c.ascendant, 0.02) << c.code;
            // The chart window's top-left title block, that of level 3: its moment and its place.
            const QStringList titre = TitreNiveau3().split(u'|');
            ASSERT_GE(titre.size(), 2) << c.code;
            EXPECT_EQ(titre[0], QStringLiteral("19.Jul.1990 01h 36 T.U.")) << c.code;
            EXPECT_EQ(titre[1],
                      c.lieuNiveau3 ? QStringLiteral("74W00 - 40N43  New York") : QStringLiteral("2E21 - 48N52  Paris"))
                << c.code;
        });
    }
}

// The progressions on the solar return (401) from the menu: the return in force on 1 January 2024
// is the Sun's of 15 June 2023 11:56:37 UT; its sky moves a day for each year after it, against
// the points of the return. The progressed Moon meets the return's Mercury on 2024-07-27 03:16:01
// UT, stands 90 degrees past its Saturn on 2024-08-05 02:59:35 and 60 degrees behind its Venus on
// 2024-09-26 00:43:40; progressed Mercury stands 60 degrees behind the return's Venus on
// 2024-08-14 15:27:48 (references_aspectarians.mjs, astronomy-engine 2.1.19). Each to six hours:
// the two ephemerides' Suns may differ by a second of arc, which moves the return by 24 seconds,
// and the time key turns a moment of the return into 365 times as much (2.4 hours). Measured
// against the natal chart instead, or from the return of 2024, the moments would be weeks away.
TEST_F(TransitsMenu, TheProgressionsOnTheSolarReturnAimAtTheReturnInForce)
{
    const NiveauxGardes niveaux;
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        JourJulienSlot[1] = 8765.5;
        SortieRecherche = 1;
        OptInt2[186] = 1;   // exact dates
        OptStr[16] = QStringLiteral("0111") + QString(43, u'0');   // the Moon, Mercury and Venus moving
        OptStr[9] = QString(47, u'0');
        for (int p : {2, 3, 6}) OptStr[9][p] = u'2';               // against Mercury, Venus and Saturn
        const double jour3 = JourJulienSlot[3];
        const Restaurer<std::array<float, 4>> rotations{RotationSlot};
        RotationSlot[3] = -99.0f;
        // The natal chart stays the user's: the return does not take the place of the birth.
        const double jour0 = JourJulienSlot[0];
        const auto natal = LongitudePoint[0];
        // The menu bar built under the start code that offers the item.
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 154;
        A2::ConstruireMenus();
        Veilleur veilleur(OkReglagesRecherche());
        Declencher(fenetre, 401, 1, veilleur);
        CodeDemarrage = code;
        A2::ConstruireMenus();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const struct {
            int16_t mobile, cible, aspect;
            double jour;
            const char* jourAffiche;
            const char* points;
        } attendus[] = {{1, 2, 1, 8973.636128, "27.Jul.2024", "|Lune|000°|Mercure"},
                        {1, 6, 4, 8982.624709, "05.Aou.2024", "|Lune|090°|Saturne"},
                        {1, 3, 3, 9034.530319, "25.Sep.2024", "|Lune|300°|Vénus"},
                        {2, 3, 3, 8992.144310, "14.Aou.2024", "|Mercure|300°|Vénus"}};
        const QStringList lignes = LignesResultats();
        for (const auto& a : attendus) {
            const auto e = std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& x) {
                return x.Mobile() == a.mobile && x.Cible() == a.cible && x.evenement == a.aspect &&
                       std::abs(x.date1 - a.jour) < 6.0 / 24;
            });
            EXPECT_NE(e, l.enregistrements.end()) << a.points;
            // The row of the event, on the day the program finds (the last one an hour or so
            // before the midnight the reference passes).
            bool trouve = false;
            for (const QString& ligne : lignes)
                trouve = trouve || (ligne.startsWith(QString::fromUtf8(a.jourAffiche)) &&
                                    ligne.endsWith(QString::fromUtf8(a.points)));
            EXPECT_TRUE(trouve) << a.points << "\n" << qPrintable(lignes.join(u'\n'));
        }
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_EQ(e.commande, 401);
            EXPECT_GE(e.date1, 8765.5 - 1);
            EXPECT_LE(e.date1, 8765.5 + 365.24219647 + 1);
        }
        // The chart window gets a third level: the return in slot 3 (astronomy-engine 2.1.19:
        // 8565.997672, its Moon at 52.5974°); slot 0 keeps the birth and its points.
        EXPECT_NE(JourJulienSlot[3], jour3);
        EXPECT_EQ(NombreNiveauxFenetre, 3);
        EXPECT_EQ(CommandesNiveaux[3], 83);
        EXPECT_EQ(SaisiesNiveaux[3], 3);
        EXPECT_NEAR(JourJulienSlot[3], 8565.997672, 1.0 / 1440);
        EXPECT_NEAR(LongitudePoint[3][0] * 180 / M_PI, 84.1494, 0.005);
        EXPECT_NEAR(LongitudePoint[3][1] * 180 / M_PI, 52.5974, 0.02);
        EXPECT_EQ(JourJulienSlot[0], jour0);
        for (int p = 0; p <= 9; ++p) EXPECT_EQ(LongitudePoint[0][size_t(p)], natal[size_t(p)]) << p;
        // The return's place is the search's (place choice 9) and its wheel is turned again: the
        // window's rings turn together on the natal Ascendant, 182.4633° (astronomy-engine 2.1.19,
        // references_niveau3.mjs), which lies on the left (rotation = Ascendant - 180°).
        EXPECT_EQ(servicesEntree.ChoixLieu(3), 9);
        EXPECT_EQ(LongitudeLieuSlot[3], LongitudeLieuSlot[1]);
        EXPECT_EQ(LatitudeLieuSlot[3], LatitudeLieuSlot[1]);
        EXPECT_NEAR(RotationSlot[3] * 180 / M_PI, 182.4633 - 180, 0.03);
        // The window's level-3 title: the return's moment (15 June 2023 11:56:38 UT, to the minute,
        // in the legal time of the search's place, summer time of France) at Paris.
        const QStringList titre = TitreNiveau3().split(u'|');
        ASSERT_GE(titre.size(), 2);
        EXPECT_EQ(titre[0], QStringLiteral("15.Jun.2023 13h 57 (11h 57 T.U.)"));
        EXPECT_EQ(titre[1], QStringLiteral("2E21 - 48N52  Paris"));
    });
}

}  // namespace

}  // namespace essai_transits_menu
