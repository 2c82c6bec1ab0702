#pragma once
// The page viewer of the ephemerides: the page drawn on a picture (SurfaceImage) shown in a
// scrolled area, with the previous and next month (user ephemeris) or page (table of houses), the
// printing of the page on show and Home/End scrolling. The months stop at the ends of the ephemeris
// files' years; the pages of a table of houses wrap. Opened by the dialog EpGenererEph.
//
// The window of the user ephemeris takes the screen's free area; for a table of houses it is about
// square (as wide as the screen is high). The monthly page with its aspectarian is drawn as wide as the window and
// scrolled downwards ("Début Page" and "Fin Page" go to its top and its end); a table page or a
// page of a table of houses is drawn whole within the window. On the screen the lines of a page
// take the window's measure (OutilsPage's pen unit).

#include "ephemeris/PagesEphemerides.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class SurfaceImage;

class EpPageEph : public QWidget {
    Q_OBJECT
public:
    explicit EpPageEph(QWidget* parent = nullptr);
    ~EpPageEph() override;

    // Shows a month of the user ephemeris (computed and drawn here).
    void MontrerMois(int annee, int mois);
    // Shows a page of a table of houses.
    void MontrerTable(const EpGenTable::Table& table, int page);
    // A table of houses on the screen: the window, unless maximised or minimised, as wide as the
    // screen is high and nine tenths as high, centred on the screen.
    void DimensionnerPourTable();
    // A month or a table page of the user ephemeris on the screen: the window back in its normal
    // state and over the screen's whole free area, from its top left corner.
    void DimensionnerPourEphemerides();

    void Suivant();
    void Precedent();
    // Prints the month or page on show on a paged device (a QPrinter or a QPdfWriter).
    bool ImprimerSur(class QPagedPaintDevice& peripherique);

    int Annee() const { return m_annee; }
    int Mois() const { return m_mois; }
    int Page() const { return m_page; }
    const QImage& Image() const;

    QPushButton* CmdBak = nullptr;
    QPushButton* CmdNext = nullptr;
    QPushButton* CmdImp = nullptr;
    QPushButton* CmdFin = nullptr;
    QPushButton* CmdHome = nullptr;
    QPushButton* CmdEnd = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Redessiner();
    // The page scrolled downwards (the monthly page) rather than drawn whole.
    bool PageDefilee() const;
    // The picture's size for the window's present size.
    QSize TaillePage() const;
    void Imprimer();
    // The screen's free area (the title bar and the task bar left out).
    QRect ZoneEcran() const;
    // The window `taille` large (within the free area), centred across it, 1/partAuDessus of the
    // height left over above it.
    void Placer(QSize taille, int partAuDessus);

    std::unique_ptr<SurfaceImage> m_surface;
    QScrollArea* m_defilement = nullptr;
    QLabel* Pic = nullptr;
    bool m_ephemerides = true;
    // A page being drawn: the aspectarian's search lets the events through while it runs, and a
    // resize then must not draw the page again over the surface in use.
    bool m_enDessin = false;
    int m_annee = 2000, m_mois = 1, m_page = 1;
    EpGenTable::Table m_table;
};
