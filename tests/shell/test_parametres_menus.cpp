// The chart parameters dialog's Options menu, its option-set list of start code 977, the logo's
// colour schemes, the key filter of the fixed Ascendant, the fitting of captions, and the
// closings of the trutine, the Uranian mandala and the mid-space chart's file.

#include "common/LangueChargee.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNoms.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_parametres_menus {

namespace {

// These tests drive the dialog's model, ModelePostMenu, without a window: they set global state,
// open the model, call the handlers that a click would call, close it with Fermer, then read back
// the globals and the controls' fields. The command code and the service callbacks are put in
// place before Ouvrir, since opening builds the controls from them. The fixture copies the shared
// option, file and slot tables before a test and puts them back afterwards, and points the folders
// to a temporary directory. A second fixture adds two option-set files on top of this one.
class MenusParametres : public ::testing::Test {
protected:
    // The tables are copied before anything is changed, because TearDown writes these copies back.
    // The folders are redirected before the settings services are installed and the settings first
    // written, so that this write already sees the temporary paths.
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a folder that
        // could not be created.
        ASSERT_TRUE(m_dossier.isValid());
        m_options = OptInt;
        m_reels = OptReel;
        m_simples = OptSimple;
        m_chaines = OptStr;
        m_temp = DossierTemp;
        m_documents = DossierDocuments;
        m_fichiers = Fichiers;
        m_points = TablePointsSupplementaires;
        m_jours = JourJulienSlot;
        // The slash at the end matters: file names are appended to these folder strings as they
        // are, as with Velmor_Options below.
        DossierTemp = m_dossier.path() + u'/';
        DossierDocuments = m_dossier.path() + QStringLiteral("/docs/");
        // mkpath also creates the missing parent, so docs/ exists from here on.
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        ReglagesFichiers::InstallerServices();
        // The file settings exist already (a first write would take the defaults).
        A2::LireEcrireFichiers(true);
        // Slot 16 holds the name of the options file and slot 17 its folder, with the closing
        // slash; closing with OK writes to the two joined, here Options.dat at the root of the
        // temporary folder.
        Fichiers[16] = QStringLiteral("Options.dat");
        Fichiers[17] = m_dossier.path() + u'/';
        FenetreCarteCourante = 0;
        CommandePrecedente = CommandeCourante = CommandeCarte = 78;
        // 501 is neither one of the twelve menu codes nor the 254 left by a plain closing, so a
        // test that finds either of those knows that the dialog wrote it.
        CommandeOptions = 501;
        CodeDemarrage = 0;
        ChoixPresentation = 0;
        TypeDessinCarte = 0;
        OptInt[29] = 0;
        OptInt[6] = 0;
        // A range of 0 to 0 with no paths stands for having no option sets; JeuxOptionsParametres
        // fills it in after this SetUp.
        PremierJeuOptions = DernierJeuOptions = JeuOptionsCourant = 0;
        CheminsJeuxOptions.clear();
        ServicesParametres = ServicesPostMenu{};
        // The callback captures this fixture while ServicesParametres is global and outlives it,
        // which is why TearDown must clear the services.
        ServicesParametres.Message = [this](const QString& t) { m_messages << t; };
        TitreDialogue = QStringLiteral("Thème Natal");
    }
    // Runs while the members still exist, so the copies can be written back and the temporary
    // folder goes only afterwards. A test that changes a global not listed here has to reset it
    // itself.
    void TearDown() override
    {
        OptInt = m_options;
        OptReel = m_reels;
        OptSimple = m_simples;
        OptStr = m_chaines;
        DossierTemp = m_temp;
        DossierDocuments = m_documents;
        Fichiers = m_fichiers;
        TablePointsSupplementaires = m_points;
        JourJulienSlot = m_jours;
        PremierJeuOptions = DernierJeuOptions = JeuOptionsCourant = 0;
        CheminsJeuxOptions.clear();
        ServicesParametres = ServicesPostMenu{};
        ChargementEnCours = false;
        CodeDemarrage = 0;
    }
    // Sets the three command variables together, so that the model finds the same code whichever
    // one it reads. The tests call it before they build the model that is to work under that
    // command.
    void Commande(int16_t c) { CommandePrecedente = CommandeCourante = CommandeCarte = c; }

