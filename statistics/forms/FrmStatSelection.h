#pragma once
// The selection dialog of the statistics: the kinds of condition (one option button each), the join
// of a second condition ("Sauf": the first and not the second, "Ou", "Et"), and the code (and
// column) of an entry criterion.
// An astrological kind opens the condition editor, which makes the condition; "Ok, autre condition"
// there keeps it and lets the user join a second one; the entry criteria are written here.
// Results: ConditionStat, LibelleConditionStat, DialogueAnnule; OptInt2 278 the kind (restored on
// Cancel). The window's close box cancels: closing as OK would run the selection with a condition
// the dialog never made (an entry criterion is built by OK only).

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmStatSelection : public QDialog {
    Q_OBJECT

public:
    explicit FrmStatSelection(QWidget* parent = nullptr);

    QGroupBox* CondAstro = nullptr;
    std::vector<QRadioButton*> CB;
    QGroupBox* CadAutCond = nullptr;
    std::array<QRadioButton*, 3> CQ{};
    QLabel* LibCod = nullptr;
    QLineEdit* CodTxt = nullptr;
    // The column of the questionnaire file (kind 25 only).
    QLabel* LibCol = nullptr;
    QLineEdit* AdrTxt = nullptr;
    std::array<QPushButton*, 3> CmdOP{};

    // The kinds listed, in order, under the current command and start code.
    static std::vector<int16_t> GenresOfferts();

    void accept() override;
    void reject() override;

    // Shows the dialog modally; true when a condition was made.
    static bool Choisir();

private:
    void Cliquer(size_t i);
    void Fermer(bool annule);
    std::vector<int16_t> m_genres;
    int16_t m_genreInitial = 0;
    bool m_ferme = false;
    bool m_chargement = true;
};
