#pragma once
// The page of command 305: the wheel turned so that the Sun of the chosen moment stands below the
// centre, the rulers of the natal day and hour below it, the natal and serving angels above it, the
// angel of the day in the centre, and the five periods of that angel written around the wheel and
// joined by a five-pointed star.

#include "speciaux/Anges.h"

#include <QString>

namespace MA {

// The angel texts the page shows (empty without the angel file).
struct TextesPageAnges {
    QString angeNatal, angeServant, angeDuJour;
    QString angeDegre;   // under start code 185 only: the angel of the natal Sun's degree
};
TextesPageAnges TextesPage(const Anges& a);
// The two lines above the wheel: after the natal Sun, " = " the natal angel; then the serving
// angel, and under start code 185 the angel of the natal Sun's degree.
QString LigneAngeNatal(const TextesPageAnges& t);
QString LigneAngeServant(const TextesPageAnges& t);

// Draws the page on the surface of the current output mode.
void AfficherAngeDuJour();

}  // namespace MA
