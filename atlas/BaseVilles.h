#pragma once
// The city database: a SQLite file with the table Cities (CodePelwick, NameND, NumRegion,
// AbrevPays, Adm1, Lon, Lat), read only, and the region and county names of Regions.dat and
// County.dat. Every query binds its values; the name patterns become an escaped LIKE.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// ---- Region and county names, loaded by each search and emptied at its end -------------------
inline std::vector<QString> NomsRegions;   // entry n - 1 names region n
inline int32_t NbRegions = 0;
inline std::vector<QString> NomsComtes;
inline int32_t NbComtes = 0;

namespace BaseVilles {

inline constexpr int kMaxRegions = 5400;
inline constexpr int kMaxComtes = 3260;
inline constexpr int kMaxVillesListe = 32000;
// Lines of Regions.dat before the first region.
inline constexpr int kLignesEntete = 59;

// The file name of the database in the program folder.
inline const QString kNomBase = QStringLiteral("CitiesA.db");

// A literal text for LIKE ... ESCAPE '\\': "%", "_" and "\\" escaped; "*" and "?" are plain
// characters (only the wildcards that the search adds itself match several names).
QString EchapperLike(const QString& texte);

// The name patterns of a typed name: the first, and the second when there is one (a name with
// "/" or starting "St "); `exact` false wraps them in "any run" on both sides.
QStringList MotifsNom(const QString& nom, bool exact);

// The first pattern as the user reads it in the "not found" notice: "?" for a blank or a dash
// (any one character), and, unless `exact`, "*" (any run) on both sides.
QString MotifLisible(const QString& nom, bool exact);

// Reads the region names (first kLignesEntete lines skipped, fifth field of seven split at ";")
// and the county names (third field of five). A line beyond the maximum or a file that cannot
// be read is an error: `erreur` receives its description and the names read so far are kept.
bool LireRegions(const QString& chemin, QString& erreur);
bool LireComtes(const QString& chemin, QString& erreur);
void ViderNoms();

// Path of the installed database, empty when it is not there.
QString CheminBaseInstallee();

}  // namespace BaseVilles

namespace Geo {

// Search of the city database: returns the number of towns found (1 when a town was applied).
int32_t ChercherVilleBase(bool exact, bool tousPays, bool reessayer, bool sansNom, bool nonUtilise,
                          bool modeListe, const QString& ville);

}  // namespace Geo
