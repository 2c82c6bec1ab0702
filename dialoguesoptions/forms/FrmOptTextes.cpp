/*
 * Runs a small modal dialog whose visible groups depend on the record that Ouvrir returns for the
 * last command and text family. Record gathers the controls into a new state, accept has it
 * checked by Refus, and Ecrire receives it together with the opening state. The outcome reaches
 * the options loop through the globals DialogueAnnule and CommandeOptions, which must be set on
 * each way out. m_ferme marks that the page is closing, which stops a second accept and silences
 * the focus check of the first text box.
 */
#include "dialoguesoptions/forms/FrmOptTextes.h"

#include "dialoguesoptions/forms/BoutonsDialogue.h"
#include "dialoguesoptions/forms/GroupeBoutons.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

QLineEdit* Champ(QWidget* parent, const char* nom, const QString& texte)
{
    auto* t = new QLineEdit(texte, parent);
    t->setObjectName(QLatin1String(nom));
    t->setMaximumWidth(80);
    return t;
}

}  // namespace

FrmOptTextes::FrmOptTextes(int16_t commande, int16_t famille, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOptTextes"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(Texte(4036));
    m_ouverture = OptionsTextes::Ouvrir(commande, famille);
    auto* l = new QVBoxLayout(this);

    // The natal texts' groups.
    CadLIL = GroupeBoutonsRadio<3>(this, "CadLIL", Texte(1958), "ChxLN",
                                   {Ressources::TextePartie(1014, 1), Ressources::TextePartie(1029, 1),
                                    Ressources::TextePartie(1031, 1)},
                                   ChxLN);
    if (m_ouverture.luneNoire >= 0) ChxLN[size_t(m_ouverture.luneNoire)]->setChecked(true);
    ChkAspBis = new QCheckBox(Texte(5319), this);
    ChkAspBis->setObjectName(QStringLiteral("ChkAspBis"));
    ChkAspBis->setChecked(m_ouverture.doublons);
    CadTitAsp =
        GroupeBoutonsRadio<2>(this, "CadTitAsp", Texte(5279), "ChxTitAsp", {Texte(5280), Texte(4264)}, ChxTitAsp);
    ChxTitAsp[size_t(m_ouverture.titres)]->setChecked(true);
    for (QWidget* w :
         {static_cast<QWidget*>(CadLIL), static_cast<QWidget*>(ChkAspBis), static_cast<QWidget*>(CadTitAsp)}) {
        l->addWidget(w);
        // Groups that do not apply are hidden but still created and filled from the opening
        // record. Record can therefore read each control without testing which groups are shown,
        // and gets the opening values back for the hidden ones.
        w->setVisible(m_ouverture.natal);
    }

    // Text family -1: the orb coefficient and the clock of Chinese astrology.
    Cad2 = new QGroupBox(Texte(8930) + SuffixeLibelle, this);
    Cad2->setObjectName(QStringLiteral("Cad2"));
    auto* l2 = new QHBoxLayout(Cad2);
    Eti2 = new QLabel(Texte(2527) + QStringLiteral(" (") + Texte(2528) + u')', Cad2);
    Eti2->setObjectName(QStringLiteral("Eti2"));
    Txt2 = Champ(Cad2, "Txt2", m_ouverture.coefficient);
    // The coefficient goes into a 16-bit slot.
    Txt2->setValidator(new QIntValidator(0, 32767, Txt2));
    l2->addWidget(Eti2, 1);
    l2->addWidget(Txt2);
    CadHr = GroupeBoutonsRadio<2>(this, "CadHr", Texte(8931), "ChxHr", {Texte(1656), Texte(8932)}, ChxHr);
    ChxHr[size_t(m_ouverture.heure)]->setChecked(true);
    for (QGroupBox* c : {Cad2, CadHr}) {
        l->addWidget(c);
        c->setVisible(m_ouverture.famille1);
    }

    // The house ingress or the orb of harmonic 16.
    Cad1 = new QGroupBox(this);
    Cad1->setObjectName(QStringLiteral("Cad1"));
    auto* l1 = new QHBoxLayout(Cad1);
    Eti1 = new QLabel(Cad1);
    Eti1->setObjectName(QStringLiteral("Eti1"));
    Eti1->setWordWrap(true);
    Txt1 = Champ(Cad1, "Txt1", m_ouverture.texte1);
    Txt1->installEventFilter(this);
    l1->addWidget(Eti1, 1);
    l1->addWidget(Txt1);
    l->addWidget(Cad1);
    // The same box serves two different values, and only its captions change. With Aucun it stays
    // in view but disabled and without captions, and VerifierTexte1 then accepts it as it is.
    switch (m_ouverture.champ1) {
    case OptionsTextes::Champ1::Maisons:
        Cad1->setTitle(Texte(2304) + SuffixeLibelle);
        Eti1->setText(Texte(2029) + SuffixeLibelle);
        break;
    case OptionsTextes::Champ1::Orbe:
        Cad1->setTitle(Texte(4036) + SuffixeLibelle);
        Eti1->setText(Texte(2054) + u' ' + Texte(2123) + SuffixeLibelle);
        break;
    case OptionsTextes::Champ1::Aucun: Txt1->setEnabled(false); break;
    }
    // Gives the focus check a text to fall back on before the first FocusIn has been seen.
    m_texte1 = Txt1->text();
    Txt1->setSelection(0, 3);

    CmdOP = BoutonsOkAnnulerAide(this, l, 2740);
}

