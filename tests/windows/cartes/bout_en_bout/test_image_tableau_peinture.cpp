// The picture editor item (command 431) with a table window in front: the picture of the table's
// whole grid, every row however few the window shows, is written as a BMP in the temporary folder
// and handed to the desktop's program for pictures. It used to do nothing at all from a table.
#include "ProgrammeDemarre.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "shell/Dispatch.h"
#include "shell/OuvertureBureau.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QFile>
#include <QImage>
#include <QMdiSubWindow>

namespace essai_image_tableau_peinture {

namespace {

using ImageTableauPeinture = TableauxSurTheme;

TEST_F(ImageTableauPeinture, FromATableWindowTheWholeGridGoesToThePictureEditor)
{
    Commande(279);
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(f, nullptr);
    ASSERT_GE(f->Modele().rowCount(), 3) << "the natal chart has aspects";
    // The window is made small: the picture still holds every row.
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(f->parentWidget())) cadre->resize(260, 140);
    QApplication::processEvents();
    ASSERT_FALSE(FenetreCarteActive) << "the table window is the active one";

    ASSERT_TRUE(ServicesBureau::OuvrirFichier) << "the program installs the desktop opener";
    const auto installe = ServicesBureau::OuvrirFichier;
    QStringList ouverts;
    QImage recue;
    ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
        ouverts << chemin;
        recue = QImage(chemin);
        return true;
    };
    const QString chemin = DossierTemp + QStringLiteral("temp.bmp");
    QFile::remove(chemin);
    Commande(431);
    ServicesBureau::OuvrirFichier = installe;

    EXPECT_EQ(ouverts, QStringList{chemin});
    QFile bmp(chemin);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM"));
    ASSERT_FALSE(recue.isNull());
    const QImage grille = f->ImageGrille();
    EXPECT_EQ(recue.convertToFormat(QImage::Format_RGB32), grille.convertToFormat(QImage::Format_RGB32));
    // Taller than the window: every row, not the part in view.
    EXPECT_GT(recue.height(), f->Grid1->viewport()->height());
}

}  // namespace

}  // namespace essai_image_tableau_peinture
