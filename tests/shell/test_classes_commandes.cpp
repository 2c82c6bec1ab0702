// The command classes: what kind a command is, with the globals that narrow some classes.

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/TableCommandes.h"

#include <QFile>
#include <set>
#include <gtest/gtest.h>

namespace essai_classes_commandes {

namespace {

// Checks the predicates that tell what kind a command number is, and the data files they rest on.
// Many answers depend on globals as well as on the number, so the fixture saves those globals
// before each test and puts them back afterwards, and a test sets them just before it asks. The
// later tests need no fixture: they read the shipped classes, or small tables written in place,
// through TableCommandes::LireClasses and compare the result with the command table, the keys and
// the parts that waiting commands name.
class ClassesCommandesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These globals outlive a test, so one that changes a further global needs it saved here
        // and restored in TearDown.
        m_courante = CommandeCourante;
        m_carte = CommandeCarte;
        m_fenetre = CommandeFenetre;
        m_code = CodeDemarrage;
        m_dessin = TypeDessinCarte;
        m_disposition = TypeDisposition;
        m_sortie = SortieRecherche;
        m_arriere = RechercheArriere;
        m_opt190 = OptInt[190];
    }
    void TearDown() override
    {
        CommandeCourante = m_courante;
        CommandeCarte = m_carte;
        CommandeFenetre = m_fenetre;
        CodeDemarrage = m_code;
        TypeDessinCarte = m_dessin;
        TypeDisposition = m_disposition;
        SortieRecherche = m_sortie;
        RechercheArriere = m_arriere;
        OptInt[190] = m_opt190;
        // The hooks are emptied rather than restored, so each test of this fixture that needs one
        // installs its own.
        ClassesCommandes::Services = {};
    }

private:
    int16_t m_courante = 0, m_carte = 0, m_fenetre = 0, m_dessin = 0, m_disposition = 0, m_sortie = 0, m_opt190 = 0;
    int32_t m_code = 0;
    bool m_arriere = false;
};

// One case: the globals that matter, the class asked and its answer.
struct Cas {
    const char* quoi;
    int16_t courante, code, sortie, dessin;
    // A pointer lets one loop ask different predicates. Those with a second argument or none do
    // not fit this type and have their own test below.
    bool (*classe)(int16_t);
    int16_t commande;
    bool attendu;
};

