#pragma once
// The stop window of long runs: a small modeless window with one button; its click, or Escape
// pressed in it, sets the stop request (FlagAbandon) that the run polls, gives the windows their
// input back (a printout is discarded) and closes itself and the busy strip. It is the one window that
// takes input while the events are pumped inside a run (FC::DefinirFenetreArret). One at a time:
// shown by `Attente::Services.AfficherArret(true)` and closed by `AfficherArret(false)`, which
// FenetresAttente::Installer installs.

#include <QWidget>

class QPushButton;

class FrmEsc : public QWidget {
public:
    explicit FrmEsc(QWidget* parent = nullptr);
    QPushButton* Bouton() const { return m_bouton; }
    void Arreter();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPushButton* m_bouton;
};

namespace FenetreArret {

// Shows (over `principale`) or closes the stop window.
void Afficher(QWidget* principale, bool visible);
// The stop window shown, or null.
FrmEsc* Courante();

}  // namespace FenetreArret
