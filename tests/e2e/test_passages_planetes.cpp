// The planets' passages of the statistics, in the program: a natal chart loaded, the search that
// the statistics prepare themselves (Jupiter, Saturn and Uranus over the Sun, the ruler of the MC,
// the MC and the planet nearest it, from twenty years after birth) runs through the date searches
// that the program installs; its events are read back, the last one read stays in the aspect
// values and the count of the search is one fewer.
#include "RechercheEssai.h"
#include "ProgrammeEssai.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/DessinAspects.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "core/Ressources.h"
#include "predictive/FichierDates.h"
#include "shell/BarreMenus.h"
#include "windows/FrmPelwick.h"

#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <set>

namespace essai_passages_planetes {

namespace {

using PassagesPlanetes = ProgrammeEssai;

// The stations (-1 retrograde, -2 direct) and the aspects (transit - natal Sun, degrees) of
// Jupiter (5), Saturn (6) and Uranus (7) from the search's start (day number 3817.864763, days from
// J2000.0 in UT) to day 6600, with the body's speed in degrees a day: astronomy-engine 2.1.19,
// apparent geocentric longitudes of date, natal Sun at 84.149375° (tests/e2e/references_passages.mjs).
struct Reference {
    int16_t planete;
    int evenement;
    double jour;
    double vitesse;
};
constexpr Reference kReferences[] = {
        {7, -1, 3838.20393, 0},
        {5, -1, 3856.00350, 0},
        {5, 270, 3954.61107, -0.0656},
        {5, -2, 3974.20364, 0},
        {7, -2, 3991.58493, 0},
        {5, 270, 3993.81530, 0.0661},
        {6, -1, 4042.75076, 0},
        {5, 300, 4145.42143, 0.2308},
        {6, -2, 4180.66569, 0},
        {7, -1, 4207.50962, 0},
        {5, -1, 4258.88798, 0},
        {6, 120, 4336.79009, 0.1117},
        {7, -2, 4360.78823, 0},
        {5, -2, 4376.42148, 0},
        {6, -1, 4420.08478, 0},
        {6, 120, 4516.62905, -0.0614},
        {6, -2, 4558.83273, 0},
        {7, -1, 4576.90701, 0},
        {6, 120, 4600.41004, 0.0643},
        {5, -1, 4660.05693, 0},
        {7, -2, 4730.01345, 0},
        {5, -2, 4777.98554, 0},
        {6, -1, 4797.21328, 0},
        {5, 0, 4899.00116, 0.2266},
        {6, -2, 4936.71080, 0},
        {7, -1, 4946.22340, 0},
        {5, -1, 5058.71026, 0},
        {7, -2, 5099.22194, 0},
        {6, -1, 5174.17773, 0},
        {5, -2, 5177.94828, 0},
        {6, -2, 5314.36258, 0},
        {7, -1, 5315.62154, 0},
        {5, -1, 5455.36660, 0},
        {7, -2, 5468.44936, 0},
        {6, -1, 5551.12641, 0},
        {5, -2, 5576.20320, 0},
        {5, 60, 5672.91066, 0.1992},
        {7, -1, 5684.95570, 0},
        {6, -2, 5691.74735, 0},
        {7, -2, 5837.65790, 0},
        {5, -1, 5850.69928, 0},
        {6, -1, 5927.91822, 0},
        {5, -2, 5973.01262, 0},
        {7, 300, 6024.49035, 0.0237},
        {7, -1, 6054.37852, 0},
        {5, 90, 6067.47216, 0.1949},
        {6, -2, 6068.90228, 0},
        {7, 300, 6084.52512, -0.0231},
        {7, -2, 6206.88900, 0},
        {6, 180, 6235.65424, 0.0965},
        {5, -1, 6245.78740, 0},
        {6, -1, 6304.71441, 0},
        {7, 300, 6307.27825, 0.0571},
        {5, -2, 6369.08256, 0},
        {6, 180, 6379.77609, -0.0734},
        {7, -1, 6423.74371, 0},
        {6, -2, 6446.00932, 0},
        {5, 120, 6463.79710, 0.1962},
        {6, 180, 6508.43993, 0.0886},
        {7, -2, 6576.10544, 0},
};
constexpr double kFinReferences = 6600;

// The event of a record in the terms of the table: the station, or the aspect's angle.
int Evenement(const EnregistrementDate& e)
{
    if (e.Cible() == 98) return -1;
    if (e.Cible() == 99) return -2;
    return int(std::lround(e.valeur));
}

TEST_F(PassagesPlanetes, TheStatisticsSearchRunsThroughTheDateSearchesAndKeepsItsLastEvent)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        CommandeCourante = 78;
        const QString transitsAvant = OptStr[12];
        Veilleur veilleur;
        Symboliques::ChercherPassagesPlanetes();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(OptStr[12], transitsAvant);
        // The preset of the transit flags: sorted by date, stations, no cusps, signs or terms.
        EXPECT_EQ(QString(OptStr[30].at(0)) + OptStr[30].at(5) + OptStr[30].at(10) + OptStr[30].at(15) +
                      OptStr[30].at(40),
                  QStringLiteral("10010"));

        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const auto& r = l.enregistrements;
        ASSERT_GT(r.size(), 500u);
        ASSERT_LE(r.size(), size_t(OptInt[107]));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
        // The moving points are the three slow planets; the targets the four natal points chosen
        // (the Sun, the MC and two more) and the stations.
        std::set<int16_t> cibles;
        for (const auto& e : r) {
            EXPECT_TRUE(e.Mobile() >= 5 && e.Mobile() <= 7) << e.Mobile();
            if (e.Cible() < 98) cibles.insert(e.Cible());
        }
        EXPECT_TRUE(cibles.count(0) && cibles.count(19)) << cibles.size();
        EXPECT_EQ(cibles.size(), 4u);
        EXPECT_GE(r.front().date1, JourJulienSlot[0] + 7304.8439294);