TEST_F(ClassesCommandesTest, AnswersEachClassWithItsNarrowingGlobals)
{
    // The four numbers after the text are the running command, the start code, the search output
    // and the drawing type; the number after the predicate is the command asked about. Several
    // rows come in pairs that differ in one value: 106 is a list with search output 0 and a graph
    // with output 4, while 74 counts as complete transits with drawing type 0 but not with 13.
    const Cas cas[] = {
        {"336 asked while the natal chart runs", 78, 0, 0, 0, &AS::EstThemeNodalSolaire, 336, false},
        {"any command while the solar chart runs", 336, 0, 0, 0, &AS::EstThemeNodalSolaire, 78, true},
        {"nodal chart as argument", 78, 0, 0, 0, &AS::EstThemeNodalSolaire, 335, true},
        {"natal while the slow planets run", 104, 0, 0, 0, &AS::EstTransitsOuHoraire, 78, true},
        {"natal while the natal chart runs", 78, 0, 0, 0, &AS::EstTransitsOuHoraire, 78, false},
        {"natal is landscape", 78, 0, 0, 0, &AS::EstPaysageParDefaut, 78, true},
        {"a transit search is upright", 78, 0, 0, 0, &AS::EstPaysageParDefaut, 106, false},
        {"natal is a wheel", 78, 0, 0, 0, &AS::EstCommandeRoue, 75, true},
        {"geocentric chart has houses", 78, 0, 0, 0, &AS::EstCarteSansMaisons, 75, false},
        {"local space chart is a wheel", 78, 0, 0, 0, &AS::EstCommandeRoue, 465, true},
        {"local space chart has no houses", 78, 0, 0, 0, &AS::EstCarteSansMaisons, 465, true},
        {"a wheel is drawn in a chart window", 78, 0, 0, 0, &AS::EstDessinCarte, 78, true},
        {"a map is drawn in a chart window", 78, 0, 0, 0, &AS::EstDessinCarte, 299, true},
        {"a table is not drawn", 78, 0, 0, 0, &AS::EstDessinCarte, 56, false},
        {"transit search as a list", 78, 0, 0, 0, &AS::EstCommandeListe, 106, true},
        {"transit search as a list has no graph", 78, 0, 0, 0, &AS::EstSortieGraphique, 106, false},
        {"transit search as a graph", 78, 0, 4, 0, &AS::EstSortieGraphique, 106, true},
        {"transit search as a graph is no list", 78, 0, 4, 0, &AS::EstCommandeListe, 106, false},
        {"graphic cycles are always graphs", 78, 0, 0, 0, &AS::EstSortieGraphique, 81, true},
        {"complete transits", 78, 0, 0, 0, &AS::EstTransitsComplets, 74, true},
        {"transits on a dial", 78, 0, 0, 13, &AS::EstTransitsComplets, 74, false},
        {"transits on a square chart", 78, 0, 0, 6, &AS::EstTransitsComplets, 604, false},
        {"multi-search with a chart under 295", 78, 295, 0, 0, &AS::EstRechercheAvecTheme, 296, true},
        {"multi-search without", 78, 0, 0, 0, &AS::EstRechercheAvecTheme, 296, false},
        {"nodal chart is a phase", 78, 0, 0, 0, &AS::EstPhaseOuNodal, 335, true},
        {"nodal chart under 265", 78, 265, 0, 0, &AS::EstPhaseOuNodal, 335, false},
        {"statistics while 357 runs", 357, 0, 0, 0, &AS::EstStatistique, 78, true},
        {"statistics command", 78, 0, 0, 0, &AS::EstStatistique, 454, true},
        {"the natal chart is no statistics", 78, 0, 0, 0, &AS::EstStatistique, 78, false},
        {"a lunation list is no wheel", 78, 0, 0, 0, &AS::EstCommandeNonRoue, 617, true},
        {"next is no wheel", 78, 0, 0, 0, &AS::EstCommandeNonRoue, 358, true},
        {"natal is a wheel", 78, 0, 0, 0, &AS::EstCommandeNonRoue, 78, false},
        {"authors' text", 78, 0, 0, 0, &AS::EstCommandeTexte, 423, true},
        {"never-available text", 78, 0, 0, 0, &AS::EstCommandeTexte, 587, true},
        {"standard text without dates", 78, 0, 0, 0, &AS::EstTexteNonDate, 311, true},
        {"dated transit text", 78, 0, 0, 0, &AS::EstTexteNonDate, 35, false},
        {"option-set item toggles the display", 78, 0, 0, 0, &AS::EstBasculeAffichage, 950, true},
        {"internal command in a class", 78, 0, 0, 0, &AS::EstRechercheDirections, 526, true},
        {"number past every class", 78, 0, 0, 0, &AS::EstCommandeRoue, 1200, false},
        {"negative number", 78, 0, 0, 0, &AS::EstCommandeTableau, -5, false},
        {"own-date search under 317", 78, 317, 0, 0, &AS::EstRechercheSpecialeDeClasse, 383, true},
        {"own-date search under another start code", 78, 0, 0, 0, &AS::EstRechercheSpecialeDeClasse, 383, false},
        {"a transit search keeps its technique date", 78, 317, 0, 0, &AS::EstRechercheSpecialeDeClasse, 106, false},
        {"406 starts from a composite", 78, 0, 0, 0, &AS::EstDepartCompositeDe, 406, true},
        {"natal does not start from a composite", 78, 0, 0, 0, &AS::EstDepartCompositeDe, 78, false},
    };
    for (const Cas& c : cas) {
        // All rows share one EXPECT, so the trace carries the row's text and its whole state to
        // show which one failed.
        SCOPED_TRACE(testing::Message() << c.quoi << ": command " << c.commande << ", running " << c.courante
                                        << ", start code " << c.code << ", search output " << c.sortie
                                        << ", drawing type " << c.dessin);
        // All four globals are set for each row, so no row depends on what the previous one left.
        CommandeCourante = c.courante;
        CodeDemarrage = c.code;
        SortieRecherche = c.sortie;
        TypeDessinCarte = c.dessin;
        EXPECT_EQ(c.classe(c.commande), c.attendu);
    }
}

TEST_F(ClassesCommandesTest, ClassesWithASecondArgumentOrNone)
{
    // 38 is navigation even with false as second argument; 60 is so just when it is true.
    EXPECT_TRUE(AS::EstNavigation(38, false));
    EXPECT_FALSE(AS::EstNavigation(60, false));
    EXPECT_TRUE(AS::EstNavigation(60, true));
    // This form takes no argument and answers from CommandeFenetre, unlike EstDepartCompositeDe
    // above, which is handed the command.
    CommandeFenetre = 117;
    EXPECT_TRUE(AS::EstDepartComposite());
    CommandeFenetre = 78;
    EXPECT_FALSE(AS::EstDepartComposite());
    // With 56 running, level 2 and command 149 are both needed: changing either one turns the
    // answer to false.
    CommandeCourante = 56;
    EXPECT_TRUE(AS::EstTableauNiveau2Special(2, 149));
    EXPECT_FALSE(AS::EstTableauNiveau2Special(1, 149));
    EXPECT_FALSE(AS::EstTableauNiveau2Special(2, 78));
    // The option stays at 1 for both calls, so the change of answer comes from the layout alone, 4
    // giving true and 2 false.
    OptInt[190] = 1;
    TypeDisposition = 4;
    EXPECT_TRUE(AS::EstTransitsAvecOption(74));
    TypeDisposition = 2;
    EXPECT_FALSE(AS::EstTransitsAvecOption(74));
}

