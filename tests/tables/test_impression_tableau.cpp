// Printing a table: the page layout's scales and edges, the fitting of a cell's text, and whole
// tables printed to PDF (read back with pdftotext of poppler-utils): the page count, the heading
// row on every page and every row printed once; a table wider than the page is scaled, not refused.
#include "common/LangueChargee.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImprimante.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "tables/ImpressionTableau.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "tables/forms/ImpressionTableauFenetre.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_impression_tableau {

namespace {

using namespace ImpressionTableau;

// The text of each page of a PDF file (pdftotext separates pages with a form feed).
QStringList PagesPdf(const QString& chemin)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

GrilleTableau Grille(int lignes)
{
    GrilleTableau g;
    g.titre = QStringLiteral("Essai");
    g.commande = 61;
    g.codes = {59, 4};
    g.alignements = {0, 1};
    CelluleGrille a, b;
    a.texte = QStringLiteral("Rang");
    b.texte = QStringLiteral("Valeur");
    g.lignes.push_back({a, b});
    for (int i = 1; i <= lignes; ++i) {
        CelluleGrille c, d;
        c.texte = QStringLiteral("Ligne %1").arg(i, 3, 10, QChar(u'0'));
        d.texte = QString::number(i * 7);
        g.lignes.push_back({c, d});
    }
    return g;
}

// The grid printed in two columns of 3000 twips, rows of 300 twips, under a caption.
TableImprimee DeuxColonnes(const GrilleTableau& g, const QString& titre)
{
    TableImprimee t;
    t.grille = &g;
    t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 9);
    t.largeurs = {3000, 3000};
    t.hauteurLigne = 300;
    t.titre = titre;
    return t;
}

struct CasMiseEnPage {
    const char* nom;
    EntreeMiseEnPage e;
    float sh, sv, x0, xr;
    bool deuxColonnes;
};

// A portrait page in twips: 11000 x 16000 inside margins of 500, one centimetre 567 twips.
EntreeMiseEnPage Page(float largeur, float hauteur, int16_t commande = 61, int lignes = 20)
{
    EntreeMiseEnPage e;
    e.zone = {500, 500, 11500, 16500};
    e.largeurPapier = 12000;
    e.largeurTable = largeur;
    e.hauteurTable = hauteur;
    e.commande = commande;
    e.lignes = lignes;
    e.centimetre = 567;
    return e;
}

}  // namespace

// The scales and edges of the page layout; the expected values are worked by hand from the layout
// rules (zone 11000 x 16000 twips, 1 cm = 567 twips).
TEST(ImpressionTableauMiseEnPage, ScalesAndEdgesOfTheLayout)
{
    std::vector<CasMiseEnPage> cas;
    // A narrow table: its own size, 1 cm in from the left; heading and footer end 1 cm before the right.
    cas.push_back({"narrow", Page(5000, 3000), 1, 1, 500 + 567, 11500 - 567, false});
    // Wider than the zone: scaled to the zone's width (11000 / 22000), from the zone's left edge.
    cas.push_back({"wide", Page(22000, 3000), 0.5f, 0.5f, 500, 11500 - 567, false});
    // Command 369 with 31 rows in portrait: reduced by 0.87 with glyphs in tables.
    {
        EntreeMiseEnPage e = Page(5000, 3000, 369, 31);
        e.symbolesTableau = true;
        cas.push_back({"369 glyphs", e, 0.87f, 0.87f, 500 + 567, 11500 - 567, false});
        e.symbolesTableau = false;
        cas.push_back({"369 names", e, 0.80f, 0.80f, 500 + 567, 11500 - 567, false});
        e.fonteA = true;
        cas.push_back({"369 A font", e, 0.77f, 0.77f, 500 + 567, 11500 - 567, false});
        e = Page(5000, 3000, 369, 30);
        cas.push_back({"369 30 rows", e, 1, 1, 500 + 567, 11500 - 567, false});
    }
    // Command 412: H of 0.96 zone heights gives 0.9 x 0.96 = 0.864.
    // 6000 wide: two columns do not fit (12000 < 500 + 12000 + 350).
    cas.push_back({"412", Page(6000, 0.96f * 16000, 412), 0.864f, 0.864f, 500 + 567, 11500 - 567, false});
    // A narrow and long table on a page that holds two of it: two columns, scaled by 0.9, centred
    // with 5 % of the zone between them: gap = 11000 - 2 x 3000 x 0.9 - 550 = 5050, x0 = 500 + 2525.
    cas.push_back({"two columns", Page(3000, 16000), 0.9f, 0.9f, 3025, 11500, true});
    for (const CasMiseEnPage& c : cas) {
        SCOPED_TRACE(c.nom);
        const MiseEnPage m = CalculerMiseEnPage(c.e);
        EXPECT_NEAR(m.sh, c.sh, 1e-4);
        EXPECT_NEAR(m.sv, c.sv, 1e-4);
        EXPECT_NEAR(m.x0, c.x0, 0.5);
        EXPECT_NEAR(m.xr, c.xr, 0.5);
        EXPECT_EQ(m.deuxColonnes, c.deuxColonnes);
        EXPECT_TRUE(m.sautsPermis);
    }
    // The right column starts one table width and 5 % of the zone after the left one.
    const MiseEnPage deux = CalculerMiseEnPage(Page(3000, 16000));
    EXPECT_NEAR(deux.x2 - deux.x0, 3000 * 0.9 + 550, 0.5);
}

