#pragma once
// The planets and points page (260) of the options loop: the window over the record of
// dialoguesoptions/PagePoints.h. One row a listed point with six boxes (ChkPl1, ChkAs1 for level
// 1, ChkPl2, ChkAs2, ChkPl3, ChkAs3), the mode button CmdDetails, the copy of level 1 CmdHarmo and
// the axes button CmdAxe.

#include "dialoguesoptions/PagePoints.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;

class FrmOpt2 : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOpt2(QWidget* parent = nullptr);

    QGroupBox* Cad = nullptr;
    QLabel* LibExplain = nullptr;
    std::vector<QCheckBox*> ChkPl1, ChkAs1, ChkPl2, ChkAs2, ChkPl3, ChkAs3;
    QPushButton *CmdDetails = nullptr, *CmdHarmo = nullptr, *CmdAxe = nullptr;

    const PagePoints::Etat& Etat() const { return m_etat; }
    // The row of a point, -1 when the page does not list it.
    int Ligne(int16_t point) const;

protected:
    void Ecrire() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Afficher();
    void AfficherNiveaux();
    void MajBoutonAxes();
    QCheckBox* Boite(size_t ligne, int niveau, bool aspects) const;
    PagePoints::Etat m_etat, m_reference;
    PagePoints::Plage m_plage;
    bool m_shift = false;
};
