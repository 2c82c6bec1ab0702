#pragma once
// The verification dialog of the statistics (command 266 "Statistiques - Vérifications..."): how
// the distribution of a chart file is to be checked against a reference. Four option buttons:
// the relative frequency table stepped from the natal date to the date of level 2 (mode 1), the
// random slide of the charts' dates and places (mode 2), the fixed slide of the date by the tools
// palette's time step (mode 3) and, under start code 179 only, the fixed slide of the hour over a
// number of charts (mode 4). OK and the window's close box take the selected mode into
// ModeVerificationStat (none selected: it stays 0 and the caller stops); Cancel and Escape take
// nothing and set DialogueAnnule.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class FrmStatVerif : public QDialog {
    Q_OBJECT

public:
    explicit FrmStatVerif(QWidget* parent = nullptr);

    // ChxVerif[0] mode 1, [1] mode 2, [2] mode 3, [3] mode 4 (start code 179 only).
    std::array<QRadioButton*, 4> ChxVerif{};
    QLabel* LibDat = nullptr;   // the two dates of the palette's first two chart lines
    QLabel* Lib1 = nullptr;     // the palette's time advance
    QPushButton* CmdAid = nullptr;
    QPushButton* cmdCan = nullptr;
    QPushButton* cmdOK = nullptr;

    void accept() override;
    void reject() override;

    // Shows the dialog modally; the chosen mode (1 to 4), or 0 when cancelled or none chosen.
    static int16_t Choisir();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Fermer(bool annule);
    bool m_ferme = false;
};
