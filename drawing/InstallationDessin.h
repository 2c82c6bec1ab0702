#pragma once
// Start-up wiring of the drawing layer: InstallerServices hands every service this layer owns to
// the lower layers that wait for it (core: busy pointer, dial predicate, glyph text of a point,
// the glyph writer's character and light grey; options store: point lines, category codes,
// background colour, cursors, glyph records, item colours and greys, fictitious points; the aspect
// search's drawing hook; the wheel's entries for the aspect lines, transit paths and station
// marks; the chart calculation's wheel orientation; the configurable points' default point,
// place of a place point and cleared drawn position; the point of a special code, the line kind
// and the crown and square drawings of the aspect tables; the technique of an eclipse row; the
// star marks of the wheel), the answers of its own tables that other parts of the layer or the
// layers below own (the hatched half of the aspect disc, the zodiacal-circle angles of the aspect
// lines, the asteroid set and list of the glyph catalogue, the wheel's scale and size on its
// surface, the positions, UT offset, period and step of the transit paths, the mouse pointer of a
// hit), and fills the glyph numbers of the points. Called once from shell/Demarrage.cpp, after the
// options store is set up; ServicesInstalles tells a start-up test that every hook is set.

#include <QStringList>

namespace Dessin {

void InstallerServices();
// The drawing tables' answers of the rules library of traditional astrology (techniques/):
// signs, houses, rulers, terms, decans, lunar mansions and days, point classes, the profected
// year. Called by InstallerServices.
void InstallerReglesTraditionnelles();
// The names of the hooks of lower layers that this layer owns and that are still empty.
QStringList ServicesManquants();

}  // namespace Dessin
