#pragma once
// The chart line: the one definition of a chart as a text line of twelve comma-separated fields,
// used by every reader and writer of chart files, Temp.Do0 and the imports.
//
//   1 name[*first name]  2 date-time (yyyyMMddhh.mm[ss][J][H])  3 longitude (002E2100[.])
//   4 latitude (48N5200)  5 country #region  6 town  7 offset code (01E00, NH, UT, x%y, LMT,
//   ALT, x.)  8 sex (M., F.)  9-11 free codes  12 notes (line breaks as "¤¤", commas allowed)
//
// It owns the split record EnregLigneCarte, the loading of a line into a chart slot, the
// rebuilding of a line from a record, the offset-field reader and the place-field rules, and the
// report of bad lines (a box, or GamError.txt in batch runs). The chart slots are core's
// (core/CartesSlots.h); the list of divided countries is the atlas's (atlas/AtlasSaisie.h).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Fixed widths of the record's fields.
namespace LargeursLigne {
inline constexpr int Nom = 70, Prenom = 70, DateHeure = 18, Longitude = 9, Latitude = 7;
inline constexpr int Pays = 30, Region = 30, Ville = 50, CodeDecalage = 7, ValeurDecalage = 5;
// The sex keeps the two characters the writer puts ("M.", "F."), so that a line comes back
// unchanged when it is rebuilt; the chart slot keeps its first character.
inline constexpr int Sexe = 2, Libre = 3, Notes = 500, SansHeure = 2;
inline constexpr int LongueurMaxLigne = 32000;
}  // namespace LargeursLigne

// A split chart line. Texts are cut to their widths (readers trim them).
struct EnregLigneCarte {
    QString Nom, Prenom, DateHeure, Longitude, Latitude, Pays, Region, Ville;
    QString CodeDecalage, ValeurDecalage, Sexe, Libre1, Libre2, Libre3, Notes, MarqueSansHeure;
};

// What the loader asks of the command dispatch (installed at start-up; empty: false).
namespace LigneCarteServices {
// The command is a statistics command (the loader then counts the charts it loads).
inline std::function<bool(int16_t commande)> EstStatistique;
}  // namespace LigneCarteServices

namespace SA {

// Blanks every field.
void ViderEnregCarte(EnregLigneCarte& e);
// Splits a line into the record (fields absent from the line keep what the record held). True
// in `erreur` for a line without the six commas fields 1 to 7 need; not silent, the line is
// shown in a box (OK / Cancel, Cancel sets FlagAbandon); silent, a short line is no error.
void DecouperLigneCarte(bool silencieux, const QString& ligne, EnregLigneCarte& e, bool& erreur);
// Loads a line into chart slot 0..3. Not silent, a line of six fields or fewer is skipped (slot
// and `erreur` untouched). A bad offset field sets `erreur` and is reported; loading goes on.
// The line reaches its seventh field: name, date, longitude, latitude, country and town each end
// with a comma. A shorter line is no chart; ChargerLigneCarte reports it (text 8391) and sets
// `erreur`.
bool LigneCarteComplete(const QString& ligne);
void ChargerLigneCarte(bool silencieux, int16_t slot, const QString& ligne, bool& erreur);
// The place part of the loading (coordinates, country, region, town).
void ChargerLieuCarte(const EnregLigneCarte& e, int16_t slot);
// Sex "?", free fields and notes blank.
void ViderChampsLibres(int16_t slot);
// The line of a record (also left in LigneCarteCourante).
QString RecomposerLigneCarte(const EnregLigneCarte& e);
// Reports one bad field: a line of GamError.txt under start codes 971 and 282, else a box.
void SignalerLigneErronee(const QString& message);
// While set, a bad field is added to this list instead of being reported (a run that reports
// its bad lines later, in its own order).
inline QStringList* LignesErroneesRetenues = nullptr;

}  // namespace SA

namespace S0A {

// Reads the offset field of a slot (code, and the value after "%"): no-hour flag, offset, kind
// and whole hours. False for kind 5 with summer hours above 14.
bool LireChampDecalage(int16_t slot, const QString& code, const QString& valeur);
// Country and region of a place field: at "#"; without "#", the first divided country whose
// name begins the field, else the field for both.
void SeparerPaysZone(const QString& texte, QString& pays, QString& zone);
void DecouperPaysZone(const QString& texte, QString& pays, QString& zone);
// The place field of a country and a region.
QString TextePaysZone(const QString& pays, const QString& zone);
// Field 7 of a chart line contains "NH".
bool LigneSansHeure(const QString& ligne);
// A line of a protected chart file (kind 2): the name field plain, the rest deciphered; with
// `remplacerPays`, a country field that is a text number 9xxx becomes its text. Other kinds:
// unchanged.
QString DechiffrerLigneProtegee(const QString& ligne, int16_t type, bool remplacerPays);
// The same line enciphered (the name field stays plain).
QString ChiffrerLigneProtegee(const QString& ligne);

}  // namespace S0A

namespace LigneCarte {

// A field read from a line: one pair of outer double quotes removed.
QString OterGuillemetsChamp(const QString& champ);
// The name key of a line for sorting and searching: the text before the first comma (the whole
// line without one), right-trimmed and upper-cased.
QString CleNom(const QString& ligne);
// Field n (from 1) of a chart line; field 12 runs to the end of the line. Empty when absent.
QString Champ(const QString& ligne, int n);
// A line whose moment or place no chart has: a date-time field read as a date that does not
// exist (month 13, 31 April, hour 25, minute 70; a year no date has), or a coordinate written
// with its letter beyond 180 degrees of longitude or 90 of latitude. A field left empty or
// too short for a date, and a date with month and day 0, stand for "no date" and are no fault.
bool ValeursHorsLimites(const QString& ligne);

}  // namespace LigneCarte
