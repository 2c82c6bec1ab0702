// The karmic author study (family 6): the node classes at every edge of their bands, the natal
// keys for fixture charts (a Scorpio North Node, two rulers in one class, retrograde rulers, the
// Mars class key), the forcing of every part when the study is printed, the forecast's searches
// and their period keys, the approach offsets of the forecast's aspects, and the options given
// back when the study ends or fails. Keys in French (NLN the North Node, NLS the South Node).
// The reference values are the author study's own tables (classes, rulers, offsets).

#include "outils_textes.h"
#include "common/CouvertureModules.h"
#include "common/OptionsVides.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ProchesNoeuds.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/ModulesTexte.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <set>
#include <stdexcept>

namespace essai_etude_karmique {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;

// A point's name as the program names it (the options' naming).
QString Nom(int16_t p) { return GestionOptions::NomPoint(p); }

// Equal houses from 0 Aries (house n opens at 30(n-1) degrees); every planet direct, far from the
// node axis (class 0) unless a case moves it; the North Node at 100 degrees (Cancer, house 4).
class EtudeKarmique : public DossiersTextes {
protected:
    void SetUp() override
    {
        m_famille = FamilleTextes;
        m_fichier = FichierTexteCourant;
        m_commandes = {CommandeCarte, CommandeCourante, CommandePrecedente, ModeAffichage};
        m_jour1 = JourJulienSlot[1];
        m_jour0 = JourJulienSlot[0];
        m_cuspes = CuspesSlot[0];
        m_systeme = SystemeMaisonsSlot[0];
        m_code = CodeDemarrage;
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        OptStr[4] = QString(47, u'2');
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 6;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
        FichierTexteCourant = DossierProgramme + QStringLiteral("PldTxtFR.rtf");
        SlotCourant = 0;
        CodeDemarrage = 0;
        SystemeMaisonsSlot[0] = 0;
        for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = 30.0 * double(h) * kDegre;
        LongitudePoint[0].fill(0);
        VitessePoint[0].fill(0.01f);
        Noeud(100);
        // 12 degrees from the axis (class 0) one way or the other.
        for (int16_t p = 0; p <= 9; ++p) Placer(p, 100 + (p % 2 ? 12 : -12) + (p / 2) * 0.1);
        m_periode = GestionShowTextes::ServicesCreation.PeriodeRechercheEtude;
        m_recherche = GestionShowTextes::ServicesCreation.RechercherDatesEtude;
    }
    void TearDown() override
    {
        GestionShowTextes::ServicesCreation.PeriodeRechercheEtude = m_periode;
        GestionShowTextes::ServicesCreation.RechercherDatesEtude = m_recherche;
        LongitudePoint[0].fill(0);
        VitessePoint[0].fill(0);
        GestionRTF::EffacerDocument();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        DossiersTextes::TearDown();
        FamilleTextes = m_famille;
        FichierTexteCourant = m_fichier;
        CommandeCarte = m_commandes[0];
        CommandeCourante = m_commandes[1];
        CommandePrecedente = m_commandes[2];
        ModeAffichage = m_commandes[3];
        JourJulienSlot[1] = m_jour1;
        JourJulienSlot[0] = m_jour0;
        CuspesSlot[0] = m_cuspes;
        SystemeMaisonsSlot[0] = m_systeme;
        CodeDemarrage = m_code;
        SlotCourant = 0;
    }
    static void Placer(int16_t point, double degres) { LongitudePoint[0][size_t(point)] = degres * kDegre; }
    static void Noeud(double degres)
    {
        Placer(12, degres);
        Placer(13, degres + 180);
    }
    static QStringList Clefs()
    {
        QStringList c;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) c << DocumentTexte.Clefs[0][i];
        return c;
    }
    static QStringList Commencant(const QString& debut)
    {
        QStringList c;
        for (const QString& k : Clefs())
            if (k.startsWith(debut)) c << k;
        return c;
    }
    // The option line with the listed switches (from 1) on.
    static QString Ligne(std::initializer_list<int> switches)
    {
        QString l(16, u'0');
        for (int n : switches) l[n - 1] = u'1';
        return l;
    }

private:
    int16_t m_famille = 0;
    QString m_fichier;
    std::array<int16_t, 4> m_commandes{};
    double m_jour1 = 0, m_jour0 = 0;
    decltype(CuspesSlot[0]) m_cuspes = CuspesSlot[0];
    decltype(SystemeMaisonsSlot[0]) m_systeme = SystemeMaisonsSlot[0];
    int32_t m_code = 0;
    std::function<bool(int16_t, double&, double&)> m_periode;
    std::function<void(int16_t)> m_recherche;
};