// Which tables print reduced, by command and orientation: the period tables (Indian periods, the
// solar return's seven periods, firdaria, chronocrators) past 30 rows in portrait by 0.87 with
// glyphs; the Uranian distances and positions tables of 0.96 zone heights in portrait by
// 0.9 x 0.96; the traditional and general astrology tables in landscape by 0.9 x H / zone height
// raised to 0.83. Factors worked by hand from the layout rules (zone 11000 x 16000 twips).
TEST(ImpressionTableauMiseEnPage, TheReducedTablesByCommandAndOrientation)
{
    struct Cas {
        int16_t commande;
        bool portrait;
        float hauteur;
        float sh;
    };
    const Cas cas[] = {
        {122, true, 3000, 0.87f},    {304, true, 3000, 0.87f},    {369, true, 3000, 0.87f},
        {574, true, 3000, 0.87f},    {304, false, 3000, 1},       {123, true, 3000, 1},
        {412, true, 15360, 0.864f},  {413, true, 15360, 0.864f},  {414, true, 15360, 0.864f},
        {491, true, 15360, 0.864f},  {411, true, 15360, 1},       {491, false, 15360, 1},
        {364, false, 3000, 0.83f},   {625, false, 3000, 0.83f},   {365, false, 3000, 1},
        {364, true, 3000, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << (c.portrait ? " portrait" : " landscape"));
        EntreeMiseEnPage e = Page(6000, c.hauteur, c.commande, 31);
        e.portrait = c.portrait;
        e.symbolesTableau = true;
        EXPECT_NEAR(CalculerMiseEnPage(e).sh, c.sh, 1e-4);
    }
}

TEST(ImpressionTableauMiseEnPage, BelowAChartThePercentSizeAndTheReduction)
{
    EntreeMiseEnPage e = Page(5000, 3000);
    e.pageCarte = true;
    e.zonePageCarte = {500, 500, 11500, 16500};
    e.zoneCarte = {500, 500, 11500, 9000};
    e.hauteurX = 200;
    e.taillePourcent = 125;
    MiseEnPage m = CalculerMiseEnPage(e);
    EXPECT_NEAR(m.sh, 0.8, 1e-5);
    EXPECT_NEAR(m.sv, 0.8, 1e-5);
    EXPECT_FLOAT_EQ(m.zone.haut, 9000);
    EXPECT_FLOAT_EQ(m.y0, 9100);
    EXPECT_FALSE(m.sautsPermis);
    e.reduire = true;
    m = CalculerMiseEnPage(e);
    EXPECT_NEAR(m.sh, 0.64, 1e-5);
    EXPECT_NEAR(m.sv, 0.576, 1e-5);
    // Table 378, narrower than the zone: 0.72 both ways; the right half starts mid-zone.
    e.reduire = false;
    e.taillePourcent = 100;
    e.commandeTableau = 378;
    e.moitieDroite = true;
    m = CalculerMiseEnPage(e);
    EXPECT_NEAR(m.sh, 0.72, 1e-5);
    EXPECT_NEAR(m.sv, 0.72, 1e-5);
    EXPECT_FLOAT_EQ(m.x0, 500 + 5500);
}

// A cell of size 10 whose text is too wide: 8.5, then 7, then cut from the right; at 7 or below
// only cut; a text that never fits keeps one character.
TEST(ImpressionTableauCellule, ShrinkThenCut)
{
    SurfaceEnregistreuse s(QSize(2000, 2000), 1440);
    s.ScaleDefaut();
    s.Font().Name = QStringLiteral("Liberation Sans");
    s.Font().Size = 10;
    const QString texte = QStringLiteral("Conjonction Soleil Lune");
    const double a7 = [&] {
        s.Font().Size = 7;
        return s.TextWidth(texte);
    }();
    // Wide enough at 7 points only: the size drops to 7 and the text stays whole.
    s.Font().Size = 10;
    EXPECT_EQ(AjusterTexteCellule(s, texte, static_cast<float>(a7) + 1), texte);
    EXPECT_FLOAT_EQ(s.Font().Size, 7);
    // Narrower: cut as well, and what is left fits.
    s.Font().Size = 10;
    const QString coupe = AjusterTexteCellule(s, texte, static_cast<float>(a7 / 2));
    EXPECT_FLOAT_EQ(s.Font().Size, 7);
    EXPECT_TRUE(texte.startsWith(coupe));
    EXPECT_LT(coupe.size(), texte.size());
    EXPECT_LE(std::round(s.TextWidth(coupe)), a7 / 2);
    // Nothing fits: one character is left.
    s.Font().Size = 6;
    EXPECT_EQ(AjusterTexteCellule(s, texte, 1), QStringLiteral("C"));
    EXPECT_FLOAT_EQ(s.Font().Size, 6);
}

