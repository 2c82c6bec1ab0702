#pragma once
// The enlarged chart window: the chart of the current chart window alone, maximised (a child of
// the main window's MDI area, or a top-level window when there is none). Its picture `Pic` is the
// drawing surface of output mode -1 (Surfaces.agrandie) while the window exists; its button
// `CmdOk` ("OK, retour"), a double click on the picture and closing the window all return to the
// chart window. One window at a time (the default instance).
//
// What the return and the mouse do belongs to the command layer and the chart windows: they
// install ServicesFulCarte.

#include "platform/SurfaceImage.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QMdiSubWindow;
class QPushButton;

struct ServicesFulCarte {
    // Opens the enlarged view of the current chart (CommandeCourante): for the chart windows'
    // double click and the chart bars. Installed by the command layer. Default: nothing.
    std::function<void()> AfficherPleinEcran;
    // Draws the chart of the enlarged view again on its picture, once the window has a new size.
    // `derriere`: another window of the area stands in front of the view; the drawing leaves the
    // output and the command of that window as they were. Installed by the command layer.
    // Default: nothing (the picture keeps the drawing it had).
    std::function<void(bool derriere)> Redessiner;
    // The return to the chart window (display record read back, output mode 0). Default: the
    // output mode is set back to 0.
    std::function<void()> Retour;
    // Mouse down (0), move (1) and up (2) on the picture, as on a chart window's picture 0:
    // button, shift state, x and y in the picture's scale. Default: nothing.
    std::function<void(int16_t evenement, int16_t bouton, int16_t maj, float x, float y)> Souris;
};
inline ServicesFulCarte ServicesVueAgrandie;

// The picture of the enlarged window: shows its image surface and hands on the mouse.
class ImageAgrandie : public QWidget {
    Q_OBJECT
public:
    explicit ImageAgrandie(QWidget* parent);
    SurfaceImage& Surface() { return *m_surface; }

signals:
    void DoubleClic();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Souris(int16_t evenement, QMouseEvent* e);
    std::unique_ptr<SurfaceImage> m_surface;
};

class FulCarte : public QWidget {
    Q_OBJECT
public:
    // The default instance, created (and loaded) on first use; Existante() does not create it.
    static FulCarte* Instance();
    static FulCarte* Existante();
    ~FulCarte() override;

    // Load: maximised, caption "Agrandir (zoom)", the picture over the whole window with a user
    // scale 1000 x 1000, the return button placed.
    void Charger();
    // Shown, maximised, in front; hidden (the return's first step).
    void Montrer();
    void Cacher();
    // Where the return button goes in a window of the given size (all in twips): 700 from the
    // right edge, in a strip of its own along the bottom (the picture ends above it, so that the
    // button hides nothing of the chart).
    static QPoint PositionBouton(int largeurForme, int hauteurForme);
    static constexpr int kLargeurBouton = 1850;
    static constexpr int kHauteurBouton = 450;
    static constexpr int kMargeBouton = 90;

    bool EstMaximisee() const;
    // Another window of the document area is the current one, in front of the view.
    bool EstDerriere() const;
    ImageAgrandie* Pic;
    QPushButton* CmdOk;
    // The command of the chart shown (the current command when the view was opened).
    int16_t Commande = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    explicit FulCarte(QWidget* parent = nullptr);
    void Retour();
    void PlacerBouton();
    QWidget* Cadre() const;
    QMdiSubWindow* m_sous = nullptr;
    bool m_retourEnCours = false;
    // The chart has been drawn in the window shown: a new size draws it again (once the sizes
    // of a resize have settled).
    bool m_montree = false;
    QTimer* m_redessin = nullptr;
    // A redraw from Montrer is under way.
    bool m_redessinMontrer = false;
    // A redraw of the view behind another window is under way: it is not brought to the front.
    bool m_redessinDerriere = false;
    // The area's option of maximising the window activated after a maximised one, as it was
    // before the view was shown (given back when it is hidden).
    std::optional<bool> m_optionZone;
    void RendreOptionZone();
};
