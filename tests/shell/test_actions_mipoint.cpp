// The midpoint menu of the Uranian displays: what each row asks of the Uranian services, the
// pointer put on a midpoint, and the option set and point strings given back on every way out.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ServicesMemoPopup.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace essai_actions_mipoint {

namespace {

// The longitudes given to the services and the angles they return are radians; the tests state
// them in degrees.
constexpr double kDeg = M_PI / 180.0;

// Each action reads the clicked point from the menu's Tag and works on temporary option strings.
// The fixture records the option set calls, the formula requests and the angles drawn, so a test
// can check both the result and that everything was given back.
class ActionsMiPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        m_code = CodeDemarrage;
        CodeDemarrage = 0;
        CommandeCarte = 0;
        SlotCourant = 0;
        // With harmonic 4 the dial covers 360 / 4 = 90 degrees, the arc used in the worked angles
        // below.
        FacteurDivisionnel = 4;
        Visual::TagFenetrePrincipale = QStringLiteral("0");
        ObjetClique = ObjetCliqueType{};
        auto& div = Menu(MenuContextuel::Div);
        div.Entrees.assign(16, EntreeMenuContextuel{});
        // The captions carry their row number, so a title or a search text shows which entry it
        // was taken from.
        for (size_t i = 0; i < div.Entrees.size(); ++i) div.Entrees[i].Caption = QStringLiteral("row%1").arg(i);
        // The Tag holds the point and its longitude in radians, parted by a bar: here point 4 at
        // 0.5.
        div.Tag = QStringLiteral("4|") + QString::number(0.5);
        // Uniform strings, so a single character changed during an action or left behind after it
        // stands out.
        OptStr[10] = OptStr[11] = OptStr[20] = QString(47, u'1');
        // The Uranian longitudes: point n at n x 10 degrees.
        auto& m = Visual::ServicesMemoPopup;
        m.LongitudePointUranien = [](int16_t code, int16_t) { return code * 10 * kDeg; };
        m.ListePointsFormule = [this](bool formule, int16_t) {
            formules.push_back(formule);
            // Three codes of three digits: 1, 9 and 23. Rows 12 to 14 of the menu pick them in
            // this order.
            return QStringLiteral("001009023");
        };
        m.OptionsDialEnVigueur = [this] { return dialEnVigueur; };
        // Receives true when the dial's option set is loaded and false when it is given back, so a
        // complete action leaves the pair true, false.
        m.ChargerOptionsDial = [this](bool charger) { dial.push_back(charger); };
        ServicesActionsMenus.DessinerDial = [this](bool, bool, double a) {
            angles.push_back(a);
            // The strings are restored before the action returns, so their temporary state has to
            // be caught here, during the drawing.
            chainesPendant = OptStr[10];
        };
    }
    void TearDown() override
    {
        ServicesActionsMenus = ServicesActionsMenusType{};
        Visual::ServicesMemoPopup = Visual::ServicesMemoPopupCarte{};
        Visual::TagFenetrePrincipale.clear();
        CodeDemarrage = m_code;
        FacteurDivisionnel = 0;
        Menu(MenuContextuel::Div) = MenuContextuelModele{};
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    int32_t m_code = 0;
    bool dialEnVigueur = false;
    std::vector<bool> dial;
    std::vector<bool> formules;
    std::vector<double> angles;
    QString chainesPendant;
};

}  // namespace

