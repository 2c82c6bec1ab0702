#pragma once
// The dialog helpers on the windows: standard OK, Cancel and Help buttons, placing over the main
// window, the set-up of an options dialog with its Options menu, the orb-method menu of the orb
// dialogs, the copy of a control's font and the fitting of captions to their controls.
// Controls are found by their names: "CmdOP(0)".."CmdOP(2)", "CmdOk", "CmdCan", "CmdAid",
// "CmdGo", the menu "MenOpt1" with its actions "MenOpt(0)".."MenOpt(11)", the menu "menAsp"
// with "MenMet(0)".."MenMet(3)".

#include <QString>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QMenu;
class QWidget;

// The main window and its side picture bar, set by the main window when it opens.
inline QWidget* FenetrePrincipaleOptions = nullptr;
inline QWidget* BarreLateraleOptions = nullptr;

namespace GestionOptionsFenetres {

void InitBoutonsDialogue(QWidget* form, bool polices);
void InitBoutonsOkAnnulerAide(QWidget* form, int32_t texteOk, bool polices);
void CentrerDialogue(QWidget* form);
void PlacerFenetreDroite(QWidget* form);
void InitDialogueOptions(QWidget* form, bool polices, bool apercu);
// Fills the Options menu of the form (the menu "MenOpt1", created in the form's menu bar when
// missing); choosing an entry sets CommandeOptions and closes the form.
void InitMenuOptions(QWidget* form);
// Fills `menu` with the entries "MenOpt(0)".."MenOpt(11)" of the Options menu of the page of the
// loop `page`: the other pages, that page's own entry disabled, a page not registered too; an
// entry chosen calls `choisir` with its command.
void RemplirMenuOptions(QMenu* menu, int16_t page, const std::function<void(int16_t)>& choisir);
void InitMenuMethodeOrbes(QWidget* form);
void CopierPolice(QWidget* form, QWidget* controle);
void AjusterLegende(QAbstractButton* controle, const QString& texte, bool etroite);
// Lends AjusterLegende to the form-font routine of the foundations (start-up calls it once).
void InstallerAjusterLegende();
QString CouperTexteMot(QWidget* form, int largeurTwips, const QString& texte);
QString TronquerTexteLargeur(QWidget* form, int largeurTwips, int16_t point, QString& texte);

}  // namespace GestionOptionsFenetres
