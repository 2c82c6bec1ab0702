#pragma once
// The mid-space mid-time chart of a chart file (command 96 with the file chosen in the chart
// parameters, OptInt(146) = 1): the mean day number, place and UT offset of every chart of the
// file. Installed at start-up into the chart calculation's CalculerThemeMoyenFichier.

#include <cstdint>

namespace ThemeMoyen {

// The mean chart of the file named by Fichiers(18) (in the folder Fichiers(19); a protected
// collection's ".gam_" name is read from the program folder) into slot t. False when the mean of
// slots 0 and 1 is to be taken instead: OptInt(146) is not 1, the file is "MiEspaceMiTps.Gam"
// itself, or the file does not exist (its name is then cleared and OptInt(146) set to 0).
// The charts of the file are read one by one through slot 0, whose chart is put back afterwards.
// A file without a readable chart leaves slot t as it was (CompteurCartesLot is 0).
bool CalculerThemeMoyenFichier(int16_t t);

}  // namespace ThemeMoyen
