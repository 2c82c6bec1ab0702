#pragma once
// FrmBMP, the screen picture window: a picture file shown stretched over the window, the window
// sized to 95 % of the screen's height with the picture's proportions (the lessons show their
// pictures in it). A maximised or minimised window keeps its size; only the picture follows it.
// A resize repaints the picture stretched to the new size.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class FrmBMP : public QWidget {
public:
    // The one picture window, made on first use.
    static FrmBMP* Instance();
    // The picture of the window ("" before any); its file path is kept in `Tag`.
    const QImage& Image() const { return m_image; }
    QString Tag;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    explicit FrmBMP(QWidget* parent = nullptr);
    friend bool AfficherImageEcranDans(FrmBMP&, const QString&);
    QImage m_image;
};

namespace GestionPrinter {

// The outer size of the picture window for a picture of `image` pixels on a screen
// `hauteurEcran` twips high: 95 % of the screen's height, and as wide as that height less
// 400 twips (the caption and borders) times the picture's width over its height. In twips;
// an empty size for an empty picture.
QSize TailleFenetreImage(QSize image, int hauteurEcran);

// Shows the picture file in the picture window, centred over the main window and brought to the
// front. False, with nothing shown, when the file cannot be read as a picture; a call made while
// one runs (the window's own resizing) does nothing.
bool AfficherImageEcran(const QString& fichierImage);

}  // namespace GestionPrinter
