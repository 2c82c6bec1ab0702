// Makes the program's ashtakavarga rules file Ashta.dat from ashtakavarga.tsv beside this file.
// The file is a list of items separated by commas and line ends: a quoted heading, then for each
// planet of the Indian order (Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn) its quoted name and
// the number of its points, then eight lines of houses, one per reference point (Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn, Ascendant), the first seven ended by a 0. CR LF line ends.
//
// Usage: gen_ashta datagen/ashtakavarga/ashtakavarga.tsv output-folder

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_ashta: %s\n", qPrintable(message));
    std::exit(1);
}

const QStringList kPlanetes = {QStringLiteral("Sun"),     QStringLiteral("Moon"),  QStringLiteral("Mars"),
                               QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus"),
                               QStringLiteral("Saturn")};
// The published number of points of each planet (337 in all).
constexpr std::array<int, 7> kTotaux{48, 49, 39, 54, 56, 52, 39};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) Echec(QStringLiteral("usage: gen_ashta ashtakavarga.tsv output-folder"));
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) Echec(QStringLiteral("cannot read ") + source.fileName());
    const QStringList references = kPlanetes + QStringList{QStringLiteral("Ascendant")};
    // maisons[planet][reference]
    std::map<std::pair<int, int>, QList<int>> maisons;
    bool colonnes = false;
    for (const QString& brute : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        if (!colonnes) {
            colonnes = true;   // the column names
            continue;
        }
        const QStringList champs = ligne.split(u'\t');
        if (champs.size() != 3) Echec(QStringLiteral("a row without its three columns: ") + ligne);
        const int p = int(kPlanetes.indexOf(champs[0])), r = int(references.indexOf(champs[1]));
        if (p < 0 || r < 0) Echec(QStringLiteral("an unknown planet or reference: ") + ligne);
        if (maisons.count({p, r})) Echec(QStringLiteral("a row given twice: ") + ligne);
        QList<int> m;
        for (const QString& t : champs[2].split(u',')) {
            bool ok = false;
            const int h = t.toInt(&ok);
            if (!ok || h < 1 || h > 12 || m.contains(h)) Echec(QStringLiteral("a bad house in: ") + ligne);
            m << h;
        }
        maisons[{p, r}] = m;
    }
    QByteArray sortie = "\"Ashtakavarga - Brihat Parashara Hora Shastra\"\r\n";
    int total = 0;
    for (int p = 0; p < 7; ++p) {
        int n = 0;
        QByteArray section;
        for (int r = 0; r < 8; ++r) {
            const auto it = maisons.find({p, r});
            if (it == maisons.end()) Echec(QStringLiteral("no row for ") + kPlanetes[p] + u' ' + references[r]);
            QStringList items;
            for (int h : it->second) items << QString::number(h);
            n += int(it->second.size());
            if (r < 7) items << QStringLiteral("0");
            section += items.join(u',').toLatin1() + "\r\n";
        }
        if (n != kTotaux[size_t(p)])
            Echec(QStringLiteral("%1 gives %2 points, not the published %3")
                      .arg(kPlanetes[p])
                      .arg(n)
                      .arg(kTotaux[size_t(p)]));
        total += n;
        sortie += '"' + kPlanetes[p].toLatin1() + "\"," + QByteArray::number(n) + "\r\n" + section;
    }
    if (total != 337) Echec(QStringLiteral("%1 points in all, not 337").arg(total));
    QSaveFile f(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Ashta.dat"));
    if (!f.open(QIODevice::WriteOnly) || f.write(sortie) != sortie.size() || !f.commit())
        Echec(QStringLiteral("cannot write ") + f.fileName());
    return 0;
}
