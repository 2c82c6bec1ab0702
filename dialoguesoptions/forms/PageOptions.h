#pragma once
// The base of the options pages that the options loop shows: the Options menu leading to the other
// pages, the tab strip over the page's frames, and the buttons Preview (CmdOP(0), "Aperçu"),
// OK (CmdGo), Cancel (CmdOP(1), also Escape) and Help (CmdOP(2)).
//
// A page fills its record from the options while it is being set up (DialogueEnChargement is then
// set and its handlers do nothing) and writes the record back through Ecrire():
// - Preview writes the record into the options in memory and draws the current chart again with
//   them; the page stays open and the options file is not written.
// - OK (and the window's close box) writes the record and names the next page of the loop, which
//   saves the options file once.
// - Cancel reads the options back from the loop's snapshot (and draws the chart again after a
//   preview): memory and file are as they were.
// - An entry of the Options menu accepts this page and opens the page of that entry next.

#include <QDialog>
#include <array>
#include <cstdint>

class BarreOnglets;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

class PageOptions : public QDialog {
    Q_OBJECT

public:
    // commande: the loop's number of the page (259 ...); onglets: its dialog number for the tab
    // strip (0 without tabs); sujetAide: the topic of its Help button when it is not the page's
    // number.
    PageOptions(int16_t commande, int16_t onglets, QWidget* parent = nullptr, int32_t sujetAide = 0);

    QMenuBar* MenuBarre = nullptr;
    std::array<QPushButton*, 3> CmdOP{};
    QPushButton* CmdGo = nullptr;
    BarreOnglets* PicTab = nullptr;

    // True while the page sets up its controls.
    static bool Chargement();

    void reject() override;

protected:
    // The page's controls go into this layout, between the tab strip and the buttons.
    QVBoxLayout* Contenu() const { return m_contenu; }
    // Lays the tab strip over the frames of the tab letters (frames named as TABS::CadrePage says,
    // children of this page); called again when the letters change.
    void DefinirOnglets(const QString& lettres);
    // The end of the set-up.
    void FinChargement();
    // A page without a preview (its Preview button hidden).
    void SansApercu();
    // Writes the record into the options (only what the user changed).
    virtual void Ecrire() = 0;
    // Whether the record may be written; a page that refuses says why and stays open.
    virtual bool Valider() { return true; }
    // What OK alone writes, after the record (settings outside the options a preview must not
    // touch).
    virtual void Accepte() {}
    // What Cancel puts back besides the options (state the page changed outside them).
    virtual void Annule() {}

    void Apercu();
    void Accepter(int16_t suivant = -1);
    void closeEvent(QCloseEvent* e) override;

private:
    int16_t m_commande, m_onglets;
    bool m_ferme = false, m_apercu = false, m_sansApercu = false;
    QVBoxLayout* m_contenu = nullptr;
    QVBoxLayout* m_principal = nullptr;
};
