// The popup menus' lists, the point menu's texts and tables and the grid menu of a table window.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "charts/EtatCartes.h"
#include "options/GestionOptionsNoms.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ZonesClic.h"
#include "options/DecoupageDate.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/MenusPopup.h"
#include "shell/OuvertureBureau.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace essai_actions_menus {

namespace {

// Longitudes in the shared tables are radians, so the tests write degrees times this factor: 45 *
// kDeg is about 0.785.
constexpr double kDeg = M_PI / 180.0;

// One recorded call of AfficherPopUpTexte. Tests check how many were recorded as well as their
// content, because an empty text must not open a window at all.
struct Affichage {
    bool modal = false;
    QString titre;
    QString texte;
};

// Runs the menu actions against fake services whose answers spell out their arguments, so an
// expected string shows which point, sign, file and flags were asked for. The actions talk through
// global variables, so those a test depends on are set in SetUp and given back or cleared in
// TearDown.
class ActionsMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body. Several expectations compare with
        // Ressources::Texte, which needs the language loaded.
        ASSERT_TRUE(langue.charge());
        m_temp = DossierTemp;
        // The closing slash matters: file names are appended directly to DossierTemp, as in
        // DossierTemp + "Dat110Tmp0.rtf".
        DossierTemp = m_dossier.path() + u'/';
        m_carte = CommandeCarte;
        m_code = CodeDemarrage;
        CommandeCarte = 0;
        CodeDemarrage = 0;
        SlotCourant = 0;
        ObjetClique = ObjetCliqueType{};
        auto& s = ServicesActionsMenus;
        // The codes carry the number they were asked for: "PL4 SG11" can only come from point 4
        // and sign 11.
        s.CodeDePoint = [](int16_t p) { return QStringLiteral("PL%1").arg(p); };
        s.CodeSigne = [](int16_t n) { return QStringLiteral("SG%1").arg(n); };
        s.CodeMaisonScript = [](int16_t m) { return QStringLiteral("MA%1").arg(m); };
        s.FichierTextesPopup = [](bool auteur, bool uranien) {
            // The author's flag is tested first, so it wins when both flags are set.
            return auteur ? QStringLiteral("Tlm") : uranien ? QStringLiteral("Hlv") : QStringLiteral("Qor");
        };
        // Captions come in square brackets and paragraphs in angle brackets, which makes their
        // order visible in an assembled text.
        s.LibelleClefTexte = [](const QString& c) { return u'[' + c + u']'; };
        // Records file and key in lus before answering, so a test can prove both which text was
        // looked up and that no further lookup took place.
        s.LireTexteParClef = [this](const QString& f, const QString& c) {
            lus << f + u'|' + c;
            return u'<' + f + u'|' + c + u'>';
        };
        // The two flags become two digits: position without detail gives "objet 10", both give
        // "objet 11".
        s.TexteObjetClique = [](bool position, bool detail) {
            return QStringLiteral("objet %1%2").arg(position ? 1 : 0).arg(detail ? 1 : 0);
        };
        s.AfficherPopUpTexte = [this](bool modal, const QString& titre, const QString& texte) {
            affiches.push_back({modal, titre, texte});
        };
        // Whatever the longitude, the house is 5. The keys are expected with MA4, because houses
        // are counted from 1 here and the house codes from 0.
        ServicesRoue.MaisonDeLongitude = [](int16_t, double) { return int16_t(5); };
    }
    void TearDown() override
    {
        // Several of the installed lambdas hold a pointer to this fixture. They must be dropped
        // before it is destroyed, or a later test could call into a dead object.
        ServicesActionsMenus = ServicesActionsMenusType{};
        ServicesRoue.MaisonDeLongitude = nullptr;
        ServicesDialogues.AfficherSaisieTexte = nullptr;
        DossierTemp = m_temp;
        CommandeCarte = m_carte;
        CodeDemarrage = m_code;
        Messages::Installer(nullptr);
        // Later tests count on longitudes of zero. The Ascendant's "PL20 SG0" below holds only
        // because no earlier 200 degrees is left in the table.
        LongitudePoint[0].fill(0);
        OptInt[142] = 0;
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    // The directory and the files written into it are removed when the fixture is destroyed, after
    // TearDown has already put DossierTemp back.
    QTemporaryDir m_dossier;
    QString m_temp;
    int16_t m_carte = 0;
    int32_t m_code = 0;
    QStringList lus;
    std::vector<Affichage> affiches;
};

}  // namespace

