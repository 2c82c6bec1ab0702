#pragma once
// The batch table of directions (command 598): a few special midpoints followed through a whole
// chart list. Every line of the list is computed with the natal chart in slot 0, the solar-arc
// directed chart in slot 2 and the event chart in slot 3; for each special midpoint (taken in
// slot 3) the natal and the directed columns list the midpoints of the vernal point, the Sun or
// the node with another point that fall on it within the orb on the 22.5-degree dial.
//
// The table goes through the table output (a table window) and is written at once as
// tab-separated text into the temporary folder under the list file's name made safe, then
// opened for the user. The user's chart slots, options and point selections come back whole;
// the stop request (Cancel of the stop window) ends the walk with the charts done so far.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Korbel {

struct ReglagesDirections {
    QString fichierListe;                               // the chart list (chart lines)
    std::vector<std::pair<int16_t, int16_t>> miPoints;  // the special midpoints (-1: no point)
    bool evenements = false;                            // type C: each line is an event chart
    bool detail = false;                                // each pair followed by its position and orb
};

struct ResultatDirections {
    int cartes = 0;                          // chart lines computed
    bool interrompu = false;                 // stopped by the user
    std::vector<QStringList> lignes;         // the table, row 0 the (empty) header row
    QString fichierSortie;                   // the tab-separated file written ("" when not written)
};

// The output file of a list file: the temporary folder + the list's base name made safe + ".txt".
QString FichierSortie(const QString& fichierListe);

// The special midpoints of the options: the seven typed ones, or the pasted list when `colles`
// holds entries.
std::vector<std::pair<int16_t, int16_t>> MiPointsOptions(const std::vector<QString>& colles);

// Walks the list and builds the table (no window, no file). `arret` is polled between charts.
ResultatDirections Calculer(const ReglagesDirections& r, const std::function<bool()>& arret = {});

// The tab-separated text of a table, one row a line.
QByteArray TexteTabule(const std::vector<QStringList>& lignes);

// The command: its dialog, the walk, the table window, the file written and opened.
void TableauDirections();

}  // namespace Korbel
