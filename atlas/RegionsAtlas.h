#pragma once
// The town records of an entry level's place in the atlas data file. A place's own index record
// gives one range; a divided country that has its own record but no towns of its own (France in
// the full atlas, whose towns are filed by department) is read through the ranges of its regions.

#include <QList>
#include <QString>
#include <cstdint>

namespace Geo {

// A range of town records of the atlas data file: [premier, fin), the key of their coordinates,
// and the place (country or region number) they belong to.
struct PlageVilles {
    qint64 premier = 0;
    qint64 fin = 0;
    int16_t cle = 0;
    int32_t numero = 0;
};

// The ranges of the regions of a divided country, in the order of the atlas index: the records
// whose name is the country's own name followed by " #" and a region. Empty when the number is
// not such a country's own record (its name holds no "#", or a region after it) or when the
// index cannot be read.
QList<PlageVilles> PlagesRegionsPays(int32_t numero);

// The town ranges of the current entry level's place (as the last country search left it): its
// own range when it holds towns; else, when the place is a divided country, its regions' ranges;
// else none.
QList<PlageVilles> PlagesVillesNiveau();

// True for the key of a place text (upper case, without accents) that is France's name followed by
// a region that the atlas does not hold: a region name of a chart line written before France was
// divided into departments ("FRANCE ILE-DE-FRANCE"). Not for France alone, nor for a bracketed
// tail ("FRANCE (METROPOLE)"), which only the standard atlas reads as France.
bool RegionFrancaiseInconnue(const QString& cle);

// Adds to ListeVillesChoix the towns of the current level's place (PlagesVillesNiveau) whose name
// begins with the letter `lettres` ("AZ": all of them): the name and the coordinates in lower
// case. A region's town is followed by " § " and the region's name in capitals, so that choosing
// it also chooses the region; the towns of several regions are listed in the order of their names.
// Gives the number of towns added.
int32_t ListerVillesNiveau(const QString& lettres);

}  // namespace Geo
