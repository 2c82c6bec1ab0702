// The item menu of the dials and of the mandala built before each showing (entries, captions and
// tags), the dial background menu, the zodiac crown's availability, the map zoom's rubber band and
// the turn of a circular map's view, the strip and title-block presses, and what the mouse
// handlers install at start-up.
#include "astro/Aspects.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/ZonesClic.h"
#include "windows/MemoPopup.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace essai_menus_dial {

namespace {

using namespace Visual;

QString T(int32_t n) { return Ressources::Texte(n); }

// Fixture for the menu tests. The menu, the options and the hit item are program globals, so a
// test sets the command and IndexZoneTrouvee, builds the menu, then reads it back through
// Entrees().
class MenuDial : public ::testing::Test {
protected:
    // Puts the globals a menu build depends on into a known state, as they outlive a test. The
    // baseline is command 415 on a drawing of type 12, with one level drawn.
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works without its
        // folder or its texts.
        ASSERT_TRUE(m_temp.isValid());
        ASSERT_TRUE(m_langue.charge());
        GestionOptions::InitNomsZodiaque();
        // The trailing slash matters: file names are appended directly, as in DossierLocal +
        // "MemoPop.dat".
        DossierTemp = DossierLocal = DossierAppData = m_temp.path() + u'/';
        // The entry list and its counter are reset together, so that no entry or caption from an
        // earlier test can satisfy an expectation here.
        Menu(MenuContextuel::Div) = MenuContextuelModele{};
        NombreEntreesMenuPoint = 0;
        ServicesMemoPopup = ServicesMemoPopupCarte{};
        ServicesSouris = ServicesSourisCarte{};
        ServicesSouris.FichierExiste = [](const QString&) { return false; };
        m_voisins = Voisins;
        CommandeCarte = CommandeFenetre = CommandeCourante = 415;
        TypeDessinCarte = 12;
        ModeAffichage = 0;
        SlotCourant = 0;
        NombreNiveauxFenetre = 1;
        CodeDemarrage = 0;
        OptSimple[10] = 0;
        // Points 0 to 9 stand 30 degrees apart: point 4 falls at 120 degrees, the figure that the
        // midpoint and tag checks below rely on.
        for (int p = 0; p <= 9; ++p) LongitudePoint[0][size_t(p)] = 30.0 * p * Vb::Degre;
    }
    // Puts the replaced callbacks back. It runs before the members are destroyed, so m_langue
    // still exists when the names are initialised again.
    void TearDown() override
    {
        GestionOptions::InitNomsZodiaque();
        Voisins = m_voisins;
        ServicesMemoPopup = ServicesMemoPopupCarte{};
        ServicesSouris = ServicesSourisCarte{};
        IndexZoneTrouvee = -1;
        CodeDemarrage = 0;
    }
    const std::vector<EntreeMenuContextuel>& Entrees() { return Menu(MenuContextuel::Div).Entrees; }
    // An index past the end counts as hidden, so a false result covers both an entry never created
    // and one switched off. Reading a caption has no such guard; check Visible() first where the
    // entry may be missing.
    bool Visible(size_t i) { return i < Entrees().size() && Entrees()[i].Visible; }
    QTemporaryDir m_temp;
    LangueChargee m_langue{1, QStringLiteral("FR")};
    // Copy of the callbacks taken in SetUp, because the background menu test replaces several of
    // them.
    decltype(Voisins) m_voisins;
};

