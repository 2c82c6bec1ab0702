// The colours page: the picker's conversions both ways, the rule that shows an item on a
// contrasting background, the places and line styles of the aspects, and what OK writes (only
// what the user changed; a sign background mode of 2 kept).
// Reference HLS values: Python's colorsys (rgb_to_hls / hls_to_rgb), scaled to 0..255.
#include "dialoguesoptions/PageCouleurs.h"
#include "dialoguesoptions/forms/SelecteurCouleur.h"
#include "drawing/GestionCouleurs.h"
#include "options/Options.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>

namespace essai_page_couleurs {

using GestionCouleurs::RGB;

TEST(Couleurs, ThePickerBoxesConvertBothWays)
{
    struct Cas {
        int r, g, b;
        PageCouleurs::HLS hls;   // hue and saturation truncated, lightness rounded halves to even
    };
    const Cas cas[] = {
        {0, 0, 128, {170, 255, 64}},
        {255, 0, 0, {0, 255, 128}},       // lightness 127.5 rounds to 128
        {12, 200, 97, {104, 226, 106}},   // colorsys: 104.215, 226.132, 106.0
        {255, 255, 255, {0, 0, 255}},
        {128, 128, 128, {0, 0, 128}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        const PageCouleurs::HLS v = PageCouleurs::HLSDeCouleur(RGB(c.r, c.g, c.b));
        EXPECT_EQ(v.teinte, c.hls.teinte);
        EXPECT_EQ(v.saturation, c.hls.saturation);
        EXPECT_EQ(v.luminosite, c.hls.luminosite);
    }
    // From the HLS boxes (colorsys hls_to_rgb, nearest whole numbers).
    EXPECT_EQ(PageCouleurs::CouleurDeHLS({170, 255, 64}), RGB(0, 0, 128));
    EXPECT_EQ(PageCouleurs::CouleurDeHLS({0, 255, 128}), RGB(255, 1, 1));
    EXPECT_EQ(PageCouleurs::CouleurDeHLS({85, 128, 200}), RGB(172, 228, 172));
    EXPECT_EQ(PageCouleurs::CouleurDeHLS({42, 0, 100}), RGB(100, 100, 100));
    // A value below 0 counts as 0.
    EXPECT_EQ(PageCouleurs::CouleurDeHLS({-5, -1, 100}), RGB(100, 100, 100));

    // The typed boxes: the number the text begins with, at most 255.
    bool borne = false;
    EXPECT_EQ(PageCouleurs::ValeurBoite(QStringLiteral("300"), &borne), 255);
    EXPECT_TRUE(borne);
    EXPECT_EQ(PageCouleurs::ValeurBoite(QStringLiteral(""), &borne), 0);
    EXPECT_FALSE(borne);
    EXPECT_EQ(PageCouleurs::ValeurBoite(QStringLiteral("12a"), &borne), 12);
}

TEST(Couleurs, AnItemThatCannotBeToldFromTheWindowBackgroundShowsOnItsContrastingColour)
{
    const int32_t noir = 0, blanc = RGB(255, 255, 255), gris = RGB(8, 8, 8), bleu = RGB(0, 0, 128);
    struct Cas {
        const char* quoi;
        int32_t fond, couleur, fenetre;
        bool contraste;
    };
    const Cas cas[] = {
        {"black on the black window background", noir, noir, noir, true},
        {"both darker than 16", noir, gris, noir, true},
        {"both lighter than 239", blanc, RGB(250, 250, 245), blanc, true},
        {"the same colour", bleu, bleu, bleu, true},
        {"another colour", bleu, RGB(255, 255, 0), bleu, false},
        {"dark items on a background that is not the window's", gris, noir, bleu, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t f = PageCouleurs::FondAffiche(c.fond, c.couleur, c.fenetre);
        if (c.contraste) EXPECT_EQ(f, GestionCouleurs::CouleurQBContraste(c.couleur));
        else EXPECT_EQ(f, c.fond);
    }
    // A black item on black shows on dark grey (the QB colour of black with the other brightness).
    EXPECT_NE(PageCouleurs::FondAffiche(noir, noir, noir), noir);
}

TEST(Couleurs, AspectsStandInTheirFamilyColumnWithTheirLineStyle)
{
    const auto& ordre = GestionCouleurs::OrdreAspects();
    // The five major aspects in rows 1 to 5 of column 0, codes 42 to 49 in column 3 from row 0,
    // the declination aspects in rows 1 to 4 of column 4.
    std::array<int, 5> lignesMax{};
    for (size_t r = 0; r < ordre.size(); ++r) {
        const PageCouleurs::Place p = PageCouleurs::PlaceAspect(int(r), ordre[r]);
        ASSERT_GE(p.colonne, 0);
        ASSERT_LE(p.colonne, 4);
        EXPECT_GE(p.ligne, 0) << "rank " << r << " code " << ordre[r];
        lignesMax[size_t(p.colonne)] = std::max(lignesMax[size_t(p.colonne)], p.ligne);
    }
    EXPECT_EQ(PageCouleurs::PlaceAspect(0, 1).ligne, 1);
    EXPECT_EQ(lignesMax[0], 5);
    EXPECT_EQ(lignesMax[1], 9);
    EXPECT_EQ(lignesMax[2], 9);
    EXPECT_EQ(lignesMax[3], 7);
    EXPECT_EQ(lignesMax[4], 4);

    EXPECT_EQ(PageCouleurs::StyleAspect(4, 7), 1);    // a square stored 7: dotted
    EXPECT_EQ(PageCouleurs::StyleAspect(1, -1), 0);   // the conjunction: not shown
    EXPECT_EQ(PageCouleurs::StyleAspect(7, 2), 2);
    EXPECT_EQ(PageCouleurs::StyleAspect(10, 9), 2);
    EXPECT_EQ(PageCouleurs::TextesStyles(1)[0], 4556);
    EXPECT_EQ(PageCouleurs::TextesStyles(4)[1], 3423);
    EXPECT_EQ(PageCouleurs::TextesStyles(33)[0], 0);   // no choice for the parallels

    EXPECT_EQ(PageCouleurs::LignesPoints(40), 10);
    EXPECT_EQ(PageCouleurs::LignesPoints(60), 12);
    EXPECT_EQ(PageCouleurs::LignesPoints(3), 10);
}

TEST(Couleurs, OkWritesWhatChangedAndKeepsASignBackgroundModeOfTwo)
{
    const auto garde = InstantaneOptions::Prendre();
    PageCouleurs::Etat o;
    o.modePlanetes = 0;
    o.points = {{194, 1, QStringLiteral("Lune"), RGB(1, 2, 3), 0}};
    o.divers = {{242, 242, QStringLiteral("Fond"), RGB(255, 255, 255), 0}};
    o.aspects = {{151, 4, QStringLiteral("Carré"), RGB(255, 0, 0), 1}};
    o.pageAspects = true;
    o.modeFond[0] = 2;   // a mode the user keeps
    o.modeFond[1] = 0;
    OptCouleur[123] = 2;
    OptCouleur[124] = 0;
    OptCouleur[241] = OptCouleur[242] = RGB(255, 255, 255);
    OptInt2[151] = 7;
    EXPECT_EQ(PageCouleurs::Accepter(o, o), 0);
    EXPECT_EQ(OptInt2[151], 7);   // an untouched style stays as stored

    // Unticking then ticking sign 1 brings its 2 back; ticking sign 2 stores 1.
    PageCouleurs::Etat e = o;
    PageCouleurs::CocherFondSigne(e, o, 0, false);
    EXPECT_EQ(e.modeFond[0], 0);
    PageCouleurs::CocherFondSigne(e, o, 0, true);
    PageCouleurs::CocherFondSigne(e, o, 1, true);
    EXPECT_EQ(e.modeFond[0], 2);
    EXPECT_EQ(e.modeFond[1], 1);
    PageCouleurs::DefinirCouleur(e, u'D', 0, RGB(0, 0, 128));
    PageCouleurs::DefinirCouleur(e, u'A', 0, RGB(0, 255, 0));
    e.aspects[0].style = 2;
    EXPECT_EQ(PageCouleurs::Accepter(o, e), 5);   // mode of sign 2, 242, 241, aspect colour and style
    EXPECT_EQ(OptCouleur[123], 2);
    EXPECT_EQ(OptCouleur[124], 1);
    EXPECT_EQ(OptCouleur[242], RGB(0, 0, 128));
    EXPECT_EQ(OptCouleur[241], RGB(0, 0, 128));
    EXPECT_EQ(OptCouleur[151], RGB(0, 255, 0));
    EXPECT_EQ(OptInt2[151], 2);
    EXPECT_EQ(CouleurFond, RGB(0, 0, 128));
    garde.Remettre();
}

}  // namespace essai_page_couleurs

namespace essai_page_couleurs {

TEST(Couleurs, PresetsChangeTheWorkingCopyOnlyUntilOk)
{
    const auto garde = InstantaneOptions::Prendre();
    OptInt[93] = 0;
    const PageCouleurs::Etat o = PageCouleurs::Ouvrir(false);
    PageCouleurs::Etat e = o;
    PageCouleurs::DefinirCouleur(e, u'D', 0, RGB(1, 2, 3));
    const auto avant = InstantaneOptions::Prendre();
    // Scheme 4, "NOIRBLANC", of the shipped display data.
    PageCouleurs::Etat p = PageCouleurs::Preconfiguration(e, o, 9, QStringLiteral(VELMOR_DATA_DIR "Config2.dat"));
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
    EXPECT_EQ(p.preset, 9);
    EXPECT_NE(p.table, o.table);
    // "Revenir aux choix précédents" gives back the opening record.
    const PageCouleurs::Etat r = PageCouleurs::Preconfiguration(p, o, 0);
    EXPECT_EQ(r.table, o.table);
    EXPECT_EQ(PageCouleurs::FondFenetres(r), PageCouleurs::FondFenetres(o));
    EXPECT_EQ(PageCouleurs::Accepter(o, r), 0);
    // OK after the scheme writes it.
    EXPECT_GT(PageCouleurs::Accepter(o, p), 0);
    EXPECT_EQ(OptInt[93], 9);
    EXPECT_EQ(OptCouleur, p.table);
    garde.Remettre();
}

TEST(Couleurs, SignPresets)
{
    PageCouleurs::Etat e;
    e.divers = {{242, 242, QStringLiteral("Fond"), RGB(0, 0, 0), 0}};
    for (size_t i = 0; i < 12; ++i) {
        e.zodiaque[i + 1] = RGB(int(10 * i), 0, 0);
        e.fondSigne[i] = RGB(0, int(10 * i), 200);
        e.modeFond[i] = i == 0 ? 2 : 0;
    }
    const PageCouleurs::Etat depart = e;
    PageCouleurs::PresetSignes(e, 3);
    PageCouleurs::PresetSignes(e, 3);   // swapped twice: the colours it started from
    EXPECT_EQ(e.zodiaque, [&] { auto z = depart.zodiaque; z[0] = RGB(128, 0, 128); return z; }());
    EXPECT_EQ(e.fondSigne, depart.fondSigne);
    EXPECT_EQ(e.modeFond[0], 2);   // a mode of 2 is kept
    EXPECT_EQ(e.modeFond[5], 1);
    PageCouleurs::PresetSignes(e, 0);   // backgrounds off, their colours kept
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(e.modeFond[i], 0);
    EXPECT_EQ(e.fondSigne, depart.fondSigne);
    PageCouleurs::PresetSignes(e, 9);   // the brown palette: a black zodiac item
    EXPECT_EQ(e.zodiaque[0], 0);
    EXPECT_EQ(e.zodiaque[1], GestionCouleurs::CouleurBordeaux);
    const int32_t f = e.fondSigne[2];
    PageCouleurs::PresetSignes(e, 4);
    PageCouleurs::PresetSignes(e, 4);   // pastel twice: lighter each time
    EXPECT_GT(GestionCouleurs::Rouge(e.fondSigne[2]) + GestionCouleurs::Vert(e.fondSigne[2]),
              GestionCouleurs::Rouge(f) + GestionCouleurs::Vert(f));
}

// The lightness is shown by an arrow head beside the bar, pointing at the level; the bar itself
// stays the plain run of lightnesses of the hue (no line across it).
TEST(Couleurs, TheLightnessArrowStandsBesideTheBar)
{
    SelecteurCouleur s;
    const QRgb encre = s.palette().color(QPalette::WindowText).rgb();
    const QRgb fond = s.palette().color(QPalette::Window).rgb();
    struct Cas {
        int r, g, b;
        int niveau;   // 255 - lightness: rows from the top of the bar
    };
    // Lightness of (0, 0, 128): 64 (colorsys 0.25 x 255 = 63.75, rounded); of white: 255.
    const Cas cas[] = {{0, 0, 128, 255 - 64}, {255, 255, 255, 0}, {0, 0, 0, 255}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        s.AfficherCouleur(GestionCouleurs::RGB(c.r, c.g, c.b));
        const QImage fleche = s.picFlecheLum->pixmap().toImage();
        ASSERT_FALSE(fleche.isNull());
        const int marge = (fleche.height() - s.picLum->height()) / 2;
        ASSERT_EQ(marge, 6);
        const int r = marge + c.niveau * s.picLum->height() / 255;
        EXPECT_EQ(fleche.pixel(1, r + 1), encre);   // the tip
        EXPECT_EQ(fleche.pixel(0, r + 1), fond);
        EXPECT_EQ(fleche.pixel(6, r - 4), encre);   // the widest stroke
        EXPECT_EQ(fleche.pixel(6, std::min(r + 7, fleche.height() - 1)), encre);
        EXPECT_EQ(fleche.pixel(2, r - 1), fond);
        for (int y = 0; y < fleche.height(); ++y)
            if (y < r - 4 || y > r + 7) { ASSERT_EQ(fleche.pixel(4, y), fond) << y; }
        // The bar: each row the colour of its lightness, the arrow's row too.
        const QImage barre = s.picLum->pixmap().toImage();
        const int y = c.niveau * s.picLum->height() / 255;
        const QColor vu = barre.pixelColor(barre.width() / 2, std::min(y, barre.height() - 1));
        EXPECT_LE(std::abs(vu.red() - c.r), 4);
        EXPECT_LE(std::abs(vu.green() - c.g), 4);
        EXPECT_LE(std::abs(vu.blue() - c.b), 4);
    }
}

// A typed value keeps the focus in the box typed into, hue as red.
TEST(Couleurs, TheEditedBoxKeepsTheFocus)
{
    SelecteurCouleur s;
    s.show();
    s.AfficherCouleur(GestionCouleurs::RGB(10, 20, 30));
    for (QLineEdit* b : {s.txtHLS[2], s.txtRGB[0], s.txtHLS[0]}) {
        SCOPED_TRACE(b->objectName().toStdString());
        s.txtRGB[1]->setFocus();
        if (b == s.txtRGB[1]) continue;
        b->setText(QStringLiteral("77"));
        EXPECT_EQ(s.focusWidget(), b);
    }
}

// The picker as the user works it, each step from a loaded colour: what the six boxes read, the
// sample's colour and the colour handed to the page. Sample colours from colorsys.hls_to_rgb of
// the boxes' hue, lightness and saturation over 255, rounded: red typed as 255, 0, 0 reads
// 0, 255, 128 and shows 255, 1, 1 (hls_to_rgb(0, 128/255, 1)) while 255, 0, 0 is handed over;
// hue 40, saturation 200, lightness 100 typed: 178.43, 169.20, 21.57.
TEST(Couleurs, ThePickerFollowsWhatIsTypedOrPointedAt)
{
    struct Cas {
        const char* quoi;
        int32_t depart;
        std::function<void(SelecteurCouleur&)> geste;
        std::array<const char*, 3> hls, rgb;
        std::array<int, 3> echantillon;
        int32_t rendue;
    };
    const auto taper = [](QLineEdit* b, const char* t) {
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, QString::fromLatin1(t));
    };
    const Cas cas[] = {
        {"red typed", RGB(0, 0, 0),
         [&](SelecteurCouleur& s) { taper(s.txtRGB[0], "255"); },
         {"0", "255", "128"}, {"255", "0", "0"}, {255, 1, 1}, RGB(255, 0, 0)},
        {"hue, saturation and lightness typed", RGB(0, 0, 0),
         [&](SelecteurCouleur& s) {
             taper(s.txtHLS[0], "40");
             taper(s.txtHLS[1], "200");
             taper(s.txtHLS[2], "100");
         },
         {"40", "200", "100"}, {"178", "169", "22"}, {178, 169, 22}, RGB(178, 169, 22)},
        {"2555 typed stops at 255", RGB(0, 0, 0),
         [&](SelecteurCouleur& s) { taper(s.txtRGB[1], "2555"); },
         {"85", "255", "128"}, {"0", "255", "0"}, {1, 255, 1}, RGB(0, 255, 0)},
        {"lightness cleared: black", RGB(10, 200, 60),
         [&](SelecteurCouleur& s) { taper(s.txtHLS[2], ""); },
         {"96", "230", ""}, {"0", "0", "0"}, {0, 0, 0}, 0},
        {"letters and signs refused", RGB(12, 34, 56),
         [&](SelecteurCouleur& s) {
             s.txtRGB[2]->setFocus();
             s.txtRGB[2]->end(false);
             QTest::keyClicks(s.txtRGB[2], QStringLiteral("a-,."));
             QTest::keyClick(s.txtRGB[2], Qt::Key_Return);
         },
         {"148", "165", "34"}, {"12", "34", "56"}, {12, 35, 56}, RGB(12, 34, 56)},
        {"a drag past the spectrum's right and top edges", RGB(100, 100, 100),
         [](SelecteurCouleur& s) { s.PointerSpectre(300, -20); },
         {"255", "255", "100"}, {"200", "0", "0"}, {200, 0, 0}, RGB(200, 0, 0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SelecteurCouleur s;
        s.show();
        s.AfficherCouleur(c.depart);
        int32_t rendue = -1;
        QObject::connect(&s, &SelecteurCouleur::couleurChoisie, &s, [&rendue](int32_t v) { rendue = v; });
        c.geste(s);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(s.txtHLS[i]->text(), QString::fromLatin1(c.hls[i])) << i;
            EXPECT_EQ(s.txtRGB[i]->text(), QString::fromLatin1(c.rgb[i])) << i;
        }
        const QColor e = s.picColor->palette().color(QPalette::Window);
        EXPECT_EQ((std::array<int, 3>{e.red(), e.green(), e.blue()}), c.echantillon);
        if (std::string_view(c.quoi) == "letters and signs refused") EXPECT_EQ(rendue, -1);
        else EXPECT_EQ(rendue, c.rendue);
    }
}

// At 96 dots an inch the spectrum is 3200 twips square (213 pixels), the lightness bar 255 twips
// wide (17) and as high, the sample 1050 x 645 (70 x 43); a grey's cross-hair stands at the left
// edge at the foot: its upper tick covers units 246 to 250 over the left edge.
TEST(Couleurs, ThePickerHasItsTwipsSizesAndAGreysMarkerAtTheFootOfTheLeftEdge)
{
    SelecteurCouleur s;
    ASSERT_EQ(s.logicalDpiX(), 96);
    EXPECT_EQ(s.picSpectre->size(), QSize(213, 213));
    EXPECT_EQ(s.picLum->size(), QSize(17, 213));
    EXPECT_EQ(s.picColor->size(), QSize(70, 43));
    s.AfficherCouleur(RGB(100, 100, 100));
    EXPECT_EQ(s.txtHLS[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.txtHLS[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.txtHLS[2]->text(), QStringLiteral("100"));
    const QImage sp = s.picSpectre->pixmap().toImage();
    ASSERT_EQ(sp.size(), QSize(213, 213));
    const auto px = [](double unites) { return int(unites * 213 / 255); };
    EXPECT_EQ(sp.pixelColor(0, px(248)), QColor(Qt::black));
    EXPECT_NE(sp.pixelColor(0, px(240)), QColor(Qt::black));   // the gap above the tick
    EXPECT_NE(sp.pixelColor(px(20), px(248)), QColor(Qt::black));
}

}  // namespace essai_page_couleurs
