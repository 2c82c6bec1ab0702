#pragma once
// The tables of one chart window registered with the table producers (ProducteursTableaux) under
// their commands, so that the command layer and the developer's tool TableauCommande reach them
// the same way: the technical data table (183), the domitude tables (87, 461), the astronomical
// positions table (57), the index table (295) and the point-list tables
// (37, 493, 505).
// Installs the chart descriptions' technical-data line and parts-file line, and the index grid's
// aspect cells.
//
// Installer is called once at start-up by ProducteursListes::Installer.

namespace ProducteursCarte {

void Installer();

} // namespace ProducteursCarte
