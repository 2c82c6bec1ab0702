#pragma once
// Module Ete: the UT offset of the chart entry forms and of the chart slots (the zone file,
// the summer-time database, the rule of the United States after the end of the data), and the
// zone file with its outlines.

#include <QString>
#include <cstdint>

// ---- State of the automatic UT offset ----------------------------------------------------------
// Set while the zone file is searched, so that a call that arrives from an event returns at once.
inline bool CalculUTEnCours = false;
// Set by Ete::DecalageUTBaseEte, read and cleared by the title line of the chart data.
inline bool DecalageDepuisBaseEte = false;

namespace Ete {

// The country note of a country or region number at a local day number (a line of the "EteN11"
// note file), 0 for none.
int16_t NoteDuPays(int32_t pays, double jour);

// ---- Automatic UT offset -------------------------------------------------------------------------
// The offset of the current entry level, with its messages.
void CalculerDecalageUT();
// Offset of a country text, a local day number and an entry level; 99 when the country is not in
// the summer-time country list.
float DecalageUTCarte(const QString& pays, double& jour, int16_t niveau);
// Recomputes the UT offset of a chart slot of an automatic kind.
void RecalculerDecalageCarte(int16_t slot, double& jour);
// The zone text of a slot, trimmed, or its country text when the zone is empty.
QString PaysDeLaCarte(int16_t slot);
// Offset of slot b straight from the database (flag not 0: level 0 and country slot 0).
void DecalageUTBaseEte(int32_t drapeau, int32_t b);
// Offset of a new chart from the default time kind of the options.
float DecalageUTParDefaut();
// The rule of the United States: 99 when it does not apply, else 1 inside the summer period
// and 0 outside. Sets the date globals to the day number's date.
float HeureEteUSA(int32_t& pays, double& jour);
// True for the commands that show their time in universal time (407 and 41).
bool EstCommandeHeureUT(int16_t& commande);

// ---- Zone file -----------------------------------------------------------------------------------
// Summer-time addition, message and (simplified form) region of the place of the current level.
void ChercherZoneVille(int32_t& pays, const QString& ville, float& ete, QString& textePays);
// Adds the point of an outline line; true when the line holds a comma.
bool LireSommetZone(const QString& ligne);
// True when the place of the current level lies in the zone of the outline and its kind.
bool PointDansZone(const QString& genre);
// Empties the head list of the zone file, so that the next look-up reads the file again.
void ViderListeZones();
// The outlines tested by the look-ups since the head list was last emptied: the work a damaged
// count of outlines costs is bounded by the file, which the checks of damaged files measure here.
int64_t ContoursEssayes();
// The maintenance converter: writes a zone file with its data lines enciphered.
void ChiffrerFichierZones(const QString& source, const QString& cible);

}  // namespace Ete

namespace UNC {

// True for the zones of the United States: 9198 to 9249 and 9870.
bool EstZoneUSA(int32_t& pays);

}  // namespace UNC

namespace S0A {

// ---- Standard time zones -------------------------------------------------------------------------
// Mode 0 the display line, 1 the offset as a number text, 3 the abbreviations; any other mode
// or a zone outside 0..38 gives an empty text.
QString FuseauHoraire(int16_t mode, int16_t n);
// Abbreviations of the first zone within 0.000015 hours of the offset; empty when none.
QString NomFuseauDecalage(double decalage);
// Sets DecalageSaisie from an abbreviation (unchanged for an unknown one).
void DecalageAbreviationFuseau(const QString& abreviation);
// The abbreviation of DecalageSaisie ("LMT" for an offset without one).
QString AbreviationFuseau();
// Offset kind of the Tag text of the automatic box: 1 automatic, 2 "NH", 3 "UT", 4 ".",
// 5 "%", 6 "LMT", 7 "ALT".
int16_t GetCodeDecalage(const QString& texte);
// The town name of a place line: the text before " - " and before a double blank.
QString GetNomVilleLigne(const QString& texte);
// The text trimmed; a double blank inside is kept as two blanks between the trimmed parts.
QString TitreTexteLieu(const QString& texte);

}  // namespace S0A
