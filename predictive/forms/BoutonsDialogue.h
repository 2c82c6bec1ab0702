#pragma once
// The OK and Cancel buttons of the small settings dialogs of the date searches: at the bottom right
// of the dialog's layout, OK the default button; OK runs the dialog's own check-and-store, Cancel
// rejects the dialog.
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <functional>

namespace DialoguesDates {

inline void AjouterBoutonsOkAnnuler(QDialog* dialogue, QBoxLayout* l, const QString& ok, const QString& annuler,
                                    QPushButton*& cmdOk, QPushButton*& cmdCan, std::function<void()> surOk)
{
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    cmdOk = new QPushButton(ok, dialogue);
    cmdCan = new QPushButton(annuler, dialogue);
    cmdOk->setDefault(true);
    boutons->addWidget(cmdOk);
    boutons->addWidget(cmdCan);
    l->addLayout(boutons);
    QObject::connect(cmdOk, &QPushButton::clicked, dialogue, std::move(surOk));
    QObject::connect(cmdCan, &QPushButton::clicked, dialogue, &QDialog::reject);
}

}  // namespace DialoguesDates