    // As a member it is built before SetUp and destroyed after TearDown, so the texts compared
    // through Ressources::Texte stay loaded for the whole test.
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_dossier;
    // decltype makes the copies follow the type of the globals, so a table that changes size needs
    // no change here.
    decltype(OptInt) m_options{};
    decltype(OptReel) m_reels{};
    decltype(OptSimple) m_simples{};
    decltype(OptStr) m_chaines{};
    decltype(Fichiers) m_fichiers{};
    decltype(TablePointsSupplementaires) m_points{};
    decltype(JourJulienSlot) m_jours{};
    QString m_temp, m_documents;
    QStringList m_messages;
};

// ---- The Options menu ----

TEST_F(MenusParametres, OptionsMenuLeadsToTheTwelveOptionsDialogs)
{
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_EQ(m.MenOpt1.Caption, Ressources::Texte(1172));
    // The position in this table is the index of the menu entry and the value is the dialog
    // command carried in its tag. The codes are not in ascending order: 547 sits between 262 and
    // 263.
    const std::array<int16_t, 12> attendus{259, 260, 261, 262, 547, 263, 264, 500, 265, 502, 504, 418};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(m.MenOpt[i].TagValeur(), attendus[i]) << i;
        EXPECT_FALSE(m.MenOpt[i].Caption.isEmpty()) << i;
    }
    // An entry closes the dialog as OK does and names the options dialog shown next.
    OptInt[169] = 30;
    // Entry 3 is the fourth of the table, so 262 is expected in CommandeOptions.
    m.MenOpt_Click(3);
    EXPECT_FALSE(m.Visible());
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 262);
    // The options file did not exist before the click, so its presence shows that the entry saved
    // the options as OK does.
    EXPECT_TRUE(QFile::exists(m_dossier.path() + QStringLiteral("/Options.dat")));
}

TEST_F(MenusParametres, OkAndCancelLeaveNoOptionsDialogToShowNext)
{
    for (const bool ok : {true, false}) {
        // Set again for both closings: 261 is a real options dialog, and it must give way to 254
        // whether the dialog ends with OK or Cancel.
        CommandeOptions = 261;
        ModelePostMenu m;
        m.Ouvrir();
        m.Fermer(ok);
        EXPECT_EQ(CommandeOptions, 254) << ok;
        EXPECT_EQ(DialogueAnnule, !ok);
    }
}

TEST_F(MenusParametres, AHiddenOrDisabledMenuEntryDoesNothing)
{
    ModelePostMenu m;
    m.Ouvrir();
    // Entry 4 exists but is disabled, 12 is one past the last index and -1 lies below the first. A
    // click that got through would have closed the dialog, so Visible is enough to check the three
    // calls.
    m.MenOpt[4].Enabled = false;
    m.MenOpt_Click(4);
    m.MenOpt_Click(12);
    m.MenOpt_Click(-1);
    EXPECT_TRUE(m.Visible());
    m.Fermer(false);
}

// ---- Option sets under start code 977 ----

