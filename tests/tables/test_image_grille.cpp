// The picture of a table window's grid (the grid menu's picture copy and the Copy command put it
// on the clipboard): each cell with the back colour the window shows it in. The house-to-house
// aspect grid's cells from row and column 3 on are coloured blocks, white text on dark grey
// #666666 (a text) or on light grey (blank); a cell clicked in another table highlights its equal
// cells, drawn in the cell's colour with white text. Without their back colour the blocks' and the
// highlighted cells' white texts vanished on the picture's white.
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_image_grille {

namespace {

class ImageGrille : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_couleurs = OptCouleur[278];
        OptCouleur[278] = 1;   // "cells in their colours"
    }
    void TearDown() override
    {
        FenetresTableau::FermerTout();
        QApplication::processEvents();
        OptCouleur[278] = m_couleurs;
    }
    int32_t m_couleurs = 0;
};

// A table of `commande` whose cells are `textes` (row 0 the header), each in `couleur`.
GrilleTableau Table(int16_t commande, const std::vector<std::vector<QString>>& textes, int32_t couleur)
{
    GrilleTableau g;
    g.titre = QStringLiteral("Grille");
    g.commande = commande;
    g.codes.assign(textes.front().size(), 59);
    g.alignements.assign(textes.front().size(), 0);
    for (const auto& ligne : textes) {
        std::vector<CelluleGrille> cellules;
        for (const QString& t : ligne) {
            CelluleGrille c;
            c.texte = t;
            c.couleur = couleur;
            cellules.push_back(c);
        }
        g.lignes.push_back(cellules);
    }
    return g;
}

// Where grid cell (ligne, colonne) stands on the picture (row 0 the header), as ImageGrille lays
// the cells out: the visible columns side by side, the header, then one row height per row.
QRect RectCellule(const FrmDonne& f, int ligne, int colonne)
{
    int x = 0;
    for (int c = 0; c < colonne; ++c)
        if (!f.Grid1->isColumnHidden(c)) x += f.Grid1->columnWidth(c);
    const int h = f.Grid1->verticalHeader()->defaultSectionSize();
    const int entete = std::max(f.Grid1->horizontalHeader()->height(), h);
    return QRect(x, ligne == 0 ? 0 : entete + (ligne - 1) * h, f.Grid1->columnWidth(colonne), ligne == 0 ? entete : h);
}

// The share of the cell's inside (its frame left out) painted in `couleur`, and whether some
// pixel of it is light (white text, antialiased, over a dark back colour).
struct Lecture {
    double part = 0;
    bool blanc = false;
};

Lecture Lire(const QImage& image, const QRect& r, QRgb couleur)
{
    Lecture l;
    int n = 0, egaux = 0;
    for (int y = r.top() + 1; y < r.bottom() - 1; ++y)
        for (int x = r.left() + 1; x < r.right() - 1; ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            ++n;
            if (p == (couleur & 0xFFFFFF)) ++egaux;
            if (qGray(p) > 170) l.blanc = true;
        }
    l.part = n > 0 ? double(egaux) / n : 0;
    return l;
}

TEST_F(ImageGrille, TheHouseToHouseBlocksKeepTheirBackColourOnThePicture)
{
    const QString x = QStringLiteral("XX");
    FrmDonne* f = FenetresTableau::Montrer(Table(599, {{"H", "1", "2", "3", "4"},
                                                       {"1", x, x, x, x},
                                                       {"2", x, x, x, x},
                                                       {"3", x, x, x, " "},
                                                       {"4", x, x, x, x}},
                                                 0));
    ASSERT_NE(f, nullptr);
    const QImage image = f->ImageGrille().convertToFormat(QImage::Format_RGB32);
    const QColor fondClair = f->Modele().data(f->Modele().index(2, 4), Qt::BackgroundRole).value<QColor>();
    ASSERT_TRUE(fondClair.isValid());
    struct Cas {
        int ligne, colonne;
        QRgb fond;        // the back colour the cell must show
        bool texteBlanc;  // white text drawn over it
    };
    const Cas cas[] = {
        {3, 3, qRgb(0x66, 0x66, 0x66), true},   // a block with a text: white on dark grey
        {4, 4, qRgb(0x66, 0x66, 0x66), true},
        {3, 4, fondClair.rgb(), false},          // a blank block: light grey
        {2, 3, qRgb(255, 255, 255), false},      // row 2 is written as any cell: no block
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "cell " << c.ligne << "," << c.colonne);
        const Lecture l = Lire(image, RectCellule(*f, c.ligne, c.colonne), c.fond);
        EXPECT_GT(l.part, 0.6);
        if (c.texteBlanc) { EXPECT_TRUE(l.blanc); }
    }
}

TEST_F(ImageGrille, HighlightedCellsAreDrawnInTheirColourOnThePicture)
{
    const int32_t bleu = 0xC00000;   // &HBBGGRR: a dark blue
    FrmDonne* f = FenetresTableau::Montrer(
        Table(61, {{"Point", "Sign"}, {"Sun", "Leo"}, {"Moon", "Leo"}, {"Mars", "Aries"}}, bleu));
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::processEvents();
    // The user clicks "Leo" on the first row: both "Leo" cells are highlighted.
    const QModelIndex leo = f->Modele().index(0, 1);
    QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(leo).center());
    QApplication::processEvents();
    ASSERT_EQ(f->Modele().data(f->Modele().index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    const QImage image = f->ImageGrille().convertToFormat(QImage::Format_RGB32);
    const QRgb bleuRgb = qRgb(0x00, 0x00, 0xC0);
    for (int ligne : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "row " << ligne);
        const Lecture l = Lire(image, RectCellule(*f, ligne, 1), bleuRgb);
        EXPECT_GT(l.part, 0.6);
        EXPECT_TRUE(l.blanc);
    }
    // "Aries" is not highlighted: blue text on the picture's white.
    EXPECT_LT(Lire(image, RectCellule(*f, 3, 1), bleuRgb).part, 0.3);
}

}  // namespace

}  // namespace essai_image_grille
