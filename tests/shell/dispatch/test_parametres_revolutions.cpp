// The successive returns of the chart parameters dialog on the example chart: the list around
// the second date, the next and previous return, and the chosen return applied by OK.

#include "FixtureDispatch.h"

#include "common/LangueChargee.h"
#include "options/GestionOptionsNoms.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "drawing/Curseurs.h"
#include "core/Ressources.h"
#include "options/MemoMenu.h"
#include "shell/ListeRetours.h"
#include "shell/PostMenu.h"

#include <QTemporaryDir>
#include <cmath>

namespace essai_parametres_revolutions {

namespace {

class RevolutionsDialogue : public FixtureDispatch {
protected:
    void SetUp() override
    {
        FixtureDispatch::SetUp();
        m_temp = DossierTemp;
        DossierTemp = m_dossier.path() + u'/';
        ServicesParametres = ServicesPostMenu{};
        ChoixPresentation = 1;
        CommandePrecedente = CommandeCourante = CommandeCarte = 83;
        // The second date: about 20.5 years after birth.
        JourJulienSlot[1] = JourJulienSlot[0] + 20.5 * 365.25;
        CalendrierSlot[1] = CalendrierSlot[0];
    }
    void TearDown() override
    {
        DossierTemp = m_temp;
        ServicesParametres = ServicesPostMenu{};
        ChargementEnCours = false;
        FixtureDispatch::TearDown();
    }
    static double Annees(double jour) { return (jour - JourJulienSlot[0]) / 365.24219647; }

    QTemporaryDir m_dossier;
    QString m_temp;
};

TEST_F(RevolutionsDialogue, TwelveReturnsOneYearApartAroundTheSecondDate)
{
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.RevolutionsCalculees);
    // The solar returns fall on the birthday (within a day), one tropical year apart.
    for (int k = 1; k <= 12; ++k) {
        const double age = Annees(ListeDates.Jours[size_t(k)]);
        EXPECT_NEAR(age, std::round(age), 0.01) << k;
        if (k > 1) { EXPECT_NEAR(ListeDates.Jours[size_t(k)] - ListeDates.Jours[size_t(k - 1)], 365.2422, 0.05) << k; }
    }
    // The chosen one is the last before the first of January following the second date.
    EXPECT_NEAR(Annees(DateProposeeDialogue), 20.0, 0.01);
    EXPECT_TRUE(m.CmdPlus1R.Visible);
    EXPECT_TRUE(m.CmdMoins1R.Visible);
    EXPECT_EQ(m.CmdPlus1R.Caption, Ressources::Texte(4766));
    m.Fermer(false);
}

// The frame may ask for as many returns as the list holds: sixteen, the last one too.
TEST_F(RevolutionsDialogue, TheListHoldsSixteenReturns)
{
    ListeDates = ListeDatesType{};
    Retours::ListerRetours(16, false, Retours::FormeLibelle::Parametres);
    for (int k = 2; k <= 16; ++k)
        EXPECT_NEAR(ListeDates.Jours[size_t(k)] - ListeDates.Jours[size_t(k - 1)], 365.2422, 0.05) << k;
    EXPECT_FALSE(ListeDates.Libelles[16].isEmpty());
}

// The Sun's apparent longitude in degrees by the low-precision formula of the Astronomical Almanac
// (section C, "Low precision formulas for the Sun", about 0.01 degree from 1950 to 2050 and a few
// hundredths of a degree a century away), n days from J2000.0.
double LongitudeSoleilAlmanach(double n)
{
    const double pi = 3.14159265358979323846;
    const double L = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * pi / 180;
    const double l = L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g);
    return l - 360 * std::floor(l / 360);
}

// The solar ingresses (one chart a year): the list holds twelve yearly entries of the Sun into one
// sign, the sign four signs before the one the Sun is in at the second date; each entry is named
// after that sign, and the Sun stands at the start of that sign at each date.
TEST_F(RevolutionsDialogue, SolarIngressesAreYearlyEntriesIntoTheSignNamed)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    // The signs' names as the options give them.
    const auto noms = NomsPoints;
    for (int i = 1; i <= 12; ++i) NomsPoints[size_t(i)] = QStringLiteral("Signe%1").arg(i);
    CommandePrecedente = CommandeCourante = CommandeCarte = 49;
    const int signeSoleil = int(LongitudeSoleilAlmanach(JourJulienSlot[1]) / 30);
    const int signe = (signeSoleil + 8) % 12;
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.RevolutionsCalculees);
    const QString nom = QStringLiteral("Signe%1 : ").arg(signe + 1);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(int(ListeDates.Valeurs[size_t(k)]), signe);
        EXPECT_TRUE(ListeDates.Libelles[size_t(k)].startsWith(nom)) << qPrintable(ListeDates.Libelles[size_t(k)]);
        double ecart = LongitudeSoleilAlmanach(ListeDates.Jours[size_t(k)]) - 30 * signe;
        ecart -= 360 * std::round(ecart / 360);
        EXPECT_NEAR(ecart, 0, 0.1);
        if (k > 1) { EXPECT_NEAR(ListeDates.Jours[size_t(k)] - ListeDates.Jours[size_t(k - 1)], 365.2422, 0.05); }
    }
    m.Fermer(false);
    NomsPoints = noms;
}

