#pragma once
// The run state of the interpretation script engine that the query reader, the script reader,
// the script commands and the text keys share: the criteria table, the script variables and their
// offset, the sector rotation, the skip state, the state of the guarded text lines, the operands of
// the last chart term, the companion text file and the selection file of the statistics.
//
// The strengths and the chart tests that rank planets reach the strengths computation through
// ServicesForcesScript (declared by Crochets::DeclarerTexts, installed by the strengths owner; until
// then every strength reads as "none", 360000).

#include "core/Vb.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace SC2 {

// Columns of the criteria table: the letters A..J (flags) then Q..Z (values); rows 0..12.
inline const QString LettresTable = QStringLiteral("ABCDEFGHIJQRSTUVWXYZ");
// The 23 criterion letters: the table's 20, then "[" (strengths), "$" (variables), "]" (ranks).
inline const QString LettresCriteres = QStringLiteral("ABCDEFGHIJQRSTUVWXYZ[$]");
inline constexpr int kColonnes = 20;
inline constexpr int kRangees = 13;
inline constexpr int kColonneY = 18;
inline constexpr int kColonneZ = 19;
inline constexpr int kColonneQ = 10;

struct TableCriteresType {
    std::array<std::array<int16_t, kRangees>, kColonnes> cellules{};
    // Cells outside the table read as 0 and are not written.
    int16_t Lire(int colonne, int rangee) const
    {
        return colonne >= 0 && colonne < kColonnes && rangee >= 0 && rangee < kRangees ? cellules[colonne][rangee] : 0;
    }
    void Ecrire(int colonne, int rangee, int16_t valeur)
    {
        if (colonne >= 0 && colonne < kColonnes && rangee >= 0 && rangee < kRangees) cellules[colonne][rangee] = valeur;
    }
};
inline TableCriteresType TableCriteres;

// Script variables 0..upper bound (the statistics may dimension them anew).
inline std::vector<float> VariablesScript(401, 0.0f);
// The variables shaped as a table of the 47 chart points by this many columns (the counts by term
// or decan ruler of the statistics); 0 while they are one row. Point p, column c is the variable
// p * ColonnesVariables + c.
inline int16_t ColonnesVariables = 0;
inline float* VariableTableau(int point, int colonne)
{
    if (ColonnesVariables <= 0 || point < 0 || point > 46 || colonne < 0 || colonne >= ColonnesVariables)
        return nullptr;
    const size_t i = size_t(point) * size_t(ColonnesVariables) + size_t(colonne);
    return i < VariablesScript.size() ? &VariablesScript[i] : nullptr;
}
inline int16_t DecalageVariables = 0;
inline double RotationSecteurs = 0;
// 0 normal; 1 skip to the next "FF." line; -1 skip to the end of the script.
inline int16_t SautScript = 0;
// Guarded text lines: 1 inside a true part, -1 inside a false part, 0 outside.
inline int16_t EtatTexteConditionnel = 0;
inline int PositionRequete = 1;
inline QString LigneScript;
inline QString RequeteTexte;

// Operands 0..2 of the last chart term (point entries: -1 none, -3 a quoted text, -2 "PLX").
inline std::array<int16_t, 3> SignesOperandes{-99, -99, -99};
inline std::array<int16_t, 3> PointsOperandes{-1, -1, -1};
inline std::array<int16_t, 3> MaisonsOperandes{-1, -1, -1};
inline std::array<int16_t, 3> TechniquesOperandes{-1, -1, -1};
inline std::array<QString, 3> TextesOperandes;
// Selectors 0..2 of the operands; 2 and 3 also the charts of an aspect listing; entry 4 the slot of
// the "Dnn" strength shares (and the house chart of the listing commands), 5 their point chart.
inline std::array<int16_t, 6> SelecteursOperandes{};
inline int16_t AspectRequete = 0;
inline bool ErreurCodeRequete = false;
// The value of a numeric second operand (1000 when it is a code) and the rank (1..23) of the
// criterion letter that preceded it (0 none).
inline std::array<int16_t, 2> NombreSecondOperande{1000, 0};
inline int16_t SeuilForceRequete = 0;
inline bool CodeEnMajuscules = false;
// Elements 0..3: the four numbers of a companion-file term; 1..22 the scores of "v" and "s".
inline std::array<int32_t, 23> ValeursRequete{};

// The companion text file of "5" terms: its name, whether it is open, its current line ("þ"
// until a line was read in this script run).
inline QString NomFichierAnnexe;
inline int16_t NumFichierAnnexe = -1;
inline QString LigneFichierAnnexe = QStringLiteral("\u00FE");

// The selection file of the statistics and the flag that makes the next write start it anew.
inline QString FichierSortie;
inline int16_t NouveauFichierSortie = 0;
// The chart line being read by a run over a chart file, and the count of its charts.
inline QString LigneCarteCourante;
inline int32_t CompteurCartes = 0;
// The statistics run with the extended selection switch.
inline bool ModeSelectionEtendue = false;
// The strengths detail table is being built.
inline bool DetailForces = false;
// Whether the heading row of the strengths criteria table has been written in this strengths run.
inline bool EnteteDetailForces = false;

// A text of one to nine ASCII digits and nothing else, read into `n` (false for any other text): the
// usual operand of a query, read without the general number reader (Val gives the same number).
inline bool ChiffresSeuls(const QString& texte, int& n)
{
    if (texte.isEmpty() || texte.size() > 9) return false;
    n = 0;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9') return false;
        n = n * 10 + int(u - u'0');
    }
    return true;
}

// Val of a text, the plain digits read at once.
inline double ValTexte(const QString& texte)
{
    int n = 0;
    return ChiffresSeuls(texte, n) ? double(n) : Vb::Val(texte);
}

// The whole number that begins a text (Val), kept inside the range of an int: a script may write
// "9E9" where two or three digits are expected.
inline int ValEntier(const QString& texte)
{
    int n = 0;
    if (ChiffresSeuls(texte, n)) return n;
    const double v = Vb::Val(texte);
    if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;
    return v < 2147483647.0 ? static_cast<int>(v) : 2147483647;
}

// Puts the whole shared state back to its start values (the criteria table too).
void ReinitialiserEtat();
// The operands of the last chart term and the strength threshold of "FO0" cleared (the end of a
// run: no query read after it finds the run's operands).
void EffacerOperandes();
// The companion text file closed, when a run over a chart file opened it.
void FermerFichierAnnexe();

}  // namespace SC2

// What the chart tests ask of the strengths computation and of the Uranian astrology.
struct ServicesForcesScriptType {
    // The strength of a chart point of a slot; 360000 for none. Default: 360000.
    std::function<float(int16_t slot, int16_t point)> ForcePoint;
    // Stores a strength of a point (a "[" criterion). Default: nothing stored.
    std::function<void(int16_t slot, int16_t point, float valeur)> FixerForcePoint;
    // The planets of a slot ranked by strength, strongest first ("0".."9" digits), on `places`
    // places. Default: "" (no ranking).
    std::function<QString(int16_t slot, int16_t places)> ClasserPlanetes;
    // The point of a strength column (1..17). Default: -1 (no column).
    std::function<int16_t(int16_t colonne)> PointDeColonneForce;
    // The midpoint orb of a harmonic, degrees (Uranian astrology). Default: 1.
    std::function<double(double harmonique)> OrbeHarmonique;
};
inline ServicesForcesScriptType ServicesForcesScript;
