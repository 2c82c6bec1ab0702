// One command through the dispatch chain, offscreen: the natal chart computed for real and drawn
// on a recording surface, the redisplay of one, two and three levels, one command at a time,
// the output mode each command is run with, and the cancel and e-mail paths.
#include "common/ImpressionQt.h"
#include "FixtureDispatch.h"

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/Restaurer.h"
#include "core/FC.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "shell/Attente.h"
#include "shell/BoutonAutomatique.h"
#include "options/JeuxOptions.h"
#include "shell/ClassesCommandes.h"
#include "shell/PostMenu.h"
#include "shell/MenusPopup.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/Predicats.h"
#include "shell/Clavier.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "core/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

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

// The busy window's captions and bar, as the drawing sets them, while it lives.
struct EtapesAttente {
    std::vector<std::pair<QString, double>> etapes;
    const Restaurer<std::function<void(const QString&, const QString&, double)>> garde{
        ServicesDialogues.MettreAJourAttente};
    EtapesAttente()
    {
        ServicesDialogues.MettreAJourAttente = [this](const QString& legende, const QString&, double fraction) {
            etapes.emplace_back(legende, fraction);
        };
    }
};

// The busy window follows the natal chart's drawing stage by stage ("Calculation finished ->
// Chart", the frame drawn, the aspects, the end), its bar at 30, 50, 75 and 90 %; and under one of
// the three esoteric zodiacs of the school the painter is asked for their arrow (not under the
// school's plain zodiac).
TEST_F(DispatchTest, TheNatalChartsDrawingStepsTheBusyWindowAndAnEsotericZodiacAsksForItsArrow)
{
    const LangueChargee francais{1, QStringLiteral("FR")};
    EtapesAttente attente;
    auto& etapes = attente.etapes;
    const Restaurer<int16_t> ecole(OptInt[92]);
    for (const int16_t variante : {int16_t(22), int16_t(897), int16_t(898), int16_t(899)}) {
        SCOPED_TRACE(variante);
        OptInt[92] = variante;
        m_dessins.clear();
        etapes.clear();
        DialogueParametres(true);
        Dispatcher(78);
        ASSERT_EQ(m_dessins.size(), 1u);
        EXPECT_EQ(m_dessins[0].flecheRotation, variante == 22 ? 0 : variante);
        const std::vector<std::pair<QString, double>> attendu{
            {QStringLiteral("Calcul terminé -> Carte"), 0.30}, {QStringLiteral("Carte"), 0.50},
            {QStringLiteral("Aspects..."), 0.75}, {QStringLiteral("..."), 0.90}};
        EXPECT_EQ(etapes, attendu);
    }
}

// The drawings that are not wheels, a Uranian dial and the heliocentric chart drawn as a map of
// the solar system, step the busy window as a wheel does (they left it without a caption): the
// chart, the aspects' stage (none are drawn on them) and the end.
TEST_F(DispatchTest, TheDialAndTheSolarSystemMapStepTheBusyWindowAsAWheelDoes)
{
    const LangueChargee francais{1, QStringLiteral("FR")};
    EtapesAttente attente;
    auto& etapes = attente.etapes;
    const std::vector<std::pair<QString, double>> attendu{{QStringLiteral("Calcul terminé -> Carte"), 0.30},
                                                          {QStringLiteral("Aspects..."), 0.75},
                                                          {QStringLiteral("..."), 0.90}};
    const Restaurer<int16_t> type(OptInt[29]);
    OptInt[29] = 12;
    DialogueParametres(true);
    Dispatcher(78);
    ASSERT_EQ(m_dessins.size(), 1u);
    ASSERT_TRUE(GR::EstDessinCadran(m_dessins[0].typeDessin)) << m_dessins[0].typeDessin;
    EXPECT_EQ(etapes, attendu);
    // The heliocentric chart as its map.
    OptInt[29] = 0;
    etapes.clear();
    m_dessins.clear();
    const Restaurer<bool> helio(TableHelio);
    TableHelio = true;
    Dispatcher(107);
    EXPECT_TRUE(m_dessins.empty()) << "no wheel";
    EXPECT_EQ(etapes, attendu);
}

// Under the hour-by-hour test mode a chart is a day of charts, one an hour, drawn over one another
// (only the first clears the picture), from the entered moment.
TEST_F(DispatchTest, TheHourByHourTestModeDrawsADayOfChartsOverOneAnother)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    CodeDemarrage = 69;
    DialogueParametres(true);
    const double debut = s_jours[0];
    Dispatcher(78);
    ASSERT_EQ(m_dessins.size(), 24u);
    EXPECT_TRUE(m_dessins.front().effacer);
    EXPECT_TRUE(
        std::none_of(m_dessins.begin() + 1, m_dessins.end(), [](const ParametresDessinCarte& p) { return p.effacer; }));
    EXPECT_NEAR(JourJulienSlot[0], debut + 1.0, 1e-9);
}

