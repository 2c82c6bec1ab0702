/*
 * Checks which character, size, colour and font flags the symbol lookups return for chart points,
 * signs and Moon phases. The lookups take little more than a point or sign number and read the
 * rest from global settings: language, glyph style, centre of the slot, chart type, options. The
 * fixture therefore reads the font table and numbers the glyphs first, then each test changes the
 * globals it needs just before a call. Most expected values are glyph numbers, found again by
 * searching the font table for the returned character. The last part draws no chart either: it
 * asks Qt whether the glyphs exist in the fonts.
 */
#include "FixtureDessin.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/TexteSymboles.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

namespace essai_catalogue {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The mapping file of the build tree, read as at start-up.
void LireFonte(bool variante)
{
    // LireTableFonte takes no argument, so the folder, the variant flag and the matching row of
    // codes have to be in place before the call.
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    FonteSymbolesA = variante;
    LigneCodesSymboles = variante ? 1 : 0;
    GestionFontes::LireTableFonte();
}
}  // namespace

class Catalogue : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        // DossierProgramme is global and outlives the fixture; the old value is kept here for
        // TearDown.
        m_programme = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LireFonte(false);
        AvecFonteSymboles = true;
        StyleSymbolesPoints = StyleSymbolesSignes = 1;
        CatalogueSymboles::InitNumerosSymboles();
        LangueCourante = 2;
        SlotCourant = 0;
        CentreSlot[0] = 0;
        TypeDessinCarte = 0;
    }
    void TearDown() override
    {
        // A test may end with the variant font selected, as the loop over both fonts does, so the
        // flag and its row are put back together.
        FonteSymbolesA = false;
        LigneCodesSymboles = 0;
        DossierProgramme = m_programme;
        LangueCourante = 0;
        FixtureDessin::TearDown();
    }
    // The glyph number whose character the record holds in the main font.
    static int Glyphe(const TypTexteCouleur& r)
    {
        // A text of several characters, such as a midpoint label, or an empty one gives -1. The
        // search goes upwards, so the lowest number wins if two glyphs share a character.
        if (r.Texte.size() != 1) return -1;
        for (int g = 256; g <= 473; ++g)
            if (GestionFontes::CaractereSymbole(false, int16_t(g)) == r.Texte[0].unicode()) return g;
        return -1;
    }
    QString m_programme;
};

TEST_F(Catalogue, SunBecomesTheEarthInAHeliocentricSlotButNotInsideALabel)
{
    EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 0)), 277);
    CentreSlot[0] = 1;
    EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 0)), 308);
    // A midpoint of the Sun and the Moon keeps the Sun glyph and restores the slot's centre rule.
    PointSupplementaire& r = TablePointsSupplementaires[37 - 24];
    // Points of this table are numbered from 24, so point 37 is entry 13. The table is global: the
    // entry is copied here and put back at the end of the test.
    const PointSupplementaire avant = r;
    r.Type = -7;
    r.Code = 0;
    r.Code2 = 1;
    const TypTexteCouleur m = GR1::GetSymbolePoint(37);
    EXPECT_EQ(m.Texte.size(), 3);
    EXPECT_EQ(int(m.Texte[0].unicode()), GestionFontes::CaractereSymbole(false, 277));
    EXPECT_EQ(m.Texte[1], QChar(u'/'));
    EXPECT_FLOAT_EQ(m.Taille, 1.3f);
    // The slot must still be heliocentric after the label is built, although the label shows glyph
    // 277 and not the Earth's 308.
    EXPECT_EQ(CentreSlot[0], 1);
    r = avant;
}

TEST_F(Catalogue, NodesAndICFollowTheLanguage)
{
    struct Cas { int16_t langue; int nord; int ic; int lilith; };
    // Languages 1 and 4 share one set of glyphs. Languages 2 and 3 differ from each other only in
    // the IC, 325 against 326.
    for (const Cas c : {Cas{1, 313, 326, 317}, Cas{2, 312, 325, 316}, Cas{3, 312, 326, 316}, Cas{4, 313, 326, 317}}) {
        SCOPED_TRACE(c.langue);
        LangueCourante = c.langue;
        OptInt[54] = 0;
        EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 12)), c.nord);
        EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 21)), c.ic);
        EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 14)), c.lilith);
        // With this option on, point 12 gives glyph 311 in all four languages.
        OptInt[54] = 1;
        EXPECT_EQ(Glyphe(GR1::GetSymbole(true, 12)), 311);
    }
}

