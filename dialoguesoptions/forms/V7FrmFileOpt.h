#pragma once
// The option files dialog (copy 387, delete 388) over dialoguesoptions/FichiersOptions.h: one
// option button a file (ChxNamFilOpt), CmdOP(0) copies or deletes the chosen file, CmdOP(1)
// cancels, CmdOP(2) shows the help. Installed as the options store's DialogueFichierOptions.

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollArea;

class V7FrmFileOpt : public QDialog {
    Q_OBJECT

public:
    // legende: the caption; tag: text 3398 "Copier" or 2080 "Supprimer".
    V7FrmFileOpt(const QString& legende, const QString& tag, QWidget* parent = nullptr);

    QGroupBox* CadNamOpt = nullptr;
    std::vector<QRadioButton*> ChxNamFilOpt;
    QScrollArea* Defilement = nullptr;   // the list of files, scrolled when long
    std::array<QPushButton*, 3> CmdOP{};

    static void Installer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Confirmer();
    bool m_suppression;
    QString m_courant;
    bool m_ferme = false;
};
