/*
 * Sets a usable size and resolution before the scale is measured from them.
 */
#include "platform/SurfaceEnregistreuse.h"

SurfaceEnregistreuse::SurfaceEnregistreuse(QSize pixels, double resolution)
    : m_taille(pixels.expandedTo(QSize(1, 1))), m_resolution(resolution > 0 ? resolution : 96.0)
{
    InitialiserEchelle();
}
