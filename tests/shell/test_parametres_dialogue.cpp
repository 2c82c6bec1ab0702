// The chart parameters dialog driven through its model: the opening by command, the
// three-column layout, OK and Cancel, the place lists, and the tables it reads.

#include "common/LangueChargee.h"

#include "astro/SlotsCalcules.h"
#include "astro/SphereLocaleInterne.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/CopiesSlots.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace essai_parametres_dialogue {

namespace {

class DialogueParametres : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_options = OptInt;
        m_reels = OptReel;
        m_simples = OptSimple;
        m_temp = DossierTemp;
        m_documents = DossierDocuments;
        m_programme = DossierProgramme;
        DossierTemp = m_dossier.path() + u'/';
        DossierDocuments = m_dossier.path() + QStringLiteral("/docs/");
        QDir().mkpath(DossierDocuments);
        m_fichiers = Fichiers;
        ReglagesFichiers::InstallerServices();
        Fichiers[16] = QStringLiteral("Options.dat");
        Fichiers[17] = m_dossier.path() + u'/';
        FenetreCarteCourante = 0;
        CommandePrecedente = CommandeCourante = CommandeCarte = 78;
        CodeDemarrage = 0;
        ChoixPresentation = 0;
        TypeDessinCarte = 0;
        OptInt[29] = 0;
        OptInt[6] = 0;
        LieuxLocaux = {100, 100, 100, 100, 0, 0, 0, 0};
        m_messages.clear();
        ServicesParametres = ServicesPostMenu{};
        ServicesParametres.Message = [this](const QString& t) { m_messages << t; };
        TitreDialogue = Ressources::NettoyerLibelle(QStringLiteral("Thème &Natal..."));
        // The check boxes ticked from an option slot read it through the foundations, as in the
        // program.
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    }
    void TearDown() override
    {
        OptInt = m_options;
        OptReel = m_reels;
        OptSimple = m_simples;
        DossierTemp = m_temp;
        DossierDocuments = m_documents;
        DossierProgramme = m_programme;
        Fichiers = m_fichiers;
        ServicesParametres = ServicesPostMenu{};
        ChargementEnCours = false;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    }

    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_dossier;
    decltype(OptInt) m_options{};
    decltype(OptReel) m_reels{};
    decltype(OptSimple) m_simples{};
    decltype(Fichiers) m_fichiers{};
    QString m_temp, m_documents, m_programme;
    QStringList m_messages;
};

// ---- Small helpers of the dialog ----

TEST(OrdreChoix, PresentationGivesItsLayoutType)
{
    const std::array<int16_t, 9> attendus{0, 1, 4, 2, 5, 3, 6, 7, 8};
    for (int16_t i = 0; i < 9; ++i) EXPECT_EQ(PostMenuGestion::GetOrdreChoix(i), attendus[size_t(i)]) << i;
    for (int16_t i : {-1, 9, 254}) EXPECT_EQ(PostMenuGestion::GetOrdreChoix(i), 0) << i;
}

TEST(NiveauxSaisie, TheChartCommandChoosesTheLevelsOfTheEntry)
{
    struct Cas { int16_t commande; bool troisNiveaux; int16_t niveau3; bool parAge; int16_t type; };
    const Cas cas[] = {
        {74, false, 254, false, -1},   // transits: natal and second chart
        {74, true, 254, false, -2},    // with a third level
        {74, true, 256, false, -1},    // a third level of kind 256 is not entered
        {419, false, 254, false, -2},  // the arc chart always has its third level
        {637, false, 254, false, -2},
        {78, false, 254, false, 1},    // natal only
        {78, true, 254, false, 1},     // natal only overrides the third level
        {88, false, 254, false, 1},
        {88, false, 254, true, -1},    // the harmonic chart by age takes the second chart's date
        {458, false, 254, false, 1},
        {256, false, 254, false, 3},
        {339, true, 254, false, 3},
        {406, false, 254, false, 4},
    };
    const int16_t commande = CommandeCarte, niveau3 = CommandeNiveau3;
    for (const Cas& c : cas) {
        CommandeCarte = c.commande;
        CommandeNiveau3 = c.niveau3;
        HarmoniqueParAge = c.parAge;
        NiveauxSaisie.TypeSaisie = 99;
        PostMenuGestion::SetNiveauxSaisie(c.troisNiveaux);
        EXPECT_EQ(NiveauxSaisie.TypeSaisie, c.type) << c.commande << ' ' << c.troisNiveaux << ' ' << c.niveau3;
    }
    HarmoniqueParAge = false;
    TitreNiveau2.clear();
    CommandeCarte = 419;
    PostMenuGestion::SetNiveauxSaisie(false);
    EXPECT_EQ(TitreNiveau2, Ressources::Texte(3620));
    CommandeCarte = commande;
    CommandeNiveau3 = niveau3;
}

TEST(NomVarga, PositionsGiveTheirDivisors)
{
    struct Cas { int16_t position; int16_t code; };
    for (const Cas c : {Cas{1, 1}, Cas{2, 2}, Cas{12, 12}, Cas{13, 16}, Cas{16, 27}, Cas{20, 60}, Cas{21, -2}}) {
        int16_t code = 99;
        QString libelle;
        Quiran::NomVarga(c.position, code, libelle);
        EXPECT_EQ(code, c.code) << c.position;
        if (c.position < 21) {
            EXPECT_TRUE(libelle.startsWith(QStringLiteral("D") + QString::number(c.code) + u' '))
                << libelle.toStdString();
        }
    }
    int16_t code = 7;
    QString libelle = QStringLiteral("garde");
    // Position 0 (the combined page, first in the list of the Indian chart) is captioned by its text.
    Quiran::NomVarga(0, code, libelle);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(libelle, Ressources::Texte(5079));
    EXPECT_FALSE(libelle.isEmpty());
    libelle = QStringLiteral("garde");
    Quiran::NomVarga(-1, code, libelle);
    EXPECT_EQ(code, 0);
}

TEST(TablesPostMenu, RowsOfTheCommandsAsTranscribed)
{
    const auto& t = PostMenuDonnees::Dispositions();
    auto ligne = [&t](int16_t c) {
        const auto it = std::find_if(t.begin(), t.end(), [c](const DispositionCommande& d) { return d.commande == c; });
        return it == t.end() ? DispositionCommande{-1} : *it;
    };
    EXPECT_EQ(ligne(83).disposition, QStringLiteral("R"));
    EXPECT_EQ(ligne(83).modeLieu2, 7);
    EXPECT_EQ(ligne(83).nombreZodiaques, 4);
    EXPECT_EQ(ligne(452).modeLieu2, 5);
    EXPECT_EQ(ligne(313).modeLieu2, 2);
    EXPECT_TRUE(ligne(74).avecSysMais && ligne(74).ascFixe && ligne(74).choixZodiaque);
    EXPECT_EQ(ligne(33).astuce, QStringLiteral("Z004"));
    EXPECT_EQ(ligne(78).modeAspects, 1);
    EXPECT_EQ(ligne(1234).commande, -1);
    EXPECT_EQ(PostMenuDonnees::Presentations().size(), 89u);
}

