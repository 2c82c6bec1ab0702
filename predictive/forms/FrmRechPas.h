#pragma once
// FrmRechPas, the settings of the step-by-step search of zodiacal configurations (command 545) in
// the search mode: a thin window over RecherchePasAPas::Modele, one row a point. A wrong date or
// step is refused where it is typed and on OK, a bound outside 0 to 360 on OK, titled with its
// point (the window stays open at the box); OK stores, Cancel stores nothing. Afficher() returns
// true when accepted; the command layer's form hook shows it as "FrmRechPas".

#include "predictive/RecherchePasAPas.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmRechPas : public QDialog {
    Q_OBJECT

public:
    explicit FrmRechPas(QWidget* parent = nullptr);
    RecherchePasAPas::Modele modele;
    QLineEdit* TxtDat = nullptr;
    QLineEdit* TxtDatFin = nullptr;
    QLineEdit* TxtPasOpti = nullptr;
    std::vector<QCheckBox*> ChkPla, ChkStation, ChkRetro;
    std::vector<QComboBox*> ZodPla;
    std::vector<QLineEdit*> ZonPla1, ZonPla2;
    QLabel* LibExplain = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    void CmdOk_Click();
    static bool Afficher();

private:
    void MontrerLigne(int r);
    QWidget* ControleNomme(const QString& nom) const;
};