// Two rows of two columns, the second row's texts white and red, as the table printer takes them.
TableImprimee TableBlancRouge(GrilleTableau& g)
{
    g = Grille(2);
    g.lignes[1][0].couleur = 0xFFFFFF;   // white
    g.lignes[1][1].couleur = 0x0000FF;   // red (red in the low byte)
    TableImprimee t;
    t.grille = &g;
    t.largeurs = {2000, 2000};
    t.hauteurLigne = 300;
    t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 10);
    t.polices.enCouleurs = true;
    return t;
}

// The colours of a printed table: with the printer dialog's box "coloured background" every cell
// is filled with the window's background colour, without it none is; a white text on white paper
// (a picture background on screen) prints in its contrasting colour of the 16-colour palette, light
// grey (&HC0C0C0, QBColor(7) of the Basic palette); a coloured text far from the paper keeps its
// colour; printing in black prints every text black.
TEST(ImpressionTableauCellule, BackgroundsAndTextColoursFollowThePrinterOptions)
{
    GrilleTableau g;
    TableImprimee t = TableBlancRouge(g);
    struct Cas {
        const char* nom;
        bool fond, noir;
        int32_t papier;
        int fonds;                         // filled cells
        int32_t blanc, rouge;              // the printed colours of the two texts
    } cas[] = {
        {"coloured background asked", true, false, 0xFFFFFF, 6, 0xC0C0C0, 0x0000FF},
        {"no background", false, false, 0xFFFFFF, 0, 0xC0C0C0, 0x0000FF},
        {"no comparison with the paper", false, false, -1, 0, 0xFFFFFF, 0x0000FF},
        {"printed in black", true, true, -1, 6, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SurfaceEnregistreuse s(QSize(2000, 3000), 1440);
        s.ScaleDefaut();
        OptionsImpression o;
        o.fondColore = c.fond;
        o.couleurFond = 0x00E0FF;
        o.noir = c.noir;
        o.couleurPapier = c.papier;
        o.miseEnPage = Page(4000, 900, 61, 3);
        Imprimer(s, t, o);
        int fonds = 0;
        int32_t blanc = -2, rouge = -2;
        for (const auto& p : s.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::BoitePleine && p.couleur == 0x00E0FF) ++fonds;
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == QStringLiteral("Ligne 001")) blanc = p.couleur;
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == QStringLiteral("7")) rouge = p.couleur;
        }
        EXPECT_EQ(fonds, c.fonds);
        EXPECT_EQ(blanc, c.blanc);
        EXPECT_EQ(rouge, c.rouge);
    }
}

// On the printer a white text and a white line colour go through the printer's colour adjustment:
// they print black on white paper, unless the chart's background is printed as well (the printer
// dialog's "Imprimer le fond de la carte", OptInt(214), with a picture or gradient background,
// OptInt(210)); printing in black prints both black. A coloured text keeps its colour.
TEST(ImpressionTableauCellule, OnThePrinterWhiteTextsAndLinesPrintBlackUnlessTheBackgroundIsPrinted)
{
    GrilleTableau g;
    TableImprimee t = TableBlancRouge(g);
    struct Cas {
        const char* nom;
        int16_t noir, fondCarte, fondEcran;  // OptInt(65), OptInt(214), OptInt(210)
        int32_t blanc, rouge, trait;
    } cas[] = {
        {"white paper", 0, 0, 0, 0, 0x0000FF, 0},
        {"background printed without a picture", 0, 1, 0, 0, 0x0000FF, 0},
        {"chart background printed", 0, 1, 1, 0xFFFFFF, 0x0000FF, 0xFFFFFF},
        {"printed in black", 1, 1, 1, 0, 0, 0},
    };
    const Restaurer<int16_t> mode(ModeAffichage), o65(OptInt[65]), o214(OptInt[214]), o210(OptInt[210]);
    ModeAffichage = 7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OptInt[65] = c.noir;
        OptInt[214] = c.fondCarte;
        OptInt[210] = c.fondEcran;
        SurfaceEnregistreuse s(QSize(2000, 3000), 1440);
        s.ScaleDefaut();
        OptionsImpression o;
        o.noir = c.noir == 1;
        o.couleurTrait = 0xFFFFFF;
        o.couleurPapier = -1;
        o.miseEnPage = Page(4000, 900, 61, 3);
        Imprimer(s, t, o);
        int32_t blanc = -2, rouge = -2;
        QSet<int32_t> traits;
        for (const auto& p : s.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == QStringLiteral("Ligne 001")) blanc = p.couleur;
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == QStringLiteral("7")) rouge = p.couleur;
            if (p.genre == PrimitiveDessin::Genre::Boite) traits.insert(p.couleur);
        }
        EXPECT_EQ(blanc, c.blanc);
        EXPECT_EQ(rouge, c.rouge);
        EXPECT_EQ(traits, QSet<int32_t>{c.trait});
    }
}

