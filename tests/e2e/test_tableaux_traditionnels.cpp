// The traditional tables on the user's road: a natal chart, then the dignity table and the Firdaria
// from the menu bar, each in a table window, with the chart and the options as they were afterwards.

#include "TableauxEssai.h"
#include "GlyphesEssai.h"
#include "tables/forms/FrmDonne.h"
#include <QLabel>
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/ZonesClic.h"
#include "drawing/DescriptionsCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmChronocrates.h"
#include "windows/FrmShowPopUp.h"
#include <QTextEdit>
#include "astro/Symboliques.h"
#include "charts/DonneesCarte.h"
#include "core/FC.h"
#include "techniques/DignitesAlmuten.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QMenuBar>
#include <tuple>
#include <vector>

namespace essai_tableaux_traditionnels {

namespace {

QAction* ActionMenu(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

class TableauxTraditionnels : public TableauxListes {};

// The dignity table (368) as the command panels and the command list send it to the dispatcher;
// its grid, or nothing.
const GrilleTableau* TableDesDignites()
{
    CommandeCourante = 368;
    GroupeMenu = 0;
    QString libelle;
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    return GrilleCourante();
}

TEST_F(TableauxTraditionnels, TheDignityTableOfANatalChartInATableWindowLeavesTheChartAsItWas)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The dignity table has no item of the menu bar: the command panels and the command list
        // send it to the dispatcher.
        (void)fenetre;
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        const auto cuspes = CuspesSlot;
        const GrilleTableau* g = TableDesDignites();
        ASSERT_NE(g, nullptr);
        // The place columns of the planets, from references_dignites.mjs (astronomy-engine and the
        // published rules: Ptolemy's domiciles and exaltations, Dorothean triplicities, Egyptian
        // terms, Chaldean faces).
        const char* attendus[7][6] = {
            {"Soleil", "", "5+3=8", "", "5+3=8", ""},
            {"Lune", "3=3", "", "3=3", "", "3=3"},
            {"Mercure", "", "", "", "", ""},
            {"Vénus", "4+3=7", "", "4+3=7", "2=2", "3=3"},
            {"Mars", "3+2+1=6", "2+1=3", "3=3", "", "4+3+1=8"},
            {"Jupiter", "5=5", "3=3", "5+2+1=8", "3=3", "2=2"},
            {"Saturne", "", "3=3", "", "3+1=4", "5=5"},
        };
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Thème Diurne"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("NL"));
        for (size_t i = 0; i < 7; ++i)
            for (size_t c = 0; c < 6; ++c)
                EXPECT_EQ(g->texte(i + 1, c), QString::fromUtf8(attendus[i][c])) << i << " " << c;
        // The chart and every option as before.
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(LongitudePoint, longitudes);
        EXPECT_EQ(CuspesSlot, cuspes);
        EXPECT_EQ(CommandeFenetre, 78);
    });
}

// The house list of the dignity table scores each house where it begins. With equal houses from the
// Ascendant (127.697°) house II begins at 157.697° (7°42' Virgo) counted the usual way, and at 97.697°
// (7°42' Cancer) counted the other way round: the stored cusp of the same number is another house's
// then. Reference rows from references_dignites.mjs (astronomy-engine 2.1.19 for the Ascendant;
// Ptolemy's domiciles and exaltations, Dorothean triplicities by day, Egyptian terms, Chaldean faces).
TEST_F(TableauxTraditionnels, TheDignityTablesHousesAreScoredWhereTheyBeginInTheirCountingDirection)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> systeme(OptInt[1]), choisi(SystemeMaisonsChoisi), sens(OptInt[71]);
        const int16_t usuel = OptInt[71];
        ASSERT_NE(usuel, 2);
        struct Cas {
            int16_t sens;
            const char* maison;
            const char* cellules[6];   // domicile, exaltation, triplicity, term, face, almutens
        } cas[] = {
            {1, "Maison I", {"Soleil", "", "Soleil, Jupiter, Saturne", "Vénus", "Saturne", "Soleil"}},
            {1, "Maison II", {"Mercure", "Mercure", "Vénus, Lune, Mars", "Vénus", "Soleil", "Mercure"}},
            {1, "Maison X", {"Vénus", "Lune", "Vénus, Lune, Mars", "Vénus", "Mercure", "Vénus"}},
            {1, "Maison XII", {"Lune", "Jupiter", "Vénus, Mars, Lune", "Vénus", "Vénus", "Lune"}},
            {2, "Maison I", {"Soleil", "", "Soleil, Jupiter, Saturne", "Vénus", "Saturne", "Soleil"}},
            {2, "Maison II", {"Lune", "Jupiter", "Vénus, Mars, Lune", "Vénus", "Vénus", "Lune"}},
            {2, "Maison IV", {"Vénus", "Lune", "Vénus, Lune, Mars", "Vénus", "Mercure", "Vénus"}},
            {2, "Maison VIII", {"Saturne", "Mars", "Vénus, Lune, Mars", "Jupiter", "Jupiter", "Mars"}},
            {2, "Maison XII", {"Mercure", "Mercure", "Vénus, Lune, Mars", "Vénus", "Soleil", "Mercure"}},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.sens << " " << c.maison);
            OptInt[1] = SystemeMaisonsChoisi = 5;   // equal houses, the Ascendant on the first cusp
            OptInt[71] = c.sens == 2 ? int16_t(2) : usuel;
            const GrilleTableau* g = TableDesDignites();
            ASSERT_NE(g, nullptr);
            const int ligne = Ligne(*g, QString::fromUtf8(c.maison));
            ASSERT_GE(ligne, 1) << qPrintable(Vider(*g, 7));
            for (size_t k = 0; k < 6; ++k)
                EXPECT_EQ(g->texte(size_t(ligne), k + 1), QString::fromUtf8(c.cellules[k])) << k;
        }
        // The Almuten table (378) lists the same rulers at the start of house II counted the other way.
        OptInt[71] = 2;
        CommandeCourante = 378;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const int ligne = Ligne(*g, QStringLiteral("Maison II"));
        ASSERT_GE(ligne, 1) << qPrintable(Vider(*g, 7));
        const char* almuten[6] = {"Lune", "Jupiter", "Vénus, Mars, Lune", "Vénus", "Vénus", "Lune"};
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(g->texte(size_t(ligne), k + 1), QString::fromUtf8(almuten[k])) << k;
    });
}