// Every edge of the distance bands: at the edge the band that starts there, a hair below it the
// band before; 90 degrees counts from the North Node, 91 from the South Node (89 degrees).
TEST_F(EtudeKarmique, TheNodeClassAtEveryEdgeOfItsBands)
{
    constexpr double m = 1.0 / 60, e = 1e-7;
    struct Cas {
        double distance;
        int16_t classe;
    } cas[] = {
        {0, 1},           {6 - e, 1},       {6, 2},           {8 - e, 2},       {8, 3},           {9, 4},
        {10, 5},          {11 - e, 5},      {11, 0},          {13 + 20 * m - e, 0}, {13 + 20 * m, 6}, {13 + 40 * m, 0},
        {14 + 50 * m, 7}, {15 + 30 * m, 0}, {17 + 50 * m, 8}, {18 + 30 * m, 0}, {20 + 25 * m, 9}, {20 + 40 * m, 0},
        {29 - e, 0},      {29, 10},         {31, 0},          {35, 11},         {37, 0},          {39.5 - e, 0},
        {39.5, 12},       {40.3 - e, 12},   {40.3, 0},        {43, 13},         {47, 0},          {51 + 20 * m, 14},
        {51 + 30 * m, 0}, {56, 15},         {64, 0},          {71, 16},         {73, 0},          {79 + 40 * m, 17},
        {80 + 20 * m, 0}, {84 - e, 0},      {84, 18},         {90, 18},
    };
    for (const Cas& c : cas) {
        for (const double base : {100.0, 355.0}) {
            SCOPED_TRACE(testing::Message() << c.distance << " from a node at " << base);
            Noeud(base);
            Placer(4, base + c.distance);
            bool nord = false;
            double d = 0;
            EXPECT_EQ(Pellador::ClasseDistanceNoeuds(4, nord, d), c.classe);
            EXPECT_TRUE(nord);
            Placer(4, base - c.distance);
            EXPECT_EQ(Pellador::ClasseDistanceNoeuds(4, nord, d), c.classe) << "behind the node";
        }
    }
    Noeud(100);
    Placer(4, 191);
    bool nord = true;
    double d = 0;
    EXPECT_EQ(Pellador::ClasseDistanceNoeuds(4, nord, d), 18);
    EXPECT_FALSE(nord) << "91 degrees from the North Node is 89 from the South Node";
    EXPECT_NEAR(d, 89, 1e-9);
}

// The North Node in Scorpio: both rulers named after "|RN|" (Pluto, then Mars), Mars alone in the
// rulers' part, and no class key for Mars while Mars stands outside Scorpio.
TEST_F(EtudeKarmique, AScorpioNorthNodeNamesBothRulersAndReadsMarsAlone)
{
    Noeud(215);   // Scorpio 5, house 8
    Placer(9, 300);
    Placer(4, 250);   // Sagittarius, 35 degrees from the node: class 11, yet not in Scorpio
    Pellador::GenererNatal(14, Ligne({6, 7}));
    EXPECT_EQ(Clefs(), (QStringList{"NLN SIG", "NLN SCO", "NLN MAI", "NLN M08|RN|(" + Nom(9) + " + " + Nom(4) + ")",
                                    "REG INT", "REG MAR GNL", "REG MAR NLN SCO", "REG MAR GN2"}));
}

