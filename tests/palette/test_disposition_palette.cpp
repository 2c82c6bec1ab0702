// The tabbed palette's pages as numbers (the chart-line grid, the button rows), the colour styles
// kept in the options and clamped when an edited file holds anything, the derived-chart buttons,
// the animation's interval and unit texts, Escape stopping it, and the settings reset that keeps
// a .Bak of the file it removes.
#include "core/Commandes.h"
#include "core/FC.h"
#include "palette/Animation.h"
#include "palette/Disponibilite.h"
#include "palette/DispositionPalette.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_disposition_palette {

using namespace GestionRevaruNew;

TEST(GrillePalette, ThreeLinesPutTheFirstButtonRowAt4220)
{
    // Each line takes 320 + 300 + 500 twips below the first title at 860.
    const GrilleLignes g = DisposerLignesCartes(2);
    EXPECT_EQ(g.hautBoutons, 860 + 3 * 1120);
    EXPECT_EQ(g.hautBoutons, 4220);
    // Line 0: the day at left 75, the month overlapping it by 15 twips, the year after.
    EXPECT_EQ(g.champs[0].gauche, 75);
    EXPECT_EQ(g.champs[1].gauche, 75 + 255 - 15);
    EXPECT_EQ(g.champs[2].gauche, 75 + 2 * 240);
    // The hour after a gap of 75; the longitude starts a row 300 lower at 75 again.
    EXPECT_EQ(g.champs[3].gauche, 75 + 2 * 240 + 525 + 75);
    EXPECT_EQ(g.champs[6].gauche, 75);
    EXPECT_EQ(g.champs[6].haut, g.champs[0].haut + 300);
    // The longitude seconds take no room; the latitude comes after a gap of 75.
    EXPECT_FALSE(g.champs[8].visible);
    EXPECT_EQ(g.champs[9].gauche, g.unites[2].gauche + 135 - 15 + 75);
    // Line 1 starts 1120 below line 0.
    EXPECT_EQ(g.champs[11].haut - g.champs[0].haut, 1120);
}

TEST(GrillePalette, EachPositionHoldsOneControl)
{
    int champs = 0, lettres = 0, unites = 0;
    for (int16_t p = 0; p <= 16; ++p) {
        const Position x = PositionLigne(p);
        EXPECT_EQ((x.champ >= 0) + (x.lettre >= 0) + (x.unite >= 0), 1) << p;
        champs += x.champ >= 0;
        lettres += x.lettre >= 0;
        unites += x.unite >= 0;
    }
    EXPECT_EQ(champs, 11);
    EXPECT_EQ(lettres, 2);
    EXPECT_EQ(unites, 4);
    EXPECT_EQ(PositionLigne(17).champ, -1);
}

TEST(FluxBoutons, PageTwoRowsHoldTwoTwoTwoThenThree)
{
    std::vector<BoutonFlux> b;
    // Ten page-2 buttons (group 20), none of the sub-frame commands.
    const int16_t commandes[10] = {251, 39, 102, 119, 597, 622, 61, 60, 43, 62};
    for (int16_t i = 0; i < 10; ++i) b.push_back({int16_t(i + 1), commandes[i], 20});
    const FluxPage f = DisposerBoutonsPage(2, 300, b);
    ASSERT_EQ(f.boutons.size(), 10u);
    std::vector<int> parRang;
    int haut = -1;
    for (const BoutonPlace& p : f.boutons) {
        if (p.place.haut != haut) {
            parRang.push_back(0);
            haut = p.place.haut;
        }
        ++parRang.back();
    }
    EXPECT_EQ(parRang, (std::vector<int>{2, 2, 2, 3, 1}));
    // Rows centred for three buttons: 125 for the 2440-twip palette.
    // The first button stays at the page's top.
    EXPECT_EQ(f.boutons[0].place.gauche, 125);
    EXPECT_EQ(f.boutons[0].place.haut, 300);
    EXPECT_EQ(f.boutons[2].place.haut, 600);
    EXPECT_EQ(f.boutons[9].place.haut, 1500);
}

