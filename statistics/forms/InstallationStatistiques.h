#pragma once
// The statistics among the commands: the distribution run (class "statistiques-repartition") and
// the comparison of result files (class "statistiques-comparaison") as commands run by their own
// subsystem, the distribution dialog in the run's hook. Called once by the program's installer.

namespace Statistiques {

void Installer();

}  // namespace Statistiques
