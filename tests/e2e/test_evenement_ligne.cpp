// A double-click on a row of a table of dated events opens the chart of the event: a transit row
// gives the two-level transit chart at the row's date, with the row's moving point alone selected
// while it is computed; the moving-point selection and the span options are the user's again
// afterwards. A row of the transits of a chart file's charts opens them for the chart of the file
// it names. A heliacal row opens the sky chart of its moment, a primary-direction row the chart
// under its table's settings, a row of directions along the semi-arcs their chart in the zodiac or
// in the world. The rectification item of the grid menu lists the candidate moments of the row's
// point for the dates typed, and a candidate's row opens the transits of its event over the
// chart of that moment. A row without a date opens nothing.
#include "CartesStatistiquesEssai.h"
#include "ProgrammeEssai.h"
#include "ReponsesModales.h"

#include "core/Commandes.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/OptionsVoisins.h"
#include "predictive/RectificationTransits.h"
#include "shell/ActionsMenus.h"

#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "charts/LigneCarte.h"
#include "core/ChoixTableauRecherche.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FenetresCarte.h"
#include "core/ChoixTableauRecherche.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace essai_evenement_ligne {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class EvenementLigneChemin : public ProgrammeEssai {
protected:
    // A table of command `commande` (its column codes, its heading and one row), as the searches
    // write it.
    static FrmDonne* TableUneLigne(int16_t commande, const std::vector<int16_t>& codes, const QStringList& entete,
                                   const QStringList& ligne)
    {
        CommandeCourante = CommandeTableau = commande;
        ModeAffichage = 1;
        GestionGrille::DefinirColonnes(codes);
        GestionGrille::OuvrirTableau(QStringLiteral("Tableau %1").arg(commande));
        for (const QString& t : entete) GestionGrille::AjouterCelluleTexte(t);
        GestionGrille::FinLigneTableau();
        for (qsizetype i = 0; i < ligne.size(); ++i)
            GestionGrille::AjouterCelluleTexte(ligne[i], i + 1 == ligne.size());
        GestionGrille::TerminerTableau();
        ModeAffichage = 0;
        return FenetresTableau::Fenetre(FenetresTableau::Courante());
    }
    // A table of transits (command 106) with one event.
    static FrmDonne* TableTransits(const QString& date1, const QString& date2)
    {
        return TableUneLigne(
            106, {36, 35, 32, 38, 39},
            {QStringLiteral("Transit"), QStringLiteral("Aspect"), QStringLiteral("Natal"), QString::fromUtf8("Début"),
             QStringLiteral("Fin")},
            {QStringLiteral("Mars"), QString::fromUtf8("Carré"), QStringLiteral("Soleil"), date1, date2});
    }
    static void DoubleClic(FrmDonne* f, int ligne, int colonne)
    {
        const QModelIndex i = f->Grid1->model()->index(ligne - 1, colonne);
        QTest::mouseDClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(i).center());
        QApplication::processEvents();
    }
    // A table of command `commande` with one event of Mars at `date` (its fourth column).
    static FrmDonne* TableDatee(int16_t commande, const QString& date)
    {
        return TableUneLigne(commande, {36, 35, 32, 38},
                             {QStringLiteral("Mobile"), QStringLiteral("Aspect"), QStringLiteral("Natal"),
                              QStringLiteral("Date")},
                             {QStringLiteral("Mars"), QString::fromUtf8("Carré"), QStringLiteral("Soleil"), date});
    }
    // A double-click on the date of the row of `f`: no other window comes up; the chart window
    // it leaves current.
    static FrmCarte* OuvrirDate(FrmDonne* f, Veilleur& veilleur)
    {
        veilleur.vus.clear();
        DoubleClic(f, 1, 3);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        return GestionCarte::FenetreCourante();
    }
};

