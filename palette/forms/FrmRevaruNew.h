#pragma once
// The tabbed tools palette: three pages (the chart lines, the buttons on the chart with the time
// advance and the derived-chart frame, the lists and tables), the Refresh button, the chart
// indicator, the Options and layout-switch buttons. Its labels show the palette's model
// (palette/EtatPalette.h); its handlers call the palette's logic.

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTimer;

class FrmRevaruNew : public QWidget {
    Q_OBJECT
public:
    explicit FrmRevaruNew(QWidget* parent = nullptr);

    // Captions, tags and visibility of the buttons from the command table, then the page flow.
    void ConstruirePalette();
    // Every button enabled by the availability rules.
    void ActiverBoutonsPalette();
    // The labels of the chart lines and of the time advance from the model.
    void AfficherModele();
    // The page of a tab (1..3).
    void SelectionnerOnglet(int page);
    // The colour style of a page clicked (its icon): the next style, kept in the options.
    void ChangerStyle(int page);
    // The three pages coloured again by their styles (after the options or colours changed).
    void RedessinerPalette();
    // Derived-chart frame for the mode of file-settings slot 82.
    void InitCadreCartesDivisionnelles();
    void CliquerBoutonDC(int index);
    // The day, month and year labels of each line in the user's date order.
    void DisposerChampsDate();
    // Shift-click on Options: the file settings reset after the user's OK (kept as a .Bak), then
    // the program ends.
    void ReinitialiserReglages();
    // The indicator label of the current chart.
    void AfficherIndicateur(const QString& texte);
    // Tool tips of the buttons by the technique names (all when 0, else only that command's), of
    // the unit buttons and of the next and previous chart buttons.
    void MajInfoBullesPalette(int16_t seulement = 0);
    // The captions and tips of the point and aspect browsing buttons and their labels.
    void MajBoutonsAspectsPalette();

    // The controls, by their names.
    QTabBar* Tab1 = nullptr;
    // The rows that show the three tabs, one above the other.
    std::array<class QToolButton*, 3> RangsOnglets{};
    std::array<QWidget*, 4> CadTab{};
    QLabel* LibIndic = nullptr;
    QLabel* LibReaf = nullptr;
    QPushButton* CmdReaff = nullptr;
    QPushButton* CmdOptions = nullptr;
    QPushButton* CmdChgeOutil = nullptr;
    QLabel* LabTU = nullptr;
    // Page 1's explanation, below its last row of buttons.
    QLabel* LibExplain = nullptr;
    std::array<QLabel*, 3> LibDatTit{};
    std::array<QLabel*, 33> LibDat{};
    std::array<QLabel*, 6> LibNSEW{};
    std::array<QLabel*, 12> LabO{};
    std::array<QPushButton*, 87> ButO{};
    std::array<int16_t, 87> CommandeBouton{};
    std::array<int16_t, 87> GroupeBouton{};
    QGroupBox* FramT0 = nullptr;
    std::array<QPushButton*, 5> CmdJMA{};
    QCheckBox* ChkAvceTps = nullptr;
    QLineEdit* TxtAvceTps = nullptr;
    QLabel* LabAvceTps = nullptr;
    QGroupBox* CadDC = nullptr;
    std::array<QPushButton*, 21> ButDC{};
    // The browsing frames of page 2: the aspect pairs (start code 301), the aspects, the points,
    // and the previous and next chart of the level's chart file.
    QGroupBox* CadThemeSuiv = nullptr;
    QGroupBox* CadAspTous = nullptr;
    QLabel* LibAspTous = nullptr;
    QGroupBox* CadAspAsp = nullptr;
    QLabel* LibAspAsp = nullptr;
    QGroupBox* CadAspPla = nullptr;
    QLabel* LibAspPla = nullptr;
    // Page 3's section labels ("--- Aspects ---") and the two aspect-slot selectors of start code 160.
    std::vector<QLabel*> Lib;
    std::array<QPushButton*, 2> Cmd123{};
    std::array<QPushButton*, 4> ImgLogo{};

signals:
    // The layout switch asked (the installer shows the other layout).
    void ChangementDemande();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // The palette's keys go to the program's key handler, as on a chart window.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Colorer(int page);
    void ClicChamp(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers modifs);
    void SaisirChamp(int index);
    void Rafraichir();
    // The Refresh button: command 127, then the palette refreshed.
    void Reafficher();
    // The controls below the pages placed for a window height H (twips): Options and the layout
    // switch at H - 750, the indicator above them, the refresh label and button above it; the
    // pages reach down to the refresh label.
    void DisposerFenetre(int hauteur);
    // The lowest bottom of the controls of a page (twips).
    int BasPage(int page) const;
    // The titles of page 2's frames fitted to their width (a smaller face, else cut with the whole
    // title in the tool tip); the frames' controls keep the page's font.
    void AjusterTitresCadres();
    QTimer* m_animation = nullptr;
};

// A palette button's caption (its "legende" property) fitted to its width and kept legible: the
// page's font, then a condensed face, then smaller down to 8 points; what still does not fit is
// cut with an ellipsis, and the tool tip then begins with the whole caption.
void AjusterLegendePalette(QPushButton* bouton);
// The tool tip of a button whose caption AjusterLegendePalette cut: the whole caption, then the
// tip, on two lines; any other button's tip as it is.
QString BulleLegendeCoupee(const QPushButton* bouton, const QString& bulle);