TEST(ActionsMiPoint, ThePointerGoesToTheNearerMidpointWithinTheDialArc)
{
    struct Cas {
        double l1, l2, harmonique;
        double angleDegres;   // -m x H - 90, m the nearer midpoint brought below the arc
    };
    // For 350 and 30 the plain mean is 190, but the opposite point 10 lies nearer to both. For 220
    // in an arc of 45, four arcs come off and 40 is left: -40 * 8 - 90 = -410. The angle is not
    // brought back into one turn.
    for (const Cas& c : {Cas{10, 50, 4, -30 * 4 - 90.0},      // midpoint 30, inside the 90-degree arc
                         Cas{350, 30, 4, -10 * 4 - 90.0},     // across Aries: the nearer midpoint is 10
                         Cas{100, 140, 4, -30 * 4 - 90.0},    // 120 brought to 30
                         Cas{200, 240, 8, -40 * 8 - 90.0},    // 220 brought below 45: 40
                         Cas{0, 180, 1, -90 * 1 - 90.0}}) {   // opposite points, the first midpoint
        SCOPED_TRACE(testing::Message() << c.l1 << " / " << c.l2 << " H" << c.harmonique);
        EXPECT_NEAR(MenusPopup::AngleMiPoint(c.l1 * kDeg, c.l2 * kDeg, c.harmonique), c.angleDegres * kDeg, 1e-9);
    }
}

// A row's code starts at character 3 * (row - 12): row 13 reads "019" from position 3. Rows before
// 12 or past the end of the formula give -1, which callers must treat as no point.
TEST(ActionsMiPoint, FormulaRowsReadThreeCharactersACode)
{
    const QString f = QStringLiteral("004019023");
    struct Cas {
        int16_t rang, code;
    };
    for (const Cas& c : {Cas{12, 4}, Cas{13, 19}, Cas{14, 23}, Cas{15, -1}, Cas{11, -1}, Cas{0, -1}}) {
        SCOPED_TRACE(c.rang);
        EXPECT_EQ(MenusPopup::CodeRangFormule(f, c.rang), c.code);
    }
}

TEST_F(ActionsMiPointTest, AFormulaRowPutsThePointerOnTheMidpointAndGivesEverythingBack)
{
    dialEnVigueur = true;
    // The two days differ, so the copy of slot 1's day into slot 3 is visible after the action.
    JourJulienSlot[1] = 2451545.0;
    JourJulienSlot[3] = 2440000.0;
    MenusPopup::ActionMiPoint(13);   // point 4 (40 degrees) with the second code, 9 (90 degrees)
    ASSERT_EQ(angles.size(), 1u);
    // The mean of 40 and 90 is 65, already below 90, so the angle is -65 * 4 - 90 = -350 degrees.
    EXPECT_NEAR(angles[0], (-65 * 4 - 90) * kDeg, 1e-9);   // the midpoint 65, inside the arc of 90
    EXPECT_EQ(JourJulienSlot[3], 2451545.0);
    // The vernal point was marked "2" during the action, the strings are back afterwards.
    EXPECT_EQ(chainesPendant.at(17), u'2');
    EXPECT_EQ(OptStr[10], QString(47, u'1'));
    EXPECT_EQ(dial, (std::vector<bool>{true, false}));
    EXPECT_EQ(formules, std::vector<bool>{false});
    // Start code 124 keeps slot 3's day; a row beyond the formula draws nothing.
    CodeDemarrage = 124;
    JourJulienSlot[3] = 2440000.0;
    MenusPopup::ActionMiPoint(12);
    EXPECT_EQ(JourJulienSlot[3], 2440000.0);
    // The formula has three codes and row 15 would need a fourth. The count of 2 comes from rows
    // 13 and 12.
    MenusPopup::ActionMiPoint(15);
    EXPECT_EQ(angles.size(), 2u);
    // Start code 188 shows the pair's keyed text instead of moving the pointer.
    CodeDemarrage = 188;
    QString clef;
    ServicesActionsMenus.CodeDePoint = [](int16_t p) { return QStringLiteral(" P%1 ").arg(p); };
    ServicesActionsMenus.TexteUranienParCle = [&](int16_t, const QString& c, const QString&) { clef = c; };
    MenusPopup::ActionMiPoint(12);
    EXPECT_EQ(angles.size(), 2u);
    // Both codes came with blanks around them; each is trimmed before the slash joins them. Row 12
    // pairs the Tag's point 4 with the first code, 1.
    EXPECT_EQ(clef, QStringLiteral("P4/P1"));
}