TEST(TablesPostMenu, DamagedRowsAreReportedNotRead)
{
    QStringList erreurs;
    const auto lignes = PostMenuDonnees::LireDispositions(
        QStringLiteral("# comment\n78\t\t1\t2\t\tS\t0\nabc\tR\t1\t2\t\t\t0\n83\tR\t2\n\n86\tR\tx\t7\t\tZ\t4\n"),
        &erreurs);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].commande, 78);
    EXPECT_EQ(erreurs, QStringList({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6")}));
    std::mt19937 alea(11);
    for (int essai = 0; essai < 200; ++essai) {
        QString texte;
        for (int k = 0; k < 80; ++k) texte += QChar(char16_t(alea() % 0x80));
        PostMenuDonnees::LireDispositions(texte);
        PostMenuDonnees::LirePresentations(texte);
    }
}

// ---- Opening ----

TEST_F(DialogueParametres, NatalChartOpensWithItsCaptionFullPageAndOneAspectChoice)
{
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_EQ(m.Caption, Ressources::Texte(4932) + QStringLiteral(" : Thème Natal"));
    EXPECT_EQ(m.IndexPresentationChoisie(), 0);
    EXPECT_TRUE(m.CadPres.Visible);
    EXPECT_TRUE(m.ChxAsp[0].Visible);
    for (int i = 1; i < 7; ++i) EXPECT_FALSE(m.ChxAsp[size_t(i)].Visible) << i;
    EXPECT_EQ(m.MasqueAspects, QStringLiteral("1      "));
    EXPECT_TRUE(m.AvecSysMais);
    EXPECT_FALSE(ChargementEnCours);
    EXPECT_TRUE(DialogueParametresOuvert);
    m.Fermer(false);
    EXPECT_FALSE(DialogueParametresOuvert);
}

TEST_F(DialogueParametres, TheSinglePairOfAOneLevelCommandIsNamedLikeItsLevels)
{
    // The frame of the aspect pairs shows its one designed choice for these commands: the frame
    // and the choice carry the names of the pair, never an empty caption.
    struct Cas { int16_t commande; int32_t niveau; };
    for (const Cas c : {Cas{78, 2203}, Cas{256, 1347}, Cas{406, 1350}, Cas{458, 2203}}) {
        SCOPED_TRACE(c.commande);
        CommandePrecedente = CommandeCourante = CommandeCarte = c.commande;
        ModelePostMenu m;
        m.Ouvrir();
        EXPECT_TRUE(m.CadAsp.Visible);
        EXPECT_EQ(m.CadAsp.Caption, Ressources::Texte(3568) + SuffixeLibelle);
        EXPECT_TRUE(m.ChxAsp[0].Visible);
        EXPECT_TRUE(m.ChxAsp[0].Valeur);
        const QString nom = Ressources::Texte(c.niveau);
        EXPECT_EQ(m.ChxAsp[0].Caption, nom + QStringLiteral(" && ") + nom);
        for (int i = 1; i < 7; ++i) EXPECT_FALSE(m.ChxAsp[size_t(i)].Visible) << i;
        m.Fermer(false);
    }
}

TEST_F(DialogueParametres, FrameCaptionsEndAsTheInterfaceLanguageWrites)
{
    ModelePostMenu francais;
    francais.Ouvrir();
    EXPECT_EQ(francais.CadPres.Caption, Ressources::Texte(1880) + QStringLiteral(" :"));
    francais.Fermer(false);
    // English writes the colon right after the caption; the test ends in English.
    LangueChargee anglais(2, QStringLiteral("US"));
    ASSERT_TRUE(anglais.charge());
    // Cancel gave the chart window its command back: the natal chart is asked again.
    CommandePrecedente = CommandeCourante = CommandeCarte = 78;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_EQ(m.CadPres.Caption, Ressources::Texte(1880) + QStringLiteral(":"));
    EXPECT_EQ(m.CadAsp.Caption, Ressources::Texte(3568) + QStringLiteral(":"));
    EXPECT_FALSE(m.CadAsp.Caption.contains(QStringLiteral("  :")));
    m.Fermer(false);
}

TEST_F(DialogueParametres, PointsThatNoListOffersAreClearedAtOpening)
{
    const QString ordre = OrdrePointsListe;
    const auto chaines = OptStr;
    // Points 0 to 9 and 12 are offered, and the two external points 24 and 25; 10, 11 and the
    // others are not.
    OrdrePointsListe = QStringLiteral("00010203040506070809") + QStringLiteral("12");
    struct Cas { int k; int point; QChar avant; QChar apres; };
    const Cas cas[] = {
        {10, 0, u'1', u'1'},  {10, 12, u'2', u'2'}, {10, 10, u'1', u'0'}, {10, 17, u'2', u'0'},
        {11, 11, u'1', u'0'}, {11, 3, u'2', u'2'},  {20, 46, u'1', u'0'}, {20, 9, u'1', u'1'},
        {20, 24, u'1', u'1'}, {11, 25, u'2', u'2'},
        // Points already hidden keep their mark.
        {10, 23, u'9', u'9'}, {11, 40, u'0', u'0'},
    };
    for (const int k : {10, 11, 20}) OptStr[size_t(k)] = QString(47, u'0');
    for (const Cas& c : cas) OptStr[size_t(c.k)][c.point] = c.avant;
    ModelePostMenu m;
    m.Ouvrir();
    for (const Cas& c : cas) EXPECT_EQ(OptStr[size_t(c.k)][c.point], c.apres) << c.k << " " << c.point;
    m.Fermer(false);
    // Without any offered point (the program's point order not set) nothing is cleared.
    OrdrePointsListe.clear();
    OptStr[10] = QString(47, u'1');
    PostMenu::RetirerPointsIndisponibles();
    EXPECT_EQ(OptStr[10], QString(47, u'1'));
    OrdrePointsListe = ordre;
    OptStr = chaines;
}

TEST_F(DialogueParametres, OptionsMenuEntriesWhoseDialogCannotBeShownAreDisabled)
{
    ServicesParametres.DialogueOptionsDisponible = [](int16_t d) { return d == 261 || d == 500; };
    ModelePostMenu m;
    m.Ouvrir();
    for (const Controle& e : m.MenOpt) {
        const int d = e.TagValeur();
        EXPECT_EQ(e.Enabled, d == 261 || d == 500) << d;
    }
    // A disabled entry leaves the dialog open; an enabled one closes it as OK and names its dialog.
    m.MenOpt_Click(0);
    EXPECT_TRUE(m.Visible());
    m.MenOpt_Click(2);
    EXPECT_FALSE(m.Visible());
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 261);
}

TEST_F(DialogueParametres, DamagedRememberedChoicesAndOptionsNeverTickAMissingItem)
{
    // The remembered parameters (MemoMenu.dat, 600 records of ten 16-bit values) and the option
    // slots the opening reads hold values far out of range: every command still opens with at
    // most one ticked item in each choice group, an item that exists, and OK applies them.
    const int16_t emplacements[] = {1,   3,   12,  19,  20,  27,  37,  49,  59,  94,  100, 104, 116, 135, 142, 146, 156,
                                   159, 160, 167, 169, 178, 190, 191, 195, 196, 198, 206, 221, 228, 238, 247, 251, 255,
                                   257, 261, 263, 264, 268, 269, 270, 271, 275, 281, 288, 289, 290, 299};
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    auto unCoche = [](const auto& groupe, const char* nom) {
        int coches = 0;
        for (const Controle& c : groupe)
            if (c.Valeur) {
                ++coches;
                EXPECT_TRUE(c.Existe) << nom;
            }
        EXPECT_LE(coches, 1) << nom;
    };
    auto dansLaListe = [](const Controle& l, const char* nom) {
        EXPECT_GE(l.ListIndex, -1) << nom;
        EXPECT_LT(l.ListIndex, int(l.Elements.size())) << nom;
    };
    // An odd command finds its values at the top of the range, an even one at the bottom.
    auto valeur = [](int commande) { return commande % 2 ? int16_t(32767) : int16_t(-32768); };
    QFile memo(DossierDocuments + QStringLiteral("Velmor_Dat/MemoMenu.dat"));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    for (int r = 0; r < 600; ++r) {
        const int16_t v = valeur(r + 1);
        const char octets[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
        for (int k = 0; k < 10; ++k) memo.write(octets, 2);
    }
    memo.close();
    for (const DispositionCommande& d : PostMenuDonnees::Dispositions()) {
        // The returns and the trutine compute charts: their ranges are tested with them.
        if (d.disposition == u"R" || d.commande == 376) continue;
        const int16_t v = valeur(d.commande);
        SCOPED_TRACE(QStringLiteral("command %1, value %2").arg(d.commande).arg(v).toStdString());
        for (const int16_t k : emplacements) OptInt[size_t(k)] = v;
        OptInt[6] = 0;
        RegletteChoisie = v;
        CommandePrecedente = CommandeCourante = CommandeCarte = d.commande;
        ModelePostMenu m;
        m.Ouvrir();
        unCoche(m.ChxAff, "ChxAff");
        unCoche(m.Fct3, "Fct3");
        unCoche(m.ChxFirst, "ChxFirst");
        unCoche(m.Chx2, "Chx2");
        unCoche(m.ChxFeDessin, "ChxFeDessin");
        unCoche(m.ChxAsp, "ChxAsp");
        unCoche(m.ChxReglette, "ChxReglette");
        unCoche(m.ChxHarmo, "ChxHarmo");
        unCoche(m.ChxDir1, "ChxDir1");
        for (const Controle* l : {&m.ComLieu, &m.ComLieuLocal[0], &m.ComLieuLocal[1], &m.ComLieuLocal[2],
                                  &m.ComGeodesique, &m.ComDC, &m.ComWitte, &m.ComOptGo})
            dansLaListe(*l, "list");
        m.TxtAge.Texte = QStringLiteral("30");
        m.TxtTxt.Texte = QStringLiteral("12");
        m.Fermer(true);
        EXPECT_GE(ChoixPresentation, -1);
        EXPECT_LE(ChoixPresentation, 8);
        EXPECT_GE(AspectsChoisis, 0);
        EXPECT_LE(AspectsChoisis, 6);
        EXPECT_GE(TypeReglette, 0);
        EXPECT_LE(TypeReglette, 4);
    }
}

// The divisional chart chosen in the dialog is the chart's one divisional factor: the calculation,
// the wheel and the choice of the drawing's rings read the value OK gave it.
TEST_F(DialogueParametres, TheDivisionalChartChosenIsTheFactorTheChartIsDrawnWith)
{
    int trouves = 0;
    for (const DispositionCommande& d : PostMenuDonnees::Dispositions()) {
        if (d.disposition == u"R" || d.commande == 376) continue;
        CommandePrecedente = CommandeCourante = CommandeCarte = d.commande;
        FacteurDivisionnel = 0;
        ModelePostMenu m;
        m.Ouvrir();
        int navamsa = -1;
        for (size_t i = 0; i < m.ComDC.Donnees.size(); ++i)
            if (m.ComDC.Donnees[i] == 9) navamsa = int(i);
        if (!m.VisCadDC || navamsa < 0) {
            m.Fermer(false);
            continue;
        }
        SCOPED_TRACE(QStringLiteral("command %1").arg(d.commande).toStdString());
        ++trouves;
        m.ComDC.ListIndex = navamsa;
        m.Fermer(true);
        EXPECT_EQ(OptInt[207], 9);
        EXPECT_EQ(FacteurDivisionnel, 9.0f);
    }
    EXPECT_GT(trouves, 0) << "no command offers the divisional charts";
    FacteurDivisionnel = 0;
}

TEST_F(DialogueParametres, TransitSpanAtZeroOpensWithThirtyDays)
{
    CommandePrecedente = CommandeCourante = CommandeCarte = 74;
    OptInt[169] = 0;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_TRUE(m.VisCadAge);
    EXPECT_EQ(m.TxtAge.Texte, QStringLiteral("30"));
    EXPECT_EQ(OptInt[169], 30);
    EXPECT_TRUE(m.ChkMais2.Visible);
    m.Fermer(false);
}

TEST_F(DialogueParametres, ACommandWithoutLayoutShowsNoEmptyMessage)
{
    CommandePrecedente = CommandeCourante = CommandeCarte = 296;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(m.ModeAspects, 0);
    m.Fermer(false);
}

TEST_F(DialogueParametres, TrutineOnALowScreenTicksOnlyAnItemThatExists)
{
    struct Cas { double hauteurEcran; int16_t retenu; int places; int coche; };
    // 55 % of the screen height limits the items (270 twips apart from 280); the remembered
    // candidate is ticked when it was placed, else the first item.
    for (const Cas c : {Cas{1000, 3, 1, 0}, Cas{3000, 4, 6, 4}, Cas{3000, 9, 6, 3}, Cas{15360, 15, 22, 15}}) {
        CommandePrecedente = CommandeCourante = CommandeCarte = 376;
        OptInt[59] = c.retenu;
        ServicesParametres.HauteurEcran = [c] { return c.hauteurEcran; };
        ModelePostMenu m;
        m.Ouvrir();
        EXPECT_EQ(m.Cad2.TagValeur(), c.places) << c.hauteurEcran;
        EXPECT_EQ(int(m.Chx2.size()), c.places);
        int coche = -1;
        for (size_t k = 0; k < m.Chx2.size(); ++k)
            if (m.Chx2[k].Valeur) coche = int(k);
        EXPECT_EQ(coche, c.coche) << c.hauteurEcran << " " << c.retenu;
        m.Fermer(false);
    }
}

// ---- Date buttons, places, visibility and handlers ----

TEST_F(DialogueParametres, DateButtonsCopyMirrorAndSynchroniseTheLevels)
{
    // A two-level command with a third chart: slot 0 the natal chart, slot 1 the second chart,
    // slot 3 the third level's.
    const auto jours = JourJulienSlot;
    const auto villes = VilleSlot;
    const auto sansHeure = SansHeureSlot;
    const auto choixLieux = ChoixLieuSlot;
    struct Cas { const char* bouton; double j1; double j3; const char* ville1; const char* ville3; };
    // Natal moment N = 1000.25, slot 1 N + 300.5, slot 3 2000.5.
    const Cas cas[] = {
        {"-2", 1300.75, 2 * 1000.25 - 1300.75, "Lyon", "Lyon"},  // slot 3 mirrors slot 1 about N
        {"2", 1300.75, 1300.75, "Lyon", "Lyon"},                  // slot 3 takes slot 1
        {"3", 2000.5, 2000.5, "Nice", "Nice"},                    // slot 1 takes slot 3
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        CommandePrecedente = CommandeCourante = CommandeCarte = 71;
        JourJulienSlot = {1000.25, 1300.75, 1300.75, 2000.5};
        VilleSlot = {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Lyon"), QStringLiteral("Nice")};
        ModelePostMenu m;
        m.Ouvrir();
        // No place substitution: each slot keeps its own place.
        ChoixLieuSlot = {0, 0, 0, 0};
        const QString b = QString::fromLatin1(c.bouton);
        m.CmdCopier_Click(b == u"-2" ? 3 : b == u"2" ? 2 : 1);
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], c.j1);
        EXPECT_DOUBLE_EQ(JourJulienSlot[3], c.j3);
        EXPECT_EQ(VilleSlot[1], QString::fromLatin1(c.ville1));
        EXPECT_EQ(VilleSlot[3], QString::fromLatin1(c.ville3));
        EXPECT_DOUBLE_EQ(JourJulienSlot[0], 1000.25);
        m.Fermer(false);
    }
    // "h": slot 1 keeps its calendar day (day numbers count from noon) and takes the natal time
    // of day and no-hour flag.
    ASTHEME::PreterSlotsCalcules();
    CommandePrecedente = CommandeCourante = CommandeCarte = 71;
    JourJulienSlot = {1000.25, 1300.75, 1300.75, 2000.5};
    SansHeureSlot = {1, 0, 0, 0};
    HeureSynchronisee = false;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_TRUE(m.CmdIniHeure.Visible);
    m.CmdIniHeure_Click();
    EXPECT_DOUBLE_EQ(JourJulienSlot[1], 1301.25);
    EXPECT_EQ(SansHeureSlot[1], 1);
    EXPECT_TRUE(HeureSynchronisee);
    EXPECT_DOUBLE_EQ(JourJulienEntre[1], -2451545.0);
    m.Fermer(false);
    JourJulienSlot = jours;
    VilleSlot = villes;
    SansHeureSlot = sansHeure;
    ChoixLieuSlot = choixLieux;
}

TEST_F(DialogueParametres, SecondPlaceOfAReturnIsTheNatalOrTheSecondChartsPlace)
{
    const auto villes = VilleSlot;
    const auto lieux = ChoixLieuxNiveaux;
    const auto choix = ChoixLieuSlot;
    struct Cas { bool natal; int16_t choixLieu; const char* ville2; };
    for (const Cas c : {Cas{true, 1, "Paris"}, Cas{false, 0, "Lyon"}}) {
        SCOPED_TRACE(c.natal);
        CommandePrecedente = CommandeCourante = CommandeCarte = 399;
        VilleSlot = {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Rome"), QStringLiteral("Nice")};
        ChoixLieuxNiveaux = {-1, -1, -1, -1};
        ChoixLieuSlot = {0, 0, 0, 0};
        ModelePostMenu m;
        m.Ouvrir();
        // Opened for the first time: "Lieu Révolution = Lieu Natal", unticked.
        EXPECT_TRUE(m.ChkLieu2.Visible);
        EXPECT_EQ(m.ChkLieu2.Caption, Ressources::Texte(3558));
        EXPECT_FALSE(m.ChkLieu2.Valeur);
        m.ChkLieu2.Valeur = c.natal;
        m.ChkLieu2_Click();
        m.Fermer(true);
        EXPECT_EQ(VilleSlot[2], QString::fromLatin1(c.ville2));
        // The choice is the command's remembered one and the one the chart entry reads.
        EXPECT_EQ(ChoixLieuxNiveaux[1], c.choixLieu);
        EXPECT_EQ(ChoixLieuxNiveaux[2], c.choixLieu);
        EXPECT_EQ(ChoixLieuSlot[1], c.choixLieu);
        EXPECT_EQ(ChoixLieuSlot[2], c.choixLieu);
    }
    // A directions command offers the natal place, ticked, and the second chart's place.
    CommandePrecedente = CommandeCourante = CommandeCarte = 66;
    ChoixLieuxNiveaux = {-1, -1, -1, -1};
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_TRUE(m.ChxLieu2[0].Visible);
    EXPECT_TRUE(m.ChxLieu2[0].Valeur);
    EXPECT_FALSE(m.ChxLieu2[1].Valeur);
    m.Fermer(false);
    VilleSlot = villes;
    ChoixLieuxNiveaux = lieux;
    ChoixLieuSlot = choix;
}

// A command whose second place is fixed (transits, comparison, horary chart) reads no choice
// back: after OK the second and derived slots carry no substitution (choice 0) and the derived
// chart stands at the place entered for the second chart, whatever was remembered before.
TEST_F(DialogueParametres, AFixedSecondPlaceGivesTheDerivedChartTheSecondChartsPlace)
{
    const auto villes = VilleSlot;
    const auto lieux = ChoixLieuxNiveaux;
    const auto choix = ChoixLieuSlot;
    for (const int16_t commande : {int16_t(74), int16_t(85), int16_t(339)}) {
        SCOPED_TRACE(commande);
        CommandePrecedente = CommandeCourante = CommandeCarte = commande;
        VilleSlot = {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Rome"), QStringLiteral("Nice")};
        ChoixLieuxNiveaux = {-1, 1, 1, -1};
        ChoixLieuSlot = {0, 1, 1, 0};
        ModelePostMenu m;
        m.Ouvrir();
        m.Fermer(true);
        EXPECT_EQ(ChoixLieuxNiveaux[1], 0);
        EXPECT_EQ(ChoixLieuxNiveaux[2], 0);
        EXPECT_EQ(ChoixLieuSlot[1], 0);
        EXPECT_EQ(ChoixLieuSlot[2], 0);
        EXPECT_EQ(VilleSlot[2], VilleSlot[1]);
    }
    VilleSlot = villes;
    ChoixLieuxNiveaux = lieux;
    ChoixLieuSlot = choix;
}

TEST_F(DialogueParametres, ADialDrawingTypeHidesHousesAndAspectPairsAndOffersThreeTowns)
{
    CommandePrecedente = CommandeCourante = CommandeCarte = 74;
    OptInt[263] = 1;   // the drawing types are shown
    OptInt[261] = 1;   // and the specific house system
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.VisCadFeDessin);
    EXPECT_TRUE(m.CadWitte.Visible);
    EXPECT_TRUE(m.ChkSysMais.Enabled);
    EXPECT_TRUE(m.CadAsp.Visible && m.CadAsp.Enabled);
    auto choisir = [&m](int16_t type) {
        for (size_t i = 0; i < m.ChxFeDessin.size(); ++i)
            if (m.ChxFeDessin[i].Existe && m.ChxFeDessin[i].TagValeur() == type) {
                for (auto& c : m.ChxFeDessin) c.Valeur = false;
                m.ChxFeDessin[i].Valeur = true;
                m.ChxFeDessin_Click(int(i));
                return true;
            }
        return false;
    };
    int16_t cadran = -1;
    for (const int16_t t : {12, 13, 14, 16})
        if (cadran < 0 && choisir(t)) cadran = t;
    ASSERT_GE(cadran, 0);
    EXPECT_FALSE(m.CadWitte.Visible);
    EXPECT_FALSE(m.ChkSysMais.Enabled);
    EXPECT_FALSE(m.CadAsp.Visible && m.CadAsp.Enabled);
    EXPECT_TRUE(m.ComLieuLocal[1].Visible);
    EXPECT_TRUE(m.ComLieuLocal[2].Visible);
    EXPECT_EQ(m.SujetAide(), 415);
    // Type 15 hides the house-system box whatever the command offers.
    ASSERT_TRUE(choisir(15));
    EXPECT_FALSE(m.ChkSysMais.Visible);
    EXPECT_FALSE(m.CadWitte.Visible);
    m.Fermer(false);
}

TEST_F(DialogueParametres, ASpanAboveSeventyFiveDaysDisablesTheMoonOfTheTransits)
{
    const auto chaines = OptStr;
    CommandePrecedente = CommandeCourante = CommandeCarte = 74;
    OptInt[190] = 1;   // the planets' movement is shown
    OptStr[11] = QString(47, u'0');
    OptStr[11][0] = OptStr[11][1] = OptStr[11][4] = u'2';
    OptStr[7] = QString(47, u'2');
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.VisCadPla);
    const Controle* lune = nullptr;
    for (const Controle& c : m.ChkPla)
        if (c.Existe && !c.Tag.isEmpty() && c.TagValeur() == 1) lune = &c;
    ASSERT_NE(lune, nullptr);
    EXPECT_EQ(m.CadPla.TagValeur(), 3);
    struct Cas { const char* jours; bool lunePossible; };
    for (const Cas c : {Cas{"75", true}, Cas{"76", false}, Cas{"30", true}}) {
        m.TxtAge.Texte = QString::fromLatin1(c.jours);
        m.TxtAge_Change();
        EXPECT_EQ(lune->Enabled, c.lunePossible) << c.jours;
        EXPECT_TRUE(m.ChkPla[0].Enabled) << c.jours;
    }
    m.Fermer(false);
    OptStr = chaines;
}

TEST_F(DialogueParametres, AQuestionLongerThanItsLimitIsCutAfterAMessage)
{
    CommandePrecedente = CommandeCourante = CommandeCarte = 339;
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.VisCadHor);
    struct Cas { int longueur; int reste; int messages; };
    for (const Cas c : {Cas{120, 120, 0}, Cas{121, 120, 1}, Cas{300, 120, 1}}) {
        m_messages.clear();
        m.TxtHor.Texte = QString(c.longueur, u'q');
        m.LimiterLongueurTexte(m.TxtHor);
        EXPECT_EQ(m.TxtHor.Texte.size(), c.reste) << c.longueur;
        ASSERT_EQ(m_messages.size(), c.messages) << c.longueur;
        if (c.messages) {
            EXPECT_EQ(m_messages[0], QString(Ressources::Texte(3314)).replace(u'|', QStringLiteral("120")));
        }
    }
    m.Fermer(false);
}

