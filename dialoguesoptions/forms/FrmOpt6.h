#pragma once
// The techniques and calculations page (264) of the options loop: the window over the record of
// dialoguesoptions/PageTechniques.h. Four tab frames CadMaison (M), CadDiv (L), CadZod (Z) and
// CadFor (F); the controls keep their names so that the tests find them.

#include "dialoguesoptions/PageTechniques.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FrmOpt6 : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOpt6(QWidget* parent = nullptr);

    // M
    std::array<QRadioButton*, 22> ChxMai{};
    std::array<QRadioButton*, 4> Chx30{};
    std::array<QRadioButton*, 5> ChxDomi{};
    std::array<QRadioButton*, 7> Chx52{};
    QCheckBox *Chk66 = nullptr, *ChkLatGeogra = nullptr;
    QLineEdit* TxtAnticip = nullptr;
    // L
    std::array<QRadioButton*, 3> ChxPart{};
    std::array<QRadioButton*, 2> ChxNL{}, ChxLN{}, ChxDT{}, ChxPara{}, ChxOccult{}, ChxDC2{};
    std::array<QLabel*, 3> LibAff{};
    QCheckBox *CasDgh = nullptr, *ChkHelioLune = nullptr;
    // Z
    std::vector<QRadioButton*> ChxSid;
    QLineEdit* TxtZod = nullptr;
    QCheckBox *ChkNut = nullptr, *CasZodIne = nullptr;
    QPushButton* CmdZodIne = nullptr;
    // F
    std::vector<QRadioButton*> ChxFor;
    QCheckBox *ChkDetail = nullptr, *ChkForcesPtes = nullptr;
    QPushButton *CmdDomi = nullptr, *CmdExalt = nullptr, *CmdTripl = nullptr, *CmdDecan = nullptr,
                *CmdTerme = nullptr, *CmdUser = nullptr;
    QLabel* LibReinit = nullptr;

    const PageTechniques::Etat& Etat() const { return m_etat; }

protected:
    bool Valider() override;
    void Ecrire() override;

private:
    void Construire();
    void Remplir();
    void ReglesMaisons();
    void ReglesZodiaque();
    void ReglesMethode();

    PageTechniques::Offre m_offre;
    PageTechniques::Etat m_reference, m_etat;
};
