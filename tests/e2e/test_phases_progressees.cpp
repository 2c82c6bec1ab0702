// "Progressed lunar phases dates" on the user's road: a natal chart (15 June 1990 12:30 UT,
// Paris), the menu item, and a table window that lists, a day of motion after the birth standing
// for a year of life, the moments the progressed Moon stands at each twelfth of its circuit from
// the progressed Sun (0 the new moon, 90 the first quarter, 180 the full moon ...), named as the
// aspect of the Moon to the Sun.
//
// Reference values: tests/e2e/references_phases_progressees.mjs (astronomy-engine 2.1.19), the
// real dates of the first angles reached between the apparent longitudes (day numbers from 2000
// January 1 12h UT):
//   270 -3239.00499, 300 -2403.00297, 330 -1611.64703, 0 -832.74339, 30 -27.69900,
//   60 836.59324, 90 1772.88041, 120 2762.03953, 150 3763.83761, 180 4744.53968.
// A real hour is ten seconds of the ephemeris there, two arc-seconds of the Moon's angle: the dates
// are compared to the hour shown.

#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "predictive/TransitsProgramme.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FrmDonne.h"

#include <QDateTime>

#include <cmath>

namespace essai_phases_progressees {

namespace {

// The date a results row shows for a day number: "15.Fév.1991" and the hour.
QString JourAffiche(double jour)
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

struct Reference {
    int angle;
    int16_t aspect;   // the aspect of the angle's twelfth to the first
    double jour;
};
// references_phases_progressees.mjs.
const Reference kReferences[] = {{270, 4, -3239.00499}, {300, 3, -2403.00297}, {330, 2, -1611.64703},
                                 {0, 1, -832.74339},    {30, 2, -27.69900},    {60, 3, 836.59324},
                                 {90, 4, 1772.88041},   {120, 5, 2762.03953},  {150, 6, 3763.83761},
                                 {180, 7, 4744.53968}};

using PhasesProgressees = ProgrammeEssai;

TEST_F(PhasesProgressees, TheProgressedPhasesAreListedAtTheirRealDates)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        const auto longitudes = LongitudePoint;
        const auto dates = JourJulienSlot;
        const auto entiers = OptInt;
        const auto entiers2 = OptInt2;
        const auto chaines = OptStr;
        Veilleur veilleur;
        QAction* action = ActionCommande(fenetre.menuBar(), 553);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 1500));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));

        // The records of the search: the Moon's angle from the Sun at each reference.
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        std::vector<EnregistrementDate> phases;
        for (const EnregistrementDate& e : l.enregistrements)
            if (e.Cible() == 1 && e.Mobile() == 0) phases.push_back(e);
        ASSERT_GE(phases.size(), std::size(kReferences));
        for (size_t i = 0; i < std::size(kReferences); ++i) {
            SCOPED_TRACE(kReferences[i].angle);
            EXPECT_EQ(phases[i].evenement, kReferences[i].aspect);
            EXPECT_NEAR(phases[i].date1, kReferences[i].jour, 1.0 / 24);
            // The Moon stands the angle ahead of the Sun at the progressed moment (compared across
            // 0 degrees: at the new moon the two may differ by a hair either way).
            const double ecart = (phases[i].position2 - phases[i].position1) / 0.017453292519943295;
            EXPECT_NEAR(std::remainder(ecart - kReferences[i].angle, 360.0), 0, 0.01);
        }
        // The Moon's angle from the node and the meetings of the two angles are listed as well.
        EXPECT_TRUE(std::any_of(l.enregistrements.begin(), l.enregistrements.end(),
                                [](const EnregistrementDate& e) { return e.Cible() == 12 && e.Mobile() == 1; }));

        // What the user reads: the rows of the Moon and the Sun at the reference days.
        const QStringList lignes = LignesResultats();
        QString vue = lignes.join(u'\n');
        for (const Reference& r : kReferences) {
            SCOPED_TRACE(r.angle);
            const QString jour = JourAffiche(r.jour);
            const bool trouvee = std::any_of(lignes.begin(), lignes.end(), [&](const QString& ligne) {
                const QStringList c = ligne.split(u'|');
                // Date, moving point, aspect, point reached: the phases are instants, no end column.
                return c.size() == 4 && c[0].startsWith(jour) && c[1] == QStringLiteral("Soleil") &&
                       c[3] == QStringLiteral("Lune");
            });
            EXPECT_TRUE(trouvee) << qPrintable(jour) << "\n" << qPrintable(vue);
        }

        // The options, the natal chart and the dates of the charts are as they were.
        EXPECT_EQ(OptInt, entiers);
        EXPECT_EQ(OptInt2, entiers2);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(LongitudePoint[0], longitudes[0]);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

// The user stops the search at once (the stop request reaches its first poll): nothing is listed,
// no table window opens, and the options and the charts' dates are as they were.
TEST_F(PhasesProgressees, AStoppedSearchListsNothingAndLeavesTheOptions)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        const auto entiers = OptInt;
        const auto entiers2 = OptInt2;
        const auto chaines = OptStr;
        const auto dates = JourJulienSlot;
        const int avant = FenetresTableau::NombreOuvertes();
        QAction* action = ActionCommande(fenetre.menuBar(), 553);
        ASSERT_NE(action, nullptr);
        QTimer::singleShot(0, [] { FlagAbandon = true; });
        action->trigger();
        for (int i = 0; i < 25; ++i) QTest::qWait(20);
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), avant);
        EXPECT_FALSE(FlagAbandon);
        EXPECT_EQ(OptInt, entiers);
        EXPECT_EQ(OptInt2, entiers2);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

}  // namespace

}  // namespace essai_phases_progressees