class JeuxOptionsParametres : public MenusParametres {
protected:
    // The base SetUp comes first because it copies the user's tables and empties the set range;
    // run later, it would wipe the sets prepared here.
    void SetUp() override
    {
        MenusParametres::SetUp();
        // Two option sets whose slot 27 differs (the start code is kept with the options).
        OptInt[239] = 977;
        for (int k = 0; k < 2; ++k) {
            const QString chemin = m_dossier.path() + QStringLiteral("/Options0%1.opt").arg(k);
            // Slot 27 receives the number of the set, 1 for Options00.opt and 2 for Options01.opt,
            // so its value tells which file was loaded last.
            OptInt[27] = int16_t(k + 1);
            OPNEW::LireEcrireFichierOptions(0, chemin, true);
            m_jeux << chemin;
        }
        // Sets are numbered from 1, so the path list starts with an unused empty entry and set n
        // is found at index n.
        CheminsJeuxOptions = {QString(), m_jeux[0], m_jeux[1]};
        PremierJeuOptions = 1;
        DernierJeuOptions = 2;
        JeuOptionsCourant = 1;
        // The loop leaves slot 27 at 2. Reading the first file back brings it to 1, in agreement
        // with JeuOptionsCourant.
        OPNEW::LireEcrireFichierOptions(0, m_jeux[0], false);
        CodeDemarrage = 977;
    }
    QStringList m_jeux;
};

TEST_F(JeuxOptionsParametres, TheListOffersTheSetsAndChoosingOneSelectsIt)
{
    ModelePostMenu m;
    m.Ouvrir();
    ASSERT_TRUE(m.VisCadOptGo);
    ASSERT_EQ(m.ComOptGo.Elements.size(), 2);
    EXPECT_EQ(m.ComOptGo.Elements[1], ModelePostMenu::LegendeJeuOptions(2));
    // The row is counted from 0 and the set from 1, so row 1 carries set 2 in its data; the
    // selection goes by that number and not by the row.
    EXPECT_EQ(m.ComOptGo.Donnees[1], 2);
    EXPECT_EQ(m.CadOptGo.Caption, Ressources::Texte(4843) + SuffixeLibelle);
    EXPECT_EQ(m.MenOpt1.Caption,
              Ressources::Texte(1172) + QStringLiteral(" ...") + ModelePostMenu::LegendeJeuOptions(1));
    // Setting ListIndex only moves the selection; the handler has to be called separately, as in
    // the other tests that simulate a choice.
    m.ComOptGo.ListIndex = 1;
    m.ComOptGo_Click();
    EXPECT_EQ(JeuOptionsCourant, 2);
    // This value comes from the second file, so it shows that the set was loaded and not merely
    // recorded as current.
    EXPECT_EQ(OptInt[27], 2);
    EXPECT_EQ(m.MenOpt1.Caption,
              Ressources::Texte(1172) + QStringLiteral(" ...") + ModelePostMenu::LegendeJeuOptions(2));
    m.Fermer(false);
}

// A choice in the list loads its set at once, so Cancel has to load the earlier one again: slot 27
// goes from 1 to 2 and back to 1, together with the set number.
TEST_F(JeuxOptionsParametres, CancelSelectsTheSetInForceAtOpeningAgain)
{
    ModelePostMenu m;
    m.Ouvrir();
    m.ComOptGo.ListIndex = 1;
    m.ComOptGo_Click();
    // Without this change the checks after Cancel would pass even if Cancel restored nothing.
    ASSERT_EQ(OptInt[27], 2);
    m.Fermer(false);
    EXPECT_EQ(JeuOptionsCourant, 1);
    EXPECT_EQ(OptInt[27], 1);
}

TEST_F(JeuxOptionsParametres, OutsideStartCode977NeitherListNorCaptionChange)
{
    // The start code is read back with the options that Cancel restores.
    OptInt[239] = 0;
    CodeDemarrage = 0;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_FALSE(m.VisCadOptGo);
    EXPECT_FALSE(m.CadOptGo.Visible);
    EXPECT_EQ(m.MenOpt1.Caption, Ressources::Texte(1172));
    // A current set outside the menu's range leaves the caption alone.
    JeuOptionsCourant = 7;
    m.LegendeMenuOptions();
    EXPECT_EQ(m.MenOpt1.Caption, Ressources::Texte(1172));
    m.Fermer(false);
    EXPECT_EQ(JeuOptionsCourant, 7);
}

