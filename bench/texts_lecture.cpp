// Reading the 500 paragraphs of a natal text from a 2 MB module through its index: cold (the
// parsed index forgotten before each text, the index file read again) and warm.
// bench-libs: texts core

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The constructor writes an RTF module of keyed paragraphs into a temporary folder, indexes it,
// then keeps 500 of its keys for the reads. The folder goes when the struct is destroyed, so the
// struct must outlive every read.
struct ModuleBanc {
    QTemporaryDir dossier;
    QString module, index;
    QStringList clefs;
    ModuleBanc()
    {
        DossierLocal = dossier.path() + u'/';
        FamilleTextes = 1;
        module = dossier.path() + QStringLiteral("/BancFR.rtf");
        QByteArray octets = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n_COMMENTAIRE\r\n";
        uint32_t x = 7;
        int n = 0;
        while (octets.size() < 2 * 1024 * 1024) {
            // The five-digit counter keeps keys distinct even when x % 97 repeats; the first key
            // is "K00000 7".
            const QString clef = QStringLiteral("K%1 %2").arg(n++, 5, 10, QChar(u'0')).arg(x % 97);
            clefs << clef;
            // The file holds the key padded with spaces to 20 characters, while clefs keeps it
            // unpadded.
            octets += "_" + clef.leftJustified(20).toLatin1() + "\r\n";
            for (int l = 0; l < 4; ++l) {
                QByteArray ligne;
                for (int m = 0; m < 12; ++m) {
                    // Unsigned arithmetic wraps, and the fixed seed 7 gives the same text on every
                    // run.
                    x = x * 1664525u + 1013904223u;
                    ligne += QByteArray("mot") + QByteArray::number(x % 1000) + ' ';
                }
                octets += ligne + "\\par\r\n";
            }
        }
        octets += "_END\r\n}\r\n";
        QFile f(module);
        f.open(QIODevice::WriteOnly);
        f.write(octets);
        // Closing flushes the buffered bytes, which must be on disk before the index is built from
        // the module.
        f.close();
        index = GestionShowTextes::CheminIndex(module);
        GestionRTF::ConstruireIndex(module, index);
        // 500 keys spread over the whole module.
        QStringList choisies;
        // Multiplying before dividing spreads the picks: with 5,000 keys they are 0, 10, 20 up to
        // 4990.
        for (int i = 0; i < 500; ++i)
            choisies << clefs[static_cast<qsizetype>(i) * clefs.size() / 500];
        clefs = choisies;
    }
};

ModuleBanc& Banc()
{
    static ModuleBanc banc;
    return banc;
}

void LireTexte(benchmark::State& etat, bool froid)
{
    ModuleBanc& b = Banc();
    for (auto _ : etat) {
        // Emptied once per pass of 500 reads, within the measured time.
        if (froid)
            GestionRTF::ViderCacheIndex();
        qsizetype total = 0;
        for (const QString& k : b.clefs) {
            bool trouve = false;
            total += GestionRTF::LireTexteParClef(b.index, b.module, k, trouve).size();
        }
        benchmark::DoNotOptimize(total);
    }
    // Items are texts read, 500 per iteration.
    etat.SetItemsProcessed(etat.iterations() * b.clefs.size());
}

void BM_TexteNatalIndexFroid(benchmark::State& etat) { LireTexte(etat, true); }
void BM_TexteNatalIndexChaud(benchmark::State& etat) { LireTexte(etat, false); }
BENCHMARK(BM_TexteNatalIndexFroid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexteNatalIndexChaud)->Unit(benchmark::kMillisecond);

}  // namespace