// ---- Three-column layout ----

TEST_F(DialogueParametres, ColumnsOfTheDesignedDataBlock)
{
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_EQ(m.CadDonnees.Width, 11415);
    EXPECT_FLOAT_EQ(m.EcartColonnes, 107.5f);
    EXPECT_EQ(m.L2, 3798);
    EXPECT_EQ(m.L3, 7706);
    // The buttons fill column 3: the first at its left, the last ending at its right.
    EXPECT_EQ(m.CmdOP[0].Left, 7706);
    EXPECT_EQ(m.CmdOP[2].Left + m.CmdOP[2].Width, 7706 + 3800);
    // The form is the tallest column + 800: the running top of a column ends 100 below a frame,
    // 70 below a check box, 40 below a check box heading a frame, 200 below the buttons.
    struct Place { const Controle* c; int32_t ecart; };
    int32_t plusBas = 0;
    for (const Place p : {Place{&m.NewFen, 70}, Place{&m.CadPres, 100}, Place{&m.ChkFeDessin, 40},
                          Place{&m.CadFeDessin, 100}, Place{&m.ChkSysMais, 40}, Place{&m.CadWitte, 100},
                          Place{&m.CadAsp, 100}, Place{&m.ChkAffReglette, 40}, Place{&m.CadReglette, 100},
                          Place{&m.CadLieuLocal, 100}, Place{&m.CadDC, 100}, Place{&m.Chk3, 70},
                          Place{&m.CmdOP[0], 200}}) {
        if (p.c->Visible) plusBas = std::max(plusBas, p.c->Top + p.c->Height + p.ecart);
    }
    EXPECT_EQ(m.HauteurForm, plusBas + 800);
    m.Fermer(false);
}

