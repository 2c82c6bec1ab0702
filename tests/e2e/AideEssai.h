#pragma once
// A Help button pressed as the user presses it: a click, then the right button. The topics asked
// for (with whether the other help format was wanted) are recorded instead of showing the help.
#include "core/DialoguesCommuns.h"

#include <QPushButton>
#include <utility>
#include <vector>

using AidesDemandees = std::vector<std::pair<int32_t, bool>>;

inline AidesDemandees PresserAide(QPushButton* aide)
{
    AidesDemandees r;
    if (!aide) return r;
    const auto garde = ServicesDialogues.AfficherAide;
    ServicesDialogues.AfficherAide = [&r](int32_t sujet, bool autre) { r.emplace_back(sujet, autre); };
    aide->click();
    emit aide->customContextMenuRequested(QPoint(2, 2));
    ServicesDialogues.AfficherAide = garde;
    return r;
}
