#pragma once
// The windows of the backup and restore of the user's data: the folder dialog frmPath (the
// backup folder, or in restore mode the folder of an earlier version through its menu), the
// window FrmBackUp listing the data kinds with their sizes, and the operation that chains them,
// PO::SauvegardeRestauration. The logic is charts/SauvegardeDonnees.h.

#include "charts/SauvegardeDonnees.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeView;
class QFileSystemModel;

class frmPath : public QDialog {
public:
    // `titre` text 3339 or 3340; `propose` the proposed folder.
    frmPath(bool restauration, const QString& titre, const QString& propose, QWidget* parent = nullptr);
    // The folder accepted by OK (ending with "/").
    const QString& dossier() const { return m_choisi; }
    // Moves the folder list (and the path box) to a folder.
    void allerA(const QString& dossier);
    // The OK button's check; true when the window closes with the folder chosen.
    bool valider();
    // The earlier versions offered in the menu (their indexes).
    const QList<int>& versions() const { return m_versions; }

    QComboBox* drvDrives = nullptr;
    QTreeView* dirDirs = nullptr;
    QLineEdit* txtPath = nullptr;
    QLabel* lblPrompt = nullptr;
    QLabel* LibExplain = nullptr;
    QLabel* LibExplain2 = nullptr;
    QLabel* LibDefault = nullptr;
    QLabel* LibAide = nullptr;   // the page about backups on the maker's site (restore, French)
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

private:
    bool m_restauration;
    QString m_propose;
    QString m_choisi;
    QString m_cible;
    QList<int> m_versions;
    QFileSystemModel* m_modele = nullptr;
    bool m_evenements = false;
};

class FrmBackUp : public QDialog {
public:
    FrmBackUp(bool restauration, QWidget* parent = nullptr);
    PO::SauvegardeRestauration& operation() { return m_operation; }
    // The OK path: copies the ticked kinds; the number of files copied.
    int64_t copier(bool& fin);

    std::array<QCheckBox*, PO::kNombreTypesDonnees> ChkChoix{};
    std::array<QPushButton*, 3> CmdOP{};

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    PO::SauvegardeRestauration m_operation;
    bool m_fini = false;
};

namespace PO {

// The whole operation for command 379 (backup) or 380 (restore): the folder dialog, then the
// backup window (modeless).
void SauvegardeRestauration(int16_t commande);

}  // namespace PO