TEST_F(DialogueParametres, WiderDataBlockMovesColumnsTwoAndThree)
{
    ModelePostMenu m;
    m.Ouvrir();
    m.CadDonnees.Width = 12000;
    m.DisposerCadres();
    EXPECT_FLOAT_EQ(m.EcartColonnes, 400.0f);
    EXPECT_EQ(m.L2, 4090);
    EXPECT_EQ(m.L3, 8290);
    EXPECT_EQ(m.CmdOP[0].Left, 8290);
    m.Fermer(false);
}

// ---- OK and Cancel ----

TEST_F(DialogueParametres, OkOnTransitsWithoutTransitHousesWritesOptionSlotAndFile)
{
    CommandePrecedente = CommandeCourante = CommandeCarte = 74;
    OptInt[275] = 0;
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.ChkMais2.Valeur);
    m.ChkMais2.Valeur = false;
    m.Fermer(true);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(OptInt[275], 1);
    EXPECT_EQ(SystemeMaisonsSlot[2], -6);
    const QString chemin = m_dossier.path() + QStringLiteral("/Options.dat");
    ASSERT_TRUE(QFile::exists(chemin));
    OptInt[275] = 0;
    OPNEW::LireEcrireFichierOptions(0, chemin, false);
    EXPECT_EQ(OptInt[275], 1);
}

