#pragma once
// The answers the command dispatch gives the layers below it, installed at start-up: the chart
// levels (which level uses a slot, the slot of a command's aspects, the reset of the levels, the
// command of a slot and the slot of a command for the aspect search and lines, the level count
// of the aspect tables, the levels of the data-copy titles, houses without angles), the command
// of the letter-code option, the converse chart and the horary question of the chart parameters,
// and the drawing flags of a chart command before it is computed.

#include <QStringList>

namespace Dispatch {

void InstallerServices();
// Names of the hooks above that are still empty (the start-up test expects none).
QStringList ServicesManquants();

}  // namespace Dispatch
