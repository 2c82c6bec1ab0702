/*
 * Builds a modal dialog with nine rate choices, a box for a typed rate and a retrograde check box,
 * which pass their changes to the model as they happen. A click on a choice also refreshes the
 * legend, while storing waits for Enregistrer on OK. The close box has its own path through
 * closeEvent, which saves the retrograde option alone and still accepts the dialog, whereas Cancel
 * rejects it.
 */
#include "predictive/forms/DirSymb.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using Ressources::Texte;

DirSymb::DirSymb(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(Texte(2392));
    modele.Charger();
    auto* l = new QVBoxLayout(this);
    auto* groupe = new QButtonGroup(this);
    for (size_t i = 0; i < ChxVit.size(); ++i) {
        ChxVit[i] = new QRadioButton(Texte(DirectionsSymboliques::kTextes[i]), this);
        groupe->addButton(ChxVit[i], int(i));
        if (i == 0) {
            QFont f = ChxVit[i]->font();
            f.setBold(true);
            f.setUnderline(true);
            ChxVit[i]->setFont(f);
            l->addWidget(ChxVit[i]);
            l->addWidget(new QLabel(Texte(2402), this));
            // The first button is already in the layout, with its label under it, so the general
            // path below must not add it again.
            continue;
        }
        if (i == 3) l->addWidget(new QLabel(Texte(2403), this));
        l->addWidget(ChxVit[i]);
    }
    TxtVitSym = new QLineEdit(modele.texte, this);
    TxtVitSym->setObjectName(QStringLiteral("TxtVitSym"));
    // Digits, a sign and one decimal separator: the range is checked on OK with its message.
    TxtVitSym->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?\\d{0,3}([.,]\\d{0,6})?$")), TxtVitSym));
    l->addWidget(TxtVitSym);
    // The stored rate opens selected, ready to be typed over.
    TxtVitSym->setFocus();
    TxtVitSym->setSelection(0, 10);
    Label1 = new QLabel(modele.Legende(), this);
    l->addWidget(Label1);
    ChkRetro = new QCheckBox(Texte(4845), this);
    ChkRetro->setChecked(modele.retrogrades);
    l->addWidget(ChkRetro);
    // Checking a button in code does not emit idClicked, so opening the dialog does not call
    // Choisir.
    ChxVit[8]->setChecked(true);
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
        modele.Choisir(int16_t(i));
        Label1->setText(modele.Legende());
    });
    connect(TxtVitSym, &QLineEdit::textChanged, this, [this](const QString& t) { modele.texte = t; });
    connect(TxtVitSym, &QLineEdit::editingFinished, this, [this] {
        // The text is read back only under choice 8, and the legend changes only if LireTexte
        // gives a false or empty result; otherwise the old legend stays.
        if (modele.choix == 8 && !modele.LireTexte()) Label1->setText(modele.Legende());
    });
    connect(ChkRetro, &QCheckBox::toggled, this, [this](bool b) { modele.retrogrades = b; });
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
}

void DirSymb::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        TxtVitSym->setFocus();
        Messages::Afficher(*refus, windowTitle());
        return;
    }
    accept();
}

void DirSymb::closeEvent(QCloseEvent* e)
{
    // The default handling would reject the dialog. Ignoring the event and calling accept() ends
    // exec() with Accepted, so Afficher sets DialogueAnnule to false.
    e->ignore();
    modele.EnregistrerRetrogrades();
    accept();
}

void DirSymb::Afficher(QWidget* parent)
{
    DirSymb f(parent);
    DialogueAnnule = f.exec() != QDialog::Accepted;
}
