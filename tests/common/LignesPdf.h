#pragma once
// The words of a printed PDF file as poppler-utils' pdftotext reads them (-bbox), gathered into
// the lines the reader sees: each word with its left edge, the lines from the top of the page.
// A word joins a line when its base line lies within `ecart` points below the line's first word
// (a glyph of the symbol font stands a little off the text's base line); 0 keeps one base line a
// line. Only the words from xMin to xMax are read (the frames of a page side by side). The program
// is looked for in the system's folders, as a run with an empty PATH needs.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <vector>

struct MotPdf {
    double x = 0;
    QString texte;
};

struct LignePdf {
    double y = 0;   // the base line of its first word, in points from the top
    std::vector<MotPdf> mots;   // left to right
    QString Texte() const
    {
        QStringList t;
        for (const MotPdf& m : mots) t << m.texte;
        return t.join(u' ');
    }
};

inline QString ProgrammePdftotext()
{
    return QStandardPaths::findExecutable(
        QStringLiteral("pdftotext"),
        {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/local/bin")});
}

// Each page's lines; empty when the file cannot be read.
inline std::vector<std::vector<LignePdf>> LignesMotsPdf(const QString& chemin, double ecart = 0, double xMin = -1e9,
                                                        double xMax = 1e9)
{
    QProcess p;
    p.start(ProgrammePdftotext(), {QStringLiteral("-bbox"), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"[-0-9.]+\" xMax=\"[-0-9.]+\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    const auto texte = [](QString t) {
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        return t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };
    const long tolerance = std::lround(ecart * 100);
    std::vector<std::vector<LignePdf>> pages;
    for (const QString& page : xml.split(QStringLiteral("<page")).mid(1)) {
        std::map<long, std::map<double, QString>> parBase;   // base line in hundredths, then x
        for (auto it = mot.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            const double x = m.captured(1).toDouble();
            if (x < xMin || x > xMax) continue;
            parBase[std::lround(m.captured(2).toDouble() * 100)][x] = texte(m.captured(3));
        }
        std::vector<LignePdf> lignes;
        std::map<double, QString> courante;
        long premiere = 0;
        const auto finir = [&] {
            if (courante.empty()) return;
            LignePdf l;
            l.y = premiere / 100.0;
            for (const auto& [x, t] : courante) l.mots.push_back({x, t});
            lignes.push_back(l);
            courante.clear();
        };
        for (const auto& [y, mots] : parBase) {
            if (courante.empty() || y - premiere > tolerance) {
                finir();
                premiere = y;
            }
            courante.insert(mots.begin(), mots.end());
        }
        finir();
        pages.push_back(lignes);
    }
    return pages;
}

// Each page's lines as texts, the words one space apart.
inline std::vector<QStringList> LignesPagesPdf(const QString& chemin, double ecart = 0)
{
    std::vector<QStringList> pages;
    for (const auto& lignes : LignesMotsPdf(chemin, ecart)) {
        QStringList textes;
        for (const LignePdf& l : lignes) textes << l.Texte();
        pages.push_back(textes);
    }
    return pages;
}
