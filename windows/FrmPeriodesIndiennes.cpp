/*
 * Shows a small modal dialog over a two-field settings record and stores the record only after OK.
 * The constructor builds the controls and loads the record into them, Reglages reads them back
 * into a fresh record, and Regler joins both to storage: read the options, run the dialog, write
 * the options, then call the options file routine.
 */
#include "windows/FrmPeriodesIndiennes.h"

#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmPeriodesIndiennes::FrmPeriodesIndiennes(const HI::ReglagesDasas& reglages, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Indien"));
    setWindowTitle(Ressources::Texte(2387));
    auto* principal = new QVBoxLayout(this);
    auto* cadre = new QGroupBox(Ressources::Texte(2388), this);
    cadre->setObjectName(QStringLiteral("CadPeriodes"));
    auto* colonne = new QVBoxLayout(cadre);
    // Both radio buttons have the frame as parent, so Qt's automatic exclusivity keeps one of them
    // on at a time. Giving one another parent would let both be on.
    Chx365 = new QRadioButton(Ressources::Texte(2391), cadre);
    Chx365->setObjectName(QStringLiteral("Chx24(0)"));
    Chx360 = new QRadioButton(Ressources::Texte(2390), cadre);
    Chx360->setObjectName(QStringLiteral("Chx24(1)"));
    Cas32 = new QCheckBox(Ressources::Texte(2389).trimmed(), cadre);
    Cas32->setObjectName(QStringLiteral("Cas32"));
    colonne->addWidget(Chx365);
    colonne->addWidget(Chx360);
    colonne->addWidget(Cas32);
    principal->addWidget(cadre);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CmdOk = new QPushButton(Ressources::Texte(1076), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdCan = new QPushButton(Ressources::Texte(1074), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    boutons->addWidget(CmdOk);
    boutons->addWidget(CmdCan);
    boutons->addWidget(DialoguesDates::BoutonAide(this));
    principal->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

    (reglages.annee360 ? Chx360 : Chx365)->setChecked(true);
    Cas32->setChecked(reglages.interPeriodes);
}

// Only Chx360 is read for the year, because exclusivity makes Chx365 its opposite.
HI::ReglagesDasas FrmPeriodesIndiennes::Reglages() const
{
    HI::ReglagesDasas r;
    r.annee360 = Chx360->isChecked();
    r.interPeriodes = Cas32->isChecked();
    return r;
}

bool FrmPeriodesIndiennes::Regler()
{
    // No parent: the active window may be a busy window deleted later, which would delete this
    // dialog on the stack with it.
    FrmPeriodesIndiennes f(HI::ReglagesDasas::Lire());
    // Cancel, Escape and the title bar's close button all end exec with Rejected, so this return
    // skips both writes below.
    if (f.exec() != QDialog::Accepted) return false;
    f.Reglages().Ecrire();
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
    return true;
}
