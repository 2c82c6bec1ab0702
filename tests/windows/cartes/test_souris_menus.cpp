// The mouse logic without a window (dials turned by drag), the background and point menus as the
// item and the view decide, the search memo, the pop-up text file names and the installation of
// the chart windows' services.
#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/EtatFenetres.h"
#include "techniques/Uranien.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace essai_souris_menus {

namespace {

using namespace Visual;

class Cadran : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZonesClic = ZonesClicType{};
        ZonesClic.rayonDisque = {300, 300};
        ServicesSouris = ServicesSourisCarte{};
        ServicesSouris.DessinerCadran = [this](bool apercu, float angle) { dessins.push_back({apercu, angle}); };
        TypeDessinCarte = 12;
        CommandeFenetre = CommandeCarte = CommandePrecedente = 415;
        ModeAffichage = 0;
        NiveauCourant = 0;
        TypeDisposition = 0;
        RapportVertical[0] = 1;
        DecalageEcran = {};
        RectangleSouris = {};
    }
    void TearDown() override
    {
        ServicesSouris = ServicesSourisCarte{};
        TypeDessinCarte = 0;
        ZonesClic = ZonesClicType{};
    }
    struct Dessin {
        bool apercu;
        float angle;
    };
    std::vector<Dessin> dessins;
    SurfaceEnregistreuse surface{QSize(100, 100)};
};

TEST_F(Cadran, ADragInsideTheDiscTurnsTheDialByTheAngleSwept)
{
    ZonesClic.angleCadran[0] = 0;   // a pointer turned a quarter from its rest
    SourisEnfoncee(surface, 0, 1, 0, 100, 0);
    SourisDeplacee(surface, 0, 1, 0, 0, 100);
    ASSERT_EQ(dessins.size(), 1u);
    EXPECT_TRUE(dessins[0].apercu);
    EXPECT_NEAR(dessins[0].angle, -Vb::Pi / 2, 1e-5);
    EXPECT_FLOAT_EQ(ZonesClic.angleCadran[0], 0.0f);   // a preview keeps the dial's angle
    SourisRelachee(surface, 0, 1, 0, 0, 100);
    ASSERT_EQ(dessins.size(), 2u);
    EXPECT_FALSE(dessins[1].apercu);
    EXPECT_NEAR(dessins[1].angle, -Vb::Pi / 2, 1e-5);
    EXPECT_NEAR(ZonesClic.angleCadran[0], -Vb::Pi / 2, 1e-5);
    // A double click right after the turn is not taken; the guard is a second.
    EXPECT_FALSE(UneSecondeDepuisRotation());
}

