#pragma once
// The update dialog (command 499): the program's update through its release page in the browser
// (the program goes on: a Linux program is updated by its package or installer), and, under the
// start code 967, the summer-time data's update with its progress and Cancel.

#include <QDialog>

class QGroupBox;
class QProgressBar;
class QPushButton;

class FrmOptMAJ : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptMAJ(QWidget* parent = nullptr);
    ~FrmOptMAJ() override;

    // True: the dialog drives a download and shows its progress; false: back at rest.
    void InitMajInt(bool actif);
    // The summer-time update (the second button).
    void MettreAJourEte();

    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* CadMaj = nullptr;
    QPushButton* CmdMaj[2]{};
    QPushButton* CmdOp[3]{};

    // The dialog shown now, if any (its bar steps with the chart windows' timer).
    static FrmOptMAJ* Courant();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void reject() override;

private:
    void Fermer(bool annule);
};

namespace MiseAJour {
// The program's update: the question, then the release page in the browser; when the desktop
// cannot open it, the page's address is given. The program never quits for it. True when the
// page opened.
bool TelechargerMiseAJour();
// Installs the update dialog, the reminder's update button and the update bar's hook.
void Installer();
}  // namespace MiseAJour