        // The stations and the aspects to the Sun, one to one with the reference, in date order:
        // the stations to 6 hours, the aspects to the time the planet takes to move 20" (what the
        // two ephemerides may differ by in the natal Sun and the planet), 10 minutes at least.
        std::vector<const EnregistrementDate*> vus;
        for (const auto& e : r)
            if (e.date1 < kFinReferences && (e.Cible() == 0 || e.Cible() >= 98)) vus.push_back(&e);
        ASSERT_EQ(vus.size(), std::size(kReferences));
        for (size_t i = 0; i < vus.size(); ++i) {
            const Reference& a = kReferences[i];
            const EnregistrementDate& e = *vus[i];
            EXPECT_EQ(e.Mobile(), a.planete) << i;
            EXPECT_EQ(Evenement(e), a.evenement) << i;
            const double tolerance =
                a.vitesse == 0 ? 0.25 : std::max(10.0 / 1440, 20.0 / 3600 / std::abs(a.vitesse));
            EXPECT_NEAR(e.date1, a.jour, tolerance) << i << " planet " << a.planete << " event " << a.evenement;
        }

        // The last event read (the file's last) is left in the aspect values; the count is one
        // fewer than the events found.
        EXPECT_EQ(NbEnregDates, int32_t(r.size()) - 1);
        EXPECT_EQ(AngleAspectCourant, r.back().valeur);
        EXPECT_EQ(ASP::ValeurAspectCourant, r.back().second);
    });
}

// The largest number of events is reached (5 here): the user is asked whether to show what was
// found; the search stops there with its five events, and the fifth (Uranus square the MC) is the
// last one read.
TEST_F(PassagesPlanetes, ASearchStoppedAtItsLargestNumberOfEventsKeepsWhatItFound)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        CommandeCourante = 78;
        OptInt[107] = 5;
        Veilleur veilleur;
        Symboliques::ChercherPassagesPlanetes();
        ASSERT_EQ(veilleur.vus.size(), 1);
        EXPECT_TRUE(veilleur.vus[0].contains(QStringLiteral("Num Max = 5"))) << qPrintable(veilleur.vus[0]);
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        ASSERT_EQ(l.enregistrements.size(), 5u);
        const EnregistrementDate& e = l.enregistrements.back();
        EXPECT_EQ(e.Mobile(), 7);
        EXPECT_EQ(e.Cible(), 19);
        EXPECT_EQ(NbEnregDates, 4);
        EXPECT_EQ(AngleAspectCourant, 270.0f);
        EXPECT_EQ(ASP::ValeurAspectCourant, -90.0f);
    });
}

// The menu item "Stat/Répartitions/Dates..." (349) is offered under start code 157 only; chosen
// there, it runs the same search on the chart of slot 0: the events of the three slow planets over
// four natal points from twenty years after birth, the last one left in the aspect values and the
// count one fewer. The transit point choice is the user's own again afterwards.
TEST_F(PassagesPlanetes, TheDateDistributionMenuItemRunsTheSearchOnTheNatalChart)
{
    Executer([&](FrmPelwick& fenetre) {
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 0;
        A2::ConstruireMenus();
        EXPECT_EQ(ActionCommande(fenetre.menuBar(), 349), nullptr) << "offered without start code 157";
        CodeDemarrage = 157;
        A2::ConstruireMenus();
        QAction* action = ActionCommande(fenetre.menuBar(), 349);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the item waits for an unbuilt part";
        EXPECT_EQ(action->text().remove(u'&'), Ressources::Texte(1169).remove(u'&'));

        ChargerNatal();
        const QString transitsAvant = OptStr[12];
        QFile::remove(NomFichierDates);
        AngleAspectCourant = -1;
        Veilleur veilleur;
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(OptStr[12], transitsAvant);
        const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
        const auto& r = l.enregistrements;
        ASSERT_GT(r.size(), 500u);
        std::set<int16_t> cibles;
        for (const auto& e : r) {
            EXPECT_TRUE(e.Mobile() >= 5 && e.Mobile() <= 7) << e.Mobile();
            if (e.Cible() < 98) cibles.insert(e.Cible());
        }
        EXPECT_EQ(cibles.size(), 4u);
        EXPECT_TRUE(cibles.count(0) && cibles.count(19));
        EXPECT_GE(r.front().date1, JourJulienSlot[0] + 7304.8439294);
        // The first aspect to the Sun is Jupiter's square (the reference table above).
        for (const auto& e : r)
            if (e.Cible() == 0) {
                EXPECT_EQ(Evenement(e), kReferences[2].evenement);
                EXPECT_NEAR(e.date1, kReferences[2].jour, 20.0 / 3600 / std::abs(kReferences[2].vitesse));
                break;
            }
        EXPECT_EQ(NbEnregDates, int32_t(r.size()) - 1);
        EXPECT_EQ(AngleAspectCourant, r.back().valeur);
        EXPECT_EQ(ASP::ValeurAspectCourant, r.back().second);
        CodeDemarrage = code;
        A2::ConstruireMenus();
    });
}

}  // namespace

}  // namespace essai_passages_planetes
