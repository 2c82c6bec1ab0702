// The program prepared for a benchmark as main() prepares it: offscreen (or on the platform that
// QT_QPA_PLATFORM names, as xcb under a virtual X server), in a home folder of its own, with its temporary files in a
// folder of the benchmark's; what remains is to start the main window, which DemarrerFenetre does.
#pragma once

#include "ApplicationBanc.h"
#include "app/InstallationProgramme.h"
#include "shell/SequenceDemarrage.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace banc_qt {

inline void PreparerProgramme(const QTemporaryDir& maison, const QTemporaryDir& temp)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
    // Qt reads the settings folder once a process: each home gives its own, so that the settings
    // written at the end of a run go to the home of that run, not to an earlier one already removed.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, maison.path() + QStringLiteral("/.config"));
    Application<QApplication>();
    Programme::NommerApplication();
    Programme::LireLigneCommande({QStringLiteral("/FR")}, QCoreApplication::applicationDirPath());
    Programme::InstallerServices();
    Programme::InitialiserDossiers(temp.path());
}

// Starts the program in `fenetre` as main() does; when it does not start, the benchmark is
// skipped with the reason and false is returned.
inline bool DemarrerFenetre(FrmPelwick& fenetre, benchmark::State& state)
{
    FenetreDemarrage services = fenetre.ServicesDemarrage();
    if (Demarrage::Demarrer(services)) return true;
    state.SkipWithError("the program did not start");
    return false;
}

}  // namespace banc_qt