// Cells the user highlighted in the window (a click on "Leo" highlights both "Leo" cells: white
// text on the cell's colour) print that way when the coloured background is asked: filled with
// their own colour, their text white; the other cells filled with the window's background colour.
TEST(ImpressionTableauCellule, HighlightedCellsPrintOnTheirColourWithTheColouredBackground)
{
    const int32_t bleu = 0xC00000;   // &HBBGGRR: a dark blue
    const Restaurer<int16_t> mode(ModeAffichage), o214(OptInt[214]), o210(OptInt[210]);
    const Restaurer<int32_t> o278(OptCouleur[278]);
    OptCouleur[278] = 1;
    GrilleTableau g;
    g.titre = QStringLiteral("Signes");
    g.commande = 61;
    g.codes = {59, 4};
    g.alignements = {0, 0};
    const std::pair<const char*, const char*> lignes[] = {{"Point", "Sign"}, {"Sun", "Leo"}, {"Moon", "Leo"},
                                                          {"Mars", "Aries"}};
    for (const auto& [point, signe] : lignes) {
        CelluleGrille a, b;
        a.texte = QString::fromLatin1(point);
        b.texte = QString::fromLatin1(signe);
        a.couleur = b.couleur = bleu;
        g.lignes.push_back({a, b});
    }
    FrmDonne fenetre;
    fenetre.Afficher(std::move(g), FenetresTableau::Polices(), QSize(800, 600));
    fenetre.show();
    QApplication::processEvents();
    const QModelIndex leo = fenetre.Modele().index(0, 1);
    QTest::mouseClick(fenetre.Grid1->viewport(), Qt::LeftButton, {}, fenetre.Grid1->visualRect(leo).center());
    QApplication::processEvents();
    // The chart's background printed: white stays white on the paper.
    ModeAffichage = 7;
    OptInt[214] = 1;
    OptInt[210] = 1;
    const TableImprimee t = ImpressionTableauFenetre::TableDeFenetre(fenetre);
    SurfaceEnregistreuse s(QSize(2480, 3508), 300);
    s.ScaleDefaut();
    OptionsImpression o;
    o.fondColore = true;
    o.couleurFond = 0xE0FFFF;
    o.couleurPapier = -1;
    o.miseEnPage = Page(6000, 1500, 61, 4);
    Imprimer(s, t, o);
    QList<int32_t> fonds;
    QMultiHash<QString, int32_t> textes;
    for (const auto& p : s.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::BoitePleine) fonds << p.couleur;
        if (p.genre == PrimitiveDessin::Genre::Texte) textes.insert(p.texte, p.couleur);
    }
    EXPECT_EQ(fonds.count(bleu), 2);
    EXPECT_EQ(fonds.count(0xE0FFFF), 6);
    EXPECT_EQ(textes.values(QStringLiteral("Leo")), (QList<int32_t>{0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(textes.values(QStringLiteral("Aries")), QList<int32_t>{bleu});
    EXPECT_EQ(textes.values(QStringLiteral("Sun")), QList<int32_t>{bleu});
}

// The house-to-house aspect grid (599) shows its cells from row and column 3 on as coloured
// blocks; the printed page fills the same cells with the colours the window shows, without the
// printer dialog's "coloured background" box, and writes their texts in the window's text colours
// (black on a coloured block, white on the grey of a cell without colour). The cells before row or
// column 3 get no fill.
TEST(ImpressionTableauCellule, TheHouseGridPrintsTheColouredBlocksTheWindowShows)
{
    GrilleTableau g;
    g.titre = QStringLiteral("Maisons");
    g.commande = 599;
    g.codes = {0, 1, 2, 3, 4};
    g.alignements = {0, 0, 0, 2, 2};
    for (int l = 0; l < 5; ++l) {
        std::vector<CelluleGrille> rangee(5);
        for (int c = 0; c < 5; ++c) rangee[size_t(c)].texte = QStringLiteral("r%1c%2").arg(l).arg(c);
        g.lignes.push_back(rangee);
    }
    g.lignes[3][3].couleur = 0x00C000;        // a green aspect block
    g.lignes[4][4].texte.clear();             // an empty block: light grey
    TableImprimee t;
    t.grille = &g;
    t.largeurs = {1500, 1500, 1500, 1500, 1500};
    t.hauteurLigne = 300;
    t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 10);
    t.polices.enCouleurs = true;
    ModeleGrille modele;
    modele.definir(g, t.polices);
    const auto fondEcran = [&](int l, int c) {
        const QColor q = modele.data(modele.index(l - 1, c), Qt::BackgroundRole).value<QColor>();
        return int32_t(q.red() | (q.green() << 8) | (q.blue() << 16));
    };
    SurfaceEnregistreuse s(QSize(2000, 3000), 1440);
    s.ScaleDefaut();
    OptionsImpression o;
    o.fondColore = false;
    o.couleurPapier = -1;
    o.miseEnPage = Page(7500, 1500, 599, 5);
    Imprimer(s, t, o);
    QList<int32_t> fonds;
    QHash<QString, int32_t> textes;
    for (const auto& p : s.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::BoitePleine) fonds << p.couleur;
        if (p.genre == PrimitiveDessin::Genre::Texte) textes.insert(p.texte, p.couleur);
    }
    // Four block cells (rows 3-4 x columns 3-4), each filled once in the colour the window shows.
    ASSERT_EQ(fonds.size(), 4);
    EXPECT_EQ(fonds.count(0x00C000), 1);
    EXPECT_EQ(fondEcran(3, 3), 0x00C000);
    EXPECT_EQ(fonds.count(0x666666), 2);
    EXPECT_EQ(fondEcran(3, 4), 0x666666);
    EXPECT_TRUE(fonds.contains(fondEcran(4, 4)));
    EXPECT_EQ(textes.value(QStringLiteral("r3c3"), -2), 0);          // black on the colour
    EXPECT_EQ(textes.value(QStringLiteral("r3c4"), -2), 0xFFFFFF);   // white on the grey
    EXPECT_EQ(textes.value(QStringLiteral("r2c3"), -2), 0);          // an ordinary cell: its own colour
}

