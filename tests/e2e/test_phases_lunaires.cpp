// The yearly new and full moons on the user's road: a natal chart, the start date of 1 January
// 2024 0h UT, "Yearly New Moons..." (or "Yearly Full Moons...") from the menu bar, its parameters
// dialog accepted: the chart window shows the wheel of the phases and a table window lists the
// thirteen phases with their eclipses.
//
// Reference values:
// - tests/astro/references_lunaisons.mjs (astronomy-engine 2.1.19): the new moons of 2024 from
//   11 January 11:57:56 UT and the full moons from 27 December 2023 00:33:52 UT.
// - NASA's eclipse catalogue (Espenak): 2024 April 8 total solar, 2024 October 2 annular solar,
//   2024 March 25 penumbral lunar, 2024 September 18 partial lunar; no other eclipse falls on
//   these phases.

#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "core/ValeursSpeciales.h"
#include "options/Options.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "speciaux/PhasesLunaires.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmPostMenu.h"

#include <QDateTime>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace essai_phases_lunaires {

namespace {

// The longitude (degrees) of a positions cell such as 20° 44' 25" Capricorne; -1 when unread.
double DegresDeCellule(const QString& cellule)
{
    static const char* const kSignes[12] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                            "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
    const QStringList champs = cellule.simplified().split(u' ');
    if (champs.size() != 4) return -1;
    for (int s = 0; s < 12; ++s)
        if (champs[3] == QString::fromUtf8(kSignes[s]))
            return 30.0 * s + champs[0].chopped(1).toDouble() + champs[1].chopped(1).toDouble() / 60.0
                   + champs[2].chopped(1).toDouble() / 3600.0;
    return -1;
}

// The UT day of a reference moment as the program writes it, "11.Jan.2024" (day numbers count from
// 2000 January 1, 12h UT).
QString JourReference(double jour)
{
    const QDateTime ut =
        QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC).addMSecs(qint64(std::llround(jour * 86400000.0)));
    static const char* const kMois[12] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jun",
                                          "Jul", "Aou", "Sep", "Oct", "Nov", "Déc"};
    return QStringLiteral("%1.%2.%3")
        .arg(ut.date().day(), 2, 10, QChar(u'0'))
        .arg(QString::fromUtf8(kMois[ut.date().month() - 1]))
        .arg(ut.date().year());
}

constexpr double kNouvelles[13] = {8775.99857, 8805.45813, 8834.87567, 8864.26488, 8893.64061, 8923.02658, 8952.45693,
                                   8981.96782, 9011.58070, 9041.28466, 9071.03321, 9100.76535, 9130.43571};
// The full moon of 27 December 2023 lies less than a quarter of a month before the start date: it
// opens the list.
constexpr double kPleines[13] = {8760.52353, 8790.24633, 8820.02164, 8849.79239, 8879.49280, 8909.07898, 8938.54751,
                                 8967.92893, 8997.26826, 9026.60760, 9055.97704, 9085.39517, 9114.87656};

using PhasesLunaires = ProgrammeEssai;

}  // namespace