// The Almuten table (378) is read on the chart of the window's level, whatever slot an earlier table
// left current, and its rows on the chart whose aspects the chart's command draws: the natal chart's
// for the natal chart, the second chart's for a chart of two. Slot 2 holds the natal chart with its
// Sun moved a third of the zodiac on. The Sun's term, by Ptolemy's table of the Egyptian terms
// (Tetrabiblos I.21): at 24°45' Pisces (astronomy-engine 2.1.19, tests/e2e/references_hyleg.mjs)
// the term of Mars, 19 to 28 Pisces; at 24°45' Cancer the term of Jupiter, 19 to 26 Cancer.
TEST_F(TableauxTraditionnels, TheAlmutenTableIsReadOnTheChartOfTheWindowsLevel)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> carte(CommandeCarte), slot(SlotCourant);
        const auto longitudes = LongitudePoint;
        S0A::CopierSlotCalcul(0, 2);
        S0A::SetDonneesCarte(2, S0A::GetDonneesCarte(0));
        LongitudePoint[2][0] = FC::NormaliserDeuxPi(LongitudePoint[2][0] + 2 * FC::Pi / 3);
        const double soleil2 = LongitudePoint[2][0];
        struct Cas {
            int16_t commande, slotLaisse;
            const char* terme;
        } cas[] = {{78, 2, "Mars"}, {78, 0, "Mars"}, {106, 0, "Jupiter"}, {106, 2, "Jupiter"}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.commande << " " << c.slotLaisse);
            ASSERT_FALSE(Symboliques::EstCommandeDirection(c.commande));
            CommandeCarte = c.commande;
            SlotCourant = c.slotLaisse;
            Declencher(fenetre, 378);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QStringLiteral("Thème Diurne"));
            const int ligne = Ligne(*g, QStringLiteral("Soleil"));
            ASSERT_GE(ligne, 1) << qPrintable(Vider(*g, 7));
            EXPECT_EQ(g->texte(size_t(ligne), 4), QString::fromUtf8(c.terme)) << qPrintable(Vider(*g, 7));
            // The second chart is still there for the next table.
            EXPECT_EQ(LongitudePoint[2][0], soleil2);
        }
        LongitudePoint = longitudes;
    });
}

// Comparing several charts (start code 160, two levels in the chart window), the day or night
// title of a traditional table names the level of the chart it was computed on.
TEST_F(TableauxTraditionnels, ComparingChartsTheDayOrNightTitleNamesTheChartsLevel)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> niveaux(NombreNiveauxFenetre);
        for (const bool comparaison : {false, true}) {
            SCOPED_TRACE(comparaison);
            CodeDemarrage = comparaison ? 160 : 0;
            NombreNiveauxFenetre = 2;
            const GrilleTableau* g = TableDesDignites();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QString::fromUtf8(comparaison ? "Thème Diurne .1." : "Thème Diurne"));
        }
    });
}

// Under start code 113 a traditional table is computed in the tropical zodiac whatever the chart
// levels' zodiac choices; the levels' choices are theirs again afterwards.
TEST_F(TableauxTraditionnels, UnderStartCode113TheTablesZodiacIsTropicalOnEveryLevel)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const auto niveaux = ZodiaquesNiveaux;
        const auto table = [](int32_t demarrage, std::array<int16_t, 3> zodiaques) {
            CodeDemarrage = demarrage;
            ZodiaquesNiveaux = zodiaques;
            QStringList cellules;
            if (const GrilleTableau* g = TableDesDignites())
                for (size_t i = 1; i <= 7; ++i)
                    for (size_t c = 1; c < 6; ++c) cellules << g->texte(i, c);
            return cellules;
        };
        const QStringList tropical = table(0, {-2, -2, -2});
        ASSERT_FALSE(tropical.isEmpty());
        EXPECT_EQ(table(113, {1, 1, 1}), tropical);
        EXPECT_EQ(ZodiaquesNiveaux, (std::array<int16_t, 3>{1, 1, 1}));
        ZodiaquesNiveaux = niveaux;
    });
}

// Under start code 105 the Almuten table gives the term's limits a column of their own after the
// term's: the Sun at 24 Pisces stands in the Egyptian term of Mars, 19 to 28 Pisces (349 to 358
// degrees of the zodiac; Ptolemy's table of the Egyptian terms: Venus 12, Jupiter 4, Mercury 3,
// Mars 9, Saturn 2 degrees in Pisces), and the totals move one column to the right.
TEST_F(TableauxTraditionnels, TheAlmutenTableShowsTheTermsLimitsUnderStartCode105)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        for (const int32_t demarrage : {0, 105}) {
            SCOPED_TRACE(demarrage);
            CodeDemarrage = demarrage;
            CommandeCourante = 378;
            GroupeMenu = 0;
            QString libelle;
            AS::DispatcherCommande(libelle);
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            const int soleil = Ligne(*g, QStringLiteral("Soleil"));
            ASSERT_GE(soleil, 1);
            const size_t titre = size_t(soleil - 1);
            EXPECT_EQ(g->texte(titre, 4), QStringLiteral("Terme"));
            if (demarrage == 105) {
                EXPECT_EQ(g->texte(titre, 5), QStringLiteral("Terme"));
                EXPECT_EQ(g->texte(titre, 6), QString::fromUtf8("Décan"));
                EXPECT_EQ(g->texte(titre, 7), QStringLiteral("Almuten"));
                EXPECT_EQ(g->texte(size_t(soleil), 4), QStringLiteral("Mars"));
                EXPECT_EQ(g->texte(size_t(soleil), 5), QStringLiteral("349-358"));
            } else {
                EXPECT_EQ(g->texte(titre, 5), QString::fromUtf8("Décan"));
                EXPECT_EQ(g->texte(titre, 6), QStringLiteral("Almuten"));
            }
        }
    });
}