TEST(FluxBoutons, PageOneRowsHoldThreeAndBrowsingButtonsStayInTheirFrames)
{
    std::vector<BoutonFlux> b;
    const int16_t commandes[6] = {128, 129, 343, 42, 191, 193};
    for (int16_t i = 0; i < 6; ++i) b.push_back({int16_t(27 + i), commandes[i], 3});
    b.push_back({23, 174, 0});   // no group: not placed
    b.push_back({21, 213, 20});  // a browsing button: in its sub-frame
    const FluxPage f = DisposerBoutonsPage(1, 4220, b);
    ASSERT_EQ(f.boutons.size(), 6u);
    EXPECT_EQ(f.boutons[0].place.haut, 4220);
    EXPECT_EQ(f.boutons[2].place.haut, 4220);
    EXPECT_EQ(f.boutons[3].place.haut, 4220 + 300);
    EXPECT_TRUE(DisposerBoutonsPage(2, 300, {{21, 213, 20}}).boutons.empty());
}

TEST(FluxBoutons, PageThreePutsTheAspectsLabelBeforeCommand279)
{
    std::vector<BoutonFlux> b{{0, 56, 11}, {33, 557, 11}, {34, 295, 11}, {72, 279, 21}};
    const FluxPage f = DisposerBoutonsPage(3, 300, b);
    ASSERT_EQ(f.etiquettes.size(), 1u);
    ASSERT_EQ(f.boutons.size(), 4u);
    EXPECT_EQ(f.boutons[3].place.haut, f.etiquettes[0].haut + 270);
}

struct CasStyle {
    int16_t page;
    int32_t style;
    int16_t borne, suivant;
};

TEST(StylesPalette, StylesCycleAndAnEditedValueIsClamped)
{
    const CasStyle cas[] = {
        {1, -1, -1, 0}, {1, 0, 0, 1}, {1, 2, 2, -1}, {2, 1, 1, 2}, {3, 2, 2, 3}, {3, 4, 4, -1},
        // Out of range, as an edited options file may hold: brought into the page's range.
        {1, 7, 2, -1}, {1, -50, -1, 0}, {3, 99, 4, -1}, {2, 32767, 2, -1},
    };
    for (const CasStyle& c : cas) {
        EXPECT_EQ(StyleBorne(c.page, c.style), c.borne) << c.page << " " << c.style;
        EXPECT_EQ(StyleSuivant(c.page, c.style), c.suivant) << c.page << " " << c.style;
    }
    // Six clicks on page 3's icon come back to the first style, four on page 1's.
    int32_t s = -1;
    for (int i = 0; i < 6; ++i) s = StyleSuivant(3, s);
    EXPECT_EQ(s, -1);
    s = -1;
    for (int i = 0; i < 4; ++i) s = StyleSuivant(1, s);
    EXPECT_EQ(s, -1);
}

TEST(StylesPalette, PageThreeStylesThreeAndFour)
{
    // Style 3: button 0 a saturated yellow-orange, the last button nearly white.
    const int32_t premier = CouleurBoutonPage3(3, 0), dernier = CouleurBoutonPage3(3, 86);
    EXPECT_EQ(premier & 0xFF, 0xFF);                 // red full
    EXPECT_GT((premier >> 8) & 0xFF, 0x80);          // green high: orange-yellow
    EXPECT_LT((premier >> 16) & 0xFF, 0x80);         // blue low
    EXPECT_GE(dernier & 0xFF, 0xF0);
    EXPECT_GE((dernier >> 8) & 0xFF, 0xF0);
    EXPECT_GE((dernier >> 16) & 0xFF, 0xF0);
    // Style 4 starts from red on the hue circle.
    const int32_t rouge = CouleurBoutonPage3(4, 0);
    EXPECT_EQ(rouge & 0xFF, 0xFF);
    EXPECT_EQ((rouge >> 8) & 0xFF, (rouge >> 16) & 0xFF);
    EXPECT_LT((rouge >> 8) & 0xFF, 0x80);
}

