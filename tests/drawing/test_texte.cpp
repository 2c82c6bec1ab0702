/*
 * Checks how GR writes text that mixes a text font with symbol fonts: splitting at markers,
 * placing by alignment code, sizing, fitting and mapping characters. A test builds a
 * TypTexteCouleur, passes it to the writer and reads the recorded text primitives back for font,
 * string, position and colour. The record is passed by reference and some calls change it, as they
 * do some style globals, so the order of calls within a test matters. Expected positions are
 * computed from text widths and heights measured on a surface, not from fixed numbers.
 */
#include "FixtureDessin.h"

#include "drawing/TexteSymboles.h"

#include <QFont>
#include <QFontMetricsF>

namespace essai_texte {

namespace {
using G = PrimitiveDessin::Genre;

// The colour is an arbitrary distinct value that the alignment test looks for in the output.
TypTexteCouleur Texte(const QString& t, bool symbole = false, float taille = 1)
{
    TypTexteCouleur r;
    r.Texte = t;
    r.Symbole = symbole;
    r.Taille = taille;
    r.Couleur = 0x112233;
    return r;
}
}  // namespace

class TexteSymboles : public FixtureDessin {};

TEST_F(TexteSymboles, MarkerTextWritesAdjacentSegmentsAndReturnsTheirWidthPlusX)
{
    // The first @@ announces marker text; then @@1 opens a symbol segment and @@2 a text segment.
    // This gives A in the symbol font, drawn as 0x41 + 0xF000 = 0xF041, and " Soleil" with its
    // leading space kept.
    TypTexteCouleur t = Texte(QStringLiteral("@@@@1A@@2 Soleil"));
    const float largeur = GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    const auto textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 2);
    EXPECT_EQ(textes[0].police.Name, QStringLiteral("Velmor11"));
    // 2 is the Windows symbol character set.
    EXPECT_EQ(textes[0].police.Charset, 2);
    EXPECT_EQ(textes[0].texte, QString(QChar(0xF041)));
    EXPECT_EQ(textes[1].police.Name, QStringLiteral("Arial"));
    EXPECT_EQ(textes[1].texte, QStringLiteral(" Soleil"));
    // The second segment starts where the first ended.
    EXPECT_NEAR(textes[1].debut.x(), textes[0].fin.x(), 1e-3);
    // Width: the two segment widths plus the width of "X" in Arial, measured independently.
    SurfaceEnregistreuse mesure(QSize(1000, 1000));
    // 1000 units over 1000 pixels, one unit a pixel, so these widths compare directly with the
    // returned one.
    mesure.Scale(-500, -500, 500, 500);
    mesure.Font().Size = 12;
    mesure.Font().Name = QStringLiteral("Velmor11");
    const double a = mesure.TextWidth(QString(QChar(0xF041)));
    mesure.Font().Name = QStringLiteral("Arial");
    const double attendu = a + mesure.TextWidth(QStringLiteral(" Soleil")) + mesure.TextWidth(QStringLiteral("X"));
    EXPECT_NEAR(largeur, attendu, 1e-3);
    // Guards the sum above, which would prove little if the symbol glyph measured nothing.
    EXPECT_GT(a, 0);
}

TEST_F(TexteSymboles, MarkerBodiesWithoutALeadingMarkerStartInTheTextFont)
{
    TypTexteCouleur t = Texte(QStringLiteral("@@Lune @@1B"));
    GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    auto textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 2);
    EXPECT_EQ(textes[0].texte, QStringLiteral("Lune "));
    EXPECT_EQ(textes[0].police.Name, QStringLiteral("Arial"));
    EXPECT_EQ(textes[1].texte, QString(QChar(0xF042)));
    // A marker of the same kind stays inside its segment.
    ecran->Vider();
    // Both markers are @@1, so there is no change of font and no split; the second marker stays in
    // the text as plain characters: A, @, @, 1 and B make the 5.
    t = Texte(QStringLiteral("@@@@1A@@1B"));
    GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 1);
    EXPECT_EQ(textes[0].texte.size(), 5);
    // An empty first segment: measured, nothing printed.
    ecran->Vider();
    // The abc after the empty segment is not printed either, yet the returned width must still
    // exceed that of the X alone.
    t = Texte(QStringLiteral("@@@@1@@2abc"));
    const float w = GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    EXPECT_TRUE(DeGenre(*ecran, G::Texte).isEmpty());
    EXPECT_GT(w, ecran->TextWidth(QStringLiteral("X")) + 1);
}