// Under start code 828, a table written in the list mode of the scripts and searches (a pop-up
// text) gives each triplicity ruler a heading of its own: one more for the two rulers of the
// alternating method, two more for the three of the Dorothean method, each cut to five characters
// and a point.
TEST_F(TableauxTraditionnels, TheListModeUnderStartCode828GivesEachTriplicityRulerAHeading)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> mode(ModeAffichage), precedente(CommandePrecedente), methode(OptInt[112]);
        struct Cas {
            int32_t demarrage;
            int16_t methode;
            int triplicites;          // headings "Tripl."
            const char* entier;       // the heading written whole, or nothing
        } cas[] = {{828, 0, 1, nullptr}, {828, 2, 2, nullptr}, {828, 1, 3, nullptr}, {0, 1, 0, "Triplicité x 3"}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.demarrage << " " << c.methode);
            CodeDemarrage = c.demarrage;
            OptInt[112] = c.methode;
            ModeAffichage = 16;
            CommandePrecedente = 0;
            CommandeCourante = 378;
            Ancien::AlmutenFiguris();
            QApplication::processEvents();
            FrmShowPopUp* f = FrmShowPopUp::Courante();
            ASSERT_NE(f, nullptr);
            const QString texte = f->rtfTexte->toPlainText();
            EXPECT_EQ(texte.count(QStringLiteral("Tripl.")), c.triplicites) << qPrintable(texte.left(300));
            if (c.entier) EXPECT_TRUE(texte.contains(QString::fromUtf8(c.entier))) << qPrintable(texte.left(300));
            f->close();
        }
    });
}

// Under start code 828 in the list mode, the house rows of the dignity table give each of the three
// Dorothean triplicity rulers the column of its own heading, and the almutens keep the last column.
// House I begins at the Ascendant, 7°42' Leo (astronomy-engine 2.1.19, references_dignites.mjs):
// the Sun's domicile, no exaltation, the fire triplicity of the Sun by day, Jupiter by night and
// Saturn (Dorotheus), the Egyptian term of Venus (6 to 11 Leo), the Chaldean face of Saturn.
TEST_F(TableauxTraditionnels, UnderStartCode828TheListModesHouseRowsGiveEachTriplicityRulerItsColumn)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> mode(ModeAffichage), precedente(CommandePrecedente), methode(OptInt[112]);
        CodeDemarrage = 828;
        OptInt[112] = 1;
        ModeAffichage = 16;
        CommandePrecedente = 0;
        CommandeCourante = 368;
        Ancien::DignitesPlanetes(true, true, false);
        QApplication::processEvents();
        FrmShowPopUp* f = FrmShowPopUp::Courante();
        ASSERT_NE(f, nullptr);
        const QStringList lignes = f->rtfTexte->toPlainText().split(u'\n');
        const auto ligne = [&](const QString& debut) {
            for (const QString& l : lignes)
                if (l.startsWith(debut)) return l;
            return QString();
        };
        EXPECT_EQ(ligne(QStringLiteral("Domic.")),
                  QStringLiteral("Domic.\tExalt.\tTripl.\tTripl.\tTripl.\tTerme\tDécan\tAlmuten :"))
            << qPrintable(lignes.join(u'\n'));
        EXPECT_EQ(ligne(QStringLiteral("Maison I\t")),
                  QStringLiteral("Maison I\tSoleil\t\tSoleil\tJupiter\tSaturne\tVénus\tSaturne\tSoleil"))
            << qPrintable(lignes.join(u'\n'));
        f->close();
    });
}

TEST_F(TableauxTraditionnels, TheFirdariaOfADayAndOfANightChart)
{
    struct Cas {
        QString ligne;
        const char* premiers[3];   // the rulers of the first three periods
    } cas[] = {{kJour, {"Soleil", "Vénus", "Mercure"}}, {kNuit, {"Lune", "Saturne", "Jupiter"}}};
    for (const Cas& c : cas) {
        Demarrer(c.ligne, [&](FrmPelwick& fenetre) {
            QAction* firdaria = ActionMenu(fenetre.menuBar(), 369);
            ASSERT_NE(firdaria, nullptr);
            ASSERT_TRUE(firdaria->isEnabled());
            firdaria->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (size_t n = 0; n < 3; ++n) EXPECT_EQ(g->texte(n + 1, 0), QString::fromUtf8(c.premiers[n])) << n;
            // The first sub-period of the first period begins at birth with the period's own ruler.
            EXPECT_TRUE(g->texte(1, 1).startsWith(QString::fromUtf8(c.premiers[0]) + QStringLiteral(" : ")))
                << qPrintable(g->texte(1, 1));
        });
    }
}

