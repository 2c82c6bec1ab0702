#include "dialoguesoptions/forms/Chk1.h"

#include "charts/forms/AideBouton.h"
#include "core/Ressources.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Chk1::Chk1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Chk1"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    LibExplain = new QLabel(this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    LibExplain->setWordWrap(true);
    CaseChk1 = new QCheckBox(this);
    CaseChk1->setObjectName(QStringLiteral("Chk1"));
    l->addWidget(LibExplain);
    l->addWidget(CaseChk1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    const int32_t textes[3] = {1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        b->addWidget(CmdOP[i]);
    }
    l->addLayout(b);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    // F1 on the dialog finds its topic; the Help button shows the help of the command being run
    // (the options page that opened the dialog), in the other help format with the right button.
    setProperty("HelpContextID", 4900);
    BrancherBoutonAide(CmdOP[2], 0);
}

void Chk1::closeEvent(QCloseEvent* e)
{
    e->ignore();
    accept();
}

bool Chk1::Montrer()
{
    const bool avant = CaseChk1->isChecked();
    const bool ok = exec() == QDialog::Accepted;
    if (!ok) CaseChk1->setChecked(avant);
    return ok;
}