// The coloured style paints each page's buttons in runs: a run head (a button index or a
// command) sets a start colour and a step, each button of the page takes the run's colour and
// steps it on, components stop at 255. The expected colours are worked by hand from the heads'
// start colours and steps, on the palette's own numbering of its buttons (page 2 starts with
// commands 251, 39, 102, 119, 597; page 3's button 40 starts a run at red 255, green 255, blue 30
// stepping blue by 30); written as 0xBBGGRR.
TEST(StylesPalette, TheColouredStylePaintsTheButtonsInRuns)
{
    const std::vector<int16_t>& v = GestionRevaru::CommandesPaletteOnglets();
    std::array<int16_t, 87> commandes{};
    std::copy(v.begin(), v.end(), commandes.begin());
    // The frames of page 2 in the coloured style: points, time, next chart, aspects.
    const std::array<int32_t, 4> cadres{0xFFBE78, 0xFF78FF, 0xAA78FF, 0x94FF94};
    struct Cas {
        int16_t page, bouton;
        int32_t couleur;
    };
    const Cas cas[] = {
        {3, 0, 0x00FFFF},   // button 0 heads page 3: yellow
        {3, 33, 0x2FFFFF},  // follows command 128 (button 27) whose steps page 3 never takes
        {3, 39, 0x2FFFFF},
        {3, 40, 0x1EFFFF},  // head: 255, 255, 30
        {3, 41, 0x3CFFFF},
        {3, 42, 0x5AFFFF},
        {3, 43, 0x1EFF80},  // head: 128, 255, 30
        {3, 44, 0x80FF1E},  // head: 30, 255, 128
        {2, 1, 0x5A5AFF},   // command 251: 255, 90, 90
        {2, 2, 0x8278FF},   // one step: + (0, 30, 40)
        {2, 3, 0x0080FF},   // command 102: 255, 128, 0
        {2, 4, 0x3280FF},
        {2, 5, 0x00C0FF},   // command 597: 255, 192, 0, the steps of 102 kept
        {2, 6, 0x32C0FF},
        {2, 17, 0xADFFAD},  // command 321: the aspects frame + 25, green stopping at 255
        {2, 18, 0xC6FFC6},
        {1, 27, 0x2FFFFF},  // command 128: 255, 255, 47 stepping green, already at 255
        {1, 28, 0x2FFFFF},
    };
    for (const int16_t page : {int16_t(1), int16_t(2), int16_t(3)}) {
        const std::array<int32_t, 87> c = CouleursBoutons(page, 0, commandes, 0, cadres);
        for (const Cas& x : cas)
            if (x.page == page) {
                EXPECT_EQ(c[size_t(x.bouton)], x.couleur) << "page " << page << " button " << x.bouton;
            }
        // The buttons of the other pages keep the system face.
        for (int16_t b = 0; b < 87; ++b)
            if (PageCouleurBouton(b) != page) {
                EXPECT_EQ(c[size_t(b)], -1) << "page " << page << " button " << b;
            }
    }
    // The plain style leaves every button in the system face.
    for (const int32_t c : CouleursBoutons(2, 1, commandes, 0, cadres)) EXPECT_EQ(c, -1);
    // The tint style grades the tint's saturation down the page: a full blue background
    // (0xFF0000) gives full blue on page 2's first button, a greyer blue on its last.
    const std::array<int32_t, 87> t = CouleursBoutons(2, 2, commandes, 0xFF0000, cadres);
    EXPECT_EQ(t[1], 0xFF0000);
    EXPECT_GT(t[26] & 0xFF, 0x20);
    EXPECT_EQ(t[26] & 0xFF, (t[26] >> 8) & 0xFF);
    EXPECT_GT((t[26] >> 16) & 0xFF, 0xB0);
    // Styles 3 and 4 belong to page 3.
    EXPECT_EQ(CouleursBoutons(3, 3, commandes, 0, cadres)[0], CouleurBoutonPage3(3, 0));
}

// The chart lines' fields in the coloured style, worked by hand from each line's start colour
// and step (line 0: 255, 128, 0 stepping 0, 10, 20; line 1: 128, 255, 0 stepping 10, 0, 20;
// line 2: 110, 170, 255 stepping 7, 14, 0): the third line's green rises by 14 from 170 and stays
// at 255 from field 7 on. Written as 0xBBGGRR.
TEST(StylesPalette, TheColouredStyleRunsAlongTheChartLines)
{
    struct Cas {
        int16_t ligne, champ;
        int32_t couleur;
    };
    const Cas cas[] = {
        {0, 0, 0x0080FF}, {0, 10, 0xC8E4FF}, {1, 3, 0x3CFF9E}, {2, 6, 0xFFFE98}, {2, 7, 0xFFFF9F}, {2, 10, 0xFFFFB4},
    };
    for (const Cas& c : cas) EXPECT_EQ(CouleurChampLigne(c.ligne, c.champ), c.couleur) << c.ligne << " " << c.champ;
}

