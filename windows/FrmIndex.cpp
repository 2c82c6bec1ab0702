/*
 * Builds a small modal form from a ReglagesIndex record and turns the controls back into such a
 * record. The constructor fills two check boxes and one of three radio buttons from the settings
 * it is given, and Reglages reads them back with the inverse mapping. Regler ties the steps
 * together: it reads the stored settings, runs the dialog, and writes and saves only after an
 * accepted result.
 */
#include "windows/FrmIndex.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/CycleOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmIndex::FrmIndex(const Uranian::ReglagesIndex& reglages, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmIndex"));
    setWindowTitle(Ressources::Texte(5047));
    auto* principal = new QVBoxLayout(this);
    // The text is cut at its bars and the third part is the frame's title; with fewer than three
    // parts the first one serves, so "a|b|c" gives "c" and "a" gives "a".
    const QStringList titre = Ressources::Texte(1302).split(u'|');
    auto* cadre = new QGroupBox(titre.value(2, titre.value(0)) + SeparateurDeuxPoints, this);
    cadre->setObjectName(QStringLiteral("CadMethode"));
    auto* col = new QVBoxLayout(cadre);
    ChkIdxPla = new QCheckBox(Ressources::Texte(8854), cadre);
    ChkIdxPla->setObjectName(QStringLiteral("ChkIdxPla"));
    ChkIdxMai = new QCheckBox(Ressources::Texte(8855), cadre);
    ChkIdxMai->setObjectName(QStringLiteral("ChkIdxMai"));
    col->addWidget(ChkIdxPla);
    col->addWidget(ChkIdxMai);
    for (int i = 0; i < 3; ++i) {
        ChkIdxAsp[size_t(i)] = new QRadioButton(Ressources::Texte(8856 + i), cadre);
        ChkIdxAsp[size_t(i)]->setObjectName(QStringLiteral("ChkIdxAsp(%1)").arg(i));
        col->addWidget(ChkIdxAsp[size_t(i)]);
    }
    QFont souligne = ChkIdxAsp[0]->font();
    souligne.setUnderline(true);
    ChkIdxAsp[0]->setFont(souligne);
    principal->addWidget(cadre);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CmdOk = new QPushButton(Ressources::Texte(2079), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdCan = new QPushButton(Ressources::Texte(1074), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    boutons->addWidget(CmdOk);
    boutons->addWidget(CmdCan);
    principal->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

    ChkIdxPla->setChecked(reglages.planetes);
    ChkIdxMai->setChecked(reglages.maisons);
    // Button order differs from the stored value: 2 checks button 1, 0 checks button 2, and every
    // other value checks button 0. Reglages must stay the inverse of this line; a stored 5 would
    // show button 0 and come back as 1.
    ChkIdxAsp[reglages.aspects == 2 ? 1 : reglages.aspects == 0 ? 2 : 0]->setChecked(true);
}

Uranian::ReglagesIndex FrmIndex::Reglages() const
{
    Uranian::ReglagesIndex r;
    r.planetes = ChkIdxPla->isChecked();
    r.maisons = ChkIdxMai->isChecked();
    r.aspects = ChkIdxAsp[1]->isChecked() ? int16_t(2) : ChkIdxAsp[2]->isChecked() ? int16_t(0) : int16_t(1);
    return r;
}

void FrmIndex::closeEvent(QCloseEvent* e)
{
    // The close request is refused and turned into a rejection, so exec returns Rejected and
    // Regler writes nothing.
    e->ignore();
    reject();
}

bool FrmIndex::Regler()
{
    FrmIndex f(Uranian::ReglagesIndex::Lire(), FenetreParenteDialogue());
    if (f.exec() != QDialog::Accepted) return false;
    // The record has to reach the options before the next call saves them.
    f.Reglages().Ecrire();
    OPNEW::LireEcrireOptions(false, true);
    return true;
}