TEST_F(EvenementLigneChemin, ATransitRowOpensTheTransitChartAtItsDate)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            // Made once the natal chart is shown: it cancels every window it does not know, and would race
            // the chart parameters dialog that the natal chart's own helper accepts.
            Veilleur veilleur;
            ASSERT_EQ(CommandeFenetre, 78);
            const QString selection = OptStr[7];
            const int16_t ecart = OptInt[190], jours = OptInt[169];
            FrmDonne* f = TableTransits(QStringLiteral("01.03.2000"), QStringLiteral("01.06.2000"));
            ASSERT_NE(f, nullptr);
            f->Grid1->show();
            // A dialog cancelled before does not stop the row's chart.
            DialogueAnnule = true;
            veilleur.vus.clear();
            DoubleClic(f, 1, 0);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_EQ(CommandeFenetre, 74);
            EXPECT_EQ(NombreNiveauxFenetre, 2);
            int16_t calendrier = 0;
            const double date = GestionDate::LireDateTexte(QStringLiteral("01.03.2000"), calendrier);
            EXPECT_NEAR(JourJulienSlot[2], date, 1.0);
            // The user's selection of moving points and span are back.
            EXPECT_EQ(OptStr[7], selection);
            EXPECT_EQ(OptInt[190], ecart);
            EXPECT_EQ(OptInt[169], jours);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// The transits of every chart of a file (457): the row's first cell names the chart by its rank
// in the searched file ("Autre,Nom~2": the file's second chart line, a line without a comma being
// no chart); that chart takes slot 0 and the transit chart opens on two levels at the row's date.
// A row naming no chart (a sign ingress, ".") opens the transits of the chart already in slot 0
// on one level. 3 November 1975 06:45 UT is day -8825.21875 from 2000-01-01 12:00 UT.
TEST_F(EvenementLigneChemin, ARowOfAChartFilesTransitsOpensThemForTheChartItNames)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(QStringLiteral("Famille.gam"));
            ASSERT_TRUE(EcrireFichierDeuxCartes(chemin));
            FichierCartesRecherche = chemin;
            int16_t calendrier = 0;
            const double date = GestionDate::LireDateTexte(QStringLiteral("08.01.2024"), calendrier);
            const double natal = JourJulienSlot[0];
            struct Cas {
                const char* carte;
                int16_t niveaux;
                double jourSlot0;
                const char* nomSlot0;
            };
            for (const Cas& c : {Cas{".", 1, natal, "Raroza"}, Cas{"Autre,Nom~2", 2, -8825.21875, "Autre;Nom"}}) {
                SCOPED_TRACE(c.carte);
                FrmDonne* f =
                    TableUneLigne(457, {31, 36, 35, 32, 38},
                                  {QStringLiteral("Nom"), QStringLiteral("Transit"), QStringLiteral("Aspect"),
                                   QStringLiteral("Natal"), QStringLiteral("Date")},
                                  {QString::fromUtf8(c.carte), QStringLiteral("Mars"), QStringLiteral("Opposition"),
                                   QStringLiteral("MC"), QStringLiteral("08.01.2024")});
                ASSERT_NE(f, nullptr);
                veilleur.vus.clear();
                DoubleClic(f, 1, 4);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
                EXPECT_EQ(CommandeFenetre, 74);
                EXPECT_EQ(NombreNiveauxFenetre, c.niveaux);
                EXPECT_NEAR(JourJulienSlot[2], date, 1.0);
                EXPECT_NEAR(JourJulienSlot[0], c.jourSlot0, 1e-6);
                EXPECT_EQ(NomSlot[0], QString::fromUtf8(c.nomSlot0));
            }
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A rising or setting row (310) opens the transit chart of its moment on one level, the derived
// charts then with their time of day even when slots 1 and 2 were marked without one.
TEST_F(EvenementLigneChemin, ARisingOrSettingRowOpensItsMomentWithItsTime)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            SansHeureSlot[1] = SansHeureSlot[2] = 1;
            FrmDonne* f = TableUneLigne(
                310, {36, 35, 38}, {QStringLiteral("Point"), QStringLiteral("Phase"), QStringLiteral("Date")},
                {QStringLiteral("Mars"), QStringLiteral("Lever"), QStringLiteral("08.01.2024 06h12")});
            ASSERT_NE(f, nullptr);
            veilleur.vus.clear();
            DoubleClic(f, 1, 2);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_EQ(CommandeFenetre, 74);
            EXPECT_EQ(NombreNiveauxFenetre, 1);
            EXPECT_EQ(SansHeureSlot[1], 0);
            EXPECT_EQ(SansHeureSlot[2], 0);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A heliacal row (572) opens the sky chart of slot 0 (55) at the moment on the clicked side of
