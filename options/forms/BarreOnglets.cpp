/*
 * Runs a tab strip that keeps in step the current tab of a dialog, the option slot that remembers
 * it and the visible page of the form. The constructor selects the remembered tab before
 * connecting and shows its page directly; later changes go through Choisir, which records the
 * letter, calls AfficherPage and emits ongletChoisi.
 */
#include "options/forms/BarreOnglets.h"

#include "options/AideDialogues.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "options/forms/GrilleAspects.h"

#include <QColor>

namespace {

// Red is in the low byte: 255 gives pure red, 65280 pure green.
QColor EnCouleur(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

BarreOnglets::BarreOnglets(int16_t dialogue, const QString& lettres, QWidget* form, QWidget* parent)
    : QTabBar(parent), m_dialogue(dialogue), m_form(form)
{
    TABS::DefinirOnglets(dialogue, lettres);
    const QString l = dialogue >= 0 && dialogue <= 8 ? LettresOnglets[dialogue] : QString();
    for (const QChar c : l) addTab(TABS::LegendeOnglet(dialogue, c));
    // OngletCourant counts from 1 and Qt from 0.
    if (!l.isEmpty()) setCurrentIndex(OngletCourant[dialogue] - 1);
    connect(this, &QTabBar::currentChanged, this, &BarreOnglets::Choisir);
    AfficherPage();
}

void BarreOnglets::Choisir(int index)
{
    if (index < 0 || m_dialogue < 0 || m_dialogue > 8 || index >= LettresOnglets[m_dialogue].size()) return;
    OngletCourant[m_dialogue] = static_cast<int16_t>(index + 1);
    // The slot keeps the letter's character code, not its position: 'C' is stored as 67.
    const QChar lettre = LettresOnglets[m_dialogue][index];
    // The opening shows the remembered page without writing it; a choice writes it.
    if (!DialogueEnChargement) OptInt2[TABS::SlotMemoireOnglet(m_dialogue)] = static_cast<int16_t>(lettre.unicode());
    AfficherPage();
    emit ongletChoisi(lettre);
}

void BarreOnglets::AfficherPage()
{
    if (m_dialogue < 0 || m_dialogue > 8) return;
    const QString lettres = LettresOnglets[m_dialogue];
    const QChar choisie = TABS::LettreCourante(m_dialogue);
    for (int i = 0; i < count(); ++i)
        setTabTextColor(i, EnCouleur(TABS::CouleurLegende(m_dialogue, i == currentIndex())));
    if (!m_form) return;
    // Dialog 4 does not use the frames named by CadrePage.
    if (m_dialogue == 4) {
        AfficherPageCouleurs(m_form, choisie);
        return;
    }
    for (const QChar c : lettres) {
        const QString nom = TABS::CadrePage(m_dialogue, c);
        if (nom.isEmpty()) continue;
        if (QWidget* page = m_form->findChild<QWidget*>(nom)) page->setVisible(c == choisie);
    }
}
