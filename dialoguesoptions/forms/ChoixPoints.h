#pragma once
// The point-choice dialog of a programmable point (24 to 46), opened by the point's button on the
// planets and points page: what the point stands for (its default point, a special point, a
// midpoint, a star, a part, an echo point, an external point or an asteroid), eight popular
// choices, the abbreviation and whether charts show it in place of the glyph. The choice is the
// dialog's own until OK (dialoguesoptions/PointProgrammable.h): OK needs a chosen entry and a
// valid abbreviation, then applies the point line to the point and hands it to the page; Cancel
// changes nothing.

#include "dialoguesoptions/PointProgrammable.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ChoixPoints : public QDialog {
    Q_OBJECT

public:
    ChoixPoints(int16_t point, QWidget* parent = nullptr);

    QGroupBox *CadPopu = nullptr, *CadOp = nullptr;
    std::array<QLabel*, 8> CmdPopu{};
    std::array<QRadioButton*, 8> ChxOp{};
    std::array<QComboBox*, 2> ComboPoints{};
    QComboBox* ComboTri = nullptr;
    QLabel *LibSymbole = nullptr, *LibType = nullptr, *LibAbrev = nullptr, *LibExplain = nullptr;
    QLineEdit* TxtAbrev = nullptr;
    QCheckBox* ChkSymb = nullptr;
    std::array<QPushButton*, 3> CmdOP{};

    // The point line of the choice accepted; empty after Cancel (or for a point outside 24..46).
    const QString& Ligne() const { return m_ligne; }
    int16_t Point() const { return m_point; }

    void accept() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ChoisirOption(int option);
    void CliquerPopulaire(int i);
    void CliquerListe(QComboBox* liste);
    void Remplir(QComboBox* liste, const PointProgrammable::Liste& l);
    void ProposerAbreviation();
    void MajSymboles();
    PointProgrammable::Choix ChoixCourant() const;
    int16_t CodeCourant(int16_t genre, bool second) const;

    int16_t m_point;
    int m_option = 0;
    int m_dernierIndex = 0, m_derniereOption = 0;
    bool m_charge = false, m_remplissage = false;
    // The record as the dialog sees it: its kind, its entries and its abbreviation (a popular
    // choice changes them here, never in the point's record).
    PointProgrammable::Choix m_record;
    QString m_ligne;
};
