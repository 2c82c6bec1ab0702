#pragma once
// The single-text window: reaches one paragraph of the Uranian text module by a typed code, by
// points picked in three columns, or by a word search whose rows go to a table window. The rules
// are texts/AccesTexte.h; the texts are shown in FrmTexteCle. Modeless, one at a time; its tag is
// the command that opened it, made the chart command at every activation, when the text language
// and its abbreviations are set again.

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmUnTexte : public QDialog {
    Q_OBJECT
public:
    explicit FrmUnTexte(int16_t commande, QWidget* parent = nullptr);

    // Shows the window (created when none is open) for the command that opens it.
    static FrmUnTexte* Afficher(int16_t commande);
    static FrmUnTexte* Courante();

    QGroupBox* CadClef;
    QLabel* LibClef;
    QLineEdit* TxtClef;
    QPushButton* CmdClef;
    QGroupBox* CadRech;
    QLabel* LibRech;
    QLineEdit* TxtRech;
    QPushButton* CmdRech;
    QPushButton* CmdSyn;
    QGroupBox* CadSelect;
    std::array<QGroupBox*, 3> Cad1{};
    // ChkPla1, ChkPla2, ChkPla3: row i of each column stands for point i of the list.
    std::array<std::vector<QRadioButton*>, 3> ChkPla;
    QLabel* LibClefSel;
    QPushButton* CmdClefSel;
    QPushButton* CmdAid;
    QPushButton* CmdCan;

    // The points of the columns and the key of the chosen points.
    const std::vector<int16_t>& Points() const { return m_points; }
    QString ClefSelection() const { return m_clefSelection; }

    void AccederParCode();
    void AccederParSelection();
    void Rechercher();
    void ChoisirSynonymes();

    // The command that opened the window: the page its Help button opens.
    int16_t Commande() const { return m_commande; }

signals:
    // The Help button pressed (with the right button: the help in its other format).
    void AideDemandee(bool autreFormat);

protected:
    bool event(QEvent* e) override;

private:
    void Activer();
    void Charger();
    void EvaluerSelection();
    int RangChoisi(int colonne) const;

    int16_t m_commande;
    std::vector<int16_t> m_points;
    std::array<QButtonGroup*, 3> m_groupes{};
    QString m_clefSelection;
    bool m_chargement = false;
};