// Checks both keys of a clicked object: point with sign, then point with house. The sign is the
// whole number of 30-degree steps in the longitude: 200 / 30 gives 6, 100 / 30 gives 3.
TEST_F(ActionsMenusTest, InterpretationKeysGiveNoHouseParagraphForTheAngles)
{
    LongitudePoint[0][0] = 45 * kDeg;     // Sun in sign 1
    LongitudePoint[0][20] = 200 * kDeg;   // Ascendant in sign 6
    LongitudePoint[0][19] = 100 * kDeg;   // MC in sign 3
    // Just below the full circle: 359.5 / 30 is 11.98 and must be cut to 11. Rounding would give
    // 12, one past the last sign.
    LongitudePoint[0][4] = 359.5 * kDeg;  // Mars in sign 11
    // The input globals of one click and the two keys expected from it. An empty second string
    // means that no house paragraph may be asked for.
    struct Cas {
        int16_t point;
        int16_t style;
        int16_t opt142;
        int16_t carte;
        const char* premiere;
        const char* seconde;
    };
    // Points 19 and 20 lose the house key by their number, styles 1 and 2 lose it by the slot's
    // symbol style, while 0 and 3 keep it. Option 142 at 3 drops it under command 335 but not
    // under 78, so the option alone is not enough.
    const Cas cas[] = {
        {0, 0, 0, 0, "PL0 SG1", "PL0 MA4"},
        {4, 0, 0, 0, "PL4 SG11", "PL4 MA4"},
        {20, 0, 0, 0, "PL20 SG6", ""},
        {19, 0, 0, 0, "PL19 SG3", ""},
        {0, 1, 0, 0, "PL0 SG1", ""},
        {0, 2, 0, 0, "PL0 SG1", ""},
        {0, 3, 0, 0, "PL0 SG1", "PL0 MA4"},
        {0, 0, 3, 335, "PL0 SG1", ""},
        {0, 0, 3, 78, "PL0 SG1", "PL0 MA4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.point);
        // The third value is the kind of the clicked object. In these tests 1 leads to sign keys,
        // 2 to point keys, 3 to house keys and 5 to the key of a part or star.
        ObjetClique = {c.point, -1, 2};
        // The style is copied into the lambda, since the service stays installed after this pass
        // of the loop has ended.
        ServicesActionsMenus.StyleSymboleSlot = [s = c.style](int16_t) { return s; };
        OptInt[142] = c.opt142;
        CommandeCarte = c.carte;
        const auto clefs = MenusPopup::ClefsInterpretation();
        EXPECT_EQ(clefs[0], QString::fromLatin1(c.premiere));
        EXPECT_EQ(clefs[1], QString::fromLatin1(c.seconde));
    }
    // A part or a star has its own key and no second one.
    ServicesActionsMenus.ClefPartieEtoile = [](int16_t o) { return QStringLiteral("PART %1").arg(o); };
    ObjetClique = {12, -1, 5};
    const auto clefs = MenusPopup::ClefsInterpretation();
    EXPECT_EQ(clefs[0], QStringLiteral("PART 12"));
    EXPECT_TRUE(clefs[1].isEmpty());
}

// Follows the keys through to the window: they are built from ObjetClique, their texts are looked
// up, and the pieces are joined and shown once, not modally.
TEST_F(ActionsMenusTest, InterpretationRowsAssembleTheParagraphsOfTheirKeys)
{
    LongitudePoint[0][0] = 45 * kDeg;
    ObjetClique = {0, -1, 2};
    // These two globals get known values because the row must leave them as it found them; both
    // are compared again after the call.
    CommandeCourante = 78;
    ModeAffichage = 0;
    // Row 23: the readable caption of each key before its paragraph, a blank line between them.
    MenusPopup::ActionPoint(23);
    ASSERT_EQ(affiches.size(), 1u);
    EXPECT_FALSE(affiches[0].modal);
    // A caption and its paragraph are parted by one line break, the two blocks by two. The house
    // block comes second, in the order of the keys.
    EXPECT_EQ(affiches[0].texte, QStringLiteral("[PL0 SG1]\r\n<Qor|PL0 SG1>\r\n\r\n[PL0 MA4]\r\n<Qor|PL0 MA4>"));
    // The service answered "objet 10" in small letters: the title is put in capitals, and it is
    // asked for with the position but without the detail.
    EXPECT_EQ(affiches[0].titre, QStringLiteral("OBJET 10"));
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_EQ(ModeAffichage, 0);
    // Row 24: the author's texts, without the captions.
    affiches.clear();
    MenusPopup::ActionPoint(24);
    ASSERT_EQ(affiches.size(), 1u);
    EXPECT_EQ(affiches[0].texte, QStringLiteral("<Tlm|PL0 SG1>\r\n\r\n<Tlm|PL0 MA4>"));
    // The Ascendant has one paragraph only.
    affiches.clear();
    // No longitude was set for point 20, so it stands at 0 and falls in sign 0. With a single key
    // the text must end after its paragraph, without a dangling blank line.
    ObjetClique = {20, -1, 2};
    MenusPopup::ActionPoint(23);
    ASSERT_EQ(affiches.size(), 1u);
    EXPECT_EQ(affiches[0].texte, QStringLiteral("[PL20 SG0]\r\n<Qor|PL20 SG0>"));
}

// The row chooses the text file and the word that opens the key; the kind of the clicked object
// chooses the code after "MOTS".
TEST_F(ActionsMenusTest, KeywordAndAstronomyRowsReadTheirFiles)
{
    // The astronomy key uses the abbreviation, not the point code, and reads it 13 places further
    // on: point 2 takes entry 15, which gives "ASTRON Mer".
    AbrevsPoints[13 + 2] = QStringLiteral("Mer");
    struct Cas {
        int16_t rang;
        int16_t genre;
        const char* lu;
    };
    // Rows 6 and 8 read the standard file, 7 and 9 the author's, 10 the Uranian one. The last two
    // cases keep row 8 and change the kind, so only the code after "MOTS" moves, to SG2 and MA2.
    const Cas cas[] = {
        {6, 2, "Qor|ASTRON Mer"},
        {7, 2, "Tlm|ASTRON Mer"},
        {8, 2, "Qor|MOTS PL2"},
        {9, 2, "Tlm|MOTS PL2"},
        {10, 2, "Hlv|MOTS PL2"},
        {8, 1, "Qor|MOTS SG2"},
        {8, 3, "Qor|MOTS MA2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rang);
        lus.clear();
        affiches.clear();
        ObjetClique = {2, -1, c.genre};
        MenusPopup::ActionPoint(c.rang);
        // Comparing the whole list, emptied before each call, also proves that the row made
        // exactly one lookup.
        EXPECT_EQ(lus, QStringList{QString::fromLatin1(c.lu)});
        ASSERT_EQ(affiches.size(), 1u);
        EXPECT_FALSE(affiches[0].modal);
    }
    // The keyword rows of a point are titled with its name; of a sign, with text 3021.
    ObjetClique = {8, -1, 1};
    affiches.clear();
    MenusPopup::ActionPoint(8);
    ASSERT_EQ(affiches.size(), 1u);
    EXPECT_EQ(affiches[0].titre, Ressources::Texte(3021));
    // The astronomy rows take the title of the clicked object without detail.
    ObjetClique = {2, -1, 2};
    affiches.clear();
    MenusPopup::ActionPoint(6);
    ASSERT_EQ(affiches.size(), 1u);
    // Both digits are 0: neither position nor detail was asked for, unlike the "OBJET 10" of the
    // interpretation rows.
    EXPECT_EQ(affiches[0].titre, QStringLiteral("OBJET 00"));
}

// Rows 23 and 12 end up with nothing to show and must open no window. Row 26 takes its text
// straight from TexteObjetClique, so the emptied lookups do not touch it.
TEST_F(ActionsMenusTest, AnEmptyTextShowsNothingAndContextualInformationIsShownAsItIs)
{
    ServicesActionsMenus.LireTexteParClef = [](const QString&, const QString&) { return QString(); };
    // The caption is emptied as well. Row 23 puts it before the paragraph, so a caption left over
    // would make the text non-empty and open a window.
    ServicesActionsMenus.LibelleClefTexte = [](const QString&) { return QString(); };
    ObjetClique = {20, -1, 2};   // one key only
    MenusPopup::ActionPoint(23);
    MenusPopup::ActionPoint(12);   // no table service: empty text
    EXPECT_TRUE(affiches.empty());
    MenusPopup::ActionPoint(26);
    ASSERT_EQ(affiches.size(), 1u);
    // Both flags are set here, and the text keeps its small letters: the capitals belong to
    // titles.
    EXPECT_EQ(affiches[0].texte, QStringLiteral("objet 11"));
    EXPECT_FALSE(affiches[0].modal);
    // A table written as text under output mode 11 is shown modally (row 14).
    affiches.clear();
    // The table service returns nothing. It leaves its text in LigneCarteCourante, and the mode is
    // checked inside the call because it is 11 only while the table is being written.
    ServicesActionsMenus.TableauPoint = [](int16_t rang) {
        EXPECT_EQ(ModeAffichage, 11);
        LigneCarteCourante = QStringLiteral("table %1").arg(rang);
    };
    ModeAffichage = 0;
    MenusPopup::ActionPoint(14);
    ASSERT_EQ(affiches.size(), 1u);
    EXPECT_TRUE(affiches[0].modal);
    EXPECT_EQ(affiches[0].texte, QStringLiteral("table 14"));
    EXPECT_EQ(ModeAffichage, 0);
}

// AfficherListe returns true when the list points are to be drawn. The test goes through the kinds
// that build a list, the limit on the number of entries, the ways a build can fail and the kinds
// handled without a list.
TEST_F(ActionsMenusTest, ListKindsAskForTheCrownOnlyOnWheelsThatShowIt)
{
    int32_t nombre = 10;
    std::vector<int16_t> construites;
    // The count is captured by reference, so the later changes of nombre reach this service
    // without installing it again.
    ServicesActionsMenus.ConstruireListe = [&](int16_t g) {
        construites.push_back(g);
        return nombre;
    };
    QStringList boites;
    // Messages are answered with Ok and recorded, so the test never waits for a user and can count
    // the boxes.
    Messages::Installer([&](const QString& t, const QString&, Messages::Boutons) {
        boites << t;
        return Messages::Reponse::Ok;
    });
    TypeDessinCarte = 0;
    for (int16_t g : {4, 5, 6, 7, 9, 10, 11, 12, 13, 16}) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(GestionListe::AfficherListe(false, g));
        EXPECT_EQ(GenreListeAffichee, g);
    }
    // Ten kinds and ten builds: with the check of each return value, this shows that no kind was
    // skipped or built twice.
    EXPECT_EQ(construites.size(), 10u);
    // The mandala lists without drawing the list points.
    CommandeCarte = 409;
    EXPECT_FALSE(GestionListe::AfficherListe(false, 13));
    CommandeCarte = 0;
    // Exactly 384 entries: no message; 385: text 3581 with 385.
    nombre = 384;
    EXPECT_TRUE(GestionListe::AfficherListe(false, 13));
    EXPECT_TRUE(boites.isEmpty());
    nombre = 385;
    EXPECT_TRUE(GestionListe::AfficherListe(false, 13));
    ASSERT_EQ(boites.size(), 1);
    EXPECT_EQ(boites[0], Ressources::TexteParametres(3581, {QStringLiteral("|1"), QStringLiteral("385")}));
    // A filler that gave up, or a kind not built, draws nothing.
    nombre = -1;
    // Set to 0 first, so that finding 0 afterwards shows that a failed build does not register
    // kind 5 as the list on display.
    GenreListeAffichee = 0;
    EXPECT_FALSE(GestionListe::AfficherListe(false, 5));
    EXPECT_EQ(GenreListeAffichee, 0);
    nombre = 20;
    // The count of 20 looks like a success, but the abandon flag raised during the build takes
    // precedence. AfficherListe also lowers the flag again, or it would still be up for the next
    // action.
    ServicesActionsMenus.ConstruireListe = [&](int16_t) {
        FlagAbandon = true;
        return nombre;
    };
    EXPECT_FALSE(GestionListe::AfficherListe(false, 5));
    EXPECT_FALSE(FlagAbandon);
    // Separators and other subsystems' rows build no list.
    construites.clear();
    // Puts back a filler that only records, in place of the one raising the flag. With construites
    // emptied just before, any call made for the kinds below would show.
    ServicesActionsMenus.ConstruireListe = [&](int16_t g) {
        construites.push_back(g);
        return nombre;
    };
    std::vector<int16_t> autres;
    ServicesActionsMenus.ActionSansListe = [&](int16_t g) { autres.push_back(g); };
    for (int16_t g : {1, 2, 3, 14, 15, 17, 27, 33}) EXPECT_FALSE(GestionListe::AfficherListe(true, g));
    EXPECT_TRUE(construites.empty());
    // Of the eight kinds tried, only 3 is passed on to ActionSansListe. Kinds 2 and 14 are not
    // passed on either, though they do have an effect, checked next.
    EXPECT_EQ(autres, (std::vector<int16_t>{3}));
    // The pattern's legend (2) and the coat of arms (14) are drawn here, and kept for the redraws
    // in place of the aspects.
    const Restaurer<int16_t> mode(ModeAffichageAspects);
    for (const auto& [genre, special] : {std::pair<int16_t, int16_t>{2, 4}, {14, 3}}) {
        // Cleared on each pass, so the value found after the call comes from this kind and not
        // from the one before: kind 2 leaves 4, kind 14 leaves 3.
        ModeAffichageAspects = 0;
        EXPECT_FALSE(GestionListe::AfficherListe(true, genre));
        EXPECT_EQ(ModeAffichageAspects, special) << genre;
    }
}

// Row 7 shows the text keyed by the selected table line. The same call is made first without
// TableauExiste and then with it, so the missing window is the only reason for the first silence.
TEST_F(ActionsMenusTest, GridMenuDoesNothingWithoutATableWindow)
{
    int montres = 0;
    ServicesActionsMenus.TexteUranienParCle = [&](int16_t, const QString&, const QString&) { ++montres; };
    ServicesActionsMenus.TexteCelluleMiPoint = [](int32_t) { return QStringLiteral(" SO/MA "); };
    MenusPopup::ActionGrille(7);
    EXPECT_EQ(montres, 0);
    ServicesActionsMenus.TableauExiste = [] { return true; };
    QString clef, titre;
    ServicesActionsMenus.TexteUranienParCle = [&](int16_t, const QString& c, const QString& t) {
        ++montres;
        clef = c;
        titre = t;
    };
    ServicesActionsMenus.TexteLigneSelection = [](int32_t) { return QStringLiteral("row"); };
    MenusPopup::ActionGrille(7);
    EXPECT_EQ(montres, 1);
    // The cell held " SO/MA " with blanks around it; the key is trimmed before the lookup.
    EXPECT_EQ(clef, QStringLiteral("SO/MA"));
    EXPECT_EQ(titre, QStringLiteral("row"));
    // A key shorter than 3 characters shows nothing; tables 506 and 507 take columns 1 and 2.
    ServicesActionsMenus.TexteCelluleMiPoint = [](int32_t) { return QStringLiteral(" AB "); };
    MenusPopup::ActionGrille(7);
    EXPECT_EQ(montres, 1);
    const int16_t tableau = CommandeTableau;
    CommandeTableau = 506;
    ServicesActionsMenus.TexteCellule = [](int16_t c, int32_t) { return QStringLiteral(" col%1 ").arg(c); };
    MenusPopup::ActionGrille(7);
    CommandeTableau = tableau;
    EXPECT_EQ(montres, 2);
    EXPECT_EQ(clef, QStringLiteral("col1"));
    // The key from column 1 is trimmed, but the title from column 2 keeps its blanks.
    EXPECT_EQ(titre, QStringLiteral(" col2 "));
}

// Start code 246 widens the key of row 7 from the selected line to the lines below it. Each fake
// cell names its row offset, so the joined strings show exactly which rows were read.
TEST_F(ActionsMenusTest, GridKeyTakesTheNextFiveRowsUnderStartCode246)
{
    ServicesActionsMenus.TableauExiste = [] { return true; };
    ServicesActionsMenus.TexteCelluleMiPoint = [](int32_t d) { return QStringLiteral(" KEY%1 ").arg(d); };
    ServicesActionsMenus.TexteLigneSelection = [](int32_t d) { return QStringLiteral("T%1").arg(d); };
    ServicesActionsMenus.TexteCellule = [](int16_t c, int32_t d) { return QStringLiteral(" c%1r%2 ").arg(c).arg(d); };
    QString clef, titre;
    ServicesActionsMenus.TexteUranienParCle = [&](int16_t, const QString& c, const QString& t) {
        clef = c;
        titre = t;
    };
    struct Cas {
        int32_t code;
        int16_t tableau;
        // Number of rows left below the selected one, as LignesSuivantes reports it.
        int32_t suivantes;
        const char* clef;
        const char* titre;
    };
    const int16_t tableau = CommandeTableau;
    // The rows read are the selected one plus the smaller of 5 and the rows left: 9 left gives 6
    // keys, 2 left gives 3, none left gives 1. Keys and titles are joined with a bar in the same
    // order, and titles are again not trimmed.
    for (const Cas& c : {Cas{0, 516, 9, "KEY0", "T0"},
                         Cas{246, 516, 9, "KEY0|KEY1|KEY2|KEY3|KEY4|KEY5", "T0|T1|T2|T3|T4|T5"},
                         Cas{246, 516, 2, "KEY0|KEY1|KEY2", "T0|T1|T2"},     // the grid ends after two rows
                         Cas{246, 516, 0, "KEY0", "T0"},
                         Cas{246, 507, 1, "c1r0|c1r1", " c2r0 | c2r1 "}}) {  // single-text tables: columns 1 and 2
        SCOPED_TRACE(
            QStringLiteral("code %1 table %2 rows %3").arg(c.code).arg(c.tableau).arg(c.suivantes).toStdString());
        CodeDemarrage = c.code;
        CommandeTableau = c.tableau;
        ServicesActionsMenus.LignesSuivantes = [&] { return c.suivantes; };
        // Emptied so that a call showing nothing fails, instead of passing on the key of the
        // previous case.
        clef.clear();
        MenusPopup::ActionGrille(7);
        EXPECT_EQ(clef, QString::fromLatin1(c.clef));
        EXPECT_EQ(titre, QString::fromLatin1(c.titre));
    }
    CommandeTableau = tableau;
}

// Row 14 writes the table to a numbered file and opens it. Three ways are tried in turn: the
// configured word processor, the desktop's program, and a message when both are out of reach.
TEST_F(ActionsMenusTest, GridRtfCopiesAreNumberedAndOpenedInTheWordProcessor)
{
    ServicesActionsMenus.TableauExiste = [] { return true; };
    CompteurRtfGrille = 0;
    // With the counter at 0 the name ends in 0. The three copies below are then expected under 1,
    // 2 and 3, so a new copy does not overwrite one that may still be open.
    EXPECT_EQ(MenusPopup::CheminRtfGrille(), DossierTemp + QStringLiteral("Dat110Tmp0.rtf"));
    std::vector<QStringList> lances;
    // Program, arguments and working directory are flattened into one list, so a single comparison
    // covers the whole launch.
    ServicesActionsMenus.Lancer = [&](const QString& p, const QStringList& a, const QString& d) {
        lances.push_back(QStringList{p} + a + QStringList{d});
        return true;
    };
    // Writes a real file, because its existence is checked further down. Success needs both an
    // opened file and at least one byte written.
    ServicesActionsMenus.EcrireTableauRtf = [](const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write("{\\rtf1}") > 0;
    };
    const QString wordpad = CheminWordPad;
    CheminWordPad = QStringLiteral("/usr/bin/editor");
    MenusPopup::ActionGrille(14);
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(lances[0], (QStringList{QStringLiteral("/usr/bin/editor"), DossierTemp + QStringLiteral("Dat110Tmp1.rtf"),
                                      DossierDocuments + QStringLiteral("Velmor_MyRTF/")}));
    // No word processor: the file is written and handed to the desktop's program for RTF
    // documents; when none opens it either, the user is told where the file is.
    CheminWordPad.clear();
    QStringList bureau;
    bool bureauOuvre = true;
    // TearDown does not reset this hook, so the test keeps the real one and puts it back itself.
    const auto ouvrir = ServicesBureau::OuvrirFichier;
    ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
        bureau << chemin;
        return bureauOuvre;
    };
    QStringList boites;
    Messages::Installer([&](const QString& t, const QString&, Messages::Boutons) {
        boites << t;
        return Messages::Reponse::Ok;
    });
    MenusPopup::ActionGrille(14);
    // Still one launch: with an empty program path Lancer is not tried at all.
    EXPECT_EQ(lances.size(), 1u);
    EXPECT_TRUE(QFile::exists(DossierTemp + QStringLiteral("Dat110Tmp2.rtf")));
    EXPECT_EQ(bureau, QStringList{DossierTemp + QStringLiteral("Dat110Tmp2.rtf")});
    EXPECT_TRUE(boites.isEmpty());
    // The hook sees this variable by reference; from here on it reports that the desktop could not
    // open the file.
    bureauOuvre = false;
    MenusPopup::ActionGrille(14);
    EXPECT_EQ(boites, QStringList{QStringLiteral("Le tableau est enregistré dans %1, mais aucun programme n'a pu "
                                                 "l'ouvrir.").arg(DossierTemp + QStringLiteral("Dat110Tmp3.rtf"))});
    ServicesBureau::OuvrirFichier = ouvrir;
    // Start code 81 copies the table as rich text instead.
    CodeDemarrage = 81;
    std::vector<int16_t> actions;
    ServicesActionsMenus.ActionTableau = [&](int16_t r) { actions.push_back(r); };
    MenusPopup::ActionGrille(14);
    // The row number is handed on unchanged to the general table action.
    EXPECT_EQ(actions, std::vector<int16_t>{14});
    EXPECT_EQ(CompteurRtfGrille, 4);
    CheminWordPad = wordpad;
}