OptionsTextes::Etat FrmOptTextes::Record() const
{
    // Starting from the opening record carries over the fields that have no control here, such as
    // natal, famille1 and champ1, which decide what the page shows.
    OptionsTextes::Etat e = m_ouverture;
    e.luneNoire = -1;
    for (size_t i = 0; i < ChxLN.size(); ++i)
        if (ChxLN[i]->isChecked()) e.luneNoire = int16_t(i);
    // With none of the three buttons checked the opening value is put back, so an unset or
    // unlisted choice does not look like a change made by the user.
    if (e.luneNoire < 0) e.luneNoire = m_ouverture.luneNoire;
    e.doublons = ChkAspBis->isChecked();
    e.titres = ChxTitAsp[1]->isChecked() ? 1 : 0;
    e.coefficient = Txt2->text().trimmed();
    e.heure = ChxHr[1]->isChecked() ? 1 : 0;
    e.texte1 = Txt1->text().trimmed();
    return e;
}

// Called when focus leaves the box. An empty optional from QuitterTexte1 means refusal: the text
// from the last FocusIn returns and the box gets the focus again. For the orb, the accepted text
// is replaced by the form that QuitterTexte1 gives back.
bool FrmOptTextes::VerifierTexte1()
{
    if (m_ouverture.champ1 == OptionsTextes::Champ1::Aucun) return true;
    const auto t = OptionsTextes::QuitterTexte1(Txt1->text());
    if (!t) {
        Txt1->setText(m_texte1);
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        // Delayed to the next turn of the event loop, because a focus change cannot be reliably
        // reversed from inside its own FocusOut event.
        QTimer::singleShot(0, Txt1, [b = Txt1] { b->setFocus(); });
        return false;
    }
    // The house ingress is a whole number of degrees: the check keeps its text as typed.
    if (m_ouverture.champ1 == OptionsTextes::Champ1::Orbe) Txt1->setText(*t);
    return true;
}

bool FrmOptTextes::eventFilter(QObject* o, QEvent* e)
{
    // Closing the page also takes the focus from the box; without the m_ferme test that would run
    // the check, with its beep and refocusing, on a page that is going away.
    if (o == Txt1 && !m_ferme) {
        if (e->type() == QEvent::FocusIn) m_texte1 = Txt1->text();
        else if (e->type() == QEvent::FocusOut) VerifierTexte1();
    }
    return QDialog::eventFilter(o, e);
}

void FrmOptTextes::accept()
{
    if (m_ferme) return;
    const OptionsTextes::Etat e = Record();
    const QString refus = OptionsTextes::Refus(e);
    // A non-empty text is the reason for refusal. It also decides where the focus goes: to the
    // coefficient box if it is text 8929 and that group is in use, otherwise to Txt1. Returning
    // with m_ferme still false keeps the page open and is how closeEvent learns of the refusal.
    if (!refus.isEmpty()) {
        Messages::Afficher(refus, windowTitle());
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        (m_ouverture.famille1 && refus == Texte(8929) ? Txt2 : Txt1)->setFocus();
        return;
    }
    // Set before anything is written or closed, so that a repeated accept returns at once.
    m_ferme = true;
    // The options file is written only when Ecrire reports a result above zero.
    if (OptionsTextes::Ecrire(m_ouverture, e) > 0) OPNEW::LireEcrireOptions(false, true);
    DialogueAnnule = false;
    CommandeOptions = 254;
    QDialog::accept();
}

void FrmOptTextes::closeEvent(QCloseEvent* e)
{
    // The close box is OK.
    e->ignore();
    accept();
    // m_ferme is still false only if accept refused the values. The message has been shown by
    // then, and the page is closed as cancelled.
    if (!m_ferme) {
        // A refused value closes the page from the title bar without saving.
        m_ferme = true;
        DialogueAnnule = true;
        CommandeOptions = 254;
        QDialog::reject();
    }
}

void FrmOptTextes::Installer()
{
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmOptTextes"), [](const GestionOptions::ContexteDialogue&) {
        // The command and family are read from the globals each time the page is opened, not when
        // it is registered.
        FrmOptTextes f(CommandePrecedente, FamilleTextes, FenetreParenteDialogue());
        // accept has already set both globals, so only the other ways out, such as Cancel, need
        // them set here.
        if (f.exec() != QDialog::Accepted) {
            DialogueAnnule = true;
            CommandeOptions = 254;
        }
    });
}