TEST_F(MenuDial, APointMenuListsTheOtherPointsWithTheirMidpoints)
{
    // The stub's answer is a run of three-character codes: "004005" stands for points 4 and 5,
    // which are expected at entries 12 and 13.
    ServicesMemoPopup.ListePointsFormule = [](bool formule, int16_t p) {
        EXPECT_FALSE(formule);
        EXPECT_EQ(p, 0);
        return QStringLiteral("004005");
    };
    IndexZoneTrouvee = 0;
    AfficherMemoPopup(false, true);
    EXPECT_EQ(Entrees()[0].Caption, T(1298) + u' ' + GestionOptions::NomPoint(0));
    EXPECT_EQ(Entrees()[1].Caption, QStringLiteral("-"));
    EXPECT_TRUE(Visible(1));
    EXPECT_FALSE(Visible(2)) << "no keyword file";
    EXPECT_TRUE(Visible(4)) << "one level drawn";
    EXPECT_FALSE(Visible(5));
    EXPECT_FALSE(Visible(9));
    EXPECT_TRUE(Visible(11));
    // Fatal on purpose: the caption check that follows indexes entry 12 directly.
    ASSERT_TRUE(Visible(12) && Visible(13));
    // Sun at 0, Mars at 120: the nearer midpoint is 60 deg; a 90-degree dial adds its
    // position on the dial and the position modulo 22.5.
    EXPECT_EQ(Entrees()[12].Caption, TexteMiPointMenu(GestionOptions::NomPoint(0), GestionOptions::NomPoint(4), 0,
                                                       120 * Vb::Degre, Voisin::ArcDial(12)));
    // This is the index of the last entry in use, not a number of points: two points starting at
    // entry 12 give 13.
    EXPECT_EQ(NombreEntreesMenuPoint, 13);
    // The tag joins the point and its longitude with a bar. Vb::Str puts a space before a
    // non-negative number, hence "0| 0" where other tests spell it out.
    EXPECT_EQ(Menu(MenuContextuel::Div).Tag, QStringLiteral("0|") + Vb::Str(0));
    EXPECT_EQ(TagFenetrePrincipale, QStringLiteral("415"));

    // A second build with fewer points hides what the first one used.
    ServicesMemoPopup.ListePointsFormule = [](bool, int16_t) { return QStringLiteral("004"); };
    // The menu is deliberately not cleared before this build, so entry 13 is still there from the
    // first one and has to be hidden by the code under test.
    IndexZoneTrouvee = 4;
    AfficherMemoPopup(false, false);
    EXPECT_TRUE(Visible(12));
    EXPECT_FALSE(Visible(13));
    EXPECT_EQ(Entrees()[12].Caption, GestionOptions::NomPoint(4));
    EXPECT_EQ(Menu(MenuContextuel::Div).Tag, QStringLiteral("4|") + Vb::Str(120 * Vb::Degre));
}

// Checks the pieces of the caption rather than its full text: " = " marks a midpoint reduced to
// the dial and ") : " introduces the extra dial part, which a 360-degree arc does not have.
TEST_F(MenuDial, MidpointTextsShowTheDialArc)
{
    const QString n = QStringLiteral("A"), m = QStringLiteral("B");
    const QString cercle = TexteMiPointMenu(n, m, 10 * Vb::Degre, 130 * Vb::Degre, 360);
    EXPECT_TRUE(cercle.startsWith(QStringLiteral("A/B (")));
    EXPECT_FALSE(cercle.contains(QStringLiteral(" = ")));
    EXPECT_FALSE(cercle.contains(QStringLiteral(" : ")));
    EXPECT_TRUE(cercle.endsWith(u')'));
    const QString dial = TexteMiPointMenu(n, m, 10 * Vb::Degre, 130 * Vb::Degre, 90);
    EXPECT_FALSE(dial.contains(QStringLiteral(" = "))) << "70 deg is below 90: no reduction";
    EXPECT_TRUE(dial.contains(QStringLiteral(") : ")));
    // The midpoint of 100 and 200 is 150, beyond a 90-degree dial, so the reduced position (150 -
    // 90 = 60) has to appear.
    const QString reduit = TexteMiPointMenu(n, m, 100 * Vb::Degre, 200 * Vb::Degre, 90);
    EXPECT_TRUE(reduit.contains(QStringLiteral(" = "))) << reduit.toStdString();
    EXPECT_TRUE(reduit.contains(QStringLiteral(") : ")));
}

