#pragma once
// The compact parameters dialog that a panel button opens on a chart command: the frames the
// command needs (PostMetro::ModelePostMetro holds them, their choices and their places in twips)
// and a row of large painted panel buttons in place of OK and Cancel, one per presentation of the
// chart. Escape cancels. Every widget shows its control record: after each action the model
// lays the frames out again and the widgets follow. The frames stand in a scrolling area, so
// that the dialog fits a screen 1024 x 768 whatever the command.

#include "panels/PostMetro.h"

#include <QDialog>
#include <QPushButton>
#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;

// A button of the row: the panel face of its palette colour (gradient, border, caption) and the
// hover marking; otherwise a push button.
class BoutonPostMetro : public QPushButton {
public:
    BoutonPostMetro(const QString& tag, int32_t couleur, QWidget* parent);
    int32_t Couleur() const { return m_couleur; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString m_tag;
    int32_t m_couleur;
    bool m_survole = false;
};

class FrmPostMetro1 : public QDialog {
    Q_OBJECT

public:
    // Shows the model's frames; the model is opened already.
    FrmPostMetro1(PostMetro::ModelePostMetro& modele, const QString& titre, QWidget* parent = nullptr);

    // The widgets, by the name of their record (CadFirst, Chx2 ...).
    std::vector<QPushButton*> CmdMetro;
    QGroupBox* CadDonnees = nullptr;
    QGroupBox* CadFirst = nullptr;
    QGroupBox* Cad2 = nullptr;
    QGroupBox* CadDir1 = nullptr;
    QGroupBox* CadCmd = nullptr;
    QGroupBox* CadHor = nullptr;
    QGroupBox* CadTxt = nullptr;
    QGroupBox* Cad3 = nullptr;
    QGroupBox* Cad3niveaux = nullptr;
    QGroupBox* CadAge = nullptr;
    QGroupBox* CadPla = nullptr;
    QGroupBox* CadDC = nullptr;
    QCheckBox* Chk1 = nullptr;
    QCheckBox* Chk3 = nullptr;
    QCheckBox* Chk3Niv = nullptr;
    QCheckBox* ChkAge = nullptr;
    QCheckBox* ChkLieu2 = nullptr;
    QLineEdit* TxtAge = nullptr;
    QLineEdit* TxtHor = nullptr;
    QLineEdit* TxtTxt = nullptr;
    // The free text when it is a note to read (the primary directions'): wrapped, not typed.
    QLabel* NoteTxt = nullptr;
    QComboBox* ComDC = nullptr;
    QPushButton* CmdCmd = nullptr;
    QPushButton* CmdExt = nullptr;
    std::vector<QRadioButton*> ChxFirst, Chx2, Chx3, ChxDir1, Fct3;
    std::vector<QCheckBox*> ChkPla;
    // The data lines of the charts used, their H and copy buttons; the second one (LibRetour
    // when returns are listed) shows the chart proposed by the list, which the buttons step.
    std::array<QLabel*, 3> LibDonnees{};
    std::array<QPushButton*, 3> CmdIniH{}, CmdCopier{};
    QLabel* LibRetour = nullptr;
    QPushButton* CmdMoins1R = nullptr;
    QPushButton* CmdPlus1R = nullptr;
    // The second place (box, two options or the place list) and the third place.
    QLabel* LibLieu2 = nullptr;
    QComboBox* ComLieu = nullptr;
    std::array<QRadioButton*, 2> ChxLieu2{}, ChxLieu3{};
    QLabel* LibLieu3 = nullptr;
    QWidget* Contenu = nullptr;

    // The widgets take their records' state and places again.
    void Rafraichir();
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Lien {
        QWidget* widget;
        Controle* controle;
        int hauteur;  // twips when the record has none
    };
    template <class W>
    W* Lier(W* w, Controle& c, int hauteur = 300);
    QGroupBox* Cadre(Controle& c, const char* nom, QWidget* parent);
    std::vector<QRadioButton*> Options(Tableau& t, QGroupBox* cadre, const char* nom, std::function<void(int)> clic);
    void Cliquer(size_t i);
    void Texte(QLineEdit* e, Controle& c, bool limiter);

    PostMetro::ModelePostMetro& m_modele;
    std::vector<Lien> m_liens;
    QScrollArea* m_defilement = nullptr;
    bool m_miseAJour = false;
    // The window sized at its opening: later choices may only widen it.
    bool m_taillee = false;
    void AjusterTaille();
};