TEST_F(ClassesCommandesTest, TabsOfTheTableStrip)
{
    // 582 sits on tab 6; a command without a tab, such as 78, gives -1.
    EXPECT_EQ(AS::OngletDeCommande(582), 6);
    EXPECT_EQ(AS::OngletDeCommande(78), -1);
    EXPECT_EQ(AS::CommandeDOnglet(16), 581);
    // Tab 8 gives 254, the number that also stands for a key without a command, so it is left out
    // of the round trip below.
    EXPECT_EQ(AS::CommandeDOnglet(8), 254);
    // The two functions must be inverses on these tabs: tab to command and back has to give the
    // same tab, so a change to one mapping needs the matching change in the other.
    for (int16_t onglet : {4, 5, 6, 7, 9, 10, 11, 13, 16})
        EXPECT_EQ(AS::OngletDeCommande(AS::CommandeDOnglet(onglet)), onglet) << "tab " << onglet;
    EXPECT_TRUE(AS::EstCommandeSurCarteAffichee(576)) << "a table tab";
    EXPECT_TRUE(AS::EstCommandeSurCarteAffichee(436)) << "navigation";
    EXPECT_FALSE(AS::EstCommandeSurCarteAffichee(43)) << "a level command";
}

TEST_F(ClassesCommandesTest, BackwardSearchStateByChartCommand)
{
    // The flag stays true throughout; the answers below change with CommandeCarte and the hook. 74
    // follows the flag, while 78 gives false in spite of it.
    RechercheArriere = true;
    CommandeCarte = 74;
    EXPECT_TRUE(AS::EtatOptionRecherche());
    CommandeCarte = 78;
    EXPECT_FALSE(AS::EtatOptionRecherche());
    CommandeCarte = 106;
    EXPECT_FALSE(AS::EtatOptionRecherche()) << "no table window";
    // For 106 the state comes from the table window's hook. Without the hook the answer was false
    // although RechercheArriere was true.
    ClassesCommandes::Services.RechercheArriereTableau = [] { return true; };
    EXPECT_TRUE(AS::EtatOptionRecherche());
}

TEST_F(ClassesCommandesTest, LandscapeGivesWayToAGraphicPage)
{
    // 78 is landscape in the table of cases above, where no hook is installed; a graphic page
    // takes precedence over that.
    ClassesCommandes::Services.EstPageGraphique = [] { return true; };
    EXPECT_FALSE(AS::EstPaysageParDefaut(78));
}