// Row 16 asks for dates concerning the selected line, stores the readable ones and shows the
// event. The fake dialog plays the user: it puts a text in the model and sets DialogueAnnule.
TEST_F(ActionsMenusTest, RectificationDatesAreReadUpToSixteenAndACancelSkipsThem)
{
    ServicesActionsMenus.TableauExiste = [] { return true; };
    // Column 0 supplies the name used in the legend and column 5 the date offered in the entry
    // field; the other columns stay empty.
    ServicesActionsMenus.TexteCellule = [](int16_t c, int32_t) {
        return c == 0 ? QStringLiteral("Transit") : c == 5 ? QStringLiteral("12.3.2001") : QString();
    };
    int evenements = 0;
    int16_t commandeEvenement = 0;
    ServicesActionsMenus.AfficherEvenementLigne = [&] {
        ++evenements;
        // Keeps the current command only if the table command is 535 as well, so the single check
        // on 535 further down covers both globals.
        commandeEvenement = CommandeTableau == 535 ? CommandeCourante : int16_t{0};
    };
    const QString ordre = OrdreDate;
    // Fixed here because the reading of a typed date such as 1.2.2000 depends on the order in
    // force; the former order is put back at the end.
    OrdreDate = QStringLiteral("JMA");
    CalendrierSlot[0] = CalendrierSlot[1] = 0;
    ModeleSaisieTexte vu;
    // Two dates, one with a blank before it, and a piece that is no date. The last is dropped
    // without costing the first two, hence a count of 2.
    QString reponse = QStringLiteral("1.2.2000, 3.4.2001,not a date");
    bool annuler = false;
    ServicesDialogues.AfficherSaisieTexte = [&](ModeleSaisieTexte& m) {
        // The model is copied before the answer overwrites its text, so vu still holds the legend
        // and the date offered to the user.
        vu = m;
        m.texte = reponse;
        DialogueAnnule = annuler;
    };
    NombreDatesRectification = 0;
    CommandeCourante = 78;
    MenusPopup::ActionGrille(16);
    EXPECT_EQ(vu.legende, Ressources::TexteParametres(4848, {QStringLiteral("|1"), QStringLiteral("Transit")}) +
                              SeparateurDeuxPoints);
    EXPECT_FALSE(vu.aideVisible);
    EXPECT_TRUE(vu.texte.contains(QStringLiteral("2001")));
    EXPECT_EQ(NombreDatesRectification, 2);
    EXPECT_TRUE(DatesRectification[0].contains(QStringLiteral("2000")));
    EXPECT_TRUE(DatesRectification[1].contains(QStringLiteral("2001")));
    EXPECT_EQ(commandeEvenement, 535);
    EXPECT_EQ(evenements, 1);
    EXPECT_FALSE(DialogueAnnule);
    // Cancelled: nothing is stored and the flag is cleared.
    annuler = true;
    // A readable date is typed although the dialog is cancelled, so the unchanged count of 2 shows
    // that the answer was ignored, not merely unreadable.
    reponse = QStringLiteral("5.6.1990");
    CommandeCourante = 78;
    MenusPopup::ActionGrille(16);
    EXPECT_EQ(NombreDatesRectification, 2);
    EXPECT_EQ(evenements, 1);
    EXPECT_FALSE(DialogueAnnule);
    // At most sixteen dates are kept.
    QStringList vingt;
    // Days 1 to 20 of one January are all valid in the order set above, so the result of 16 comes
    // from the limit alone.
    for (int i = 1; i <= 20; ++i) vingt << QStringLiteral("%1.1.2000").arg(i);
    EXPECT_EQ(MenusPopup::DecouperDatesRectification(vingt.join(u',')).size(), 16);
    OrdreDate = ordre;
}

