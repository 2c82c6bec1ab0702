#pragma once
// The OK, Cancel and Help buttons of the small settings dialogs of the date searches: at the bottom
// right of the dialog's layout, OK the default button; OK runs the dialog's own check-and-store,
// Cancel rejects the dialog, Help shows the help of the dialog's help context.
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <cstdint>
#include <functional>

namespace DialoguesDates {

// The Help button ("CmdAid", or the name given): the help of `contexte` (the command being run
// when 0), the other help format with the right button, through the help service of the windows.
// While no help is installed the button is disabled.
QPushButton* BoutonAide(QWidget* parent, int32_t contexte = 0, const QString& nom = QStringLiteral("CmdAid"));

inline void AjouterBoutonsOkAnnuler(QDialog* dialogue, QBoxLayout* l, const QString& ok, const QString& annuler,
                                    QPushButton*& cmdOk, QPushButton*& cmdCan, std::function<void()> surOk,
                                    int32_t contexteAide = 0)
{
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    cmdOk = new QPushButton(ok, dialogue);
    cmdCan = new QPushButton(annuler, dialogue);
    cmdOk->setDefault(true);
    boutons->addWidget(cmdOk);
    boutons->addWidget(cmdCan);
    boutons->addWidget(BoutonAide(dialogue, contexteAide));
    l->addLayout(boutons);
    QObject::connect(cmdOk, &QPushButton::clicked, dialogue, std::move(surOk));
    QObject::connect(cmdCan, &QPushButton::clicked, dialogue, &QDialog::reject);
}

}  // namespace DialoguesDates
