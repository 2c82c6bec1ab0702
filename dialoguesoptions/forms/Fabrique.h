#pragma once
// Small helpers the option pages build their widgets with.
#include <QRadioButton>
#include <QString>

#include <array>
#include <cstdint>

namespace FabriqueOptions {

// The widget, named `nom` (the name the tests and the help find it by).
template <typename T>
T* Nomme(T* w, const QString& nom)
{
    w->setObjectName(nom);
    return w;
}

// The index of the chosen button of a group, -1 when none is.
template <size_t N>
int16_t Choix(const std::array<QRadioButton*, N>& boutons)
{
    for (size_t i = 0; i < N; ++i)
        if (boutons[i] && boutons[i]->isChecked()) return int16_t(i);
    return -1;
}

}  // namespace FabriqueOptions
