#pragma once
// School presets: one call sets the whole family of options an astrological school expects
// (house system, zodiac, orbs, points shown, dominant method, rulership tables, drawing type, a
// few colours). What each school sets is data: Ecoles.tsv of the program folder, read once and
// checked whole; the aspect orbs and the orb factors of the points come from the school's orb
// section of Config2.dat (80 values: OptInt2(0..49), then OptInt2(80..109)).
//
// A preset is applied all or nothing: the presets file, the orb sections and the colour scheme it
// needs are read and checked first; a school that rebuilds the user's pair-orb table asks first
// and keeps a copy of it; the parts it adds to the user's parts file are matched by their whole
// formula and written through the checked writer. When anything fails the options are left as
// they were and the user is told why.

#include "dialoguesoptions/LectureEcoles.h"

#include <QString>
#include <cstdint>

namespace Ecoles {

// The program's table (DossierProgramme + "Ecoles.tsv"), read once; null when it cannot be read,
// with the reason in `erreur`.
const Table* TableProgramme(QString* erreur = nullptr);
// Forgets the table read (tests that change the program folder).
void OublierTable();

// ---- Interfaces ----
// The school list: three characters a school ("00" .. "27", "-1"), each followed by "|".
QString ListeEcoles();
// The orb method OptInt(62) a school implies; -1 keeps the current one.
int16_t StyleEcole(int16_t ecole);
// Applies a school's preset to the options in memory (not OptInt(92): the caller stores it).
// False when nothing was applied (the reason told to the user, or the user said no).
bool AppliquerEcole(int16_t ecole);
// The default school (head of the list) into OptInt(92), applied, its orb style and the display
// style of the chart entry form (file setting 61 = "1").
void AppliquerEcoleOptions();
// First-use reset: the default school applied and written to the second copy of the options.
void ReinitialiserEcole(bool premiereFois);
// The eight hypothetical planets shown with aspects in the three level strings (house system 5).
void ActiverPointsUraniens();
// Hue, lightness and saturation of the window background of the current scheme.
void CouleursModules();
// The orbs of aspect codes 1 to 30 cleared (OptInt2(18..47)).
void RazOptionsDates();
// The standard display options of two colour schemes.
void OptionsAffichageStandard();

// The hooks of the school presets (the options store's default school, the command table's
// question, the colour schemes' display options), installed at start-up.
void Installer();

}  // namespace Ecoles
