#pragma once
// The chart window: a child of the main window's document area in which a computed chart is
// drawn. It owns three level pictures (each a kept SurfaceImage copied to the screen when it
// paints, redrawn only when the chart, the options or the size change), the three level caption
// labels and the four preview buttons. Its slot number in the window table (Tag) makes it the
// current window in every handler; activation brings back the chart state and the option set it
// was drawn with; a resize draws the chart again at the new size; closing marks its slot closed.
// The window's logic (window table, preparation and completion of a drawing, mouse, menus) lives
// in FenetresCarte.h and SourisCarte.h; this class only turns widget events into those calls.

#include "platform/SurfaceImage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

class FrmCarte;

// One level picture: shows its kept image and hands its mouse and keys to the chart window.
class ImageNiveau : public QWidget {
public:
    ImageNiveau(FrmCarte* fenetre, int index, QWidget* parent);
    SurfaceImage& Surface() { return *m_surface; }
    // Gives the kept image the widget's size in pixels (at least 1 x 1).
    void AjusterSurface();
    QString Tag;   // the chart's caption line (level 0)

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    FrmCarte* m_fenetre;
    int m_index;
    std::unique_ptr<SurfaceImage> m_surface;
};

class FrmCarte : public QWidget {
public:
    explicit FrmCarte(int16_t slot, QWidget* parent = nullptr);
    ~FrmCarte() override;

    int16_t Tag() const { return m_tag; }
    std::array<ImageNiveau*, 3> Pic{};
    std::array<QLabel*, 3> LabelData{};
    std::array<QPushButton*, 4> CmdApercu{};
    // The option set the chart was drawn with (CmdApercu(0).Tag).
    int16_t JeuOptions = 0;
    // The command whose help topic the window shows; F1 on the window or one of its pictures opens it.
    int16_t ContexteAide = 0;
    void DefinirContexteAide(int16_t commande);

    // Activation: makes this window current and brings back its chart state and option set.
    void Activer();
    // Hides the preview buttons and empties the tooltip of the current level picture.
    void MasquerApercu();
    // Places a level picture and its caption label (window units: pixels of this widget).
    void PlacerNiveau(int niveau, const QRect& image, const QRect& libelle);
    // Hides the level pictures from `nombre` on, with their caption labels.
    void MasquerNiveauxAuDela(int nombre);

    // Picture events, in the picture's pixels.
    void SourisEnfoncee(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers mod, QPointF pixels);
    void SourisDeplacee(int index, Qt::MouseButtons boutons, Qt::KeyboardModifiers mod, QPointF pixels);
    void SourisRelachee(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers mod, QPointF pixels);
    void DoubleClic(int index);
    void Clic(int index);
    void Touche(QKeyEvent* e);
    // The right button on "Suivant": the previous presentation (under start code 288 the next
    // drawing type first).
    void ApercuPrecedent();
    // Ends the place pick on the world map: the main window's menus back, the normal pointer.
    void FinMappeMonde();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ApercuClic(int bouton);
    int16_t m_tag;
};
