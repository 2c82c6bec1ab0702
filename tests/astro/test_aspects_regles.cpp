// Rules of the aspect search that depend on the command being run: the pairs recorded by the
// author study's texts, mundane positions measured afresh for interpretation texts, the
// local-sphere chart, the converse charts, the level's slot pair, the chosen aspects of a date
// search and the applying/separating glyphs.
#include "common/OptionsVides.h"
#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeServices.h"
#include "core/MiseEnFormeTypes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace essai_aspects_regles {

namespace {

constexpr double kDeg = 0.017453292519943306;
constexpr double kObliquite = 23.4392911 * kDeg;

class ReglesAspects : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::ViderEtInstallerOptions();
        OptStr[10] = QString(47, u'2');
        OptStr[11] = QString(47, u'2');
        for (int k = 70; k <= 78; ++k) OptInt2[k] = 100;   // every technique at 100 % of the orbs
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandeAuxiliaire = CommandeSecondaire = 0;
        CommandesNiveaux = {345, 345, 345, 345};
        NiveauCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        ModeAffichage = 1;
        TypeDessinCarte = 0;
        RechercheDatesActive = ForcerSlotNatal = false;
        ListeAspectsBloquee = ValeurExactitudeAspects = false;
        ChoixProgressions1 = ChoixProgressions2 = ChoixDirections = false;
        RegleSlotsAspects = 0;
        CodeDemarrage = 0;
        LigneCommande.clear();
        SlotCourant = 0;
        for (int s = 0; s < kNombreSlots; ++s) {
            LongitudePoint[s].fill(0);
            LongitudeTropicalePoint[s].fill(0);
            LatitudePoint[s].fill(0);
            VitessePoint[s].fill(static_cast<float>(kSansValeur));
            PositionMondainePoint[s].fill(0);
            ObliquiteSlot[s] = kObliquite;
            TempsSideralSlot[s] = 0;
            LatitudeLieuSlot[s] = 45;
            CentreSlot[s] = 0;
        }
        for (auto& n : SlotsAspectsNiveaux) n[0] = n[1] = 0;
        AspectsRecherche.clear();
        ASP::ServicesVoisinsAspects = {};
        SphereLocale::InstallerServices({});
        ASP::EffacerListeAspects();
    }
    void TearDown() override
    {
        SphereLocale::InstallerServices({});
        ASP::ServicesVoisinsAspects = {};
        AspectsRecherche.clear();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    }

    static void Orbe(int16_t code, double degres) {
        OptInt2[17 + code] = static_cast<int16_t>(std::lround(degres * 10));
    }

    // Places a point (longitude in degrees, both zodiacs) and returns its position in radians.
    static double Placer(int16_t slot, int16_t point, double longitude, double latitude = 0)
    {
        LongitudePoint[slot][point] = longitude * kDeg;
        LongitudeTropicalePoint[slot][point] = longitude * kDeg;
        LatitudePoint[slot][point] = latitude * kDeg;
        return longitude * kDeg;
    }

    static bool Chercher(int16_t mode, int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB)
    {
        QString ta, tb;
        return ASP::ChercherAspect(mode, slotA, pointA, LongitudePoint[slotA][pointA], ta, slotB, pointB,
                                   LongitudePoint[slotB][pointB], tb);
    }

    // Right ascension of an ecliptic longitude on the ecliptic, degrees 0..360.
    static double Ascension(double longitude)
    {
        const double l = longitude * kDeg;
        double a = std::atan2(std::cos(kObliquite) * std::sin(l), std::cos(l)) / kDeg;
        return a < 0 ? a + 360 : a;
    }
};

