#pragma once
// Start-up wiring of the rules library (techniques/ReglesTraditionnelles.h): the answers it gives
// to the hooks of the layers below it, so that the sign, house, ruler and point-class questions of
// core, the options store and the chart calculation get the one answer of the library.
//
// Installer sets the members of the tables that live as globals (FC::services,
// MiseEnForme::services, OptionsVoisins::services, the options' Voisins, the aspect tables, the
// chart calculation and derived charts, the statistics); the local sphere and the coordinate
// routines receive their tables whole from shell/Demarrage.cpp, which passes them through
// CompleterServicesSphereLocale and CompleterServicesAstronomie first. Called once from
// shell/Demarrage.cpp before the options are read (their validation repairs damaged rulership
// tables through the library). It also installs the conception chart of the Trutine of Hermes
// (ServicesCalcul.CalculerTrutine, ServicesDerives.CalculerConception, techniques/Trutine.h), the
// Arabic parts and figures of the configurable points (ServicesPoints.CalculerPartieArabe) and
// the divisional longitude of the Indian vargas (Symboliques::Services.LongitudeVarga,
// techniques/Indien.h).
// The drawing layer's tables are filled by Dessin::InstallerReglesTraditionnelles.

namespace SphereLocale { struct Services; }
namespace AutresCalAstronomie { struct Services; }

namespace Techniques {

void Installer();
void CompleterServicesSphereLocale(SphereLocale::Services& s);
void CompleterServicesAstronomie(AutresCalAstronomie::Services& s);

}  // namespace Techniques
