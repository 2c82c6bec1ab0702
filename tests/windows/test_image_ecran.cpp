// The screen picture window: its size from the picture's proportions and the screen's height, the
// picture shown stretched, a maximised window left at its size, a file that is no picture refused.
#include "windows/FrmBMP.h"

#include "options/GestionOptionsNomsVoisins.h"
#include "windows/AjustementEcran.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace essai_image_ecran {

QString EcrireImage(const QTemporaryDir& dossier, const QString& nom, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString chemin = dossier.filePath(nom);
    return image.save(chemin, "PNG") ? chemin : QString();
}

TEST(ImageEcran, TheWindowTakesThePictureProportionsAt95PercentOfTheScreen)
{
    // Twips: a screen of 800 pixels at 15 twips each. A square picture gives a window whose width
    // is its height less 400 twips (caption and borders).
    struct Cas {
        QSize image;
        int hauteurEcran;
        QSize attendue;
    };
    const Cas cas[] = {
        {{300, 300}, 12000, {11000, 11400}},
        {{400, 300}, 12000, {14667, 11400}},   // (11400 - 400) x 4 / 3
        {{300, 600}, 15000, {6925, 14250}},    // (14250 - 400) / 2
        {{0, 300}, 12000, {}},
        {{300, 300}, 0, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GestionPrinter::TailleFenetreImage(c.image, c.hauteurEcran), c.attendue)
            << c.image.width() << "x" << c.image.height();
}

// The outer size of the picture window in twips, and whether the picture covers its whole inside.
QSize TailleExterieure(const FrmBMP& f)
{
    const QSize cadre = f.frameGeometry().size() - f.geometry().size();
    return (f.size() + cadre) * TwipsParPixelX;
}

bool ImageSurToutLInterieur(FrmBMP& f)
{
    const QImage vue = f.grab().toImage();
    return vue.pixelColor(1, 1) == QColor(Qt::darkBlue) &&
           vue.pixelColor(vue.width() - 2, vue.height() - 2) == QColor(Qt::darkBlue);
}

TEST(ImageEcran, APictureFileIsShownStretchedAndAMaximisedWindowKeepsItsSize)
{
    // Under the screen rule of the program (the main window installs it for every window): a
    // picture window that would be wider than the screen is cut to the screen's width, and still
    // shows the picture, not an empty scroll area.
    AjustementEcran::Installer();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString large = EcrireImage(dossier, QStringLiteral("large.png"), {400, 200});
    const QString carree = EcrireImage(dossier, QStringLiteral("carree.png"), {100, 100});
    ASSERT_FALSE(large.isEmpty());
    ASSERT_FALSE(carree.isEmpty());

    ASSERT_TRUE(GestionPrinter::AfficherImageEcran(large));
    FrmBMP* f = FrmBMP::Instance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Tag, large);
    EXPECT_EQ(f->Image().size(), QSize(400, 200));
    const QRect ecran = f->screen()->availableGeometry();
    const int hauteurEcran = ecran.height() * TwipsParPixelX;
    const QSize voulue = GestionPrinter::TailleFenetreImage({400, 200}, hauteurEcran);
    const int largeurEcran = ecran.width() * TwipsParPixelX;
    EXPECT_NEAR(TailleExterieure(*f).width(), std::min(voulue.width(), largeurEcran), 2 * TwipsParPixelX);
    EXPECT_NEAR(TailleExterieure(*f).height(), voulue.height(), 2 * TwipsParPixelX);
    EXPECT_TRUE(f->findChildren<QWidget*>().isEmpty()) << "no scroll area over the picture";
    // The picture covers the whole inside.
    EXPECT_TRUE(ImageSurToutLInterieur(*f));

    // A square picture on the same screen: the window takes its proportions.
    ASSERT_TRUE(GestionPrinter::AfficherImageEcran(carree));
    const QSize carreeVoulue = GestionPrinter::TailleFenetreImage({100, 100}, hauteurEcran);
    ASSERT_LE(carreeVoulue.width(), largeurEcran);
    EXPECT_NEAR(TailleExterieure(*f).width(), carreeVoulue.width(), 2 * TwipsParPixelX);
    EXPECT_NEAR(TailleExterieure(*f).height(), carreeVoulue.height(), 2 * TwipsParPixelX);
    EXPECT_TRUE(ImageSurToutLInterieur(*f));

    // Maximised: the next picture keeps the window's size.
    f->showMaximized();
    QApplication::processEvents();
    const QSize maximisee = f->size();
    ASSERT_TRUE(GestionPrinter::AfficherImageEcran(large));
    EXPECT_EQ(f->size(), maximisee);
    EXPECT_EQ(f->Tag, large);
    f->showNormal();
    f->hide();
}

TEST(ImageEcran, AFileThatIsNoPictureShowsNothing)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    FrmBMP::Instance()->hide();
    const QString avant = FrmBMP::Instance()->Tag;
    EXPECT_FALSE(GestionPrinter::AfficherImageEcran(dossier.filePath(QStringLiteral("absent.png"))));
    QFile texte(dossier.filePath(QStringLiteral("texte.png")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    EXPECT_FALSE(GestionPrinter::AfficherImageEcran(texte.fileName()));
    EXPECT_FALSE(FrmBMP::Instance()->isVisible());
    EXPECT_EQ(FrmBMP::Instance()->Tag, avant);
}

}  // namespace essai_image_ecran
