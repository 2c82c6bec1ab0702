#pragma once
// The switch that the glyph-picture namer of the drawing sets around one call of the script
// engine's point codes: while it is set, the points 0..22 and the signs take fixed English codes
// ("SUN", "ARI"), so that picture files keep their names whatever the text language.

inline bool CodesImagesPoints = false;