TEST(CodesAspectsRecherche, IndexOfTheCurrentAspectAmongTheChosenOnes)
{
    struct Cas {
        std::vector<int16_t> choisis;
        int16_t code;
        int16_t attendu;
    };
    const Cas cas[] = {
        {{4, 7, 1, 4}, 4, 0},   // first entry; a code listed twice gives its first place
        {{4, 7, 1, 4}, 1, 2},
        {{5, 3, 10}, 10, 2},    // last entry
        {{5, 3, 10}, 6, -1},    // not chosen
        {{}, 1, -1},            // no search prepared
    };
    const int16_t memo = AspectCourant;
    for (const Cas& c : cas) {
        AspectsRecherche = c.choisis;
        AspectCourant = c.code;
        EXPECT_EQ(ASP::ChercherIndexTableau(), c.attendu) << "code " << c.code;
    }
    AspectsRecherche.clear();
    AspectCourant = memo;
}

TEST(CodesAspectsRecherche, ApplyingAndSeparatingGlyphs)
{
    const bool fonte = AvecFonteSymboles;
    AvecFonteSymboles = false;
    // Without the symbol font: the plain marks.
    EXPECT_EQ(ASP::GetSymboleApplication(-1), QStringLiteral("+"));
    EXPECT_EQ(ASP::GetSymboleApplication(0), QStringLiteral("."));
    EXPECT_EQ(ASP::GetSymboleApplication(1), QString());      // not determined
    EXPECT_EQ(ASP::GetSymboleApplication(9999), QString());   // consumed list entry
    // With the drawing's glyph writer: glyph 371 applying, 372 separating.
    MiseEnForme::services.CaractereSymbole = [](int16_t code) { return QStringLiteral("g%1").arg(code); };
    EXPECT_EQ(ASP::GetSymboleApplication(-1), QStringLiteral("g371"));
    EXPECT_EQ(ASP::GetSymboleApplication(0), QStringLiteral("g372"));
    EXPECT_EQ(ASP::GetSymboleApplication(1), QString());
    MiseEnForme::services.CaractereSymbole = nullptr;
    AvecFonteSymboles = fonte;
}

TEST(CodesAspectsRecherche, OptionsStoreReachesTheAspectCodes)
{
    const ServicesVoisins memo = Voisins;
    Voisins = {};
    int16_t code = 0;
    // Before start-up lends them: nothing offered.
    EXPECT_FALSE(Voisin::GetAspectOrdre(1, code));
    EXPECT_FALSE(Voisin::GetRangAspect(1));
    EXPECT_EQ(Voisin::GetGroupeAspect(4), -99);
    ASP::InstallerServicesOptions();
    EXPECT_TRUE(Voisin::GetAspectOrdre(1, code));
    EXPECT_EQ(code, 7);
    EXPECT_FALSE(Voisin::GetAspectOrdre(37, code));
    EXPECT_TRUE(Voisin::GetRangAspect(24));
    EXPECT_FALSE(Voisin::GetRangAspect(35));
    EXPECT_EQ(Voisin::GetGroupeAspect(42), -35);
    Voisins = memo;
}