TEST_F(Cadran, AClickOnAPointOutsideTheDiscBringsItUnderThePointer)
{
    SlotCourant = 0;
    LongitudePoint[0][3] = 100 * Vb::Degre;
    CommandesNiveaux = {415, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    MemoriserZoneClic(ZonePoint, 3, 0, 400, 10);
    struct Cas {
        int16_t harmonique;
        double attendu;
    };
    // The longitude reduced into one harmonic period, then multiplied by the harmonic.
    const Cas cas[] = {{1, -100 * Vb::Degre - Vb::Pi / 2}, {4, -(400 - 360) * Vb::Degre - Vb::Pi / 2},
                       {0, -100 * Vb::Degre - Vb::Pi / 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.harmonique);
        dessins.clear();
        ServicesSouris.HarmoniqueCadran = [&c] { return c.harmonique; };
        SourisEnfoncee(surface, 0, 1, 0, 0, 400);
        SourisRelachee(surface, 0, 1, 0, 0, 400);
        ASSERT_EQ(dessins.size(), 1u);
        EXPECT_NEAR(dessins[0].angle, c.attendu, 1e-5);
    }
}

TEST_F(Cadran, TheSunPositionsOfAFileTurnTheDialByTheirOwnTable)
{
    // The window shows the Sun positions of a file's charts: the point number is the chart's,
    // its longitude the command's table, not the slot's point.
    CommandeCarte = CommandeFenetre = kCommandePositionsFichier;
    SlotCourant = 0;
    CommandesNiveaux = {kCommandePositionsFichier, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    LongitudePoint[0][2] = 10 * Vb::Degre;
    PositionsSoleilFichier = {0.0, 0.0, 250 * Vb::Degre};
    NbPositionsSoleilFichier = 3;
    MemoriserZoneClic(ZonePoint, 2, 0, 400, 10);
    SourisEnfoncee(surface, 0, 1, 0, 0, 400);
    SourisRelachee(surface, 0, 1, 0, 0, 400);
    ASSERT_EQ(dessins.size(), 1u);
    EXPECT_NEAR(dessins[0].angle, -250 * Vb::Degre - Vb::Pi / 2, 1e-5);
    NbPositionsSoleilFichier = 0;
    PositionsSoleilFichier.clear();
}

TEST_F(Cadran, UnderCode261TheClickedPointShowsTheTableInsteadOfTurningTheDial)
{
    SlotCourant = 0;
    CommandesNiveaux = {415, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    MemoriserZoneClic(ZonePoint, 3, 0, 400, 10);
    int tableaux = 0;
    ServicesSouris.AfficherTableauCadran = [&tableaux] { ++tableaux; };
    CodeDemarrage = 261;
    SourisEnfoncee(surface, 0, 1, 0, 0, 400);
    SourisRelachee(surface, 0, 1, 0, 0, 400);
    CodeDemarrage = 0;
    EXPECT_EQ(tableaux, 1);
    EXPECT_TRUE(dessins.empty());
}

TEST_F(Cadran, UnderCode411TheMidpointsFallingOnTheClickedPointAreJoined)
{
    // Sun at 0, Mercury at 100 and Venus at 260 degrees on a 90-degree dial (harmonic 4): the
    // midpoint of Mercury and Venus (180) folds onto the Sun; the Sun's own pairs never count.
    SlotCourant = 0;
    CommandesNiveaux = {415, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    const std::vector<std::pair<int16_t, double>> points{{0, 0.0}, {2, 100 * Vb::Degre}, {3, 260 * Vb::Degre}};
    ServicesSouris.ListePointsUraniens = [&points] { return points; };
    ServicesSouris.OrbeHarmonique = [](float) { return 1.5f; };
    ServicesSouris.HarmoniqueCadran = [] { return int16_t(4); };
    LongitudePoint[0][0] = 0;
    MemoriserZoneClic(ZonePoint, 0, 0, 400, 10);
    MemoriserZoneClic(ZonePoint, 2, 350, 50, 10);
    MemoriserZoneClic(ZonePoint, 3, -350, 60, 10);
    CodeDemarrage = 411;
    SourisEnfoncee(surface, 0, 1, 0, 0, 400);
    SourisRelachee(surface, 0, 1, 0, 0, 400);
    CodeDemarrage = 0;
    std::vector<std::pair<QPointF, QPointF>> segments;
    for (const PrimitiveDessin& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Segment) segments.emplace_back(p.debut, p.fin);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].first, QPointF(350, 50));
    EXPECT_EQ(segments[0].second, QPointF(-350, 60));
    EXPECT_EQ(dessins.size(), 1u);   // the dial was turned as well
}

TEST(MilieuxSurPoint, PairsWhoseMidpointFoldsOntoThePointWithinTheOrb)
{
    const double d = Vb::Degre;
    const std::vector<std::pair<int16_t, double>> points{
        {0, 0.0}, {1, 20 * d}, {2, 100 * d}, {3, 140 * d}, {4, 350 * d}};
    struct Cas {
        const char* nom;
        int16_t point, h;
        double longitude, orbe;
        std::vector<std::pair<int16_t, int16_t>> attendu;
    };
    const Cas cas[] = {
        // Harmonic 1: 350/20 meet at 5, 100/140 at 120.
        {"near midpoint across 0", 9, 1, 5 * d, 0.5, {{1, 4}}},
        {"plain midpoint", 9, 1, 120 * d, 0.5, {{2, 3}}},
        {"outside the orb", 9, 1, 121 * d, 0.5, {}},
        // Harmonic 4 (period 90): 120 folds to 30 and to 30 + 90k; 5 stays 5.
        {"folded by the harmonic", 9, 4, 210 * d, 0.5, {{2, 3}}},
        // The clicked point is not one of a pair: 0 and 20 meet at 10, but point 0 is clicked.
        {"clicked point left out", 0, 1, 10 * d, 0.5, {}},
        {"no harmonic counts as one", 9, 0, 120 * d, 0.5, {{2, 3}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PairesMilieuSurPoint(points, c.point, c.longitude, c.h, c.orbe), c.attendu);
    }
}

class MenusCarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServicesSouris = ServicesSourisCarte{};
        for (auto m : {MenuContextuel::Fond, MenuContextuel::Pla}) Menu(m) = MenuContextuelModele{};
        CommandeFenetre = CommandeCarte = CommandeCourante = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        NiveauCourant = 0;
        TypeDessinCarte = 0;
    }
};

TEST_F(MenusCarte, TheEnlargedViewHasNoOutputOrZoomEntries)
{
    struct Cas {
        bool agrandi;
        bool sortie;
    };
    for (const Cas c : {Cas{false, true}, Cas{true, false}}) {
        SCOPED_TRACE(c.agrandi);
        ContexteMenus contexte;
        contexte.agrandi = c.agrandi;
        EXPECT_TRUE(RemplirMenuFond(contexte));
        const auto& e = Menu(MenuContextuel::Fond).Entrees;
        ASSERT_EQ(e.size(), 45u);
        for (int i : {28, 29, 30, 31}) EXPECT_EQ(e[size_t(i)].Visible, c.sortie) << "entry " << i;
        EXPECT_FALSE(e[2].Visible);
        EXPECT_FALSE(e[12].Visible);
        EXPECT_TRUE(e[0].Visible);
        EXPECT_FALSE(e[0].Enabled);
    }
}

TEST_F(MenusCarte, PaletteEntriesFollowTheAvailabilityOfTheirCommands)
{
    ServicesSouris.CommandeDisponible = [](int16_t c) { return c == 576 || c == 436; };
    RemplirMenuFond(ContexteMenus{});
    const auto& e = Menu(MenuContextuel::Fond).Entrees;
    struct Cas {
        int entree;
        bool visible;
    };
    for (const Cas c :
         {Cas{6, false}, {7, true}, {9, false}, {10, false}, {11, false}, {13, false}, {14, true}, {16, false}})
        EXPECT_EQ(e[size_t(c.entree)].Visible, c.visible) << "entry " << c.entree;
}

TEST_F(MenusCarte, ThePointMenuShowsTheTextEntriesWhoseFilesExist)
{
    struct Cas {
        bool f0, f1, f2;
        int16_t point;
        std::vector<int> visibles, caches;
    };
    const Cas cas[] = {
        {true, false, false, 4, {6, 8, 12, 14, 26}, {7, 9, 10, 1}},
        {false, true, false, 4, {7, 9, 14}, {6, 8, 10}},
        {false, false, true, 20, {10, 14}, {6, 7, 8, 9}},
        // An extra point (24..46) that is not plain: no keyword entries.
        {true, true, true, 30, {14, 26}, {8, 9, 10}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " files " << c.f0 << c.f1 << c.f2);
        ContexteMenus contexte;
        contexte.f0 = c.f0;
        contexte.f1 = c.f1;
        contexte.f2 = c.f2;
        contexte.point = c.point;
        contexte.planete = c.point <= 9;
        contexte.roue = true;
        contexte.simple = c.point < 24 || c.point > 46;
        RemplirMenuPoint(contexte);
        const auto& e = Menu(MenuContextuel::Pla).Entrees;
        for (int i : c.visibles) EXPECT_TRUE(e[size_t(i)].Visible) << "entry " << i;
        for (int i : c.caches) EXPECT_FALSE(e[size_t(i)].Visible) << "entry " << i;
    }
}

// A right click on an extra point of a natal wheel: the entries that depend on what the slot
// holds. The rules: "remove this planet" for the two lunar slots holding their own points and for
// an external point in any slot; heliacal risings for the planets Venus to Saturn and for fixed
// stars; the Uranian keywords (third text file) for a slot that still holds its own hypothetical
// planet, not for another point put there; the aspects with another level only when that level
// holds a chart that has aspects.
class MenuPointClic : public MenusCarte {
protected:
    void SetUp() override
    {
        MenusCarte::SetUp();
        m_table = TablePointsSupplementaires;
        ZonesClic = ZonesClicType{};
        ServicesSouris.FichierExiste = [](const QString&) { return true; };
        ServicesMenus.Afficher = [this](MenuContextuel m) { montres.push_back(m); };
        ModeAffichage = 0;
        SlotCourant = 0;
        CentreSlot[0] = 0;
        RapportVertical[0] = 1;
        DecalageEcran = {};
        NombreNiveauxFenetre = 1;
        SaisiesNiveaux = {0, 1, 2, 3};
        // The level of a slot, as the program answers it.
        m_niveauDeSaisie = ::Voisins.NiveauDeSaisie;
        ::Voisins.NiveauDeSaisie = &AS::NiveauDeSaisie;
    }
    void TearDown() override
    {
        TablePointsSupplementaires = m_table;
        ::Voisins.NiveauDeSaisie = m_niveauDeSaisie;
        ServicesMenus = ServicesMenusContextuels{};
        ServicesSouris = ServicesSourisCarte{};
        ZonesClic = ZonesClicType{};
        NombreNiveauxFenetre = 1;
        IndexZoneTrouvee = -1;
        TypeZoneTrouvee = 0;
    }
    // Right click on point p drawn at (200, 200); the point menu's entries as shown.
    const std::vector<EntreeMenuContextuel>& CliquerPoint(int16_t p)
    {
        ZonesClic = ZonesClicType{};
        MemoriserZoneClic(ZonePoint, p, 200, 200, 10);
        montres.clear();
        SourisEnfoncee(surface, 0, 2, 0, 200, 200);
        EXPECT_EQ(montres, std::vector<MenuContextuel>{MenuContextuel::Pla});
        return Menu(MenuContextuel::Pla).Entrees;
    }
    static void Remplir(int16_t slot, int16_t type, int16_t code)
    {
        PointSupplementaire& r = TablePointsSupplementaires[size_t(slot - 24)];
        r.Type = type;
        r.Code = code;
        r.Code2 = -1;
        r.Defini = true;
    }
    decltype(TablePointsSupplementaires) m_table{};
    decltype(::Voisins.NiveauDeSaisie) m_niveauDeSaisie;
    std::vector<MenuContextuel> montres;
    SurfaceEnregistreuse surface{QSize(400, 400)};
};

TEST_F(MenuPointClic, TheEntriesFollowWhatTheExtraSlotHolds)
{
    // Categories of a point line: -12 the slot's own point, -17 another point by code, -19 an
    // external point, 1 a fixed star.
    struct Cas {
        const char* nom;
        int16_t slot, type, code;
        int entree;
        bool visible;
    };
    const Cas cas[] = {
        {"own lunar point in slot 24", 24, -12, 24, 1, true},
        {"external point in slot 30", 30, -19, 3, 1, true},
        {"hypothetical planet by code in slot 30", 30, -17, 75, 1, false},
        {"fixed star in slot 31", 31, 1, 12, 21, true},
        {"other point by code in slot 31", 31, -17, 160, 21, false},
        {"own hypothetical planet in slot 40", 40, -12, 40, 10, true},
        {"another hypothetical planet put in slot 40", 40, -17, 75, 10, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(c.slot, c.type, c.code);
        const auto& e = CliquerPoint(c.slot);
        ASSERT_GE(e.size(), 27u);
        EXPECT_EQ(e[size_t(c.entree)].Visible, c.visible) << "entry " << c.entree;
    }
    // The removal entry reads the text of its own, with its access key.
    Remplir(30, -19, 3);
    EXPECT_EQ(CliquerPoint(30)[1].Caption, QStringLiteral("&") + Ressources::Texte(4399));
}

TEST_F(MenuPointClic, AspectsWithAnotherLevelNeedALevelThatHasAspects)
{
    struct Cas {
        const char* nom;
        std::array<int16_t, 4> commandes;
        int16_t niveaux;
        bool entree16;
    };
    // 458 is the septenary diagram (no aspects), 345 an empty level.
    const Cas cas[] = {
        {"second natal level", {78, 78, 345, 345}, 2, true},
        {"second level a septenary diagram", {78, 458, 345, 345}, 2, false},
        {"one level drawn", {78, 345, 345, 345}, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CommandesNiveaux = c.commandes;
        NombreNiveauxFenetre = c.niveaux;
        const auto& e = CliquerPoint(4);
        ASSERT_GE(e.size(), 27u);
        EXPECT_TRUE(e[15].Visible);
        EXPECT_EQ(e[16].Visible, c.entree16);
        EXPECT_FALSE(e[17].Visible);
    }
}

// The point menu's midpoint entry names the two charts when the aspects join two of them; the
// Uranian pictures entry opens the list of the clicked point's pictures, renewed for each point.
TEST_F(MenuPointClic, TheMidpointAndPictureEntriesNameTheChartsAndTheClickedPoint)
{
    const int16_t gardes[2] = {SlotsAspects[0], SlotsAspects[1]};
    // The midpoint and picture commands can run.
    const auto titre = ::Voisins.TitreCommandeDe;
    ::Voisins.TitreCommandeDe = [](int16_t c) { return c == 93 || c == 505; };
    struct Cas {
        const char* nom;
        int16_t slot0, slot1;
        QString legende;
    };
    const QString milieux = Ressources::Texte(5330);
    const Cas cas[] = {
        {"one chart", 0, 0, milieux},
        {"natal and second chart", 0, 2, milieux + u' ' + Ressources::Texte(2203) + u'/' + Ressources::Texte(3427)},
    };
    CommandesNiveaux = {78, 78, 345, 345};
    NombreNiveauxFenetre = 2;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SlotsAspects[0] = c.slot0;
        SlotsAspects[1] = c.slot1;
        const auto& e = CliquerPoint(4);
        ASSERT_GE(e.size(), 27u);
        ASSERT_TRUE(e[3].Visible);
        EXPECT_EQ(e[3].Caption, c.legende);
    }
    SlotsAspects[0] = gardes[0];
    SlotsAspects[1] = gardes[1];
    // The natal chart shows its ten planets.
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    const QString selection = OptStr[10];
    OptStr[10] = QString(10, u'1').leftJustified(47, u'0');
    for (int16_t p : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(testing::Message() << "point " << p);
        const auto& e = CliquerPoint(p);
        ASSERT_TRUE(e[4].Visible);
        const auto& liste = Menu(MenuContextuel::Pla).SousMenu;
        const QString debut = Ressources::TextePartie(4563, 1) + u' ' + GestionOptions::NomPoint(p) + u' ';
        int visibles = 0;
        for (const EntreeMenuContextuel& s : liste) {
            if (!s.Visible) continue;
            ++visibles;
            EXPECT_TRUE(s.Caption.startsWith(debut)) << qPrintable(s.Caption);
        }
        EXPECT_EQ(visibles, 10) << "the pictures of the point are not listed";
    }
    OptStr[10] = selection;
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    ::Voisins.TitreCommandeDe = titre;
}

// The background entries captioned for the chart the menu opens on: the midpoints' entry, the
// presentations of the chains' figure under start code 373, the mandala's axes and the sky
// maps' views; captions given for one chart are given back for the next.
TEST_F(MenusCarte, TheBackgroundEntriesAreCaptionedForTheChartTheMenuOpensOn)
{
    const auto T = [](int32_t n) { return Ressources::Texte(n); };
    struct Cas {
        const char* nom;
        int16_t code, commande, niveau0;
        QString milieux, reafficher, axes, vue1, vue2;
    };
    const Cas cas[] = {
        {"natal chart", 0, 78, 78, T(5078), Ressources::TextePartie(4109, 1), {}, T(2357), T(2358)},
        {"sky map", 0, 299, 78, T(5078), Ressources::TextePartie(4109, 1), {}, T(4146), T(4147)},
        {"Uranian mandala", 0, 409, 78, T(5078), Ressources::TextePartie(4109, 1), T(4156), T(4157), T(4158)},
        {"start code 46", 46, 78, 78, T(1298), Ressources::TextePartie(4109, 1), {}, T(2357), T(2358)},
        {"chains' figure under start code 373", 373, 306, 306, T(5078), QString::fromUtf8("Présentation v12"), {},
         T(2357), T(2358)},
        {"natal chart again", 0, 78, 78, T(5078), Ressources::TextePartie(4109, 1), {}, T(2357), T(2358)},
    };
    const int16_t gardeCode = CodeDemarrage;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeDemarrage = c.code;
        CommandeCourante = CommandeCarte = CommandeFenetre = c.commande;
        CommandesNiveaux = {c.niveau0, 345, 345, 345};
        ContexteMenus contexte;
        contexte.memeCartePrecedente = true;
        RemplirMenuFond(contexte);
        const auto& e = Menu(MenuContextuel::Fond).Entrees;
        ASSERT_EQ(e.size(), 45u);
        EXPECT_EQ(e[6].Caption, c.milieux);
        EXPECT_EQ(e[20].Caption, c.reafficher);
        EXPECT_EQ(e[24].Caption, c.axes);
        EXPECT_EQ(e[24].Visible, c.commande == 409);
        EXPECT_EQ(e[25].Caption, c.vue1);
        EXPECT_EQ(e[26].Caption, c.vue2);
        // The three presentations are offered whatever the chart shown before.
        if (c.code == 373) {
            EXPECT_EQ(e[22].Caption, QString::fromUtf8("Présentation en Cercle"));
            for (int i : {20, 21, 22}) EXPECT_TRUE(e[size_t(i)].Visible) << "entry " << i;
        }
    }
    CodeDemarrage = gardeCode;
}

// The separator above the redisplay, axes, views and option-set entries shows when one of them
// does: the mandala's "Choisir les axes" and the sky map's two views had none above them.
TEST_F(MenusCarte, TheSeparatorAboveTheRedisplayEntriesFollowsTheEntriesBelowIt)
{
    const auto T = [](int32_t n) { return Ressources::Texte(n); };
    struct Cas {
        const char* nom;
        int16_t commande, dispositionPrecedente;
        bool memeCarte, separateur;
        int entree;   // an entry below the separator that shows, or -1
        QString legende;
    };
    const Cas cas[] = {
        {"Uranian mandala", 409, 0, true, true, 24, T(4156)},
        {"sky map after the full-window layout", 300, -2, true, true, 25, T(2357)},
        {"natal chart with a new chart to redisplay", 78, 0, false, true, 20, Ressources::TextePartie(4109, 1)},
        {"natal chart shown again", 78, 0, true, false, -1, {}},
    };
    const int16_t garde = TypeDispositionPrecedente;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CommandeCourante = CommandeCarte = CommandeFenetre = c.commande;
        CommandesNiveaux = {c.commande, 345, 345, 345};
        TypeDispositionPrecedente = c.dispositionPrecedente;
        ContexteMenus contexte;
        contexte.memeCartePrecedente = c.memeCarte;
        contexte.anneaux = 1;
        RemplirMenuFond(contexte);
        const auto& e = Menu(MenuContextuel::Fond).Entrees;
        ASSERT_EQ(e.size(), 45u);
        EXPECT_EQ(e[17].Visible, c.separateur);
        if (c.entree >= 0) {
            EXPECT_TRUE(e[size_t(c.entree)].Visible);
            EXPECT_EQ(e[size_t(c.entree)].Caption, c.legende);
        }
    }
    TypeDispositionPrecedente = garde;
}