// The Mars class key asks Mars itself in Scorpio: an Aries North Node with Mars 35.5 degrees from
// the axis, in Scorpio (key) and in Leo (no key).
TEST_F(EtudeKarmique, TheMarsClassKeyAsksMarsInScorpio)
{
    struct Cas {
        double mars;
        bool clef;
    } cas[] = {{216, true}, {144.5, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mars);
        GestionRTF::InitDocument();
        Noeud(0.5);
        Placer(4, c.mars);
        Pellador::GenererNatal(14, Ligne({7}));
        const QStringList attendu = c.clef ? QStringList{"REG INT", "REG MAR GNL", "REG MAR GN2", "REG MAR D11"}
                                           : QStringList{"REG INT", "REG MAR GNL", "REG MAR GN2"};
        EXPECT_EQ(Clefs(), attendu);
    }
}

// The rulers' class keys of the table, one ruler at a time (a North Node in each ruler's sign).
TEST_F(EtudeKarmique, EachRulerHasItsClassKeyForItsClasses)
{
    struct Cas {
        double noeud;      // a sign of the ruler
        int16_t regent;
        double distance;   // from the node
        QString clef;      // "" for none
    } cas[] = {
        {130, 0, 3, "REG SOL D01"},
        {130, 0, 7, ""},
        {100, 1, 7, "REG LUN D02"},
        {100, 1, 3, ""},
        {70, 2, 13.5, "REG MER D06 D12"},
        {70, 2, 39.9, "REG MER D06 D12"},
        {70, 2, 20.5, ""},
        {40, 3, 8.5, "REG VEN D03"},
        {40, 3, 9.5, ""},
        {250, 5, 10.5, "REG JUP D05 D12"},
        {250, 5, 39.9, "REG JUP D05 D12"},
        {280, 6, 9.5, "REG SAT D04 D09 D13"},
        {280, 6, 20.5, "REG SAT D04 D09 D13"},
        {280, 6, 45, "REG SAT D04 D09 D13"},
        {280, 6, 15, ""},
        {340, 8, 9.5, "REG NEP D04 D07 D13"},
        {340, 8, 15, "REG NEP D04 D07 D13"},
        {340, 8, 45, "REG NEP D04 D07 D13"},
        {310, 7, 3, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.regent << " at " << c.distance);
        GestionRTF::InitDocument();
        Noeud(c.noeud);
        Placer(c.regent, c.noeud + c.distance);
        Pellador::GenererNatal(14, Ligne({7}));
        const QStringList d = Commencant(QStringLiteral("REG ") + TableAbreviations[c.regent] + QStringLiteral(" D"));
        EXPECT_EQ(d, c.clef.isEmpty() ? QStringList{} : QStringList{c.clef});
    }
}

// Two rulers in one class: the class key once, "ASP NLN BIS" for the second, each under its
// subtitle; the retrograde ruler's keys once "REG R"; no ruler near the axis: "ASP AUCUN".
TEST_F(EtudeKarmique, TwoRulersInOneClassGiveTheClassKeyThenBis)
{
    Noeud(75);          // Gemini: Mercury; the South Node in Sagittarius: Jupiter
    Placer(2, 85.5);    // 10.5 from the North Node: class 5
    Placer(5, 244.5);   // 10.5 from the South Node: class 5
    VitessePoint[0][2] = -0.5f;
    Pellador::GenererNatal(14, Ligne({8}));
    const QStringList c = Clefs();
    ASSERT_EQ(c.size(), 9) << c.join(u'\n').toStdString();
    EXPECT_EQ(c[0], "ASP INT");
    EXPECT_TRUE(c[1].startsWith("SOUS-TITRE|TI|" + Nom(2) + " : votre régent Rétrograde du Noeud Nord (aspect de 10"))
        << c[1].toStdString();
    EXPECT_EQ(c[2], "ASP NLN D05");
    EXPECT_TRUE(c[3].startsWith("SOUS-TITRE|TI|" + Nom(5) + " : votre régent Direct du Noeud Sud (aspect de 10"))
        << c[3].toStdString();
    EXPECT_EQ(c[4], "ASP NLN BIS");
    EXPECT_EQ(c.mid(5), (QStringList{"REG R", "MER GNL R", "MER NLN R", "MER GN2 R"}));

    GestionRTF::InitDocument();
    Placer(2, 130);   // 55 degrees from the North Node: class 0
    Placer(5, 267);   // 12 degrees from the South Node: class 0
    Pellador::GenererNatal(14, Ligne({8}));
    EXPECT_EQ(Clefs(), (QStringList{"ASP INT", "ASP AUCUN", "REG R", "MER GNL R", "MER NLN R", "MER GN2 R"}));
}

