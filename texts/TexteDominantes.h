#pragma once
// The dominants text of the strengths (command 624, module Forces2): the chart scored by the
// method chosen in the text window, its dominant sums (techniques/DominantesTextes.h), and the
// keys of the dominant values appended to the interpretation document, chapter by chapter as the
// module's chapter-selection string asks ("1" at position n for chapter n).
//
// Keys: the introduction (chapters 1-3: "DATE|LE|" and the date, "DONNEES" and the header tags,
// "INTRO"), "CALCULS" (4), the dominant sex, quality and element of the signs (5-7), the axes of
// the zodiac and of the angles (8-11), the three dominant planets, signs and houses (12-14), each
// key appended once.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Vintor {

// The key naming which of two values dominates: a when a exceeds b by more than 1 % of their sum,
// b when b exceeds a so, `egal` otherwise.
QString CleEcart(double a, double b, const QString& cleA, const QString& cleB, const QString& egal);
// The codes of the `nombre` highest values among v[premier..dernier] (equal values keep their
// order), by kind: 1 signs, 2 points, 3 houses, 4 the qualities "1/3" to "3/3", 5 the elements
// "1/4" to "4/4".
QStringList CodesDominants(const std::vector<double>& v, int nombre, int premier, int dernier, int genre);
// Appends the keys of the chapters asked to section 0 of the document, from the dominant sums.
void AjouterClefsDominantes(const std::vector<double>& v, const QString& chapitres);
// The whole generator on the natal chart (slot 0) by the text window's method.
void TexteDominantesMethode(const QString& chapitres);

}  // namespace Vintor
