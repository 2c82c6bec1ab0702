#pragma once
// The comparison of an observed and a control result file of the distribution statistics
// (command 307 "Statistiques - Exploitation..."): both files hold a statistics table written
// tab-separated (a tab after every cell); for every count cell the observed count O is measured
// against the control count C in standard deviations of a binomial count,
//     z = (O - C) / sqrt(V),   V = (E - C) * C / D,
// where D and E are the grand totals of the two files (the last cell of their last row, which
// must be equal). z is cut to one decimal toward minus infinity and written as "-.7", " 1",
// " 2.3"; "?" where V is 0; between "<" and ">" where C > 30 and O >= 30 (the cells where the
// normal approximation holds).
//
// The tables have the size of the files (no fixed caps); the counts are read as 32-bit numbers
// and the products as doubles.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace GENSTT {

struct ResultatComparaison {
    // The messages to show, in order (text numbers 1806, 1568, 1569); none when all is well.
    std::vector<int32_t> messages;
    // The table: shown only when `valide`.
    bool valide = false;
    QStringList entete;
    std::vector<QStringList> lignes;
};

// The text of one cell: the observed count o, the control count c, their totals d and e.
QString TexteEcart(double o, double c, double d, double e);

// Compares the contents of the two files (as text).
ResultatComparaison Comparer(const QString& observe, const QString& temoin);

// Command 307: asks for the observed then the control file, compares them and shows the table.
void ComparerObserveTemoin();

}  // namespace GENSTT
