#pragma once
// frmOpt5, the date-search options dialog: a thin window over DialogueDates::Modele. Each control
// copies its value into the model as the user changes it; the menus and handlers act on the model
// and the pages are laid out again from it. OK checks every field first (a refused field keeps the
// dialog open at that field, with the message) and only then writes the option slots; Cancel puts
// back the options loop's snapshot, so that nothing the dialog wrote while open (the size estimate,
// the presets) stays. Installer() registers it as "frmOpt5" in the options loop; the program calls
// it from its start-up (app/InstallationProgramme.cpp).

#include "options/BoucleOptions.h"
#include "predictive/DialogueDates.h"

#include "core/forms/DialoguesCommuns.h"
#include "predictive/forms/FermetureDialogue.h"

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmOpt5 : public DialogueBoucleOptions {
    Q_OBJECT

public:
    explicit frmOpt5(const GestionOptions::ContexteDialogue& contexte, QWidget* parent = nullptr);

    // The controls of one technique panel.
    struct ControlesPanneau {
        QWidget* page = nullptr;
        std::vector<QCheckBox*> points, aspects, evenements;
        QLineEdit* TxtDur = nullptr;
        QRadioButton* OptDurMois = nullptr;
        QRadioButton* OptDurJours = nullptr;
        QCheckBox* CasTri = nullptr;
        std::array<QRadioButton*, 3> ChxTypOrb{};
        QLineEdit* TxtOrb = nullptr;
        EtiquetteRepliee* EtiRegleOrbe = nullptr;   // the orb rule in words (proportional orbs)
        QLineEdit* TxtOrbAmas = nullptr;
        QLineEdit* TxtOrbAmasDecli = nullptr;
        QLabel* EtiComment = nullptr;
        QLabel* Eti1 = nullptr;   // the days a line of results stands for (310, 296)
    };

    DialogueDates::Modele modele;
    QTabWidget* PicTab = nullptr;
    QLineEdit* TxtDat = nullptr;
    QLineEdit* TxtDur0 = nullptr;
    std::array<QPushButton*, 3> CmdOP{};   // OK, Cancel, Help
    QPushButton* CmdSaisie = nullptr;       // "Change chart data" (risings and settings)
    QCheckBox* ChkNiv3 = nullptr;
    QCheckBox* ChkRegresse = nullptr;
    QCheckBox* ChkDiv = nullptr;            // diurnal profections (99)
    QGroupBox* CadPlaNat = nullptr;
    std::array<ControlesPanneau, 6> panneaux;
    std::vector<QCheckBox*> ChkPla;
    QCheckBox* ChkAvecOrbe = nullptr;
    std::array<QRadioButton*, 2> MondZod{};
    std::array<QRadioButton*, 3> Conv{};
    std::array<QRadioButton*, 3> ChxDir1M{};
    std::array<QRadioButton*, 6> ChxLat{};
    std::array<QRadioButton*, 7> ChxDir1C{};
    QGroupBox* CadPres = nullptr;
    std::array<QRadioButton*, 5> ChxPres{};
    QMenuBar* Menus = nullptr;
    QMenu* MenOpt1 = nullptr;      // the other pages of the options loop
    QMenu* menPla1 = nullptr;      // points: hidden on the presentation tab
    QMenu* menAspect1 = nullptr;   // aspects: hidden on the natal points and presentation tabs
    // The boxes of the presentation tab, with the presentations that enable them.
    enum class ActivationCase { Toujours, Listes, NumeroMois };
    std::vector<std::pair<QCheckBox*, ActivationCase>> CasesPresentation;

    // OK (0) and Cancel (1); Escape and the close box are Cancel.
    void CmdOP_Click(int index);
    // An entry of the Options menu ("MenOpt(i)" of "MenOpt1"): the dialog closes as by OK (its
    // checks first), then the options loop shows the page of `commande`.
    void MenOpt_Click(int16_t commande);
    // "Change chart data": the chart entry of the risings and settings, then the start date of
    // the chart it leaves in slot 1.
    void CmdSaisie_Click();
    // The control a refused field names ("TxtDur(3)" ...), for the focus.
    QWidget* ControleNomme(const QString& nom) const;

    // Registers the dialog in the options loop.
    static void Installer();

private:
    void Construire();
    QWidget* PagePanneau(int16_t t);
    QWidget* PageNatals();
    QWidget* PagePresentation();
    void ConstruireMenus();
    // OK's checks and store; then the loop goes on with `suivant` (-1: the loop's own next page).
    void Valider(int16_t suivant);
    void AfficherMenus();
    void Rafraichir();
};
