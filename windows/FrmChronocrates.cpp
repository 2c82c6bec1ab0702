/*
 * Edits the chronocrator method and two related ticks in a modal dialog. Regler reads the record
 * from the options, the constructor copies it into the buttons, and Reglages builds a fresh record
 * from them, which Regler writes back after OK. While the dialog is open, a change of method goes
 * through ActualiserLieux, which asks such a fresh record whether the house IX box applies.
 */
#include "windows/FrmChronocrates.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmChronocrates::FrmChronocrates(const Ancien::ReglagesChronocrates& reglages, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmChronocrates"));
    setWindowTitle(Ressources::Texte(5047));
    auto* principal = new QVBoxLayout(this);
    auto* methodes = new QGroupBox(Ressources::Texte(2334) + SeparateurDeuxPoints, this);
    methodes->setObjectName(QStringLiteral("CadMethode"));
    auto* colonne = new QVBoxLayout(methodes);
    for (int16_t m = 0; m < 3; ++m) {
        OptMethode[size_t(m)] = new QRadioButton(Ancien::LibelleMethodeChronocrates(m), methodes);
        OptMethode[size_t(m)]->setObjectName(QStringLiteral("OptMethode%1").arg(m));
        colonne->addWidget(OptMethode[size_t(m)]);
        // Connected before the first setChecked below, so that call already runs ActualiserLieux,
        // which reads both check boxes: they must exist before a method is ticked.
        connect(OptMethode[size_t(m)], &QRadioButton::toggled, this, &FrmChronocrates::ActualiserLieux);
    }
    principal->addWidget(methodes);
    ChkMaisons = new QCheckBox(Ressources::Texte(8356), this);
    ChkMaisons->setObjectName(QStringLiteral("ChkMaisons"));
    ChkNeuvieme = new QCheckBox(Ressources::Texte(8357), this);
    ChkNeuvieme->setObjectName(QStringLiteral("ChkNeuvieme"));
    principal->addWidget(ChkMaisons);
    principal->addWidget(ChkNeuvieme);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CmdOk = new QPushButton(Ressources::Texte(2079), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdAnnuler = new QPushButton(Ressources::Texte(1074), this);
    CmdAnnuler->setObjectName(QStringLiteral("CmdAnnuler"));
    boutons->addWidget(CmdOk);
    boutons->addWidget(CmdAnnuler);
    principal->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // A stored method outside 0 to 2, such as 5, selects the first button instead of indexing past
    // the array.
    const int16_t m = reglages.methode >= 0 && reglages.methode <= 2 ? reglages.methode : int16_t(0);
    OptMethode[size_t(m)]->setChecked(true);
    ChkMaisons->setChecked(reglages.maisonsDuTheme);
    ChkNeuvieme->setChecked(reglages.neuviemeActive);
    // The run started by setChecked came before the two boxes had their values; this one sees the
    // full record.
    ActualiserLieux();
}

Ancien::ReglagesChronocrates FrmChronocrates::Reglages() const
{
    // The method keeps the record's default if no button is ticked.
    Ancien::ReglagesChronocrates r;
    for (int16_t m = 0; m < 3; ++m)
        if (OptMethode[size_t(m)]->isChecked()) r.methode = m;
    r.maisonsDuTheme = ChkMaisons->isChecked();
    // A disabled box still reports its tick, so a choice made under Valens survives a switch to
    // another method and is saved with it.
    r.neuviemeActive = ChkNeuvieme->isChecked();
    return r;
}

// Only Valens' order counts the active places: the house IX box is enabled with that method. The
// house system box stays enabled, its choice kept for when Valens is chosen.
void FrmChronocrates::ActualiserLieux() { ChkNeuvieme->setEnabled(Reglages().LieuxUtiles()); }

bool FrmChronocrates::Regler()
{
    // No parent: the active window may be a busy window deleted later, which would delete this
    // dialog on the stack with it.
    FrmChronocrates f(Ancien::ReglagesChronocrates::Lire());
    if (f.exec() != QDialog::Accepted) return false;
    f.Reglages().Ecrire();
    return true;
}
