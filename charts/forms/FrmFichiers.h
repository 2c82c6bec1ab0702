#pragma once
// The list chooser window, FrmFichiers, and its entry point S0A::ChoisirDansListe: the one modal
// list dialog of the program (the charts of a chart file, the hits of a name search, countries,
// regions, towns, lexicon lines, time zones). Its logic is S0A::ModeleChoixListe; the window only
// lays the controls out as the mode asks (S0A::Disposer) and forwards the clicks.
//
// Callers fill a DemandeChoix and read the ResultatChoix:
//     S0A::DemandeChoix d;
//     d.mode = 2; d.listeActive = 0; d.genre = 2; d.largeur = 30; d.elements = pays;
//     const S0A::ResultatChoix r = S0A::ChoisirDansListe(d);   // r.tag, r.annule

#include "charts/ModeleChoixListe.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class FrmFichiers : public QDialog {
public:
    explicit FrmFichiers(S0A::DemandeChoix demande, QWidget* parent = nullptr);
    S0A::ModeleChoixListe& modele() { return m_modele; }
    const S0A::ResultatChoix& resultat() const { return m_resultat; }
    const S0A::DispositionChoix& disposition() const { return m_disposition; }

    QListWidget* LisFic[2] = {nullptr, nullptr};
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;
    QPushButton* CmdAjouter = nullptr;
    QPushButton* CmdSup = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdSearch2 = nullptr;
    QPushButton* CmdPrint = nullptr;
    QLineEdit* TxtSearch = nullptr;
    QCheckBox* Chk1 = nullptr;
    QCheckBox* Chk2 = nullptr;
    QPlainTextEdit* LibExplain = nullptr;
    // The pictures beside the add and delete buttons, which do the same.
    QToolButton* imgNew = nullptr;
    QToolButton* imgSup = nullptr;

protected:
    void reject() override;
    // A press of the right button on CmdSearch brings the full list back.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QListWidget* liste() const;
    void remplir();
    void choisir();
    void supprimer();
    void ajouter();
    S0A::CommandeChoixOuvert m_commande;
    S0A::ModeleChoixListe m_modele;
    S0A::DispositionChoix m_disposition;
    S0A::ResultatChoix m_resultat;
};

namespace S0A {

// Shows the chooser modally (centred over the main window, its top at 0.35 of the free height) and
// gives the user's choice.
ResultatChoix ChoisirDansListe(const DemandeChoix& demande);

// The chart names of a chart file (mode 1): the chosen chart (its exact line in r.carte).
ResultatChoix ChoisirCarteDansFichier(const QString& chemin, const QString& legende);

// The hits of a name or birthday search (mode -2, or -3 from the palette), the first selected.
ResultatChoix ChoisirTrouvaille(const QList<Trouvaille>& trouvailles, const QString& legende, int16_t mode = -2);

}  // namespace S0A
