#pragma once
// The Uranian dials in the chart windows: command 415 (Ctrl+U, the 90-degree dial of the natal
// chart) drawn as the command's own figure (ServicesDispatch.DessinerFigure, chained before the
// previous answer), and the dial turned by the mouse (Visual::ServicesSouris.DessinerCadran: the
// level's pointer angle, then the chart window drawn again; HarmoniqueCadran: the harmonic of the
// drawing type), the pointer set from the dial's item menu (ServicesActionsMenus.DessinerDial and
// ReduireAuDial), the dial's rotation offset (ServicesRoue.DecalageDial), and the Uranian points
// and harmonic orb of the midpoint lines drawn on a clicked dial point (ServicesSouris).
// Command 409 draws the Uranian mandala of the natal chart the same way (its figure), and command
// 460 (the multi-axial analysis, among the commands of their own: ServicesDispatch.ExecuterAutre)
// shows its dialog, then the pictures table of the chosen combination. The interpretations of the
// natal chart's planetary pictures, from Halvek's module (463) or the user's Uranian texts (449),
// are written into the text window of their family (ServicesDispatch.AfficherTexte).
// Installer is called once at start-up by Programme::InstallerServicesFenetres.

#include "drawing/MandalaUranien.h"

namespace UranienFenetres {

void Installer();

// The record of the mandala of the natal chart (slot 0): the chart computed on copies with the
// dial's point selection, the pictures of the three axes, the configuration file of the text
// language. The chart slots and the options are as they were afterwards.
DonneesMandala PreparerMandala();

// The Sun positions of the charts of a chart file (command 564): entry 0 the vernal point at 0,
// then the Sun of each chart line read (a line with a comma), at most 15 charts, each labelled
// with its number and the line's start ("1-Dupont*Jea"). The chart slots, the options and the
// current slot are as they were afterwards. Returns the number of entries (0 when the file cannot
// be read: the tables are then left as they were).
int16_t LirePositionsSoleilFichier(const QString& chemin);

}  // namespace UranienFenetres
