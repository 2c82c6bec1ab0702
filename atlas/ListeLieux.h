#pragma once
// The user's place list "World.geo" (and the other .geo files of the geo folder): one place a
// line, Windows-1252 text. Lines come in two forms, both read here: fields separated by tabs, and
// fields separated by commas, which is how the program writes the places the user saves (name,
// latitude, longitude). Field 0 is the place's name, fields 1 and 2 its coordinate texts, either
// in the atlas form with a hemisphere letter ("46N3000", "007E1500"; the letter says which is the
// latitude, whatever the order) or plain decimal degrees (then field 1 is the longitude, east
// positive, and field 2 the latitude, north positive).

#include <QString>
#include <QStringList>

namespace Geo {

struct LieuListe {
    QString nom;
    QString champ1, champ2;          // the coordinate texts as written, trimmed
    double longitude = 0, latitude = 0;
    bool coordonnees = false;        // both coordinates were read
};

// Splits one line: at its tabs when it holds one, else at its commas. False for a line with
// neither (no place); a line with one separator gives an empty third field.
bool DecouperLigneLieux(const QString& ligne, LieuListe& lieu);

// The lines of a place file in order, decoded from Windows-1252, line ends of any kind; empty
// when the file cannot be read.
QStringList LireLignesLieux(const QString& chemin);

}  // namespace Geo