TEST(ClassesCommandesDonnees, TheShippedClassesAreReadWhole)
{
    // The readers add their complaints to this list, and both reads share it, so an error in the
    // classes also fails the second check.
    QStringList erreurs;
    QFile f(QStringLiteral(":/commandes/ClassesCommandes.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto c = TableCommandes::LireClasses(QString::fromUtf8(f.readAll()), &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    // Compares the number of classes with the set the program holds, not the commands inside them.
    EXPECT_EQ(c.ensembles.size(), TableCommandes::ClassesLivrees().ensembles.size());
    QFile t(QStringLiteral(":/commandes/Commandes.tsv"));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // The returned table is not needed here; the test is only after the errors that reading it
    // reports.
    TableCommandes::LireTable(QString::fromUtf8(t.readAll()), &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
}

}  // namespace

namespace {

TEST(ClassesCommandesDonnees, EveryCommandOfAClassOrKeyHasARowUnlessInternal)
{
    // Internal commands that the classes name but that no menu offers.
    // 572 dates the heliacal table's cells, 591 is the general aspectarian file of the searches;
    // 24, 190 and 464 are tables of the table window, 337 the place picked on the plain world map,
    // 44, 59 and 432 redraw one, two or three levels after a time step.
    const std::set<int> internes{24,  44,  59,  110, 111, 144, 190, 337, 358, 377, 432, 464, 507, 516,
                                 525, 526, 529, 530, 546, 572, 591, 615, 617, 619, 626, 627};
    // Goes through each command number below the bound for each class. A command newly named in a
    // class needs a row in the command table or, if no menu offers it, an entry in internes: 526
    // belongs to a class and passes because it is listed there.
    for (const auto& [nom, ensemble] : TableCommandes::ClassesLivrees().ensembles)
        for (int c = 0; c < TableCommandes::kBorneCommandes; ++c)
            if (ensemble.test(size_t(c)) && !internes.count(c)) {
                EXPECT_NE(TableCommandes::LigneDe(c), nullptr) << "class " << nom.toStdString() << " command " << c;
            }
    // Keys get no exemption: a key's command needs a row even if it is listed in internes.
    for (const TableCommandes::Touche& t : TableCommandes::Touches())
        EXPECT_NE(TableCommandes::LigneDe(t.commande), nullptr) << "key " << t.code;
}

}  // namespace

namespace {

// The waiting classes name the part of the program a command waits for by its number.
TEST(ClassesCommandesAttente, EachWaitingCommandKnowsThePartItWaitsFor)
{
    // The text has a header line, then a class name, a tab and commands separated by spaces. A
    // range includes both ends, so 106-108 stands for 106, 107 and 108.
    QStringList erreurs;
    const auto c = TableCommandes::LireClasses(QStringLiteral("classe\tcommandes\n"
                                                              "attente-18\t98 106-108\n"
                                                              "attente-24\t29 31\n"
                                                              "roue\t78 106\n"),
                                               &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    struct Cas { int commande; int16_t partie; };
    // 106 is also in roue and still waits for part 18. 30 lies between two single numbers and 109
    // just past the range, so both give 0, meaning no wait.
    for (const Cas& k : {Cas{98, 18}, Cas{106, 18}, Cas{107, 18}, Cas{108, 18}, Cas{29, 24}, Cas{31, 24}, Cas{30, 0},
                         Cas{78, 0}, Cas{109, 0}}) {
        SCOPED_TRACE(k.commande);
        EXPECT_EQ(c.attente[size_t(k.commande)], k.partie);
    }
    // A waiting class is still a class like the others.
    EXPECT_TRUE(c.ensembles.at(QStringLiteral("attente-24")).test(29));
}

TEST(ClassesCommandesAttente, BrokenWaitingClassesAreReportedAndLeaveTheirCommandsFree)
{
    QStringList erreurs;
    const auto c = TableCommandes::LireClasses(QStringLiteral("classe\tcommandes\n"
                                                              "attente-14\t35 311\n"
                                                              "attente-x\t40\n"      // not a part number
                                                              "attente-0\t41\n"      // no part 0
                                                              "attente-120\t42\n"    // beyond 99
                                                              "attente-16\t311 44\n" // 311 waits already
                                                              "attente-\t45\n"),
                                               &erreurs);
    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(erreurs.size(), 5) << erreurs.join(u'\n').toStdString();
    EXPECT_EQ(erreurs[0],
              QStringLiteral("line 3: a waiting class is named by the number of its part (1-99): attente-x"));
    EXPECT_EQ(erreurs[3], QStringLiteral("line 6: command 311 waits in two classes"));
    EXPECT_EQ(c.attente[35], 14);
    // The first class to name 311 keeps it: part 14 stays and 16 is not written over it.
    EXPECT_EQ(c.attente[311], 14);
    // 44 follows the duplicate 311 on the same line and is left at 0 too, so a reported line does
    // not set the commands after its error.
    for (int commande : {40, 41, 42, 44, 45}) EXPECT_EQ(c.attente[size_t(commande)], 0) << commande;
}

TEST(ClassesCommandesAttente, TheShippedClassesLetTheBuiltChartCommandsRun)
{
    // The natal chart, the chart entry, saving and printing the chart are built; a number outside
    // the table never waits.
    for (int commande : {78, 249, 277, 248, 294, -1, 1000}) {
        // -1 and 1000 must give 0 as well, so the number has to be checked against the bounds
        // before it indexes the table.
        EXPECT_EQ(ClassesCommandes::PartieAttendue(commande), 0) << commande;
        EXPECT_TRUE(AS::EstCommandeConstruite(commande)) << commande;
    }
    // A waiting command waits for a part beyond the chart windows (the parts up to them are built).
    for (int commande = 0; commande < TableCommandes::kBorneCommandes; ++commande) {
        const int16_t partie = ClassesCommandes::PartieAttendue(commande);
        // Part 0 means the command does not wait, so the range check below does not apply to it.
        if (partie == 0) continue;
        // The two functions must agree: a command with a part to wait for cannot count as built.
        EXPECT_FALSE(AS::EstCommandeConstruite(commande));
        // The reader accepts parts 1 to 99, but the shipped classes must keep to 14 to 34; a
        // shipped class named attente-13 would be read without error and fail here.
        EXPECT_GE(partie, 14) << commande;
        EXPECT_LE(partie, 34) << commande;
    }
}

}  // namespace

}  // namespace essai_classes_commandes
