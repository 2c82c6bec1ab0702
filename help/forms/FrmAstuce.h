#pragma once
// The tips window: the tip of the day (one general tip after the other, the place kept from one run
// to the next, the choice of tips at start-up) or a contextual tip (the tip that a command left
// pending, once, with a box to stop it for good). Modeless; its logic is in help/Astuces.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

class FrmAstuce : public QDialog {
public:
    // `cle` empty: the tip of the day; else the key of a contextual tip, with its text when the
    // command gave one (else the tips file's line of the key).
    FrmAstuce(const QString& cle, const QString& texte, QWidget* parent = nullptr);

    // Shows the next general tip and stores its place.
    void AfficherAstuceSuivante();

    QLabel* lblTipText = nullptr;
    QLabel* LibSavezVous = nullptr;
    QPushButton* CmdAid = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* CmdNextTip = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QCheckBox* ChkNePlusAfficher = nullptr;

    // The window open now (null when none), for the tests.
    static FrmAstuce* Ouverte();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    bool LoadTips(const QString& chemin);
    void Fermeture();

    QStringList m_lignes;
    int32_t m_index = 0;
    QString m_cle;
    bool m_ferme = false;
};

namespace FrmAstuceOuverture {
// Closes an open tips window and opens a new one, in front.
void Ouvrir(const QString& cle, const QString& texte);
}
