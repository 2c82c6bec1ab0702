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
#include <array>
#include <utility>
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
// The whole generator on the natal chart (slot 0) by the text window's method; with the text
// window's calculation details the weights and the 41 dominant sums as raw "£" keys first.
void TexteDominantesMethode(const QString& chapitres);

// ---- The twelve keys of method 18 (method 18 in the text window, texts in French) ----
// Whether the strengths text is the twelve keys: method 18 and French texts (the language of the
// texts, else the program's); their module exists in French only.
bool DouzeClefsDemandees();
// The 69 values of the twelve keys, their key numbers (1-12) and names.
inline constexpr int kValeursClefs = 69;
int ClefDeValeur(int i);
QString NomValeurClef(int i);
// The weights of the points for the keys: main luminary 10 (the Sun, the Moon in a woman's
// chart), the other 7, Mercury, Venus, Mars 3, Jupiter, Saturn 2, the outer planets 1,
// Ascendant 10, MC 7, node and Black Moon 1; 6 and 4 more to the rulers of the signs of the
// luminaries, 6 and 4 to those of the Ascendant and MC. Longitudes in radians by point.
std::array<float, 21> PoidsClefs(const std::array<double, 23>& longitudes, bool feminin);
// Key 8 (speed) of point k whose reference point is h, at `vitesse` degrees a day: the value (17
// direct, 18 retrograde; the Moon always 18) and the factor 1..6; value -1 when the point's speed
// has no bounds (the Sun and Moon retrograde, the points other than the planets).
std::pair<int, int> ClefVitesse(int16_t k, int16_t h, double vitesse);
// Appends the twelve keys' paragraphs of the chapters asked (4 to 15) from the 69 values.
void AjouterClefsDouze(const std::array<double, kValeursClefs>& v, const QString& chapitres);
// The whole generator: method 18 on the natal chart (slot 0), the weights spread over the 69
// values, the raw "£" keys with the text window's calculation details, then the keys.
std::array<double, kValeursClefs> DouzeClefs(const QString& chapitres);

}  // namespace Vintor
