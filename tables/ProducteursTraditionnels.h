#pragma once
// The tables of the traditional and Indian techniques (techniques/) in the table output: their producers,
// registered under their commands with the table producers (ProducteursTableaux), so that the
// command layer and the developer's tool TableauCommande reach them the same way; and the heading
// of a traditional report's window (Ancien::services.TitreTableau), the planetary hours of the chart
// title (ServicesDesTitres.ListeHeuresPlanetaires) and the seven periods in the caption of a solar
// return (ServicesDesTitres.TableauPeriodes).
//
// Installer is called once at start-up by Programme::InstallerServicesFenetres, after the table
// windows' own installer.

namespace ProducteursTraditionnels {

void Installer();

}  // namespace ProducteursTraditionnels