// The rulers' houses: the North Node's rulers always; the South Node's only when retrograde, and
// with no retrograde South ruler no "NLS" key at all.
TEST_F(EtudeKarmique, TheSouthNodesHousesOnlyForItsRetrogradeRulers)
{
    Noeud(75);         // Mercury rules the North Node, Jupiter the South Node
    Placer(2, 95);     // house 4
    Placer(5, 200);    // house 7
    Pellador::GenererNatal(14, Ligne({9}));
    EXPECT_EQ(Clefs(), (QStringList{"NLN MAI INT", "NLN MAI M04|PP|(" + Nom(2) + ")", "MAI M04 GNL"}));

    GestionRTF::InitDocument();
    VitessePoint[0][2] = -0.2f;
    VitessePoint[0][5] = -0.1f;
    Pellador::GenererNatal(14, Ligne({9}));
    EXPECT_EQ(Clefs(), (QStringList{"NLN MAI INT", "NLN MAI M04|PP|(" + Nom(2) + ")", "MAI M04 GNL", "MAI M04 R",
                                    "NLS MAI INT", "NLS MAI M07|PP|(" + Nom(5) + ")", "NLS M07 R"}));
}

// Printed, every part is written whatever the switches, with its page breaks; shown with no
// switch on, nothing.
TEST_F(EtudeKarmique, PrintingForcesEveryPartAndItsPageBreaks)
{
    Pellador::GenererNatal(14, QString(16, u'0'));
    Pellador::GenererPrevision(14, QString(16, u'0'));
    EXPECT_TRUE(Clefs().isEmpty()) << Clefs().join(u',').toStdString();

    Pellador::GenererNatal(Pellador::kCodeImprime, QString(16, u'0'));
    Pellador::GenererPrevision(Pellador::kCodeImprime, QString(16, u'0'));
    Pellador::FinEtude(Pellador::kCodeImprime);
    const QStringList c = Clefs();
    for (const char* clef : {"NAT LOGICIEL", "NLN SIG", "NLN CAN", "NLN MAI", "REG INT", "REG LUN GNL", "ASP INT",
                             "ASP AUCUN", "NLN MAI INT", "MAI M04 GNL", "PRV LOGICIEL", "FINAL"})
        EXPECT_TRUE(c.contains(QString::fromUtf8(clef))) << clef;
    EXPECT_TRUE(c.first().startsWith("NATAL")) << c.first().toStdString();
    EXPECT_EQ(Commencant("PREVISION").size(), 1);
    EXPECT_EQ(c.count(QStringLiteral("\\page")), 5)
        << "after the aspects, the houses, the forecast heading and the end";
    EXPECT_EQ(c.last(), "\\page");
}