// Start code 397: a cell of the symbol font in use is printed one character at a time, a character
// above 127 that stands for a symbol the font "VelmorA" draws at a code from 33 to 127 in that
// font; the other characters, and every cell without the option, as they are.
TEST(ImpressionTableauCellule, UnderStartCode397SymbolCellsArePrintedCharacterByCharacter)
{
    const auto tables = CodesSymboles;
    const int16_t ligne = LigneCodesSymboles;
    LigneCodesSymboles = 0;
    CodesSymboles.T2[0][200] = 300;   // character 200 of the symbol font stands for symbol 300 ...
    CodesSymboles.T1[0][300] = 66;    // ... which VelmorA draws as its character 66
    GrilleTableau g = Grille(1);
    g.lignes[1][0].symbole = true;
    g.lignes[1][0].texte = QString(QChar(200)) + u'A';
    TableImprimee t;
    t.grille = &g;
    t.largeurs = {3000, 2000};
    t.hauteurLigne = 300;
    t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 10);
    t.polices.symboles = QFont(QStringLiteral("Velmor11"), 10);
    for (const bool parCaractere : {true, false}) {
        SCOPED_TRACE(parCaractere);
        SurfaceEnregistreuse s(QSize(2000, 3000), 1440);
        s.ScaleDefaut();
        OptionsImpression o;
        o.caracteresVelmorA = parCaractere;
        o.nomPoliceSymboles = QStringLiteral("Velmor11");
        o.miseEnPage = Page(5000, 600, 61, 2);
        Imprimer(s, t, o);
        QStringList vus;
        for (const auto& p : s.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name != QStringLiteral("Liberation Sans"))
                vus << p.police.Name + u':' + p.texte;
        const QStringList attendus = parCaractere
                                         ? QStringList{QStringLiteral("VelmorA:B"), QStringLiteral("Velmor11:A")}
                                         : QStringList{QStringLiteral("Velmor11:") + QChar(200) + u'A'};
        EXPECT_EQ(vus, attendus);
    }
    CodesSymboles = tables;
    LigneCodesSymboles = ligne;
}

// 200 rows, 300 twips high, on A4 without margins (16838 twips high at 300 dpi): the rows stop two
// row heights above the foot (16238), so a page holds the heading row and 53 rows (54 x 300 =
// 16200); 200 rows take 4 pages (53 + 53 + 53 + 41). 6000 twips wide, two columns do not fit
// (11906 < 2 x 6000 + 350). At 3000 twips the rows run in two columns: 106 rows a page, 2 pages.
TEST(ImpressionTableauPdf, TwoHundredRowsGiveTheirPagesEachWithTheHeadingRow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Cas {
        float largeur;
        int pages;
        int entetesParPage;
    };
    const GrilleTableau g = Grille(200);
    for (const Cas& c : {Cas{6000, 4, 1}, Cas{3000, 2, 2}}) {
        SCOPED_TRACE(c.largeur);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString chemin = dossier.filePath(QStringLiteral("t.pdf"));
        TableImprimee t;
        t.grille = &g;
        t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 9);
        t.largeurs = {c.largeur / 2, c.largeur / 2};
        t.hauteurLigne = 300;
        Resultat r;
        {
            QPdfWriter pdf(chemin);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setResolution(300);
            SurfaceImprimante papier(&pdf);
            ASSERT_TRUE(papier.Actif());
            papier.ScaleDefaut();
            OptionsImpression o;
            o.nouvellePage = [&] { papier.NouvellePage(); };
            r = Imprimer(papier, t, o);
            papier.FinDocument();
        }
        EXPECT_EQ(r.pages, c.pages);
        EXPECT_EQ(r.lignesImprimees, 200);
        const QStringList pages = PagesPdf(chemin);
        ASSERT_EQ(pages.size(), c.pages);
        QString tout;
        for (const QString& p : pages) {
            EXPECT_EQ(p.count(QStringLiteral("Valeur")), c.entetesParPage) << p.toStdString();
            tout += p;
        }
        for (int i = 1; i <= 200; ++i)
            EXPECT_EQ(tout.count(QStringLiteral("Ligne %1").arg(i, 3, 10, QChar(u'0'))), 1) << i;
    }
}

