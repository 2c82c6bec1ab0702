#pragma once
// The two entry forms: FrmSaisie9, the full form, and FrmSaisieSimpl, the simplified form. Both
// are thin windows over the entry model (charts/Saisie.h): they lay their controls out from the
// designed places in twips (charts/DispositionSaisie.h) at the screen's DPI, copy the model to
// the controls after every action, and hand the user's typing and clicks to the model's
// reactions. Escape is Cancel. The entry loop (SaisieFenetres::SaisirDonnees) shows the form in
// use modally and switches between the two forms without losing what was typed.

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QGroupBox;
class QFrame;
class QTimer;
class ControlesMenusSaisie;

class FenetreSaisie : public QDialog {
    Q_OBJECT
public:
    explicit FenetreSaisie(bool simplifiee, QWidget* parent = nullptr);
    // Cuts its boxes' signals off first: a box losing the focus while the dialog's widgets are
    // destroyed would otherwise run a handler of the half-destroyed form.
    ~FenetreSaisie() override;

    // Copies the model to the controls (shown levels, texts, captions, tags, focus).
    void Rafraichir();

    // Controls, named as the forms name them; per-level arrays indexed by level, date boxes by
    // level * 6 + field, sex buttons and free fields by level * 3 + k.
    std::array<QLabel*, 3> NatalEtude{}, EtiFil{}, EtiRep{}, EtiLat{}, EtiLon{}, EtiUT{}, EtiDUT{}, EtiSa3{},
        LibPrenom{};
    std::array<QLineEdit*, 3> TxtNom{}, TxtPreNom{}, TxtPays{}, TxtZon{}, TxtVil{};
    std::array<QPushButton*, 3> CmdFichier{}, CmdNom{}, CmdPay{}, CmdZon{}, CmdVil{}, CmdDUT{}, CmdEte{}, CmdSuite{};
    std::array<QPushButton*, 3> CmdZonSrch{}, CmdVilSrch{}, CmdVilSrch2{};
    // The place of the level picked with a click on the world map.
    std::array<QPushButton*, 3> CmdCarte{};
    // The search of the typed name in every chart file of the level's folder (">" in the full form,
    // a magnifier in the simplified form).
    std::array<QPushButton*, 3> CmdNamSrch{};
    std::array<QCheckBox*, 3> ChkBD{}, CasVil{}, CasHM{}, CasDutAuto{};
    std::array<QTextEdit*, 3> Notes{}, TxtSa3{};
    std::array<QGroupBox*, 3> CadSx{};
    std::array<QFrame*, 3> Line1{};
    std::array<QScrollBar*, 3> BH1{};
    std::array<QLineEdit*, 18> Txts{};
    std::array<QLabel*, 18> EtiS{};
    std::array<QScrollBar*, 18> BV1S{};
    std::array<QRadioButton*, 9> Sx{};
    std::array<QLabel*, 9> EtiSa{};
    std::array<QLineEdit*, 9> TxtSa{};
    std::array<QPushButton*, 3> CmdOk{};
    QPushButton* CmdCan = nullptr;
    QPushButton* CmdAid = nullptr;
    QPushButton* CmdSimpl = nullptr;
    QPushButton* Cmd3Niveaux = nullptr;
    QCheckBox* NewFen = nullptr;
    // Simplified form only, levels 1 and 2: labels behind the country, zone and town boxes.
    std::array<QLabel*, 2> LblPays{}, LblZon{}, lblVil{};
    // Simplified form only: the arrow label "=>" pointing at the row to fill, and its blinking.
    QLabel* LibCli = nullptr;
    QTimer* Timer1 = nullptr;

    bool simplifiee() const { return m_simplifiee; }
    // The column widget of a level's controls.
    QWidget* Colonne(int l) const { return m_colonnes[size_t(l)]; }
    // The menu bar, level buttons, command labels and picture (charts/forms/MenusFenetreSaisie.h).
    ControlesMenusSaisie* Menus = nullptr;
    // Where the colour-style picture stands, in twips below the menu bar (set with the buttons).
    QRect PlaceImage;

