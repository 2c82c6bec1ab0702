#pragma once
// Read access to the hook tables that astro keeps inside its .cpp files behind their installers,
// for the register of hooks (astro/CrochetsAstro.cpp) alone: each answer is the live table, or
// whether the lone hook is set. Installing still goes through the installers of each module.

#include "astro/AutresCalAstronomie.h"
#include "astro/Eso.h"
#include "astro/PositionsPlanetes.h"
#include "astro/Symboliques.h"

namespace AutresCalAstronomie {
const Services& ServicesInstalles();
const ServicesHeliaques& ServicesHeliaquesInstalles();
}  // namespace AutresCalAstronomie

namespace CANEW {
const ServicesPositions& ServicesPositionsInstalles();
// The element text of the hypothetical planets is installed (InstallerElementsPlaneteHypothetique).
bool ElementsPlaneteHypothetiqueInstalles();
}  // namespace CANEW

namespace Eso {
const Services& ServicesInstalles();
}  // namespace Eso

namespace Symboliques {
const Services& ServicesInstalles();
const ServicesStatistiques& ServicesStatistiquesInstalles();
}  // namespace Symboliques
