#pragma once
// FrmRechPas, the settings of the step-by-step search of zodiacal configurations (command 545): a
// thin window over RecherchePasAPas::Modele, one row a point. In the search mode a wrong date or
// step is refused where it is typed and on OK; in the chart-file mode (start code 307) the period
// and step are hidden and the chart file is chosen with CmdCmd, the zones read as house positions
// with ChkDomi (which hides the sign lists). A bound outside 0 to 360 is refused on OK, titled
// with its point (the window stays open at the box); OK stores, Cancel stores nothing.
// Afficher() returns true when accepted; the command layer's form hook shows it as "FrmRechPas".

#include "predictive/RecherchePasAPas.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmRechPas : public QDialog {
    Q_OBJECT

public:
    explicit FrmRechPas(int32_t codeDemarrage = 0, QWidget* parent = nullptr);
    RecherchePasAPas::Modele modele;
    QLineEdit* TxtDat = nullptr;
    QLineEdit* TxtDatFin = nullptr;
    QLineEdit* TxtPasOpti = nullptr;
    std::vector<QCheckBox*> ChkPla, ChkStation, ChkRetro;
    std::vector<QComboBox*> ZodPla;
    std::vector<QLineEdit*> ZonPla1, ZonPla2;
    QLabel* LibExplain = nullptr;
    QLabel* LibZod = nullptr;
    QCheckBox* ChkDomi = nullptr;
    QLabel* CadCmd = nullptr;
    QPushButton* CmdCmd = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void CmdOk_Click();
    // "Choose the chart file": the chart-file open dialog; the choice is stored on OK.
    void CmdCmd_Click();
    static bool Afficher(int32_t codeDemarrage = 0);

private:
    void MontrerLigne(int r);
    QWidget* ControleNomme(const QString& nom) const;
};