TEST_F(PhasesLunaires, TheYearsNewAndFullMoonsAreListedWithTheirEclipses)
{
    struct Cas {
        int commande;
        const double* attendues;
        QString nom;
        double luneJanvier;                // the Moon at the phase of January 2024, degrees
        std::map<int, QString> eclipses;   // row -> the eclipse cell
    } cas[] = {
        // references_lunaisons.mjs: the Moon at 290.7465 degrees on 11 January, at 125.2519 degrees
        // on 25 January.
        {149, kNouvelles, QStringLiteral("Nouvelle Lune"), 290.7465,
         {{3, QStringLiteral("Eclipse Totale")}, {9, QStringLiteral("Eclipse Annulaire")}}},
        {150, kPleines, QStringLiteral("Pleine Lune"), 125.2519,
         {{3, QStringLiteral("Eclipse Pénombrale")}, {9, QStringLiteral("Eclipse Partielle")}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        Executer([&](FrmPelwick& fenetre) {
            ChargerNatal();
            const double natal = JourJulienSlot[0];
            const double soleilNatal = LongitudePoint[0][0], luneNatale = LongitudePoint[0][1];
            Veilleur veilleur(OkParametresCarte());
            QAction* action = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            const QStringList lignes = LignesTableau();
            ASSERT_EQ(lignes.size(), 13) << qPrintable(lignes.join(u'\n'));
            const int ligneJanvier = c.commande == 149 ? 0 : 1;
            for (int i = 0; i < 13; ++i) {
                SCOPED_TRACE(i);
                EXPECT_NEAR(TableValeursSpeciales[size_t(i)], c.attendues[i], 1.0 / 1440);
                const QStringList cellules = lignes[i].split(u'|');
                ASSERT_EQ(cellules.size(), 5) << qPrintable(lignes[i]);
                EXPECT_EQ(cellules[0], c.nom);
                // At a new moon the Moon stands on the Sun, at a full moon opposite it.
                if (c.commande == 149) EXPECT_EQ(cellules[1], cellules[2]);
                else EXPECT_NE(cellules[1], cellules[2]);
                const QString jour = JourReference(c.attendues[i]);
                EXPECT_TRUE(cellules[3].startsWith(jour)) << qPrintable(cellules[3]) << " " << qPrintable(jour);
                const auto e = c.eclipses.find(i);
                EXPECT_EQ(cellules[4], e == c.eclipses.end() ? QStringLiteral(" ") : e->second);
            }
            EXPECT_NEAR(DegresDeCellule(lignes[ligneJanvier].split(u'|')[1]), c.luneJanvier, 0.01)
                << qPrintable(lignes[ligneJanvier]);
            // The wheel's captions: one per phase, the name and the date.
            EXPECT_EQ(NbPointsSpeciaux, 13);
            EXPECT_TRUE(LibellesPointsSpeciaux[size_t(ligneJanvier + 1)].startsWith(c.nom + QStringLiteral(", ")))
                << qPrintable(LibellesPointsSpeciaux[size_t(ligneJanvier + 1)]);
            // The natal chart is as it was.
            EXPECT_EQ(JourJulienSlot[0], natal);
            EXPECT_EQ(LongitudePoint[0][0], soleilNatal);
            EXPECT_EQ(LongitudePoint[0][1], luneNatale);
        });
    }
}

// The yearly new moons searched while the chart slots are still marked as prepared by a return
// stepped in the parameters dialog: the phases are searched under the busy pointer (asked and
// given back as many times), and the mark does not outlive the command, so that the next command
// prepares its own slots.
TEST_F(PhasesLunaires, TheSearchShowsTheBusyPointerAndTheReturnStepEndsWithTheCommand)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Veilleur veilleur(OkParametresCarte());
        // The pointer service is a plain function: the requests go through a recorder of the test.
        static std::vector<int16_t> pointeurs;
        static decltype(FC::services.SetPointeurSouris) pointeur = nullptr;
        pointeurs.clear();
        pointeur = FC::services.SetPointeurSouris;
        FC::services.SetPointeurSouris = [](int16_t p) {
            pointeurs.push_back(p);
            if (pointeur) pointeur(p);
        };
        QAction* action = ActionCommande(fenetre.menuBar(), 149);
        ASSERT_NE(action, nullptr);
        // What the next-return button of a return's parameters dialog leaves.
        SlotsDejaPrepares = true;
        const bool tableau = OuvreTableau([&] { action->trigger(); }, veilleur);
        FC::services.SetPointeurSouris = pointeur;
        ASSERT_TRUE(tableau);
        EXPECT_EQ(LignesTableau().size(), 13);
        EXPECT_NE(std::find(pointeurs.begin(), pointeurs.end(), int16_t(11)), pointeurs.end());
        EXPECT_EQ(std::count(pointeurs.begin(), pointeurs.end(), int16_t(11)),
                  std::count(pointeurs.begin(), pointeurs.end(), int16_t(0)));
        EXPECT_FALSE(SlotsDejaPrepares);
    });
}