TEST_F(MenuDial, TheFormulaMenuAndTheUserPointLeaveTheirEntriesOut)
{
    // The stub gives a point only when asked for the formula list, so a visible entry 12 proves
    // that command 564 passed true.
    ServicesMemoPopup.ListePointsFormule = [](bool formule, int16_t) {
        return formule ? QStringLiteral("001") : QString();
    };
    CommandeCarte = 564;
    IndexZoneTrouvee = 2;
    AfficherMemoPopup(false, false);
    EXPECT_FALSE(Visible(1));
    EXPECT_FALSE(Visible(4));
    EXPECT_TRUE(Visible(11));
    EXPECT_TRUE(Visible(12));
    CommandeCarte = 415;
    // Same fixture, ordinary command, point 23: entries 11 and 12, shown by the previous build,
    // must both disappear. The stub's list is empty this time.
    IndexZoneTrouvee = 23;
    AfficherMemoPopup(false, false);
    EXPECT_FALSE(Visible(11));
    EXPECT_FALSE(Visible(12));
}

TEST_F(MenuDial, TheAxisMenuOfAxisOneListsOnlyItsFirstCode)
{
    CommandeCarte = 409;
    // Four codes of three characters. Axis 2 shows them all, at entries 2 to 5, while axis 1 stops
    // after the first, at entry 2.
    ServicesMemoPopup.ListeCodesPoints = [](bool) { return QStringLiteral("000001002003"); };
    // The mandala's point list of the window: record n holds axis n, its first code 48 + n.
    {
        // The inner block closes the file before any menu is built; otherwise the records could
        // still sit in the write buffer when they are read.
        QFile liste(FichierListePoints::NomFichierListe(false, 1, 0, false));
        ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 3; ++n) {
            FichierListePoints::PointListe p;
            // 48 is the character code of "0", so axis 1 stores 49. The tag shows that number in
            // decimal, "49| 0", not the character "1".
            p.Codes[0] = uint8_t(48 + n);
            liste.write(FichierListePoints::Encoder(p));
        }
    }
    struct Cas {
        int16_t axe;
        int derniere;
    };
    // Axis 1 comes back after axis 2 to check that entries 3 to 5, shown for axis 2, are hidden
    // again.
    for (const Cas c : {Cas{1, 2}, Cas{2, 5}, Cas{1, 2}}) {
        SCOPED_TRACE(c.axe);
        IndexZoneTrouvee = c.axe;
        AfficherMemoPopup(true, false);
        EXPECT_EQ(OptSimple[10], 16.0f);
        EXPECT_EQ(Entrees()[0].Caption, T(4139).replace(QStringLiteral("|1"), QString::number(c.axe)));
        EXPECT_EQ(Entrees()[1].Caption, QStringLiteral("-"));
        EXPECT_TRUE(Entrees()[2].Caption.startsWith(GestionOptions::NomPoint(0) + QStringLiteral(" = ")));
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Visible(size_t(i)), i <= c.derniere) << "entry " << i;
        EXPECT_EQ(Menu(MenuContextuel::Div).Tag, QString::number(48 + c.axe) + QStringLiteral("| 0"));
    }
}

