#pragma once
// Start-up wiring of the drawing layer: InstallerServices hands every service this layer owns to
// the lower layers that wait for it (core: busy pointer, dial predicate, glyph text of a point,
// the glyph writer's character and light grey; options store: point lines, category codes,
// background colour, cursors, glyph records, item colours and greys, fictitious points; the aspect
// search's drawing hook and its axis ends among the configurable points; the aspect tables' line
// mode and crown-or-square question; the headings' eclipses; the wheel's entries for the aspect
// lines, transit paths and station marks), and fills the glyph numbers of the points. Called once
// from shell/Demarrage.cpp, after the options store is set up; ServicesManquants tells a start-up
// test that every hook is set.

#include <QStringList>

namespace Dessin {

void InstallerServices();
// The names of the hooks of lower layers that this layer owns and that are still empty.
QStringList ServicesManquants();

}  // namespace Dessin
