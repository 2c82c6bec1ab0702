// The new moons of the year as the astrologer asks for them from the Returns menu: the wheel shows
// each of the thirteen new moons at its own place around the zodiac (a new moon falls about 29
// degrees further each month), and the chart's heading and the table's heading name the year's
// first new moon, the date of the table's first row, never the day number 0 of the program's
// calendar (1 January 2000).
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "drawing/ZonesClic.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace essai_lunes_annee {

namespace {

using LunesAnnee = ProgrammeEssai;

// The menu item of `commande` on the chart on show, its chart parameters dialog accepted as it
// opens; waits for the command's table window when `tableau`. False when the dialog was not seen.
bool OuvrirParMenu(FrmPelwick& fenetre, int16_t commande, bool tableau)
{
    bool vu = false;
    Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                            auto* d = static_cast<FrmPostMenu*>(w);
                            vu = true;
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0])))
                                b->click();
                        }}});
    QAction* action = essai::ActionMenu(fenetre, commande);
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    for (int i = 0; i < 300 && !vu; ++i) QTest::qWait(10);
    for (int i = 0; i < 300 && tableau && FenetresTableau::NombreOuvertes() == 0; ++i) QTest::qWait(10);
    QTest::qWait(100);
    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    return vu;
}

}  // namespace

TEST_F(LunesAnnee, TheYearsNewMoonsStandAroundTheWheelUnderTheDateOfTheFirst)
{
    Executer([](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        ASSERT_TRUE(OuvrirParMenu(fenetre, 149, true));
        FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        // The first row's date, as "18.Jan.2026".
        const auto& m = table->Modele();
        QString premiere;
        static const QRegularExpression date(QStringLiteral("(\\d\\d\\.[^.\\s]+\\.\\d{4})"));
        for (int l = 0; l < m.rowCount() && premiere.isEmpty(); ++l)
            for (int c = 0; c < m.columnCount() && premiere.isEmpty(); ++c)
                if (const auto r = date.match(m.index(l, c).data().toString()); r.hasMatch()) premiere = r.captured(1);
        ASSERT_FALSE(premiere.isEmpty());
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        ASSERT_TRUE(carte->LabelData[0]);
        const QString entete = carte->LabelData[0]->text();
        EXPECT_TRUE(entete.contains(premiere)) << qPrintable(entete) << " / " << qPrintable(premiere);
        EXPECT_FALSE(entete.contains(QStringLiteral("2000"))) << qPrintable(entete);
        // Thirteen lunation marks, each at a place of its own on the wheel.
        const auto& z = Visual::ZonesClic;
        double ecartMinimal = 1e9;
        for (int i = 1; i <= 13; ++i)
            for (int j = i + 1; j <= 13; ++j)
                ecartMinimal =
                    std::min(ecartMinimal, std::hypot(double(z.lunaisonsX[size_t(i)][0] - z.lunaisonsX[size_t(j)][0]),
                                                      double(z.lunaisonsY[size_t(i)][0] - z.lunaisonsY[size_t(j)][0])));
        EXPECT_GT(ecartMinimal, 10.0) << "two new moons drawn at one place";
        FenetresTableau::FermerTout();
    });
}

// The progressed new moon (a day of motion for a year of life) is headed by the moment of that new
// moon in the ephemeris, a few weeks from the birth in 1978: never the program's day 0.
TEST_F(LunesAnnee, TheProgressedNewMoonIsHeadedByItsMomentNearTheBirth)
{
    Executer([](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        ASSERT_TRUE(OuvrirParMenu(fenetre, 69, false));
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        ASSERT_TRUE(carte->LabelData[0]);
        const QString entete = carte->LabelData[0]->text();
        EXPECT_TRUE(entete.startsWith(QStringLiteral("Nouvelle Lune le "))) << qPrintable(entete);
        EXPECT_TRUE(entete.contains(QStringLiteral("1978"))) << qPrintable(entete);
        EXPECT_FALSE(entete.contains(QStringLiteral("2000"))) << qPrintable(entete);
        FenetresTableau::FermerTout();
    });
}

// A directed chart asked after the new moons of the year is headed by its own moment (today, in
// universal time, as the dialog proposes it), not by the year's first new moon that the lunation
// chart left behind.
TEST_F(LunesAnnee, ADirectedChartAfterTheNewMoonsIsHeadedByItsOwnMoment)
{
    Executer([](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        ASSERT_TRUE(OuvrirParMenu(fenetre, 149, true));
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        const QString lunaison = carte->LabelData[0]->text();
        ASSERT_TRUE(lunaison.startsWith(QStringLiteral("à partir du "))) << qPrintable(lunaison);
        const QString premiere = lunaison.mid(12, 11);
        for (const int16_t commande : {int16_t(620), int16_t(407)}) {
            SCOPED_TRACE(commande);
            ASSERT_TRUE(OuvrirParMenu(fenetre, commande, false));
            carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            const QString entete = carte->LabelData[0]->text();
            const QDate aujourdhui = QDateTime::currentDateTimeUtc().date();
            EXPECT_FALSE(entete.contains(premiere)) << qPrintable(entete);
            EXPECT_TRUE(entete.contains(QStringLiteral(" %1.").arg(aujourdhui.day(), 2, 10, QLatin1Char('0'))))
                << qPrintable(entete);
            EXPECT_TRUE(entete.contains(QString::number(aujourdhui.year()))) << qPrintable(entete);
        }
        FenetresTableau::FermerTout();
    });
}

}  // namespace essai_lunes_annee