// the row: a double-click on its last date gives that date. 30 July 1990 0h is day -3442.5 from
// 2000-01-01 12:00 UT (Julian day 2448102.5, by the Fliegel and Van Flandern day-number formula).
TEST_F(EvenementLigneChemin, AHeliacalRowOpensTheSkyChartAtTheMomentClicked)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            FrmDonne* f = TableUneLigne(
                572, {36, 38, 39}, {QStringLiteral("Point"), QStringLiteral("Premier"), QStringLiteral("Dernier")},
                {QStringLiteral("Mars"), QStringLiteral("12.07.1990"), QStringLiteral("30.07.1990")});
            ASSERT_NE(f, nullptr);
            veilleur.vus.clear();
            DoubleClic(f, 1, 2);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_EQ(CommandeFenetre, 55);
            EXPECT_EQ(NombreNiveauxFenetre, 1);
            EXPECT_NEAR(JourJulienSlot[0], -3442.5, 1.0);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A row of primary directions opens the directions chart only when the settings the table was
// searched with give one (a method other than 0, or houses kind 8), and then with those settings
// and the row's converse mark ("conv.") as the chart's own.
TEST_F(EvenementLigneChemin, APrimaryDirectionRowOpensWithTheSettingsOfItsTable)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            const std::vector<int16_t> codes{36, 35, 32, 0, 0, 38, 0};
            const QStringList entete{QStringLiteral("Dirigé"), QStringLiteral("Aspect"), QStringLiteral("Natal"),
                                     QString(), QString(), QStringLiteral("Date"), QStringLiteral("Sens")};
            const QStringList ligne{QStringLiteral("Mars"), QStringLiteral("Carré"), QStringLiteral("Soleil"),
                                    QString(), QString(), QStringLiteral("12.07.1990"), QStringLiteral("conv.")};
            // Made under method 0 and houses kind 0: nothing opens.
            OptInt[46] = 0;
            OptInt[45] = 0;
            FrmDonne* f = TableUneLigne(112, codes, entete, ligne);
            ASSERT_NE(f, nullptr);
            veilleur.vus.clear();
            DoubleClic(f, 1, 0);
            EXPECT_EQ(CommandeFenetre, 78);
            // Made under method 1, key 1, houses kind 8 and latitude 1; the options changed since.
            OptInt[46] = 1;
            OptInt[47] = 1;
            OptInt[45] = 8;
            OptInt[48] = 1;
            f = TableUneLigne(112, codes, entete, ligne);
            ASSERT_NE(f, nullptr);
            OptInt[46] = OptInt[47] = OptInt[45] = OptInt[48] = 0;
            OptInt[94] = OptInt[245] = OptInt[244] = OptInt[104] = OptInt[100] = 0;
            DoubleClic(f, 1, 0);
            EXPECT_EQ(CommandeFenetre, 80);
            EXPECT_EQ(OptInt[94], 8);
            EXPECT_EQ(OptInt[245], 1);
            EXPECT_EQ(OptInt[244], 1);
            EXPECT_EQ(OptInt[104], 1);
            EXPECT_EQ(OptInt[100], 1);
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(EvenementLigneChemin, ARowWithoutADateOpensNothing)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            // Made once the natal chart is shown: it cancels every window it does not know, and would race
            // the chart parameters dialog that the natal chart's own helper accepts.
            Veilleur veilleur;
            FrmDonne* f = TableTransits(QStringLiteral("bientôt"), QString());
            ASSERT_NE(f, nullptr);
            DoubleClic(f, 1, 0);
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A row of directions along the semi-arcs (524) opens their chart (523) on two levels at the
// row's date: a direct row as direct directions, a converse row ("conv.") as converse ones, with
// the table's time key in either case.
TEST_F(EvenementLigneChemin, ASemiArcDirectionRowOpensItsChartDirectOrConverse)
{
    struct Cas {
        const char* sens;
        int16_t converse;
    };
    for (const Cas& cas : {Cas{"", 0}, Cas{"conv.", 1}}) {
        SCOPED_TRACE(cas.sens);
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                Veilleur veilleur;
                OptInt[47] = 3;
                FrmDonne* f = TableUneLigne(
                    524, {36, 35, 32, 0, 0, 38, 0},
                    {QStringLiteral("Dirigé"), QStringLiteral("Aspect"), QStringLiteral("Natal"), QString(), QString(),
                     QStringLiteral("Date"), QStringLiteral("Sens")},
                    {QStringLiteral("Mars"), QStringLiteral("Carré"), QStringLiteral("Soleil"), QString(), QString(),
                     QStringLiteral("12.07.1990"), QString::fromLatin1(cas.sens)});
                ASSERT_NE(f, nullptr);
                OptInt[47] = 0;
                OptInt[100] = int16_t(1 - cas.converse);
                DoubleClic(f, 1, 0);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
                EXPECT_EQ(CommandeFenetre, 523);
                EXPECT_EQ(NombreNiveauxFenetre, 2);
                EXPECT_EQ(OptInt[100], cas.converse);
                EXPECT_EQ(OptInt[244], 3);
                int16_t calendrier = 0;
                const double date = GestionDate::LireDateTexte(QStringLiteral("12.07.1990"), calendrier);
                EXPECT_NEAR(JourJulienSlot[2], date, 1.0);
            },
            [] { ThemeDuDemarrage(kJour); });
    }
}

