#pragma once
// The personal strengths method dialog (FrmForces) and the grid of one of its tables
// (FrmGrille): the windows over dialoguesoptions/GrilleForces.h. FrmForces holds the six rows
// ChkFor(0..5) and CmdGrille(0..5) and writes ForcesU.dat on OK (and on its close box); FrmGrille
// shows the grid Grid1, the Add frame CadAjouter (table 0), CmdSupCritere (table 5) and the
// menu MenIni. Values typed into the grid reach the table on the grid's OK; Add, Delete and the
// menu change the table at once (FrmForces' Cancel drops everything and marks the dialog
// cancelled). The grid opens on its whole table when the screen has room for it.

#include "dialoguesoptions/GrilleForces.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class FrmGrille : public QDialog {
    Q_OBJECT

public:
    FrmGrille(FORCES::PoidsForcesU& poids, int table, const QString& legende, QWidget* parent = nullptr);

    QTableWidget* Grid1 = nullptr;
    QGroupBox* CadAjouter = nullptr;
    QLineEdit* TxtAjouter = nullptr;
    std::array<QRadioButton*, 4> ChxAjouter{};
    QPushButton *CmdAjouter = nullptr, *CmdSupCritere = nullptr;
    std::array<QAction*, 2> MenIni1{};
    std::array<QPushButton*, 3> CmdOP{};

    // A double-click on a cell: the value typed (the input box; the tests answer it).
    static inline std::function<bool(const QString& invite, QString& texte)> Saisir;
    void Editer(int ligne, int colonne);
    // The grid as shown.
    GrilleForces::Grille Grille() const;

    void accept() override;

protected:
    // The close box keeps the values typed, as OK does.
    void closeEvent(QCloseEvent* e) override;

private:
    void Afficher();
    // Sizes the grid to show its whole table when the screen allows.
    void DimensionnerGrille();
    FORCES::PoidsForcesU& m_poids;
    int m_table;
};

class FrmForces : public QDialog {
    Q_OBJECT

public:
    explicit FrmForces(QWidget* parent = nullptr);

    std::array<QCheckBox*, 6> ChkFor{};
    std::array<QPushButton*, 6> CmdGrille{};
    std::array<QPushButton*, 3> CmdOP{};
    const FORCES::PoidsForcesU& Poids() const { return m_poids; }
    // Shows the grid of a table (its OK reads the typed values back).
    void OuvrirGrille(int table);

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FORCES::PoidsForcesU m_poids;
    bool m_ferme = false;
};
