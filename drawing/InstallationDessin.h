#pragma once
// Start-up wiring of the drawing layer: InstallerServices hands every service this layer owns to
// the lower layers that wait for it (core: busy pointer, dial predicate, glyph text of a point,
// the glyph writer's character and light grey; options store: point lines, category codes,
// background colour, cursors, glyph records, item colours and greys, fictitious points; the aspect
// search's drawing hook; the wheel's entries for the aspect lines, transit paths and station
// marks; the chart calculation's wheel orientation; the configurable points' default point,
// place of a place point and cleared drawn position; the point of a special code, the line kind
// and the crown and square drawings of the aspect tables; the technique of an eclipse row), and
// fills the glyph numbers of the points. Called once from shell/Demarrage.cpp, after the options
// store is set up; ServicesInstalles tells a start-up test that every hook is set.

#include <QStringList>

namespace Dessin {

void InstallerServices();
// The names of the hooks of lower layers that this layer owns and that are still empty.
QStringList ServicesManquants();

}  // namespace Dessin