// The grid menu's "Rectification: ASC/MC passage" on a transit row whose moving point is the Sun:
// the date typed (3 September 2008) is the event, the candidate moments of the birth day at which
// the Midheaven or the Ascendant meets the Sun of that day are listed in a new table with the
// event's date, and the current command is the one before. A double-click on a candidate makes its
// moment the birth moment and opens the transits at the date of the event.
TEST_F(EvenementLigneChemin, TheGridMenusRectificationListsTheCandidatesAndACandidateOpensItsEvent)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            // The search runs on the day of the second chart: the birth day (15 March 1965, day -12710.5
            // from 1 January 2000 12h UT).
            JourJulienSlot[1] = -12710.5;
            CalendrierSlot[1] = 0;
            OptionsVoisins::DefinirFichiers(79, QStringLiteral("01 "));
            OptInt[248] = 0;
            FrmDonne* f = TableUneLigne(106, {36, 35, 32, 38, 39},
                                        {QStringLiteral("Transit"), QStringLiteral("Aspect"), QStringLiteral("Natal"),
                                         QString::fromUtf8("Début"), QStringLiteral("Fin")},
                                        {QStringLiteral("Soleil"), QString::fromUtf8("Conjonction"),
                                         QStringLiteral("Lune"), QStringLiteral("01.03.2000"),
                                         QStringLiteral("01.06.2000")});
            ASSERT_NE(f, nullptr);
            f->ChoisirCellule(1, 0);
            const int fenetres = FenetresTableau::NombreOuvertes();
            const int16_t precedente = CommandePrecedente;
            const QString selection1 = OptStr[9], selection2 = OptStr[12], aspects = OptStr[34];
            const int16_t reglage182 = OptInt2[182], reglage55 = OptInt2[55];
            QString titre;
            Reponses r({{QStringLiteral("FrmSaisieTexte"), [&](QWidget* w) {
                auto* s = qobject_cast<FrmSaisieTexte*>(w);
                titre = s->windowTitle();
                s->txtTexte->setText(QStringLiteral("3.9.2008"));
                s->CmdOk->click();
            }}});
            MenusPopup::ActionGrille(16);
            for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() == fenetres; ++i) QTest::qWait(20);
            EXPECT_TRUE(r.fini());
            EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
            EXPECT_TRUE(titre.startsWith(QStringLiteral("Rectification pour Soleil"))) << qPrintable(titre);
            ASSERT_EQ(FenetresTableau::NombreOuvertes(), fenetres + 1) << "no table of candidates";
            EXPECT_EQ(CommandeCourante, precedente);
            // The options of the run are the user's again, the rectification dialog's planet too.
            EXPECT_EQ(OptStr[9], selection1);
            EXPECT_EQ(OptStr[12], selection2);
            EXPECT_EQ(OptStr[34], aspects);
            EXPECT_EQ(OptInt2[182], reglage182);
            EXPECT_EQ(OptInt2[55], reglage55);
            EXPECT_EQ(OptInt[248], 0);
            FrmDonne* c = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(c, nullptr);
            const GrilleTableau& g = c->Modele().grille();
            const auto colonne = [&g](int16_t code) {
                const auto i = std::find(g.codes.begin(), g.codes.end(), code);
                return i == g.codes.end() ? -1 : int(i - g.codes.begin());
            };
            const int moment = colonne(38), evenement = colonne(52);
            ASSERT_GE(moment, 0);
            ASSERT_GE(evenement, 0);
            ASSERT_GE(c->Modele().rowCount(), 2) << "no candidate";
            // Every candidate falls on the birth day and names the event it meets.
            for (int l = 1; l < c->Modele().rowCount(); ++l) {
                EXPECT_TRUE(g.texte(size_t(l), size_t(moment)).startsWith(QStringLiteral("15.Mar.1965")))
                    << qPrintable(g.texte(size_t(l), size_t(moment)));
                EXPECT_TRUE(g.texte(size_t(l), size_t(evenement)).startsWith(QStringLiteral("03.Sep.2008")))
                    << qPrintable(g.texte(size_t(l), size_t(evenement)));
            }
            int16_t calendrier = 0;
            const double candidat = GestionDate::LireDateTexte(g.texte(1, size_t(moment)), calendrier);
            ASSERT_NE(candidat, GestionDate::JourTexteInvalide);
            Veilleur veilleur;
            DoubleClic(c, 1, 0);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_EQ(CommandeFenetre, 74);
            EXPECT_NEAR(JourJulienSlot[0], candidat, 1e-6);
            EXPECT_NEAR(JourJulienSlot[2], 3167.5, 1.0);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// The day-for-a-year progressions (71) of the chart of 15 March 1965 13h30 UT (day -12709.9375
