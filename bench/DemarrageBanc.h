// The program prepared for a benchmark as main() prepares it: offscreen, in a home folder of its
// own, with its temporary files in a folder of the benchmark's; what remains is to start the main
// window (Demarrage::Demarrer).
#pragma once

#include "ApplicationBanc.h"
#include "app/InstallationProgramme.h"

#include <QApplication>
#include <QTemporaryDir>

namespace banc_qt {

inline void PreparerProgramme(const QTemporaryDir& maison, const QTemporaryDir& temp)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
    Application<QApplication>();
    Programme::NommerApplication();
    Programme::LireLigneCommande({QStringLiteral("/FR")}, QCoreApplication::applicationDirPath());
    Programme::InstallerServices();
    Programme::InitialiserDossiers(temp.path());
}

}  // namespace banc_qt
