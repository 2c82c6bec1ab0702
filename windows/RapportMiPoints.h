#pragma once
// The midpoint report: the midpoints of the 22.5-degree dial that the directing arc reaches in the
// degree after a position (a degree a year), nearest first, each with its distance in arc minutes,
// the months until (or since) it is reached, and the Uranian text of its pair; written as rich text
// (the interpretation document through the rich-text generator, DossierLocal + "Temp.rtf") and
// shown in the keyed-text window.
//
// Two entries: a position of a dial (the point menu of a dial point: the midpoint list 413 of the
// natal chart is made first, in a table window of its own, which also writes its midpoint file),
// or the selected row of a midpoint list (its entry number stands in the cell to the right of the
// selected one). The midpoints are read back from the list's midpoint file (MiPts<nn>.tmp).
//
// Installs ServicesActionsMenus.RapportMiPointsRtf through UranienFenetres::Installer.

#include <QString>
#include <cstdint>
#include <vector>

namespace RapportMiPoints {

// A midpoint of the file: its two points and its dial position, degrees.
struct MiPointFichier {
    int16_t point1 = 0;
    int16_t point2 = 0;
    double position = 0;
};
// A reported midpoint: its index in the file's order (from 0) and its distance from the position
// (degrees, negative when behind it).
struct MiPointRapporte {
    size_t index = 0;
    double distance = 0;
};

// The record the walk starts from when a position is given: the first whose position exceeds it
// by more than 0.00001 degree (from 0); the first record when none does.
size_t PremierApres(const std::vector<MiPointFichier>& m, double position);

// The midpoints in the order of their distance from `position` (a tie goes forward), walking out
// from record `debut` forward and from the one before it backward around the dial of arc `arc`;
// every record is looked at. Kept: in the natal chart those from 0 to 1 degree ahead (with
// `deuxCotes`, up to 1 degree either side); in the other charts from 0.0000001 degree behind to 1
// degree ahead.
std::vector<MiPointRapporte> MiPointsAtteints(const std::vector<MiPointFichier>& m, size_t debut, double position,
                                              double arc, bool natal, bool deuxCotes);

// The line of a reported midpoint: "SO/MA 12°34' (20', in about 4 months)".
QString LigneMiPoint(const QString& abrege1, const QString& abrege2, double position, double distance);

// The report of a point at a longitude (degrees) of a dial; point -1 and longitude -9999: the
// selected row of the current midpoint table.
void Rapporter(int16_t point, double degres);

void Installer();

}  // namespace RapportMiPoints
