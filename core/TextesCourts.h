#pragma once
// Small text helpers used across the program: the text before a NUL (fixed-length fields read
// from files), and the joining of place and name parts with ", ".

#include <QString>

namespace AS1632 {

// The text up to its first NUL character (the whole text when it has none).
QString AvantZero(const QString& texte);
// The text up to its first NUL, trimmed.
QString TrimZeroTerm(const QString& texte);
// ", " + text when the text is not empty, else "".
QString AjouterVirgule(const QString& texte);
// Two texts joined by ", " when both are not empty, else the one that is.
QString JoindreVirgule(const QString& a, const QString& b);

}  // namespace AS1632
