/*
 * Checks the texts given for symbol glyphs, the discs, gradients and hatching drawn as
 * backgrounds, and the list of background pictures. The drawing cases set global options, call a
 * routine and read back the primitives recorded on ecran, which the fixture supplies. These
 * globals outlive a single call, so a value set early in a test still holds in its later steps,
 * and some are put back by hand.
 */
#include "FixtureDessin.h"

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/Fonds.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/TextesGrille.h"

#include <QTemporaryDir>

namespace essai_textes_fonds {

namespace {
using G = PrimitiveDessin::Genre;
}  // namespace

// Replaces two service callbacks with predictable ones, so that an expected text shows exactly
// which item and genre the lookup asked for.
class TextesTables : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        CatalogueSymboles::InitNumerosSymboles();
        ServicesDuDessin.LibellePointParType = [](int16_t genre, int16_t p) {
            // The item is written before the genre although it arrives second: genre 1 with item
            // 285 gives "P285/1".
            return QStringLiteral("P%1/%2").arg(p).arg(genre);
        };
        // Each column number serves as its own genre, so column 4 in a test means genre 4.
        ServicesDuDessin.GenreColonne = [](int16_t colonne) { return colonne; };
    }
    void TearDown() override
    {
        ServicesDuDessin.LibellePointParType = nullptr;
        ServicesDuDessin.GenreColonne = nullptr;
        // One test changes this to 426, and the value must not reach the tests that follow.
        CommandePrecedente = 254;
        FixtureDessin::TearDown();
    }
};

TEST_F(TextesTables, GlyphNumbersNameTheirItems)
{
    struct Cas { int16_t glyphe; const char* texte; };
    // 65 is below 256 and gives its own character, "A"; the larger numbers here go through the
    // item callback.
    const Cas cas[] = {{437, "P285/1"}, {473, "P57/1"}, {406, "P306/1"}, {377, "P220/1"}, {414, "P265/1"},
                       {297, "P256/1"}, {298, "P290/1"}, {299, "P321/1"}, {308, "P47/1"}, {256, "P39/1"},
                       {303, "P51/1"}, {350, "P32/1"}, {349, "P33/1"}, {329, "P17/1"}, {65, "A"}, {470, "P336/1"}};
    for (const Cas& c : cas) {
        // All rows share one expectation, so the trace tells which glyph failed.
        SCOPED_TRACE(c.glyphe);
        EXPECT_EQ(GR1::GetTexteNumeroSymbole(1, c.glyphe), QString::fromLatin1(c.texte));
    }
    EXPECT_TRUE(GR1::GetTexteNumeroSymbole(1, 374).isEmpty());   // 256 and up without an item: nothing
    // The previous command takes part in the lookup: under 426, glyph 264 names item 17, the same
    // item as glyph 329 above.
    CommandePrecedente = 426;
    EXPECT_EQ(GR1::GetTexteNumeroSymbole(1, 264), QStringLiteral("P17/1"));
}

TEST_F(TextesTables, CellMarksAreDescribedByTheirColumn)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    // The words expected below are French, so the test stops here if that language did not load.
    ASSERT_TRUE(langue.charge());
    EXPECT_EQ(GR1::GetTexteCelluleSymbole(0, 4, 372), QString::fromUtf8(" Séparant "));
    EXPECT_EQ(GR1::GetTexteCelluleSymbole(0, 4, 371), QStringLiteral(" Appliquant "));
    // The same glyph has a text in column 4, so the empty result comes from the column.
    EXPECT_TRUE(GR1::GetTexteCelluleSymbole(0, 99, 372).isEmpty());
    // A glyph number below 256 names its own character first, before any column rule.
    EXPECT_EQ(GR1::GetTexteCelluleSymbole(0, 47, int16_t(u'g')), QStringLiteral(" g "));
}

TEST(TextesHtml, OnlyListedCharactersSwitchToTheHtmlFace)
{
    // 129 and 140 both map 64 lower, but 255 gives 84, so the mapping is no plain subtraction. A
    // result of 0 means no switch, as for 145.
    EXPECT_EQ(GR1::CaractereSymboleHtml(129), 65);
    EXPECT_EQ(GR1::CaractereSymboleHtml(140), 76);
    EXPECT_EQ(GR1::CaractereSymboleHtml(255), 84);
    EXPECT_EQ(GR1::CaractereSymboleHtml(145), 0);
    EXPECT_EQ(GR1::CaractereSymboleHtml(65), 0);
}

class Fonds : public FixtureDessin {};

