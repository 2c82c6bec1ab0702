/*
 * Checks the colour arithmetic, the filling of the global colour table OptCouleur from a scheme
 * file or a built-in theme, the colour then chosen for a point, sign or glyph, and the background
 * pictures and gradients. Entry 241 of the table is the window background, and several other
 * entries are copied from it or changed when they would vanish against it. An entry of -1 stands
 * for a colour not set. Tests of the table mostly use the fixture; the plain tests that change
 * globals save and restore them themselves.
 */
#include "common/ImpressionQt.h"
#include "FixtureDessin.h"

#include "common/LangueChargee.h"

#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "drawing/GestionCouleurs.h"
#include "options/Orbes.h"

#include <QTemporaryDir>

namespace essai_couleurs {

using namespace GestionCouleurs;

class Couleurs : public FixtureDessin {};

TEST(ConversionsCouleurs, HueLightnessSaturationOfKnownColours)
{
    struct Cas { int32_t c; double h, l, s; };
    // All three values run from 0 to 255, with 255 for a full turn of hue. Yellow, at 60 degrees,
    // is 60 / 360 * 255 = 42.5 and blue, at 240, is 170. Lightness is the mean of the largest and
    // smallest components, 127.5 for pure red. Greys have no hue or saturation and give 0 for
    // both.
    const Cas cas[] = {{RGB(255, 0, 0), 0, 127.5, 255}, {RGB(255, 255, 0), 42.5, 127.5, 255},
                       {RGB(0, 0, 255), 170, 127.5, 255}, {RGB(128, 128, 128), 0, 128, 0},
                       {RGB(255, 255, 255), 0, 255, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.c);
        double h = 0, l = 0, s = 0;
        CouleurVersHLS(c.c, h, l, s);
        EXPECT_NEAR(h, c.h, 1e-9);
        EXPECT_NEAR(l, c.l, 1e-9);
        EXPECT_NEAR(s, c.s, 1e-9);
    }
    // Back and forth, and a full turn of hue.
    for (int32_t c : {RGB(10, 200, 30), RGB(128, 128, 128), RGB(250, 124, 137)}) {
        double h = 0, l = 0, s = 0;
        CouleurVersHLS(c, h, l, s);
        EXPECT_EQ(CouleurDeHLS(h, l, s), c);
    }
    // Hue is circular: 255 is a whole turn and must give the same colour as 0.
    EXPECT_EQ(CouleurDeHLS(255, 100, 200), CouleurDeHLS(0, 100, 200));
}

TEST(ConversionsCouleurs, DerivedColours)
{
    // A positive amount lightens and a negative one darkens. The hue is kept, so blue gains equal
    // parts of red and green.
    EXPECT_EQ(NuancerCouleur(RGB(0, 0, 255), 1.7f), RGB(105, 105, 255));
    EXPECT_EQ(NuancerCouleur(RGB(0, 0, 255), -2), RGB(0, 0, 128));   // 127.5 rounds to the even 128
    // Plain inversion would give 127, 127, 127, almost the same grey as the original; the expected
    // result differs from that by one step of blue.
    EXPECT_EQ(CouleurInverseDistincte(RGB(128, 128, 128)), RGB(127, 127, 128));
    EXPECT_EQ(IndexPalette16(RGB(192, 192, 192)), 7);
    EXPECT_EQ(IndexPalette16(RGB(128, 128, 128)), 8);
    EXPECT_EQ(IndexPalette16(RGB(255, 255, 255)), 15);
    EXPECT_EQ(IndexPalette16(RGB(0, 0, 128)), 1);
    EXPECT_EQ(IndexPalette16(RGB(255, 0, 255)), 13);
    EXPECT_EQ(CouleurQBContraste(RGB(255, 255, 255)), Palette16[7]);
    EXPECT_EQ(CouleurVersHexa(RGB(255, 0, 128)), QStringLiteral("FF0080"));
    EXPECT_EQ(CouleurGrise(RGB(100, 100, 100)), RGB(100, 100, 100));
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(TournerTeinte(RGB(0, 0, 255), 180), h, l, s);   // 170 + 128 - 256
    EXPECT_NEAR(h, 42, 1.0);
    // The 200 is a change of lightness and not the new value, which would give a grey of 200. The
    // result is held at white.
    EXPECT_EQ(ModifierCouleurHLS(RGB(128, 128, 128), -1, 200), RGB(255, 255, 255));
}

TEST_F(Couleurs, ColourSchemeLoadsAndCompletes)
{
    // A colour that is easy to recognise fills the table, so that an entry the loader did not
    // touch can be told apart. Entries 200 and 201 are then set to the two cases that the
    // completion has to replace: equal to the background, and -1.
    OptCouleur.fill(RGB(1, 2, 3));
    OptCouleur[241] = RGB(255, 255, 255);
    OptCouleur[200] = RGB(255, 255, 255);
    OptCouleur[201] = -1;
    LuminositeFond = 255;
    ChargerSchemaCouleurs(QStringLiteral("ESSAI"), QStringLiteral(VELMOR_TEST_DATA "Config2.dat"));
    // Values of the section: entries 0..4 and the background, then the next key ends it.
    EXPECT_EQ(OptCouleur[0], 11111111);
    EXPECT_EQ(OptCouleur[1], 255);
    EXPECT_EQ(OptCouleur[2], 0);   // not a number
    EXPECT_EQ(OptCouleur[3], 3);   // 3.4
    EXPECT_EQ(OptCouleur[4], 4);   // quotes dropped
    // The table was filled beforehand, so this -1 comes from the load, and the completion leaves
    // it, unlike the one in entry 201. Entry 6 lies beyond the section's values and keeps its
    // fill.
    EXPECT_EQ(OptCouleur[5], -1);
    EXPECT_EQ(OptCouleur[6], RGB(1, 2, 3));
    // Entries after the section keep their colours, but the completion runs.
    EXPECT_EQ(OptCouleur[250], RGB(1, 2, 3));
    EXPECT_EQ(OptCouleur[105], RGB(192, 192, 192));
    EXPECT_EQ(OptCouleur[106], RGB(128, 128, 128));
    EXPECT_EQ(OptCouleur[110], OptCouleur[241]);
    EXPECT_EQ(OptCouleur[size_t(GestionOptions::IndexCouleurPoint(45))], OptCouleur[172]);
    // An item equal to the white background gets its first distinct inverse; -1 is always replaced.
    EXPECT_EQ(OptCouleur[200], CouleurInverseDistincte(RGB(255, 255, 255)));
    EXPECT_NE(OptCouleur[201], -1);
}

TEST_F(Couleurs, SchemeLoaderMessagesAndHalvek)
{
    // The message texts are compared in French, so the language file must be loaded first.
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    const QString config2 = QStringLiteral(VELMOR_TEST_DATA "Config2.dat");
    Messages::Enregistreur e;
    OptCouleur.fill(7);
    // The two failures behave differently. A missing file is reported and the function stops
    // there; a missing key is reported but the completion follows, which is why entry 105 goes
    // from 7 to grey only after the second call.
    ChargerSchemaCouleurs(QStringLiteral("ESSAI"), QStringLiteral(VELMOR_TEST_DATA "absent.dat"));
    EXPECT_EQ(e.textes, QStringList{QStringLiteral("Ce fichier est absent")});
    EXPECT_EQ(e.titres, QStringList{QStringLiteral(VELMOR_TEST_DATA "absent.dat")});
    EXPECT_EQ(OptCouleur[105], 7);   // nothing at all changed
    ChargerSchemaCouleurs(QStringLiteral("NULLEPART"), QStringLiteral(VELMOR_TEST_DATA "Config2.dat"));
    EXPECT_EQ(e.textes.size(), 2);
    EXPECT_EQ(e.textes.last(), QStringLiteral("Impossible de trouver cette clef dans le fichier"));
    EXPECT_EQ(e.titres.last(), config2 + QStringLiteral(" : NULLEPART"));
    EXPECT_EQ(OptCouleur[105], RGB(192, 192, 192));   // the completion still runs
    ChargerSchemaCouleurs(QStringLiteral("HALVEK"), QStringLiteral(VELMOR_TEST_DATA "Config2.dat"));
    EXPECT_EQ(OptCouleur[203], 0);
    EXPECT_EQ(OptCouleur[278], 1);
    EXPECT_EQ(OptCouleur[0], 5);
    EXPECT_EQ(OptCouleur[2], 7);
    // These values differ from what the successful HALVEK load gives, so a second load of its
    // extra settings would be noticed.
    OptCouleur[203] = RGB(200, 0, 0);
    OptCouleur[279] = 2;
    ChargerSchemaCouleurs(QStringLiteral("halvek"), QStringLiteral(VELMOR_TEST_DATA "Config2.dat"));
    EXPECT_EQ(OptCouleur[279], 2);   // lower case is another key: not found, no Uranian settings
    // The recorder keeps adding to its list. It held two messages before the HALVEK load and holds
    // three now, so that load reported nothing.
    EXPECT_EQ(e.textes.size(), 3);
    EXPECT_EQ(e.textes.last(), QStringLiteral("Impossible de trouver cette clef dans le fichier"));
    EXPECT_EQ(e.titres.last(), config2 + QStringLiteral(" : halvek"));
}

TEST_F(Couleurs, ThemeNineLeavesItsEntryAndOthersTheBackground)
{
    // Theme 9 gives entry 110 a colour of its own, while theme 4 makes it equal to the background.
    // Running 4 after 9 shows that the earlier value does not survive.
    OptInt[212] = 9;
    AppliquerSchemaCouleurs();
    EXPECT_EQ(OptCouleur[110], RGB(64, 0, 128));
    EXPECT_EQ(OptCouleur[241], RGB(255, 255, 220));
    EXPECT_EQ(OptCouleur[242], OptCouleur[241]);
    EXPECT_EQ(OptCouleur[111], 1);
    EXPECT_EQ(OptCouleur[181], NuancerCouleur(RGB(128, 64, 0), 10.0f));
    EXPECT_EQ(OptCouleur[182], RGB(255, 255, 255));
    OptInt[212] = 4;
    AppliquerSchemaCouleurs();
    EXPECT_EQ(OptCouleur[110], OptCouleur[241]);
    EXPECT_EQ(OptCouleur[110], RGB(253, 224, 155));
    EXPECT_EQ(StyleSymbolesSignes, 3);
    // A theme outside 0..11 runs only the common start and end.
    OptInt[212] = 12;
    // The background is set by hand, as no theme will set it. Entry 110 then receives it from the
    // common end.
    OptCouleur[241] = RGB(9, 9, 9);
    AppliquerSchemaCouleurs();
    EXPECT_EQ(OptCouleur[110], RGB(9, 9, 9));
    EXPECT_EQ(OptInt[79], 1);
}

TEST(ThemesGraphiques, SteppingWraps)
{
    // There are twelve themes, 0 to 11, and a step past either end comes back at the other.
    EXPECT_EQ(ThemeSuivant(11, 1), 0);
    EXPECT_EQ(ThemeSuivant(0, -1), 11);
    EXPECT_EQ(ThemeSuivant(5, 1), 6);
}

TEST(ThemesGraphiques, SignPalettes)
{
    int32_t g = 0, s = 0;
    PaletteSigneElement(4, g, s);
    EXPECT_EQ(g, RGB(255, 0, 0));
    EXPECT_EQ(s, NuancerCouleur(RGB(255, 0, 0), 6));
    PaletteSigneModalite(7, g, s);
    EXPECT_EQ(g, RGB(64, 0, 0));
    EXPECT_EQ(s, RGB(204, 165, 120));
    s = 42;
    // Signs run from 0 to 11. For 12 the second colour is not written, so the caller's 42 is still
    // there.
    PaletteSignePastel(12, g, s);
    EXPECT_EQ(s, 42);
    PaletteSigneArcEnCiel(8, g, s);
    EXPECT_EQ(g, RGB(0, 0, 255));
}

TEST_F(Couleurs, PointColoursByModeCommandAndCentre)
{
    // With entry 279 at 1 a point is coloured by where it stands: 45 degrees is in Taurus, and the
    // colour expected is entry 182. Point 20 takes its own entry 217 even so.
    OptCouleur[279] = 1;
    OptCouleur[241] = RGB(0, 0, 0);
    LongitudePoint[0][4] = (30 + 15) * 3.14159265358979323846 / 180;   // 15 degrees Taurus
    OptCouleur[182] = RGB(1, 2, 3);
    EXPECT_EQ(CouleurPoint(4), RGB(1, 2, 3));
    OptCouleur[217] = RGB(4, 5, 6);
    EXPECT_EQ(CouleurPoint(20), RGB(4, 5, 6));
    // The service is a global function, kept here and put back below. The replacement makes
    // command 81 count as a graphic cycle, where points have fixed colours whatever the table
    // holds: red for point 1, black for point 10.
    const auto cycle = ServicesDuDessin.EstCycleGraphique;
    ServicesDuDessin.EstCycleGraphique = [](int16_t c) { return c == 81; };   // the command catalogue's answer
    CommandeCarte = 81;
    EXPECT_EQ(CouleurPoint(1), RGB(255, 0, 0));
    EXPECT_EQ(CouleurPoint(10), 0);
    ServicesDuDessin.EstCycleGraphique = cycle;
    CommandeCarte = 254;
    OptCouleur[279] = 0;
    // In a heliocentric slot point 0 takes entry 231, the slot for which the catalogue draws the
    // Earth in place of the Sun.
    CentreSlot[0] = 1;
    OptCouleur[231] = RGB(7, 7, 7);
    EXPECT_EQ(CouleurPoint(0), RGB(7, 7, 7));
    CentreSlot[0] = 0;
    EXPECT_EQ(GetIndexCouleurPoint(56), 180);
}

// The user point (23) takes the colour of the point category chosen for it (OptInt 99): the
// star catalogues 0-3 their slots 273-276, the parts (-2) 271, the lunar mansions (-7) 261, the
// antiscia (-26) 108; a category without a colour of its own the general point colour 245.
TEST_F(Couleurs, TheUserPointTakesTheColourOfItsPointCategory)
{
    struct Cas {
        int16_t categorie, slot;
    };
    for (const Cas c : {Cas{0, 273}, {2, 275}, {-2, 271}, {-7, 261}, {-26, 108}, {-25, 245}, {9, 245}}) {
        SCOPED_TRACE(c.categorie);
        OptInt[99] = c.categorie;
        // Every entry gets the same colour and only the expected slot another, so reading any
        // other entry fails. The fill is repeated for each case to erase the previous slot.
        OptCouleur.fill(RGB(9, 9, 9));
        OptCouleur[size_t(c.slot)] = RGB(40, 80, 120);
        EXPECT_EQ(CouleurPoint(23), RGB(40, 80, 120));
    }
}

TEST_F(Couleurs, GreysAndGlyphContrastOnLightBackgrounds)
{
    // The usual light grey, 192, would vanish on a background of 192, so a darker 128 is returned.
    // In display mode 7 with OptInt[65] on, both greys become black.
    OptCouleur[241] = RGB(192, 192, 192);
    EXPECT_EQ(CouleurGrisClair(), RGB(128, 128, 128));
    ModeAffichage = 7;
    OptInt[65] = 1;
    EXPECT_EQ(CouleurGrisClair(), 0);
    EXPECT_EQ(CouleurGrisFonce(), 0);
    OptCouleur[123] = 1;
    EXPECT_EQ(CouleurSigne(0), OptCouleur[241]);
    // The glyph checks below need the ordinary display mode again.
    ModeAffichage = 0;
    // A white glyph on white with filled light yellow sectors gives dark grey; dark blue sectors lend their colour.
    OptCouleur[241] = RGB(255, 255, 255);
    // The glyph's colour equals the background's, so another has to be found, and the sector
    // colour in entry 135 decides which.
    OptCouleur[181] = RGB(255, 255, 255);
    OptCouleur[135] = RGB(255, 255, 160);   // a light yellow
    EXPECT_EQ(CouleurElement(181), RGB(128, 128, 128));
    OptCouleur[135] = RGB(0, 0, 128);
    EXPECT_EQ(CouleurElement(181), RGB(0, 0, 128));
}

TEST(ImagesFond, SamplingAverageAndFallbacks)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(QColor(10, 100, 200));
    int32_t m = 0;
    int n = 0;
    ASSERT_TRUE(MoyenneImage(image, m, &n));
    // The picture is sampled at 49 points, not read pixel by pixel. As it has a single colour, the
    // mean must be exact.
    EXPECT_EQ(n, 49);
    EXPECT_EQ(m, RGB(10, 100, 200));
    EXPECT_FALSE(MoyenneImage(QImage(), m, &n));
    // A missing picture counts as the window colour.
    const auto avant = OptCouleur;
    // This test has no fixture, so each global that it changes is saved here and restored at the
    // end.
    const auto avantStr = OptStr[65];
    const int16_t genre = OptInt[210];
    OptInt[210] = 1;
    OptStr[65] = QStringLiteral("/nonexistent/Fond9.jpg");
    OptCouleur[241] = RGB(3, 4, 5);
    MoyenneImageFond();
    EXPECT_EQ(OptCouleur[244], RGB(3, 4, 5));
    OptCouleur = avant;
    OptStr[65] = avantStr;
    OptInt[210] = genre;
}