// Uses the plain fixture, where the range is 0 to 0 and the path list is empty. The frame still
// appears under code 977, and a click with ListIndex -1 must select no set and leave the caption
// without a suffix.
TEST_F(MenusParametres, WithoutOptionSetsTheListOffersNothing)
{
    CodeDemarrage = 977;
    OptInt[239] = 977;
    ModelePostMenu m;
    m.Ouvrir();
    EXPECT_TRUE(m.VisCadOptGo);
    EXPECT_TRUE(m.ComOptGo.Elements.isEmpty());
    EXPECT_EQ(m.ComOptGo.ListIndex, -1);
    m.ComOptGo_Click();
    EXPECT_EQ(JeuOptionsCourant, 0);
    EXPECT_EQ(m.MenOpt1.Caption, Ressources::Texte(1172));
    m.Fermer(false);
    EXPECT_EQ(JeuOptionsCourant, 0);
}

// ---- Logo and key filter ----

TEST_F(MenusParametres, TheLogoCyclesTheColourSchemeKeptInTheFileSettings)
{
    // The scheme is kept as text and set before opening, so the first colour read belongs to
    // scheme 0.
    Fichiers[71] = QStringLiteral("0");
    ModelePostMenu m;
    m.Ouvrir();
    const uint32_t ligne0 = m.LibDonnees[0].Fond;
    EXPECT_EQ(ligne0, 0xC0FFFFu);
    struct Pas { const char* schema; uint32_t fond; };
    // Scheme 2 gives the data lines the form's own background.
    for (const Pas p : {Pas{"1", 0xC8E4FFu}, Pas{"2", 0u}, Pas{"0", 0xC0FFFFu}}) {
        m.ImgLogo_Click();
        EXPECT_EQ(Fichiers[71].trimmed(), QString::fromLatin1(p.schema));
        EXPECT_EQ(m.LibDonnees[0].Fond, p.fond) << p.schema;
    }
    // The fourth click moves to scheme 1. The value in memory is then emptied and the settings are
    // read back, so the 1 found afterwards can only come from the file written by the click.
    m.ImgLogo_Click();
    Fichiers[71].clear();
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[71].trimmed(), QStringLiteral("1"));
    m.Fermer(false);
}

TEST_F(MenusParametres, NumericKeyFilterOfTheFixedAscendant)
{
    struct Cas { int touche; int attendu; };
    // A refused key gives 0 and an accepted one comes back unchanged. The characters / and : are
    // the neighbours of 0 and 9 in ASCII, so they test both ends of the digit range; the control
    // codes 3, 8, 22, 24 and 127 pass, while Enter (13) does not.
    for (const Cas c : {Cas{'0', '0'}, Cas{'9', '9'}, Cas{'-', '-'}, Cas{'+', '+'}, Cas{'.', '.'}, Cas{',', ','},
                        Cas{3, 3}, Cas{8, 8}, Cas{22, 22}, Cas{24, 24}, Cas{127, 127}, Cas{'a', 0}, Cas{' ', 0},
                        Cas{'/', 0}, Cas{':', 0}, Cas{13, 0}, Cas{0xB0, 0}})
        EXPECT_EQ(ModelePostMenu::FiltrerToucheNumerique(c.touche), c.attendu) << c.touche;
    // Only the typed value of command 453 is filtered.
    ModelePostMenu natal;
    EXPECT_EQ(natal.TxtTxt_KeyPress('a'), 'a');
    Commande(453);
    ModelePostMenu asc;
    EXPECT_EQ(asc.TxtTxt_KeyPress('a'), 0);
    EXPECT_EQ(asc.TxtTxt_KeyPress('5'), '5');
}

// ---- Fitting captions ----

