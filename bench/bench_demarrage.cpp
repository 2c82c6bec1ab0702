// bench-libs: shell drawing astro atlas charts options platform core Qt6::Gui
// The start-up to an idle program with the first chart drawn: the whole load of the main window
// (start-up values, file settings, options, summer-time and atlas data, start charts, ephemeris,
// menus, popup menus) in start mode "nat" with a saved chart in Temp.Do0, drawn on the dispatch's
// image surfaces, offscreen and in a user tree of its own.
#include "ApplicationBanc.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_DemarrageCarteNatale(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    banc_qt::Application<QGuiApplication>();
    QTemporaryDir racine;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, racine.path() + QStringLiteral("/config"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11-bench"));
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    DossierProgramme = Dossiers::DossierDonneesInstalle(QString::fromStdString(exe.string()));
    const QDir fontes(DossierProgramme + QStringLiteral("fonts"));
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    Ressources::ChargerLangue(true);
    AS1632::InitDossiers(racine.path() + QStringLiteral("/Documents"), racine.path() + QStringLiteral("/data"),
                         racine.path() + QStringLiteral("/local"), racine.path() + QStringLiteral("/tmp"));
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    A2::LireEcrireFichiers(false);
    Fichiers[43] = QStringLiteral("nat");
    A2::LireEcrireFichiers(true);
    QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
    f.open(QIODevice::WriteOnly);
    f.write(
        "Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,@@\r\n@@\r\n@@\r\n@@\r\n");
    f.close();
    for (auto _ : state) {
        FenetreDemarrage fenetre;
        if (!Demarrage::Demarrer(fenetre)) {
            state.SkipWithError("the start-up could not open the orbital elements");
            break;
        }
        if (CommandeDepart != 78) {
            state.SkipWithError("the natal start mode did not run");
            break;
        }
        benchmark::DoNotOptimize(CommandeDepart);
    }
    Ressources::ChargerLangue(false);
}

}  // namespace

BENCHMARK(BM_DemarrageCarteNatale)->Unit(benchmark::kMillisecond);

VELMOR_BANC_MAIN_QT()