TEST_F(MenuDial, TheSearchMenuListsTheRecentSearches)
{
    CommandeCarte = 506;
    // A single seeded entry makes an untouched menu recognisable: without a memo the build must
    // leave this caption in place.
    Menu(MenuContextuel::Div).Entrees = {EntreeMenuContextuel{QStringLiteral("Titre")}};
    AfficherMemoPopup(false, false);
    EXPECT_EQ(Entrees()[0].Caption, QStringLiteral("Titre")) << "no memo, no start code";
    QFile f(DossierLocal + QStringLiteral("MemoPop.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Mars\r\nVenus\r\n");
    f.close();
    AfficherMemoPopup(false, false);
    EXPECT_FALSE(Visible(1)) << "only under start code 195";
    // The memo file has not changed since the previous build; the start code alone makes the
    // searches appear.
    CodeDemarrage = 195;
    AfficherMemoPopup(false, false);
    EXPECT_EQ(Entrees()[0].Caption, T(4575) + SeparateurDeuxPoints);
    EXPECT_EQ(Entrees()[1].Caption, QStringLiteral("Mars"));
    EXPECT_EQ(Entrees()[2].Caption, QStringLiteral("Venus"));
    EXPECT_FALSE(Visible(3));
    EXPECT_EQ(Menu(MenuContextuel::Div).Tag, QStringLiteral("0| 0"));
    // The memo keeps the program's Windows-1252 texts whole, the euro sign and the ligatures too.
    EnregistrerMemoPopup(QStringLiteral("Œuvre 5 €"));
    QFile lu(DossierLocal + QStringLiteral("MemoPop.dat"));
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    // In Windows-1252 the ligature is byte 8C and the euro sign byte 80. The new search goes in
    // front of the older ones, which is why Venus moves from entry 2 to entry 3 below. In the
    // literal, the hex escape ends at the "u" because that is not a hexadecimal digit.
    EXPECT_EQ(lu.readAll(), QByteArray("\x8Cuvre 5 \x80\r\nMars\r\nVenus\r\n"));
    AfficherMemoPopup(false, false);
    EXPECT_EQ(Entrees()[1].Caption, QStringLiteral("Œuvre 5 €"));
    EXPECT_EQ(Entrees()[3].Caption, QStringLiteral("Venus"));
}

TEST_F(MenuDial, TheDialBackgroundMenuFollowsTheCommandsAndOptionSets)
{
    // The callback answers by command number, so each half of the test makes exactly one command
    // true: 515 here, 269 below.
    Voisins.TitreCommandeDe = [](int16_t c) { return c == 515; };
    RemplirMenuHlv();
    // A reference to the list itself, not to an element, so the same name reads the result of the
    // second fill as well.
    const auto& e = Menu(MenuContextuel::Hlv).Entrees;
    EXPECT_FALSE(e[0].Visible);
    EXPECT_FALSE(e[1].Visible);
    for (int i = 7; i <= 14; ++i) EXPECT_TRUE(e[size_t(i)].Visible) << i;
    for (int i = 15; i <= 26; ++i) EXPECT_FALSE(e[size_t(i)].Visible) << i;
    Voisins.TitreCommandeDe = [](int16_t c) { return c == 269; };
    // With option sets 3 to 4, entries 15 to 17 are shown and 18 stays hidden.
    Voisins.PremierJeuOptions = [] { return int16_t(3); };
    Voisins.DernierJeuOptions = [] { return int16_t(4); };
    RemplirMenuHlv();
    EXPECT_FALSE(e[14].Visible);
    EXPECT_TRUE(e[15].Visible);
    EXPECT_TRUE(e[16].Visible);
    EXPECT_TRUE(e[17].Visible);
    EXPECT_FALSE(e[18].Visible);
}

// The answer depends on three globals: drawing type, option 77 and command. Type 12 refuses, type
// 3 refuses with option 77 at 2 but not at 1, and the listed commands refuse even with type 0.
// Command 300 is there to show that the refusal of 299 does not extend to its neighbour.
TEST(CouronneZodiaque, TheCrownIsOfferedExceptOnDialsLunarPhasesAndSomeCharts)
{
    struct Cas {
        int16_t type, option77, commande;
        bool possible;
    };
    const Cas cas[] = {{0, 0, 78, true},   {12, 0, 78, false}, {3, 2, 78, false}, {3, 1, 78, true},
                       {0, 0, 33, false},  {0, 0, 69, false},  {0, 0, 299, false}, {0, 0, 458, false},
                       {0, 0, 459, false}, {0, 0, 300, true}};
    const int16_t o77 = OptInt[77];
    for (const Cas& c : cas) {
        TypeDessinCarte = c.type;
        OptInt[77] = c.option77;
        CommandeCarte = c.commande;
        EXPECT_EQ(EstCouronnePossible(), c.possible) << c.type << " " << c.option77 << " " << c.commande;
    }
    OptInt[77] = o77;
    TypeDessinCarte = 0;
}

TEST(CarteMonde, TheZoomRectangleKeepsTheProportionsOfTheSurface)
{
    struct Cas {
        float x, y, largeur, hauteur;
        int16_t x2, y2;
    };
    const Cas cas[] = {{100, 50, 1000, 1000, 100, 100},  {30, -200, 1000, 1000, 200, -200},
                       {-50, 20, 1000, 1000, -50, 50},   {100, 10, 1000, 500, 100, 50},
                       {0, 0, 1000, 1000, 0, 0}};
    for (const Cas& c : cas) {
        const auto coin = CoinRectangleCarte(0, 0, c.x, c.y, c.largeur, c.hauteur);
        EXPECT_EQ(coin[0], c.x2) << c.x << "," << c.y;
        EXPECT_EQ(coin[1], c.y2) << c.x << "," << c.y;
    }
    // With a start corner other than the origin, the result is a position, not a size: a drag of
    // 100 by 10 gives 10 + 100 and 20 + 100. The parentheses keep the macro from splitting its
    // arguments at the commas.
    EXPECT_EQ(CoinRectangleCarte(10, 20, 110, 30, 1000, 1000), (std::array<int16_t, 2>{110, 120}));
}

// Elevation is clamped while azimuth wraps. In these cases six units of dy make one degree and
// four units of dx make one: 80 + 120 / 6 = 100 stops at 90, and 170 + 80 / 4 = 190 becomes -170.
// On a cylinder the same drag turns the other way, 170 - 20 = 150.
TEST(CarteMonde, TheElevationNeverLeavesItsRange)
{
    struct Cas {
        float elevation, azimut, dx, dy;
        bool cylindre;
        float elevationApres, azimutApres;
    };
    const Cas cas[] = {{80, 0, 0, 120, false, 90, 0},       {0, 0, 0, -2000, false, -90, 0},
                       {10, 170, -80, 0, false, 10, -170},  {10, 170, -80, 0, true, 10, 150},
                       {0, -170, 40, 6, false, 1, 180}};
    for (const Cas& c : cas) {
        ElevationVueCarte = c.elevation;
        AzimutVueCarte = c.azimut;
        TournerVueCarte(c.dx, c.dy, 1, c.cylindre);
        EXPECT_FLOAT_EQ(ElevationVueCarte, c.elevationApres) << c.dy;
        // Compared without sign because 180 and -180 are the same direction; the two range checks
        // that follow settle that -180 is the form kept.
        EXPECT_FLOAT_EQ(std::abs(AzimutVueCarte), std::abs(c.azimutApres)) << c.dx;
        EXPECT_GE(AzimutVueCarte, -180.0f);
        EXPECT_LT(AzimutVueCarte, 180.0f);
    }
    ElevationVueCarte = AzimutVueCarte = 0;
}

TEST(CarteMonde, DraggingOnTheWorldMapDrawsADottedBandInXorMode)
{
    SurfaceEnregistreuse surface{QSize(100, 100)};
    CommandeFenetre = CommandeCourante = 299;
    TypeDisposition = 0;
    ModeAffichage = 0;
    DecalageEcran = {};
    CarteNonZoomable = false;
    RectangleSouris = {};
    // The band's leftovers are cleared before the press, so the first move has only the flat
    // rectangle from this press to erase.
    ModeRectanglePrecedent = -1;
    SourisEnfoncee(surface, 0, 1, 0, 100, 100);
    EXPECT_TRUE(RectangleSourisVide);
    EXPECT_EQ(RectangleSouris, (std::array<int16_t, 4>{100, 100, 100, 100}));
    // Drops what the press drew, so that the loop counts the strokes of the move alone.
    surface.Vider();
    SourisDeplacee(surface, 0, 1, 0, 300, 150);
    // The mouse is at (300, 150), but the surface is square, so the 200 of width imposes 200 of
    // height: 100 + 200 = 300.
    EXPECT_EQ(RectangleSouris, (std::array<int16_t, 4>{100, 100, 300, 300}));
    int segments = 0;
    for (const PrimitiveDessin& p : surface.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Rafraichissement) continue;
        ++segments;
        // Mode 7 is the XOR pen and style 2 the dotted line. Drawing the same band twice in XOR
        // restores the pixels beneath, so erasing is simply a second drawing with identical
        // settings.
        EXPECT_EQ(p.modeTrace, 7);
        EXPECT_EQ(p.plume.Style, 2);
    }
    // The old band (a flat one) erased and the new one drawn: two frames and their middle lines.
    EXPECT_GE(segments, 4);
    // The pen must come back to solid lines and plain copy, or whatever is drawn next on the
    // surface would be dotted and inverted.
    EXPECT_EQ(surface.DrawStyle(), 0);
    EXPECT_EQ(surface.DrawMode(), 13);
    // A map that cannot zoom keeps no band.
    CarteNonZoomable = true;
    surface.Vider();
    SourisDeplacee(surface, 0, 1, 0, 320, 160);
    EXPECT_TRUE(surface.Primitives().isEmpty());
    CarteNonZoomable = false;
    RectangleSouris = {};
    CommandeFenetre = CommandeCourante = 78;
}

