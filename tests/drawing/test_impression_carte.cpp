// Printing a chart window: the printer scale of a level (one, two or three levels, portrait or
// landscape), the table below the chart, the order of the printed levels, and a chart drawn
// inside a printed text page from a state file of the temporary folder.
#include "drawing/ImpressionCarte.h"

#include "FixtureDessin.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "drawing/ChoixFenetreCarte.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_impression_carte {

using GestionCarte::CalculerEchellePage;
using GestionCarte::EchellePage;
using GestionCarte::EntreeEchellePage;

// Checks how charts are laid out on paper and in which order their levels are printed. The first
// tests feed plain values to the calculations of page scale, table height, text size and clipping.
// The others run ImprimerNiveaux or DessinerCarteDansPage on the ImpressionNiveaux fixture, which
// replaces the hooks of ServicesImpression with recorders. Each recorder notes the global level,
// slot, command and mode at the moment of its call, so a test compares a list of traces and a
// count of closed documents instead of a picture. These globals are shared by the program, so
// SetUp gives them known values and TearDown restores or resets many of them.
TEST(EchellePageImprimante, ScaleOfEachLayout) {
    struct Cas {
        const char* nom;
        EntreeEchellePage e;
        float largeur, hauteur, gauche, haut;
    };
    // Builds the input from the three values that vary most. The other fields keep the defaults of
    // EntreeEchellePage, and the variants below change one or two of them on a copy.
    auto entree = [](int16_t niveaux, int16_t niveau, bool paysage) {
        EntreeEchellePage e;
        e.niveaux = niveaux;
        e.niveau = niveau;
        e.paysage = paysage;
        return e;
    };
    EntreeEchellePage agrandie = entree(1, 0, false);
    agrandie.agrandissement = 1;
    EntreeEchellePage etendue = entree(1, 0, true);
    etendue.titreEtendu = true;
    EntreeEchellePage etendueGraphique = etendue;
    etendueGraphique.pageGraphique = true;
    EntreeEchellePage graphique = entree(1, 0, false);
    graphique.pageGraphique = true;
    EntreeEchellePage reglette = entree(1, 0, false);
    reglette.reglette = true;
    EntreeEchellePage reglettePaysage = entree(1, 0, true);
    reglettePaysage.reglette = true;
    reglettePaysage.premierSlotDessin = 2;
    EntreeEchellePage reglettePaysage1 = reglettePaysage;
    reglettePaysage1.premierSlotDessin = 1;
    // A level that takes 0.55 of the page needs a scale of 1000 / 0.55, about 1818 units across
    // the whole page. At 0.42 it is 1000 / 0.42, about 2381.
    const float b3 = 1000.0f / 0.55f;
    const float b3b = 1000.0f / 0.42f;
    // The left and top values place the origin, which is the chart's centre: it lies at -left /
    // width of the page. With two levels the width is 2400, so a left of -600 puts level 0 at a
    // quarter of the width and -1800 puts level 1 at three quarters. The graduated strip shifts
    // only the left value: from -500 to -450 in portrait, and in landscape from -600 to -636 or
    // -540 depending on the first slot drawn.
    const std::vector<Cas> cas{
        {"portrait, one level", entree(1, 0, false), 1000, 1000, -500, -500},
        {"portrait, enlarged page", agrandie, 1070, 1070, -535, -535},
        {"portrait, graphic page", graphique, 1200, 1200, -600, -600},
        {"landscape, one level", entree(1, 0, true), 1200, 1200, -600, -600},
        {"landscape, widened title", etendue, 1000, 1380, -500, -690},
        {"landscape, widened title on a graphic page", etendueGraphique, 1200, 1200, -600, -600},
        {"portrait, graduated strip", reglette, 1000, 1000, -450, -500},
        {"landscape, strip, second slot", reglettePaysage, 1200, 1200, -636, -600},
        {"landscape, strip, first slot", reglettePaysage1, 1200, 1200, -540, -600},
        {"two levels portrait, level 0", entree(2, 0, false), 2400, 2400, -600, -1200},
        {"two levels portrait, level 1", entree(2, 1, false), 2400, 2400, -1800, -1200},
        {"two levels landscape, level 0", entree(2, 0, true), 2400, 2400, -600, -1200},
        {"three levels portrait, level 1", entree(3, 1, false), b3, b3, -(1 - 0.3025f) * b3, -0.5f * b3},
        {"three levels portrait, level 0", entree(3, 0, false), b3b, b3b, -550, -0.3f * b3b},
        {"three levels portrait, level 2", entree(3, 2, false), b3b, b3b, -550, -0.7f * b3b},
        {"three levels landscape, level 1", entree(3, 1, true), 1.2f * b3, 1.2f * b3, -(1 - 0.3025f) * 1.2f * b3,
         -0.6f * b3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const EchellePage r = CalculerEchellePage(c.e);
        // The tolerance of 0.01 absorbs float rounding, since the expected values of the
        // three-level cases are themselves computed in float.
        EXPECT_NEAR(r.largeur, c.largeur, 0.01);
        EXPECT_NEAR(r.hauteur, c.hauteur, 0.01);
        EXPECT_NEAR(r.gauche, c.gauche, 0.01);
        EXPECT_NEAR(r.haut, c.haut, 0.01);
    }
    // The factor is the share of the page given to the level, the same numbers that divide 1000 in
    // b3 and b3b above.
    EXPECT_FLOAT_EQ(CalculerEchellePage(entree(3, 1, false)).facteurNiveau, 0.55f);
    EXPECT_FLOAT_EQ(CalculerEchellePage(entree(3, 2, false)).facteurNiveau, 0.42f);
    EXPECT_FLOAT_EQ(CalculerEchellePage(entree(2, 1, false)).facteurNiveau, 0.5f);
}

// The height asked for is one row more than the lines: 17 lines of 20 give 18 x 20 = 360 out of
// 900. It is held between a third and a half of the free height, so 5 lines still get 300 and 100
// lines stop at 450. The bounds are whole numbers: with 901 free the half is 450, not 450.5, and
// the third is 300.
TEST(EchellePageImprimante, TableBelowTheChartTakesAThirdToAHalf) {
    struct Cas {
        int32_t lignes;
        float rangee, libre, attendu;
    };
    for (const Cas& c : {Cas{0, 20, 900, 300}, Cas{5, 20, 900, 300}, Cas{17, 20, 900, 360}, Cas{100, 20, 900, 450},
                         Cas{30, 20, 901, 450}, Cas{3, 20, 901, 300}}) {
        EXPECT_FLOAT_EQ(GestionCarte::HauteurTableauPage(c.lignes, c.rangee, c.libre), c.attendu)
            << c.lignes << " lines in " << c.libre;
    }
}

TEST(EchellePageImprimante, BaseTextSizeOnPaper) {
    // The second argument chooses the divisor, 26 or 18, which gives about 8.85 and 10.56 here.
    EXPECT_NEAR(GestionCarte::TailleTexteImpression(1, true, 1, 1, 100, false), 100.0 / 26 + 5, 1e-4);
    EXPECT_NEAR(GestionCarte::TailleTexteImpression(1, false, 1, 1, 100, false), 100.0 / 18 + 5, 1e-4);
    // The first argument scales only the quotient, not the 5 added to it: 80 / 26 + 5 is about
    // 8.08. The other factors multiply the whole sum, with 120 read as a percentage and the last
    // flag worth 1.75, which gives about 9.33.
    EXPECT_NEAR(GestionCarte::TailleTexteImpression(0.8f, true, 0.5f, 1.1f, 120, true),
                (0.8 * 100 / 26 + 5) * 0.5 * 1.1 * 1.2 * 1.75, 1e-4);
    // Each edge is limited on its own: the three that pass the bounds are brought back to them,
    // while the bottom at 300 is already inside and is kept.
    const RectangleSimple z = GestionCarte::LimiterZone({-600, -520, 700, 300}, {-500, -500, 500, 500});
    EXPECT_EQ(z.gauche, -500);
    EXPECT_EQ(z.haut, -500);
    EXPECT_EQ(z.droite, 500);
    EXPECT_EQ(z.bas, 300);
}

namespace {

// One event seen by the printing hooks.
struct Trace {
    const char* quoi;
    int16_t niveau, slot, commande, mode;
    // Needed to compare whole vectors of traces with EXPECT_EQ. The text pointers are compared as
    // pointers, not letter by letter, so both sides must refer to the same literal.
    bool operator==(const Trace&) const = default;
};

// Runs the level printing without a real chart: the hooks only record that they were called and
// with which globals.
class ImpressionNiveaux : public FixtureDessin {
protected:
    void SetUp() override {
        FixtureDessin::SetUp();
        m_services = ServicesImpression;
        // Starts from an empty set of hooks, so that nothing installed earlier can be called. A
        // test adds the ones it needs.
        ServicesImpression = ServicesImpressionCarte{};
        // The globals are read at the time of the call, because the printing changes them from one
        // level to the next. The hooks keep the fixture's address through this lambda, so TearDown
        // must put the old services back before the fixture is destroyed.
        auto noter = [this](const char* quoi) {
            traces.push_back({quoi, NiveauCourant, SlotCourant, CommandeCarte, ModeAffichage});
        };
        ServicesImpression.CalculerAfficherCourant = [noter] { noter("compute"); };
        ServicesImpression.TracerCarte = [noter] { noter("draw"); };
        ServicesImpression.FinDocumentImprimante = [this] { ++findocuments; };
        ServicesImpression.EstImpressionPaysage = [] { return false; };
        // Nothing is read here: the name is noted, and the request must be a read, not a write.
        ServicesImpression.LireEcrireEtatCarte = [this](const QString& nom, bool lire) {
            etatsLus.append(nom);
            EXPECT_TRUE(lire);
        };
        // A different command for each slot lets a trace show which slot was used. The 99 set
        // below matches none of them, so a command left behind by the print would be noticed.
        CommandesNiveaux = {10, 11, 12, 13};
        CommandeCarte = 99;
        CommandeFenetre = 99;
        ModeAffichage = 7;
        FlagAbandon = false;
        ImpressionGroupeeEnCours = false;
    }
    void TearDown() override {
        ServicesImpression = m_services;
        NombreNiveauxFenetre = 1;
        NombreImagesFenetre = 1;
        FlagAbandon = false;
        CommandesNiveaux = {345, 345, 345, 345};
        NiveauCourant = 0;
        SlotCourant = 0;
        // A multi-level print leaves the kind of level drawn and the strip's top limit of its
        // heading behind; the wheel tests draw one level without a heading.
        TypeNiveauDessine = 1;
        LimiteHauteReglette = -1e9f;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        FixtureDessin::TearDown();
    }
    std::vector<Trace> traces;
    int findocuments = 0;
    QStringList etatsLus;

private:
    ServicesImpressionCarte m_services;
};

}  // namespace

TEST_F(ImpressionNiveaux, OneLevelIsComputedAndDrawnOnce) {
    NombreNiveauxFenetre = 1;
    GestionCarte::ImprimerNiveaux();
    // The compute hook is the only one called: a single level needs no separate call to the draw
    // hook.
    EXPECT_EQ(traces, (std::vector<Trace>{{"compute", 0, 0, 99, 7}}));
    EXPECT_EQ(findocuments, 1);
}

// Two or three levels drawn as the rings of one wheel are one picture: the window's chart is
// computed and drawn once, all its rings with it, not its levels one by one.
TEST_F(ImpressionNiveaux, LevelsDrawnAsRingsOfOneWheelArePrintedAsTheWindowDrawsThem) {
    // The single image is what makes two or three levels one picture. The traces are cleared at
    // each turn but the count of documents is not, hence the 2 expected after the loop.
    for (int16_t niveaux : {2, 3}) {
        traces.clear();
        NombreNiveauxFenetre = niveaux;
        NombreImagesFenetre = 1;
        GestionCarte::ImprimerNiveaux();
        EXPECT_EQ(traces, (std::vector<Trace>{{"compute", 0, 0, 99, 7}})) << niveaux;
    }
    EXPECT_EQ(findocuments, 2);
}

TEST_F(ImpressionNiveaux, ThreeLevelsPrintLevelOneThenTwoThenZero) {
    NombreNiveauxFenetre = 3;
    // As many images as levels: each level is now a picture of its own, unlike the rings of the
    // test above.
    NombreImagesFenetre = 3;
    GestionCarte::ImprimerNiveaux();
    // Only the first level printed goes through the compute hook, the next two are just drawn. The
    // command follows the slot, not the level: level 1 is in slot 2 and prints command 12, level 2
    // in slot 1 prints command 11.
    EXPECT_EQ(traces, (std::vector<Trace>{{"compute", 1, 2, 12, 7}, {"draw", 2, 1, 11, 7}, {"draw", 0, 0, 10, 7}}));
    // The window's own command is back once the last level is printed, although each level
    // replaced it in turn.
    EXPECT_EQ(CommandeCarte, 99);
    EXPECT_EQ(CommandeCourante, 99);
    EXPECT_EQ(TypeNiveauDessine, 3);
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(findocuments, 1);
}

TEST_F(ImpressionNiveaux, AStopAfterTheFirstLevelSkipsTheOthersAndEndsTheDocument) {
    NombreNiveauxFenetre = 3;
    NombreImagesFenetre = 3;
    // Replaces the fixture's recorder by one that also raises the stop flag, as if the user had
    // stopped the print while the first level was being computed.
    ServicesImpression.CalculerAfficherCourant = [this] {
        traces.push_back({"compute", NiveauCourant, SlotCourant, CommandeCarte, ModeAffichage});
        FlagAbandon = true;
    };
    GestionCarte::ImprimerNiveaux();
    EXPECT_EQ(traces, (std::vector<Trace>{{"compute", 1, 2, 12, 7}}));
    // The value stays at 2 because the print ended after its first level; a complete print of
    // three levels leaves 3.
    EXPECT_EQ(TypeNiveauDessine, 2);
    EXPECT_EQ(findocuments, 1);
}

TEST_F(ImpressionNiveaux, TheAccompanyingTableIsProducedWithItsOwnSettingsWhichArePutBackAfterwards) {
    NombreNiveauxFenetre = 1;
    ServicesImpression.EstImpressionPaysage = [] { return true; };
    // The settings are copied during the call, because they are put back before ImprimerNiveaux
    // returns and could not be checked afterwards.
    struct Vu {
        int16_t commande, mode, option51;
        bool police, contexte;
    };
    std::vector<Vu> tableaux;
    int impressions = 0;
    ServicesImpression.AfficherTableau = [&] {
        tableaux.push_back(
            {CommandeCourante, ModeAffichage, OptInt[51], GestionCarte::PoliceSymboleTexte, TableauContexteCarte});
        // The table's producer changes the font flag as it pleases.
        GestionCarte::PoliceSymboleTexte = !GestionCarte::PoliceSymboleTexte;
    };
    ServicesImpression.ImprimerTableau = [&](bool, bool) { ++impressions; };
    // A copy of the whole option array, put back at the end of the test.
    const auto options = OptInt;
    OptInt[51] = 3;
    OptInt[66] = 56;
    GestionCarte::PoliceSymboleTexte = true;
    CommandeCourante = 78;
    GestionCarte::ImprimerNiveaux();
    ASSERT_EQ(tableaux.size(), 1u);
    // The table's command comes from option 66, set to 56 above, and not from the current command
    // 78.
    EXPECT_EQ(tableaux[0].commande, 56);
    EXPECT_EQ(tableaux[0].mode, 1);
    // Option 51 was 3 before the print: it is forced to 0 only while the table is produced.
    EXPECT_EQ(tableaux[0].option51, 0);
    EXPECT_TRUE(tableaux[0].contexte);
    EXPECT_EQ(impressions, 1);
    // Put back: the command, the font flag, the option and the output mode.
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_TRUE(GestionCarte::PoliceSymboleTexte);
    EXPECT_EQ(OptInt[51], 3);
    EXPECT_EQ(ModeAffichage, 7);
    EXPECT_EQ(ModeAffichageSauve, -3);
    OptInt = options;
}

// Within a group the same document goes on to receive other prints, so ImprimerNiveaux must not
// close it.
TEST_F(ImpressionNiveaux, AGroupedPrintLeavesTheDocumentOpen) {
    ImpressionGroupeeEnCours = true;
    GestionCarte::ImprimerNiveaux();
    EXPECT_EQ(findocuments, 0);
}

TEST_F(ImpressionNiveaux, AChartInsideAPageReadsOnlyAPlainFileOfTheTemporaryFolder) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString ancienTemp = DossierTemp;
    // The final slash matters: file names are appended directly to this path, here and in the
    // lines below.
    DossierTemp = racine.filePath(QStringLiteral("temp")) + QStringLiteral("/");
    ASSERT_TRUE(QDir().mkpath(DossierTemp));
    // A failed ASSERT_TRUE leaves this lambda only, not the test that calls it.
    const auto creer = [](const QString& chemin) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("state");
    };
    creer(DossierTemp + QStringLiteral("Etat01.tmp"));
    // This file exists outside the temporary folder, and Etat02.tmp exists below it. Their refusal
    // is therefore due to the path in the name and not to a missing file.
    creer(racine.filePath(QStringLiteral("Dehors.tmp")));
    ASSERT_TRUE(QDir().mkpath(DossierTemp + QStringLiteral("sous")));
    creer(DossierTemp + QStringLiteral("sous/Etat02.tmp"));

    for (const char* nom : {"../Dehors.tmp", "sous/Etat02.tmp", "Absent.tmp", "", "..", "sous"}) {
        SCOPED_TRACE(nom);
        traces.clear();
        // The check is made on the name alone, then through DessinerCarteDansPage, which must stop
        // before it computes or draws.
        EXPECT_FALSE(GestionCarte::EstEtatCarteTemporaire(QString::fromLatin1(nom)));
        GestionCarte::DessinerCarteDansPage(QString::fromLatin1(nom));
        EXPECT_TRUE(traces.empty());
    }
    // An absolute path is refused too, even though the file is there.
    EXPECT_FALSE(GestionCarte::EstEtatCarteTemporaire(racine.filePath(QStringLiteral("Dehors.tmp"))));
    EXPECT_TRUE(etatsLus.isEmpty());

    // A state file of the temporary folder: read, printed, the page's scale and mode kept.
    imprimante->Scale(-120, 40, 880, 1440);
    // The scale is read back from the printer and not taken from the arguments above, so the exact
    // comparisons after the print do not depend on how the printer stores it.
    const float l = imprimante->ScaleLeft(), w = imprimante->ScaleWidth(), t = imprimante->ScaleTop(),
                h = imprimante->ScaleHeight();
    // A mode other than the fixture's 7, so that the check below proves that the caller's mode is
    // kept.
    ModeAffichage = 8;
    NombreNiveauxFenetre = 1;
    GestionCarte::DessinerCarteDansPage(QStringLiteral("Etat01.tmp"));
    EXPECT_EQ(etatsLus, QStringList{QStringLiteral("Etat01.tmp")});
    EXPECT_EQ(traces.size(), 1u);
    EXPECT_EQ(imprimante->ScaleLeft(), l);
    EXPECT_EQ(imprimante->ScaleWidth(), w);
    EXPECT_EQ(imprimante->ScaleTop(), t);
    EXPECT_EQ(imprimante->ScaleHeight(), h);
    EXPECT_EQ(ModeAffichage, 8);
    // The page printer owns the document.
    EXPECT_EQ(findocuments, 0);
    // Put back here because the fixture's own TearDown does not touch this folder.
    DossierTemp = ancienTemp;
}

}  // namespace essai_impression_carte
