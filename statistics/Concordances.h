#pragma once
// The concordances of a small set of charts (command 454 "Similitudes familiales"): for every point
// shown in natal charts, how many of the charts place it in each sign and in each house, and, for
// sets of at most 75 charts, how many aspects join each pair of points. Each non-zero count is a
// finding; the findings are sorted by count (largest first, in the order an exchange sort leaves
// equal counts) and written with the names of the charts that share them into two rich-text
// documents in the local data folder: ConcordancesIntro.rtf (every finding) and Concordances.rtf
// (one lesson per point), beside Concordances.gam (the charts read, numbered) and
// Concordances.sta (one record per chart: its line, its signs and houses, its aspects).
//
// The findings are kept in a list as long as they come (no fixed number of records); above 300
// charts the command refuses, above 75 it leaves the aspects out, as it says.
//
// The command writes the files; the lessons window (help/Cours, its course of command 454) then
// pages through the two documents.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace GENSTT {

inline constexpr int kMaxThemesAspectsConcordances = 75;
inline constexpr int kMaxThemesConcordances = 300;

// One finding: kind 1 a point in a sign (value the sign 0..11), 2 a point in a house (value the
// house index 0..11), 3 an aspect between two points (value the second point).
struct Similitude {
    uint8_t genre = 0;
    int16_t point = 0;
    int32_t compte = 0;
    int16_t valeur = 0;
    bool operator==(const Similitude&) const = default;
};

// One chart as its record of Concordances.sta holds it.
struct ThemeConcordance {
    QString ligne;                    // the running number (4 digits), a blank, the chart line
    std::array<int16_t, 47> signes{};  // 0..11, -99 for a point not shown
    std::array<int16_t, 47> maisons{}; // 0..11, -1 for none or not shown
    std::vector<std::array<int16_t, 3>> aspects;   // first point, second point, aspect code
    QString Nom() const { return ligne.section(u',', 0, 0); }
};

class Concordances {
public:
    // The points shown and the angles (whose houses are counted but never listed).
    std::array<bool, 47> montres{};
    std::array<bool, 47> angles{};
    bool aspects = true;
    std::vector<ThemeConcordance> themes;
    // Told while the documents are written: the busy window's caption and its bar's fraction.
    std::function<void(const QString& legende, double fraction)> progression;

    // The findings in their sorted order (all points; the documents list the shown ones).
    std::vector<Similitude> Similitudes() const;
    // The names of the charts that share a finding, in reading order (a chart with two aspects
    // between the same points is named twice).
    QStringList Noms(const Similitude& s) const;
    // The record lines of Concordances.sta and the lines of Concordances.gam.
    QString TexteSta() const;
    QString TexteGam() const;
    // The two documents. `fichiers` is the list of chosen chart files (names joined by blanks).
    QByteArray DocumentIntro(const QString& fichiers) const;
    QByteArray DocumentLecons() const;
    // The sign, the house or the second point of a finding, by its name.
    static QString TexteValeur(const Similitude& s);
    // One finding line (rich text), with the total of charts read.
    QString LigneSimilitude(const Similitude& s) const;
};

// The exchange sort of the findings: for each i, every later j with a larger count is swapped in.
void TrierSimilitudes(std::vector<Similitude>& s);

// Command 454: the chart files chosen, the charts read and compared, the files written. False
// when nothing was written (cancelled, too many charts).
bool CalculerConcordances();
// The charts and findings of the last run of the command in this session (empty before it).
const Concordances& DernieresConcordances();

}  // namespace GENSTT