// Fixture for mouse presses on a chart. Tests record click zones by hand, then call the handlers
// at those coordinates; recalculation is replaced by a counter.
class PressionsCarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        DossierTemp = DossierLocal = DossierAppData = m_temp.path() + u'/';
        ZonesClic = ZonesClicType{};
        ServicesZones = ServicesZonesClic{};
        CommandeFenetre = CommandeCarte = CommandeCourante = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 3, 3};
        NiveauCourant = SlotCourant = 0;
        TypeDessinCarte = 0;
        ModeAffichage = 0;
        RapportVertical[0] = 1;
        DecalageEcran = {};
        m_calcul = ServicesMenusCartes.CalculerAfficherCourant;
        // The callback captures the fixture, so TearDown has to put the saved one back before the
        // object goes away.
        ServicesMenusCartes.CalculerAfficherCourant = [this] { ++calculs; };
    }
    void TearDown() override
    {
        ServicesMenusCartes.CalculerAfficherCourant = m_calcul;
        ZonesClic = ZonesClicType{};
        TypeReglette = 0;
        IndexZoneTrouvee = -1;
        TypeZoneTrouvee = 0;
        StyleAffichageTemporaire = false;
    }
    QTemporaryDir m_temp;
    std::function<void()> m_calcul;
    int calculs = 0;
    SurfaceEnregistreuse surface{QSize(100, 100)};
};