// The author study's texts record only the pairs that its forecast switches ask for.
TEST_F(ReglesAspects, AuthorStudyRecordsOnlyItsPairs)
{
    struct Cas {
        bool progressions1, progressions2, directions;
        int16_t mobile, natal;   // point of slot 2, point of slot 0
        bool enregistre;
    };
    const Cas cas[] = {
        {true, false, false, 5, 12, true},    // Jupiter to the natal north node
        {true, false, false, 9, 13, true},    // Pluto to the south node
        {false, true, false, 7, 12, true},    // the second progression switch alike
        {true, false, false, 4, 12, false},   // Mars is not among the slow planets
        {true, false, false, 5, 11, false},   // Ceres is not a node
        {true, true, false, 12, 0, false},    // moving nodes need the directions switch
        {false, false, true, 12, 0, true},    // moving north node to the natal Sun
        {false, false, true, 13, 6, true},    // moving south node to the natal Saturn
        {false, false, true, 12, 7, false},   // Uranus is beyond Saturn
        {false, false, true, 5, 12, false},   // the progression pair with its switches off
        {false, false, false, 5, 12, false},
    };
    Orbe(1, 8);
    AspectsRecherche = {1};
    CommandeCarte = CommandeCourante = 529;
    CommandePrecedente = 468;
    std::vector<std::pair<int16_t, int16_t>> evenements;
    ASP::ServicesVoisinsAspects.EnregistrerEvenement = [&](int16_t, const QString&, double, double, double, int16_t p1,
                                                           int16_t p2) { evenements.emplace_back(p1, p2); };
    for (const Cas& c : cas) {
        ChoixProgressions1 = c.progressions1;
        ChoixProgressions2 = c.progressions2;
        ChoixDirections = c.directions;
        evenements.clear();
        Placer(2, c.mobile, 100.5);
        Placer(0, c.natal, 100);
        EXPECT_FALSE(Chercher(-22, 2, c.mobile, 0, c.natal));
        EXPECT_EQ(evenements.size(), c.enregistre ? 1u : 0u) << c.mobile << "-" << c.natal;
        // Either way round the same pair is judged alike.
        evenements.clear();
        EXPECT_FALSE(Chercher(-22, 0, c.natal, 2, c.mobile));
        EXPECT_EQ(evenements.size(), c.enregistre ? 1u : 0u) << c.natal << "-" << c.mobile;
    }
    // Outside the author study every pair of a chosen aspect is recorded.
    CommandePrecedente = 529;
    ChoixProgressions1 = ChoixProgressions2 = ChoixDirections = false;
    evenements.clear();
    Placer(2, 4, 100.5);
    Placer(0, 11, 100);
    Chercher(-22, 2, 4, 0, 11);
    EXPECT_EQ(evenements.size(), 1u);
    // An aspect the search did not choose is not recorded.
    AspectsRecherche = {4, 7};
    evenements.clear();
    Chercher(-22, 2, 4, 0, 11);
    EXPECT_TRUE(evenements.empty());
}

// A date-search aspect measured backwards gets its angle from the other side of the circle, a
// "-" before its name (conjunction and opposition excepted), and leaves its name in the cell.
TEST_F(ReglesAspects, DateSearchEventAngleAndCell)
{
    Orbe(4, 6);
    Orbe(7, 6);
    AspectsRecherche = {4, 7};
    CommandeCarte = CommandeCourante = CommandePrecedente = 106;
    float angle = -1;
    QString libelle;
    ASP::ServicesVoisinsAspects.EnregistrerEvenement = [&](int16_t, const QString& l, double, double, double, int16_t,
                                                          int16_t) {
        angle = AngleAspectCourant;
        libelle = l;
    };
    struct Cas {
        double a, b;   // longitudes of the moving and the natal point
        float angle;
        bool moins;
    };
    const Cas cas[] = {
        {10, 100, 270, true},    // square measured backwards: 360 - 90
        {100, 10, 90, false},    // square forwards
        {10, 190, 180, false},   // opposition: no sign either way
    };
    for (const Cas& c : cas) {
        angle = -1;
        Placer(2, 3, c.a);
        Placer(0, 5, c.b);
        Chercher(-22, 2, 3, 0, 5);
        EXPECT_FLOAT_EQ(angle, c.angle) << c.a << " " << c.b;
        EXPECT_EQ(CelluleTableau.Texte.startsWith(u'-'), c.moins) << CelluleTableau.Texte.toStdString();
        EXPECT_TRUE(libelle.endsWith(u'#'));
        EXPECT_EQ(libelle.size(), 5);
    }
}

