#pragma once
// The astrological calculator window (command 268): modeless, worked with its buttons only; the
// display and the keys are the working model's (speciaux/Calculatrice.h).

#include "speciaux/Calculatrice.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

    // Opens the one calculator window (a new one, its state started again, when it was closed).
    static Calculator* Ouvrir(QWidget* parent);

    QLineEdit* ReadOut = nullptr;
    std::array<QPushButton*, 10> Number{};
    QPushButton* Decimal = nullptr;
    std::array<QPushButton*, 5> Operator{};
    QPushButton* Percent = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* CancelEntry = nullptr;
    std::array<QPushButton*, 4> Conv{};
    QPushButton* CmdAid = nullptr;

    const Calculatrice::Modele& Modele() const { return m_modele; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void Montrer();
    Calculatrice::Modele m_modele;
};