    // Cancel (and Escape): nothing is stored.
    void reject() override;
    // One tick of the arrow label's blinking (Timer1, every half second).
    void TicFleche();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Each time the form comes up for an entry: the first usable field of the natal level gets
    // the focus when the start of the entry asked for it.
    void showEvent(QShowEvent* e) override;
    // The place boxes: the full form filters the keys of the zone and town boxes; the simplified
    // form drops every key and takes a click on a box as a click on its button.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Construire();
    void ConstruireNiveau(int l);
    void Placer(QWidget* w, const QString& controle, int niveau);
    void PlacerRect(QWidget* w, const QRect& twips);
    // A designed place as the form in use has it (start code 45 lowers the full form's controls).
    QRect Agrandi(const QWidget* w, QRect twips) const;
    void PlacerDessin(QWidget* w, const QRect& twips) { PlacerRect(w, Agrandi(w, twips)); }
    void Ok(int16_t index);
    void Niveau(int l);
    // Another modal dialog is open besides the form: the place pick on the world map is not offered.
    bool SousAutreDialogue() const;
    void AppliquerFocus();
    void ConstruireLieux(int l);
    // The town-search buttons' tool tips, renewed when the level's town has changed.
    void MajBullesVille(int l);
    void PlacerBoutons(int colonnes);
    void PlacerFleche();
    void ChercherNom(int l, bool dechiffrer);
    // The "+" key, whichever control of the form has the focus: no box ever receives it.
    void TouchePlus();

    bool m_simplifiee;
    bool m_copie = false;   // the model is being copied to the controls: their reactions do nothing
    double m_dpi = 96;
    std::array<QWidget*, 3> m_colonnes{};
    // The town of each level as the town searches' tool tips last named it.
    std::array<QString, 3> m_villesBulles{};
};

class FrmSaisie9 : public FenetreSaisie {
    Q_OBJECT
public:
    explicit FrmSaisie9(QWidget* parent = nullptr) : FenetreSaisie(false, parent) {}
};

class FrmSaisieSimpl : public FenetreSaisie {
    Q_OBJECT
public:
    explicit FrmSaisieSimpl(QWidget* parent = nullptr) : FenetreSaisie(true, parent) {}
};

namespace SaisieFenetres {

// How an entry ended (the dispatch maps it onto its own answer).
enum class Fin { Annulee, Entree, LieuParDefaut };

// The entry of a command: 249 a chart (levels 0 and 1), 258 the usual place (simplified form);
// other commands keep the entry kind their caller set. Shows the form chosen by line 63 of the
// file settings and switches forms on request.
Fin SaisirDonnees(int16_t commande);
// The same entry, its end given as the command dispatch's own answer (Annulee, ChartEntree,
// LieuParDefaut), so that the start-up installs it as the dispatch's entry hook.
template <typename T>
T FinDispatch(int16_t commande)
{
    switch (SaisirDonnees(commande)) {
    case Fin::Entree: return T::ChartEntree;
    case Fin::LieuParDefaut: return T::LieuParDefaut;
    default: return T::Annulee;
    }
}
// Fits the captions of the buttons, check boxes and option buttons of a window to their controls
// as the designed sizes intend: a caption too wide for one line is cut at its blanks onto the
// lines the control's height holds; only when that is not enough is its font made smaller (down
// to three quarters). Captions changed since are fitted again from their full text. A frame whose
// controls would cross its title grows upwards above them.
void AjusterLegendes(QWidget* fenetre);
// Where a frame's title is drawn, in the frame's coordinates.
QRect RectTitreCadre(const QGroupBox& cadre);
// The level whose day box the "+" key gives the focus to in an entry of two or three levels (entry
// kinds -1 and -2), from the current level and whether each level's day box is visible and
// enabled; -1 when the focus stays where it is. The full form falls back on level 2's box from
// the natal level and on the previous level's box from the others when the current level's box
// is disabled; the simplified form falls back on the previous level's box when the current one
// cannot take the focus.
int NiveauJourPlus(bool simplifiee, int16_t type, int courant, const std::array<bool, 3>& visible,
                   const std::array<bool, 3>& actif);
// What the entry forms lend the entry model: the beep, the list and letter choices, the offset and
// manual-town dialogs, and the notes box left without a selection by the summer-time check.
void Installer();
// The form in use while an entry runs (for the tests), else nullptr.
FenetreSaisie* FormulaireCourant();
// Called by the entry loop each time a form is shown, before it runs modally (the tests drive
// the form from here). Default: nothing.
inline std::function<void(FenetreSaisie&)> AvantAffichage;

}  // namespace SaisieFenetres