// A birth at 00:30 on 16 March 1965 in Paris (UT+1) is 23:30 UT on the 15th: its Firdaria and its
// chronocrators, both of a night chart, begin with the Moon at the birth, on the day the user entered.
TEST_F(TableauxTraditionnels, ThePeriodsOfABirthJustAfterMidnightBeginOnItsDay)
{
    const QString minuit =
        QStringLiteral("Raroza*Jean,1965031600.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    for (int commande : {369, 574}) {
        SCOPED_TRACE(commande);
        Demarrer(minuit, [&](FrmPelwick& fenetre) {
            QAction* action = ActionMenu(fenetre.menuBar(), commande);
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(1, 1), QStringLiteral("Lune : 16.Mar.1965")) << qPrintable(Vider(*g));
        });
    }
}

// A chart of the minutes after sunset: Paris, 15 March 1965. The Sun's centre, without refraction,
// stands 0.279 degrees below the horizon at 17:52 UT and 0.935 below at 17:56 UT (astronomy-engine
// 2.1.19: Equator of date with aberration, Horizon without refraction, 48°52' N, 2°21' E). By the
// Ascendant the first is a night chart already; under start code 305 the Sun's altitude decides
// with the refraction and the Sun's radius (above -0.61 degrees), and the Firdaria of the first
// begin with the Sun's period, those of the second with the Moon's.
TEST_F(TableauxTraditionnels, AtDuskUnderStartCode305TheSunsAltitudeMakesTheDayChart)
{
    const auto ligne = [](const char* heure) {
        return QStringLiteral("Raroza*Jean,19650315%1,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,")
            .arg(QLatin1String(heure));
    };
    struct Cas {
        const char* heure;   // legal time, UT + 1
        int32_t demarrage;
        const char* premier;
    } cas[] = {{"18.52", 0, "Lune"}, {"18.52", 305, "Soleil"}, {"18.56", 305, "Lune"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.heure << " " << c.demarrage);
        Demarrer(ligne(c.heure), [&](FrmPelwick& fenetre) {
            const Restaurer<int32_t> code(CodeDemarrage);
            CodeDemarrage = c.demarrage;
            QAction* firdaria = ActionMenu(fenetre.menuBar(), 369);
            ASSERT_NE(firdaria, nullptr);
            firdaria->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(1, 0), QString::fromUtf8(c.premier));
        });
    }
}

// The full traditional report of the day chart from the menu: one table window whose blocks follow
// one another, with the values worked by hand for this chart (positions from astronomy-engine
// 2.1.19, Placidus house positions by the semi-arcs, the rules as their sources give them):
// - temperament (after the hot, cold, moist and dry qualities of Tetrabiblos I.4 and I.18): Leo
//   rising and its ruler the Sun, no planet in the first house nor partile to the Ascendant, the
//   Moon in Leo beheld by Jupiter's square only (Saturn's opposition is 10.53 degrees off, beyond
//   the moieties' 10.5), spring's last quarter, Jupiter ruler of the nativity (the greatest
//   dignity total: 21 by places, 11 in the tenth house), the Moon 154 degrees past the Sun: 6 hot,
//   1 cold, 3 moist, 4 dry, the choleric temperament;
// - the Sun in the ninth house is the Hyleg (Tetrabiblos III.10); its place, 24 Pisces, is ruled by
//   Jupiter (domicile, in sextile), so Jupiter is the Alchocoden, Mars (triplicity, term and face,
//   in opposition) the second candidate; Jupiter, neither oriental, in hayz nor dignified, grants
//   its minor years, 12, and the dignified but afflicted Venus in sextile adds its mean years in
//   months, 45: 15.75 years.
TEST_F(TableauxTraditionnels, TheFullReportFromTheMenuHoldsEveryBlockBelowThePrevious)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        const auto cuspes = CuspesSlot;
        QAction* rapport = ActionMenu(fenetre.menuBar(), 364);
        ASSERT_NE(rapport, nullptr);
        ASSERT_TRUE(rapport->isEnabled());
        rapport->trigger();
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        // The window's heading: the report's technique and the natal chart's data line, shown.
        FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->LibData[0], nullptr);
        EXPECT_FALSE(table->LibData[0]->isHidden());
        const QString libelle = table->LibData[0]->text();
        EXPECT_TRUE(libelle.startsWith(QStringLiteral("Astrologie Ancienne : Lundi 15.Mar.1965 14h 30")))
            << qPrintable(libelle);
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Thème Diurne"));
        EXPECT_EQ(g->texte(0, 1), QStringLiteral("Gouverneur du jour (Natal) ="));
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Lune"));
        EXPECT_EQ(g->texte(1, 0), QStringLiteral("Gouverneur de l'Heure (Natal) ="));
        EXPECT_EQ(g->texte(1, 1), QStringLiteral("Lune"));
        // The temperament beside the aspect list, from row 3.
        const int t = Ligne(*g, QString::fromUtf8("Tempérament"));
        ASSERT_EQ(t, 3);
        EXPECT_FALSE(g->texte(3, 6).isEmpty());
        const char* qualites[4] = {"Chaud", "Froid", "Humide", "Sec"};
        const char* totaux[4] = {"6", "1", "3", "4"};
        for (size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(g->texte(size_t(t), c + 1), QString::fromUtf8(qualites[c]));
            EXPECT_EQ(g->texte(size_t(t) + 10, c + 1), QString::fromUtf8(totaux[c])) << c;
        }
        EXPECT_EQ(g->texte(size_t(t) + 10, 0), QStringLiteral("Total"));
        EXPECT_EQ(g->texte(size_t(t) + 12, 0), QString::fromUtf8("Tempérament = Colérique ou Bilieux"));
        // The dignity table starts below the temperament and below the last aspect row.
        const int d = Ligne(*g, QStringLiteral("Almuten"), t + 1);
        int dernierAspect = t;
        for (int l = t; l < int(g->lignes.size()); ++l)
            if (!g->texte(size_t(l), 6).isEmpty() && (d < 0 || l < d)) dernierAspect = l;
        ASSERT_GT(d, t + 12);
        EXPECT_GT(d, dernierAspect);
        EXPECT_EQ(g->texte(size_t(d) + 1, 0), QStringLiteral("Soleil"));
        EXPECT_EQ(g->texte(size_t(d) + 8, 0), QStringLiteral("Almuten ="));
        EXPECT_EQ(g->texte(size_t(d) + 8, 1), QStringLiteral("Jupiter"));
        // Then the Hyleg, the Anareta and the Alchocoden with the years of life.
        const int h = Ligne(*g, QStringLiteral("Hyleg (ou aphète)"), d + 1);
        ASSERT_GT(h, d + 8);
        EXPECT_EQ(g->texte(size_t(h) + 9, 0), QStringLiteral("Hyleg (ou aphète) ="));
        EXPECT_EQ(g->texte(size_t(h) + 9, 1), QStringLiteral("Soleil"));
        const int n = Ligne(*g, QString::fromUtf8("Anérète"), h + 10);
        ASSERT_GT(n, h + 9);
        EXPECT_EQ(g->texte(size_t(n) + 9, 0), QString::fromUtf8("Anérète ="));
        const int a = Ligne(*g, QStringLiteral("Alchocoden"), n + 10);
        ASSERT_GT(a, n + 9);
        EXPECT_EQ(g->texte(size_t(a), 1), QString::fromUtf8("Soleil : Dignité"));
        EXPECT_EQ(g->texte(size_t(a) + 9, 0), QStringLiteral("Alchocoden ="));
        EXPECT_EQ(g->texte(size_t(a) + 9, 1), QStringLiteral("Jupiter"));
        EXPECT_EQ(g->texte(size_t(a) + 9, 2), QString::fromUtf8("Durée = 15.8 ans"));
        EXPECT_EQ(g->texte(size_t(a) + 10, 1), QStringLiteral("Mars"));
        // The chart and every option as before; the report is the chart command now.
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(LongitudePoint, longitudes);
        EXPECT_EQ(CuspesSlot, cuspes);
        EXPECT_EQ(CommandeFenetre, 78);
        EXPECT_EQ(CommandeCarte, 364);
    });
}

