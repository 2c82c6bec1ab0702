#pragma once
// The unequal constellations dialog: the window over dialoguesoptions/ZodiaqueInegal.h. Twelve
// boxes Text1(0..11), the menu menIni of published divisions men1(0..5) and "Annuler modifs"
// men1(6), the buttons CmdOk, CmdCan and CmdAid. OK writes OptZod only when the starts follow
// each other; Cancel writes nothing.

#include <QDialog>
#include <array>

class QLineEdit;
class QMenuBar;
class QPushButton;
class QAction;

class FrmZodInegal : public QDialog {
    Q_OBJECT

public:
    explicit FrmZodInegal(QWidget* parent = nullptr);

    std::array<QLineEdit*, 12> Text1{};
    std::array<QAction*, 7> men1{};
    QPushButton *CmdOk = nullptr, *CmdCan = nullptr, *CmdAid = nullptr;

    void accept() override;
    void reject() override;

private:
    void Afficher(const std::array<float, 13>& bornes);
    std::array<float, 13> m_copie{};
};
