// The options read again into the chart window (a set of options loaded, the options file reset
// or restored): a dialog that was filling its controls when the reload came answers its controls
// again, and the level marks of the former chart are gone. A finished table or figure gives the
// normal mouse pointer back.
#include "common/ImpressionQt.h"
#include "FixtureDispatch.h"

#include "core/PostMenuGestion.h"
#include "core/Restaurer.h"
#include "drawing/Curseurs.h"
#include "shell/PostMenu.h"

namespace essai_rechargement_options {

namespace {

using RechargementOptionsTest = FixtureDispatch;

TEST_F(RechargementOptionsTest, TheReloadEndsAPendingFillingAndForgetsTheLevelMarks)
{
    const Restaurer<bool> chargement(ChargementEnCours);
    const Restaurer<decltype(MarquesNiveaux)> marques(MarquesNiveaux);
    ChargementEnCours = true;
    MarquesNiveaux = {1, 2, 1, 2};
    DialogueParametres(true);
    Dispatcher(78);
    ASSERT_FALSE(m_dessins.empty());
    ChargementEnCours = true;
    const size_t avant = m_dessins.size();
    AS::RechargerOptionsRafraichir(true, true, CommandeCarte);
    EXPECT_GT(m_dessins.size(), avant) << "the chart is drawn again with the options";
    EXPECT_FALSE(ChargementEnCours);
    EXPECT_EQ(MarquesNiveaux, (decltype(MarquesNiveaux){0, 0, 0, 0}));
}

TEST_F(RechargementOptionsTest, AFinishedFigureGivesTheNormalPointerBack)
{
    const Restaurer<int16_t> compteur(::CompteurAttente), pointeur(::PointeurEcran);
    ::CompteurAttente = 0;
    Visual::SetPointeurSouris(11);
    ASSERT_EQ(::PointeurEcran, 11);
    AS::RestaurerPointeurSouris();
    EXPECT_EQ(::PointeurEcran, 0);
}

}  // namespace

}  // namespace essai_rechargement_options
