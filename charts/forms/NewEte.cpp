/*
 * Dialog for choosing one of five time options and, where the option allows it, hours, minutes and
 * a side, typed in or taken from a list of zones. The values live in etat: Lire copies the widgets
 * into it, NewEteModele applies the rules, and Rafraichir copies it back. While m_copie is set,
 * the code itself is writing to the widgets and the change handlers stay quiet. Both ways out end
 * in NewEteModele::Fermer, with a flag that tells cancelling from accepting.
 */
#include "charts/forms/NewEte.h"

#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "charts/DispositionSaisie.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/Ressources.h"

#include "charts/forms/FrmSaisie9.h"
#include "core/Vb.h"
#include "options/AideDialogues.h"
#include "options/forms/AideDialoguesForms.h"
#include "core/EntierSur.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {
using Ressources::Texte;
}

NewEte::NewEte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewEte"));
    // With CustomizeWindowHint only the listed decorations are requested, so the title bar comes
    // without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    auto px = [dpi](int t) { return DispositionSaisie::Pixels(t, dpi); };
    setFixedSize(px(7290), px(3615));
    static const int32_t kOptions[5] = {2422, 1656, 1711, 2442, 4223};
    const int hauts[5] = {90, 420, 780, 1140, 1500};
    for (int i = 0; i < 5; ++i) {
        QString t = Texte(kOptions[i]);
        if (i == 3) t += QStringLiteral(" (") + Texte(2420) + u')';
        OptTZSDT[size_t(i)] = new QRadioButton(t, this);
        OptTZSDT[size_t(i)]->setGeometry(px(90), px(hauts[i]), px(7000), px(270));
        connect(OptTZSDT[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the option being switched off; only the one switched on
            // counts.
            if (m_copie || !on) return;
            // Saves what was typed first, as Rafraichir will rewrite the boxes from etat.
            Lire();
            NewEteModele::ChoisirOption(etat, int16_t(i));
            Rafraichir();
        });
    }
    QFont gras = OptTZSDT[0]->font();
    gras.setBold(true);
    OptTZSDT[0]->setFont(gras);
    CadH = new QGroupBox(this);
    CadH->setGeometry(px(1200), px(1920), px(5010), px(972));
    CmdFus = new QPushButton(Texte(2421), CadH);
    CmdFus->setGeometry(px(180), px(315), px(912), px(372));
    {
        QPalette p = CmdFus->palette();
        p.setColor(QPalette::Button, Qt::white);
        CmdFus->setPalette(p);
    }
    for (int i = 0; i < 2; ++i) {
        const int gauche = i == 0 ? 1365 : 1920;
        Txts[size_t(i)] = new QLineEdit(CadH);
        Txts[size_t(i)]->setGeometry(px(gauche), px(480), px(372), px(315));
        // Digits, and a sign so that a negative number can be refused with a beep.
        Txts[size_t(i)]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,3}")), Txts[size_t(i)]));
        Txts[size_t(i)]->installEventFilter(this);
        // textEdited reports the user's typing only, so setText calls made by the code do not come
        // back through ChangerCase.
        connect(Txts[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) { ChangerCase(i, t); });
        BV1S[size_t(i)] = new QScrollBar(Qt::Vertical, CadH);
        BV1S[size_t(i)]->setGeometry(px(i == 0 ? 1725 : 2265), px(300), px(192), px(500));
        // A vertical bar has its minimum at the top, so the number is stored negated: moving up
        // raises it, and a bar value of -5 shows as 5.
        BV1S[size_t(i)]->setRange(-Maximum(i), 0);
        connect(BV1S[size_t(i)], &QScrollBar::valueChanged, this, [this, i](int v) {
            if (m_copie) return;
            Txts[size_t(i)]->setText(QString::number(-v));
        });
        QLabel* e = new QLabel(Texte(i == 0 ? 2201 : 2200), CadH);
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(px(gauche), px(240), px(372), px(240));
        (i == 0 ? EtiHr : EtiMin) = e;
        // Radio buttons exclude each other within one parent; with CadH as parent this pair is
        // independent of the five options above.
        ChxHEW[size_t(i)] = new QRadioButton(Texte(i == 0 ? 2384 : 1849), CadH);
        ChxHEW[size_t(i)]->setGeometry(px(2520), px(i == 0 ? 240 : 585), px(1455), px(300));
    }
    connect(CmdFus, &QPushButton::clicked, this, [this] {
        Lire();
        ListeVillesChoix.clear();
        // Fills the shared list with 39 zones, 0 to 38, before the chooser is called.
        for (int16_t z = 0; z <= 38; ++z) ListeVillesChoix << S0A::FuseauHoraire(0, z);
        const QString choix =
            servicesEntree.ChoisirDansListe ? servicesEntree.ChoisirDansListe(Texte(2423), -1) : QString();
        // An empty answer, from the chooser or because none is installed, leaves the values as
        // they were.
        if (!choix.isEmpty()) NewEteModele::AppliquerFuseau(etat, choix);
        Rafraichir();
    });
    CmdOk = new QPushButton(this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(px(2670), px(3045), px(1100), px(375));
    CmdCan = new QPushButton(this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdCan->setGeometry(px(3885), px(3045), px(1100), px(375));
    CmdAid = new QPushButton(this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    CmdAid->setGeometry(px(5145), px(3045), px(1100), px(375));
    // Keeps Enter from triggering Help when that button has the focus.
    CmdAid->setAutoDefault(false);
    CmdAid->installEventFilter(this);
    connect(CmdOk, &QPushButton::clicked, this, &NewEte::accept);
    // OK as the default button, Cancel as the cancel button, Help; the user's screen-font size;
    // centred over the main window.
    GestionOptionsFenetres::InitBoutonsOkAnnulerAide(this, 1076, true);
    // The widgets must all exist by now, since Rafraichir writes to them.
    etat = NewEteModele::Ouvrir();
    Rafraichir();
    SaisieFenetres::AjusterLegendes(this);
    DialogueEnChargement = false;
}

void NewEte::ChangerCase(int i, const QString& texte)
{
    // An empty box or a lone minus sign is unfinished typing and is left alone.
    if (m_copie || texte.isEmpty() || texte == QLatin1String("-")) return;
    // The number rounded; out of its scroll bar's range it is refused with a beep.
    const int a = Vb::EntierArrondi<int>(Vb::Val(texte));
    if (a < 0 || a > Maximum(i)) {
        if (servicesEntree.Bip) servicesEntree.Bip();
        m_copie = true;
        // Puts back the last accepted number, which the scroll bar still holds: a bar value of -7
        // restores "7".
        Txts[size_t(i)]->setText(QString::number(-BV1S[size_t(i)]->value()));
        m_copie = false;
        return;
    }
    // Without this guard the bar's handler would rewrite the text while the user types, turning
    // "07" into "7".
    m_copie = true;
    BV1S[size_t(i)]->setValue(-a);
    m_copie = false;
}

bool NewEte::eventFilter(QObject* objet, QEvent* evenement)
{
    // Help reacts to the press because clicked does not report the right button. Returning false
    // lets the button still handle the event.
    if (objet == CmdAid && evenement->type() == QEvent::MouseButtonPress) {
        if (servicesAtlas.AfficherAide)
            servicesAtlas.AfficherAide(FormulaireSaisie.ContexteAide,
                                       static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton);
        return false;
    }
    for (QLineEdit* e : Txts) {
        if (objet == e && evenement->type() == QEvent::FocusIn) {
            // The first three characters selected, once the focus has settled.
            QTimer::singleShot(0, e, [e] { e->setSelection(0, 3); });
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void NewEte::closeEvent(QCloseEvent* evenement)
{
    // Closed by the window system while shown: as OK.
    if (isVisible()) {
        // The base handler would end a visible dialog through reject, so the event is refused and
        // the dialog is accepted instead.
        evenement->ignore();
        accept();
        return;
    }
    QDialog::closeEvent(evenement);
}

// The chosen option is not read here, because the toggle handler already passes it to the model.
void NewEte::Lire()
{
    etat.Heures = Txts[0]->text();
    etat.Minutes = Txts[1]->text();
    etat.Est = ChxHEW[0]->isChecked();
}

void NewEte::Rafraichir()
{
    m_copie = true;
    setWindowTitle(etat.Legende);
    OptTZSDT[size_t(etat.Option)]->setChecked(true);
    OptTZSDT[2]->setVisible(etat.OptionVraieVisible);
    CadH->setTitle(etat.LegendeCadre);
    CadH->setVisible(etat.CadreVisible);
    CadH->setEnabled(etat.CadreActif);
    CmdFus->setEnabled(etat.FuseauActif);
    for (int i = 0; i < 2; ++i) {
        const QString t = i == 0 ? etat.Heures : etat.Minutes;
        Txts[size_t(i)]->setText(t);
        const int v = Vb::EntierArrondi<int>(Vb::Val(t));
        // An incomplete or out-of-range text leaves the scroll bar where it was.
        if (v >= 0 && v <= Maximum(i)) BV1S[size_t(i)]->setValue(-v);
    }
    // Checks the wanted button of the pair, which unchecks the other; an exclusive button cannot
    // simply be unchecked.
    ChxHEW[etat.Est ? 0 : 1]->setChecked(true);
    m_copie = false;
}

void NewEte::accept()
{
    // Takes over the last typed values before the model closes.
    Lire();
    NewEteModele::Fermer(etat, false);
    QDialog::accept();
}

// Does not call Lire, so edits not yet copied to etat stay out of it.
void NewEte::reject()
{
    NewEteModele::Fermer(etat, true);
    QDialog::reject();
}