// A table window printed through its window: the caption and the heading row on every page, each
// page numbered at its foot ("Page 1", "Page 2"...), and a grid wider than 32000 twips printed,
// scaled to the page.
TEST(ImpressionTableauPdf, AWindowPrintsItsCaptionAndAWideGridIsScaledNotRefused)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    GrilleTableau g = Grille(200);
    g.titre = QStringLiteral("Tableau des essais");
    // A window of its own, outside the ten slots (whose marks other tests read).
    FrmDonne fenetre;
    fenetre.Afficher(std::move(g), FenetresTableau::Polices(), QSize(800, 600));
    FrmDonne* f = &fenetre;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fenetre.pdf"));
    int pages = 0;
    ASSERT_TRUE(ImpressionTableauFenetre::ImprimerVersPdf(*f, chemin, &pages));
    QStringList texte = PagesPdf(chemin);
    ASSERT_EQ(texte.size(), pages);
    ASSERT_GE(pages, 2);
    for (int i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(texte[i].contains(QStringLiteral("Tableau des essais"))) << texte[i].toStdString();
        EXPECT_TRUE(texte[i].contains(QStringLiteral("Valeur")));
        EXPECT_TRUE(texte[i].contains(QStringLiteral("Page %1").arg(i + 1))) << texte[i].toStdString();
    }
    EXPECT_TRUE(texte.last().contains(QStringLiteral("Ligne 200")));

    // 40 columns of 900 twips: 36000 twips, scaled to the page's width.
    GrilleTableau large;
    large.titre = QStringLiteral("Large");
    large.commande = 62;
    std::vector<CelluleGrille> entete, ligne;
    for (int c = 0; c < 40; ++c) {
        large.codes.push_back(4);
        large.alignements.push_back(0);
        CelluleGrille h, d;
        h.texte = QStringLiteral("C%1").arg(c);
        d.texte = QStringLiteral("v%1").arg(c);
        entete.push_back(h);
        ligne.push_back(d);
    }
    large.lignes = {entete, ligne};
    SurfaceEnregistreuse s(QSize(2480, 3508), 300);
    s.ScaleDefaut();
    TableImprimee t;
    t.grille = &large;
    t.polices.texte = QFont(QStringLiteral("Liberation Sans"), 9);
    t.largeurs.assign(40, 900);
    const Resultat r = Imprimer(s, t, OptionsImpression{});
    EXPECT_EQ(r.lignesImprimees, 1);
    EXPECT_NEAR(r.miseEnPage.sh, s.ScaleWidth() / 36000.0f, 1e-4);
    // The last cell's frame ends at the page's right edge.
    float droite = 0;
    for (const PrimitiveDessin& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Boite) droite = std::max(droite, static_cast<float>(p.fin.x()));
    EXPECT_NEAR(droite, s.ScaleLeft() + s.ScaleWidth(), 2);
}

// A print that cannot start (the PDF file's folder does not exist) asks whether the printer is
// ready (text 1581, langlib/texts/US.txt) and prints nothing.
TEST(ImpressionTableauPdf, APrintThatCannotStartAsksWhetherThePrinterIsReady)
{
    const LangueChargee langue(2, QStringLiteral("US"));
    ASSERT_TRUE(langue.charge());
    FrmDonne fenetre;
    fenetre.Afficher(Grille(3), FenetresTableau::Polices(), QSize(800, 600));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("absent/table.pdf"));
    Messages::Enregistreur boites;
    EXPECT_FALSE(ImpressionTableauFenetre::ImprimerVersPdf(fenetre, chemin));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Printer not ready?")});
    EXPECT_FALSE(QFile::exists(chemin));
}

int ArretsImpression = 0;

// The user presses the stop window's button while the first page is being turned.
void PresserArret() { FlagAbandon = true; }
void CompterAnnulation() { ++ArretsImpression; }

// A stop pressed at the first page break of a long table: no second page, the printer's job
// cancelled, the rows printed so far kept on the one page.
TEST(ImpressionTableauPdf, AStopPressedAtAPageBreakEndsThePrintOnThatPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Restaurer<decltype(FC::services.PomperEvenements)> pompe(FC::services.PomperEvenements);
    Restaurer<decltype(FC::services.AnnulerImpression)> annuler(FC::services.AnnulerImpression);
    FC::services.PomperEvenements = &PresserArret;
    FC::services.AnnulerImpression = &CompterAnnulation;
    ArretsImpression = 0;
    FrmDonne fenetre;
    fenetre.Afficher(Grille(200), FenetresTableau::Polices(), QSize(800, 600));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("arret.pdf"));
    int pages = 0;
    ASSERT_TRUE(ImpressionTableauFenetre::ImprimerVersPdf(fenetre, chemin, &pages));
    FlagAbandon = false;
    EXPECT_EQ(pages, 1);
    EXPECT_GE(ArretsImpression, 1);
    const QStringList texte = PagesPdf(chemin);
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains(QStringLiteral("Ligne 001")));
    EXPECT_FALSE(texte[0].contains(QStringLiteral("Ligne 200")));
}