TEST_F(DialogueParametres, TransitSpanOutsideOneTo32000IsRefusedWithAMessage)
{
    struct Cas { const char* texte; int16_t attendu; bool message; };
    for (const Cas c : {Cas{"45", 45, false}, Cas{"-5", 30, true}, Cas{"abc", 30, true}, Cas{"0", 30, true},
                        Cas{"32000", 32000, false}, Cas{"32001", 30, true}}) {
        CommandePrecedente = CommandeCourante = CommandeCarte = 74;
        OptInt[169] = 30;
        m_messages.clear();
        ModelePostMenu m;
        m.Ouvrir();
        m.TxtAge.Texte = QString::fromLatin1(c.texte);
        m.Fermer(true);
        EXPECT_EQ(OptInt[169], c.attendu) << c.texte;
        EXPECT_EQ(!m_messages.isEmpty(), c.message) << c.texte;
    }
}

// The fixed Ascendant opens on the remembered choice: "Votre valeur" with its box enabled and the
// remembered house method ticked (the first one when none has its number), or a house (stored as
// its item's Tag plus one) with the box disabled and the method of houses (-7) ticked alone
// enabled. Texts: langlib/texts/FR.txt (1434 "Maison", 4676, 4192, 3073).
TEST_F(DialogueParametres, TheFixedAscendantOpensOnTheRememberedChoiceAndHouseMethod)
{
    struct Cas {
        int16_t choix, methode;
        const char *coche, *tag;
        bool boite;
        int methodeCochee, indexChoix;
    };
    const Cas cas[] = {
        {0, 9, "Votre valeur", "-1", true, 2, 2},
        {0, 3, "Votre valeur", "-1", true, 0, 0},   // no method numbered 3: the first one
        {210, 9, "Maison 3", "209", false, 4, 2},
        {218, 3, "Maison 11", "217", false, 4, 0},
        {211, -7, "Maison 4", "210", false, 4, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.choix) + " " + std::to_string(c.methode));
        CommandePrecedente = CommandeCourante = CommandeCarte = 453;
        OptInt[206] = c.choix;
        OptInt[198] = c.methode;
        ModelePostMenu m;
        m.Ouvrir();
        QStringList coches;
        for (const auto& x : m.Chx2)
            if (x.Valeur) coches << x.Caption + u'/' + x.Tag;
        EXPECT_EQ(coches, QStringList{QString::fromUtf8(c.coche) + u'/' + QString::fromUtf8(c.tag)});
        EXPECT_EQ(m.TxtTxt.Enabled, c.boite);
        EXPECT_EQ(m.CadTxt.Caption, QStringLiteral("Ascendant fixé Votre valeur (en °°°.''  de 0 à 360) : "));
        QList<int> methodes, actives;
        for (int k = 0; k < 5; ++k) {
            if (m.ChxFirst[size_t(k)].Valeur) methodes << k;
            if (m.ChxFirst[size_t(k)].Enabled) actives << k;
        }
        EXPECT_EQ(methodes, QList<int>{c.methodeCochee});
        EXPECT_EQ(actives, c.boite ? (QList<int>{0, 1, 2, 3}) : (QList<int>{4}));
        EXPECT_EQ(m.IndexChoixFirst, c.indexChoix);
        m.Fermer(false);
    }
}

