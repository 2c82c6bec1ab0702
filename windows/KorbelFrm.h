#pragma once
// The special midpoints dialog of the batch table of directions (command 598): the orb, the kind
// of data (birth data or events), the data (the chart file of the file settings, a .gam list or
// an .xls workbook, or rows pasted from a spreadsheet, converted into a chart file of the
// temporary folder on OK), and the special midpoints (seven typed ones, or pasted lines). The typed
// midpoints, the kind and the orb go to the options on OK only, the title bar's close counting as
// OK; Cancel and Escape keep nothing.

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class KorbelFrm : public QDialog {
    Q_OBJECT
public:
    struct Resultat {
        QString fichierListe;         // the chart list to walk
        std::vector<QString> colles;  // the pasted midpoints (empty: the seven typed ones)
        int lignesConverties = 0;     // pasted rows converted into the list
        QString erreursImport;        // pasted rows whose date could not be read
    };

    explicit KorbelFrm(QWidget* parent = nullptr);
    const Resultat& Choix() const { return m_resultat; }

    // Shows the dialog; on OK the choices go to the options (saved) and true is returned.
    static bool Regler(Resultat& resultat);

    QLineEdit* TxtOrb = nullptr;
    std::array<QRadioButton*, 2> ChxType{};
    std::array<QRadioButton*, 2> ChxSrc{};
    QLabel* LibFile = nullptr;
    QPushButton* CmdFile = nullptr;
    QPlainTextEdit* TxtData = nullptr;
    // "Modifier les données": the chart entry of a solar-arc directed chart.
    QPushButton* CmdSaisie = nullptr;
    std::array<QRadioButton*, 2> ChxMiPt{};
    std::array<QLineEdit*, 7> TxtMiPt{};
    std::array<QLabel*, 7> NmMiPt{};
    QPlainTextEdit* TxtMiPtIn = nullptr;
    QLabel* LibExplain = nullptr;
    std::array<QPushButton*, 3> CmdOP{};

public slots:
    void accept() override;
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void MontrerFichier();
    void NommerMiPoint(int k);
    void CmdSaisie_Click();
    bool ConvertirLignes();

    Resultat m_resultat;
    bool m_chargement = false;
    bool m_fin = false;   // OK or Cancel is closing the dialog
    bool m_collage = false;   // rows pasted are choosing the pasted rows
};
