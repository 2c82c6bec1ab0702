#pragma once
// QString values printed as text (escaped line ends) in the failures of the text tests.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    QString t = s;
    t.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    *os << '"' << t.toStdString() << '"';
}