// from 2000-01-01 12:00 UT) to a day D: the day -12709.9375 + (D + 12709.9375) / 365.24219647, a
// tropical year of life for each day after birth.
double Progression(double jour) { return -12709.9375 + (jour + 12709.9375) / 365.24219647; }

// A row of the transits over the progressions (400) opens the chart of three levels: the natal
// chart, the progressions to the row's date and the transits of that date as the third level,
// cast for the birth place as the search cast them, whatever chart slot 3 held (one of Lyon). The
// charts entered in slots 1 and 2 are the user's again afterwards. 8 January 2024 0h UT is day
// 8772.5 (Julian day 2460317.5); its progressed moment falls on 13 May 1965 at 09h06 UT.
TEST_F(EvenementLigneChemin, ARowOfTransitsOverTheProgressionsOpensThemOnThreeLevels)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            JourJulienSlot[1] = 9000.5;
            JourJulienSlot[2] = 9100.5;
            bool erreur = false;
            SA::ChargerLigneCarte(
                false, 3, QStringLiteral("Autre*Nom,1975110306.45,004E5000,45N4500,France,Lyon,UT,F.,,,,"), erreur);
            ASSERT_FALSE(erreur);
            FrmDonne* f = TableDatee(400, QStringLiteral("08.01.2024"));
            ASSERT_NE(f, nullptr);
            FrmCarte* c = OuvrirDate(f, veilleur);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->windowTitle().contains(QStringLiteral("pour le 08.Jan.2024")))
                << qPrintable(c->windowTitle());
            EXPECT_TRUE(TitresFenetreCarte.libelles[0].startsWith(QStringLiteral("13.Mai.1965 09h 06")))
                << qPrintable(TitresFenetreCarte.libelles[0]);
            EXPECT_EQ(CommandeFenetre, 71);
            EXPECT_EQ(NombreNiveauxFenetre, 3);
            EXPECT_EQ(CommandesNiveaux[3], 74);
            EXPECT_NEAR(JourJulienCalculSlot[2], Progression(8772.5), 1e-3);
            EXPECT_NEAR(JourJulienCalculSlot[3], 8772.5, 1e-6);
            EXPECT_DOUBLE_EQ(JourJulienSlot[1], 9000.5);
            EXPECT_DOUBLE_EQ(JourJulienSlot[2], 9100.5);
            // The transits are cast for the birth place, Paris, not for the chart kept in slot 3.
            EXPECT_NEAR(LongitudeLieuSlot[3], LongitudeLieuSlot[0], 1e-4);
            EXPECT_NEAR(LatitudeLieuSlot[3], LatitudeLieuSlot[0], 1e-4);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A row of the progressions over the solar return (401) opens the three levels: the natal chart,