// Starts from an empty table, so a hook found set can only come from InstallerServices. The table
// is shared by the whole program and is therefore copied first and put back at the end.
TEST_F(ActionsMenusTest, InstallerSetsTheHooksWhoseOwnersExist)
{
    const auto garde = ServicesMenusPopup;
    ServicesMenusPopup = ServicesMenusPopupType{};
    MenusPopup::InstallerServices();
    EXPECT_TRUE(ServicesMenusPopup.AfficherListe);
    EXPECT_TRUE(ServicesMenusPopup.DessinerCouronneZodiaque);
    EXPECT_TRUE(ServicesMenusPopup.ActionPoint);
    EXPECT_TRUE(ServicesMenusPopup.ActionGrille);
    EXPECT_TRUE(ServicesMenusPopup.ActionPanneau);
    // The entry form's rows are its own owner's.
    EXPECT_FALSE(ServicesMenusPopup.ActionSaisie);
    ServicesMenusPopup = garde;
}

TEST(ActionsCadran, TypedAgesAndDegrees)
{
    // Marks a part that was not typed, which differs from a typed 0.
    const int16_t X = kComposanteAbsente;
    struct Age {
        int16_t c0, c1;
        bool inverse;
        double annees;
    };
    // "-1.06": one year and six months, reversed; "5": five years; an absent, zero or negative
    // month part adds nothing.
    for (const Age& a : {Age{1, 6, true, -1.5}, Age{5, X, false, 5}, Age{2, 0, false, 2}, Age{2, -3, false, 2},
                         Age{-3, 3, false, 3.25}}) {
        SCOPED_TRACE(testing::Message() << a.c0 << "." << a.c1);
        EXPECT_DOUBLE_EQ(MenusPopup::AgeArcSolaire(a.c0, a.c1, a.inverse), a.annees);
    }
    struct Degres {
        int16_t c0, c1, c2;
        double degres;
    };
    // Minutes and seconds follow the sign of the degrees: -12 and 30 give -12.5, not -11.5.
    // Without minutes the seconds are ignored, so 7 with 15 seconds stays 7.
    for (const Degres& g : {Degres{12, 30, X, 12.5}, Degres{12, 30, 15, 12.5 + 15 / 3600.0}, Degres{-12, 30, X, -12.5},
                            Degres{7, X, 15, 7}, Degres{0, 45, X, 0.75}}) {
        SCOPED_TRACE(testing::Message() << g.c0 << "." << g.c1 << "." << g.c2);
        EXPECT_DOUBLE_EQ(MenusPopup::DegresSaisis(g.c0, g.c1, g.c2), g.degres);
    }
}

