#pragma once
// The tab strip of the options dialogs: one tab a letter of the dialog's tab letters, opening on
// the tab chosen last (remembered in the options), showing the page of the chosen tab.

#include <QTabBar>
#include <cstdint>

class BarreOnglets : public QTabBar {
    Q_OBJECT
public:
    // `form` holds the pages (frames named as TABS::CadrePage gives them).
    BarreOnglets(int16_t dialogue, const QString& lettres, QWidget* form, QWidget* parent = nullptr);
    int16_t dialogue() const { return m_dialogue; }
    // Shows the page of the chosen tab and colours the captions.
    void AfficherPage();

signals:
    void ongletChoisi(QChar lettre);

private:
    void Choisir(int index);
    int16_t m_dialogue;
    QWidget* m_form;
};
