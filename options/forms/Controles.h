#pragma once
// Controls of the dialogs reached by the names the forms give them ("CmdOP(0)", "MenOpt(3)"),
// and the conversion of the helpers' twips to the pixels of the screen.

#include <QString>
#include <QWidget>

namespace ControlesOptions {

// A child of the form by name, or null.
template <typename T> T* Controle(QWidget* form, const QString& nom)
{
    return form ? form->findChild<T*>(nom) : nullptr;
}
inline QString Element(const QString& tableau, int i) { return QStringLiteral("%1(%2)").arg(tableau).arg(i); }

int EnPixels(double twips);
double EnTwips(int pixels);

}  // namespace ControlesOptions