TEST_F(DialogueParametres, FixedAscendantOutsideZeroTo360IsRefusedWithAMessage)
{
    struct Cas { const char* texte; float attendu; bool message; };
    for (const Cas c : {Cas{"12.30", 12.5f, false}, Cas{"0", 0.0f, false}, Cas{"359.30", 359.5f, false},
                        Cas{"400", 7.0f, true}, Cas{"-1", 7.0f, true}, Cas{"abc", 7.0f, true}}) {
        CommandePrecedente = CommandeCourante = CommandeCarte = 453;
        OptSimple[5] = 7.0f;
        m_messages.clear();
        ModelePostMenu m;
        m.Ouvrir();
        m.TxtTxt.Texte = QString::fromLatin1(c.texte);
        m.Fermer(true);
        EXPECT_NEAR(OptSimple[5], c.attendu, 1e-4) << c.texte;
        EXPECT_EQ(!m_messages.isEmpty(), c.message) << c.texte;
    }
}

// The specific house system: the list of the frame offers every system the calculation computes,
// by the names of the house-system texts, and OK gives the chosen one to the charts of the
// command and keeps it in the options for the next opening.
TEST_F(DialogueParametres, TheHouseSystemListOffersEveryComputedSystemAndOkGivesItToTheCharts)
{
    const QStringList systemes = {
        QStringLiteral("Placidus"), QStringLiteral("Campanus"), QStringLiteral("Régiomontanus"), QStringLiteral("Koch"),
        QStringLiteral("Topocentrique"), QStringLiteral("Alcabitius"), QStringLiteral("Equ. Porphyre"),
        QStringLiteral("Hindou Inégal"), QStringLiteral("Semi-Egal"), QStringLiteral("Maison=Signe"),
        QStringLiteral("Egales Asc=début M1"), QStringLiteral("Egales Asc=milieu M1"),
        QStringLiteral("Egales MC=début M10"), QStringLiteral("Egales MC=milieu M10"),
        QStringLiteral("Méridien MC=milieu M10"), QStringLiteral("Méridien MC=début M10"), QStringLiteral("Morinus"),
        QStringLiteral("Dominion"), QStringLiteral("Asc-MC")};
    // Without the reference point of the Uranian systems (a start-up run earlier in the process
    // installs it): they are not offered.
    const SphereLocale::Services avant = SphereLocale::Interne::ServicesInstalles();
    SphereLocale::Services sansReference = avant;
    sansReference.AngleReferenceDial = nullptr;
    SphereLocale::InstallerServices(sansReference);
    struct Remise {
        const SphereLocale::Services& s;
        ~Remise() { SphereLocale::InstallerServices(s); }
    } remise{avant};
    OptInt[1] = 0;
    OptInt[71] = 0;
    OptInt[261] = 1;
    OptInt[241] = 1;   // Koch, chosen at an earlier opening
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.VisCadWitte);
    EXPECT_TRUE(m.CadWitte.Visible);
    EXPECT_TRUE(m.ComWitte.Visible);
    EXPECT_EQ(m.ChkSysMais.Caption, QStringLiteral("Système de domification spécifique..."));
    EXPECT_EQ(m.CadWitte.Caption, QStringLiteral("Système de domification :"));
    EXPECT_EQ(m.ComWitte.Elements, systemes);
    ASSERT_EQ(m.ComWitte.ListIndex, systemes.indexOf(QStringLiteral("Koch")));
    // The frame holds its list and stays inside column 3.
    EXPECT_GE(m.CadWitte.Height, m.ComWitte.Top + m.ComWitte.Height);
    EXPECT_LE(m.ComWitte.Left + m.ComWitte.Width, m.CadWitte.Width);

    m.ComWitte.ListIndex = int32_t(systemes.indexOf(QStringLiteral("Egales Asc=début M1")));
    m.Fermer(true);
    EXPECT_EQ(SystemeMaisonsChoisi, 5);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SystemeMaisonsSlot[size_t(s)], 5) << s;
    EXPECT_EQ(OptInt[241], 5);
    EXPECT_EQ(OptInt[261], 1);
    // Written into the options file with the other choices.
    OptInt[241] = OptInt[261] = 0;
    OPNEW::LireEcrireFichierOptions(0, m_dossier.path() + QStringLiteral("/Options.dat"), false);
    EXPECT_EQ(OptInt[241], 5);
    EXPECT_EQ(OptInt[261], 1);

    // Without the box the charts take the default system; the remembered choice stays.
    ModelePostMenu sans;
    sans.Ouvrir();
    EXPECT_EQ(sans.ComWitte.ListIndex, systemes.indexOf(QStringLiteral("Egales Asc=début M1")));
    sans.ChkSysMais.Valeur = false;
    sans.ChkSysMais_Click();
    EXPECT_FALSE(sans.CadWitte.Visible);
    sans.Fermer(true);
    EXPECT_EQ(SystemeMaisonsChoisi, 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SystemeMaisonsSlot[size_t(s)], 0) << s;
    EXPECT_EQ(OptInt[241], 5);
    EXPECT_EQ(OptInt[261], 0);
}

