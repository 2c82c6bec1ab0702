#pragma once
// The compact parameters dialog that a panel button opens on a chart command: the frames the
// command needs (PostMetro::ModelePostMetro holds them and their choices) and a row of large
// coloured buttons in place of OK and Cancel, one per presentation of the chart. Escape cancels.
// The frames stand in a scrolling area, so that the dialog fits a screen 1024 pixels wide.

#include "panels/PostMetro.h"

#include <QDialog>
#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPostMetro1 : public QDialog {
    Q_OBJECT

public:
    // Shows the model's frames; the model is opened already.
    FrmPostMetro1(PostMetro::ModelePostMetro& modele, const QString& titre, QWidget* parent = nullptr);

    // The widgets of the frames shown, by the name of their record (CadFirst, Chx2 ...).
    std::vector<QPushButton*> CmdMetro;
    QGroupBox* CadFirst = nullptr;
    QGroupBox* Cad2 = nullptr;
    QGroupBox* CadDir1 = nullptr;
    QGroupBox* CadCmd = nullptr;
    QGroupBox* CadHor = nullptr;
    QGroupBox* CadTxt = nullptr;
    QGroupBox* Cad3 = nullptr;
    QCheckBox* Chk1 = nullptr;
    QCheckBox* Chk3 = nullptr;
    QCheckBox* Chk3Niv = nullptr;
    // The data lines of the charts used; the second one (LibRetour when returns are listed) shows
    // the chart proposed by the list of returns, which the buttons step.
    std::array<QLabel*, 3> LibDonnees{};
    QLabel* LibRetour = nullptr;
    QPushButton* CmdMoins1R = nullptr;
    QPushButton* CmdPlus1R = nullptr;
    // The second place, chosen in the place list.
    QLabel* LibLieu2 = nullptr;
    QComboBox* ComLieu = nullptr;

    void reject() override;

private:
    struct Lien {
        QAbstractButton* bouton;
        Controle* controle;
    };
    struct LienTexte {
        QLineEdit* boite;
        Controle* controle;
    };
    QGroupBox* Groupe(const Controle& cadre, Tableau* options, Controle* caseEnPlus, Controle* texte);
    void VersModele();
    // The buttons shown for the drawing type chosen and the three-level box.
    void MajBoutons();
    void Cliquer(size_t i);

    PostMetro::ModelePostMetro& m_modele;
    std::vector<Lien> m_liens;
    std::vector<LienTexte> m_textes;
};