TEST_F(MenusParametres, CaptionsAreFittedToTheirButtons)
{
    // 200 twips a character: an option button of 3680 twips holds (0.97 x 3680 - 280) / 200
    // characters, one of 1780 twips (the points of command 453) (0.97 x 1780 - 280) / 200.
    ServicesParametres.LargeurTexte = [](const QString& t) { return 200.0 * t.size(); };
    Commande(74);
    ModelePostMenu m;
    m.Ouvrir();
    // A caption holding "&&" gets the room of one more "&". An aspect pair wider than its button
    // is first written in a smaller font (down to 0.8 of the form's): it fits at that size.
    for (int i = 0; i < m.CadAsp.TagValeur(); ++i) {
        const Controle& b = m.ChxAsp[size_t(i)];
        const QString& c = b.Caption;
        EXPECT_GE(b.Echelle, 0.8) << i;
        EXPECT_LE(b.Echelle, 1.0) << i;
        // The limit is (3569.6 - 280) / 200 = 16.448 characters. A caption of 20 characters thus
        // fits at scale 0.8, as 20 x 0.8 = 16, whereas one of 21 would give 16.8 and has to be
        // shortened.
        EXPECT_LE(c.size() * b.Echelle, (0.97 * 3680 - 280) / 200 + (c.contains(u'&') ? 1 : 0)) << i;
    }
    m.Fermer(false);
    Commande(453);
    // Every point is shown in the natal chart.
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    for (int k : {9, 10, 11}) OptStr[size_t(k)] = QString(47, u'1');
    ModelePostMenu a;
    a.Ouvrir();
    const int n = a.Cad2.TagValeur() - 12;
    // Keeps the loop below from passing without having compared a single caption.
    ASSERT_GT(n, 0);
    for (int k = 1; k <= n; ++k) {
        // The point boxes start at index 1 and carry the number of their point in their tag, so
        // the full name is looked up by tag and not by position.
        const QString nom = GestionOptions::NomPoint(int16_t(a.Chx2[size_t(k)].TagValeur()));
        // For 1780 twips the limit is (1726.6 - 280) / 200 = 7.233, so seven characters remain; a
        // shorter name stays whole.
        EXPECT_EQ(a.Chx2[size_t(k)].Caption, nom.left(7)) << k;
    }
    a.Fermer(false);
}

TEST_F(MenusParametres, EveryLayoutPassAsksForTheFormToBeCentred)
{
    ModelePostMenu m;
    m.Ouvrir();
    // Opening has already raised the counter to 2. A direct call to DisposerCadres must add
    // exactly one more.
    const int32_t apres = m.Centrages;
    EXPECT_EQ(apres, 2);
    m.DisposerCadres();
    EXPECT_EQ(m.Centrages, apres + 1);
    m.Fermer(false);
}

// ---- Remembered choices ----

TEST_F(MenusParametres, TheRememberedPresentationAndAspectPairComeBack)
{
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    // The first two numbers are what is remembered and the last two what the reopened dialog must
    // show. In the third case the remembered pair 1 comes back as 2, because presentation 0
    // imposes its own pair.
    struct Cas { int16_t presentation, aspects; int presentationVue, aspectsVus; };
    // A remembered full page takes the full page's own pair (level 2 with level 2 for the
    // two-chart transits); any other presentation keeps its remembered pair.
    for (const Cas c : {Cas{1, 1, 1, 1}, Cas{3, 2, 3, 2}, Cas{0, 1, 0, 2}}) {
        Commande(74);
        ChoixPresentation = c.presentation;
        ChoixAspectsNiveaux = c.aspects;
        GestionOptions::MemoParametresCommande(false, true, 74);
        // Both choices are cleared once stored, so what the dialog shows next has to come from the
        // memory for command 74.
        ChoixPresentation = 0;
        ChoixAspectsNiveaux = 0;
        ModelePostMenu m;
        m.Ouvrir();
        EXPECT_EQ(m.IndexPresentationChoisie(), c.presentationVue) << c.presentation;
        // Stays at -1 if no box is ticked, which matches none of the expected values.
        int aspect = -1;
        for (int i = 0; i < 7; ++i)
            if (m.ChxAsp[size_t(i)].Valeur) aspect = i;
        EXPECT_EQ(aspect, c.aspectsVus) << c.presentation;
        m.Fermer(false);
    }
}

