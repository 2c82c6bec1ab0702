#pragma once
// The graphics and display page (259) of the options loop: the window over the record of
// dialoguesoptions/PageGraphisme.h. Six tab frames (CadGnl, CadZod, CadPos, CadMai, CadPla,
// CadAsp), the drawing-type frame CadMethode and the orientation frame CadGauche; the controls
// keep their names so that the tests find them.

#include "dialoguesoptions/PageGraphisme.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

class FrmOpt1 : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOpt1(QWidget* parent = nullptr);

    // Drawing type and orientation.
    QGroupBox* CadMethode = nullptr;
    std::vector<QRadioButton*> ChxMethode;
    std::array<QLabel*, 3> Eti29{};
    QGroupBox* CadGauche = nullptr;
    std::vector<QRadioButton*> ChxGauche;
    // General.
    QCheckBox *ChkDon = nullptr, *CasDbl = nullptr, *ChkAge = nullptr;
    QGroupBox *CadFond = nullptr, *CadSouris = nullptr, *CadBru = nullptr;
    std::array<QRadioButton*, 3> ChxFond{}, ChxSour{};
    std::array<QRadioButton*, 2> ChxBru{};
    QPushButton* CmdFond = nullptr;
    std::array<QLabel*, 2> LibCoulFondCarte{};
    // Size bars 0 aspects, 1 zodiac, 2 planets, 3 characters.
    std::array<QLabel*, 4> Et1{};
    std::array<QScrollBar*, 4> BH1{};
    std::array<QLineEdit*, 4> TX1{};
    // Zodiac.
    QGroupBox *Cad41 = nullptr, *CadZodSig = nullptr, *CadCouronne = nullptr;
    std::array<QRadioButton*, 3> Chx41{}, ChxZodSig{};
    std::array<QRadioButton*, 5> ChxCouronne{};
    // Positions.
    QCheckBox *CasDeP = nullptr, *Cas12S = nullptr, *CasMnPla = nullptr, *CasMnMai = nullptr, *ChkInfoContext = nullptr;
    QGroupBox* CadPrePos = nullptr;
    std::array<QRadioButton*, 3> ChxPrePos{};
    QLabel* LibAucunChoix = nullptr;
    // Houses.
    QCheckBox *CasPte = nullptr, *Chk69 = nullptr, *ChxHachurHoriz = nullptr;
    QGroupBox *CadMaiMCFC = nullptr, *CadMaiCour = nullptr, *CadMaiNum = nullptr;
    std::array<QRadioButton*, 4> Chx35{}, Chx71{};
    std::array<QRadioButton*, 2> ChxMaiCour{};
    // Planets.
    QLabel* Label1 = nullptr;
    QCheckBox *Cas34 = nullptr, *Cas75 = nullptr;
    QGroupBox* CadStation = nullptr;
    std::array<QRadioButton*, 4> ChxStation{};
    QLineEdit* TxtStation = nullptr;
    QLabel* LibTxtStation = nullptr;
    // Aspects.
    QCheckBox *ChkSymAsp = nullptr, *Cas13 = nullptr, *CasFxAsp = nullptr, *ChkAspFerme = nullptr;
    QLabel* LibCoulFauxAsp = nullptr;

    // The record as the controls hold it now.
    PageGraphisme::Etat Lire() const;
    // The drawing type of the chosen entry (0 when none is chosen).
    int16_t TypeChoisi() const;

protected:
    void Ecrire() override;
    // A size box taking the focus selects its first three characters, which typing replaces.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construire();
    void Remplir(const PageGraphisme::Etat& e);
    void ChoisirType(int16_t type);
    void AppliquerPositions();
    void QuitterTaille(int i);
    void ChoisirImage();
    void AllerCouleurs(int16_t cible);
    PageGraphisme::Etat m_reference;
    QString m_lettres;
};