// The captions and small labels of a page by its style. Expected colours (0xBBGGRR) worked by
// hand from the palette's colour rules: a lightening by 9 takes each component c to
// 255 - (255 - c) / 9 (pure blue -> 227, 227, 255; pure red -> 255, 227, 227), by 2.5 to
// 255 - (255 - c) / 2.5; a darkening by 2 halves each component (255, 128, 0 -> 128, 64, 0;
// 128, 255, 0 -> 64, 128, 0; 110, 170, 255 -> 55, 85, 128, halves rounded up).
TEST(StylesPalette, TheCaptionsAndLabelsOfAPageFollowItsStyle)
{
    constexpr int32_t kPalette4 = 0x123456, kOption245 = 0x00AA00, kOption246 = 0xFF0000, kGris = 0x404040;
    constexpr int32_t kBase = 0x336699;
    const struct {
        int16_t page, style;
        int32_t teinte;
        int32_t legendes, libelles;
        std::array<int32_t, 3> titres;
        int32_t lettres, unites;
    } cas[] = {
        // The scheme's colours on a white background: dark captions, dark grey labels.
        {1, -1, 0xFFFFFF, 0x000000, kGris, {kPalette4, kPalette4, kPalette4}, -1, kBase},
        // ... on a dark background: white captions and labels.
        {1, -1, 0x400000, 0xFFFFFF, 0xFFFFFF, {kPalette4, kPalette4, kPalette4}, -1, kBase},
        // Coloured: each title its line's first colour darkened, dark red labels.
        {1, 0, 0xFFFFFF, -1, 0x0000C0, {0x004080, 0x008040, 0x805537}, -1, 0xFFE3E3},
        // Plain: navy titles, light red letters, light blue unit labels.
        {1, 1, 0xFFFFFF, -1, 0x0000C0, {0x800000, 0x800000, 0x800000}, 0xE3E3FF, 0xFFE3E3},
        // Tint: the two colour options (blue 246 lightened by 2.5 -> 153, 153, 255 for the letters).
        {1, 2, 0xFFFFFF, -1, kOption245, {kOption246, kOption246, kOption246}, 0xFF9999, 0xFFE3E3},
        // Pages 2 and 3 have no chart lines: only the captions and labels.
        {2, 0, 0xFFFFFF, -1, 0x000000, {0, 0, 0}, -1, -1},
        {3, -1, 0x202020, 0xFFFFFF, 0xFFFFFF, {0, 0, 0}, -1, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " style " << c.style);
        const CouleursTextesPage t =
            CouleursTextes(c.page, c.style, c.teinte, kBase, kPalette4, kOption245, kOption246, kGris);
        EXPECT_EQ(t.legendes, c.legendes);
        EXPECT_EQ(t.libelles, c.libelles);
        EXPECT_EQ(t.titres, c.titres);
        EXPECT_EQ(t.lettres, c.lettres);
        EXPECT_EQ(t.unites, c.unites);
    }
}

TEST(CartesDerivees, TheFrameFollowsTheModeAndTheChart)
{
    EXPECT_FALSE(CadreDivisionnelVisible(QStringLiteral("0"), 0, 78));
    EXPECT_TRUE(CadreDivisionnelVisible(QStringLiteral("2"), 12, 40));
    EXPECT_TRUE(CadreDivisionnelVisible(QStringLiteral("1"), 0, 78));
    EXPECT_FALSE(CadreDivisionnelVisible(QStringLiteral("1"), 13, 78));   // a dial
    EXPECT_FALSE(CadreDivisionnelVisible(QStringLiteral("1"), 0, 383));   // a graphic cycle
    EXPECT_FALSE(CadreDivisionnelVisible(QStringLiteral("1"), 0, 40));
}