// ---- Closings that need a neighbour ----

TEST_F(MenusParametres, TrutineOkTakesTheChosenCandidate)
{
    // The conception chart is slot 2, whatever slot was current: it takes the birth's entry when
    // the conception place is the birth place (the place box, ticked first), the second level's
    // otherwise, then the candidate's conception moment; the natal moment changes only when the
    // rectification is ticked, and slot 1 never.
    struct Cas { bool rectifier; bool avecMoteur; int16_t slot; bool lieuNatal; };
    for (const Cas c : {Cas{true, true, 1, true}, Cas{false, true, 2, true}, Cas{true, false, 1, true},
                        Cas{false, true, 0, true}, Cas{false, true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.rectifier << c.avecMoteur << c.slot << c.lieuNatal);
        Commande(376);
        OptInt[59] = 4;
        OptInt[60] = OptInt[95] = 0;
        // The four moments differ, so a value found in slot 2 tells where it came from: 1000.25 is
        // the birth in slot 0 and 2000 the second level in slot 1.
        JourJulienSlot = {1000.25, 2000.0, 3000.0, 4000.0};
        LongitudeLieuSlot = {2.35f, -74.0f, 0.0f, 0.0f};
        LatitudeLieuSlot = {48.87f, 40.7f, 0.0f, 0.0f};
        if (c.avecMoteur) {
            // The values depend on the candidate's number: number 6 gives conception 706 and birth
            // 996, with Regle1 false because 6 is even.
            ServicesParametres.Trutine = [](int16_t k) {
                CandidatTrutine t;
                t.Conception = 700.0 + k;
                t.Naissance = 990.0 + k;
                t.Regle1 = k % 2 == 1;
                t.Regle2 = true;
                t.Libelle = QStringLiteral("candidat %1").arg(k);
                return t;
            };
        } else {
            // Without an engine no candidate can be computed. Slot 2 then keeps the birth moment
            // it was given, and the birth itself stays as it was even with the rectification
            // ticked.
            ServicesParametres.Trutine = nullptr;
        }
        ModelePostMenu m;
        m.Ouvrir();
        // Set after opening, so it is the closing that must bring the current slot to 2, from 0 or
        // 1 as well.
        SlotCourant = c.slot;
        ASSERT_GE(m.Chx2.size(), 6u);
        if (c.avecMoteur) {
            EXPECT_EQ(m.Chx2[5].Caption, QStringLiteral("candidat 6"));
        }
        // Boxes are counted from 0 and candidates from 1; option 59 keeps the box index, hence 5
        // after OK.
        m.CocherChx2(5);   // candidate 6
        m.Chk1.Valeur = c.rectifier;
        ASSERT_TRUE(m.ChkLieu2.Valeur);
        if (!c.lieuNatal) {
            // Changing the value does not run the handler, so the click is called as well, as when
            // a user unticks the box.
            m.ChkLieu2.Valeur = false;
            m.ChkLieu2_Click();
        }
        m.Fermer(true);
        EXPECT_EQ(OptInt[59], 5);
        EXPECT_EQ(SlotCourant, 2);
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], 2000.0);
        EXPECT_EQ(LongitudeLieuSlot[2], c.lieuNatal ? 2.35f : -74.0f);
        EXPECT_EQ(LatitudeLieuSlot[2], c.lieuNatal ? 48.87f : 40.7f);
        if (c.avecMoteur) {
            EXPECT_DOUBLE_EQ(JourJulienSlot[0], c.rectifier ? 996.0 : 1000.25);
            EXPECT_DOUBLE_EQ(JourJulienSlot[2], 706.0);
            // Options 60 and 95 agree with the two rules of candidate 6: Regle1 is false, giving
            // 0, and Regle2 is true, giving 1.
            EXPECT_EQ(OptInt[60], 0);
            EXPECT_EQ(OptInt[95], 1);
        } else {
            EXPECT_DOUBLE_EQ(JourJulienSlot[0], 1000.25);
            EXPECT_DOUBLE_EQ(JourJulienSlot[2], 1000.25);
            EXPECT_EQ(OptInt[60], 0);
        }
    }
}

