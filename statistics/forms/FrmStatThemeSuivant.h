#pragma once
// The window of the selected charts: after a selection into Stat.gam it shows the file read, the
// charts examined, the description of the selection and the number selected, and lets the user
// page through the selected charts in the current chart window ("next" and "previous" move by
// position in Stat.gam while the window is open), list Stat.gam in a table window, or close it.
//
// While it is open the chart commands "next chart" and "previous chart" walk Stat.gam by position
// (charts/EtatCartes.h: ModeStatistique, PositionStatistique), from the chart last shown, whether
// its buttons or the menus moved; its position label follows. Closing it gives them their own
// chart files back.

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace GENSTT {
struct ResultatSelection;
}

class FrmStatThemeSuivant : public QWidget {
    Q_OBJECT

public:
    explicit FrmStatThemeSuivant(QWidget* parent = nullptr);
    ~FrmStatThemeSuivant() override;

    QLabel* File = nullptr;
    QLabel* Num = nullptr;
    QLabel* Theme = nullptr;
    QLabel* Sel = nullptr;
    QLabel* Nbr = nullptr;
    std::array<QPushButton*, 2> CmdNxt{};
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdStatGam = nullptr;

    // The result of a selection from `source`: the labels of the end of the run.
    void MontrerResultat(const QString& source, const GENSTT::ResultatSelection& r);
    // The position shown (the rank in Stat.gam of the chart shown, 0 before the first).
    int Position() const;

    // The window of the program (one at most), made when asked.
    static FrmStatThemeSuivant* Instance(bool creer);

protected:
    // Closed (its Cancel, the run's end, the program): the chart commands get their own chart
    // files back at once, not when the window is deleted later.
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool m_place = false;   // placed beside the main window at its first showing
    QTimer* m_suivi = nullptr;   // while shown: label Nbr follows the position the menus move
    void SuivrePosition();
    void Naviguer(int sens);
    void ListerStatGam();
};
