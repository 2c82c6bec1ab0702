#pragma once
// A new user whose computer named no usual place: the first chart entered with a place found in
// the atlas gives the usual place of the calculations. The start-up of a new user folder sets the
// wait; the entry of a chart, or of the usual place itself, ends it.

#include "core/RegKeys.h"

#include <QString>

namespace LieuHabituelAttendu {

inline const QString kCle = QStringLiteral("UsualPlaceFromFirstChart");

inline bool Attendu() { return RegKeys::LireOption(kCle) == QLatin1String("Yes"); }
inline void Attendre() { RegKeys::EcrireOption(kCle, QStringLiteral("Yes")); }
inline void Oublier()
{
    if (Attendu()) RegKeys::EcrireOption(kCle, QStringLiteral("No"));
}

}  // namespace LieuHabituelAttendu
