#pragma once
// Start-up wiring of Uranian astrology (techniques/Uranien.h) into the layers below it: the
// element texts of the hypothetical planets and elliptic points for the chart calculation (points
// 39..46 and the configurable points of those kinds), the solar arc of the derived charts and of
// the Uranian distance lists, the Sun's daily motion of the solar-arc chart, the arc of a dial
// type for the naming of drawing types, and the reference angle of the Uranian house systems
// (the local sphere's AngleReferenceDial, added to the table that shell/Demarrage.cpp hands to
// the local sphere through Techniques::CompleterServicesSphereLocale).
//
// Called once from shell/Demarrage.cpp, after Techniques::Installer. The drawing, table and
// command layers' hooks are installed by tables/ProducteursUraniens.h.

namespace SphereLocale { struct Services; }

namespace Techniques {

void InstallerUranien();
void CompleterServicesSphereLocaleUranien(SphereLocale::Services& s);

}  // namespace Techniques