// Under the drawing test mode 77 the chart is drawn with the Sun of slot 2 half a turn on and the
// Moon and Mercury of the first two slots moving backwards at the pace of their longitude (the
// figures of a retrograde body and of an opposition at once).
TEST_F(DispatchTest, TheDrawingTestMode77TurnsTheSunAndMakesTheMoonAndMercuryRetrograde)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    DialogueParametres(true);
    Dispatcher(78);
    const double soleil = LongitudePoint[2][0];
    ASSERT_NE(soleil, kSansValeur);
    CodeDemarrage = 77;
    m_dessins.clear();
    Dispatcher(78);
    ASSERT_EQ(m_dessins.size(), 1u);
    EXPECT_NEAR(LongitudePoint[2][0], std::fmod(soleil + FC::Pi, FC::DeuxPi), 1e-9);
    for (size_t s = 0; s <= 1; ++s)
        for (size_t p = 1; p <= 2; ++p) {
            EXPECT_LT(VitessePoint[s][p], 0.0f) << s << " " << p;
            EXPECT_FLOAT_EQ(VitessePoint[s][p], -float(LongitudePoint[s][p])) << s << " " << p;
        }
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
        DonneesNiveau3 = DonneesCarte{};
        NomSlot[3] = QStringLiteral("Niveau trois");
        Dispatcher(106, 3);
        // The level-3 chart the search starts from is kept to be put back into its slot.
        EXPECT_EQ(DonneesNiveau3.Nom, niveau3 ? QStringLiteral("Niveau trois") : QString());
        EXPECT_EQ(DonneesNiveau3.JourJulien, niveau3 ? JourJulienSlot[3] : DonneesCarte{}.JourJulien);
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