// The chronocrators after their dialog (command 635): the method and the places chosen there are
// the options afterwards and order the table; Cancel changes nothing, and the table comes all the
// same with the method kept (Junctin's fixed order of a day chart: the Sun, Mercury to Saturn, the
// Moon last). Valens'
// order for this day chart (Anthology IV): the planets from the Ascendant, 7 Leo, in zodiacal order
// are the Moon (29 Leo), Mars, Saturn, Venus, the Sun, Mercury and Jupiter; the Sun stands in the
// ninth house (cusp 18.6 Pisces), so it leads when the ninth house is an active place; else the
// Moon, in the second house, is inactive too and the first planet after the Ascendant leads.
// Under the checking start codes 340 and 416 the test of the leading planet is written below the
// periods: each luminary tested with its house and "Actif" or "Inactif", then the risen planet.
TEST_F(TableauxTraditionnels, TheChronocratorsFollowTheirDialogAndCancelKeepsTheMethod)
{
    struct Cas {
        bool neuvieme;
        int32_t codeDemarrage;
        const char* maitres[7];
        std::vector<std::vector<const char*>> trace;
    } cas[] = {{true, 0, {"Soleil", "Mercure", "Jupiter", "Lune", "Mars", "Saturne", "Vénus"}, {}},
               {true, 416, {"Soleil", "Mercure", "Jupiter", "Lune", "Mars", "Saturne", "Vénus"},
                {{"Soleil", "Maison IX", "Actif"}}},
               {false, 340, {"Lune", "Mars", "Saturne", "Vénus", "Soleil", "Mercure", "Jupiter"},
                {{"Soleil", "Maison IX", "Inactif"}, {"Lune", "Maison II", "Inactif"}, {"Lune", "Se lève"}}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.codeDemarrage);
        const Restaurer<int32_t> code(CodeDemarrage);
        Demarrer(kJour, [&](FrmPelwick&) {
            CodeDemarrage = c.codeDemarrage;
            ASSERT_NE(m_repondeur, nullptr);
            m_repondeur->stop();
            OptInt[280] = 0;
            OptInt[282] = 1;
            OptInt[286] = c.neuvieme ? 0 : 1;
            bool vu = false;
            auto repondre = [&](bool ok) {
                QTimer::singleShot(0, [&, ok] {
                    auto* f = qobject_cast<FrmChronocrates*>(QApplication::activeModalWidget());
                    if (!f) return;
                    vu = true;
                    // The places are read for Valens' order only.
                    EXPECT_FALSE(f->ChkNeuvieme->isEnabled());
                    f->OptMethode[2]->setChecked(true);
                    EXPECT_TRUE(f->ChkNeuvieme->isEnabled());
                    f->ChkNeuvieme->setChecked(c.neuvieme);
                    (ok ? f->CmdOk : f->CmdAnnuler)->click();
                });
            };
            // Cancel: the options as they were, the table of the method kept.
            const int fenetres = FenetresTableau::NombreOuvertes();
            repondre(false);
            Commande(635);
            EXPECT_TRUE(vu);
            EXPECT_EQ(FenetresTableau::NombreOuvertes(), fenetres + 1);
            EXPECT_EQ(OptInt[280], 0);
            EXPECT_EQ(OptInt[286], c.neuvieme ? 0 : 1);
            {
                const GrilleTableau* g = GrilleCourante();
                ASSERT_NE(g, nullptr);
                const char* junctin[7] = {"Soleil", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne", "Lune"};
                for (size_t i = 0; i < 7; ++i) EXPECT_EQ(g->texte(0, i + 1), QString::fromUtf8(junctin[i])) << i;
            }
            // OK: the table of Valens' order.
            vu = false;
            repondre(true);
            Commande(635);
            EXPECT_TRUE(vu);
            EXPECT_EQ(OptInt[280], 2);
            EXPECT_EQ(OptInt[286], c.neuvieme ? 1 : 0);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Période :"));
            for (size_t i = 0; i < 7; ++i) EXPECT_EQ(g->texte(0, i + 1), QString::fromUtf8(c.maitres[i])) << i;
            // Each general period opens with its own ruler, at birth for the first.
            EXPECT_TRUE(g->texte(1, 1).startsWith(QString::fromUtf8(c.maitres[0]) + QStringLiteral(" : 15.Mar.1965")))
                << qPrintable(g->texte(1, 1));
            // Two blocks of eight rows, then the trace rows, if any.
            ASSERT_EQ(g->lignes.size(), 16 + c.trace.size());
            for (size_t l = 0; l < c.trace.size(); ++l)
                for (size_t k = 0; k < c.trace[l].size(); ++k)
                    EXPECT_EQ(g->texte(16 + l, k), QString::fromUtf8(c.trace[l][k])) << l << ' ' << k;
        });
    }
}

// The chronocrators of the menu (command 574) take no dialog and ignore the method last chosen:
// Junctin's fixed order of a day chart, or under the checking start codes 340 and 416 Valens' order
// with the ninth house an active place (the Sun, in the ninth house, leads; the others follow from
// the Ascendant as in the dialog's test above). The user's choice stays in the options.
TEST_F(TableauxTraditionnels, TheChronocratorsOfTheMenuTakeTheirOwnMethod)
{
    struct Cas {
        int32_t codeDemarrage;
        const char* maitres[7];
    } cas[] = {{0, {"Soleil", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne", "Lune"}},
               {340, {"Soleil", "Mercure", "Jupiter", "Lune", "Mars", "Saturne", "Vénus"}},
               {416, {"Soleil", "Mercure", "Jupiter", "Lune", "Mars", "Saturne", "Vénus"}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.codeDemarrage);
        const Restaurer<int32_t> code(CodeDemarrage);
        Demarrer(kJour, [&](FrmPelwick&) {
            CodeDemarrage = c.codeDemarrage;
            // The user's last choice: Maternus, the ninth house inactive.
            OptInt[280] = 1;
            OptInt[282] = 1;
            OptInt[286] = 0;
            Commande(574);
            EXPECT_EQ(OptInt[280], 1);
            EXPECT_EQ(OptInt[286], 0);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (size_t i = 0; i < 7; ++i) EXPECT_EQ(g->texte(0, i + 1), QString::fromUtf8(c.maitres[i])) << i;
        });
    }
}

// The temperament (command 373) with both symbol-font flags on: the names of the testimonies get a
// column of their own, in glyphs, and the four qualities move one column to the right; the values are
// those of the day chart (see the full report above).
TEST_F(TableauxTraditionnels, TheTemperamentWithItsGlyphColumn)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<bool> avec(AvecFonteSymboles);
        const Restaurer<bool> fonteA(FonteSymbolesA);
        AvecFonteSymboles = FonteSymbolesA = true;
        Commande(373);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Thème Diurne"));
        EXPECT_EQ(g->texte(0, 1), QString());
        const char* qualites[4] = {"Chaud", "Froid", "Humide", "Sec"};
        for (size_t c = 0; c < 4; ++c) EXPECT_EQ(g->texte(0, c + 2), QString::fromUtf8(qualites[c]));
        EXPECT_EQ(g->texte(1, 0), QStringLiteral("Signe Ascendant"));
        EXPECT_EQ(g->texte(2, 0), QString::fromUtf8("Maître de l'Ascendant"));
        EXPECT_EQ(g->texte(3, 0), QString::fromUtf8("Planète en Maison I (x2 si Lune)"));
        for (size_t l : {size_t(1), size_t(2), size_t(5), size_t(8)}) {
            EXPECT_FALSE(g->texte(l, 1).isEmpty()) << l;
            EXPECT_TRUE(g->cellule(l, 1).symbole) << l;
        }
        EXPECT_EQ(g->texte(3, 1), QString());
        const char* totaux[4] = {"6", "1", "3", "4"};
        EXPECT_EQ(g->texte(10, 0), QStringLiteral("Total"));
        for (size_t c = 0; c < 4; ++c) EXPECT_EQ(g->texte(10, c + 2), QString::fromUtf8(totaux[c])) << c;
        EXPECT_EQ(g->texte(12, 0), QString::fromUtf8("Tempérament = Colérique ou Bilieux"));
    });
}