TEST_F(Fonds, SeptenaryDiagramAndPaperGetNoBackgroundUnlessAsked)
{
    CommandeCarte = 458;
    EXPECT_FALSE(GR::EstFondImprimable());
    OptInt[210] = 2;
    GR1::DessinerFondDisque(false, 100, 100);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    CommandeCarte = 254;
    ModeAffichage = 7;
    EXPECT_FALSE(GR::EstFondImprimable());
    // OptInt[210] already holds 2 here, so the changed answer comes from OptInt[214].
    OptInt[214] = 1;
    OptInt[210] = 2;
    EXPECT_TRUE(GR::EstFondImprimable());
    ModeAffichage = 0;
    // The gradient background with drawPlain False draws nothing; the plain one draws its disc.
    GR1::DessinerFondDisque(false, 100, 100);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    OptInt[210] = 0;
    GR1::DessinerFondDisque(false, 100, 100);
    EXPECT_EQ(DeGenre(*ecran, G::Ellipse).size(), 1);
}

TEST_F(Fonds, ConcentricGradientRingsWithinTheRadius)
{
    OptCouleur[241] = GestionCouleurs::RGB(100, 120, 200);
    GR::DessinerDegrade(true, 2, 0, {0, 0, 0, 0});
    auto anneaux = DeGenre(*ecran, G::Ellipse);
    ASSERT_EQ(anneaux.size(), 256);
    EXPECT_EQ(anneaux.first().couleur, CouleursDegrade[0]);
    // The rings go from the largest to the smallest, with the second gradient colour on the last
    // one, of radius 2.
    EXPECT_EQ(anneaux.last().couleur, CouleursDegrade[1]);
    EXPECT_EQ(anneaux.last().rayon, 2);
    // The surface's scale and pen come back.
    EXPECT_EQ(ecran->ScaleLeft(), -500);
    EXPECT_EQ(ecran->ScaleWidth(), 1000);
    EXPECT_EQ(ecran->DrawWidth(), 1);
    EXPECT_EQ(ecran->FillStyle(), StyleRemplissage::Transparent);
    // A disc of a quarter of the width: only the rings of radius 128 and less.
    ecran->Vider();
    GR::DessinerDegrade(true, 2, 250, {0, 0, 0, 0});
    anneaux = DeGenre(*ecran, G::Ellipse);
    // 64 rings from radius 128 down to 2 agree with a step of 2.
    ASSERT_EQ(anneaux.size(), 64);
    EXPECT_EQ(anneaux.first().rayon, 128);
}

TEST_F(Fonds, HatchingBelowTheHorizonIsAHalfDisc)
{
    OptInt[106] = 1;
    AffichageNiveau[0] = 0;
    MasquerAnglesNiveau.fill(0);
    TypeDessinCarte = 0;
    RayonFinAspects = 200;
    ServicesDuDessin.ChoisirAffichageAspects = nullptr;
    GR::HachurerSousHorizon(false);
    const auto p = DeGenre(*ecran, G::Polygone);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].pointsPixels.size(), 47);   // 46 corners and the closing one
    EXPECT_EQ(p[0].styleRemplissage, StyleRemplissage::DiagonaleDescendante);
    ecran->Vider();
    // Two refusals follow, each differing from the drawn case by one value: first the drawing type
    // 6, then the level display 597. The surface is not cleared between them, so one check covers
    // both.
    TypeDessinCarte = 6;
    GR::HachurerSousHorizon(false);
    AffichageNiveau[0] = 597;
    TypeDessinCarte = 0;
    GR::HachurerSousHorizon(false);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    AffichageNiveau[0] = 0;
}

TEST(ImagesFondListe, EmptyFolderGivesAnEmptyList)
{
    QTemporaryDir dossier;
    const QString docs = DossierDocuments;
    // The folder name is appended directly, so the path must end with a slash.
    DossierDocuments = dossier.path() + u'/';
    GestionCouleurs::ListerImagesFond();
    EXPECT_EQ(NombreListeImagesFond, 0);
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Symbols"));
    for (const char* nom : {"Fond1.bmp", "Fond2.jpg", "Autre.jpg", "Fond3.png"}) {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Symbols/") + QLatin1String(nom));
        // Opening for writing creates an empty file, which is enough because the listing is
        // checked by name only.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    GestionCouleurs::ListerImagesFond();
    // Autre.jpg is left out for its name and Fond3.png for its extension. Entries are read from
    // index 1.
    ASSERT_EQ(NombreListeImagesFond, 2);
    EXPECT_TRUE(ListeImagesFond[1].endsWith(QLatin1String("Fond2.jpg")));   // the jpg files first
    EXPECT_TRUE(ListeImagesFond[2].endsWith(QLatin1String("Fond1.bmp")));
    // This test has no fixture to restore the global path, and the temporary folder is deleted
    // when the test ends.
    DossierDocuments = docs;
}

}  // namespace essai_textes_fonds