// The graphic cycles' dialog cancelled while the stop window of a run was up: the stop window goes,
// and the windows it disabled are enabled again. Cancelled without it, nothing is touched.
TEST_F(DispatchTest, CyclesDialogCancelledGivesTheDisabledWindowsBack)
{
    const auto services = Attente::Services;
    for (bool arret : {true, false}) {
        SCOPED_TRACE(arret);
        std::vector<bool> principale, arrets;
        Attente::Services.ActiverFenetre = [&](Attente::Fenetre f, int16_t, bool actif) {
            if (f == Attente::Fenetre::Principale) principale.push_back(actif);
        };
        Attente::Services.AfficherArret = [&](bool visible) { arrets.push_back(visible); };
        ServicesDispatch.AfficherOptions = [&](int16_t type, const QString&) {
            EXPECT_EQ(type, 263);
            DialogueAnnule = true;
        };
        FenetreEscActive = arret;
        Dispatcher(81, 5);
        EXPECT_FALSE(FenetreEscActive);
        EXPECT_EQ(principale, arret ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(arrets, arret ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_TRUE(m_dessins.empty());
    }
    Attente::Services = services;
}

// The chart files of the batch commands: the file dialog opens on the file the settings remember
// for the command, and the file chosen is remembered (Fichiers.dat written); a cancel keeps it.
TEST_F(DispatchTest, BatchChartFileDialogOpensOnTheRememberedFileAndRemembersTheChoice)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString documents = DossierDocuments;
    const auto fichiers = Fichiers;
    DossierDocuments = dossier.path() + QStringLiteral("/");
    ASSERT_TRUE(QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options")));
    ASSERT_TRUE(A2::LireEcrireFichiers(true));   // the settings file of a program already run
    struct Cas {
        int16_t commande, genre;
        size_t nom, dossier;
    };
    for (const Cas& c : {Cas{564, 9, 18, 19}, Cas{457, 2, 5, 7}}) {
        SCOPED_TRACE(c.commande);
        Fichiers[c.nom] = QStringLiteral("Clients.gam");
        Fichiers[c.dossier] = QStringLiteral("/cartes/");
        for (bool choisi : {false, true}) {
            QStringList ouverts;
            ServicesDispatch.DialogueFichier = [&](int16_t genre) {
                EXPECT_EQ(genre, c.genre);
                ouverts << DossierCourant + NomFichierCourant;
                if (!choisi) return QString();
                NomFichierCourant = QStringLiteral("Eleves.gam");
                DossierCourant = QStringLiteral("/autres/");
                return DossierCourant + NomFichierCourant;
            };
            // The date-search dialog of command 457 is cancelled: only the file is kept.
            ServicesDispatch.AfficherOptions = [](int16_t, const QString&) { DialogueAnnule = true; };
            Dispatcher(c.commande, 9);
            EXPECT_EQ(ouverts, QStringList{QStringLiteral("/cartes/Clients.gam")});
            EXPECT_EQ(Fichiers[c.nom], choisi ? QStringLiteral("Eleves.gam") : QStringLiteral("Clients.gam"));
            EXPECT_EQ(Fichiers[c.dossier], choisi ? QStringLiteral("/autres/") : QStringLiteral("/cartes/"));
        }
        QFile dat(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat"));
        ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromLatin1(dat.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_GT(lignes.size(), int(c.dossier));
        EXPECT_EQ(lignes[qsizetype(c.nom)], QStringLiteral("\"Eleves.gam\""));
        EXPECT_EQ(lignes[qsizetype(c.dossier)], QStringLiteral("\"/autres/\""));
    }
    Fichiers = fichiers;
    DossierDocuments = documents;
}

// A time step from the palette on a table window: the table's chart moves by the step typed in
// the palette (backwards for the past button) and the table is built again for the new date.
TEST_F(DispatchTest, TimeStepOnATableMovesItsChartAndBuildsItAgain)
{
    const ASTHEME::ServicesDerives services = ASTHEME::ServicesDerivesInstalles();
    ASTHEME::ServicesDerives pas = services;
    pas.GetPasAvanceTemps = [] { return 7.0; };
    ASTHEME::InstallerServicesDerives(pas);
    struct Cas {
        int16_t commande;
        double jours;
    };
    for (const Cas& c : {Cas{175, 7}, Cas{174, -7}}) {
        SCOPED_TRACE(c.commande);
        const double debut = JourJulienSlot[0];
        std::vector<int16_t> tables;
        std::vector<double> dates;
        ServicesDispatch.GenererTableau = [&](int16_t commande) {
            tables.push_back(commande);
            dates.push_back(JourJulienSlot[0]);
        };
        ASSERT_TRUE(AS::EstCommandeListe(90));
        CommandeCarte = CommandeFenetre = CommandeTableau = 90;
        CarteCalculee = true;
        CommandeCourante = c.commande;
        AS::ApresDispatch();
        EXPECT_EQ(tables, std::vector<int16_t>{90});
        ASSERT_EQ(dates.size(), 1u);
        EXPECT_DOUBLE_EQ(dates[0], debut + c.jours);
        EXPECT_EQ(CommandeCourante, 90);
        JourJulienSlot[0] = debut;
    }
    ASTHEME::InstallerServicesDerives(services);
}

// The positions table and the midpoints asked on a chart drawn as a dial are the dial's own: the
// Uranian positions (411) and midpoints (413) at the dial's 16th harmonic, or the chart's harmonic
// for the midpoints; on a wheel they stay the ordinary tables.
TEST_F(DispatchTest, TablesAskedOnADialAreTheDialsOwn)
{
    struct Cas {
        int16_t dessin, commande;
        float facteur;
        int16_t tableau;
        float harmonique;
    };
    const Cas cas[] = {
        {12, 56, 0, 411, 16}, {16, 93, 0, 413, 16}, {13, 93, 8, 413, 8}, {0, 56, 0, 56, -1}, {0, 93, 8, 93, -1},
    };
    const float harmonique = OptSimple[10];
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "drawing " << c.dessin << " command " << c.commande);
        std::vector<int16_t> tables;
        std::vector<float> harmoniques;
        ServicesDispatch.GenererTableau = [&](int16_t commande) {
            tables.push_back(commande);
            harmoniques.push_back(OptSimple[10]);
        };
        OptSimple[10] = -1;
        TypeDessinCarte = c.dessin;
        FacteurDivisionnel = c.facteur;
        CommandesNiveaux = {78, 345, 345, 345};
        CommandeCarte = CommandeFenetre = 78;
        CarteCalculee = true;
        CommandeCourante = c.commande;
        AS::CalculerAfficherCourant();
        EXPECT_EQ(tables, std::vector<int16_t>{c.tableau});
        if (!harmoniques.empty()) { EXPECT_EQ(harmoniques[0], c.harmonique); }
    }
    OptSimple[10] = harmonique;
    FacteurDivisionnel = 0;
    TypeDessinCarte = 0;
}

// The midpoint tables asked while the window shows a list of dates (a transit search here): no
// table and no dialog, but the box that asks for a chart first (text 1902 of the French library).
TEST_F(DispatchTest, MidpointTablesOverAListOfDatesAskForAChart)
{
    const LangueChargee francais{1, QStringLiteral("FR")};
    std::vector<int16_t> tables;
    std::vector<QString> formulaires;
    ServicesDispatch.GenererTableau = [&](int16_t commande) { tables.push_back(commande); };
    const auto formulaire = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [&](const QString& nom) {
        formulaires.push_back(nom);
        return true;
    };
    for (const int16_t commande : {int16_t(91), int16_t(93), int16_t(188)}) {
        SCOPED_TRACE(commande);
        m_messages.textes.clear();
        CommandeCarte = CommandeFenetre = 106;
        CommandeCourante = commande;
        AS::AfficherTableau();
        EXPECT_EQ(m_messages.textes,
                  QStringList{QString::fromUtf8("Sélectionner une carte du ciel avant d'afficher cette commande")});
    }
    EXPECT_TRUE(tables.empty());
    EXPECT_TRUE(formulaires.empty());
    // On a natal chart the table is made.
    m_messages.textes.clear();
    CommandeCarte = CommandeFenetre = 78;
    CommandeCourante = 93;
    AS::AfficherTableau();
    EXPECT_EQ(tables, std::vector<int16_t>{93});
    EXPECT_TRUE(m_messages.textes.isEmpty());
    ServicesDispatch.AfficherFormulaire = formulaire;
}

// The aspect grids describe their own pair of charts (61 the natal chart with itself, 62 the
// second chart against the natal, 630 the level-3 chart against the second); over the progressed
// new moon (69) a pair with the second chart falls back to the natal one. The pair of the window
// comes back after the grid, and the chart the grid described first is the one recorded as shown.
TEST_F(DispatchTest, TheAspectGridsDescribeTheirPairAndRecordItsFirstChartAsShown)
{
    struct Cas {
        int16_t commande, carte;
        std::array<int16_t, 2> paire;
    };
    for (const Cas& c : {Cas{61, 78, {0, 0}}, Cas{62, 78, {2, 0}}, Cas{60, 78, {0, 2}}, Cas{630, 78, {3, 2}},
                         Cas{43, 78, {2, 2}}, Cas{62, 69, {0, 0}}, Cas{60, 69, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.commande << " over " << c.carte);
        std::array<int16_t, 2> vus{-9, -9};
        ServicesDispatch.GenererTableau = [&](int16_t) { vus = {SlotsAspects[0], SlotsAspects[1]}; };
        SlotsAspects[0] = 1;
        SlotsAspects[1] = 1;
        SlotAffiche = 9;
        CommandeCarte = CommandeFenetre = c.carte;
        CommandeCourante = c.commande;
        AS::AfficherTableau();
        EXPECT_EQ(vus, c.paire);
        EXPECT_EQ((std::array<int16_t, 2>{SlotsAspects[0], SlotsAspects[1]}), (std::array<int16_t, 2>{1, 1}));
        EXPECT_EQ(SlotAffiche, c.paire[0]);
    }
}

// Under start code 160 a table describes the levels shown on the palette's level buttons, and
// they are the aspect slots after it; the older palette has one button, the second slot stays.
// Without the start code the buttons are not read.
TEST_F(DispatchTest, UnderStartCode160TablesDescribeTheLevelsOfThePalettesButtons)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const auto bouton = ServicesDispatch.SlotBoutonNiveau;
    struct Cas {
        int32_t code;
        int16_t bouton0, bouton1;
        std::array<int16_t, 2> pendant, apres;
    };
    for (const Cas& c :
         {Cas{160, 3, 2, {3, 2}, {3, 2}}, Cas{160, 2, -1, {2, 0}, {2, 0}}, Cas{0, 3, 2, {0, 0}, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.bouton0 << " " << c.bouton1);
        CodeDemarrage = c.code;
        ServicesDispatch.SlotBoutonNiveau = [&c](int16_t b) { return b == 0 ? c.bouton0 : c.bouton1; };
        std::array<int16_t, 2> vus{-9, -9};
        ServicesDispatch.GenererTableau = [&](int16_t) { vus = {SlotsAspects[0], SlotsAspects[1]}; };
        SlotsAspects[0] = SlotsAspects[1] = 0;
        CommandeCarte = CommandeFenetre = 78;
        CommandeCourante = 87;
        AS::AfficherTableau();
        EXPECT_EQ(vus, c.pendant);
        EXPECT_EQ((std::array<int16_t, 2>{SlotsAspects[0], SlotsAspects[1]}), c.apres);
    }
    ServicesDispatch.SlotBoutonNiveau = bouton;
}

// The thirty lunar days run one search, of the Sun and the Moon in conjunction with exact dates,
// over one month of transits, or over three years of progressions from the birth under start code
// 308. The batch's settings are the batch's only: the user's options come back after it.
TEST_F(DispatchTest, LunarDaysRunTheSunAndMoonConjunctionAndGiveTheOptionsBack)
{
    struct Cas {
        int32_t demarrage;
        int16_t commande, chaine, liste;
        size_t duree, drapeau;
        int16_t valeurDuree;
    };
    const Cas cas[] = {
        {0, 113, 15, 37, 58, 185, 1},
        {308, 187, 16, 38, 59, 186, 1095},
    };
    const int32_t demarrage = CodeDemarrage;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.demarrage);
        CodeDemarrage = c.demarrage;
        OptStr[size_t(c.chaine)] = QString(47, u'2');
        OptStr[size_t(c.liste)] = QStringLiteral("01 07 05 04 03 ");
        OptStr[30] = QString(42, u'1');
        OptInt2[c.duree] = 24;
        OptInt2[c.drapeau] = 0;
        const auto chaines = OptStr;
        const auto entiers = OptInt2;
        const double debut = JourJulienSlot[1];
        int effacements = 0;
        ServicesDispatch.EffacerOptionsDates = [&] {
            ++effacements;
            OptStr[30][8] = u'0';
        };
        std::vector<int16_t> lancees;
        ServicesDispatch.LancerRecherche = [&](int16_t commande) {
            lancees.push_back(commande);
            const QString& points = OptStr[size_t(c.chaine)];
            EXPECT_EQ(points.left(2), QStringLiteral("22"));
            EXPECT_EQ(points.mid(2).count(u'0'), points.size() - 2);
            EXPECT_EQ(OptStr[size_t(c.liste)], QStringLiteral("01 "));
            EXPECT_EQ(OptInt2[c.duree], c.valeurDuree);
            EXPECT_EQ(OptInt2[c.drapeau], 1);
            EXPECT_EQ(OptStr[30].mid(40, 2), QStringLiteral("00"));
            EXPECT_EQ(OptStr[30][8], u'0');
            EXPECT_EQ(JourJulienSlot[1], c.demarrage == 308 ? JourJulienSlot[0] : debut);
        };
        Dispatcher(522, 10);
        EXPECT_EQ(lancees, std::vector<int16_t>{c.commande});
        EXPECT_EQ(effacements, 1);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(OptInt2, entiers);
        EXPECT_EQ(JourJulienSlot[1], debut);
        EXPECT_EQ(CommandeCarte, 522);
        EXPECT_EQ(CommandeCourante, 0);
    }
    CodeDemarrage = demarrage;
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
        if (c.voie != '-') { EXPECT_EQ(mode, c.mode); }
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

// The moments of an accepted chart entry are remembered for the palette's "restore dates"; a
// cancelled entry leaves the remembered ones.
TEST_F(DispatchTest, AcceptedEntryRemembersTheEnteredMoments)
{
    const auto gardes = JoursJuliensSaisis;
    JoursJuliensSaisis = {1, 2, 3, 4};
    const double natal = JourJulienSlot[0];
    for (bool accepte : {false, true}) {
        SCOPED_TRACE(accepte);
        std::array<double, 4> entres{};
        ServicesDispatch.SaisirDonnees = [&](int16_t) {
            if (!accepte) return FinSaisie::Annulee;
            JourJulienSlot[0] = natal + 365.25;   // the birth moment typed in the form
            JourJulienSlot[1] = 9131.5;
            for (size_t s = 0; s < 4; ++s) entres[s] = JourJulienSlot[s];
            return FinSaisie::ChartEntree;
        };
        Dispatcher(249, 9);
        if (accepte) {
            EXPECT_EQ(JoursJuliensSaisis[0], natal + 365.25);
            EXPECT_EQ(JoursJuliensSaisis[1], 9131.5);
            EXPECT_EQ(JoursJuliensSaisis, entres);
        } else {
            EXPECT_EQ(JoursJuliensSaisis, (std::array<double, 4>{1, 2, 3, 4}));
        }
    }
    JoursJuliensSaisis = gardes;
}

// The lunar phases on show, a chart entered from the File menu and the shown chart asked again:
// the phases are searched from the moment just entered, not from the one shown before.
TEST_F(DispatchTest, AnEntryOverTheLunarPhasesSearchesThemFromTheMomentEntered)
{
    const double natal = JourJulienSlot[0];
    const int16_t choix = OptInt[159], images = NombreImagesFenetre;
    OptInt[159] = 1;   // the phases follow the natal moment
    NombreImagesFenetre = 1;
    CommandeFenetre = CommandeCarteFenetre = 69;
    JourJulienSlot[2] = natal - 5000;   // the phases shown before
    ServicesDispatch.SaisirDonnees = [&](int16_t) {
        JourJulienSlot[0] = natal + 365.25;   // the birth moment typed in the form
        CommandeCourante = 127;               // the form's "show again"
        return FinSaisie::ChartEntree;
    };
    std::vector<double> debuts;
    ServicesDispatch.DessinerFigure = [&](int16_t commande) {
        if (commande == 69) debuts.push_back(JourJulienSlot[2]);
    };
    Dispatcher(249, 9);
    ASSERT_EQ(debuts.size(), 1u);
    EXPECT_NEAR(debuts[0], natal + 365.25, 1.0 / 1440);
    OptInt[159] = choix;
    NombreImagesFenetre = images;
    JourJulienSlot[0] = natal;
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

// The batch of date searches starts only from a day between 1700 and 2100: -110000 and 36600
// days from J2000.0 (1698-10-30 and 2100-03-17 at noon, by ERFA's eraJd2cal of 2451545 - 110000 and
// 2451545 + 36600) are the last days that run; half a day beyond, the user is told and nothing runs.
TEST_F(DispatchTest, ABatchOfDateSearchesRunsOnlyFromADayBetween1700And2100)
{
    const LangueChargee francais{1, QStringLiteral("FR")};
    ASSERT_TRUE(francais.charge());
    const struct {
        double jour;
        bool lance;
    } cas[] = {{36600.0, true}, {36600.5, false}, {-110000.0, true}, {-110000.5, false}};
    const double debut = JourJulienSlot[1];
    for (const auto& c : cas) {
        SCOPED_TRACE(c.jour);
        m_messages.textes.clear();
        JourJulienSlot[1] = c.jour;
        int lancees = 0;
        ServicesDispatch.LancerRecherche = [&](int16_t) { ++lancees; };
        Dispatcher(522, 10);
        EXPECT_EQ(lancees > 0, c.lance);
        EXPECT_EQ(m_messages.textes, c.lance ? QStringList{}
                                             : QStringList{QStringLiteral(
                                                   "La date de recherche doit être comprise entre 1700 et 2100")});
        EXPECT_EQ(CommandeCourante, 0);
        EXPECT_EQ(JourJulienSlot[1], c.jour);
    }
    JourJulienSlot[1] = debut;
}

// The web commands open the maker's page of the user's language group (French, Italian, Spanish,
// the English one for the others), the help viewer's page in French or the support page, and say
// so when the page cannot be opened.
TEST_F(DispatchTest, TheWebCommandsOpenThePageOfTheUsersLanguageAndSayWhenTheyCannot)
{
    const struct {
        int16_t commande, langue;
        const char* adresse;
    } cas[] = {
        {416, 1, "https://www.velmor.example/fr/"},
        {416, 2, "https://www.velmor.example/en/"},
        {416, 3, "https://www.velmor.example/it/"},
        {416, 4, "https://www.velmor.example/es/"},
        {416, 5, "https://www.velmor.example/en/"},
        {569, 1, "https://www.velmor.example/fr/visionneuse-aide.html"},
        {569, 3, "https://support.velmor.example/help-viewer"},
    };
    const int16_t langue = LangueCourante;
    for (const auto& c : cas) {
        for (bool ouverte : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.commande).arg(c.langue).arg(ouverte).toStdString());
            LangueCourante = c.langue;
            m_messages.textes.clear();
            QStringList ouvertes;
            ServicesDispatch.OuvrirPageWeb = [&](const QString& adresse) {
                ouvertes << adresse;
                return ouverte;
            };
            Dispatcher(c.commande, 9);
            EXPECT_EQ(ouvertes, QStringList{QLatin1String(c.adresse)});
            EXPECT_EQ(m_messages.textes,
                      ouverte ? QStringList{} : QStringList{QStringLiteral("Error on access ") + c.adresse});
        }
    }
    LangueCourante = langue;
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

// A redisplay with the fixed date of level 2 (mode 1) puts the table of the extra crown drawn
// around the zodiac on the chart windows' button bar; a plain redisplay or a crown without a table
// adds nothing.
TEST_F(ReaffichageTest, CrownTableGetsItsButtonOnTheChartBar)
{
    const auto services = BoutonAutomatique::Services;
    struct Cas {
        int16_t mode, couronne;
        std::vector<int16_t> boutons;
    };
    const Cas cas[] = {{1, 5, {615}}, {1, 16, {581}}, {0, 5, {}}, {1, 8, {}}, {1, 0, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " crown " << c.couronne);
        std::vector<int16_t> boutons;
        BoutonAutomatique::Services.AjouterBoutonBarreCarte = [&](int16_t commande) { boutons.push_back(commande); };
        CommandeCarte = CommandeFenetre = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        CommandeCourante = 127;
        CouronneZodiaque = c.couronne;
        AS::Reafficher(c.mode, true);
        EXPECT_EQ(boutons, c.boutons);
    }
    CouronneZodiaque = 0;
    BoutonAutomatique::Services = services;
}

// A crown chosen from the chart's background menu is the chart's extra crown: its table gets
// its button on the chart bar, and under start code 310 the redisplay shows its list.
TEST_F(ReaffichageTest, ABackgroundMenuCrownIsTheChartsExtraCrown)
{
    const auto boutonsAvant = BoutonAutomatique::Services;
    const auto popup = ServicesMenusPopup;
    const int32_t demarrage = CodeDemarrage;
    for (int32_t code : {0, 310}) {
        SCOPED_TRACE(code);
        CodeDemarrage = code;
        std::vector<int16_t> boutons;
        std::vector<std::pair<bool, int16_t>> listes;
        BoutonAutomatique::Services.AjouterBoutonBarreCarte = [&](int16_t commande) { boutons.push_back(commande); };
        ServicesMenusPopup.AfficherListe = [&](bool montrer, int16_t rang) {
            listes.emplace_back(montrer, rang);
            return false;
        };
        CommandeCarte = CommandeFenetre = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        MenusPopup::Cliquer(MenuContextuel::Fond, 5);
        EXPECT_EQ(CouronneZodiaque, 5);
        EXPECT_EQ(boutons, std::vector<int16_t>{615});
        // The menu lists the crown after the redisplay; under 310 the redisplay lists it first.
        std::vector<std::pair<bool, int16_t>> attendues{{false, 5}};
        if (code == 310) attendues.insert(attendues.begin(), {true, 5});
        EXPECT_EQ(listes, attendues);
        // A redisplay command takes the crown away.
        CommandeCourante = 127;
        Dispatcher(127, 0);
        EXPECT_EQ(CouronneZodiaque, 0);
    }
    CodeDemarrage = demarrage;
    ServicesMenusPopup = popup;
    BoutonAutomatique::Services = boutonsAvant;
}

// The extra crown is drawn again over a level redrawn by a browse and over a chart drawn once
// before an output, not over a plain redisplay on the screen.
TEST_F(ReaffichageTest, TheExtraCrownIsDrawnAgainOverTheBrowsedLevelAndBeforeAnOutput)
{
    const auto couronne = ServicesCouronne;
    int traces = 0;
    ServicesCouronne.PreparerTrace = [&] { ++traces; };
    struct Cas {
        int16_t couronne;
        bool garde;
        int16_t commande;
        int traces;
    };
    for (const Cas& c : {Cas{5, false, 38, 1}, Cas{0, false, 38, 0}, Cas{5, false, 127, 0}, Cas{5, true, 127, 1},
                         Cas{0, true, 127, 0}}) {
        SCOPED_TRACE(testing::Message() << c.couronne << " " << c.garde << " " << c.commande);
        traces = 0;
        CarteCalculee = true;
        CommandeCarte = CommandeFenetre = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        CouronneZodiaque = c.couronne;
        GardeReaffichage = c.garde;
        CommandeCourante = c.commande;
        if (c.commande == 127) AS::Reafficher(0, false);
        else AS::ExecuterCommande();
        EXPECT_EQ(traces, c.traces);
    }
    GardeReaffichage = false;
    CouronneZodiaque = 0;
    ServicesCouronne = couronne;
}

// Browsing the chart file: under start code 322 the previous chart ends the palette's automatic
// browsing (the next chart keeps it); under 282 the mid-space chart browses natal charts.
TEST_F(ReaffichageTest, BrowsingTheChartFileUnderItsStartCodes)
{
    const int32_t demarrage = CodeDemarrage;
    struct Cas {
        int32_t code;
        int16_t precedente, commande;
        bool palette;
        int16_t carte;
    };
    for (const Cas& c : {Cas{322, 78, 243, true, 78}, Cas{322, 78, 213, false, 78}, Cas{0, 78, 213, true, 78},
                         Cas{282, 96, 243, true, 78}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.precedente << " " << c.commande);
        CodeDemarrage = c.code;
        CommandePrecedente = c.precedente;
        CommandeCarte = c.precedente;
        CommandeFenetre = 78;
        CommandeTableau = kAucuneCommande;
        TableauDepuisPalette = true;
        int16_t carte = 0;
        ServicesDispatch.ExecuterAutre = [&](int16_t) { carte = CommandeCarte; };
        CommandeCourante = c.commande;
        AS::AfficherTableau();
        EXPECT_EQ(TableauDepuisPalette, c.palette);
        EXPECT_EQ(carte, c.carte);
    }
    TableauDepuisPalette = false;
    CodeDemarrage = demarrage;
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


// A label mode on a chart of two rings goes to all three levels; with Shift on the palette
// button, or while the palette runs the command itself, the levels take their own modes again.
TEST_F(DispatchTest, LabelModeOnTwoRingsFollowsThePalettesShift)
{
    const auto modificateurs = ModificateursPalette;
    struct Cas {
        bool gauche, droit;
        std::array<int16_t, 3> attendus;
    };
    for (const Cas& c : {Cas{false, false, {251, 251, 251}}, Cas{false, true, {39, 39, 39}},
                         Cas{true, false, {39, 39, 39}}}) {
        SCOPED_TRACE(testing::Message() << c.gauche << c.droit);
        CarteCalculee = true;
        CommandeCarte = 78;
        NombreAnneaux = 2;
        OptInt[63] = 1;   // the default mode of the rings: degrees and minutes (39)
        AxesNiveaux = {622, 622, 622};
        ModificateursPalette = {c.gauche, c.droit};
        CommandeCourante = 251;
        AS::ExecuterCommande();
        EXPECT_EQ(AxesNiveaux, c.attendus);
    }
    ModificateursPalette = modificateurs;
}

// Strengths (102) and mundane positions (119) are computed for each level shown, on the level's
// entry slot, before the rings write them.
TEST_F(DispatchTest, StrengthAndMundaneLabelsAreComputedForEachLevelShown)
{
    const auto dessin = ServicesDuDessin;
    std::vector<int16_t> forces, mondaines;
    ServicesDuDessin.CalculerForces = [&] { forces.push_back(SlotCourant); };
    ServicesDuDessin.CalculerPositionsMondaines = [&](int16_t methode, int16_t reference) {
        mondaines.push_back(SlotCourant);
        SphereLocale::CalculerPositionsMondaines(methode, reference, false);
    };
    PositionMondainePoint[0].fill(kSansPositionMondaine);
    CarteCalculee = true;
    CommandeCarte = 78;
    CommandesNiveaux = {78, 85, 345, 345};
    SaisiesNiveaux = {0, 2, 3, 3};
    SlotCourant = 1;
    CommandeCourante = 102;
    AS::ExecuterCommande();
    EXPECT_EQ(forces, (std::vector<int16_t>{0, 2}));
    EXPECT_TRUE(mondaines.empty());
    CommandeCourante = 119;
    AS::ExecuterCommande();
    EXPECT_EQ(mondaines, (std::vector<int16_t>{0, 2}));
    EXPECT_EQ(forces.size(), 2u);
    EXPECT_EQ(SlotCourant, 1);
    // The Sun's mundane position is there for its label: a place on the circle.
    const float soleil = PositionMondainePoint[0][0];
    EXPECT_NE(soleil, kSansPositionMondaine);
    EXPECT_GE(soleil, 0.f);
    EXPECT_LT(soleil, float(2 * M_PI) + 1e-4f);
    EXPECT_EQ(m_dessins.size(), 2u);
    ServicesDuDessin = dessin;
}

// << and >> step through the aspect pairs of the slots entered only under start code 301; the
// pairs wrap within those the levels shown give (slot 0 alone: one pair; up to slot 2: three;
// up to slot 3: six).
TEST_F(DispatchTest, AspectPairsSteppedByTheArrowsUnderStartCode301)
{
    const int32_t demarrage = CodeDemarrage;
    CarteCalculee = true;
    CommandeCarte = 78;
    struct Pas {
        int32_t demarrage;
        int niveaux;
        int16_t commande;
        int16_t index;
        std::array<int16_t, 2> paire;
    };
    IndexPaireAspects = 0;
    SlotsAspects[0] = 2;
    SlotsAspects[1] = 0;
    SaisiesNiveaux = {0, 2, 3, 3};
    for (const Pas& p : {Pas{0, 2, 77, 0, {2, 0}},   // without the start code no pair changes
                         Pas{301, 1, 77, 0, {0, 0}}, Pas{301, 2, 77, 1, {0, 2}}, Pas{301, 2, 77, 2, {2, 2}},
                         Pas{301, 2, 77, 0, {0, 0}}, Pas{301, 2, 76, 2, {2, 2}}, Pas{301, 3, 77, 3, {0, 3}},
                         Pas{301, 3, 77, 4, {2, 3}}, Pas{301, 3, 77, 5, {3, 3}}, Pas{301, 3, 77, 0, {0, 0}},
                         Pas{301, 3, 76, 5, {3, 3}}}) {
        SCOPED_TRACE(testing::Message() << p.demarrage << " " << p.niveaux << " " << p.commande);
        CodeDemarrage = p.demarrage;
        CommandesNiveaux = {78, int16_t(p.niveaux > 1 ? 85 : 345), int16_t(p.niveaux > 2 ? 85 : 345), 345};
        CommandeCourante = p.commande;
        AS::ExecuterCommande();
        EXPECT_EQ(IndexPaireAspects, p.index);
        EXPECT_EQ(SlotsAspects[0], p.paire[0]);
        EXPECT_EQ(SlotsAspects[1], p.paire[1]);
    }
    CodeDemarrage = demarrage;
}

// The clock chart hands the palette's line 1 to the slots at the end of each dispatch, silently
// and without its date, even when its dialog is cancelled; other charts leave the palette alone.
TEST_F(DispatchTest, ClockChartTakesThePalettesLineAtTheEndOfTheDispatch)
{
    const auto parametres = ServicesParametres;
    struct Appel {
        bool silencieux, date, lieu;
        int16_t premiere, derniere;
        bool operator==(const Appel&) const = default;
    };
    std::vector<Appel> appels;
    ServicesParametres.AppliquerPasCartes = [&](bool s, bool d, bool l, int16_t p, int16_t q) {
        appels.push_back({s, d, l, p, q});
        return true;
    };
    DialogueParametres(false);
    Dispatcher(78);
    EXPECT_TRUE(appels.empty());
    Dispatcher(72);
    EXPECT_EQ(CommandeCarte, 72);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0], (Appel{true, false, true, 1, 1}));
    ServicesParametres = parametres;
}

// After an accepted entry the chart goes to a new window when the parameters dialog asked for
// one, else to a free one (opened when none is); on the stepped map (490) the time steps start
// again. After Cancel a free window is chosen among those open, but none is opened: an empty chart
// window after Cancel would leave the screen other than it was.
TEST_F(DispatchTest, AcceptedEntryOpensTheWindowAskedForAndRestartsTheMapsSteps)
{
    const auto etat = EtatFenetres::Services;
    const auto clavier = Clavier::Services;
    const bool neuve = FenetreNeuve;
    struct Cas {
        bool accepte, neuve;
        int16_t fenetre;
        int creees, libres, libresAvecOuverture, reprises;
    };
    for (const Cas& c : {Cas{true, false, 78, 0, 1, 1, 0}, Cas{true, true, 78, 1, 0, 0, 0},
                         Cas{true, false, 490, 0, 1, 1, 1}, Cas{false, false, 78, 0, 1, 0, 0},
                         Cas{false, true, 78, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.accepte << " " << c.neuve << " " << c.fenetre);
        int creees = 0, libres = 0, ouvertures = 0, reprises = 0;
        EtatFenetres::Services.CreerFenetreCarte = [&] { ++creees; };
        ServicesDispatch.ChoisirFenetreLibre = [&](bool creer) {
            ++libres;
            ouvertures += creer ? 1 : 0;
        };
        Clavier::Services.InitAvanceTemps = [&] { ++reprises; };
        ServicesDispatch.SaisirDonnees = [accepte = c.accepte](int16_t) {
            return accepte ? FinSaisie::ChartEntree : FinSaisie::Annulee;
        };
        FenetreNeuve = c.neuve;
        CommandeFenetre = c.fenetre;
        CommandeCourante = 249;
        AS::ExecuterCommande();
        EXPECT_EQ(creees, c.creees);
        EXPECT_EQ(libres, c.libres);
        EXPECT_EQ(ouvertures, c.libresAvecOuverture);
        EXPECT_EQ(reprises, c.reprises);
        EXPECT_EQ(CommandeCourante == 0, !c.accepte);
    }
    FenetreNeuve = neuve;
    Clavier::Services = clavier;
    EtatFenetres::Services = etat;
}


}  // namespace

}  // namespace essai_dispatch
