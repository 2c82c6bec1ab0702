#pragma once
// The planets and points page (260) of the options loop: the window over the record of
// dialoguesoptions/PagePoints.h. One row a listed point with six boxes (ChkPl1, ChkAs1 for level
// 1, ChkPl2, ChkAs2, ChkPl3, ChkAs3), the mode button CmdDetails, the copy of level 1 CmdHarmo and
// the axes button CmdAxe. Each listed programmable point (24 to 46) carries a button CmdPt over
// its caption that opens the point-choice dialog; the menu MenIni1 brings every programmable
// point back to its default or to its state at the opening of the page. A new definition takes
// effect at once (the page and a preview show it), is stored in OptPointsDef on OK and undone on
// Cancel.

#include "dialoguesoptions/PagePoints.h"
#include "dialoguesoptions/forms/PageOptions.h"

#include "options/GestionOptionsNomsVoisins.h"

#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;

class FrmOpt2 : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOpt2(QWidget* parent = nullptr);

    QGroupBox* Cad = nullptr;
    QLabel* LibExplain = nullptr;
    std::vector<QCheckBox*> ChkPl1, ChkAs1, ChkPl2, ChkAs2, ChkPl3, ChkAs3;
    QPushButton *CmdDetails = nullptr, *CmdHarmo = nullptr, *CmdAxe = nullptr;
    // The programmable points' buttons, in row order, and their points.
    std::vector<QPushButton*> CmdPt;
    std::vector<int16_t> ListePointsProgrammables;
    QMenu* MenIni1 = nullptr;
    std::array<QAction*, 2> MenIni{};
    // The line chosen for button k during this opening (empty while unchanged).
    const QString& LignePoint(size_t k) const { return m_lignes[k]; }
    // Opens the point-choice dialog of button k (its Click).
    void ModifierPoint(size_t k);

    const PagePoints::Etat& Etat() const { return m_etat; }
    // The row of a point, -1 when the page does not list it.
    int Ligne(int16_t point) const;

protected:
    void Ecrire() override;
    void Annule() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Afficher();
    void AfficherNiveaux();
    void MajBoutonAxes();
    QCheckBox* Boite(size_t ligne, int niveau, bool aspects) const;
    void MajLibellePoint(size_t k);
    void InitialiserPoints(bool defaut);
    void RestaurerPoints();
    PagePoints::Etat m_etat, m_reference;
    // The programmable points' records and names at the opening of the page.
    std::array<PointSupplementaire, 23> m_copie;
    std::array<QString, 23> m_copieNoms, m_copieAbrevs;
    std::vector<QString> m_lignes;
    PagePoints::Plage m_plage;
    bool m_shift = false;
};
