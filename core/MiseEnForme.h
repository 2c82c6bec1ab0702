#pragma once
// Module MiseEnForme: the small text routines, and the texts of angles, coordinates, dates,
// times, positions and values that every table, title and dialog of the program shows.

#include "core/MiseEnFormeTypes.h"

#include <QLocale>
#include <QString>
#include <cstdint>

// ---- Letters set at start-up from the texts of the language --------------------------------
struct TypLettresUnites {
    QString Heure = QStringLiteral("h");       // text 3024
    QString Minute = QStringLiteral("m");      // text 3025
    QString Seconde = QStringLiteral("s");     // text 3026
    QString Est = QStringLiteral("E");         // text 3012
    QString Ouest = QStringLiteral("W");       // text 2095
    QString Nord = QStringLiteral("N");        // text 3013
    QString Sud = QStringLiteral("S");         // text 2096
    QString Direct = QStringLiteral("D");      // text 1077
    QString Retrograde = QStringLiteral("R");  // text 1078
};
inline TypLettresUnites LettresUnites;
// The system clock shows AM/PM (set at start-up).
inline bool Format12Heures = false;
// Written after a word, before its value: " :" (":" in English; set at start-up).
inline QString SeparateurDeuxPoints = QStringLiteral(" :");

// ---- Set by FormatAngle ----------------------------------------------------------------------
// Sign 1..12 of the last value that FormatAngle reduced as a zodiac position; 0 when the
// 360-degree notation is on.
inline int16_t SigneDernierFormat = 0;

