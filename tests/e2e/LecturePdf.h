#pragma once
// Reading back a printed PDF file in the user paths: its pages as text, through pdftotext of
// poppler-utils (a test skips itself when the program is not installed).

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace essai {

// The program is looked for in the system's folders: the run's PATH is empty.
inline QString Pdftotext()
{
    return QStandardPaths::findExecutable(
        QStringLiteral("pdftotext"),
        {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/local/bin")});
}

// The text of each page of the file, laid out as printed; empty when it cannot be read.
inline QStringList PagesPdf(const QString& chemin)
{
    QProcess p;
    p.start(Pdftotext(), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace essai
