#pragma once
// The colours and aspect lines page (262) of the options loop: the window over the record of
// dialoguesoptions/PageCouleurs.h. Pages P (CadCoPl, CadPla), Z (CadZod), D (CadDiv) and A
// (CadAsp, CadAspTraits, only while the aspects entry of the Options menu is offered); the
// picker under them edits the selected item of the current page.

#include "dialoguesoptions/PageCouleurs.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class SelecteurCouleur;

class FrmOpt4 : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOpt4(QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> ChxCoPl{};
    std::vector<QRadioButton*> Pla, Zod, Div, Asp;
    std::array<QCheckBox*, 12> ChkZod{};
    std::array<QPushButton*, 12> CmdZod{};
    QCheckBox *ChkDegrade = nullptr, *ChkIntercepte = nullptr, *ChkPimbre = nullptr, *ChkMedaillon = nullptr;
    QPushButton* CmdIntercepte = nullptr;
    std::array<QRadioButton*, 3> ChxAspTraits{};
    QGroupBox* CadAspTraits = nullptr;
    QLabel* EtiFC = nullptr;
    QPushButton* CmdCoul = nullptr;
    SelecteurCouleur* Selecteur = nullptr;
    // The slider panel that replaces the picker under start code 174: red, green and blue bars
    // 0..255, their names and their values in percent.
    QGroupBox* CadRGB = nullptr;
    std::array<QLabel*, 3> Label1{}, lblRGB{};
    std::array<QScrollBar*, 3> SLIRGB{};
    // The colour presets (MenPrec) and the sign presets (MenInit, and the picture ImgLogo).
    std::vector<QAction*> MenPre, MenIni;
    QPushButton* ImgLogo = nullptr;

    const PageCouleurs::Etat& Etat() const { return m_etat; }
    // The letter of the page shown.
    QChar Page() const;
    // Applies a colour to the selected item of the page shown (as the picker does).
    void AppliquerCouleur(int32_t couleur);

    // The colour a Windows-style colour dialog returns (the system's dialog by default; the
    // tests answer it). False: cancelled.
    static inline std::function<bool(int32_t depart, int32_t& choisie)> ChoisirCouleur;

protected:
    void Ecrire() override;

private:
    void Construire();
    void ConstruireMenus();
    void Preconfiguration(int n);
    void PresetSignes(int n);
    void Remplir();
    void Colorer(QWidget* w, int32_t fond, int32_t couleur);
    void ColorerPoints();
    void ColorerSigne(int k);
    void ColorerTout();
    // The item "Fond des Tableaux": its own colour behind the windows' text colour.
    void ColorerFondTableaux();
    // EtiFC, the name of the selected item above the picker.
    void ColorerEtiquette(QChar page, int index, int32_t couleur);
    void Selectionner(QChar page, int index);
    void AfficherStyles();
    void ColorerStyles();
    bool ChoisirCouleurWindows(int32_t depart, int32_t& choisie);
    // Shows a colour in the picker, or on the bars under start code 174.
    void AfficherCouleurSelecteur(int32_t c);
    void AfficherCurseursRVB(int32_t c);

    PageCouleurs::Etat m_reference, m_etat;
    // The colours when the dialog opened ("back to the previous choices").
    PageCouleurs::Etat m_ouverture;
    std::array<int, 4> m_choix{};   // selected item of P, Z, D, A
};
