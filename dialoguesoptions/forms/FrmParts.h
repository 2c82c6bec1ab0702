#pragma once
// The Arabic parts (502) and Uranian figures (504) editor of the options loop, over
// dialoguesoptions/FichierParts.h: the list ListView1 (a check box a row: unticked parts are kept
// but not shown), the edit frame CadUnePart (TxtPart, ChkSig(k), ChkDomi1(k), CmbPla(k),
// ChkDiurne, ChkInMundo) with Replace (CmdEnr), Add (CmdAdd) and Delete (CmdSup), and for the parts
// the menu MenIni that brings the program's default parts back, and the explanation LibExplain.
// OK writes the user's file only when the list changed; Cancel writes nothing.

#include "dialoguesoptions/FichierParts.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class FrmParts : public PageOptions {
    Q_OBJECT

public:
    // commande: 502 the parts, 504 the figures.
    explicit FrmParts(int16_t commande, QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QGroupBox* CadUnePart = nullptr;
    QLineEdit* TxtPart = nullptr;
    std::vector<QCheckBox*> ChkSig, ChkDomi1;
    std::vector<QComboBox*> CmbPla;
    QCheckBox *ChkDiurne = nullptr, *ChkInMundo = nullptr;
    QPushButton *CmdEnr = nullptr, *CmdAdd = nullptr, *CmdSup = nullptr;
    // How a part or a figure is made of its points.
    QLabel* LibExplain = nullptr;

    const FichierParts::Fichier& Fichier() const { return m_fichier; }
    // The row being edited, -1 none.
    int Ligne() const { return m_ligne; }
    void ChoisirLigne(int ligne);
    // Brings the program's default parts back into the list.
    void ChoixParDefaut();

protected:
    void Ecrire() override;

private:
    FichierParts::Part PartDuCadre() const;
    // Factor k of the frame (empty when the box names no entry, literal or kept code).
    FichierParts::Facteur FacteurDuCadre(int k) const;
    void Remplir();
    void MajBoutons();
    // A house as the program names it ("Maison 5").
    static QString NomMaison(int16_t maison);
    QString NomFacteur(const FichierParts::Facteur& f) const;
    // The colour of a factor's cell: its point's or its house's, else that of the other factors.
    int32_t CouleurFacteur(const FichierParts::Facteur& f) const;
    bool m_figures;
    int m_facteurs;
    int m_ligne = -1;
    FichierParts::Dictionnaire m_dico;
    // Per factor, a code of the part put into the frame that no list entry stands for (kept as
    // it was when the part is replaced).
    std::vector<QString> m_codesInconnus;
    FichierParts::Fichier m_fichier, m_ouverture;
    bool m_defaut = false;
};