namespace {

// Fixture for the dial menu. It records each angle passed to the drawing and each entry box
// opened, and plays the user through reponse and annuler.
class ActionsCadranTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_type = TypeDessinCarte;
        TypeDessinCarte = 12;   // a dial
        NiveauCourant = 0;
        // The pointer starts at 1 radian. The drawing service is faked and moves nothing, so the
        // expected angles below keep starting from 1.
        Visual::ZonesClic.angleCadran[0] = 1.0f;
        FacteurDivisionnel = 4;
        Menu(MenuContextuel::Hlv).Entrees.assign(27, EntreeMenuContextuel{});
        ServicesActionsMenus.DessinerDial = [this](bool, bool, double a) { angles.push_back(a); };
        ServicesDialogues.AfficherInpBox = [this](ModeleInpBox& m) {
            // Recorded before the answer is written, so a test sees the text first offered. On a
            // cancel the model is left alone and just the flag is raised.
            vus.push_back(m);
            DialogueAnnule = annuler;
            if (!annuler) {
                m.texte = reponse;
                OPNEW::DecouperDateHeure(reponse);
            }
        };
    }
    void TearDown() override
    {
        TypeDessinCarte = m_type;
        FacteurDivisionnel = 0;
        Visual::ReposerAiguillesCadran();
        ServicesActionsMenus = ServicesActionsMenusType{};
        ServicesDialogues.AfficherInpBox = nullptr;
        // A cancelled row leaves this flag up for its caller. Being global, it would otherwise
        // still be up in the next test.
        DialogueAnnule = false;
    }
    int16_t m_type = 0;
    std::vector<double> angles;
    std::vector<ModeleInpBox> vus;
    bool annuler = false;
    QString reponse;
};

}  // namespace