// Both rows return before the formula is read, yet the option set must still be loaded and given
// back as a pair, even when there is nothing to show.
TEST_F(ActionsMiPointTest, RowsTwoAndTenEndAtOnceAndStillGiveTheOptionSetBack)
{
    dialEnVigueur = true;
    QTemporaryDir dossier;
    // Only the name is formed here. The file does not exist until it is created further down,
    // which gives the case without texts first.
    const QString fichier = dossier.filePath(QStringLiteral("HlvPopFR.dat"));
    ServicesActionsMenus.FichierTextesPopup = [&](bool, bool uranien) { return uranien ? fichier : QString(); };
    std::vector<std::pair<QString, QString>> montres;
    ServicesActionsMenus.AfficherPopUpTexte = [&](bool modal, const QString& t, const QString& x) {
        EXPECT_FALSE(modal);
        montres.emplace_back(t, x);
    };
    ServicesActionsMenus.CodeDePoint = [](int16_t p) { return QStringLiteral("P%1").arg(p); };
    ServicesActionsMenus.LibelleClefTexte = [](const QString& c) { return u'[' + c + u']'; };
    ServicesActionsMenus.LireTexteParClef = [](const QString&, const QString& c) { return u'<' + c + u'>'; };
    // No Uranian pop-up text file: nothing shown.
    MenusPopup::ActionMiPoint(2);
    EXPECT_TRUE(montres.empty());
    EXPECT_EQ(dial, (std::vector<bool>{true, false}));
    QFile f(fichier);
    // An empty file is enough: its existence decides whether the row goes on, and the texts come
    // from the fake lookup.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    MenusPopup::ActionMiPoint(2);
    ASSERT_EQ(montres.size(), 1u);
    EXPECT_EQ(montres[0].first, GestionOptions::NomPoint(4) + QStringLiteral(" : row2"));
    EXPECT_EQ(montres[0].second, QStringLiteral("[MOTS P4]\r\n<MOTS P4>"));
    // Row 10: the midpoint report of the tag's point and longitude in degrees.
    int16_t pointRapport = -1;
    double degres = 0;
    ServicesActionsMenus.RapportMiPointsRtf = [&](int16_t p, double d) {
        pointRapport = p;
        degres = d;
    };
    MenusPopup::ActionMiPoint(10);
    EXPECT_EQ(pointRapport, 4);
    // The Tag stores radians and the report takes degrees: 0.5 becomes about 28.65.
    EXPECT_NEAR(degres, 0.5 / kDeg, 1e-9);
    EXPECT_EQ(dial, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(formules.empty());
}

// Rows 4, 5 and 6 make the same request but compare with slots 0, 2 and 3. The chosen slot goes
// into both places of SlotsAspects, and the title names the level unless slot 0 is compared with
// itself.
TEST_F(ActionsMiPointTest, LevelRowsListTheMidpointsAgainstTheirLevel)
{
    struct Appel {
        double harmonique, arc;
        int16_t point;
        QString formule, titre;
    };
    std::vector<Appel> appels;
    ServicesActionsMenus.ListerMiPoints = [&](double h, double a, int16_t p, const QString& f, int16_t mode,
                                              const QString& t) {
        EXPECT_EQ(mode, 3);
        appels.push_back({h, a, p, f, t});
    };
    struct Cas {
        int16_t rang, slotCourant, slotAspects;
        int32_t niveau;   // 0: no level in the title
    };
    // The last case repeats row 4 from slot 1: the comparison slot stays 0, but the two now
    // differ, so the title gains its level part.
    for (const Cas& c : {Cas{4, 0, 0, 0}, Cas{5, 0, 2, 2204}, Cas{6, 0, 3, 2120}, Cas{4, 1, 0, 2203}}) {
        SCOPED_TRACE(c.rang);
        SlotCourant = c.slotCourant;
        appels.clear();
        MenusPopup::ActionMiPoint(c.rang);
        ASSERT_EQ(appels.size(), 1u);
        EXPECT_EQ(SlotsAspects[0], c.slotAspects);
        EXPECT_EQ(SlotsAspects[1], c.slotAspects);
        EXPECT_EQ(appels[0].harmonique, 4);
        EXPECT_NEAR(appels[0].arc, M_PI / 2, 1e-12);
        EXPECT_EQ(appels[0].point, 4);
        EXPECT_EQ(appels[0].formule, QStringLiteral("001009023"));
        QString titre = Ressources::Texte(1298);
        if (c.niveau)
            titre += u' ' + GestionOptions::NomNiveauCourt(c.slotCourant) + u'=' + Ressources::Texte(c.niveau);
        EXPECT_EQ(appels[0].titre, titre);
    }
    // Without a harmonic the dial of 4 is meant.
    FacteurDivisionnel = 0;
    SlotCourant = 0;
    appels.clear();
    MenusPopup::ActionMiPoint(4);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].harmonique, 4);
}