// A table window printed on pages of its own draws its lines in the colour of the window's grid
// lines: a grid shown with red lines gives red lines on paper, a grey one none (the page rendered
// by pdftoppm, poppler-utils).
TEST(ImpressionTableauPdf, ThePrintedLinesTakeTheColourOfTheWindowsGridLines)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    struct Cas {
        QString feuilleStyle;
        bool rouge;
    };
    for (const Cas& c : {Cas{QString(), false}, Cas{QStringLiteral("QTableView { gridline-color: #ff0000; }"), true}}) {
        SCOPED_TRACE(c.rouge);
        FrmDonne fenetre;
        fenetre.Afficher(Grille(5), FenetresTableau::Polices(), QSize(800, 600));
        fenetre.Grid1->setStyleSheet(c.feuilleStyle);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lignes.pdf"));
        ASSERT_TRUE(ImpressionTableauFenetre::ImprimerVersPdf(fenetre, chemin));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 chemin, dossier.filePath(QStringLiteral("page"))});
        ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
        const QImage page(dossier.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        int rouges = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor k = page.pixelColor(x, y);
                if (k.red() > k.green() + 80 && k.red() > k.blue() + 80) ++rouges;
            }
        EXPECT_EQ(rouges > 100, c.rouge) << rouges;
    }
}

// Command 63 on pages of its own: the heading over an empty frame reaching the zone's right and
// bottom edges, no row; any other command prints its rows inside a frame that ends below them.
TEST(ImpressionTableauPage, Command63PrintsItsHeadingOverAnEmptyFrame)
{
    struct Cas {
        int16_t commande;
        int lignes;
    };
    for (const Cas& c : {Cas{63, 0}, Cas{61, 5}}) {
        SCOPED_TRACE(c.commande);
        SurfaceEnregistreuse s(QSize(2480, 3508), 300);
        s.ScaleDefaut();
        const GrilleTableau g = Grille(5);
        TableImprimee t = DeuxColonnes(g, QStringLiteral("Formulaire vide"));
        // Command 63's grid, however wide, is not measured.
        if (c.commande == 63) t.largeurs = {20000, 20000};
        OptionsImpression o;
        o.miseEnPage.commande = c.commande;
        const Resultat r = Imprimer(s, t, o);
        EXPECT_EQ(r.lignesImprimees, c.lignes);
        QStringList textes;
        const PrimitiveDessin* cadre = nullptr;
        for (const PrimitiveDessin& p : s.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
            if (p.genre == PrimitiveDessin::Genre::Boite) cadre = &p;
        }
        EXPECT_TRUE(textes.join(u'|').contains(QStringLiteral("Formulaire vide"))) << textes.join(u'|').toStdString();
        EXPECT_EQ(textes.contains(QStringLiteral("Ligne 001")), c.lignes > 0);
        ASSERT_NE(cadre, nullptr);
        // The printable zone is the A4 page less its margins: more than nine tenths of its height.
        const RectangleSimple& z = r.miseEnPage.zone;
        EXPECT_GT(z.bas - z.haut, 0.9f * s.ScaleHeight());
        if (c.commande == 63) {
            EXPECT_NEAR(cadre->fin.x(), z.droite, 1);
            EXPECT_NEAR(cadre->fin.y(), z.bas, 1);
            // The grid is not measured: the frame starts one centimetre in, at the full scale.
            EXPECT_FLOAT_EQ(r.miseEnPage.sh, 1);
            EXPECT_NEAR(cadre->debut.x(), z.gauche + s.ScaleX(1, ModeEchelle::Centimetres, s.ScaleMode()), 1);
        } else {
            EXPECT_LT(cadre->fin.y(), z.haut + 0.5f * (z.bas - z.haut));
        }
    }
}

