#pragma once
// The user's own towns: one ".geo" text file per country in DossierGeo, kept sorted by the key
// of the town name (upper case, accents folded, binary order). Files are rewritten safely: a
// new copy is written beside the file and renamed over it only when it is complete.

#include <QString>

namespace Geo {

// Adds or replaces a town in the country's file (asking before a replacement); returns 0.
int16_t EnregistrerVille(const QString& pays, const QString& ville, const QString& coordonnees);
// Removes a town line of the list chooser from the country's file; true when it was found and
// removed. A town of the atlas or of the city database cannot be removed (message).
bool SupprimerVille(const QString& pays, const QString& ligne);

}  // namespace Geo
