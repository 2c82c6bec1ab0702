#pragma once
// FrmMiPoint, the pairs of points whose midpoints are drawn: a thin window over
// PairesMiPoints::Modele, one ticked item a pair, with the preset menu. OK writes the pairs,
// Cancel nothing; the close box keeps the pairs as OK does. Afficher() returns true when accepted. Opened from the
// graphic cycles page.

#include "predictive/PairesMiPoints.h"

#include <QDialog>

class QCloseEvent;
class QListWidget;
class QMenuBar;
class QPushButton;

class FrmMiPoint : public QDialog {
    Q_OBJECT

public:
    FrmMiPoint(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage,
               QWidget* parent = nullptr);
    PairesMiPoints::Modele modele;
    QMenuBar* Men1 = nullptr;
    QListWidget* LstVwMiPt = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    static bool Afficher(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage,
                         QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void MontrerCoches();
};
