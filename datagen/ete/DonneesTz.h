#pragma once
// What the zone tools (gen_zones, verif_zones) read alike: the tab-separated lists of datagen/,
// and the names of the IANA data (links between zone names from tzdata.zi, the zones of each
// country from zone.tab). A tool that cannot read what it needs stops with a message naming it.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace DonneesTz {

// Stops the tool with a message on the error output, prefixed with the tool's name.
[[noreturn]] inline void Echec(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
    std::exit(1);
}

// The rows of a tab-separated list, without its header.
inline QStringList LignesTsv(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read ") + chemin);
    QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (!lignes.isEmpty()) lignes.removeFirst();   // header
    return lignes;
}

inline QHash<QString, QString> g_liens;            // link name -> zone
inline QHash<QString, QSet<QString>> g_zonesPays;  // ISO code -> its own zones (zone.tab, as written)

// The zone a name stands for, following links (a few steps at most).
inline QString Canonique(const QString& zone)
{
    QString z = zone;
    for (int i = 0; i < 8 && g_liens.contains(z); ++i) z = g_liens.value(z);
    return z;
}

// Reads the links and the zones of each country from a zoneinfo folder (ending with "/").
inline void LireDonneesTz(const QString& dossier)
{
    QFile zi(dossier + QStringLiteral("tzdata.zi"));
    if (zi.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!zi.atEnd()) {
            const QString l = QString::fromUtf8(zi.readLine()).trimmed();
            if (!l.startsWith(QStringLiteral("L "))) continue;
            const QStringList c = l.split(u' ', Qt::SkipEmptyParts);
            if (c.size() >= 3) g_liens.insert(c[2], c[1]);
        }
    }
    QFile tab(dossier + QStringLiteral("zone.tab"));
    if (!tab.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read zone.tab in ") + dossier);
    while (!tab.atEnd()) {
        const QString l = QString::fromUtf8(tab.readLine()).trimmed();
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const QStringList c = l.split(u'\t');
        if (c.size() >= 3) g_zonesPays[c[0]].insert(c[2]);
    }
}

} // namespace DonneesTz
