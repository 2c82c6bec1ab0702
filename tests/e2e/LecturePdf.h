#pragma once
// Reading back a printed PDF file in the user paths: its pages as text, through pdftotext of
// poppler-utils (a test skips itself when the program is not installed); and a print asked by a
// button, its print dialog answered as a user printing to a PDF file.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>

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

// Clicks a button that prints: the print dialog it opens gets the file's name and is accepted, as is
// every other window it opens meanwhile.
inline void ImprimerVersPdf(QAbstractButton* bouton, const QString& pdf)
{
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (qobject_cast<QPrintDialog*>(d))
            if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
        d->accept();
    });
    repondeur.start(20);
    bouton->click();
    repondeur.stop();
}

}  // namespace essai
