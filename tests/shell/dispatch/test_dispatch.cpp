// One command through the dispatch chain, offscreen: the natal chart computed for real and drawn
// on a recording surface, the redisplay of one, two and three levels, one command at a time,
// the output mode each command is run with, and the cancel and e-mail paths.
#include "common/ImpressionQt.h"
#include "FixtureDispatch.h"

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"

#include <algorithm>

namespace essai_dispatch {

namespace {

// Radians of degrees and minutes, as the chart calculation tests compare them.
double EcartMinutes(double radians, double degres)
{
    double d = radians * 180.0 / 3.141592653589793 - degres;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d * 60;
}

int NombreDe(const SurfaceEnregistreuse& s, PrimitiveDessin::Genre genre)
{
    const auto& p = s.Primitives();
    return int(std::count_if(p.begin(), p.end(), [genre](const PrimitiveDessin& x) { return x.genre == genre; }));
}

int Anneaux(const ParametresDessinCarte& p)
{
    return int(std::count_if(p.slotsNiveaux.begin(), p.slotsNiveaux.end(), [](int16_t s) { return s >= 0; }));
}

using DispatchTest = FixtureDispatch;

TEST_F(DispatchTest, NatalChartCancelledInItsDialogComputesAndDrawsNothing)
{
    DialogueParametres(false);
    for (auto& p : LongitudePoint[0]) p = 0;
    CommandeFenetreActive = 56;
    Dispatcher(78);
    EXPECT_EQ(m_dialogues, 1);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_TRUE(m_dessins.empty());
    EXPECT_FALSE(ThemeCalculeSlot[0]);
    EXPECT_EQ(LongitudePoint[0][1], 0.0);
    EXPECT_TRUE(m_images[0]->Primitives().isEmpty());
    // What the dialog left: the command of the output shown before; the counter still steps.
    EXPECT_EQ(CommandeCourante, 56);
    EXPECT_EQ(CommandePrecedente, 78);
    EXPECT_EQ(MemoireCommande.NombreDispatches, 1);
}

TEST_F(DispatchTest, NatalChartAcceptedIsComputedIntoSlotZeroAndDrawnOnce)
{
    DialogueParametres(true);
    Dispatcher(78);
    ASSERT_EQ(m_dessins.size(), 1u);
    EXPECT_EQ(Anneaux(m_dessins[0]), 1);
    EXPECT_EQ(m_dessins[0].slotsNiveaux[0], 0);
    EXPECT_EQ(m_dessins[0].commandes[0], 78);
    // The Moon of the example chart at 240 14'31" and the Ascendant at 101 38', as published.
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][1], 240 + 14 + 31 / 60.0), 0, 1.0);
    EXPECT_NEAR(EcartMinutes(LongitudePoint[0][20], 90 + 11 + 38 / 60.0), 0, 1.0);
    // The wheel is on the first picture: zodiac circles, sign lines, glyphs.
    const SurfaceEnregistreuse& image = *m_images[0];
    EXPECT_GE(NombreDe(image, PrimitiveDessin::Genre::Ellipse) + NombreDe(image, PrimitiveDessin::Genre::Arc), 2);
    EXPECT_GE(NombreDe(image, PrimitiveDessin::Genre::Segment), 12);
    EXPECT_GE(NombreDe(image, PrimitiveDessin::Genre::Texte), 10);
    EXPECT_TRUE(m_images[1]->Primitives().isEmpty());
    // The state the next command reads.
    EXPECT_TRUE(CarteCalculee);
    EXPECT_EQ(CommandeFenetre, 78);
    EXPECT_EQ(CommandeCarteFenetre, 78) << "the titles describe the window's chart";
    EXPECT_EQ(CommandeMemorisee, 78);
    EXPECT_EQ(CommandesPictures[0], 78);
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_FALSE(AS::CommandeEnCours());
}