namespace MiseEnForme {

// ---- Small text routines -----------------------------------------------------------------------
QString VirguleEnPoint(const QString& texte);
QString RemplacerPremier(const QString& texte, const QString& cherche, const QString& remplacement);
QString OterSuffixe(const QString& texte, const QString& suffixe);
QString EntreParentheses(const QString& texte);   // " (texte)", or empty
QString EntreGuillemets(const QString& texte);    // a blank, then "texte" in double quotes
QString OterGuillemets(const QString& texte);
// The trimmed text without its outer double quotes (a lone double quote gives an empty text).
QString OterGuillemetsVariant(const QString& texte);
QString OterChiffres(const QString& texte);
// Accented letters folded to plain ones; with the flag not 0 only the capitals are folded.
QString SansAccents(int16_t majusculesSeules, const QString& texte);

// ---- Angles and coordinates -------------------------------------------------------------------
// The one formatter of angles, hours and durations. The format code fixes the kind of value,
// the rounding, the fields and marks and the digits:
//  -39..-10 decimals; 0..9 and 100..109 zodiac positions; 10..19 longitudes (3 digits);
//  20..29 longitudes (constellations when unequal); 30..39 longitudes in full; 40..49 angles
//  (2 digits kept); 50..59 / 60..69 signed angles (3 digits / in full); -9..-1 hours;
//  -49..-40 durations in years with letters; -59..-50 with words.
QString FormatAngle(double valeur, int16_t code);
QString FormatAngleSimple(float valeur, int16_t code);
// The absolute value formatted, "-" in front of a negative value (symmetric rounding).
QString FormatAngleSigne(double valeur, int16_t code);
// Int(v) with exactly n digits (n >= 0: zeros on the left, only the last n digits kept);
// n < 0 in full.
QString EntierSurChiffres(double valeur, int16_t chiffres);
// North or south letter or glyph; a blank below 1/7200.
QString LettreNordSud(double valeur);
// Suffix of the coordinate system of positions (0 "eh", 1 "eg", 3 "dp", 4 "ar", 5 "ao",
// 6 "az", other "e").
QString SuffixeCoordonnees(int16_t code);
// "48N52": degrees, letter ("E"/"W" or "N"/"S"), rounded minutes.
QString FormatCoordonneeCourte(double valeur, const QString& lettre);
// "002E21'00": degrees, letter, minutes, separator, seconds.
QString FormatCoordonneeAtlas(double valeur, const QString& lettre, const QString& separateur);
// "002°21E 48°52N": longitude and latitude of a place.
QString FormatLongLat(bool secondes, float longitude, float latitude);

// ---- Dates and times ----------------------------------------------------------------------------
// Date text in the order of OrdreDate. Precision: the rounding code of GestionDate::GetDat0;
// 6 day only, 7 day and month, 8 month and year, 9 year only. Style: 1 month as a number,
// 4 long month names with blanks, other short names with ".". Calendar flag 1 adds "J".
// The day number 9999999 formats the date globals as they stand.
QString FormatDate(int16_t precision, int16_t style, int16_t calendrier, double jour);
QString FormatJour();
QString FormatMois(int16_t sansNoms, int16_t style);
QString FormatAnnee();
QString FormatJourMois();
QString FormatDateSlot(int16_t style, int16_t slot);
// "20240315" (year "#0000"), for sorting.
QString DateTri(double jour);
QString FormatDateHeure(int16_t precision, int16_t styleHeure, int16_t calendrier, double jour);
// "15 Mars 2024 à 14h 30": the slot's moment (local time with the flag); separator "NO" gives
// the date alone, an empty one " " + text 4421 + " ".
QString FormatDateHeureSlot(int16_t slot, bool local, const QString& separateur);
// The order of day, month and year ("JMA", "MJA", "AMJ") of a locale's short date format.
QString OrdreDateDeFormat(const QString& formatDateCourt);
// The date conventions of a shipped language (1 French, 2 English, 3 Italian, 4 Spanish), and
// whether a locale writes its times on the twelve-hour clock.
QLocale ConventionsLangue(int16_t langue);
bool Horloge12Heures(const QLocale& conventions);
// Entry mask ("JJ.MM.AAAA") and example ("31.12.2003") of a date field; with a text number
// above 0 the example is that text with "|1" the mask in lower case and "|2" the example; with
// -1 the example names December.
void GetMasqueDate(QString& masque, QString& exemple, int16_t numeroTexte);
// The mask and example of a date box that shows its date as the date texts write it (date style
// 2, "Dec.17.2026"): the same as GetMasqueDate, but while months are written by their names
// (integer option 224 not 1) the month is three letters in the mask and December's short name in
// the example ("mmm.dd.yyyy", "Dec.31.2003").
void GetMasqueDateChamp(QString& masque, QString& exemple, int16_t numeroTexte);
// A typed date with "." between its parts.
QString NormaliserSaisieDate(const QString& texte);
// Time text: style 1 "14h 30m 45s" (rounded to the second), 0 the same with the seconds cut,
// -2 with hundredths of a second, 2 "14h 30", 3 "14h"; am/pm with the flag and a 12-hour clock.
QString FormatHeure(bool douzeHeures, int16_t style, double heures);
QString FormatHeureMinute(double heures);   // "14:59", minutes cut
QString FormatEntierSigne(int16_t valeur, const QString& motif);
// Text 1535 " = " and the age of the day number from the chart of slot 0.
QString TexteAge(double jour, int16_t code);

// ---- Positions and values of point lists -------------------------------------------------------
bool SecondesDisponibles();
bool EphemeridesOuvertes();
// Inserts a mark before every "@&" when the alternative symbol font is in use, else appends it.
void InsererMarque(QString& texte, const QString& marque);
// Position with its sign ("03°27' " then the sign's name or glyph), leaving the sign's record
// in the shared cell.
QString FormatPositionSigne(bool suffixe, int16_t slot, double longitude, int16_t code, int16_t drapeaux);
// Cell of a point's position with its marks (retrograde, "p", occultation, "~ ").
TypTexteCouleur FormatPositionPoint(int16_t slot, int16_t point, int16_t genreLibelle, int16_t genreSortie,
                                    bool retrograde, bool secondes, double longitude, int32_t couleur);
// Text of a value column of kind 1..20 (radians except kinds 6 and 11).
QString FormatValeur(int16_t genre, double valeur, bool secondes);
TypTexteCouleur FormatValeurRecord(int16_t genre, double valeur, bool secondes);
// Heading of the points column.
QString TitreColonnePlanetes(bool maisons);
// Mode 2: "+" or "<>" before the shared cell's text; mode 1: brackets around it.
void AjouterMarqueLibelle(int16_t mode);
void EncadrerLibelle(const QString& ouvrant);

}  // namespace MiseEnForme
