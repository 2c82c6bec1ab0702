#include "dialoguesoptions/forms/InstallationDialoguesOptions.h"

#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/forms/Chx1.h"
#include "dialoguesoptions/Ecoles.h"
#include "dialoguesoptions/forms/FrmEcole.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "dialoguesoptions/forms/FrmEtoilesPos.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"
#include "dialoguesoptions/forms/FrmOpt1.h"
#include "dialoguesoptions/forms/FrmOpt2.h"
#include "dialoguesoptions/forms/FrmOpt4.h"
#include "dialoguesoptions/forms/FrmOpt6.h"
#include "dialoguesoptions/forms/FrmOptAvance.h"
#include "dialoguesoptions/forms/FrmOptionsSaisie.h"
#include "dialoguesoptions/forms/FrmOptRevaru.h"
#include "dialoguesoptions/forms/FrmOptSymb.h"
#include "dialoguesoptions/forms/FrmOptTextes.h"
#include "dialoguesoptions/forms/FrmParts.h"
#include "dialoguesoptions/forms/FrmPointExterne.h"
#include "dialoguesoptions/forms/V7FrmFileOpt.h"
#include "options/BoucleOptions.h"

namespace DialoguesOptions {

namespace {

template <typename Page>
void Enregistrer(const char* nom)
{
    GestionOptions::EnregistrerDialogue(QLatin1String(nom), [](const GestionOptions::ContexteDialogue&) {
        Page f(FenetreParenteDialogue());
        f.exec();
    });
}

}  // namespace

void Installer()
{
    Enregistrer<FrmOpt1>("frmOpt1");
    Enregistrer<FrmOpt2>("frmOpt2");
    Enregistrer<FrmOpt4>("frmOpt4");
    Enregistrer<FrmOpt6>("frmOpt6");
    Enregistrer<FrmOptSymb>("frmOptSymb");
    Enregistrer<FrmOptAvance>("FrmOptAvance");
    Enregistrer<FrmOptionsSaisie>("FrmOptionsSaisie");
    Enregistrer<FrmOptRevaru>("FrmOptRevaru");
    // The parts (502) and figures (504) editor: the loop hands it its command.
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmParts"), [](const GestionOptions::ContexteDialogue& c) {
        FrmParts f(c.numero, FenetreParenteDialogue());
        f.exec();
    });
    // The interpretation-text options, opened from the text windows.
    FrmOptTextes::Installer();
    // The copy and the deletion of an option set.
    V7FrmFileOpt::Installer();
    // The external points (command 42 and the parameters dialog's buttons).
    FrmPointExterne::Installer();
    // The method of command 597 and of the solar return's periods table.
    Chx1::Installer();
    // The graphic presets (548) and the tree of life's variants (459).
    FrmEcranChoix::Installer();
    // The school presets: their engine's hooks, the dialog of command 272 and the start of a new
    // option set (386).
    Ecoles::Installer();
    FrmEcole::Installer();
    // The user's columns of the astronomical positions (57) and of general astrology (625).
    FrmGrilleUser::Installer();
    // The settings of the fixed-star positions (53).
    FrmEtoilesPos::Installer();
}

}  // namespace DialoguesOptions
