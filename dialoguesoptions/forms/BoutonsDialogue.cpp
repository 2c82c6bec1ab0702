/*
 * Adds a right-aligned row of three buttons under a dialog's layout and wires them, returning them
 * for the caller to adjust.
 */
#include "dialoguesoptions/forms/BoutonsDialogue.h"

#include "charts/forms/AideBouton.h"
#include "core/Ressources.h"
#include "shell/EtatDispatch.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

std::array<QPushButton*, 3> BoutonsOkAnnulerAide(QDialog* d, QBoxLayout* l, int16_t aide)
{
    std::array<QPushButton*, 3> b{};
    auto* h = new QHBoxLayout;
    h->addStretch();
    const int32_t textes[3] = {1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        b[i] = new QPushButton(Ressources::Texte(textes[i]), d);
        b[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        // Without this, a focused button would take over Enter from OK.
        b[i]->setAutoDefault(false);
        h->addWidget(b[i]);
    }
    b[0]->setDefault(true);
    l->addLayout(h);
    // accept is virtual, so a dialog that overrides it, as ChoixPoints does, runs its own checks
    // here.
    QObject::connect(b[0], &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(b[1], &QPushButton::clicked, d, &QDialog::reject);
    // Help: the dialog's topic, the other help format with the right button.
    BrancherBoutonAide(b[2], aide);
    return b;
}
