#pragma once
// The pop-up text window of the command layer: a small modeless window showing a text (rich text
// or plain) that sizes itself to it. The command layer installs it at start-up; callers below it
// (file dialogs, conversions, the entry) show their reports through it.

#include <QString>
#include <functional>

struct ServicesFenetreTexteType {
    // Shows the text under the title. Default: nothing is shown.
    std::function<void(const QString& titre, const QString& texte)> AfficherPopUpTexte;
};
inline ServicesFenetreTexteType ServicesFenetreTexte;
