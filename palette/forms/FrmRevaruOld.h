#pragma once
// The older tools palette: the natal and level-2 lines at the top with the field scroll bar, a
// tab strip of the letters T (time), P (positions and lists) and A (aspects and tables) over the
// frames of the buttons laid out by palette group, the indicator and the Options and layout
// buttons. It shows the same model as the tabbed palette.

#include <QWidget>
#include <array>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;

class FrmRevaruOld : public QWidget {
    Q_OBJECT
public:
    explicit FrmRevaruOld(QWidget* parent = nullptr);

    void ConstruirePalette();
    void ActiverBoutonsPalette();
    // The frames of the time advance, of the positions and lists and of the aspects follow the
    // window last made active (genre 0 a chart, 1 a table, -1 none): enabled while a chart is shown.
    void ActiverCadresPalette(int16_t genre);
    void AfficherModele();
    void AfficherIndicateur(const QString& texte);
    // Selects a tab by its page number (1 T, 2 P, 3 A) when its letter is shown.
    void SelectionnerOnglet(int page);
    // Tool tips of the buttons by the technique names (all when 0, else that command's).
    void MajInfoBullesPalette(int16_t seulement = 0);

    QWidget* PicTU = nullptr;
    std::array<QLabel*, 22> LibDat{};
    std::array<QLabel*, 4> LibNSEW{};
    QScrollBar* ScrollLibDat = nullptr;
    // The previous (left arrow) and next (right arrow) chart of the level's chart file.
    QScrollBar* ScrollThemeSuiv = nullptr;
    QLabel* LibThemeSuiv = nullptr;
    // The browsing bars of the aspects (0), of the points (1) and of the aspect pairs of the
    // levels (2, start code 301) with their labels.
    std::array<QScrollBar*, 3> ScrollAsp{};
    std::array<QLabel*, 3> LibScrollAsp{};
    // The level selector of the lists' aspect slot (start code 160).
    QPushButton* Cmd123 = nullptr;
    QTabBar* PicTab = nullptr;
    QStackedWidget* Pages = nullptr;
    std::array<QPushButton*, 66> ButO{};
    std::array<int16_t, 66> CommandeBouton{};
    QCheckBox* ChkAvceTps = nullptr;
    QLineEdit* TxtAvceTps = nullptr;
    QLabel* LabAvceTps = nullptr;
    QLabel* LibIndic = nullptr;
    QPushButton* CmdOptions = nullptr;
    QPushButton* CmdChgeOutil = nullptr;
    std::map<int16_t, QGroupBox*> Cadres;   // by palette group

signals:
    // The layout switch asked (the installer shows the other layout).
    void ChangementDemande();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(class QKeyEvent* e) override;

private:
    void DefilerChamp(int valeur);
    void DefilerThemeSuivant(int valeur);
    void DefilerAspects(int index, int valeur);
    QString m_lettres;
    bool m_cadresActifs = true;
};
