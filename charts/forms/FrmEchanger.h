#pragma once
// The chart exchange window, FrmEchanger: the charts of two chart files side by side, moved,
// copied, transferred whole or deleted, each change written at once; Cancel puts both files back
// as they were when the window opened. Its logic is EchangeCartes::Echange.
// The same window also shows a plain list under a caption (its first list alone, with OK): the
// atlas's towns near a point, which the new-city dialog's search asks for
// (servicesAtlas.AfficherVillesProches, installed by ChoixFenetres::Installer).

#include "charts/EchangeCartes.h"
#include "charts/ModeleChoixListe.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class FrmEchanger : public QDialog {
public:
    // False in ouvert() when the two paths name one file.
    FrmEchanger(const QString& fichier0, const QString& fichier1, QWidget* parent = nullptr);
    // The list window: the caption and the lines in LisFic(0), closed by OK; no chart file is
    // opened and the other controls are not made.
    FrmEchanger(const QString& legende, const QStringList& lignes, QWidget* parent = nullptr);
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
    bool m_liste = false;
};

namespace EchangeCartes {

// Shows the exchange window between two chart files; true when closed with OK (the changes
// kept), false after Cancel (both files put back).
bool Echanger(const QString& fichier0, const QString& fichier1);
// Shows the list window modally over the active window.
void AfficherListe(const QString& legende, const QStringList& lignes);

}  // namespace EchangeCartes
