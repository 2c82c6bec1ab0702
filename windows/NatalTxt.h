#pragma once
// The natal text dialog: the user picks the interpretation script of the chart's kind (one option
// per script, titled from its first line), decides whether paragraph titles are printed, and may
// enter the chart data or step a solar return by a year. The list and the rules live in
// texts/ChoixScripts.h; this form only shows them and gives the choice back:
//   DialogueAnnule (Cancel, the close box, or no option chosen), NomFichierCourant and
//   DossierCourant (the chosen script), Fichiers(47) (the option chosen, two digits per kind of
//   script) and OptInt(14) (the paragraph titles) when its box is shown.
// The caller sets Fichiers(8) (the file pattern of the kind), the caption, CommandeCourante,
// CommandePrecedente and CommandeCarte.

#include "texts/ChoixScripts.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class NatalTxt : public QDialog {
    Q_OBJECT
public:
    // `genre`: the kind of script, 1 date searches ... 9 dominants.
    explicit NatalTxt(int genre, const QString& titre, QWidget* parent = nullptr);

    const ChoixScripts::Choix& choix() const { return m_choix; }
    QRadioButton* ChxInt(int i) const { return i >= 0 && i < m_options.size() ? m_options[i] : nullptr; }
    int NombreScripts() const { return static_cast<int>(m_options.size()); }
    QCheckBox* CasImpTitre = nullptr;
    QPushButton* CmdOP[3] = {};
    QPushButton* CmdSaisie = nullptr;
    QPushButton* CmdMoins1R = nullptr;
    QPushButton* CmdPlus1R = nullptr;
    QLabel* LibInt = nullptr;
    // The maintenance rewrite of the chosen script's point lists (under start code -1 for the natal
    // and user natal texts).
    QAction* MenModif = nullptr;
    void Modifier();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape is Cancel.
    void reject() override { Fermer(true); }

private:
    void Cliquer(int index);
    void Fermer(bool annuler);
    void ChangerRevolution(double jours);
    void LegendeRevolution();
    int m_genre;
    bool m_ferme = false;
    ChoixScripts::Choix m_choix;
    QList<QRadioButton*> m_options;
    QButtonGroup* m_groupe = nullptr;
};