// The detailed description of the chart's title block names, for the chart shown, the ruler of
// the day and the ruler of the hour as lines of text. The day chart: Monday 15 March 1965, 13:30
// UT in Paris, the seventh day hour after a sunrise near 06:05 UT (the planetary-hours reference
// of tests/techniques/data/references_heures.tsv): the Moon's day and, seven hours on in the
// Chaldean order (Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon), the Moon's hour.
TEST_F(TableauxTraditionnels, TheTitleBlocksDescriptionNamesTheRulersOfTheDayAndHour)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> type(Visual::TypeZoneTrouvee), index(Visual::IndexZoneTrouvee);
        Visual::TypeZoneTrouvee = Visual::ZonePoint;
        Visual::IndexZoneTrouvee = -3;
        const QString texte = Visual::GetTexteZone(true, true).Texte;
        EXPECT_TRUE(texte.contains(QString::fromUtf8("\nThème Natal :\nMaître Jour : Lun\nMaître Heure : Lun")))
            << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("@@1"))) << texte.toStdString();
    });
}

// The tables of periods with glyphs in tables (their option and the symbol font A): each ruler
// is a glyph in a column of its own and its date follows in the next column; the headings of the
// columns of periods leave a column free after each. The day chart (15 March 1965, 13:30 UT): the Firdaria begin with
// the Sun's ten years, shared in sevenths (10/7 tropical years) among the Sun, Venus, Mercury, ... (Abu Ma'shar's order
// of the day); Junctin's chronocrators begin with the Sun's 19 months, then Mercury's 20 (months of 365.24219647/12
// days): 14 October 1966 and 14 June 1968. Dates worked with plain date arithmetic from the birth moment.
TEST_F(TableauxTraditionnels, ThePeriodTablesGiveTheRulersAGlyphColumn)
{
    struct Cellule {
        size_t ligne, colonne;
        int16_t glyphe;       // the point whose glyph the cell holds, -1 for a text
        const char* texte;
    };
    struct Cas {
        int16_t commande;
        std::vector<Cellule> cellules;
    } cas[] = {
        {369,
         {{0, 1, -1, "1"}, {0, 2, -1, ""}, {0, 3, -1, "2"}, {1, 0, -1, "Soleil"}, {1, 1, 0, ""},
          {1, 2, -1, "15.Mar.1965"}, {1, 3, 3, ""}, {1, 4, -1, "19.Aou.1966"}, {1, 5, 2, ""},
          {1, 6, -1, "23.Jan.1968"}, {1, 13, 4, ""}, {1, 14, -1, "10.Oct.1973"}}},
        {574,
         {{0, 1, 0, ""}, {0, 2, -1, ""}, {0, 3, 2, ""}, {0, 5, 3, ""}, {1, 1, 0, ""}, {1, 2, -1, "15.Mar.1965"},
          {2, 1, 2, ""}, {2, 2, -1, "14.Oct.1966"}, {3, 1, 3, ""}, {3, 2, -1, "14.Jun.1968"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        Demarrer(kJour, [&](FrmPelwick&) {
            const GlyphesEnTableaux glyphesEnTableaux;
            const std::array<QString, 7>& glyphes = glyphesEnTableaux.glyphes;
            Commande(c.commande);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (const Cellule& x : c.cellules) {
                SCOPED_TRACE(testing::Message() << x.ligne << " " << x.colonne);
                if (x.glyphe < 0) {
                    EXPECT_EQ(g->texte(x.ligne, x.colonne), QString::fromUtf8(x.texte));
                } else {
                    EXPECT_TRUE(g->cellule(x.ligne, x.colonne).symbole);
                    EXPECT_EQ(g->texte(x.ligne, x.colonne), glyphes[size_t(x.glyphe)]);
                }
            }
        });
    }
}

}  // namespace


// The Almuten of a direction chart is found on the chart of the window's third level, here the
// natal chart (the window has no third level), unless the start code is 149; a chart of another
// technique in the same slot is scored as it is. Slot 2 holds the natal chart with its Sun moved
// a third of the zodiac on, which changes the Sun's place column.
TEST_F(TableauxTraditionnels, ADirectionChartsDignitiesAreThoseOfItsThirdLevelChart)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> slot(SlotCourant), carte(CommandeCarte);
        const auto longitudes = LongitudePoint;
        CodeDemarrage = 0;
        SlotCourant = 0;
        const Ancien::ResultatDignites natal = Ancien::DignitesPlanetes(false, false, false);
        S0A::CopierSlotCalcul(0, 2);
        S0A::SetDonneesCarte(2, S0A::GetDonneesCarte(0));
        LongitudePoint[2][0] = FC::NormaliserDeuxPi(LongitudePoint[2][0] + 2 * FC::Pi / 3);
        SlotCourant = 2;
        CommandeCarte = 186;   // transits: slot 2 as it is
        const Ancien::ResultatDignites deplace = Ancien::DignitesPlanetes(false, false, false);
        ASSERT_NE(deplace.totaux, natal.totaux) << "the moved Sun changes the totals";
        struct Cas {
            int16_t commande;
            int32_t demarrage;
            bool commeNatal;
        } cas[] = {{80, 0, true}, {88, 0, true}, {80, 149, false}, {186, 0, false}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.commande << " " << c.demarrage);
            ASSERT_TRUE(Symboliques::EstCommandeDirection(c.commande) == (c.commande != 186));
            CommandeCarte = c.commande;
            CodeDemarrage = c.demarrage;
            SlotCourant = 2;
            const Ancien::ResultatDignites r = Ancien::DignitesPlanetes(false, false, false);
            EXPECT_EQ(r.totaux, c.commeNatal ? natal.totaux : deplace.totaux);
            EXPECT_EQ(r.almuten, c.commeNatal ? natal.almuten : deplace.almuten);
        }
        LongitudePoint = longitudes;
    });
}