// the solar return the search measured the progressions against (the one in force at its start,
// slot 1's moment: 1 December 2026 0h UT, day 9830.5) and the progressions to the row's date (8
// January 2027 0h UT, day 9868.5). astronomy-engine 2.1.19 (SunPosition, SearchSunLongitude):
// the natal Sun at 354.7567°, back there on 15 March 2026 at 08:20:39 UT; the return nearest to
// the start would be the next one, of 15 March 2027 at 13:56:11 UT.
TEST_F(EvenementLigneChemin, ARowOfProgressionsOverTheSolarReturnOpensTheReturnTheSearchUsed)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            JourJulienSlot[1] = 9830.5;
            FrmDonne* f = TableDatee(401, QStringLiteral("08.01.2027"));
            ASSERT_NE(f, nullptr);
            FrmCarte* c = OuvrirDate(f, veilleur);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->windowTitle().startsWith(QString::fromUtf8("Révolution Solaire")))
                << qPrintable(c->windowTitle());
            EXPECT_TRUE(TitresFenetreCarte.libelles[0].startsWith(QStringLiteral("15.Mar.2026 08h 2")))
                << qPrintable(TitresFenetreCarte.libelles[0]);
            // 15 March 2026 08:20:39 UT is day 9569.84767; within a minute.
            EXPECT_NEAR(JourJulienCalculSlot[2], 9569.84767, 7e-4);
            EXPECT_EQ(NombreNiveauxFenetre, 3);
            EXPECT_EQ(CommandesNiveaux[3], 71);
            EXPECT_NEAR(JourJulienCalculSlot[3], Progression(9868.5), 1e-3);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A table searched with the memorized third level: a row opens its chart with that level beside
// it, the chart of slot 3 (Nom Autre, born 3 November 1975 in Lyon) named in the caption.
TEST_F(EvenementLigneChemin, ARowOfATableSearchedWithTheThirdLevelOpensItBesideTheRowsChart)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            bool erreur = false;
            SA::ChargerLigneCarte(
                false, 3, QStringLiteral("Autre*Nom,1975110306.45,004E5000,45N4500,France,Lyon,UT,F.,,,,"), erreur);
            ASSERT_FALSE(erreur);
            CommandesNiveaux[3] = 406;
            RechercheSurNiveau3 = true;
            FrmDonne* f = TableTransits(QStringLiteral("08.01.2024"), QString());
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(RechercheSurNiveau3);
            FrmCarte* c = OuvrirDate(f, veilleur);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->windowTitle().toStdString(), "Thème de Transits  Jean Raroza & Nom Autre");
            EXPECT_EQ(NombreNiveauxFenetre, 3);
            EXPECT_EQ(CommandesNiveaux[3], 406);
            EXPECT_NEAR(JourJulienCalculSlot[2], 8772.5, 1e-6);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A row's chart opens under the zodiac its table was searched with, whatever zodiac was chosen
