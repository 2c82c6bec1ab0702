#pragma once
// Readable failures: GoogleTest prints a QString, and the lists and pairs that hold some, as its
// text in double quotes instead of its bytes. Include this header rather than defining another
// PrintTo for QString (two of them make the calls ambiguous).

#include <QString>

#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* flux) { *flux << '"' << texte.toStdString() << '"'; }
