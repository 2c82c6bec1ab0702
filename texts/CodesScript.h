#pragma once
// The three-character codes that scripts, queries, text keys, lists and menus use for the things
// of a chart, and their numbers, both ways: aspects ("A00", "AM3", "A**"), signs, houses, points
// ("VPT", "PL0", "eSO"), techniques ("X00", "FO1", "D00") and point categories ("ETO", "AST").
//
// The fixed codes are rows of texts/donnees/CodesScript.tsv (resource :/scripts/CodesScript.tsv),
// read once by one reader; the codes of signs 0..11, houses 0..11, chart points 0..46 and the
// house keyword (point 203) are those of the text language, read at each lookup from
// TableAbreviations, PrefixesClefs and CodeMaisonTexte (texts/Abreviations.h), so that changing the
// text language changes them at once. Codes are compared exactly, letter case included; no lookup
// trims or upper-cases its argument.
//
// SC1 holds the two maps between the point numbering of scripts and options and the point indexes.
//
// CodesImagesPoints (core/CodesImages.h) gives the English picture names. The hooks that reach
// these lookups from the lower layers (the fixed
// point codes of GestionShowTextes::ServicesCodes, the stars' and the glyph fonts' point numbers,
// the options' aspect codes) and from the drawing and the menus are installed at start-up by
// ScriptsFenetres::Installer (windows/InstallationScripts.h).

#include "core/CodesImages.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace SC3 {

inline constexpr int16_t kAspectInconnu = -99;
inline constexpr int16_t kSigneInconnu = -99;
inline constexpr int16_t kCategorieInconnue = -13;

// One row of the table of fixed codes.
struct LigneCode {
    enum class Genre { Aspect, Signe, Maison, Point, Technique, Categorie };
    enum class Sens { LesDeux, VersNombre, VersCode };
    Genre genre;
    int16_t nombre;
    QString code;
    Sens sens;
};

// Reads a table of fixed codes ("kind<TAB>number<TAB>code<TAB>way" lines under a header line,
// "#" comments). A faulty line is skipped and described in `fautes` (line number and reason).
std::vector<LigneCode> LireTableCodes(const QByteArray& contenu, QStringList* fautes = nullptr);
// The program's table, read from the resource on first use.
const std::vector<LigneCode>& TableCodes();

int16_t IndexDeCodeAspect(const QString& code);   // -99 when unknown
QString CodeAspect(int16_t aspect);               // "" when none
int16_t IndexDeCodeSigne(const QString& code);    // -99 when unknown
QString CodeSigne(int16_t signe);
int16_t IndexDePoint(const QString& code);        // -1 when unknown, also for ""
QString CodeDePoint(int16_t point);
// The codes of the points outside -12..55 (57 "SN-", 122 "EX0", 203 the house keyword ...):
// what the text modules' GestionShowTextes::CodeDePoint asks of the script engine.
QString CodeFixePoint(int16_t point);
int16_t IndexDeCodeMaison(const QString& code);   // -1 when unknown
QString CodeMaisonScript(int16_t maison);
int16_t IndexDeCodeTechnique(const QString& code);   // -1 when unknown
QString CodeTechnique(int16_t technique);
int16_t IndexDeCategoriePoint(const QString& code);  // -13 when unknown
QString CodeCategoriePoint(int16_t categorie);
// "^" for a chart selector other than 0, "°" for 0.
QString SymboleDegre(int16_t selecteur);

}  // namespace SC3

namespace SC1 {

// The numbering of the point lists written in scripts and options (0..46) to point indexes;
// any other number gives 0.
int16_t ConvertirIndexPoint(int16_t n);
// A point index to the numbering of the criteria rows and of the chart drawing; -1 for 21, 22,
// 23 and any number outside 0..46.
int16_t RemapIndexPoint(int16_t n);

}  // namespace SC1