// In mundane mode an interpretation text measures both points afresh on the house circle and
// keeps the new positions; other commands use the positions already stored.
TEST_F(ReglesAspects, MundanePositionsRecomputedForTexts)
{
    Orbe(4, 6);
    Orbe(7, 6);
    CommandeAuxiliaire = 30;   // aspects in domitude
    // Slot 3 with the RAMC at 0: the points at 0 and 180 degrees of the ecliptic stand on the
    // upper and lower meridian, i.e. at the MC (270) and the IC (90) of the house circle.
    Placer(3, 0, 0);
    Placer(3, 1, 180);
    auto remettre = [] {
        PositionMondainePoint[3][0] = static_cast<float>(10 * kDeg);   // stale: a square
        PositionMondainePoint[3][1] = static_cast<float>(100 * kDeg);
    };
    remettre();
    ASSERT_TRUE(Chercher(-16, 3, 0, 3, 1));
    EXPECT_EQ(AspectCourant, 4);
    EXPECT_FLOAT_EQ(PositionMondainePoint[3][0], static_cast<float>(10 * kDeg));

    ASP::ServicesVoisinsAspects.EstCommandeTexte = [](int16_t c) { return c == 421; };
    CommandePrecedente = 421;
    remettre();
    ASSERT_TRUE(Chercher(-16, 3, 0, 3, 1));
    EXPECT_EQ(AspectCourant, 7);
    EXPECT_NEAR(PositionMondainePoint[3][0] / kDeg, 270, 1e-3);
    EXPECT_NEAR(PositionMondainePoint[3][1] / kDeg, 90, 1e-3);
    EXPECT_EQ(SlotCourant, 0);   // the current slot is put back
}

// On the domitude chart the dated transit texts and the natal date searches keep the longitudes.
TEST_F(ReglesAspects, DomitudeChartKeepsLongitudesForDatedCommands)
{
    Orbe(1, 8);
    Orbe(7, 8);
    TypeDessinCarte = 15;
    Placer(0, 0, 50);
    Placer(0, 5, 52);
    PositionMondainePoint[0][0] = static_cast<float>(10 * kDeg);
    PositionMondainePoint[0][5] = static_cast<float>(190 * kDeg);
    ASP::ServicesVoisinsAspects.EstTexteDatesTransits = [](int16_t c) { return c == 424; };
    ASP::ServicesVoisinsAspects.EstRechercheDatesNatal = [](int16_t c) { return c == 98; };
    struct Cas {
        int16_t precedente;
        int16_t code;
    };
    for (const Cas& c : {Cas{78, 7}, Cas{424, 1}, Cas{98, 1}}) {
        CommandePrecedente = c.precedente;
        ASSERT_TRUE(Chercher(-16, 0, 0, 0, 5)) << c.precedente;
        EXPECT_EQ(AspectCourant, c.code) << c.precedente;
    }
}

// A slot shown as the local-sphere chart measures its points by right ascension here (drawing
// mode 4); a point with no local-sphere position has no aspect.
TEST_F(ReglesAspects, LocalSphereSlotUsesItsOwnPositions)
{
    Orbe(1, 8);
    Orbe(4, 6);
    Placer(0, 0, 30);
    Placer(0, 1, 120);
    Chercher(-21, 0, 0, 0, 1);   // the list mode appends and answers False
    ASSERT_EQ(NbAspects, 1);
    EXPECT_NEAR(ListeAspects[0].Valeur, -90, 1e-4);

    SphereLocale::Services s;
    s.CommandeAnneau = [](int16_t slot) { return slot == 0 ? int16_t(597) : int16_t(0); };
    SphereLocale::InstallerServices(s);
    OptInt[279] = 4;
    Chercher(-21, 0, 0, 0, 1);
    ASSERT_EQ(NbAspects, 2);
    EXPECT_NEAR(ListeAspects[1].Valeur, Ascension(30) - Ascension(120), 1e-3);   // about -94.27
    EXPECT_EQ(SlotCourant, 0);

    // Declination on the ecliptic (mode 0): 40 degrees north of 90 Cancer lies beyond the
    // ecliptic's reach, so the pair has no aspect although the longitudes are conjunct.
    OptInt[279] = 0;
    Placer(0, 2, 90, 40);
    Placer(0, 3, 90.5);
    EXPECT_FALSE(Chercher(-21, 0, 2, 0, 3));
    EXPECT_EQ(NbAspects, 2);
    SphereLocale::InstallerServices({});
    Chercher(-21, 0, 2, 0, 3);
    EXPECT_EQ(NbAspects, 3);
}

