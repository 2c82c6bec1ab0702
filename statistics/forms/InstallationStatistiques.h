#pragma once
// The statistics among the commands: the distribution run (class "statistiques-repartition"), the
// comparison of result files (class "statistiques-comparaison") and the selection into Stat.gam with
// the window of the selected charts (class "statistiques-selection") as commands run by their own
// subsystem (the distribution dialog handed to the run), and the backup of Stat.gam before a
// statistics command reads or replaces it (GAM::InstallerSauvegardeStatistiques). Called once by
// the program's installer.

namespace Statistiques {

void Installer();

}  // namespace Statistiques