// A fixed star drawn as a point shows the star glyph followed by the glyphs of the points of its
// nature, taken from the table of the points' glyphs. The glyph font defines its letters
// (datagen/fonts/glyphes.txt): 354 "G" "1" for the first gate point (point 37), 355 "G" "2" for the
// second (point 38), 326 "F" "C" for the IC; the table gives the IC that glyph in every language.
TEST_F(Catalogue, AStarsNatureShowsTheGlyphsOfItsPoints)
{
    struct Cas { int16_t code2, code3; int g2, g3; };
    PointSupplementaire& r = TablePointsSupplementaires[30 - 24];
    const PointSupplementaire avant = r;
    r.Type = 1;
    for (const int16_t langue : {int16_t(1), int16_t(2)}) {
        LangueCourante = langue;
        // The numbering is redone after each change of language, so that a glyph number depending
        // on the language would show up in the comparison.
        CatalogueSymboles::InitNumerosSymboles();
        for (const Cas c :
             {Cas{37, 38, 354, 355}, Cas{38, 37, 355, 354}, Cas{21, -1, 326, -1}, Cas{19, 21, 324, 326}}) {
            SCOPED_TRACE(testing::Message() << "language " << langue << ", points " << c.code2 << " " << c.code3);
            r.Code2 = c.code2;
            r.Code3 = c.code3;
            const TypTexteCouleur t = GR1::GetSymbolePoint(30);
            QString attendu;
            // The expected text starts with the star, 328. A second nature point of -1 has glyph
            // -1 and is skipped, so the pair 21, -1 gives two characters: 328 and 326.
            for (const int g : {328, c.g2, c.g3})
                if (g > 0) attendu += QChar(char16_t(GestionFontes::CaractereSymbole(false, int16_t(g))));
            EXPECT_EQ(t.Texte, attendu);
            EXPECT_TRUE(t.Symbole);
        }
    }
    r = avant;
}

TEST_F(Catalogue, DialTypesWriteTheAnglesAsLetters)
{
    // Type 13 with OptInt2[200] on writes a plain letter in the text font, hence both symbol flags
    // false. Back at type 0 the same option has no effect and the glyph 324 returns at size 1.6.
    TypeDessinCarte = 13;
    OptInt2[200] = 1;
    TypTexteCouleur mc = GR1::GetSymbole(true, 19);
    EXPECT_EQ(mc.Texte, QStringLiteral("M"));
    EXPECT_FLOAT_EQ(mc.Taille, 1.9f);
    EXPECT_FALSE(mc.Symbole);
    EXPECT_FALSE(mc.Symbole2);
    EXPECT_EQ(mc.Couleur, 216);
    TypeDessinCarte = 0;
    mc = GR1::GetSymbole(true, 19);
    EXPECT_EQ(Glyphe(mc), 324);
    EXPECT_FLOAT_EQ(mc.Taille, 1.6f);
    OptInt2[199] = 1;
    TypeDessinCarte = 16;
    EXPECT_EQ(GR1::GetSymbole(true, 20).Texte, QStringLiteral("A"));
}

TEST_F(Catalogue, PhaseOfTheMoonByEighthsAndSixths)
{
    struct Cas { double e; int16_t phase; };
    // The angle is the Moon's longitude less the Sun's, rounded to the nearest eighth of a turn
    // and added to 48. Just beyond -22.5 degrees rounds to -1, which wraps to 7 and gives 55; 90
    // degrees is two eighths and gives 50; 180 degrees gives 52 from either side.
    const Cas cas[] = {{0, 48}, {-kPi / 8 - 1e-6, 55}, {kPi - 0.01, 52}, {-kPi, 52}, {kPi / 2, 50}, {-kPi / 2, 54}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.e);
        LongitudePoint[0][0] = 1.0;
        LongitudePoint[0][1] = 1.0 + c.e;
        EXPECT_EQ(GR1::GetSymbolePhaseLune(), c.phase);
    }
    // A Moon without a longitude gives 1 instead of a phase between 48 and 55.
    LongitudePoint[0][1] = kSansValeur;
    EXPECT_EQ(GR1::GetSymbolePhaseLune(), 1);
}

