#pragma once
// The Uranian dials in the chart windows: command 415 (Ctrl+U, the 90-degree dial of the natal
// chart) drawn as the command's own figure (ServicesDispatch.DessinerFigure, chained before the
// previous answer), and the dial turned by the mouse (Visual::ServicesSouris.DessinerCadran: the
// level's pointer angle, then the chart window drawn again; HarmoniqueCadran: the harmonic of the
// drawing type), the pointer set from the dial's item menu (ServicesActionsMenus.DessinerDial and
// ReduireAuDial), the dial's rotation offset (ServicesRoue.DecalageDial), and the Uranian points
// and harmonic orb of the midpoint lines drawn on a clicked dial point (ServicesSouris). Installer is called once at start-up by Programme::InstallerServicesFenetres.

namespace UranienFenetres {

void Installer();

}  // namespace UranienFenetres