TEST_F(ActionsMiPointTest, FiguresAndCitiesTablesGetTheirTitles)
{
    QString titreFigures, titreVilles;
    // Starts at a value no reduced longitude can take, so a service that was never called fails
    // the check.
    double ramenee = -1;
    ServicesActionsMenus.TableauFiguresPoint = [&](int16_t p, double, const QString& t) {
        EXPECT_EQ(p, 13);
        titreFigures = t;
    };
    ServicesActionsMenus.TableauVillesPoint = [&](int16_t, double l, const QString& t) {
        ramenee = l;
        titreVilles = t;
    };
    Menu(MenuContextuel::Div).Tag = QStringLiteral("13|0");   // point 13 at 130 degrees: 40 in the dial of 4
    MenusPopup::ActionMiPoint(7);
    EXPECT_EQ(CommandeTableau, 516);
    EXPECT_EQ(titreFigures, Ressources::TextePartie(4563, 1) + QStringLiteral(" # ") + GestionOptions::NomPoint(13));
    MenusPopup::ActionMiPoint(8);
    // Point 13 stands at 130 degrees; one arc of 90 comes off and 40 is left. The title must
    // contain this reduced figure.
    EXPECT_NEAR(ramenee, 40 * kDeg, 1e-9);
    EXPECT_TRUE(titreVilles.startsWith(Ressources::Texte(4619).section(u'|', 0, 0)));
    EXPECT_TRUE(titreVilles.contains(QStringLiteral("40")));
}

// The main window's tag decides what the menu does. Under 409 and 506 the rows have other
// meanings, and no dial may be drawn.
TEST_F(ActionsMiPointTest, MandalaAndSearchBoxMenusActOnlyOnTheirRows)
{
    std::vector<std::pair<int16_t, int16_t>> axes;
    ServicesActionsMenus.ChangerAxeMandala = [&](int16_t a, int16_t i) { axes.emplace_back(a, i); };
    QStringList recherches;
    ServicesActionsMenus.RechercherTexteUranien = [&](const QString& t) { recherches << t; };
    Visual::TagFenetrePrincipale = QStringLiteral("409");
    ObjetClique.Index = 2;
    MenusPopup::ActionMiPoint(1);   // the separator row
    MenusPopup::ActionMiPoint(5);
    ObjetClique.Index = 4;          // no such axis
    MenusPopup::ActionMiPoint(5);
    // One change in all, from row 5 with index 2. The separator row and index 4 added nothing.
    EXPECT_EQ(axes, (std::vector<std::pair<int16_t, int16_t>>{{1, 3}}));
    EXPECT_TRUE(angles.empty());
    Visual::TagFenetrePrincipale = QStringLiteral("506");
    MenusPopup::ActionMiPoint(3);
    EXPECT_TRUE(recherches.isEmpty());
    // Row 3 was silent under start code 0 and searches under 195. Row 0 stays silent even then, so
    // the single entry is the caption of row 3.
    CodeDemarrage = 195;
    MenusPopup::ActionMiPoint(0);
    MenusPopup::ActionMiPoint(3);
    EXPECT_EQ(recherches, QStringList{QStringLiteral("row3")});
    EXPECT_TRUE(angles.empty());
}

}  // namespace essai_actions_mipoint