TEST_F(MenusParametres, UranianMandalaLeavesTheUsersProgrammablePointsAlone)
{
    Commande(409);
    // Lets FC::TypePointSupplementaire read the table changed below; the matching service is
    // cleared at the end, because TearDown does not do so.
    ASTHEME::PreterTablePointsSupplementaires();
    for (auto& p : TablePointsSupplementaires) p.Type = -12;
    // The table starts at point 24, so point 41 is at index 17. Its type differs from the -12 of
    // the others, so an overwritten entry would show.
    TablePointsSupplementaires[size_t(41 - 24)].Type = -17;   // the user's own point in place of Zeus
    ModelePostMenu m;
    m.Ouvrir();
    // The mandala computes the hypothetical planets on copies: no warning, and nothing changes.
    EXPECT_FALSE(m.VisCadTxt) << m.TxtTxt.Texte.toStdString();
    m.Fermer(true);
    EXPECT_EQ(FC::TypePointSupplementaire(41), -17);
    for (int16_t p = 39; p <= 46; ++p)
        if (p != 41) { EXPECT_EQ(FC::TypePointSupplementaire(p), -12) << p; }
    FC::services.TypePointSupplementaire = nullptr;
}

TEST_F(MenusParametres, MidSpaceChartFolderIsChosenAndKeptUnlessCancelled)
{
    Commande(96);
    CodeDemarrage = 282;
    const QString dossier = DossierDocuments + QStringLiteral("Cartes/Amis");
    QDir().mkpath(dossier);
    Fichiers[19] = DossierDocuments;
    QString reponse = dossier;
    // The answer is captured by reference, so the test changes what the folder chooser returns
    // between two clicks; an empty string stands for a cancelled choice.
    ServicesParametres.ChoisirDossier = [&reponse](const QString&, const QString&) { return reponse; };
    ModelePostMenu m;
    m.Ouvrir();
    m.ChxFirst_Click(1);
    m.CmdCmd_Click();
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(Fichiers[19], AS1632::AjouterBackslash(dossier));
    EXPECT_EQ(m.CadCmd.Caption, AS1632::CheminRelatif(Fichiers[19]).toLower());
    reponse.clear();
    m.CmdCmd_Click();
    EXPECT_TRUE(DialogueAnnule);
    // The cancelled choice sets DialogueAnnule but must keep the folder chosen by the first click.
    EXPECT_EQ(Fichiers[19], AS1632::AjouterBackslash(dossier));
    m.Fermer(false);
}

TEST_F(MenusParametres, DataEntrySetsTheLevelsOfTheChosenPresentation)
{
    Commande(74);
    std::vector<bool> appels;
    ServicesParametres.SetNiveauxSaisie = [&appels](bool trois) { appels.push_back(trois); };
    ServicesParametres.SaisirDonnees = [] { return true; };
    ModelePostMenu m;
    m.Ouvrir();
    m.CocherChxAff(4);
    // Opening the dialog or ticking a presentation may call the service too, so the record is
    // emptied and what is read next comes from the click on data entry.
    appels.clear();
    m.CmdSaisie_Click();
    // Calling front on an empty vector is undefined, so the test stops here if the service was not
    // called. The first call counts: true for presentation 4, false for presentation 0.
    ASSERT_FALSE(appels.empty());
    EXPECT_TRUE(appels.front());
    m.CocherChxAff(0);
    appels.clear();
    m.CmdSaisie_Click();
    ASSERT_FALSE(appels.empty());
    EXPECT_FALSE(appels.front());
    m.Fermer(false);
}

}  // namespace

}  // namespace essai_parametres_menus
