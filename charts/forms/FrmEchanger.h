#pragma once
// The chart exchange window, FrmEchanger: the charts of two chart files side by side, moved,
// copied, transferred whole or deleted, each change written at once; Cancel puts both files back
// as they were when the window opened. Its logic is EchangeCartes::Echange.

#include "charts/EchangeCartes.h"
#include "charts/ModeleChoixListe.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class FrmEchanger : public QDialog {
public:
    // False in ouvert() when the two paths name one file.
    FrmEchanger(const QString& fichier0, const QString& fichier1, QWidget* parent = nullptr);
    bool ouvert() const { return m_ouvert; }
    EchangeCartes::Echange& echange() { return m_echange; }
    // The rows selected in list k.
    QList<int> selection(int cote) const;
    void transferer(EchangeCartes::Mode mode);
    // Asks (text 1585, No by default) and deletes the selected charts of the side that has a
    // current entry.
    void supprimer();

    QListWidget* LisFic[2] = {nullptr, nullptr};
    QPushButton* Cmd0To1 = nullptr;
    QPushButton* Cmd1To0 = nullptr;
    QPushButton* CmdCopier0To1 = nullptr;
    QPushButton* CmdCopier1To0 = nullptr;
    QPushButton* CmdTout0To1 = nullptr;
    QPushButton* CmdTout1To0 = nullptr;
    QPushButton* CmdSup = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;

protected:
    void reject() override;

private:
    void remplir(int cote);
    void clic(int cote);
    void desactiver();
    S0A::CommandeChoixOuvert m_commande;
    EchangeCartes::Echange m_echange;
    bool m_ouvert = false;
};

namespace EchangeCartes {

// Shows the exchange window between two chart files; true when closed with OK (the changes
// kept), false after Cancel (both files put back).
bool Echanger(const QString& fichier0, const QString& fichier1);

}  // namespace EchangeCartes
