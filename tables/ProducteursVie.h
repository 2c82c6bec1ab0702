#pragma once
// The tables of the length-of-life techniques and of the Trutine of Hermes in the table output:
// their producers, registered under their commands with the table producers (ProducteursTableaux)
// so that the command layer and the developer's tool TableauCommande reach them the same way.
// Commands 365 (the Hyleg), 366 (the Anareta), 367 (the Alchocoden and the years of life) and 373
// (the temperament) run their report blocks alone, 364 the full traditional report
// (techniques/RapportsVie.h). Command 382: the Trutine's solutions for the natal chart of slot 0, one
// row each by conception moment, or one row saying that none checks.
//
// Installer is called once at start-up by Programme::InstallerServicesFenetres.

namespace ProducteursVie {

void Installer();
// The Trutine table (command 382) through the table output.
void TableauTrutine();

}  // namespace ProducteursVie
