#pragma once
// The tables and tools page of the options loop (command 500, "FrmOptRevaru"): planets in tables,
// table data in colour, the character size of the table windows and, while the tabbed palette is
// in use, the extra frame of its second page. Its record is OptionsTableaux. A size outside 60 to
// 150 is refused when the box is left (a beep, the previous text back, the focus kept) and on OK.

#include "dialoguesoptions/OptionsTableaux.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QRadioButton;

class FrmOptRevaru : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOptRevaru(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> ChxSymb{};
    std::array<QRadioButton*, 2> ChxCoul{};
    QLineEdit* TxtDimCar = nullptr;
    QGroupBox* CadDC = nullptr;
    std::array<QRadioButton*, 4> ChxDC{};

    OptionsTableaux::Etat Record() const;

protected:
    void Ecrire() override;
    bool Valider() override;
    void Accepte() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool VerifierTaille();
    OptionsTableaux::Etat m_reference;
    QString m_texteTaille;
};