// A converse chart runs the points of slot 2 backwards: an applying aspect becomes separating.
TEST_F(ReglesAspects, ConverseChartsReverseTheMovingPoints)
{
    Orbe(1, 8);
    struct Cas {
        int16_t commande;
        int16_t option100;
        int16_t point;   // moving point of slot 2
        int16_t etat;
    };
    const Cas cas[] = {
        {78, 1, 0, -1},   // not a converse command: applying
        {80, 0, 0, -1},   // primary directions, direct
        {80, 1, 0, 0},    // primary directions, converse
        {523, 1, 0, 0},
        {40, 1, 0, -1},   // command 40 reverses only the angles
        {40, 0, 19, 0},
    };
    for (const Cas& c : cas) {
        ASP::EffacerListeAspects();
        CommandeCarte = c.commande;
        OptInt[100] = c.option100;
        // The moving point, 5 degrees behind the natal one, moves forwards.
        Placer(2, c.point, 100);
        Placer(0, 5, 105);
        VitessePoint[2][c.point] = static_cast<float>(1 * kDeg);
        VitessePoint[0][5] = 0;
        ASSERT_FALSE(Chercher(-21, 2, c.point, 0, 5));
        ASSERT_EQ(NbAspects, 1) << c.commande;
        EXPECT_EQ(ListeAspects[0].Etat, c.etat) << c.commande << " " << c.point;
    }
}

// The searches that draw or list a level's aspects record its slot pair; each search starts the
// drawing's last glyph angles again.
TEST_F(ReglesAspects, LevelSlotPairAndLastAngles)
{
    Orbe(1, 8);
    SlotsAspects[0] = 1;
    SlotsAspects[1] = 3;
    NiveauCourant = 2;
    struct Cas {
        int16_t mode;
        int16_t affichage;
        bool ecrit;
    };
    for (const Cas& c : {Cas{-16, 0, true}, Cas{-1, 0, true}, Cas{-34, 0, true}, Cas{-21, 0, false},
                         Cas{-16, 1, false}, Cas{-18, 0, false}}) {
        for (auto& n : SlotsAspectsNiveaux) n[0] = n[1] = 0;
        DerniersAnglesAspect[0] = 1.5f;
        DerniersAnglesAspect[1] = 2.5f;
        ModeAffichage = c.affichage;
        int16_t mode = c.mode, choix = 0;
        ASP::CalculerAspectsThemes(mode, choix);
        EXPECT_EQ(SlotsAspectsNiveaux[2][0], c.ecrit ? 1 : 0) << c.mode << " " << c.affichage;
        EXPECT_EQ(SlotsAspectsNiveaux[2][1], c.ecrit ? 3 : 0) << c.mode << " " << c.affichage;
        EXPECT_EQ(SlotsAspectsNiveaux[0][0] + SlotsAspectsNiveaux[0][1] + SlotsAspectsNiveaux[1][0], 0);
        EXPECT_EQ(DerniersAnglesAspect[0], 0.0f);
        EXPECT_EQ(DerniersAnglesAspect[1], 0.0f);
    }
}

// Aspects to the stars: the extra point that stands for the first slot's rank-23 point is not
// aspected (kinds 0 to 3 only).
TEST_F(ReglesAspects, StarPointIsNotAspectedWithItsOwnStar)
{
    Orbe(1, 8);
    CommandeCourante = 52;
    OrdrePointsSlot[0][23] = 185;
    PointSupplementaire e;
    e.Code = 185;
    Voisins.PointSupplementaireDe = [&e](int16_t) { return &e; };
    Placer(0, 5, 266);
    Placer(0, 30, 266.5);
    struct Cas {
        int16_t type, code;
        bool aspect;
    };
    for (const Cas& c : {Cas{0, 185, false}, Cas{3, 185, false}, Cas{4, 185, true}, Cas{2, 57, true}}) {
        e.Type = c.type;
        e.Code = c.code;
        EXPECT_EQ(Chercher(-16, 0, 5, 0, 30), c.aspect) << c.type << " " << c.code;
    }
    // Outside command 52 the point is aspected.
    e.Type = 0;
    e.Code = 185;
    CommandeCourante = 78;
    EXPECT_TRUE(Chercher(-16, 0, 5, 0, 30));
    Voisins.PointSupplementaireDe = nullptr;
    OrdrePointsSlot[0][23] = 0;
}

