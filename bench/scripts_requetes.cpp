// A natal interpretation script of 500 condition lines (signs, houses of the sign lists, aspects,
// flags and value criteria) read over one chart, and the distribution script of the statistics
// (ten planets counted by sign) read over 10,000 charts, each chart's positions put into the
// natal slot first.
// bench-libs: texts techniques charts astro options core

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationScript.h"
#include "core/Commandes.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>
#include <cmath>

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// 500 queries over the ten planets and the twelve signs, with aspects and criteria between them.
QStringList Requetes()
{
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    GestionShowTextes::InitAbreviations(1, true);
    GestionShowTextes::InitPrefixesClefs(1);
    for (size_t s = 4; s < 23; ++s) OptStr[s] = QString(60, u'1');
    for (int16_t code : {1, 7}) OptInt2[size_t(17 + code)] = 80;
    for (int16_t code : {4, 5}) OptInt2[size_t(17 + code)] = 60;
    OptInt2[20] = 40;
    for (size_t k = 70; k <= 79; ++k) OptInt2[k] = 100;
    static const char* const kAspects[] = {"A00", "A02", "A03", "A04", "A06"};
    QStringList q;
    for (int i = 0; q.size() < 500; ++i) {
        const QString p1 = TableAbreviations[i % 10], p2 = TableAbreviations[(i * 3 + 1) % 10];
        const QString signe = TableAbreviations[-12 + (i % 12)];
        switch (i % 5) {
        case 0: q << QStringLiteral("@x%1\u00B0%2\u00B0:").arg(p1, signe); break;
        case 1: q << QStringLiteral("@a%1%2\u00B0%3\u00B0:").arg(QLatin1String(kAspects[i % 5]), p1, p2); break;
        case 2: q << QStringLiteral("(@x%1\u00B0%2\u00B0+@A=01)&@Q=Q01>05:").arg(p1, signe); break;
        case 3: q << QStringLiteral("@x%1\u00B0SG0\u00B0010100010100010100010100:").arg(p1); break;
        default: q << QStringLiteral("@R03=07/02&@aA00%1\u00B0%2\u00B0:").arg(p1, p2); break;
        }
    }
    return q;
}

void Positions(uint32_t graine)
{
    for (int p = 0; p < kNombrePoints; ++p) {
        graine = graine * 1664525u + 1013904223u;
        const double l = (graine % 36000) / 100.0 * kDeg;
        LongitudePoint[0][size_t(p)] = l;
        LongitudeTropicalePoint[0][size_t(p)] = l;
        VitessePoint[0][size_t(p)] = 1;
    }
}

void BM_ScriptNatal500Requetes(benchmark::State& state)
{
    const QStringList requetes = Requetes();
    QString script;
    for (const QString& r : requetes) script += u'\u00AB' + r + QStringLiteral("\r\n# IMP\r\ntext\r\n#\r\n");
    Positions(11);
    ModeAffichage = 14;
    for (auto _ : state) {
        SC2::ReinitialiserEtat();
        SC::LireScriptTexte(0, script, QStringLiteral("bench.INT"));
    }
}
BENCHMARK(BM_ScriptNatal500Requetes)->Unit(benchmark::kMillisecond);

void BM_Requetes10000Cartes(benchmark::State& state)
{
    // The distribution script of the statistics: settings, then the ten planets counted by sign.
    Requetes();
    QString script = QStringLiteral("\u00AB@Y=03\u00CD01:\r\n\u00AB@Y=01\u00CD01:\r\n\u00AB@Y=02\u00CD12:\r\n"
                                    "\u00AB@Y=04\u00CD01:\r\n\u00AB@Y=05\u00CD00:\r\n");
    for (int p = 0; p < 10; ++p) script += QStringLiteral("\u00AB@x%1\u00B0001\u00B0:\r\n").arg(TableAbreviations[p]);
    ModeAffichage = 14;
    SC::CarteCalculeeScript = true;   // the run's "# CAL" line has been read
    for (auto _ : state) {
        SC2::ReinitialiserEtat();
        for (uint32_t carte = 0; carte < 10000; ++carte) {
            Positions(carte);
            SC::LireScriptTexte(1, script, QStringLiteral("stat.INT"));
        }
        benchmark::DoNotOptimize(SC2::VariablesScript[0]);
    }
}
BENCHMARK(BM_Requetes10000Cartes)->Unit(benchmark::kMillisecond);

// A natal script of listing commands over one chart: the signs and houses of the ten planets, the
// rulers of the twelve houses, the position listing and the twelve houses ordered by a criterion,
// their keys put into the interpretation document.
void BM_ScriptListesNatal(benchmark::State& state)
{
    Requetes();
    Positions(7);
    for (int m = 0; m < 12; ++m) CuspesSlot[0][size_t(m)] = m * 30 * kDeg;
    FamilleTextes = 2;
    CommandePrecedente = 329;
    SC::ClefsVersDocument = true;
    const QString script = QStringLiteral(
        "# SIG\r\n0,0,PLASIG,,\r\n00,01,02,03,04,05,06,07,08,09,\r\n"
        "# MAI\r\n0,0,PLAMAI,,\r\n00,01,02,03,04,05,06,07,08,09,\r\n"
        "# GOU\r\n0,0,GOUVMAI,,\r\n36,25,26,27,28,29,30,31,32,33,34,35,\r\n"
        "# PLA\r\n0,0,SIG PLASIG,,\r\nMAI PLAMAI,,0,0\r\n00,01,02,03,04,05,06,07,08,09,\r\n"
        "# OAZ\r\nQ\r\n# PAZ\r\nPLASIG,101,0,11\r\n");
    for (auto _ : state) {
        GestionRTF::InitDocument();
        SC2::ReinitialiserEtat();
        SC::LireScriptTexte(0, script, QStringLiteral("natal.INT"));
        benchmark::DoNotOptimize(DocumentTexte.NbClefs[0]);
    }
    SC::ClefsVersDocument = false;
}
BENCHMARK(BM_ScriptListesNatal)->Unit(benchmark::kMillisecond);

// A run over a chart file of 10,000 chart lines: each line loaded into slot 0 and a selection
// script by date read for it (no chart calculation: the statistics' selection by the data).
void BM_ExecuterScript10000Lignes(benchmark::State& state)
{
    Requetes();
    QTemporaryDir dossier;
    QString lignes;
    for (int i = 0; i < 10000; ++i)
        lignes += QStringLiteral("Carte%1,19%2061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n")
                      .arg(i)
                      .arg(50 + i % 50);
    const QString cartes = dossier.filePath(QStringLiteral("Dix.gam"));
    const QString script = dossier.filePath(QStringLiteral("Choix.INT"));
    for (const auto& [chemin, texte] :
         {std::pair{cartes, lignes},
          std::pair{script, QStringLiteral("Choix\r\n\u00AB@A=01:\r\n# OPT\r\n300,1\r\n")}}) {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly)) state.SkipWithError("temporary file");
        f.write(texte.toLatin1());
    }
    ModeAffichage = 14;
    for (auto _ : state) {
        SC::ExecuterScript(1, cartes, script);
        benchmark::DoNotOptimize(SC2::CompteurCartes);
    }
}
BENCHMARK(BM_ExecuterScript10000Lignes)->Unit(benchmark::kMillisecond);

}  // namespace
