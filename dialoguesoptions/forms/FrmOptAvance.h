#pragma once
// The advanced-users page of the options loop (command 498, "FrmOptAvance"): help format,
// astrological font, start code, clock interval, circle ratio, size of fixed charts, printer
// lines, contextual information, transit rosette, logo and character sizes. Its record and rules
// are OptionsAvancees; Preview draws the chart with the options part of it, OK also writes the
// file settings and the settings store. It has no Options menu.

#include "dialoguesoptions/OptionsAvancees.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

class FrmOptAvance : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOptAvance(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> ChxHelp{};
    std::array<QRadioButton*, 2> ChxFont{};
    QLineEdit* TxtCle = nullptr;
    QLineEdit* TxtHor = nullptr;
    QScrollBar* V1Hor = nullptr;
    QLineEdit* TxtOval = nullptr;
    QLineEdit* TxtTailleFixe = nullptr;
    QCheckBox* ChkTraitsIP = nullptr;
    QCheckBox* ChkContext = nullptr;
    QCheckBox* ChkRosace = nullptr;
    QCheckBox* ChkLogo = nullptr;
    QLineEdit* TxtCarEcran = nullptr;
    QLineEdit* TxtCarMandala = nullptr;
    QLabel* Lib = nullptr;   // the emblem glyph beside the font choice

    OptionsAvancees::Etat Record() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void Ecrire() override;
    bool Valider() override;
    void Accepte() override;

private:
    OptionsAvancees::Etat m_reference;
};