TEST_F(TexteSymboles, SevenSegmentsAreCutToSix)
{
    // Seven segments of alternating kinds, a to g; the last one, g, is dropped.
    TypTexteCouleur t = Texte(QStringLiteral("@@@@2a@@1b@@2c@@1d@@2e@@1f@@2g"));
    GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    EXPECT_EQ(DeGenre(*ecran, G::Texte).size(), 6);
}

TEST_F(TexteSymboles, EachAlignmentCodePlacesTheTopLeftCorner)
{
    // Measures in Arial 12 on the fixture's surface (1 unit a pixel).
    SurfaceEnregistreuse m(QSize(1000, 1000));
    m.Scale(-500, -500, 500, 500);
    m.Font().Size = 12;
    const QString s = QStringLiteral("Mars");
    const double w = m.TextWidth(s), h = m.TextHeight(s), x = m.TextWidth(QStringLiteral("X"));
    const double k = 2;
    // gauche and haut are the offsets of the top left corner from the anchor (100, 50). Only the
    // codes that put the text beside the anchor use the gap of k widths of X: code 4 ends the text
    // 2 x before it. Codes 5, 8, 11 and 12 centre it and ignore k, and code 12 also leaves half a
    // line height between text and anchor.
    struct Cas { int16_t code; double gauche, haut; };
    const Cas cas[] = {{3, 0, 0},          {4, -w - k * x, 0},     {5, -w / 2, -h},         {6, k * x, 0},
                       {7, -w - k * x, 0}, {8, -w / 2, 0},         {9, k * x, -h / 2},      {10, -w - k * x, -h / 2},
                       {11, -w / 2, -h / 2}, {12, -w / 2, -1.5 * h}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        ecran->Vider();
        TypTexteCouleur t = Texte(s);
        GR::EcrireTexteSymboles(ecran.get(), false, c.code, float(k), 100, 50, t);
        const auto textes = DeGenre(*ecran, G::Texte);
        ASSERT_EQ(textes.size(), 1);
        EXPECT_NEAR(textes[0].debut.x(), 100 + c.gauche, 1e-3);
        EXPECT_NEAR(textes[0].debut.y(), 50 + c.haut, 1e-3);
        EXPECT_EQ(textes[0].couleur, 0x112233);
    }
}

TEST_F(TexteSymboles, SingleMainSymbolGlyphIsCentredOptically)
{
    // The text written equals the current main symbol, which selects the optical centring: 0.45 of
    // the width and 0.55 of the height, where code 11 otherwise takes half of each. The screen
    // offset (10, 20) is added to the anchor (0, 0).
    SymboleCourant = Texte(QStringLiteral("A"), true);
    TypTexteCouleur t = SymboleCourant;
    DecalageEcran = {10, 20};
    GR::EcrireTexteSymboles(ecran.get(), false, 11, 0, 0, 0, t);
    const auto textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 1);
    const double w = ecran->TextWidth(QString(QChar(0xF041))), h = ecran->TextHeight(QString(QChar(0xF041)));
    EXPECT_NEAR(textes[0].debut.x(), 10 - 0.45 * w, 1e-3);
    EXPECT_NEAR(textes[0].debut.y(), 20 - 0.55 * h, 1e-3);
}

TEST_F(TexteSymboles, FontSizeFromTheFactorAndTheBase)
{
    TypTexteCouleur t = Texte(QStringLiteral("x"), false, -1);
    OptInt[28] = 120;
    EXPECT_FLOAT_EQ(GR::SetTailleTexte(ecran.get(), t), 10.0f);
    EXPECT_FLOAT_EQ(ecran->Font().Size, 10.0f);
    NombreAnneaux = 3;
    TailleBasePolice[0] = 10;
    // Both sizes expected from here on are factor x base 10 x 0.85: 1.1 gives 9.35 and 25 gives
    // 212.5.
    t.Taille = 1.1f;
    EXPECT_NEAR(GR::SetTailleTexte(ecran.get(), t), 9.35f, 1e-5);
    // A size of 200 or more is returned but not set.
    t.Taille = 25;
    EXPECT_NEAR(GR::SetTailleTexte(ecran.get(), t), 212.5f, 1e-3);
    // Still the size set by the call before, so the returned value cannot be taken for the font's
    // actual size.
    EXPECT_NEAR(ecran->Font().Size, 9.35f, 1e-5);
    t.Taille = 0;
    EXPECT_EQ(GR::SetTailleTexte(ecran.get(), t), 0);
}

