#pragma once
// The distribution script Select.Stt: what the script engine counts for each chart of a chart
// file, written by the distribution dialog on OK. A script is lines of the script language: a
// header that has each chart computed ("# CAL" with "N", or "U" when the condition names the
// second chart), "# $00" that clears the counts at the first chart, macro lines "«@Y=ffÍcc:" that
// set the counting (function ff, choice cc), then one counting line per point or pair of points.
//
// The lines are composed from the distribution kind and the state of the statistics (the chosen
// points, the condition, the point selection) by a pure function, so that they are tested
// without a file; the writer puts them into the local data folder through the checked writer.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace GENSTT {

// "«@Y=" + function in 2 digits + "Í" + choice in 2 digits + ":".
QString GetMacro(int16_t fonction, int16_t choix);

// True for the graph kinds 5 to 9.
bool EstTypeStat5a9(int16_t genre);
// True for the kinds whose charts need a birth time (houses, sectors, domitude).
bool GenreDemandeHeure(int16_t genre);

struct ScriptRepartition {
    QStringList lignes;
    // The classes of the table + 4 (kind 15 writes its own output: 0).
    int16_t colonnes = 0;
    // The number of counts the script fills (the count array is sized for it).
    int32_t compteurs = 0;
};

// The script of distribution kind `genre`, with the natal point selection of OptStr 10, the
// condition ConditionStat, the points PlaneteStat1/2, the verification mode and SlotCourant.
ScriptRepartition ComposerScriptRepartition(int16_t genre);

// The kinds the distribution dialog lists under a command and a start code, in its order, with
// their captions and indentation (kinds 10 and 11 do not exist).
struct EntreeRepartition {
    int16_t genre = 0;
    QString legende;
    bool indente = false;
};
std::vector<EntreeRepartition> EntreesRepartition(int16_t commande, int32_t codeDemarrage);
// The kinds that are counted and tabled.
bool GenreConstruit(int16_t genre);

// Writes the script of OptInt2 279 into DossierLocal + FichierSelectionStat (Windows code page,
// CR LF lines) through the checked writer, sets NbColonnesTableau and sizes the count array.
// False, with the failure told, when the file cannot be written (the previous one is kept).
bool EcrireScriptRepartition();

}  // namespace GENSTT
