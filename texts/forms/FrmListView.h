#pragma once
// The ordered list editor (start code 210, text families 1, 2 and 5): the paragraph keys of the
// text just made, one checked row each, that the user unchecks, moves (by number or with the
// arrows), deletes or inserts; OK rebuilds the document from the checked rows in list order and
// shows the text again. The rules are texts/ListeOrdonnee.h; one window at a time, modeless,
// beside the text window.

#include "texts/ListeOrdonnee.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

class FrmListView : public QDialog {
    Q_OBJECT
public:
    explicit FrmListView(QWidget* parent = nullptr);

    // Fills the window with section 0 of the document and shows it (created when none is open).
    static FrmListView* Afficher(const QString& titre, int16_t genre, bool entete);
    static FrmListView* Courante();

    ListeOrdonnee::Modele& Modele() { return m_modele; }
    // Shows the rows of the model again.
    void Actualiser();

    QTreeWidget* ListView1;
    QLabel* EtiTitre;
    QLabel* EtiOrdre;
    QLineEdit* TxOrdre;
    QPushButton* CmdOkOrdre;
    QScrollBar* VScroll1;
    QPushButton* CmdSup;
    QPushButton* CmdAdd;
    std::array<QPushButton*, 3> CmdOP{};

    void Valider();   // OK: the text rebuilt from the checked rows

    // The text command whose document the window was last filled with: the page its Help button
    // opens.
    int16_t Commande() const { return m_commande; }

signals:
    // The Help button pressed (with the right button: the help in its other format).
    void AideDemandee(bool autreFormat);

private:
    void Deplacer(int t);
    void Choisir(QTreeWidgetItem* item);
    ListeOrdonnee::Modele m_modele;
    bool m_remise = false;
    int16_t m_commande = 0;
};
