#pragma once
// The chart background pictures: the pictures "Fond*.jpg" then "Fond*.bmp" of the user's symbols
// folder (at most 100, JPEG first, each kind in name order) and their two series: 0 the parchment
// series (the character after "Fond" is a digit 1 to 9), 1 the astronomy series (any other).

#include <QString>
#include <QStringList>

namespace FondCarte {

inline constexpr int kMaxImages = 100;

// The user's symbols folder, ending with "/".
QString DossierSymboles();
QStringList ListerImages(const QString& dossier);
int Serie(const QString& chemin);
// The caption of a picture: the short documents path, the symbols folder and the file name.
QString Legende(const QString& chemin);

}  // namespace FondCarte