TEST_F(Catalogue, AsteroidListIsReadWhole)
{
    const auto& l = CatalogueSymboles::ListeAsteroides();
    EXPECT_EQ(l.size(), 119u);
    // A code that is not in the list gives a null pointer, so callers have to test the result
    // before using it.
    EXPECT_EQ(CatalogueSymboles::AsteroideDeCode(238), nullptr);
    ASSERT_NE(CatalogueSymboles::AsteroideDeCode(231), nullptr);
    EXPECT_EQ(CatalogueSymboles::AsteroideDeCode(231)->alternatif, 200);
    EXPECT_EQ(CatalogueSymboles::AsteroideDeCode(280)->glyphe, 0);
    EXPECT_EQ(CatalogueSymboles::AsteroideDeCode(280)->couleur, 263);
    EXPECT_EQ(CatalogueSymboles::AsteroideDeCode(340)->couleur, 94);
    QStringList erreurs;
    // Of the three rows only the first is kept. The x in place of a number and the row starting
    // with 999 are refused, each adding one message to the list.
    const auto lu = CatalogueSymboles::LireListeAsteroides(
        QStringLiteral("220\t377\t-\t98\n221\tx\t-\t98\n999\t1\t-\t1\n"), &erreurs);
    EXPECT_EQ(lu.size(), 1u);
    EXPECT_EQ(erreurs.size(), 2);
}

TEST_F(Catalogue, CapricornAlternativeGlyphInEachStyle)
{
    OptInt2[140] = 1;
    // Signs are counted from Aries as 0, so 9 is Capricorn. The alternative glyph comes from a
    // different font or character according to the style, which is why three styles are tried.
    TypTexteCouleur r = GR1::GetSymboleSigne(9);
    EXPECT_TRUE(r.Symbole);
    StyleSymbolesSignes = 4;
    r = GR1::GetSymboleSigne(9);
    EXPECT_TRUE(r.Symbole2);
    EXPECT_EQ(r.Texte, QString(QChar(97)));
    StyleSymbolesSignes = 5;
    EXPECT_EQ(GR1::GetSymboleSigne(9).Texte, QString(QChar(74)));
    // A sign number outside 0..11 gives a blank glyph and no message box.
    Messages::Enregistreur enregistreur;
    EXPECT_TRUE(GR1::GetSymboleSigne(12).Texte.isEmpty());
    EXPECT_TRUE(enregistreur.textes.isEmpty());
}

TEST_F(Catalogue, CharacterFallbacksWithoutTheSymbolFont)
{
    // Numbers from 256 up are glyphs and get a letter or sign that resembles them, or a question
    // mark when there is none, as for 400. Smaller ones are character codes: the slash stays
    // itself, while 0xB0 becomes 0xBA.
    AvecFonteSymboles = false;
    EXPECT_EQ(GR1::GetCaractereSymbole(331), QStringLiteral("="));
    EXPECT_EQ(GR1::GetCaractereSymbole(371), QStringLiteral("+"));
    EXPECT_EQ(GR1::GetCaractereSymbole(375), QStringLiteral("R"));
    EXPECT_EQ(GR1::GetCaractereSymbole('/'), QStringLiteral("/"));
    EXPECT_EQ(GR1::GetCaractereSymbole(0xB0), QString(QChar(0xBA)));
    EXPECT_EQ(GR1::GetCaractereSymbole(400), QStringLiteral("?"));
}

TEST_F(Catalogue, TableOutputLeavesOutSecondFontGlyphsOfPoints32To38)
{
    // In this display mode point 32 is blank with the plain font. The variant font supplies it as
    // character 186 of the second font, until SecondeFonteExclue removes it again.
    ModeAffichage = 1;
    EXPECT_TRUE(GR1::GetSymbole(true, 32).Texte.isEmpty());
    LireFonte(true);
    const TypTexteCouleur r = GR1::GetSymbole(true, 32);
    EXPECT_EQ(r.Texte, QString(QChar(186)));
    EXPECT_TRUE(r.Symbole2);
    SecondeFonteExclue = true;
    EXPECT_TRUE(GR1::GetSymbole(true, 32).Texte.isEmpty());
    // This class's TearDown does not reset the flag, so the test does it.
    SecondeFonteExclue = false;
}