TEST_F(ActionsCadranTest, RightAngleSetDegreesAndCancel)
{
    // Row 5 turns a quarter; on drawing type 14 the pointer stays.
    MenusPopup::ActionCadran(5);
    ASSERT_EQ(angles.size(), 1u);
    // The quarter turn is subtracted, and the drawing angle lies another quarter below the
    // pointer: 1 - 1.5708 - 1.5708 is about -2.1416. On type 14 just the second quarter remains,
    // about -0.5708.
    EXPECT_NEAR(angles[0], (1.0 - M_PI / 2) - M_PI / 2, 1e-9);
    TypeDessinCarte = 14;
    MenusPopup::ActionCadran(5);
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(angles[1], 1.0 - M_PI / 2, 1e-9);
    // Row 6 with 12.30: 12 degrees 30 minutes of the dial from its offset (0 here).
    TypeDessinCarte = 12;
    reponse = QStringLiteral("12.30");
    MenusPopup::ActionCadran(6);
    ASSERT_EQ(angles.size(), 3u);
    // The pointer's 1 radian does not appear: row 6 sets a position, whereas row 4 below adds to
    // the present one.
    EXPECT_NEAR(angles[2], 12.5 * kDeg - M_PI / 2, 1e-9);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_FALSE(vus[0].texte.contains(QChar(0x00B0)));
    // Row 4 turns by the typed degrees from the present pointer; a cancel changes nothing and
    // leaves the cancel flag for the caller.
    reponse = QStringLiteral("-10");
    MenusPopup::ActionCadran(4);
    ASSERT_EQ(angles.size(), 4u);
    // Typed -10 degrees is about -0.1745, so the angle is 1 - 0.1745 - 1.5708, about -0.7453.
    EXPECT_NEAR(angles[3], 1.0 - 10 * kDeg - M_PI / 2, 1e-6);
    annuler = true;
    MenusPopup::ActionCadran(4);
    EXPECT_EQ(angles.size(), 4u);
    EXPECT_TRUE(DialogueAnnule);
    // A chart that is no dial is not redrawn.
    annuler = false;
    TypeDessinCarte = 0;
    // Row 5 opens no entry box, so the drawing type is the only thing that can stop the redraw
    // here.
    MenusPopup::ActionCadran(5);
    EXPECT_EQ(angles.size(), 4u);
}