// The new moons "of the year" cover the calendar year of the date asked even when that date is
// not a 1 January (a return's date left in the second level, here 12 June 2027): the thirteen new
// moons of 2027, from 7 January to 27 December. Reference: astronomy-engine 2.1.19
// SearchMoonPhase(0, ...) from 20 December 2026 (day numbers from 2000 January 1, 12h UT).
TEST_F(PhasesLunaires, TheYearsNewMoonsCoverTheCalendarYearOfTheDateAsked)
{
    constexpr double kNouvelles2027[13] = {9868.35076, 9898.16444, 9927.89592, 9957.49428, 9986.95776,
                                           10016.32004, 10045.62677, 10074.92063, 10104.23728, 10133.60873,
                                           10163.06741, 10192.64235, 10222.34232};
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        // 12 June 2027 0h UT (JD 2461568.5, Astronomical Almanac tables).
        JourJulienSlot[1] = 2461568.5 - 2451545.0;
        Veilleur veilleur(OkParametresCarte());
        QAction* action = ActionCommande(fenetre.menuBar(), 149);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
        const QStringList lignes = LignesTableau();
        ASSERT_EQ(lignes.size(), 13) << qPrintable(lignes.join(u'\n'));
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(TableValeursSpeciales[size_t(i)], kNouvelles2027[i], 1.0 / 1440);
            EXPECT_TRUE(lignes[i].split(u'|').value(3).contains(QStringLiteral(".2027"))) << qPrintable(lignes[i]);
        }
    });
}

// "Progressed New Moon" in sixteen phases: sixteen rows named by their angles, the progressed
// phases at their real dates one after the other; in two phases, the new and the full moon.
TEST_F(PhasesLunaires, TheProgressedLunationListsItsPhasesByTheNumberChosen)
{
    // astronomy-engine 2.1.19: the first new moon after the birth (15 June 1990 12:30 UT) on 22 June
    // 1990 18:55 UT and full moon on 8 July 1990 01:24 UT; a day for a year puts them on 20 September
    // 1997 21:37 UT and 28 December 2012 05:12 UT.
    struct Cas {
        int16_t option;
        QStringList noms;
        QString premiere, derniere;   // the day of the first and of the last row
    } cas[] = {
        {4, {"Phase 000", "Phase 030", "Phase 045", "Phase 060", "Phase 090", "Phase 120", "Phase 135", "Phase 150",
             "Phase 180", "Phase 210", "Phase 225", "Phase 240", "Phase 270", "Phase 300", "Phase 315", "Phase 330"},
         QStringLiteral("20.Sep.1997"), QString()},
        {0, {"Nouvelle Lune", "Pleine Lune"}, QStringLiteral("20.Sep.1997"), QStringLiteral("28.Déc.2012")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        Executer([&](FrmPelwick& fenetre) {
            ChargerNatal();
            OptInt[19] = c.option;
            OptInt[116] = 0;
            Veilleur veilleur(OkParametresCarte());
            QAction* action = ActionCommande(fenetre.menuBar(), 69);
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur));
            const QStringList lignes = LignesTableau();
            ASSERT_EQ(lignes.size(), c.noms.size()) << qPrintable(lignes.join(u'\n'));
            for (int i = 0; i < lignes.size(); ++i) {
                EXPECT_EQ(lignes[i].split(u'|')[0], c.noms[i]);
                if (i > 0) { EXPECT_GT(TableValeursSpeciales[size_t(i)], TableValeursSpeciales[size_t(i - 1)]); }
            }
            EXPECT_TRUE(lignes.first().split(u'|')[3].startsWith(c.premiere)) << qPrintable(lignes.first());
            if (!c.derniere.isEmpty()) {
                EXPECT_TRUE(lignes.last().split(u'|')[3].startsWith(c.derniere)) << qPrintable(lignes.last());
            }
        });
    }
}