TEST(CartesDerivees, ModeThreeSetsTheSymbolicRate)
{
    // Button 1: 1 degree a year; button 2: 360 / 60 = 6 degrees a year; button 13 reverses.
    EXPECT_FLOAT_EQ(RythmeApresClic(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(RythmeApresClic(0, 2), 6.0f);
    EXPECT_FLOAT_EQ(RythmeApresClic(0, 12), 2.5f);
    float r = RythmeApresClic(0, 2);
    r = RythmeApresClic(r, 13);
    EXPECT_FLOAT_EQ(r, -6.0f);
    r = RythmeApresClic(r, 13);
    EXPECT_FLOAT_EQ(r, 6.0f);
    EXPECT_EQ(LegendeBoutonDC(QStringLiteral("3"), 2), QStringLiteral("60"));
    EXPECT_EQ(LegendeBoutonDC(QStringLiteral("3"), 13), QStringLiteral("-"));
    EXPECT_EQ(LegendeBoutonDC(QStringLiteral("2"), 13), QStringLiteral("16"));
    EXPECT_EQ(LegendeBoutonDC(QStringLiteral("1"), 0), QStringLiteral("1(+9)"));
}

TEST(Animation, TheIntervalIsInSecondsUpTo65500Milliseconds)
{
    EXPECT_EQ(HOR::IntervalleAnimationMs(1), 1000);
    EXPECT_EQ(HOR::IntervalleAnimationMs(65), 65000);
    EXPECT_EQ(HOR::IntervalleAnimationMs(66), 65500);
    EXPECT_EQ(HOR::IntervalleAnimationMs(32767), 65500);
    EXPECT_EQ(HOR::IntervalleAnimationMs(0), 1000);
    EXPECT_EQ(HOR::IntervalleAnimationMs(-5), 1000);
}

TEST(Animation, TheUnitTextFollowsTheChartAndTheAutomaticAdvance)
{
    struct Cas {
        int16_t carte;
        bool automatique;
        int32_t texte;
    } const cas[] = {{72, false, 1707}, {72, true, 1705}, {104, false, 1708}, {104, true, 1706},
                     {490, false, 4226}, {490, true, 4226}, {78, true, 1708}};
    for (const Cas& c : cas) {
        CommandeCarte = c.carte;
        MemoAvanceTemps.CaseCochee = c.automatique;
        EXPECT_EQ(HOR::GetTexteAnimation(), c.texte) << c.carte;
    }
    // Stopping leaves the sphere's automatic advance as it is, and switches the others off.
    CommandeCarte = 490;
    MemoAvanceTemps.CaseCochee = true;
    EXPECT_EQ(HOR::ArreterAnimation(), 490);
    EXPECT_TRUE(MemoAvanceTemps.CaseCochee);
    CommandeCarte = 104;
    EXPECT_EQ(HOR::ArreterAnimation(), 104);
    EXPECT_FALSE(MemoAvanceTemps.CaseCochee);
    CommandeCarte = 254;
}

TEST(Animation, EscapeBeforeATickStopsTheAnimation)
{
    CommandeCarte = 72;
    GestionRevaru::CocherAvanceTemps(true);
    EXPECT_TRUE(AnimationHorlogeActive);
    const int depart = HOR::PasAnimes();
    EXPECT_TRUE(HOR::AvanceAutomatique());
    EXPECT_TRUE(HOR::AvanceAutomatique());
    EXPECT_EQ(HOR::PasAnimes(), depart + 2);
    FlagAbandon = true;   // the Escape key of a chart window
    EXPECT_FALSE(HOR::AvanceAutomatique());
    EXPECT_FALSE(FlagAbandon);
    EXPECT_FALSE(Palette.ChkAvceTpsCoche);
    EXPECT_FALSE(HOR::AvanceAutomatique());
    EXPECT_EQ(HOR::PasAnimes(), depart + 2);
    // Another chart is never animated.
    CommandeCarte = 78;
    GestionRevaru::CocherAvanceTemps(true);
    EXPECT_FALSE(HOR::AvanceAutomatique());
    GestionRevaru::CocherAvanceTemps(false);
    CommandeCarte = 254;
}

TEST(ReinitialisationReglages, TheRemovedSettingsAreKeptAsABak)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Velmor_Options")));
    const QString fichier = dossier.path() + QStringLiteral("/Velmor_Options/Fichiers.dat");
    const QString bak = fichier + QStringLiteral(".Bak");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("C:\\charts\\mine.gam\r\n");
        QFile ancienne(bak);
        ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
        ancienne.write("old");
    }
    QString erreur;
    ASSERT_TRUE(GestionRevaru::ReinitialiserFichiersReglages(dossier.path(), erreur)) << qPrintable(erreur);
    EXPECT_FALSE(QFile::exists(fichier));
    QFile copie(bak);
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), QByteArray("C:\\charts\\mine.gam\r\n"));
    // Nothing to reset: nothing happens.
    EXPECT_TRUE(GestionRevaru::ReinitialiserFichiersReglages(dossier.path(), erreur));
}

TEST(ReinitialisationReglages, ASettingsFileThatCannotBeCopiedStays)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Velmor_Options")));
    const QString fichier = dossier.path() + QStringLiteral("/Velmor_Options/Fichiers.dat");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A folder in the place of the .Bak: the copy cannot be written.
    ASSERT_TRUE(QDir().mkpath(fichier + QStringLiteral(".Bak/dedans")));
    QString erreur;
    EXPECT_FALSE(GestionRevaru::ReinitialiserFichiersReglages(dossier.path(), erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(QFile::exists(fichier));
}

}  // namespace essai_disposition_palette