// The layout follows the paper's orientation: command 625 is reduced in landscape only, by
// 0.9 x H / zone height raised to 0.83 (21 rows are far less than the zone), and command 369 with
// 31 rows in portrait only, by 0.80 without glyphs in tables. The factors are worked by hand from
// the layout rules; a narrow table keeps its own width otherwise (scale 1).
TEST(ImpressionTableauPdf, TheReductionsFollowThePapersOrientation)
{
    const Restaurer<int16_t> courante(CommandeCourante), glyphes(OptInt[18]);
    OptInt[18] = 0;
    struct Cas {
        int16_t commande;
        int lignes;
        QPageLayout::Orientation orientation;
        float sh;
    } cas[] = {
        {625, 20, QPageLayout::Landscape, 0.83f}, {625, 20, QPageLayout::Portrait, 1.0f},
        {369, 30, QPageLayout::Portrait, 0.80f},  {369, 30, QPageLayout::Landscape, 1.0f},
    };
    for (const Cas& c : cas) {
        const bool paysage = c.orientation == QPageLayout::Landscape;
        SCOPED_TRACE(testing::Message() << c.commande << (paysage ? " landscape" : " portrait"));
        CommandeCourante = c.commande;
        FrmDonne fenetre;
        fenetre.Afficher(Grille(c.lignes), FenetresTableau::Polices(), QSize(800, 600));
        QTemporaryDir dossier;
        QPdfWriter pdf(dossier.filePath(QStringLiteral("orientation.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(c.orientation);
        pdf.setResolution(300);
        Resultat r;
        ASSERT_TRUE(ImpressionTableauFenetre::ImprimerSur(fenetre, pdf, nullptr, &r));
        EXPECT_NEAR(r.miseEnPage.sh, c.sh, 1e-4);
    }
}

// A text table closed by a "[]" row (start code 214) prints without that row: the window keeps it
// last (the sort leaves it there), the paper drops it. Under any other start code it is printed.
TEST(ImpressionTableauPdf, UnderStartCode214TheClosingRowOfATextTableIsNotPrinted)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Cas {
        int32_t code;
        bool imprimee;
    };
    for (const Cas& c : {Cas{214, false}, Cas{0, true}}) {
        SCOPED_TRACE(c.code);
        Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = c.code;
        GrilleTableau g = Grille(3);
        g.titre = QStringLiteral("Texte ferme");
        CelluleGrille crochets, vide;
        crochets.texte = QStringLiteral(" [] ");
        g.lignes.push_back({crochets, vide});
        FrmDonne fenetre;
        fenetre.Afficher(std::move(g), FenetresTableau::Polices(), QSize(800, 600));
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ferme.pdf"));
        ASSERT_TRUE(ImpressionTableauFenetre::ImprimerVersPdf(fenetre, chemin));
        const QString texte = PagesPdf(chemin).join(QString());
        EXPECT_TRUE(texte.contains(QStringLiteral("Ligne 003"))) << texte.toStdString();
        EXPECT_EQ(texte.contains(QStringLiteral("[]")), c.imprimee) << texte.toStdString();
    }
}

// Below a chart: the rows start half a text line below the chart, take no heading and no page
// break, and a table longer than the free area is cut with "..." after the last row that fits.
TEST(ImpressionTableauPageCarte, RowsBelowTheChartAreCutWithDotsWhenTheAreaIsFull)
{
    SurfaceEnregistreuse s(QSize(2480, 3508), 300);  // A4 at 300 dpi: 11904 x 16838 twips
    s.ScaleDefaut();
    const GrilleTableau g = Grille(100);
    const TableImprimee t = DeuxColonnes(g, QStringLiteral("Jamais sur une page de carte"));
    OptionsImpression o;
    o.pageCarte = true;
    int pages = 0;
    o.nouvellePage = [&] { ++pages; };
    o.miseEnPage.zonePageCarte = {0, 0, s.ScaleWidth(), s.ScaleHeight()};
    o.miseEnPage.zoneCarte = {0, 0, s.ScaleWidth(), 12000};
    const Resultat r = Imprimer(s, t, o);
    EXPECT_EQ(pages, 0);
    EXPECT_TRUE(r.coupe);
    // Rows from 12000 + TextHeight("X") / 2; the cut comes when a row would pass the zone's
    // bottom less 0.4 row: (16838 - 120 - 12000 - y0 offset) / 300 rows, the heading row first.
    const float y0 = r.miseEnPage.y0;
    EXPECT_GT(y0, 12000);
    EXPECT_LT(y0, 12200);
    const int tenues = static_cast<int>((s.ScaleHeight() - 0.4f * 300 - y0) / 300);
    EXPECT_EQ(r.lignesImprimees, tenues - 1);
    QStringList textes;
    for (const PrimitiveDessin& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    EXPECT_EQ(textes.last(), QStringLiteral("..."));
    EXPECT_FALSE(textes.contains(QStringLiteral("Jamais sur une page de carte")));
    EXPECT_EQ(textes.count(QStringLiteral("Valeur")), 1);
}

// Below a chart the house-to-house grid (599) fills the free area's width, rows at 0.95 of their
// height, however narrow it is; another table of the same width keeps its size.
TEST(ImpressionTableauPageCarte, TheHouseGridFillsTheWidthBelowTheChart)
{
    for (const int16_t commande : {int16_t(599), int16_t(61)}) {
        SCOPED_TRACE(commande);
        SurfaceEnregistreuse s(QSize(2480, 3508), 300);
        s.ScaleDefaut();
        GrilleTableau g = Grille(3);
        g.commande = commande;
        const TableImprimee t = DeuxColonnes(g, QString());
        OptionsImpression o;
        o.pageCarte = true;
        o.miseEnPage.zonePageCarte = {0, 0, s.ScaleWidth(), s.ScaleHeight()};
        o.miseEnPage.zoneCarte = {0, 0, s.ScaleWidth(), 12000};
        const Resultat r = Imprimer(s, t, o);
        if (commande == 599) {
            EXPECT_NEAR(r.miseEnPage.sh, s.ScaleWidth() / 6000.0f, 1e-4);
            EXPECT_FLOAT_EQ(r.miseEnPage.sv, 0.95f);
        } else {
            EXPECT_FLOAT_EQ(r.miseEnPage.sh, 1);
            EXPECT_FLOAT_EQ(r.miseEnPage.sv, 1);
        }
    }
}

}  // namespace essai_impression_tableau
