#pragma once
// The tables of the distribution statistics, built at the end of a run from the counts that the
// selection script gathered (SC2::VariablesScript) and written through the table output: a
// heading row, then per point a row of counts by class (sign, house, sector, decan, zone or the
// points of a pair matrix) with its mean, standard deviation and total; the graph kinds as twelve
// blocks of 30 degrees; the midpoint kinds as a count row and a percentage row.
//
// Mean and deviation: the "Moy." column is the row total over the number of classes; the
// "Ecart-Type" column is the square root of the summed squared differences of the counts from that
// mean divided by the row total, not by the number of classes (a row of one 10 and eleven 0 reads
// 0.83 and 3.03). The mean and the deviation of a row without counts are "?".
//
// Kinds 0 to 9, 12 to 14 and 16 to 21, the strengths file of kind 22 and the questionnaire table;
// kind 15 writes its own file and has no table.

#include <QString>
#include <QByteArray>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace GENSTT {

// The caption of distribution kind `genre`, as the chart titles give it (the domitude of kinds 1, 3
// and 9, the house system of kind 4, the selection's label, ", " and the verification mode), the
// fixed texts of kinds 17 and 18, and the path of the strengths file for kind 22.
QString TitreStatistique(int16_t genre);

// The mean and the deviation of a row of counts over `classes` classes (see above; 0 or less: the
// number of counts); false when the total is 0.
bool MoyenneEcart(const std::vector<double>& comptes, double& moyenne, double& ecart, int classes = 0);

// Writes the table of kind `genre` with `colonnes` table columns (classes + 4) from the counts.
// Opens and finishes the table. False for the kinds not built.
bool EcrireTableStatistique(int16_t genre, int16_t colonnes, const std::vector<float>& comptes);

// The questionnaire table (the "FIERS" switch on the command line; the script is Pordane.Stt): the
// script's lines read in turn. A line starting with "«" counts: the line before it is the label
// and the element of `comptes` named by the digits ending the line is the count (a label alone
// when no such element exists), added to the subtotal. A line starting with "-" or "=" closes a
// group: a row with the line, then a row with the subtotal, which starts again at 0. Opens and
// finishes a table of two columns.
void EcrireTableQuestionnaire(const QStringList& lignes, const std::vector<float>& comptes);

// Kind 22, the strengths file: the sums, means and standard deviations of the scores of the planets
// 0 to 9 over the charts processed, from the records of ForcesFichier.dat (ten 4-byte floats a
// chart, 360000 for no score). A planet's mean and deviation are taken over the charts that
// scored it (0 when none did).
struct ResumeForces {
    int32_t cartes = 0;   // records read
    std::array<double, 10> total{}, moyenne{}, ecart{};
    std::array<int32_t, 10> notees{};
};
ResumeForces ResumerForces(const QByteArray& enregistrements, int32_t cartes);
// The three closing lines of the strengths file: total, mean, deviation, tab-separated, each value
// preceded by a tab and written "#0.0".
QStringList LignesResumeForces(const ResumeForces& r);
// The table of the strengths: the charts, then "Total", "Moy." and "Ecart-Type"; one row a planet.
void EcrireTableForces(const ResumeForces& r);

}  // namespace GENSTT