// The forecast's searches: printed, both run with their options and write the key of their
// period before their events; shown, the progressions need switch 12 or 13 and the directions 14.
TEST_F(EtudeKarmique, TheForecastSearchesWriteTheirPeriodThenTheirEvents)
{
    std::vector<int16_t> lancees;
    QString pointsProgressions, pointsNatals, pointsDirections;
    GestionShowTextes::ServicesCreation.PeriodeRechercheEtude = [](int16_t, double& debut, double& fin) {
        debut = 2451545.0 - 2451545.0;   // 1 January 2000 at noon
        fin = debut + 365;
        return true;
    };
    GestionShowTextes::ServicesCreation.RechercherDatesEtude = [&](int16_t commande) {
        lancees.push_back(commande);
        pointsNatals = OptStr[9];
        (commande == 529 ? pointsProgressions : pointsDirections) = commande == 529 ? OptStr[12] : OptStr[14];
        GestionRTF::AjouterParagraphe(true, 0, commande == 529 ? "PRV JUP NLN 090" : "DIR LUN NLN 000",
                                      FichierTexteCourant, QString());
    };
    JourJulienSlot[1] = 10.0;
    OptStr[34] = " 01 03 05";
    Pellador::GenererProgressions(Pellador::kCodeImprime);
    Pellador::GenererDirections(Pellador::kCodeImprime);
    ASSERT_EQ(lancees, (std::vector<int16_t>{529, 530}));
    const QStringList c = Clefs();
    ASSERT_EQ(c.size(), 4) << c.join(u'\n').toStdString();
    EXPECT_TRUE(c[0].startsWith("PRV NLU INT|DA|du ")) << c[0].toStdString();
    EXPECT_TRUE(c[0].contains("2000")) << c[0].toStdString();
    EXPECT_EQ(c[1], "PRV JUP NLN 090");
    EXPECT_TRUE(c[2].startsWith("DIR NLU INT|DA|du ")) << c[2].toStdString();
    EXPECT_EQ(c[3], "DIR LUN NLN 000");
    EXPECT_EQ(OptStr[34], " 01 04 07") << "the conjunction, the square and the opposition alone";
    EXPECT_EQ(pointsProgressions.left(13), "0000022222002") << "Jupiter to Pluto and the North Node progressed";
    EXPECT_EQ(pointsDirections.left(13), "2222222000000") << "the Sun to Saturn directed";
    EXPECT_EQ(pointsNatals, QString(12, u'9') + u'2' + QString(34, u'9')) << "the directions to the North Node only";
    EXPECT_EQ(OptStr[30][2], u'1');
    EXPECT_EQ(OptStr[30][7], u'0');
    EXPECT_EQ(OptStr[30][12], u'0');
    EXPECT_EQ(OptStr[30][17], u'1');
    EXPECT_EQ(CommandeCarte, 530);

    // Shown: nothing without its switches (the study's start reads them).
    lancees.clear();
    GestionRTF::InitDocument();
    Pellador::GenererProgressions(14);
    Pellador::GenererDirections(14);
    EXPECT_TRUE(lancees.empty());
    EXPECT_TRUE(Clefs().isEmpty());
}

// The approach offsets of the forecast's aspects to and from the nodes (degrees before exactness,
// a square adding its extra).
TEST_F(EtudeKarmique, TheForecastsAspectsAreDatedBeforeExactness)
{
    struct Cas {
        int16_t commande, point, natal, aspect;
        float degres;
    } cas[] = {
        {529, 5, 12, 4, 3},   {529, 5, 13, 1, 2},   {529, 6, 12, 4, 3},   {529, 6, 13, 7, 3},
        {529, 7, 12, 4, 2},   {529, 9, 13, 1, 1},   {529, 12, 0, 4, 2},   {529, 13, 0, 1, 2},
        {529, 12, 1, 4, 3},   {529, 13, 4, 7, 2},   {529, 12, 5, 4, 2},   {529, 13, 6, 1, 1},
        {529, 12, 7, 1, 0},   {529, 4, 12, 1, 0},   {529, 5, 0, 4, 0},
        {530, 0, 12, 4, 1},   {530, 1, 12, 4, 6},   {530, 1, 13, 7, 5},   {530, 2, 12, 4, 1},
        {530, 4, 13, 1, 1},   {530, 5, 12, 4, 0.2f}, {530, 6, 13, 1, 0.1f}, {530, 7, 12, 1, 0},
        {530, 12, 0, 1, 0},   {106, 5, 12, 4, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.point << " " << c.natal << " " << c.aspect);
        EXPECT_NEAR(Pellador::AvanceAspectRecherche(c.commande, c.point, c.natal, c.aspect), c.degres, 1e-6);
    }
}

