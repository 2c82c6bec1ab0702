/*
 * Builds the panel options dialog in code, fills it from the stored options of one panel and
 * writes them back on closing. The constructor places the controls, lets Elargir make room for
 * long captions, and then checks the option buttons from LireOptionsPanneau. OK and the close box
 * go through accept, which stores what Choix reads from the buttons; Cancel and Escape go through
 * reject, which stores nothing. m_ecran selects the record for both reading and writing, so it
 * must not change while the dialog lives.
 */
#include "panels/forms/FrmOptMetro.h"

#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

FrmOptMetro::FrmOptMetro(bool ecran, QWidget* parent) : QDialog(parent), m_ecran(ecran)
{
    setObjectName(QStringLiteral("FrmOptMetro"));
    setModal(true);
    // "Options : Ecran Fonctions :" for both panels.
    setWindowTitle(
        Ressources::TexteParametres(4373, {QStringLiteral("|1"), Ressources::Texte(5121) + SeparateurDeuxPoints}));
    // The controls at their twips places; a caption wider than its option button (a longer
    // language) widens the button, its frame and the form by the difference, never cuts it.
    setFixedSize(TwipsEnPixels(this, 5220), TwipsEnPixels(this, 3375));
    // The rectangles of the layout table are in twips and relative to the parent of each control,
    // so the option buttons are placed inside their frame and not in the form.
    const auto placer = [this](QWidget* w, const Metro::RectTwips& r) {
        w->setGeometry(TwipsEnPixels(this, r.x), TwipsEnPixels(this, r.y), TwipsEnPixels(this, r.l),
                       TwipsEnPixels(this, r.h));
    };
    const Metro::DispositionOptionsPanneau& d = Metro::kDispositionOptionsPanneau;
    CadAddViaMenu = new QGroupBox(Ressources::Texte(ecran ? 5122 : 5123), this);
    placer(CadAddViaMenu, d.cadreAjout);
    for (int i = 0; i < 2; ++i) {
        ChxAddMenu[size_t(i)] = new QRadioButton(Ressources::Texte(5124 + i), CadAddViaMenu);
        placer(ChxAddMenu[size_t(i)], d.ajout[size_t(i)]);
    }
    CadClick = new QGroupBox(Ressources::Texte(5126), this);
    placer(CadClick, d.cadreClic);
    for (int i = 0; i < 3; ++i) {
        ChxClick[size_t(i)] = new QRadioButton(Ressources::Texte(5127 + i), CadClick);
        placer(ChxClick[size_t(i)], d.clic[size_t(i)]);
    }
    // For a chart bar the click frame is hidden but still built, because the code below checks one
    // of its buttons and Choix reads them in both cases.
    CadClick->setVisible(ecran);
    const std::array<int32_t, 3> textes{1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        placer(CmdOP[i], d.boutons[i]);
    }
    // Must follow the placing of the controls: it compares the width each one was given with the
    // width its caption needs.
    Elargir();
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    // Help: the dialog's page, the right button the other help format.
    BrancherAideDialogue(CmdOP[2], [] { return int32_t(4300); });
    // clic counts from 1 and must lie between 1 and 3: a stored 2 checks ChxClick[1]. For a chart
    // bar this also carries the stored value through the hidden frame, so that accept writes back
    // the same clic.
    const Metro::OptionsPanneau o = Metro::LireOptionsPanneau(ecran);
    ChxAddMenu[o.ajouter ? 0 : 1]->setChecked(true);
    ChxClick[size_t(o.clic - 1)]->setChecked(true);
}

void FrmOptMetro::Elargir()
{
    // The largest shortage over the captions is applied to everything, which keeps the buttons
    // aligned. With needs of 150 and 170 pixels in buttons 140 wide, manque is 30: the option
    // buttons, both frames and the form gain 30 and the bottom buttons move right by 30. Starting
    // from 0 means that nothing shrinks.
    int manque = 0;
    for (QRadioButton* b : ChxAddMenu) manque = std::max(manque, b->sizeHint().width() - b->width());
    if (m_ecran)
        for (QRadioButton* b : ChxClick) manque = std::max(manque, b->sizeHint().width() - b->width());
    if (manque <= 0) return;
    for (QRadioButton* b : ChxAddMenu) b->resize(b->width() + manque, b->height());
    for (QRadioButton* b : ChxClick) b->resize(b->width() + manque, b->height());
    for (QGroupBox* g : {CadAddViaMenu, CadClick}) g->resize(g->width() + manque, g->height());
    for (QPushButton* b : CmdOP) b->move(b->x() + manque, b->y());
    setFixedSize(width() + manque, height());
}

Metro::OptionsPanneau FrmOptMetro::Choix() const
{
    Metro::OptionsPanneau o;
    o.ajouter = ChxAddMenu[0]->isChecked();
    // The last case needs no test of its own: with neither of the first two buttons checked the
    // result is 3.
    o.clic = ChxClick[0]->isChecked() ? 1 : ChxClick[1]->isChecked() ? 2 : 3;
    return o;
}

void FrmOptMetro::accept()
{
    Metro::EcrireOptionsPanneau(m_ecran, Choix());
    DialogueAnnule = false;
    CommandeOptions = 254;
    QDialog::accept();
}

void FrmOptMetro::reject()
{
    DialogueAnnule = true;
    CommandeOptions = 254;
    QDialog::reject();
}

void FrmOptMetro::closeEvent(QCloseEvent* e)
{
    // accept hides the window, so the test keeps a close event that reaches an already hidden
    // dialog from writing the choices, for instance after Cancel. The base closeEvent is not
    // called, since it would go through reject.
    if (isVisible()) accept();
    e->accept();
}