// The Uranian systems count their houses from the reference point of a dial, which the Uranian
// techniques give the calculation: without it they are not offered, and a Uranian system kept from
// before opens the list on the default system.
TEST_F(DialogueParametres, TheUranianHouseSystemsAreOfferedOnceTheirReferencePointIsThere)
{
    const SphereLocale::Services avant = SphereLocale::Interne::ServicesInstalles();
    OptInt[1] = 2;     // Regiomontanus
    OptInt[71] = 0;
    OptInt[261] = 1;
    OptInt[241] = 103;
    SphereLocale::Services sansReference = avant;
    sansReference.AngleReferenceDial = nullptr;
    SphereLocale::InstallerServices(sansReference);
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_EQ(m.ComWitte.Elements.size(), 19);
    for (const QString& e : m.ComWitte.Elements) EXPECT_FALSE(e.startsWith(QStringLiteral("Witte"))) << qPrintable(e);
    ASSERT_GE(m.ComWitte.ListIndex, 0);
    EXPECT_EQ(m.ComWitte.Elements[m.ComWitte.ListIndex], QStringLiteral("Régiomontanus"));
    m.Fermer(false);

    SphereLocale::Services avecReference = avant;
    avecReference.AngleReferenceDial = [](int16_t, int16_t, double& b) { b = 0; return 0.0; };
    SphereLocale::InstallerServices(avecReference);
    CommandePrecedente = CommandeCourante = CommandeCarte = 78;
    ModelePostMenu u;
    u.Ouvrir();
    ASSERT_EQ(u.ComWitte.Elements.size(), 26);
    EXPECT_EQ(u.ComWitte.Elements[19], QStringLiteral("Witte Medium Coeli"));
    EXPECT_EQ(u.ComWitte.Donnees[25], 106);
    EXPECT_EQ(u.ComWitte.Donnees[size_t(u.ComWitte.ListIndex)], 103);
    // OK imposes the Uranian system on the chart; a later ordinary system lifts it.
    u.Fermer(true);
    EXPECT_EQ(SystemeMaisonsChoisi, 103);
    EXPECT_EQ(SystemeMaisonsImpose, 103);
    CommandePrecedente = CommandeCourante = CommandeCarte = 78;
    ModelePostMenu o;
    o.Ouvrir();
    o.ComWitte.ListIndex = 0;
    o.Fermer(true);
    EXPECT_EQ(SystemeMaisonsChoisi, 0);
    EXPECT_EQ(SystemeMaisonsImpose, 0);
    SphereLocale::InstallerServices(avant);
}

TEST_F(DialogueParametres, CancelRestoresTheOptionsButKeepsTheExternalPositions)
{
    OptInt[27] = 2;
    OptInt[169] = 44;
    OptReel[110] = 1.5;
    OptStr[4] = QStringLiteral("avant");
    ModelePostMenu m;
    m.Ouvrir();
    OptInt[27] = 0;
    OptInt[169] = 12;
    OptReel[110] = 123.25;
    OptStr[4] = QStringLiteral("pendant");
    m.Fermer(false);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(OptInt[27], 2);
    EXPECT_EQ(OptInt[169], 44);
    EXPECT_DOUBLE_EQ(OptReel[110], 123.25);
    EXPECT_EQ(OptStr[4], QStringLiteral("pendant"));
}