// Start code 296: the aspect of the two signs, whatever the orb (here every orb is 0).
TEST_F(ReglesAspects, SignAspectsUnderStartCode296)
{
    CodeDemarrage = 296;
    struct Cas {
        double a, b;
        int16_t code;   // 0: none
    };
    const Cas cas[] = {{1, 29, 1}, {29, 31, 0}, {5, 65, 3}, {5, 95, 4}, {355, 95, 5}, {10, 250, 5},
                       {10, 200, 7}, {10, 160, 0}, {0, 300, 3}};
    for (const Cas& c : cas) {
        ASP::EffacerListeAspects();
        Placer(0, 0, c.a);
        Placer(0, 1, c.b);
        Chercher(-21, 0, 0, 0, 1);
        if (c.code == 0) {
            EXPECT_EQ(NbAspects, 0) << c.a << " " << c.b;
        } else {
            ASSERT_EQ(NbAspects, 1) << c.a << " " << c.b;
            EXPECT_EQ(ListeAspects[0].Code, c.code) << c.a << " " << c.b;
        }
    }
    CodeDemarrage = 0;
}

// A running date search aspects the moving chart (slot 2) with its natal side: slot 0 when it is
// forced, the level-3 chart for the chart's own search, else the aspect slot of the chart's
// command.
TEST_F(ReglesAspects, NatalSideOfADateSearch)
{
    Orbe(1, 8);
    for (int k : {12, 14, 18, 20}) OptStr[k] = QString(47, u'2');
    for (int16_t s = 0; s < kNombreSlots; ++s) Placer(s, 4, 200.5);
    Placer(2, 0, 200);
    ASP::ServicesVoisinsAspects.NiveauAspectsCommande = [](int16_t c) { return c == 100 ? int16_t(1) : int16_t(0); };
    struct Cas {
        int16_t precedente, carte;
        bool niveau3, force;
        int16_t natal;
    };
    const Cas cas[] = {
        {98, 98, false, false, 0},    // the chart's own search without a level-3 chart
        {98, 98, true, false, 3},     // ... with one
        {98, 98, true, true, 0},      // forced to the natal slot
        {98, 100, true, false, 1},    // another chart: the aspect slot of its command
    };
    for (const Cas& c : cas) {
        ASTHEME::ServicesCalcul services;
        if (c.niveau3) services.FenetreAvecNiveau3 = [] { return true; };
        ASTHEME::InstallerServicesCalcul(services);
        RechercheDatesActive = true;
        ForcerSlotNatal = c.force;
        CommandePrecedente = c.precedente;
        CommandeCarte = CommandeCourante = c.carte;
        ASP::EffacerListeAspects();
        int16_t mode = -21, choix = 0;
        ASP::CalculerAspectsThemes(mode, choix);
        bool trouve = false;
        for (int16_t i = 0; i < NbAspects; ++i) {
            const AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
            EXPECT_EQ(a.Slot1, 2);
            EXPECT_EQ(a.Slot2, c.natal) << c.precedente << " " << c.carte;
            if (a.Point1 == 0 && a.Point2 == 4) trouve = true;
        }
        EXPECT_TRUE(trouve) << c.precedente << " " << c.carte << " " << c.niveau3;
    }
    ASTHEME::InstallerServicesCalcul({});
    RechercheDatesActive = ForcerSlotNatal = false;
}

}  // namespace

}  // namespace essai_aspects_regles