// Lunar ingresses listed for a chart whose signs read inverted (the southern-chart option set and
// the place found polar) carry a "*" after the sign's name; without the option they do not.
TEST_F(RevolutionsDialogue, AnIngressOfAChartWithInvertedSignsIsMarkedByAStar)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    auto& services = ASTHEME::ServicesCalculInstalles();
    const auto avant = services.EstCircumpolaire;
    // The place test stands in for the southern-chart rule: every chart of the list is polar.
    services.EstCircumpolaire = [](int16_t) { return true; };
    const auto noms = NomsPoints;
    for (int i = 1; i <= 12; ++i) NomsPoints[size_t(i)] = QStringLiteral("Signe%1").arg(i);
    struct Cas {
        int16_t option;
        bool etoile;
    };
    for (const Cas c : {Cas{1, true}, Cas{0, false}}) {
        SCOPED_TRACE(c.option);
        OptInt[251] = c.option;
        CommandePrecedente = CommandeCourante = CommandeCarte = 51;
        ListeDates = ListeDatesType{};
        ModelePostMenu m;
        m.Ouvrir();
        ASSERT_TRUE(m.RevolutionsCalculees);
        for (int k = 1; k <= 12; ++k) {
            const QString& l = ListeDates.Libelles[size_t(k)];
            const QString signe = l.section(QStringLiteral(" : "), 0, 0);
            ASSERT_TRUE(signe.startsWith(QStringLiteral("Signe"))) << qPrintable(l);
            EXPECT_EQ(signe.endsWith(u'*'), c.etoile) << qPrintable(l);
        }
        m.Fermer(false);
    }
    services.EstCircumpolaire = avant;
    NomsPoints = noms;
}

TEST_F(RevolutionsDialogue, TheBusyPointerShowsWhileTheReturnsAreComputed)
{
    // The chosen return is shown on the palette from inside the computation.
    std::vector<int16_t> pointeurs;
    ServicesParametres.AfficherDonneesPalette = [&pointeurs](int16_t, int16_t) { pointeurs.push_back(PointeurEcran); };
    Visual::ViderAttente();
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_FALSE(pointeurs.empty());
    EXPECT_EQ(pointeurs.front(), 11);
    EXPECT_EQ(CompteurAttente, 0);
    EXPECT_EQ(PointeurEcran, 0);
    // A busy request of the caller stays pending after the dialog's own ends.
    Visual::SetPointeurSouris(11);
    m.CmdIni();
    EXPECT_EQ(CompteurAttente, 1);
    EXPECT_EQ(PointeurEcran, 11);
    Visual::ViderAttente();
    m.Fermer(false);
}

TEST_F(RevolutionsDialogue, NextThenPreviousGivesBackTheSameReturn)
{
    ModelePostMenu m;
    m.Ouvrir();
    const double depart = DateProposeeDialogue;
    const float pas = PasRevolution;
    m.CmdPlus1R_Click();
    EXPECT_NEAR(DateProposeeDialogue - depart, 365.2422, 0.05);
    EXPECT_EQ(JourJulienSlot[1], DateProposeeDialogue);
    EXPECT_EQ(PasRevolution, pas);
    m.CmdMoins1R_Click();
    EXPECT_NEAR(DateProposeeDialogue, depart, 1e-4);
    EXPECT_EQ(PasRevolution, pas);
    m.CmdMoins1R_Click();
    EXPECT_NEAR(depart - DateProposeeDialogue, 365.2422, 0.05);
    m.Fermer(false);
}

TEST_F(RevolutionsDialogue, OkPutsTheChosenReturnIntoTheSecondSlot)
{
    ModelePostMenu m;
    m.Ouvrir();
    m.CmdPlus1R_Click();
    m.CocherChxAff(1);
    EXPECT_TRUE(m.ChxAsp[1].Valeur);
    const double choisie = DateProposeeDialogue;
    m.Fermer(true);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(JourJulienSlot[2], choisie);
    EXPECT_TRUE(SlotsDejaPrepares);
    EXPECT_EQ(ChoixPresentation, 1);
    EXPECT_EQ(TypeDisposition, PostMenuGestion::GetOrdreChoix(1));
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 2);
}

TEST_F(RevolutionsDialogue, ASolarReturnOnTheThirdLevelFollowsTheNatalSun)
{
    struct Cas { int16_t commande; double annees; };
    for (const Cas c : {Cas{83, 30.3}, Cas{83, 41.8}}) {
        // Cancel puts the chart window's command back: the transits chart is asked each time.
        CommandePrecedente = CommandeCourante = CommandeCarte = 74;
        JourJulienSlot[3] = JourJulienSlot[0] + c.annees * 365.25;
        CalendrierSlot[3] = CalendrierSlot[0];
        ModelePostMenu m;
        m.Ouvrir();
        m.CocherChxAff(4);
        int item = -1;
        for (size_t i = 0; i < m.Fct3.size(); ++i)
            if (m.Fct3[i].TagValeur() == c.commande) item = int(i);
        ASSERT_GE(item, 0);
        m.CocherFct3(item);
        ASSERT_TRUE(m.LibDonnees[2].Visible);
        // The return lands on a birthday near the third chart's date and becomes its date.
        const double age = Annees(JourJulienSlot[2]);
        EXPECT_NEAR(age, std::round(age), 0.01) << c.annees;
        EXPECT_NEAR(age, c.annees, 1.0);
        EXPECT_EQ(JourJulienSlot[3], JourJulienSlot[2]);
        EXPECT_TRUE(m.LibDonnees[2].Caption.endsWith(MiseEnForme::TexteAge(JourJulienSlot[2], -44)))
            << m.LibDonnees[2].Caption.toStdString();
        m.Fermer(false);
    }
}

}  // namespace

}  // namespace essai_parametres_revolutions
