// The layout of a table window in twips: the grid sized after its rows and columns within the main
// window, the window's height, the logo and the heading labels fitted and stacked above the grid.
// The expected numbers are worked by hand from the window's sizing rule: the grid is
// rows x (row height + 10) high and the columns' widths + 3 each, times 1.02, wide; it fits when
// both are below the main window's height less 200 per slot, the grid's top and 1400, and 90% of
// its width (then 75 and 100 more); too wide, it takes 90% + 400 and 400 more height; too tall,
// the room + 400 and 400 more width; never below 1000 high. Then the same rules seen in a table
// window shown offscreen.
#include "LangueTableaux.h"

#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "tables/GrilleTableau.h"
#include "tables/forms/DispositionTableau.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace essai_disposition_tableau {

namespace {

using namespace DispositionTableau;

TEST(DispositionTableau, TheGridIsSizedAfterItsContentWithinTheMainWindow)
{
    struct Cas {
        const char* nom;
        int lignes;
        std::vector<int> largeurs;
        int largeurPrincipale;
        int slot;
        int hautGrille;
        int largeur, hauteur;
        int16_t defilement;
    };
    // Main window 9000 high: the room is 9000 - 200 x slot - top - 1400 (7600 for slot 0, top 0);
    // 90% of 12000 is 10800. Rows of 240 twips take 250 each.
    const Cas cas[] = {
        // 10 x 250 = 2500; (1003 + 2003) x 1.02 = 3066.12 -> 3066: fits, + 75 and + 100.
        {"fits", 10, {1000, 2000}, 12000, 0, 0, 3166, 2575, 0},
        // 12003 x 1.02 = 12243 > 10800: 10800 + 400 wide, 2500 + 400 high.
        {"too wide", 10, {12000}, 12000, 0, 0, 11200, 2900, 1},
        // 40 x 250 = 10000 > 7600: 7600 + 400 high, 3066 + 400 wide.
        {"too tall", 40, {1000, 2000}, 12000, 0, 0, 3466, 8000, 2},
        // Both: 11200 wide, then 400 more for the height cut to 8000.
        {"too wide and too tall", 40, {12000}, 12000, 0, 0, 11600, 8000, 3},
        // Slot 3 below a head of 500: room 9000 - 600 - 500 - 1400 = 6500; 26 rows take exactly
        // 6500, which does not fit, and is not cut either.
        {"exactly the room", 26, {1000, 2000}, 12000, 3, 500, 3066, 6500, 2},
        // Two rows: 500 + 75, but a grid is never below 1000 high; 1003 x 1.02 = 1023 + 100.
        {"two rows", 2, {1000}, 12000, 0, 0, 1123, 1000, 0},
        // 40003 x 1.02 = 40803, at most 31000; in a main window 40000 wide (room 36000) it fits.
        {"widest", 3, {40000}, 40000, 0, 0, 31100, 1000, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EntreeGrille e;
        e.lignes = c.lignes;
        e.hauteurLigne = 240;
        e.largeurs = c.largeurs;
        e.hauteurPrincipale = 9000;
        e.largeurPrincipale = c.largeurPrincipale;
        e.slot = c.slot;
        e.hautGrille = c.hautGrille;
        const TailleGrille t = AjusterGrille(e);
        EXPECT_EQ(t.largeur, c.largeur);
        EXPECT_EQ(t.hauteur, c.hauteur);
        EXPECT_EQ(t.defilement, c.defilement);
    }
    // The window: the grid, its top and 500 below, within the main window less its top and 1000.
    EXPECT_EQ(HauteurFenetre(2575, 600, 9000, 0), 3675);
    EXPECT_EQ(HauteurFenetre(8000, 600, 9000, 600), 7400);
    // A resized window: the grid fills it less the frame and 400 (and 400 for a scroll bar).
    const TailleRedimension r = Redimensionner(8000, 6000, 700, 120, 450, 1);
    EXPECT_EQ(r.hauteur, 6000 - 700 - 850);
    EXPECT_EQ(r.largeur, 8000 - 520);
    EXPECT_EQ(Redimensionner(8000, 1000, 700, 120, 450, 0).hauteur, 850);
    EXPECT_EQ(Redimensionner(8000, 1000, 700, 120, 450, 0).largeur, 7880);
}

// A measure that records nothing of a screen: 10 twips per character and point, lines of 20
// twips per point, wrapped at the width.
EntreeEnTete Entree(int largeur, std::array<QString, 4> textes, std::array<bool, 4> visibles)
{
    EntreeEnTete e;
    e.largeurFenetre = largeur;
    e.textes = std::move(textes);
    e.visibles = visibles;
    e.largeurTexte = [](const QString& t, double taille) { return static_cast<int>(t.size() * taille * 10); };
    e.hauteurTexte = [](const QString& t, double taille, int l) {
        const int w = static_cast<int>(t.size() * taille * 10);
        const int lignes = std::max(1, (w + l - 1) / std::max(l, 1));
        return static_cast<int>(lignes * taille * 20);
    };
    return e;
}

TEST(DispositionTableau, TheLabelsShareOneFittedSizeAndStackAboveTheGrid)
{
    const QString a40(40, u'a'), a60(60, u'a'), a100(100, u'a');
    struct Cas {
        const char* nom;
        QString texte;
        bool logoCommande;
        bool logoMontre;
        double taille;
        int largeurEtiquettes;
    };
    // Window 6000 wide, logo 500: 5500 left. 40 characters at 11 points are 4400 wide; 60 are
    // 6600, 6000 at 10 and 5400 at 9; 100 do not fit at 8 (8000) and end at 7.
    const Cas cas[] = {
        {"fits at 11", a40, true, true, 11, 5500},
        {"fits at 9 beside the logo", a60, true, true, 9, 5500},
        {"at least 7", a100, true, true, 7, 5500},
        // The table's kind shows no logo: the whole width; 6000 at 10 is not wider.
        {"no logo for the kind", a60, true, false, 10, 6000},
        // Switched off in the settings: the logo is left alone and the labels take the width.
        {"logo switched off", a60, false, true, 10, 6000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EntreeEnTete e =
            Entree(6000, {QStringLiteral("abc"), c.texte, QString(), QString()}, {true, true, false, false});
        e.logoCommande = c.logoCommande;
        e.logoMontre = c.logoMontre;
        e.largeurLogo = 500;
        const EnTete t = DisposerEnTete(e);
        EXPECT_EQ(t.taille, c.taille);
        EXPECT_EQ(t.largeurEtiquettes, c.largeurEtiquettes);
        EXPECT_EQ(t.logoChange, c.logoCommande);
        EXPECT_EQ(t.logoVisible, c.logoCommande && c.logoMontre);
        if (t.logoVisible) {
            EXPECT_EQ(t.gaucheLogo, 5500);
        }
    }

    // Stacking: label 0 one line at 11 points (220), label 1 visible but empty takes no room, a
    // hidden label's long caption neither counts in the fitting nor takes room; label 3 sets the
    // size (60 characters are 6000 at 10 points) and takes one line.
    const EnTete t = DisposerEnTete(Entree(6000, {QStringLiteral("abc"), QString(), a100 + a100, a60},
                                           {true, true, false, true}));
    EXPECT_EQ(t.taille, 10);   // a60 at 10 points: 6000, not wider than 6000
    EXPECT_EQ(t.hauts[0], 0);
    EXPECT_EQ(t.hauteurs[0], 200);
    EXPECT_EQ(t.hauteurs[1], 0);
    EXPECT_EQ(t.hauteurs[2], 0);
    EXPECT_EQ(t.hauts[3], 200);
    EXPECT_EQ(t.hauteurs[3], 200);
    EXPECT_EQ(t.hautGrille, 400);

    // The grid below a shown logo taller than the labels: one line at 11 points is 220 high, the
    // logo 450; the logo hidden by the table's kind, the grid right below the line; the logo
    // switched off in the settings keeps its place, and the grid stays below it.
    struct CasLogo {
        const char* nom;
        bool logoCommande, logoMontre;
        int hautGrille;
    };
    const CasLogo logos[] = {
        {"a logo taller than the line", true, true, 450},
        {"no logo for the kind", true, false, 220},
        {"the logo switched off but shown", false, true, 450},
    };
    for (const CasLogo& c : logos) {
        SCOPED_TRACE(c.nom);
        EntreeEnTete e = Entree(6000, {QStringLiteral("abc"), QString(), QString(), QString()},
                                {true, false, false, false});
        e.logoCommande = c.logoCommande;
        e.logoMontre = c.logoMontre;
        e.largeurLogo = 500;
        e.hauteurLogo = 450;
        EXPECT_EQ(DisposerEnTete(e).hautGrille, c.hautGrille);
    }
    // Four lines are taller than the logo: they alone set the grid's top.
    EntreeEnTete quatre = Entree(6000, {a40, a40, a40, a40}, {true, true, true, true});
    quatre.logoMontre = true;
    quatre.largeurLogo = 500;
    quatre.hauteurLogo = 450;
    EXPECT_EQ(DisposerEnTete(quatre).hautGrille, 4 * 220);
}

TEST(DispositionTableau, TheHeadsWidthIsItsWidestVisibleCaptionAt8PointsBesideTheLogo)
{
    const QString a40(40, u'a'), a100(100, u'a');
    struct Cas {
        const char* nom;
        std::array<bool, 4> visibles;
        bool logoCommande, logoMontre;
        int largeur;
        int etiquettes;  // the labels' width at that window width: the widest visible caption
    };
    // 10 twips per character and point: 100 characters at 8 points are 8000, 40 are 3200; the
    // frame's borders 2 x 60, the margins 2 x 50, the logo 500. Labels 0 and 1 hold 40 and 100
    // characters (the last case none).
    const Cas cas[] = {
        {"the widest caption beside the logo", {true, true, false, false}, true, true, 8720, 8000},
        {"no logo for the kind", {true, true, false, false}, true, false, 8220, 8000},
        {"the logo switched off", {true, true, false, false}, false, true, 8220, 8000},
        {"a hidden label does not count", {true, false, false, false}, true, true, 3920, 3200},
        {"no caption: no head to make room for", {true, true, true, true}, true, true, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::array<QString, 4> textes =
            c.largeur > 0 ? std::array<QString, 4>{a40, a100, QString(), QString()} : std::array<QString, 4>{};
        EntreeEnTete e = Entree(2000, textes, c.visibles);
        e.largeurBord = 60;
        e.marge = 50;
        e.largeurLogo = 500;
        e.logoCommande = c.logoCommande;
        e.logoMontre = c.logoMontre;
        EXPECT_EQ(LargeurEnTete(e), c.largeur);
        // At that width the caption holds at 8 points.
        if (c.largeur > 0) {
            e.largeurFenetre = c.largeur;
            const EnTete t = DisposerEnTete(e);
            EXPECT_EQ(t.taille, 8);
            // The labels from the left margin; the widest caption fills them; the logo, when
            // shown, ends at the right margin.
            EXPECT_EQ(t.gaucheEtiquettes, 50);
            EXPECT_EQ(t.largeurEtiquettes, c.etiquettes);
            if (t.logoVisible) {
                EXPECT_EQ(t.gaucheLogo + 500, c.largeur - 2 * 60 - 50);
            }
        }
    }
}

TEST(DispositionTableau, TheLogoFollowsTheTableKindAndTheStartCode)
{
    struct Cas {
        int16_t commande;
        int16_t code;
        bool logo;
    };
    const Cas cas[] = {
        {279, 0, true},  {368, 0, true},  {38, 0, false},  {457, 0, false}, {358, 0, false}, {36, 0, false},
        {516, 0, false}, {507, 0, false}, {507, 361, true}, {36, 357, true}, {38, 357, false},
        // Every table of the two lists of the layout: never a logo; a logo under start code 357 only.
        {45, 357, false}, {296, 0, false}, {303, 357, false}, {320, 0, false}, {321, 0, false}, {377, 0, false},
        {428, 357, false}, {522, 0, false}, {535, 0, false}, {617, 357, false}, {517, 0, false}, {517, 357, true},
        {358, 357, true}, {516, 357, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LogoPourCommande(c.commande, c.code), c.logo) << c.commande << " under " << c.code;
}

// A grid of `lignes` rows of two narrow columns, with a heading of four labels.
GrilleTableau Grille(int16_t commande, int lignes, const std::array<QString, 4>& etiquettes)
{
    GrilleTableau g;
    g.commande = commande;
    g.codes = {1, 4};
    g.alignements = {0, 0};
    for (int r = 0; r < lignes; ++r) {
        std::vector<CelluleGrille> ligne(2);
        ligne[0].texte = QStringLiteral("r%1").arg(r);
        ligne[1].texte = QStringLiteral("1");
        g.lignes.push_back(ligne);
    }
    g.avecEnTete = true;
    g.enTete.legende = QStringLiteral("Tableau");
    for (size_t i = 0; i < 4; ++i) {
        g.enTete.lignes[i].texte = etiquettes[i];
        g.enTete.lignes[i].visible = true;
    }
    return g;
}

int Px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsParPixelX));
}

TEST(DispositionTableau, TheTableWindowFitsItsLabelsAndPlacesTheGridBelowThem)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    const QString logo114 = OptionsVoisins::Fichiers(114);
    OptionsVoisins::DefinirFichiers(114, QString());
    // Wider than the room (1000 pixels) even at 8 points.
    const QString long_ = QStringLiteral("Thème natal : ") + QString(300, u'x');
    {
        FrmDonne f;
        f.Tag = QStringLiteral("0");
        f.Afficher(Grille(279, 6, {QStringLiteral("Natal"), QString(), long_, QStringLiteral("Transits")}),
                   FenetresTableau::Polices(), QSize(1000, 700));
        f.AjusterCadre(&f);
        const EnTete& t = f.EnTeteDispose();
        // The window's two columns are narrow: it is widened for its head as far as the room, where
        // the long caption still does not hold; it ends at 7 points, and the four labels share that size.
        EXPECT_EQ(f.width(), 1000);
        EXPECT_EQ(t.taille, 7);
        for (QLabel* l : f.LibData) EXPECT_EQ(l->font().pointSizeF(), 7.0);
        EXPECT_TRUE(f.ImgQorLogo->isVisibleTo(&f));
        // The logo at the top right and the labels at the left, 50 twips from the window's sides.
        EXPECT_EQ(f.ImgQorLogo->x() + f.ImgQorLogo->width(), f.width() - Px(50));
        for (QLabel* l : f.LibData) EXPECT_EQ(l->x(), Px(50));
        // The empty label takes no room: label 2 lies right below label 0, the grid below label 3.
        EXPECT_EQ(f.LibData[0]->y(), 0);
        EXPECT_EQ(f.LibData[2]->y(), f.LibData[0]->height());
        EXPECT_EQ(f.LibData[3]->y(), f.LibData[2]->y() + f.LibData[2]->height());
        EXPECT_EQ(f.Grid1->y(), f.LibData[3]->y() + f.LibData[3]->height());
        EXPECT_EQ(f.Grid1->y(), Px(t.hautGrille));
        // The long caption wraps within the labels' width; each label is as high as its lines.
        const QFontMetrics m(f.LibData[2]->font());
        EXPECT_GT(f.LibData[2]->height(), m.height());
        EXPECT_EQ(f.LibData[0]->height(),
                  m.boundingRect(QRect(0, 0, f.LibData[0]->width(), 100000), Qt::TextWordWrap, QStringLiteral("Natal"))
                      .height());
        // The grid: its rows and 75 twips, its window the grid, the head and 500 below.
        const TailleGrille& g = f.GrilleDisposee();
        EXPECT_EQ(g.defilement, 0);
        EXPECT_EQ(f.Grid1->height(), Px(g.hauteur));
        EXPECT_EQ(f.height(), Px(g.hauteur + t.hautGrille + 500));
    }
    {
        // A short caption keeps 11 points; a date search's table kind (command 38: the next
        // chart) shows no logo.
        FrmDonne f;
        f.Tag = QStringLiteral("1");
        f.Afficher(Grille(38, 3, {QStringLiteral("Natal"), QString(), QString(), QString()}),
                   FenetresTableau::Polices(), QSize(1000, 700));
        EXPECT_EQ(f.EnTeteDispose().taille, 11);
        EXPECT_FALSE(f.ImgQorLogo->isVisibleTo(&f));
        EXPECT_EQ(f.LibData[0]->font().pointSizeF(), 11.0);
        // The logo switched off in the file settings keeps its state.
        OptionsVoisins::DefinirFichiers(114, QStringLiteral("1"));
        f.Afficher(Grille(279, 3, {QStringLiteral("Natal"), QString(), QString(), QString()}),
                   FenetresTableau::Polices(), QSize(1000, 700));
        EXPECT_FALSE(f.ImgQorLogo->isVisibleTo(&f));
        EXPECT_FALSE(f.EnTeteDispose().logoChange);
    }
    OptionsVoisins::DefinirFichiers(114, logo114);
}

// A table of two narrow columns under a long head, in the room of a small screen's document area:
// the window is widened until the head's widest line holds on one line at 8 points (the grid
// alone would wrap it into a column of words), but never past the room.
TEST(DispositionTableau, ANarrowTableIsWidenedForItsHeadWithinTheRoom)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    const QString logo114 = OptionsVoisins::Fichiers(114);
    OptionsVoisins::DefinirFichiers(114, QString());
    const QString natal = QStringLiteral("Thème Natal : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris");
    const QString court = QStringLiteral("Natal");
    struct Cas {
        const char* nom;
        QString texte;
        int place;           // the room's width (pixels)
        bool elargie;        // wider than its grid
        double taille;
    };
    const Cas cas[] = {
        {"a short head: as wide as the grid", court, 1000, false, 11},
        {"a long head: widened to hold it at 8 points", natal, 1000, true, 8},
        {"a room too narrow: the room, the head wrapped at 7 points", natal, 250, true, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FrmDonne f;
        f.Tag = QStringLiteral("0");
        f.Afficher(Grille(304, 7, {c.texte, QString(), QString(), QString()}), FenetresTableau::Polices(),
                   QSize(c.place, 700));
        f.AjusterCadre(&f);
        const int grille = f.Grid1->width() + 2 * f.Grid1->x();
        EXPECT_GE(f.width(), grille);
        EXPECT_LE(f.width(), c.place);
        EXPECT_EQ(f.width() > grille, c.elargie) << f.width() << " against a grid of " << grille;
        // The logo stands above the grid, whole.
        ASSERT_TRUE(f.ImgQorLogo->isVisibleTo(&f));
        EXPECT_GE(f.Grid1->y(), f.ImgQorLogo->y() + f.ImgQorLogo->height());
        EXPECT_EQ(f.LibData[0]->font().pointSizeF(), c.taille);
        // The head's line at the font it is shown in: whole on one line unless the room is too narrow.
        const QFontMetrics m(f.LibData[0]->font());
        const int texte = m.horizontalAdvance(c.texte);
        if (c.taille >= 8) {
            EXPECT_GE(f.LibData[0]->width(), texte);
            EXPECT_LT(f.LibData[0]->height(), 2 * m.height()) << "wrapped";
            EXPECT_LE(f.LibData[0]->x() + texte, f.ImgQorLogo->x());
        } else {
            EXPECT_EQ(f.width(), c.place);
            EXPECT_GE(f.LibData[0]->height(), 2 * m.height()) << "on one line";
        }
    }
    OptionsVoisins::DefinirFichiers(114, logo114);
}

// A table taller than the room: the window takes the room's height, and its grid ends inside it
// with its scroll bars, rather than below the window's bottom edge where its last rows and its
// horizontal scroll bar could not be reached.
TEST(DispositionTableau, ATallTableEndsItsGridInsideItsWindow)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        const char* nom;
        int lignes;
        int16_t slot;
    };
    const Cas cas[] = {
        {"the first slot", 200, 0},
        {"a slot down the cascade", 200, 4},
        {"a table that fits", 5, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FrmDonne f;
        f.Tag = QString::number(c.slot);
        const int haut = c.slot * 200 / 15;
        f.Afficher(Grille(413, c.lignes, {QStringLiteral("Natal"), QString(), QString(), QString()}),
                   FenetresTableau::Polices(), QSize(1000, 600), haut);
        f.AjusterCadre(&f);
        EXPECT_LE(f.height(), 600 - haut);
        EXPECT_LE(f.Grid1->y() + f.Grid1->height(), f.height());
        if (c.lignes > 100) {
            EXPECT_NE(f.GrilleDisposee().defilement, 0);
        } else {
            EXPECT_EQ(f.GrilleDisposee().defilement, 0);
            // A table that fits keeps its grid's own height.
            EXPECT_EQ(f.Grid1->height(), Px(f.GrilleDisposee().hauteur));
        }
    }
}

} // namespace

}  // namespace essai_disposition_tableau
