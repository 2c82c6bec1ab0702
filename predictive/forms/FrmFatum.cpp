#include "predictive/forms/FrmFatum.h"

#include "core/Messages.h"
#include "core/Ressources.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using Ressources::Texte;

FrmFatum::FrmFatum(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(Texte(2181));
    modele.Charger();
    auto* l = new QVBoxLayout(this);
    Lib1 = new QLabel(Texte(2183), this);
    l->addWidget(Lib1);
    auto* boites = new QHBoxLayout;
    const QRegularExpression forme(QStringLiteral("^-?\\d{0,6}([.,]\\d{0,6})?$"));
    for (size_t i = 0; i < Text1.size(); ++i) {
        Text1[i] = new QLineEdit(modele.coefficients[i], this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setValidator(new QRegularExpressionValidator(forme, Text1[i]));
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { modele.coefficients[i] = t; });
        boites->addWidget(Text1[i]);
    }
    l->addLayout(boites);
    ChkFatum = new QCheckBox(Texte(4918), this);
    ChkFatum->setChecked(modele.avanceFixe);
    connect(ChkFatum, &QCheckBox::toggled, this, [this](bool b) {
        modele.avanceFixe = b;
        Activer();
    });
    l->addWidget(ChkFatum);
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
    Activer();
}

// The formula's boxes apply only without the fixed advance.
void FrmFatum::Activer()
{
    Lib1->setEnabled(!modele.avanceFixe);
    for (QLineEdit* e : Text1) e->setEnabled(!modele.avanceFixe);
}

void FrmFatum::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        QLineEdit* boite = Text1[size_t(refus->boite)];
        boite->setEnabled(true);
        boite->setFocus();
        Messages::Afficher(refus->message, windowTitle());
        return;
    }
    accept();
}

void FrmFatum::Afficher(QWidget* parent)
{
    FrmFatum f(parent);
    f.exec();
}