// The fourth argument of the handlers holds the modifier keys: 4, Alt, steps the sign style from 2
// to 3, and 1 steps the point style from 3 to 4. Each press leaves the other style alone and
// triggers one recalculation.
TEST_F(PressionsCarte, AltOnTheTitleBlockStepsTheSignStyleOnlyAndRedraws)
{
    MemoriserZoneClic(ZonePoint, -3, 50, 50, 10);
    StyleSymbolesSignes = 2;
    StyleSymbolesPoints = 3;
    SourisEnfoncee(surface, 0, 1, 4, 50, 50);
    EXPECT_EQ(StyleSymbolesSignes, 3);
    EXPECT_EQ(StyleSymbolesPoints, 3);
    EXPECT_EQ(calculs, 1);
    EXPECT_TRUE(StyleAffichageTemporaire);
    // The button is released between the two presses so that the second counts as a new one.
    SourisRelachee(surface, 0, 1, 4, 50, 50);
    SourisEnfoncee(surface, 0, 1, 1, 50, 50);
    EXPECT_EQ(StyleSymbolesSignes, 3);
    EXPECT_EQ(StyleSymbolesPoints, 4);
    EXPECT_EQ(calculs, 2);
    StyleSymbolesSignes = StyleSymbolesPoints = 1;
}