// Every glyph that the catalogue can return exists in the font it names.
TEST_F(Catalogue, EveryCatalogueGlyphExistsInTheGeneratedFonts)
{
    QStringList absents;
    for (bool variante : {false, true}) {
        LireFonte(variante);
        for (int style : {1, 4}) {
            StyleSymbolesPoints = int16_t(style);
            StyleSymbolesSignes = int16_t(style == 4 ? 4 : 1);
            auto verifier = [&](const TypTexteCouleur& r, const QString& quoi) {
                // Plain letters use an ordinary text font and blank records have nothing to look
                // up, so neither is checked.
                if (!r.Symbole || r.Texte.isEmpty()) return;
                QFont f(GR::NomPoliceTexte(r));
                // With merging on, Qt may take a missing character from another installed font,
                // and the gap would go unnoticed.
                f.setStyleStrategy(QFont::NoFontMerging);
                const QFontMetrics fm(f);
                for (QChar c : GR::CaracteresSymboles(r.Texte))
                    if (!fm.inFontUcs4(c.unicode()))
                        absents << QStringLiteral("%1 %2 U+%3").arg(quoi, f.family()).arg(c.unicode(), 4, 16);
            };
            for (int code = -67; code <= 340; ++code)
                verifier(GR1::GetSymbole(false, int16_t(code)), QStringLiteral("code %1").arg(code));
            for (int16_t s = 0; s <= 11; ++s) verifier(GR1::GetSymboleSigne(s), QStringLiteral("sign %1").arg(s));
        }
    }
    // The marker of the chart window: character 140 of the second symbol font.
    TypTexteCouleur marque;
    // U+0152 is the character at position 140 (0x8C) of Windows-1252, so the marker is written as
    // that character and converted by CaracteresSymboles like the other symbols.
    marque.Texte = QString(QChar(0x0152));
    marque.Symbole = marque.Symbole2 = true;
    QFont f(GR::NomPoliceTexte(marque));
    f.setStyleStrategy(QFont::NoFontMerging);
    EXPECT_TRUE(QFontMetrics(f).inFontUcs4(GR::CaracteresSymboles(marque.Texte)[0].unicode()));
    EXPECT_TRUE(absents.isEmpty()) << absents.join(QStringLiteral("; ")).toStdString();
}

TEST_F(Catalogue, MoonGlyphBySixthsNeverGivesTheNewOrFullMoon)
{
    OptInt2[141] = 3;
    OptInt[270] = 0;
    OptInt[92] = 0;
    OptStr[10] = QString(47, u'1');
    ModeAffichage = 0;
    NiveauCourant = 0;
    struct Cas { double e; int glyphe; };
    // The differences are in radians. Each sixth of a turn has its glyph, and 304 is skipped: 1.2
    // is 68.8 degrees, in the second sixth, so 302; -3.0 is 188.1 degrees, in the fourth, so 305;
    // -0.5 is 331.4 degrees, in the last, so 307.
    for (const Cas c : {Cas{0, 301}, Cas{1.2, 302}, Cas{2.5, 303}, Cas{-0.5, 307}, Cas{-1.5, 306}, Cas{-3.0, 305}}) {
        SCOPED_TRACE(c.e);
        LongitudePoint[0][0] = 2.0;
        LongitudePoint[0][1] = 2.0 + c.e;
        const TypTexteCouleur r = GR1::GetSymbole(true, 1);
        // The cases are meant for a Sun and a Moon that both count as selected; the test stops
        // here if the options set above no longer give that.
        ASSERT_TRUE(FC::PointSelectionne(false, 0, 1, 0) && FC::PointSelectionne(false, 0, 0, 0));
        EXPECT_EQ(Glyphe(r), c.glyphe);
    }
    OptInt2[141] = 4;
    EXPECT_TRUE(GR1::GetSymbole(true, 1).Texte.isEmpty());
}

}  // namespace essai_catalogue