// The Hyleg (command 365) of the day and of the night chart as the user reads it. The reference
// values come from astronomy-engine 2.1.19 (apparent places of date; Placidus house positions by
// the semi-arcs at 48°52' N, 2°21' E; tests/e2e/references_hyleg.mjs):
// - by day (13:30 UT) the prenatal new moon of 3 March 1965 at 09:56 UT puts the Moon at 342.62°,
//   12°37' Pisces, written in whole degrees; the Sun (house position 246.8°, ninth house), Mercury
//   (262.7°) and Jupiter (296.1°, tenth house) stand in hylegical places, and the Sun, luminary of
//   the sect, is the Hyleg (Tetrabiblos III.10). At the Sun's place, 24°45' Pisces, Venus holds
//   the exaltation and is the day ruler of the water triplicity, Mars its night ruler, the
//   Egyptian term (19 to 28 Pisces) and the Chaldean face (20 to 30 Pisces);
// - by night (01:30 UT) the prenatal full moon of 16 February 1965 at 00:27 UT puts the Moon at
//   147.13°, 27°08' Leo. Neither luminary stands in a hylegical place; Mars alone does (house
//   position 244.8°, ninth house) and holds the face of the Moon's place, 21°52' Leo (20 to 30
//   Leo), so Mars is the Hyleg. In Leo, a fire sign, the Sun is the day ruler of the triplicity
//   and Jupiter the night ruler, whatever the chart's sect: by night the list of dignities holds
//   Jupiter first, and it is named the night ruler all the same. Jupiter (52.26°) squares the
//   Moon (141.87°): 89.6° apart, within their moieties (4.5 + 6).
// The Part of Fortune of the sect (Asc + Moon - Sun by day, Asc + Sun - Moon by night) stands at
// 12°06' Capricorn by day (Saturn's domicile and sextile, Mars's exaltation and face, Mercury's
// square) and at 21°33' Cancer by night (the Moon's domicile and face, Jupiter's exaltation, term
// and sextile, the Sun's trine).
TEST_F(TableauxTraditionnels, TheHylegTableNamesItsPlacesTheirRulersAndTheHyleg)
{
    struct Cas {
        QString ligne;
        const char* titre;
        const char* lieux[3];
        const char* lieuHylegiaque[7];                 // column 1, the planets 0..6
        std::vector<std::tuple<size_t, size_t, const char*>> cellules;   // planet, place, cell
        const char* hyleg;
    } cas[] = {
        {kJour,
         "Thème Diurne",
         {"Lieu Soleil", "Lieu Nouvelle Lune 13 Poi", "Lieu Part de Fortune Diurne"},
         {"Oui", ".", "Oui", ".", ".", "Oui", "."},
         {{3, 0, "Exaltation, Triplicité Diurne, Conjonction"},
          {4, 0, "Triplicité Nocturne, Terme, Décan, Opposition"},
          {5, 0, "Domicile, Sextile"},
          {1, 2, "Triplicité Nocturne"},
          {2, 2, "Carré"},
          {4, 2, "Exaltation, Triplicité, Décan"},
          {6, 2, "Domicile, Sextile"}},
         "Soleil"},
        {kNuit,
         "Thème Nocturne",
         {"Lieu Lune", "Lieu Pleine Lune 27 Lio", "Lieu Part de Fortune Nocturne"},
         {".", ".", ".", ".", "Oui", ".", "."},
         {{0, 0, "Domicile, Triplicité Diurne"},
          {4, 0, "Décan"},
          {5, 0, "Triplicité Nocturne, Carré"},
          {6, 0, "Triplicité"},
          {0, 2, "Trigone"},
          {1, 2, "Domicile, Triplicité, Décan"},
          {5, 2, "Exaltation, Terme, Sextile"}},
         "Mars"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Demarrer(c.ligne, [&](FrmPelwick&) {
            Commande(365);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QString::fromUtf8(c.titre));
            EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Lieu hylégiaque"));
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(g->texte(0, i + 2), QString::fromUtf8(c.lieux[i])) << i;
            for (size_t p = 0; p < 7; ++p) {
                EXPECT_EQ(g->texte(p + 1, 0), GestionOptions::NomPoint(int16_t(p)));
                EXPECT_EQ(g->texte(p + 1, 1), QString::fromUtf8(c.lieuHylegiaque[p])) << p;
            }
            for (const auto& [p, lieu, texte] : c.cellules)
                EXPECT_EQ(g->texte(p + 1, lieu + 2), QString::fromUtf8(texte)) << p << " " << lieu;
            EXPECT_EQ(g->texte(9, 0), QStringLiteral("Hyleg (ou aphète) ="));
            EXPECT_EQ(g->texte(9, 1), QString::fromUtf8(c.hyleg));
        });
    }
}