TEST_F(ActionsCadranTest, OptionSetRowsRedrawWithThePointerAtZero)
{
    MenusPopup::ActionCadran(18);
    ASSERT_EQ(angles.size(), 1u);
    // The pointer stood at 1 but is taken as 0, which leaves just the quarter turn of the drawing.
    // No entry box is opened on the way.
    EXPECT_NEAR(angles[0], -M_PI / 2, 1e-9);
    EXPECT_TRUE(vus.empty());
}

// These rows borrow SlotsAspects, the output mode and the current command while they work. After
// each call the test checks that all of them are back and that the slot used is kept in
// SlotAspectsRetenu.
TEST_F(ActionsMenusTest, AspectRowsPutTheSlotPairBackAndKeepTheSlotUsed)
{
    // Two different values, so a pair put back in the wrong order or halfway would be noticed.
    SlotsAspects[0] = 1;
    SlotsAspects[1] = 2;
    NiveauClique = 2;   // window level 2 enters slot SaisiesNiveaux[2]
    ObjetClique = {0, -1, 2};
    auto& e = Menu(MenuContextuel::Pla).Entrees;
    e.assign(27, EntreeMenuContextuel{});
    e[16].Tag = QStringLiteral("0");
    std::vector<int16_t> colonnes;
    int fenetres = 0;
    ServicesActionsMenus.DefinirColonnesTableau = [&](int16_t g) { colonnes.push_back(g); };
    ServicesActionsMenus.AfficherFenetreTableau = [&] { ++fenetres; };
    struct Cas {
        int16_t rang;
        int16_t mode;
        int fenetres;
    };
    // Shown in a table window from the chart (modes -1 and 0); only written for a lesson (12);
    // nothing under another output.
    for (const Cas& c : {Cas{15, 0, 1}, Cas{16, -1, 1}, Cas{17, 12, 0}, Cas{15, 7, 0}}) {
        SCOPED_TRACE(c.rang);
        fenetres = 0;
        colonnes.clear();
        ModeAffichage = c.mode;
        CommandeCourante = 78;
        MenusPopup::ActionPoint(c.rang);
        EXPECT_EQ(SlotsAspects[0], 1);
        EXPECT_EQ(SlotsAspects[1], 2);
        EXPECT_FALSE(DrapeauAspectsMenu);
        EXPECT_EQ(SlotAspectsRetenu, SaisiesNiveaux[2]);
        EXPECT_EQ(fenetres, c.fenetres);
        EXPECT_EQ(colonnes.size(), c.mode == 7 ? 0u : 1u);
        EXPECT_EQ(ModeAffichage, c.mode);
        EXPECT_EQ(CommandeCourante, 78);
        EXPECT_EQ(CommandeTableau, 38);
    }
    EXPECT_TRUE(affiches.empty());
}

}  // namespace essai_actions_menus
