// Rows pasted from a spreadsheet into the special midpoints dialog, as it converts them into a
// chart file: split into rows of five fields (a backslash like a tab), each row read as birth data
// (name, first name, date) and as event data (name, country, date, time), the chart line rebuilt.
// Any text: no crash, and every rebuilt line splits again into a whole chart record.

#include "OutilsFuzz.h"
#include "charts/EtatCartes.h"
#include "charts/ImportNaissances.h"
#include "charts/LigneCarte.h"
#include "techniques/MiPointsSpeciaux.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int lignes = 0;
    for (const QStringList& champs : Uranian::LignesCollees(texte)) {
        if (champs.size() != 5) std::abort();
        if (++lignes > 50) break;
        for (const bool evenements : {false, true}) {
            ColonnesImport =
                evenements ? std::array<int16_t, 6>{1, 0, 3, 4, 2, 1} : std::array<int16_t, 6>{1, 2, 3, 0, 0, 0};
            EnregLigneCarte e;
            SA::ViderEnregCarte(e);
            GAM::AnalyserLigneImport(e, QStringList{QString()} + champs, evenements ? 4 : 3);
            const QString ligne = SA::RecomposerLigneCarte(e);
            EnregLigneCarte relu;
            SA::ViderEnregCarte(relu);
            bool erreur = false;
            SA::DecouperLigneCarte(true, ligne, relu, erreur);
            if (erreur) std::abort();
        }
    }
    return 0;
}