TEST(FichiersPopup, TheFileNameFollowsTheTextSetAndTheLanguage)
{
    const QString programme = DossierProgramme;
    const int16_t langue = LangueCourante;
    DossierProgramme = QStringLiteral("/prog/");
    struct Cas {
        bool premier, second;
        int16_t langue;
        const char* nom;
    };
    const Cas cas[] = {{false, false, 1, "/prog/QorPopFR.dat"}, {false, true, 2, "/prog/HlvPopUS.dat"},
                       {true, true, 3, "/prog/TlmPopIT.dat"}, {false, false, 0, "/prog/QorPopXX.dat"}};
    for (const Cas& c : cas) {
        LangueCourante = c.langue;
        EXPECT_EQ(GetFichierTextesPopup(c.premier, c.second), QString::fromLatin1(c.nom));
    }
    DossierProgramme = programme;
    LangueCourante = langue;
}

class MemoPopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_local = DossierLocal;
        DossierLocal = m_temp.path() + u'/';
    }
    void TearDown() override { DossierLocal = m_local; }
    void Ecrire(const QStringList& lignes)
    {
        QFile f(DossierLocal + QStringLiteral("MemoPop.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lignes) f.write((l + QStringLiteral("\r\n")).toLatin1());
    }
    QStringList Lire()
    {
        QFile f(DossierLocal + QStringLiteral("MemoPop.dat"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    QTemporaryDir m_temp;
    QString m_local;
};

TEST_F(MemoPopup, TheNewTextGoesFirstAndItsRepeatGoesWhateverItsCase)
{
    Ecrire({QStringLiteral("mars"), QStringLiteral("Venus")});
    EnregistrerMemoPopup(QStringLiteral("Mars"));
    EXPECT_EQ(Lire(), (QStringList{QStringLiteral("Mars"), QStringLiteral("Venus")}));
    EnregistrerMemoPopup(QStringLiteral("Lune"));
    EXPECT_EQ(Lire(), (QStringList{QStringLiteral("Lune"), QStringLiteral("Mars"), QStringLiteral("Venus")}));
}

TEST_F(MemoPopup, AtMostThirtyLinesAreKept)
{
    QStringList anciennes;
    for (int i = 0; i < 30; ++i) anciennes << QStringLiteral("texte %1").arg(i);
    Ecrire(anciennes);
    EnregistrerMemoPopup(QStringLiteral("nouveau"));
    const QStringList l = Lire();
    ASSERT_EQ(l.size(), 30);
    EXPECT_EQ(l.first(), QStringLiteral("nouveau"));
    EXPECT_EQ(l.last(), QStringLiteral("texte 28"));
}

TEST_F(MemoPopup, ADamagedMemoStillTakesTheNewTextFirst)
{
    QFile f(DossierLocal + QStringLiteral("MemoPop.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\0\xff\xfe\r\n", 5) + QByteArray(100000, 'x') + QByteArray("\n\n\r\r\nMARS\r\n"));
    f.close();
    EnregistrerMemoPopup(QStringLiteral("Mars"));
    const QStringList l = Lire();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), QStringLiteral("Mars"));
    EXPECT_LE(l.size(), 30);
    EXPECT_FALSE(l.contains(QStringLiteral("MARS")));
}

TEST_F(MemoPopup, AFolderThatCannotBeWrittenIsIgnored)
{
    // A folder that cannot exist (a file stands at its place).
    QFile fichier(m_temp.path() + QStringLiteral("/fichier"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    DossierLocal = m_temp.path() + QStringLiteral("/fichier/");
    EnregistrerMemoPopup(QStringLiteral("Mars"));
    EXPECT_TRUE(Lire().isEmpty());
}

TEST(InstallationFenetres, EveryServiceTheChartWindowsOwnIsSetAtStartUp)
{
    ServicesDispatch = ServicesCommandes{};
    EtatFenetres::Services = EtatFenetres::ServicesEtat{};
    ServicesDuDessin.CreerFenetreCarte = nullptr;
    GestionCarte::InstallerFenetresCarte();
    EXPECT_TRUE(ServicesDispatch.PreparerFenetreCarte);
    EXPECT_TRUE(ServicesDispatch.FinaliserFenetreCarte);
    EXPECT_TRUE(ServicesDispatch.ChoisirFenetreLibre);
    EXPECT_TRUE(ServicesDispatch.SauverChargerSession);
    EXPECT_TRUE(EtatFenetres::Services.CreerFenetreCarte);
    EXPECT_TRUE(ServicesDuDessin.CreerFenetreCarte);
    ServicesDispatch = ServicesCommandes{};
}

}  // namespace

}  // namespace essai_souris_menus
