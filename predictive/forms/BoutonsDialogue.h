#pragma once
// The OK, Cancel and Help buttons of the small settings dialogs of the date searches: at the bottom
// right of the dialog's layout, OK the default button; OK runs the dialog's own check-and-store,
// Cancel rejects the dialog, Help shows the help of the dialog's help context.
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <functional>

namespace DialoguesDates {

// The look of the dialogs that a command launched from a panel opens (the date-search settings,
// the cycles, the index graph, the world map): the panels' back colour and white text, the
// coloured OK, Cancel, Help and entry buttons (roles 0 to 3; a missing button is nullptr), and
// the state of a control in such a dialog (a frame shows it by a bold caption). Installed by the
// panels (panels/forms/InstallationPanneaux). Default: nothing, and the control's enabling alone.
struct ServicesApparenceType {
    std::function<void(QWidget* dialogue, const std::array<QPushButton*, 4>& boutons)> AppliquerApparence;
    std::function<void(QWidget* controle, bool actif)> EtatControle;
};
inline ServicesApparenceType ServicesApparence;

inline void AppliquerApparence(QWidget* dialogue, const std::array<QPushButton*, 4>& boutons)
{
    if (ServicesApparence.AppliquerApparence) ServicesApparence.AppliquerApparence(dialogue, boutons);
}
inline void EtatControle(QWidget* controle, bool actif)
{
    if (ServicesApparence.EtatControle) ServicesApparence.EtatControle(controle, actif);
    else if (controle) controle->setEnabled(actif);
}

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