// ---- Place lists ----

class ListesLieux : public DialogueParametres {
protected:
    void SetUp() override
    {
        DialogueParametres::SetUp();
        VilleSlot[1] = QStringLiteral("Ulm");
        ZoneSlot[1] = QStringLiteral("Bade");
        LongitudeLieuSlot[1] = 9.98f;
        LatitudeLieuSlot[1] = 48.4f;
        VilleSlot[3].clear();
        ZoneSlot[3].clear();
        for (int n = 30; n <= 39; ++n) Fichiers[size_t(n)].clear();
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Geo"));
        // No place-list file of the program's folder.
        DossierProgramme = m_dossier.path() + QStringLiteral("/programme/");
    }
    void EcrireFichierLieux(const QByteArray& contenu)
    {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Geo/World.geo"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
};

TEST_F(ListesLieux, DefaultEntriesAndRepeatedPlaceLines)
{
    EcrireFichierLieux("Paris\t2E20\t48N52\r\nParis\t2E20\t48N52\r\n\r\nLyon\t4E50\t45N45\r\n");
    ModelePostMenu m;
    Controle geo, local;
    m.RemplirListeLieux(geo, false, 3, true);
    m.RemplirListeLieux(local, false, 1, true);
    ASSERT_GE(geo.Elements.size(), 1);
    EXPECT_EQ(geo.Elements[0], Ressources::Texte(4556));
    EXPECT_EQ(local.Elements[0], Ressources::Texte(4463) + QStringLiteral(" #2"));
    EXPECT_TRUE(geo.Elements[1].startsWith(QStringLiteral("Ulm Bade (")));
    EXPECT_EQ(geo.Donnees[1], 1);
    // Slot 3 without town or region: its entry is the separators and its coordinates.
    EXPECT_TRUE(geo.Elements[2].startsWith(QStringLiteral("  ("))) << geo.Elements[2].toStdString();
    EXPECT_EQ(geo.Donnees[2], 2);
    // Both Paris lines appear; the empty line still counts for the positions.
    EXPECT_EQ(geo.Elements.count(QStringLiteral("Paris (2E20-48N52)")), 2);
    EXPECT_EQ(geo.Donnees.back(), 43);
}

// The place the user saved is written with commas (name, latitude, longitude): it is listed as the
// tab lines are, and chosen, it gives the second place its coordinates (Rome 41°54' N 12°30' E).
TEST_F(ListesLieux, PlaceLinesWithCommasAreListedAndReadLikeTabLines)
{
    EcrireFichierLieux("Paris\t2E20\t48N52\r\nsans lieu\r\nRome,41N5400,012E3000\r\n");
    ModelePostMenu m;
    Controle geo;
    m.RemplirListeLieux(geo, false, 3, true);
    const int rome = int(geo.Elements.indexOf(QStringLiteral("Rome (41N5400-012E3000)")));
    ASSERT_GE(rome, 0) << geo.Elements.join(u'|').toStdString();
    EXPECT_EQ(geo.Donnees[size_t(rome)], 42);   // the line without a place still counts
    EXPECT_EQ(geo.Elements.filter(QStringLiteral("sans lieu")).size(), 0);
    EXPECT_EQ(geo.Elements[rome - 1], QStringLiteral("Paris (2E20-48N52)"));
    ASSERT_TRUE(m.LireLieuCode(42));
    EXPECT_EQ(VilleSlot[1], QStringLiteral("Rome"));
    EXPECT_NEAR(LatitudeLieuSlot[1], 41.9f, 1e-5);
    EXPECT_NEAR(LongitudeLieuSlot[1], 12.5f, 1e-5);
    EXPECT_FALSE(m.LireLieuCode(41));
}

TEST_F(ListesLieux, RecentChartsWithoutTownOrRepeatedAreLeftOut)
{
    ModelePostMenu m;
    Controle boite;
    m.RemplirListeLieux(boite, false, 0, false);
    const QString slot1 = boite.Elements.value(0);
    ASSERT_FALSE(slot1.isEmpty());
    const int avant = boite.Elements.size();
    m.RemplirListeLieux(boite, false, 0, false);
    EXPECT_EQ(boite.Elements.size(), avant);
    EXPECT_EQ(boite.ListIndex, -1);
}

TEST_F(ListesLieux, KeepReselectsTheSlotPlace)
{
    ModelePostMenu m;
    Controle boite;
    m.RemplirListeLieux(boite, true, 0, false);
    ASSERT_GE(boite.Elements.size(), 1);
    EXPECT_EQ(boite.ListIndex, 0);
}

TEST_F(ListesLieux, RememberedPositionSelectsOnlyWithinTheList)
{
    EcrireFichierLieux("Lyon\t4E50\t45N45\n");
    ModelePostMenu m;
    struct Cas { int16_t position; int attendu; };
    for (const Cas c : {Cas{0, 0}, Cas{2, 2}, Cas{3, 3}, Cas{4, -1}, Cas{99, -1}, Cas{-4, -1}}) {
        LieuxLocaux[4] = c.position;
        Controle boite;
        m.RemplirListeLieux(boite, false, 0, true);
        ASSERT_EQ(boite.Elements.size(), 4);   // the default entry, slots 1 and 3, Lyon
        EXPECT_EQ(boite.ListIndex, c.attendu) << c.position;
    }
}

TEST_F(ListesLieux, DamagedPlaceFilesNeverBreakTheList)
{
    std::mt19937 alea(5);
    ModelePostMenu m;
    for (int essai = 0; essai < 100; ++essai) {
        QByteArray contenu;
        const int taille = int(alea() % 400);
        for (int k = 0; k < taille; ++k) contenu += char(alea() % 256);
        EcrireFichierLieux(contenu);
        Controle boite;
        m.RemplirListeLieux(boite, false, 3, true);
        EXPECT_GE(boite.Elements.size(), 3);
        EXPECT_EQ(boite.Elements.size(), int(boite.Donnees.size()));
    }
    QFile::remove(DossierDocuments + QStringLiteral("Velmor_Geo/World.geo"));
    Controle boite;
    m.RemplirListeLieux(boite, false, 3, true);
    EXPECT_EQ(boite.Elements.size(), 3);   // the default entry and the places of slots 1 and 3
}

}  // namespace

}  // namespace essai_parametres_dialogue