// The study's end gives every option back, also when a step fails half-way.
TEST_F(EtudeKarmique, TheOptionsComeBackWhenTheStudyEndsOrFails)
{
    // The ephemeris files of the build tree in the program folder: the study computes its chart.
    for (const char* nom : {"Pldat.dat", "EphLon.dat", "EphLonHT.dat", "EphLat.dat", "EphDis.dat"})
        QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(nom), DossierProgramme + QLatin1String(nom));
    JourJulienSlot[0] = 2448027.104167 - 2451545.0;   // 15 May 1990, 14:30 UT
    OptStr[10] = QString(47, u'0');
    OptInt[54] = 0;
    OptStr[12] = QString(47, u'1');
    const InstantaneOptions avant = InstantaneOptions::Prendre();
    GestionShowTextes::ServicesCreation.PeriodeRechercheEtude = [](int16_t, double& debut, double& fin) {
        debut = 0;
        fin = 365;
        return true;
    };
    bool vue = false;
    GestionShowTextes::ServicesCreation.RechercherDatesEtude = [&vue](int16_t) {
        vue = OptInt[54] == 1 && OptStr[10].left(13) == QString(10, u'2') + "002" && OptInt2[182] == 2;
        throw std::runtime_error("search failed");
    };
    EXPECT_THROW(Pellador::GenererEtude(Pellador::kCodeImprime, QString(16, u'0')), std::runtime_error);
    EXPECT_TRUE(vue) << "the study's options were in force during its search";
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);

    GestionShowTextes::ServicesCreation.RechercherDatesEtude = [](int16_t) {};
    Pellador::GenererEtude(Pellador::kCodeImprime, QString(16, u'0'));
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
    const QStringList c = Clefs();
    ASSERT_FALSE(c.isEmpty());
    EXPECT_TRUE(c.first().startsWith("PAGE1")) << c.first().toStdString();
    EXPECT_FALSE(c.contains("INTRO")) << "the first switch is not forced";
    EXPECT_TRUE(c.contains("AUTEUR"));
    EXPECT_TRUE(c.contains("NOTES TECHNIQUES"));
    EXPECT_EQ(c.count("FINAL"), 1);
}