TEST(ImagesFond, LinearGradientDirections)
{
    const int32_t a = RGB(255, 0, 0), b = RGB(0, 0, 255);
    QImage g = Degrade(200, 100, a, b, 0);
    ASSERT_EQ(g.size(), QSize(200, 100));
    for (int y : {0, 50, 99}) {
        // The mask drops the alpha byte of Qt's pixel. At angle 0 the first colour is on the left
        // edge and the second on the right, at every height.
        EXPECT_EQ(g.pixel(0, y) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(g.pixel(199, y) & 0xFFFFFF, 0x0000FFu);
    }
    // The angle turns counter-clockwise as seen on the page: at 90 the ramp rises from the first
    // colour at the bottom, y = 99, to the second at the top.
    g = Degrade(200, 100, a, b, 90);
    EXPECT_EQ(g.pixel(10, 99) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(g.pixel(10, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(Degrade(0, 10, a, b, 0).isNull());
    // Large rectangles at awkward angles stay inside the ramp.
    EXPECT_FALSE(Degrade(2000, 37, a, b, 33).isNull());
}

TEST(ImagesFond, RandomIntegersCoverTheirRange)
{
    bool vuZero = false, vuMax = false;
    // Both ends belong to the range. With 256 equally likely values, the chance that 20000 draws
    // miss a given one is about 1e-34, so the test does not depend on luck.
    for (int i = 0; i < 20000; ++i) {
        const int32_t v = EntierAleatoire(255);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 255);
        vuZero |= v == 0;
        vuMax |= v == 255;
    }
    EXPECT_TRUE(vuZero && vuMax);
}

TEST(ConversionsCouleurs, ClosenessAndContrast)
{
    EXPECT_TRUE(SontCouleursProches(RGB(100, 100, 100), RGB(101, 100, 100), 2));
    EXPECT_FALSE(SontCouleursProches(RGB(0, 0, 0), RGB(255, 255, 255), 100));
    // Same colour: no contrast; black on white: enough; two very dark colours: not enough.
    EXPECT_TRUE(ContrasteInsuffisant(RGB(10, 20, 30), RGB(10, 20, 30), 16, 0));
    EXPECT_FALSE(ContrasteInsuffisant(RGB(0, 0, 0), RGB(255, 255, 255), 16, 0));
    EXPECT_TRUE(ContrasteInsuffisant(RGB(5, 0, 0), RGB(0, 8, 0), 16, 0));
    EXPECT_TRUE(SontCouleursSemblables(RGB(200, 0, 0), RGB(210, 10, 10), 8));
    // Both colours have lightness 100 and full saturation and differ only in hue, 0 against 85.
    // They match when the first argument is true and not when it is false.
    EXPECT_TRUE(ComparerCouleursHLS(true, RGB(200, 0, 0), RGB(0, 200, 0), 1));
    EXPECT_FALSE(ComparerCouleursHLS(false, RGB(200, 0, 0), RGB(0, 200, 0), 1));
}

TEST(ImagesFond, HarmonisationTurnsTheHuesAroundThePicture)
{
    const auto avant = OptCouleur;
    OptCouleur.fill(RGB(255, 150, 150));   // hue 0, light: the item colours are darkened by 112
    OptCouleur[244] = RGB(20, 40, 160);   // a dark blue picture
    HarmoniserCouleursImage();
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(OptCouleur[200], h, l, s);   // class 2: an item colour
    double h0 = 0, l0 = 0, s0 = 0;
    CouleurVersHLS(RGB(20, 40, 160), h0, l0, s0);
    // The picture's hue is 231.4 degrees, or 163.9 on the scale of 255, rounded to 164. Adding 96
    // gives 260, which wraps at 256 to 4. The lightness goes from (255 + 150) / 2 = 202.5 down to
    // 90.5, and the saturation stays full.
    EXPECT_NEAR(h, std::fmod(std::round(h0) + 96, 256), 1.5);
    EXPECT_NEAR(s, 255, 1.0);
    EXPECT_NEAR(l, 202.5 - 112, 1.0);
    EXPECT_EQ(OptCouleur[50], RGB(255, 150, 150));   // entries of no class are left alone
    OptCouleur = avant;
}

}  // namespace essai_couleurs