// A transit chart laid out with three levels; the redisplay commands show one, two and three.
TEST_F(DispatchTest, RedisplayShowsOneTwoOrThreeLevels)
{
    struct Cas {
        int16_t commande;
        int anneaux;
    };
    const Cas cas[] = {{128, 1}, {129, 2}, {343, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        m_dessins.clear();
        CommandeCarte = CommandeFenetre = CommandeMemorisee = 74;
        CommandesNiveaux = {78, 345, 74, 345};
        SaisiesNiveaux = {0, 1, 2, 3};
        CommandesNiveauxMemo = {78, 345, 74, 406};
        TypeDisposition = TypeDispositionMemorise = 5;
        NombreNiveauxFenetre = 3;
        CarteCalculee = true;
        Dispatcher(c.commande, 0);
        ASSERT_EQ(m_dessins.size(), 1u);
        EXPECT_EQ(Anneaux(m_dessins[0]), c.anneaux);
        EXPECT_EQ(NombreAnneaux, c.anneaux);
    }
}

TEST_F(DispatchTest, RedisplayOfOneLevelMovesTheChartToTheFirstLevel)
{
    CommandeCarte = CommandeFenetre = 74;
    CommandesNiveaux = {78, 345, 74, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    CarteCalculee = true;
    Dispatcher(128, 0);
    EXPECT_EQ(CommandesNiveaux, (std::array<int16_t, 4>{74, 345, 345, 345}));
    EXPECT_EQ(SaisiesNiveaux[0], 2);
    // And two levels bring the natal chart back under it.
    Dispatcher(129, 0);
    EXPECT_EQ(CommandesNiveaux, (std::array<int16_t, 4>{78, 345, 74, 345}));
    EXPECT_EQ(SaisiesNiveaux[2], 2);
}

// A menu click that arrives while a modal dialog of the running command pumps events is refused.
TEST_F(DispatchTest, SecondCommandDoesNotStartWhileOneRuns)
{
    DialogueParametres(true);
    auto accepter = ServicesDispatch.AfficherOptions;
    bool interne = false;
    ServicesDispatch.AfficherOptions = [&](int16_t type, const QString& libelle) {
        EXPECT_TRUE(AS::CommandeEnCours());
        const int16_t garde = CommandeCourante;
        CommandeCourante = 106;
        QString autre = QStringLiteral("Transits");
        AS::DispatcherCommande(autre);
        CommandeCourante = 74;
        AS::ExecuterCommande();
        AS::ApresDispatch();
        interne = true;
        CommandeCourante = garde;
        accepter(type, libelle);
    };
    Dispatcher(78);
    EXPECT_TRUE(interne);
    EXPECT_EQ(m_bips, 3);
    EXPECT_EQ(MemoireCommande.NombreDispatches, 1);
    ASSERT_EQ(m_dessins.size(), 1u);
    EXPECT_EQ(m_dessins[0].commandes[0], 78);
    EXPECT_FALSE(AS::CommandeEnCours());
}

// A transit date search: the natal chart on level 0, the search on level 2 with the aspect pair
// from slot 2, run as a list; with the date-search dialog's level-3 box, from the level-3 chart.
TEST_F(DispatchTest, DateSearchLaysOutNatalAndSearchLevels)
{
    for (bool niveau3 : {false, true}) {
        SCOPED_TRACE(niveau3);
        std::vector<int16_t> modes;
        ServicesDispatch.LancerRecherche = [&](int16_t c) {
            EXPECT_EQ(c, 106);
            modes.push_back(ModeAffichage);
        };
        ServicesDispatch.AfficherOptions = [&](int16_t type, const QString&) {
            EXPECT_EQ(type, 263);
            RechercheSurNiveau3 = niveau3;
            DialogueAnnule = false;
        };
        CommandesNiveaux = {345, 345, 345, 345};
        Dispatcher(106, 3);
        EXPECT_EQ(CommandesNiveaux[0], 78);
        EXPECT_EQ(SaisiesNiveaux[0], niveau3 ? 3 : 0);
        EXPECT_EQ(CommandesNiveaux[2], 106);
        EXPECT_EQ(SaisiesNiveaux[2], 2);
        EXPECT_EQ(CommandesNiveaux[3], niveau3 ? 406 : 345);
        EXPECT_EQ(SlotsAspects[0], 2);
        EXPECT_EQ(modes, std::vector<int16_t>{1});
        EXPECT_TRUE(m_dessins.empty());
    }
    RechercheSurNiveau3 = false;
}

// A keyboard command run by the dispatcher lays out its levels and enters the runner itself.
TEST_F(DispatchTest, KeyboardCommandRunByTheDispatcherEntersTheRunnerOnce)
{
    int clavier = 0;
    ServicesDispatch.ExecuterCommandeClavier = [&](int16_t, int16_t) {
        ++clavier;
        AS::ReinitNiveaux();
        CommandesNiveaux[0] = 78;
        CommandeCourante = CommandeCarte = 78;
        AS::ApresDispatch();
    };
    CarteCalculee = true;   // a chart is shown: no pre-draw before the command
    Dispatcher(549, 0);
    EXPECT_EQ(clavier, 1);
    EXPECT_EQ(m_bips, 0);
    ASSERT_EQ(m_dessins.size(), 1u);
    EXPECT_EQ(m_dessins[0].commandes[0], 78);
}

TEST_F(DispatchTest, ExecutorRoutesEachCommandToItsOutputMode)
{
    struct Cas {
        int16_t commande;
        int16_t sortieRecherche;
        char voie;            // 'T' table, 'D' date search, else 'R' wheel, '-' nothing shown
        int16_t mode;         // ModeAffichage when the output was produced
    };
    const Cas cas[] = {
        {78, 0, 'R', 0},  {74, 0, 'R', 0},   {457, 0, 'T', 1}, {106, 0, 'D', 1}, {106, 4, 'D', 0},
        {120, 0, 'T', 1}, {56, 0, 'T', 1},   {61, 0, 'T', 1},  {46, 0, '-', 0},  {348, 0, '-', 0},
        {598, 0, '-', 0},
        // The parallels, the nodes, the traditional aspects, the antiscia, the aspects from house
        // to house and the triangles show their tables like the other tables of a chart.
        {184, 0, 'T', 1}, {124, 0, 'T', 1},  {371, 0, 'T', 1}, {372, 0, 'T', 1}, {599, 0, 'T', 1},
        {350, 0, 'T', 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        m_dessins.clear();
        char voie = '-';
        int16_t mode = -99;
        ServicesDispatch.GenererTableau = [&](int16_t) { voie = 'T'; mode = ModeAffichage; };
        ServicesDispatch.LancerRecherche = [&](int16_t) { voie = 'D'; mode = ModeAffichage; };
        SortieRecherche = c.sortieRecherche;
        CommandeCarte = 78;
        CommandesNiveaux = {78, 345, 74, 345};
        CarteCalculee = true;
        ModeAffichage = 0;
        CommandeCourante = c.commande;
        AS::ExecuterCommande();
        if (!m_dessins.empty() && voie == '-') {
            voie = 'R';
            mode = 0;
        }
        EXPECT_EQ(voie, c.voie);
        if (c.voie != '-') EXPECT_EQ(mode, c.mode);
    }
    SortieRecherche = 0;
}

// Cancel in the entry form reached by the executor: nothing is computed, and in a two-picture
// layout the natal picture is not drawn again either.
TEST_F(DispatchTest, CancelledEntryFormComputesAndRedrawsNothing)
{
    ServicesDispatch.SaisirDonnees = [](int16_t) { return FinSaisie::Annulee; };
    TypeDisposition = 2;
    CommandeFenetre = 78;
    for (auto& p : LongitudePoint[0]) p = 0;
    Dispatcher(249, 9);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(CommandeCourante, 0);
    EXPECT_TRUE(m_dessins.empty());
    EXPECT_FALSE(ThemeCalculeSlot[0]);
    // An accepted entry computes and draws the new natal chart.
    ServicesDispatch.SaisirDonnees = [](int16_t) { return FinSaisie::ChartEntree; };
    Dispatcher(249, 9);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    ASSERT_GE(m_dessins.size(), 1u);
    EXPECT_EQ(m_dessins[0].commandes[0], 78);
}

// Cancel in a parameters dialog of a palette command on the shown chart: nothing redrawn.
TEST_F(DispatchTest, CancelledChoiceDialogOfALabelModeRedrawsNothing)
{
    ServicesDispatch.AfficherFormulaire = [](const QString& nom) { return nom != QLatin1String("Chx1"); };
    CarteCalculee = true;
    CommandeCarte = 78;
    AxesNiveaux = {251, 251, 251};
    CommandeCourante = 597;
    AS::ExecuterCommande();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_TRUE(m_dessins.empty());
    EXPECT_EQ(AxesNiveaux, (std::array<int16_t, 3>{251, 251, 251}));
    CommandeCourante = 39;
    AS::ExecuterCommande();
    EXPECT_EQ(m_dessins.size(), 1u);
    EXPECT_EQ(AxesNiveaux[0], 39);
}

TEST_F(DispatchTest, TableEmailStopsWhenItsPictureCannotBeWritten)
{
    LangueChargee francais{1, QStringLiteral("FR")};
    const QString temp = DossierTemp, nom = NomSlot[0];
    DossierTemp = QStringLiteral("/tmp/Velmor11-essai/");
    NomSlot[0] = QStringLiteral("Dupont  ");
    int envois = 0;
    QString piece;
    ServicesDispatch.EnvoyerParEmail = [&](const QString& chemin, const QString&) {
        ++envois;
        piece = chemin;
    };
    FenetreCarteActive = false;
    ServicesDispatch.EnregistrerImageTableau = [](const QString&) { return false; };
    CommandeCourante = 515;
    AS::ExecuterCommande();
    EXPECT_EQ(envois, 0);
    EXPECT_EQ(m_messages.textes,
              QStringList{QStringLiteral("Impossible de sauver vers le fichier '/tmp/Velmor11-essai/Dupont.jpg'")});
    // Written: sent once with the picture.
    ServicesDispatch.EnregistrerImageTableau = [](const QString&) { return true; };
    CommandeCourante = 515;
    AS::ExecuterCommande();
    EXPECT_EQ(envois, 1);
    EXPECT_EQ(piece, QStringLiteral("/tmp/Velmor11-essai/Dupont.jpg"));
    DossierTemp = temp;
    NomSlot[0] = nom;
}

TEST_F(DispatchTest, CaptionHashTakesThePreviousCaptionAndCounterWrapsAtThirteen)
{
    for (int i = 0; i < 13; ++i) {
        CommandeCourante = 389;
        QString libelle = QStringLiteral("Premier");
        AS::DispatcherCommande(libelle);
    }
    EXPECT_EQ(MemoireCommande.NombreDispatches, 13);
    CommandeCourante = 389;
    QString diese = QStringLiteral("#");
    AS::DispatcherCommande(diese);
    EXPECT_EQ(diese, QStringLiteral("Premier"));
    EXPECT_EQ(MemoireCommande.NombreDispatches, 1);
}

}  // namespace

namespace {

using SuiteTest = FixtureDispatch;

// The batch of date searches: the positions holding "1" run in order, nothing beyond 14, and the
// last two run backward.
TEST_F(SuiteTest, MultiSearchRunsTheSelectedPositionsInOrder)
{
    struct Cas {
        QString selection;
        std::vector<int16_t> commandes;
    };
    const Cas cas[] = {
        {QStringLiteral("11.11.1.."), {113, 187, 106, 103, 121}},
        {QString(14, u' '), {}},
        {QStringLiteral("00000000000000111"), {}},
        {QStringLiteral("00000000000011"), {596, 595}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.selection.toStdString());
        std::vector<int16_t> lancees;
        std::vector<bool> arriere, ajoutees;
        ServicesDispatch.LancerRecherche = [&](int16_t commande) {
            lancees.push_back(commande);
            arriere.push_back(RechercheArriere);
            ajoutees.push_back(RechercheAjouteeAuLot);
        };
        AS::LancerMultiRecherches(c.selection);
        EXPECT_EQ(lancees, c.commandes);
        for (size_t i = 0; i < arriere.size(); ++i) EXPECT_EQ(arriere[i], lancees[i] == 595 || lancees[i] == 596);
        // The first search run opens the batch's results file, the others add to it.
        for (size_t i = 0; i < ajoutees.size(); ++i) EXPECT_EQ(ajoutees[i], i > 0) << i;
        EXPECT_FALSE(RechercheAjouteeAuLot);
    }
    // A stop asked during the batch leaves the remaining positions out.
    std::vector<int16_t> lancees;
    ServicesDispatch.LancerRecherche = [&](int16_t commande) {
        lancees.push_back(commande);
        FlagAbandon = true;
    };
    AS::LancerMultiRecherches(QStringLiteral("11111"));
    FlagAbandon = false;
    EXPECT_EQ(lancees, std::vector<int16_t>{113});
}

// The horary chart's aspectarian changes the search options for its run only.
TEST_F(SuiteTest, HoraryAspectarianPutsTheSearchOptionsBack)
{
    const auto options = OptStr;
    int recherches = 0;
    ServicesDispatch.LancerRecherche = [&](int16_t commande) {
        ++recherches;
        EXPECT_EQ(commande, 113);
        EXPECT_EQ(OptStr[12].left(2), QStringLiteral("92"));
    };
    CommandeCarte = CommandeCourante = 339;
    ModeAffichage = 0;
    AS::SuiteCommandeCarte();
    EXPECT_EQ(recherches, 1);
    for (int k : {12, 15, 30, 37}) EXPECT_EQ(OptStr[size_t(k)], options[size_t(k)]) << k;
    EXPECT_EQ(CommandeCarte, 339);
    // Printed, the horary chart gets no aspectarian.
    ModeAffichage = 7;
    AS::SuiteCommandeCarte();
    EXPECT_EQ(recherches, 1);
    ModeAffichage = 0;
}

}  // namespace

namespace {

using ReaffichageTest = FixtureDispatch;

TEST_F(ReaffichageTest, TwoLevelsOnANatalChartKeepItsLevels)
{
    CommandeCarte = CommandeFenetre = 78;
    CommandesNiveaux = {78, 345, 345, 85};
    CommandeCourante = 129;
    AS::Reafficher(0, true);
    EXPECT_EQ(CommandesNiveaux, (std::array<int16_t, 4>{78, 345, 345, 345}));
    EXPECT_EQ(NombreAnneaux, 2);
}

TEST_F(ReaffichageTest, WithoutAChartTheNatalChartIsComputedAndDrawn)
{
    CommandeCarte = 0;
    CommandeCourante = 127;
    AS::Reafficher(0, true);
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(CommandesNiveaux[0], 78);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    ASSERT_EQ(m_dessins.size(), 1u);
    EXPECT_FALSE(ReaffichageEnCours);
}

TEST_F(ReaffichageTest, AListShownIsOnlyTabledAgain)
{
    std::vector<int16_t> tables;
    ServicesDispatch.GenererTableau = [&](int16_t c) { tables.push_back(c); };
    CommandeCarte = CommandeTableau = 457;
    CommandeCourante = 127;
    AS::Reafficher(0, true);
    EXPECT_EQ(tables, std::vector<int16_t>{457});
    EXPECT_TRUE(m_dessins.empty());
}

}  // namespace

}  // namespace essai_dispatch
