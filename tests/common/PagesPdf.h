#pragma once
// The number of pages of a PDF file written by QPdfWriter (its page objects), -1 when the file
// cannot be read or is no PDF.

#include <QByteArray>
#include <QFile>
#include <QString>

inline int PagesPdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray octets = f.readAll();
    if (!octets.startsWith("%PDF")) return -1;
    return static_cast<int>(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") +
                            octets.count("/Type /Page/") + octets.count("/Type /Page "));
}