// Every key the study can ask of its module PldTxt, in the tokens of the module sources, is the
// list the writers work from (datagen/modules/couverture/ClefsPldTxt.txt): the printed study (every
// part) over the North Node in each sign and each house, the rulers at the middle of every class
// band (and between the bands), direct and retrograde, and Mars in Scorpio for the Aries node.
// The forecast's event keys are the date searches' and are not listed here. With
// VELMOR_COUVERTURE_MODULES=<folder> the run writes the list there.
TEST_F(EtudeKarmique, EveryKeyTheStudyAsksIsInTheWritersList)
{
    const auto table = essai::TableJetonsCouverture(1);
    std::set<QString> clefs;
    GestionShowTextes::ServicesCreation.PeriodeRechercheEtude = [](int16_t, double& debut, double& fin) {
        debut = 0;
        fin = 365;
        return true;
    };
    GestionShowTextes::ServicesCreation.RechercherDatesEtude = [](int16_t) {};
    // The middles of the bands 1 to 18, and 12 degrees (between the bands).
    const double distances[] = {3,  7,  8.5,  9.5, 10.5, 12, 13.5, 14.9, 18.1, 20.5,
                                30, 36, 39.9, 45,  51.4, 60, 72,   80,   87};
    const auto noter = [&] {
        GestionRTF::InitDocument();
        Pellador::GenererNatal(Pellador::kCodeImprime, QString());
        Pellador::GenererPrevision(Pellador::kCodeImprime, QString());
        Pellador::GenererProgressions(Pellador::kCodeImprime);
        Pellador::GenererDirections(Pellador::kCodeImprime);
        Pellador::FinEtude(Pellador::kCodeImprime);
        std::set<QString> document;
        essai::NoterClefsDocument(document, table);
        // The rulers' houses are written with fixed words in every language ("NLN MAI ", "NLS "):
        // they stay words, not the node's code.
        static const QRegularExpression nord(QStringLiteral("^\\{P12\\} MAI (INT|\\{M)")),
            sud(QStringLiteral("^\\{P13\\} MAI (INT|\\{M)")), sudR(QStringLiteral("^\\{P13\\} (\\{M\\d+\\} R)$"));
        for (QString k : document) {
            k.replace(nord, QStringLiteral("NLN MAI \\1"))
                .replace(sud, QStringLiteral("NLS MAI \\1"))
                .replace(sudR, QStringLiteral("NLS \\1"));
            clefs.insert(k);
        }
    };
    for (int signe = 0; signe < 12; ++signe)
        for (int decalage = 0; decalage < 12; ++decalage) {
            for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = 30.0 * double(h + decalage) * kDegre;
            const double noeud = 30.0 * signe + 15;
            Noeud(noeud);
            for (const double d : distances)
                for (const float vitesse : {0.01f, -0.01f}) {
                    for (int16_t p = 0; p <= 9; ++p) {
                        Placer(p, noeud + (p % 2 ? d : -d));
                        VitessePoint[0][size_t(p)] = vitesse;
                    }
                    noter();
                }
        }
    Noeud(0.5);
    Placer(4, 216);
    noter();
    // The frame of the shown study: the opening keys the printed one leaves out.
    for (const char* k : {"INTRO", "SAUT PAGE", "PAGE1", "AUTEUR", "NOTES TECHNIQUES"}) clefs.insert(QLatin1String(k));
    clefs.erase(QStringLiteral("\\PAGE"));
    // References: the keys of each part as the study's tables name them.
    for (const char* k :
         {"{P12} SIG",    "{P12} {S8}",       "{P12} {M5}",    "REG {P4} {P12} {S8}", "REG {P2} D06 D12",
          "REG {P4} D11", "ASP {P12} D18",    "ASP {P12} BIS", "ASP AUCUN",           "REG R",
          "{P6} {P13} R", "NLS MAI {M12}",    "NLS {M1} R",    "NLN MAI INT",         "NLN MAI {M3}",
          "{P12} MAI",    "PRV NLU INT",      "DIR NLU INT",   "PREVISION",           "PRV LOGICIEL",
          "AUTEUR",       "NOTES TECHNIQUES", "FINAL",         "SOUS-TITRE"})
        EXPECT_TRUE(clefs.count(QString::fromUtf8(k))) << k;
    for (int c = 1; c <= 18; ++c)
        EXPECT_TRUE(clefs.count(QStringLiteral("ASP {P12} D%1").arg(c, 2, 10, QLatin1Char('0')))) << c;

    std::map<QString, QStringList> blocs;
    for (const QString& k : clefs) blocs[essai::FormeClef(k)] << k;
    QString liste = QStringLiteral("# Every key the PldTxt texts ask, one a line, in the tokens of the sources;\n"
                                   "# the kinds of key are explained in Clefs.md.\n");
    for (const auto& [nom, c] : blocs)
        liste += QStringLiteral("\n# %1 (%2 keys)\n").arg(nom).arg(c.size()) + c.join(u'\n') + u'\n';
    if (const QByteArray dossier = qgetenv("VELMOR_COUVERTURE_MODULES"); !dossier.isEmpty()) {
        QSaveFile g(QString::fromLocal8Bit(dossier) + QStringLiteral("/ClefsPldTxt.txt"));
        if (g.open(QIODevice::WriteOnly)) {
            g.write(liste.toUtf8());
            g.commit();
        }
    }
    const QByteArray fichier =
        essai::LireFichierCouverture(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/couverture/ClefsPldTxt.txt"));
    EXPECT_EQ(QString::fromUtf8(fichier).toStdString(), liste.toStdString());
}

}  // namespace

}  // namespace essai_etude_karmique