// The Alchocoden (command 367) of the night chart: the Hyleg, Mars, stands at 16°34' Virgo
// (astronomy-engine 2.1.19), an earth sign whose triplicity has Venus for its day ruler, the Moon for
// its night ruler and Mars for the participating ruler; each is named by that part in the night chart
// too. Venus holds the Egyptian term (7 to 17 Virgo) and the Chaldean face (10 to 20 Virgo) and beholds
// the Hyleg by opposition (347.12° against 166.56°); Mercury rules Virgo and is exalted there.
TEST_F(TableauxTraditionnels, TheAlchocodenOfANightChartNamesEachTriplicityRulerByItsPart)
{
    Demarrer(kNuit, [](FrmPelwick&) {
        Commande(367);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Mars : Dignité"));
        const std::pair<size_t, const char*> cellules[] = {{1, "Triplicité Nocturne"},
                                                            {2, "Domicile, Exaltation"},
                                                            {3, "Triplicité Diurne, Terme, Décan"},
                                                            {4, "Triplicité"}};
        for (const auto& [p, texte] : cellules) EXPECT_EQ(g->texte(p + 1, 1), QString::fromUtf8(texte)) << p;
        EXPECT_EQ(g->texte(4, 2), QStringLiteral("Oui"));
        EXPECT_EQ(g->texte(9, 0), QStringLiteral("Alchocoden ="));
        EXPECT_EQ(g->texte(9, 1), QString::fromUtf8("Vénus"));
    });
}

}  // namespace essai_tableaux_traditionnels