// since for the predictive charts: the transits of 8 January 2024 0h UT from a table made under
// the tropical zodiac put Mars at its tropical place, 272.5172° (astronomy-engine 2.1.19,
// GeoVector and Ecliptic); from a table made under the sidereal zodiac of a 10° offset at J2000 they
// put it below by that offset and the precession since J2000 (24.02 years at 50.29" a year, 0.3355°).
TEST_F(EvenementLigneChemin, ARowsChartOpensUnderTheZodiacOfItsTable)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            const Restaurer<double> valeur(OptReel[72]);
            OptReel[72] = 10;
            for (const int16_t choix : {int16_t(0), int16_t(1)}) {
                SCOPED_TRACE(choix);
                ZodiaquesNiveaux[1] = OptInt[167] = choix;
                FrmDonne* f = TableTransits(QStringLiteral("08.01.2024"), QStringLiteral("09.01.2024"));
                ASSERT_NE(f, nullptr);
                // The other zodiac chosen for the next charts.
                ZodiaquesNiveaux[1] = OptInt[167] = int16_t(1 - choix);
                EXPECT_NE(OuvrirDate(f, veilleur), nullptr);
                EXPECT_EQ(CommandeFenetre, 74);
                const double mars = LongitudePoint[2][4] / FC::Degre;
                if (choix == 0) EXPECT_NEAR(mars, 272.5172, 0.02);
                else EXPECT_NEAR(mars, 272.5172 - 0.3355 - 10, 0.02);
            }
            ZodiaquesNiveaux[1] = -2;
            OptInt[167] = 0;
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A row of each kind of dated table opens its technique's chart: the caption names the technique
// and the chart, the label above the picture gives the moment the derived chart was cast for,
// and Mars stands where that moment puts it. The chart of 15 March 1965 13h30 UT, rows of 25 March
// 1965 and 8 January 2024 (58.81697 tropical years after birth). References: astronomy-engine
// 2.1.19 (GeoVector and Ecliptic, the apparent longitude of date) for the transits, the
// progressions (a day after birth for each year, 13 May 1965 09:06 UT) and the converse ones (the
// days before birth, 15 January 1965 17:54 UT); the natal Mars of 166.3650° carried 1° a year by
// the symbolic directions and 30° a year by the profections. A converse table's row of 25 March
// is reflected about the birth, 9 days 10h30 before it: 6 March 1965 03h00 UT. The week days are
// those of the calendar.
TEST_F(EvenementLigneChemin, EachKindOfRowOpensItsTechniquesChartUnderItsCaption)
{
    struct Cas {
        int16_t genre;
        bool converse;
        const char* date;
        const char* legende;
        const char* libelle;
        double mars;
    };
    const Cas cas[] = {
        {106, false, "25.03.1965", "Thème de Transits  Jean Raroza", "Jeudi 25.Mar.1965 00h 00 T.U.", 163.0025},
        {106, true, "25.03.1965", "Thème de Transits  Jean Raroza", "Samedi 06.Mar.1965 03h 00 T.U.", 170.0618},
        {113, false, "08.01.2024", "Thème de Transits  Jean Raroza", "Lundi 08.Jan.2024 00h 00 T.U.", 272.5172},
        {103, false, "08.01.2024", "Dir.Secondaires+Prog.Angles  pour le 08.Jan.2024  Jean Raroza",
         "Jeudi 13.Mai.1965 09h 06 T.U.", 161.7793},
        {98, false, "08.01.2024", "Directions Converses  pour le 08.Jan.2024  Jean Raroza",
         "Vendredi 15.Jan.1965 17h 54 T.U.", 177.0226},
        {121, false, "08.01.2024", "x360 Directions Symboliques 1°/an  Jean Raroza", "Lundi 08.Jan.2024 00h 00 T.U.",
         166.3650 + 58.81697},
        {99, false, "08.01.2024", "Profections 30°/an  Jean Raroza", "Lundi 08.Jan.2024 00h 00 T.U.",
         166.3650 + 30 * 58.81697 - 5 * 360},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.genre << (c.converse ? " converse" : ""));
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                Veilleur veilleur;
                ConverseTableauSuivant = c.converse;
                FrmDonne* f = TableDatee(c.genre, QString::fromLatin1(c.date));
                ASSERT_NE(f, nullptr);
                FrmCarte* w = OuvrirDate(f, veilleur);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->windowTitle().toStdString(), c.legende);
                EXPECT_TRUE(TitresFenetreCarte.libelles[0].startsWith(QString::fromUtf8(c.libelle)))
                    << qPrintable(TitresFenetreCarte.libelles[0]);
                EXPECT_NEAR(LongitudePoint[2][4] / FC::Degre, c.mars, 0.01);
            },
            [] { ThemeDuDemarrage(kJour); });
    }
}

}  // namespace

}  // namespace essai_evenement_ligne