TEST_F(PressionsCarte, APressOnTheDeclinationStripChangesItsScaleAndKeepsTheChoice)
{
    MemoriserZoneClic(ZoneReglette, 0, 20, 20, 0);
    TypeReglette = 2;
    RegletteAjustee = false;
    MemoEchelleDeclinaisons = false;
    SourisEnfoncee(surface, 0, 1, 0, 20, 20);
    EXPECT_TRUE(RegletteAjustee);
    EXPECT_TRUE(MemoEchelleDeclinaisons);
    EXPECT_TRUE(QFile::exists(GestionOptions::CheminMemoClick()));
    // The flag is cleared in memory so that only the saved file can bring it back to true.
    MemoEchelleDeclinaisons = false;
    GestionOptions::MemoCommandeCliquee(false);
    EXPECT_TRUE(MemoEchelleDeclinaisons) << "read back from the file";
    // The 30-degree strip has no scale to change.
    TypeReglette = 1;
    SourisRelachee(surface, 0, 1, 0, 20, 20);
    SourisEnfoncee(surface, 0, 1, 0, 20, 20);
    // Still true from the first press: had this press on a type 1 strip toggled the adjustment, it
    // would now be false.
    EXPECT_TRUE(RegletteAjustee);
    RegletteAjustee = false;
}

TEST_F(PressionsCarte, TheHandlersInstallTheirServicesAndRefreshTheTooltipWhenZonesAreEmptied)
{
    const auto menus = ServicesMenusCartes;
    const auto descriptions = ServicesDescriptions;
    // Both callbacks are emptied first, so finding them set afterwards proves that the
    // installation filled them.
    ServicesMenusCartes.TexteZone = nullptr;
    ServicesMenusCartes.AspectSuivant = nullptr;
    InstallerSourisCarte();
    EXPECT_TRUE(ServicesMenusCartes.TexteZone);
    EXPECT_TRUE(ServicesMenusCartes.AspectSuivant);
    EXPECT_TRUE(ServicesDescriptions.IndexFenetre);
    ASSERT_TRUE(ServicesZones.RafraichirInfoBulle);
    std::vector<QString> bulles;
    // The lambda refers to a local vector, so ServicesSouris is reset before the test returns.
    ServicesSouris.InfoBulle = [&bulles](const QString& t) { bulles.push_back(t); };
    // With nothing under the mouse, emptying the zones must send exactly one tooltip, an empty
    // one, which clears the text on screen.
    TypeZoneTrouvee = ZoneAucune;
    EffacerZonesClic();
    ASSERT_EQ(bulles.size(), 1u);
    EXPECT_TRUE(bulles[0].isEmpty());
    ServicesSouris = ServicesSourisCarte{};
    ServicesMenusCartes = menus;
    ServicesDescriptions = descriptions;
}

TEST_F(PressionsCarte, TheNextAspectUnderTheMouseIsFoundWithoutLosingTheItem)
{
    // NbAspects is raised before each zone is recorded because the zone belongs to the latest
    // aspect: the index passed is 0 each time, yet the search returns 0, then 1.
    NbAspects = 1;
    MemoriserZoneClic(ZoneAspect, 0, 200, 200, 10);
    NbAspects = 2;
    MemoriserZoneClic(ZoneAspect, 0, 201, 200, 10);
    NbAspects = 3;
    MemoriserZoneClic(ZoneAspect, 0, 400, 200, 10);
    // The mouse at (200, 200) lies within 10 of the first two zones and far from the third at x =
    // 400, so a search from index 2 finds nothing and returns -1.
    DernierPointInfoBulle = {200, 200};
    TypeZoneTrouvee = ZonePoint;
    IndexZoneTrouvee = 7;
    EXPECT_EQ(AspectSuivantSousSouris(0), 0);
    EXPECT_EQ(AspectSuivantSousSouris(1), 1);
    EXPECT_EQ(AspectSuivantSousSouris(2), -1);
    // The search must leave the current hit untouched, as a menu or tooltip may still depend on
    // it.
    EXPECT_EQ(TypeZoneTrouvee, ZonePoint);
    EXPECT_EQ(IndexZoneTrouvee, 7);
    NbAspects = 0;
}

}  // namespace

}  // namespace essai_menus_dial