// The wheel of the lunations writes beside each phase its moment: each yearly new moon its date,
// each progressed phase the age it falls at (years and months), or with option 271 the month and
// year it falls in, numbered by phase when twelve phases are shown. References: the new moons of
// 2024 above; the progressed new moon and full moon of the birth of 15 June 1990 12:30 UT fall 7.2674
// and 22.5375 days after it (astronomy-engine 2.1.19: 22 June 1990 18:55 UT and 8 July 1990
// 01:24 UT), so at 7 years 3 months (September 1997) and 22 years 6 months (December 2012).
TEST_F(PhasesLunaires, TheWheelOfTheLunationsWritesTheirDatesAndAges)
{
    QStringList nouvelles;
    for (const double j : kNouvelles) nouvelles << JourReference(j);
    struct Cas {
        int16_t commande, phases, dates;   // command, OptInt(19), OptInt(271)
        QStringList attendus;
    } cas[] = {
        {149, 0, 0, nouvelles},
        {69, 0, 0, {QStringLiteral("07a03m"), QStringLiteral("22a06m")}},
        {69, 0, 1, {QStringLiteral("9/97"), QStringLiteral("12/12")}},
        {69, 3, 1, {QStringLiteral("1#9/97")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.phases << " " << c.dates);
        Executer([&](FrmPelwick& fenetre) {
            ChargerNatal();
            OptInt[19] = c.phases;
            OptInt[271] = c.dates;
            OptInt[116] = 0;
            QStringList textes;
            const auto temoin = SurfaceDessin::Temoin;
            SurfaceDessin::Temoin = [&textes](const SurfaceDessin&, const PrimitiveDessin& p) {
                if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
            };
            Veilleur veilleur(OkParametresCarte());
            QAction* action = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(action, nullptr);
            const bool tableau = OuvreTableau([&] { action->trigger(); }, veilleur);
            SurfaceDessin::Temoin = temoin;
            ASSERT_TRUE(tableau);
            for (const QString& a : c.attendus) EXPECT_TRUE(textes.contains(a)) << qPrintable(a) << " in "
                                                                                  << qPrintable(textes.join(u'|'));
        });
    }
}

// The wheel of the progressed lunation shows its phases and nothing else, whatever chart of the
// phases' slot was drawn before it and however many further lunations the table lists: no empty
// point, no label of a rank that holds no phase (a longitude written as an age, "105a08m"). The
// ages are those of the test above (astronomy-engine 2.1.19).
TEST_F(PhasesLunaires, TheWheelOfTheProgressedLunationShowsItsPhasesAndNoOtherPoint)
{
    const QRegularExpression age(QStringLiteral("^-?\\d+a\\d\\dm$"));
    struct Cas {
        int16_t avant;        // command run before, 0 for none
        int16_t lunaisons;    // OptInt(116), further lunations listed
    } cas[] = {{0, 0}, {0, 1}, {149, 1}, {150, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.avant << " " << c.lunaisons);
        Executer([&](FrmPelwick& fenetre) {
            ChargerNatal();
            OptInt[19] = 0;
            OptInt[271] = 0;
            Veilleur veilleur(OkParametresCarte());
            if (c.avant != 0) {
                QAction* avant = ActionCommande(fenetre.menuBar(), c.avant);
                ASSERT_NE(avant, nullptr);
                ASSERT_TRUE(OuvreTableau([&] { avant->trigger(); }, veilleur));
                ChargerNatal();
            }
            OptInt[116] = c.lunaisons;
            QStringList ages;
            const auto temoin = SurfaceDessin::Temoin;
            SurfaceDessin::Temoin = [&](const SurfaceDessin&, const PrimitiveDessin& p) {
                if (p.genre == PrimitiveDessin::Genre::Texte && age.match(p.texte).hasMatch()) ages << p.texte;
            };
            QAction* action = ActionCommande(fenetre.menuBar(), 69);
            ASSERT_NE(action, nullptr);
            const bool tableau = OuvreTableau([&] { action->trigger(); }, veilleur);
            SurfaceDessin::Temoin = temoin;
            ASSERT_TRUE(tableau);
            ages.removeDuplicates();
            ages.sort();
            EXPECT_EQ(ages.join(u'|').toStdString(), "07a03m|22a06m");
        });
    }
}

}  // namespace essai_phases_lunaires
