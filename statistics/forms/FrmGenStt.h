#pragma once
// The condition editor: one frame of option buttons per element of the condition template (points,
// signs, houses, index or strength classes, aspects), the level boxes, the strength threshold, the
// aspect side and phase, the value of the score command; OK ("Ok, Fin"), "Ok, autre condition",
// Cancel, Help. Closing hands the choices to the condition generator (GENSTT::AppliquerCondition);
// Cancel, Escape and the close box leave the condition empty and DialogueAnnule set.

#include "statistics/EditeurConditions.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmGenStt : public QDialog {
    Q_OBJECT

public:
    explicit FrmGenStt(QWidget* parent = nullptr);

    // One frame a template character: its group box and its option buttons.
    struct Cadre {
        GENSTT::CadreEditeur modele;
        QGroupBox* boite = nullptr;
        std::vector<QRadioButton*> options;
    };
    std::vector<Cadre> Cadres;
    std::array<QCheckBox*, 2> ChkNat{};
    QLineEdit* TxtSeuilDominante = nullptr;
    // The threshold's caption: the share of the total, or the points for the class of points.
    QLabel* LibSeuilDominante = nullptr;
    QLineEdit* ValeurSiVrai = nullptr;
    std::array<QRadioButton*, 3> ChxGD{};
    std::array<QRadioButton*, 3> ChxAppliq{};
    std::array<QPushButton*, 4> CmdOP{};

    void accept() override;
    void reject() override;

    // Shows the editor modally for the kind in OptInt2 278; true when a condition was made.
    static bool Choisir();

private:
    void Fermer(bool annule);
    // A class of the strengths list chosen: the threshold's caption and whether it counts.
    void ChoisirClasseForces(int classe);
    GENSTT::ModeleEditeur m_modele;
    bool m_ferme = false;
};