TEST_F(TexteSymboles, FittingReducesByTenthsAtMostEightTimes)
{
    TypTexteCouleur t = Texte(QStringLiteral("Mercure"), false, 2);
    GR::AjusterTailleTexte(ecran.get(), 0, 1000, t);
    EXPECT_FLOAT_EQ(t.Taille, 2);   // it fits
    // No size fits a width of 1, so all eight cuts are made: 2 x 0.9^8 is about 0.861. The new
    // factor is written back into t.
    GR::AjusterTailleTexte(ecran.get(), 0, 1, t);
    EXPECT_NEAR(t.Taille, 2 * std::pow(0.9, 8), 1e-4);
    // The reductions stop once the font is below 7 points.
    t.Taille = 0.6f;
    GR::AjusterTailleTexte(ecran.get(), 0, 1, t);
    // A single cut, 0.6 x 0.9 = 0.54; a second would give 0.486.
    EXPECT_NEAR(t.Taille, 0.54f, 1e-5);
}

TEST_F(TexteSymboles, StyleFlagsApplyOnceAndSecondFontIsClearedByTheWrite)
{
    StylePoliceGras = -1;
    TypTexteCouleur t = Texte(QStringLiteral("x"));
    t.Symbole2 = true;
    GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    auto textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 1);
    EXPECT_TRUE(textes[0].police.Bold);
    EXPECT_EQ(textes[0].police.Name, QStringLiteral("VelmorSymb"));
    // The writer clears the flag in the caller's own record, so a second write with the same t
    // would not use that font again unless the flag is set anew.
    EXPECT_FALSE(t.Symbole2);
    EXPECT_EQ(StylePoliceGras, 0);
    // This switch replaces the usual symbol font by one with character set 0 instead of 2.
    FonteSymbolesA = true;
    t.Symbole = true;
    GR::EcrireTexteSymboles(ecran.get(), true, 3, 0, 0, 0, t);
    textes = DeGenre(*ecran, G::Texte);
    // Index 1, since the surface was not cleared and the first write is still at 0.
    EXPECT_EQ(textes[1].police.Name, QStringLiteral("VelmorA"));
    EXPECT_EQ(textes[1].police.Charset, 0);
    EXPECT_FALSE(textes[1].police.Bold);
}

TEST_F(TexteSymboles, SymbolCharactersAreDrawnAtTheFontsPrivateCodePoints)
{
    // Windows-1252 characters go back to their byte: the euro sign is 128, the OE ligature 140.
    EXPECT_EQ(GR::CaracteresSymboles(QString(QChar(0x20AC))), QString(QChar(0xF080)));
    EXPECT_EQ(GR::CaracteresSymboles(QString(QChar(0x0152))), QString(QChar(0xF08C)));
    // 173 is 0xAD and has no other form to go back from, so it is only moved up by 0xF000.
    EXPECT_EQ(GR::CaracteresSymboles(QString(QChar(173))), QString(QChar(0xF0AD)));
    // A character already in the private range is left alone, so converting a string twice does no
    // harm.
    EXPECT_EQ(GR::CaracteresSymboles(QString(QChar(0xF041))), QString(QChar(0xF041)));
    EXPECT_EQ(GR::CaracteresSymboles(QStringLiteral("A")), QString(QChar(0xF041)));
}

TEST_F(TexteSymboles, NothingIsWrittenInTableOutput)
{
    ModeAffichage = 1;
    TypTexteCouleur t = Texte(QStringLiteral("x"));
    // This call takes no surface argument, so the display mode alone decides whether the text is
    // drawn.
    GR::AfficherTexte(false, 3, 0, 0, 0, t);
    ModeAffichage = 0;
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

}  // namespace essai_texte
