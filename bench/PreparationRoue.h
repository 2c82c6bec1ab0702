#pragma once
// What a benchmark that draws the example chart's wheel needs once: the offscreen GUI
// application, the example chart computed into slots 0-2, the shipped symbol fonts and the
// wheel options of the drawing tests, and the command classes the titles ask.
#include "../tests/drawing/ThemeExemple.h"

#include "core/GestionFontes.h"
#include "drawing/CatalogueSymboles.h"
#include "shell/InstallationCommandes.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>

namespace bench_roue {

inline void Preparer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A benchmark of windows makes its own widget application first.
    static QGuiApplication* application = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
    static auto fichiers = theme_exemple::Calculer();
    if (!fichiers) std::abort();
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const QString donnees = QString::fromStdString((exe.parent_path() / "share" / "velmor11").string()) + "/";
    const QDir fontes(donnees + "fonts");
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));
    DossierProgramme = donnees;
    DossierFontes = donnees + "fonts/";
    GestionFontes::LireTableFonte();
    AvecFonteSymboles = true;
    CatalogueSymboles::InitNumerosSymboles();
    InstallationCommandes::InstallerServicesClasses();
    OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
    OptInt[41] = OptInt[71] = OptInt[83] = OptInt[188] = 1;
    OptCouleur[241] = 0xFFFFFF;
}

}  // namespace bench_roue
