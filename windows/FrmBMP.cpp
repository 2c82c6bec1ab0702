/*
 * Shows a picture file stretched over one shared top-level window sized from the screen.
 * AfficherImageEcran blocks nested calls, then hands the window to AfficherImageEcranDans, which
 * decodes the file, stores the image and sizes the window with TailleFenetreImage. Sizes are
 * worked out in twips and turned into pixels just before the resize. Painting only stretches the
 * stored image.
 */
#include "windows/FrmBMP.h"

#include "drawing/Curseurs.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/forms/AideDialoguesForms.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

int TwipsPixel()
{
    // 15 twips per pixel (96 dpi) serves while the shared value is not set, which also keeps the
    // divisions by this result away from zero.
    return TwipsParPixelX > 0 ? TwipsParPixelX : 15;
}

}  // namespace

FrmBMP::FrmBMP(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmBMP"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FrmBMP* FrmBMP::Instance()
{
    // The window is not set to be deleted on close, so closing it only hides it and this pointer
    // stays valid.
    static FrmBMP* fenetre = nullptr;
    if (fenetre == nullptr) fenetre = new FrmBMP;
    return fenetre;
}

void FrmBMP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt does not erase the background of an opaque-paint widget, so the fill must cover it; it
    // also shows through transparent pictures.
    p.fillRect(rect(), palette().window());
    if (!m_image.isNull()) p.drawImage(rect(), m_image);
}

bool AfficherImageEcranDans(FrmBMP& f, const QString& fichier)
{
    QImageReader lecteur(fichier);
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    // Leaving here keeps the former picture and Tag when decoding fails.
    if (image.isNull()) return false;
    f.m_image = image;
    f.Tag = fichier;
    // Shown first, so that its frame (caption and borders) is known.
    if (!f.isVisible()) f.show();
    // A window in its normal state takes the picture's proportions; a maximised one keeps its size.
    if (!(f.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const QScreen* ecran = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
        const int hauteurEcran = ecran ? ecran->availableGeometry().height() * TwipsPixel() : 0;
        const QSize t = GestionPrinter::TailleFenetreImage(image.size(), hauteurEcran);
        if (t.isValid()) {
            // The window's frame (caption and borders) is outside its inside.
            const QSize cadre = f.frameGeometry().size() - f.geometry().size();
            const QSize dedans(
                std::max(1, static_cast<int>(std::lround(double(t.width()) / TwipsPixel())) - cadre.width()),
                std::max(1, static_cast<int>(std::lround(double(t.height()) / TwipsPixel())) - cadre.height()));
            f.resize(dedans);
        }
    }
    f.update();
    return true;
}

namespace GestionPrinter {

QSize TailleFenetreImage(QSize image, int hauteurEcran)
{
    if (image.width() <= 0 || image.height() <= 0 || hauteurEcran <= 0) return {};
    const double hauteur = 0.95 * hauteurEcran;
    // An 800 x 600 picture on a screen 16200 twips high gives a height of 15390 and a width of
    // 14990 x 800 / 600 = 19987, or 1332 x 1026 pixels at 15 twips each.
    const double largeur = (hauteur - 400.0) * image.width() / image.height();
    return {static_cast<int>(std::lround(std::max(largeur, 1.0))), static_cast<int>(std::lround(hauteur))};
}

bool AfficherImageEcran(const QString& fichierImage)
{
    static bool enCours = false;
    if (enCours) return true;
    enCours = true;
    Visual::SetPointeurSouris(11);
    FrmBMP& f = *FrmBMP::Instance();
    const bool lue = AfficherImageEcranDans(f, fichierImage);
    if (lue) {
        GestionOptionsFenetres::CentrerDialogue(&f);
        f.raise();
        f.activateWindow();
    }
    Visual::SetPointeurSouris(0);
    enCours = false;
    return lue;
}

}  // namespace GestionPrinter
