// Makes the program's Uranian figures files UrFig<LL>.dat (FR, US, IT, SP): the sensitive points
// of the personal points, every sum of two of them less a third, "A+B-C,A,B,-C" a line, each point
// by its three-letter code in the text language (the codes the figures editor and the chart
// tables read). Windows-1252, CR LF line ends, a header of comment lines naming the source.
//
// Source: the method of the Hamburg School of astrology (Alfred Witte, Friedrich Sieggrün), as
// public references describe it: a planetary picture or sensitive point is the sum of two points
// less a third (A + B - C), and the personal points are the Sun, the Moon, the Ascendant, the
// Midheaven and the lunar node (e.g. "Uranian astrology", Wikipedia; Hamburg School of
// Astrology). The list is every such combination of the five personal points, nothing else.
//
// Usage: gen_figures output-folder

#include "core/Cp1252.h"
#include "texts/Abreviations.h"

#include <QSaveFile>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_figures: %s\n", qPrintable(message));
    std::exit(1);
}

// The personal points by their chart numbers: Sun, Moon, Ascendant, Midheaven, true lunar node.
constexpr std::array<int16_t, 5> kPersonnels{0, 1, 20, 19, 12};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) Echec(QStringLiteral("usage: gen_figures output-folder"));
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* code;
        int16_t langue;
    } langues[] = {{"FR", 1}, {"US", 2}, {"IT", 3}, {"SP", 4}};
    for (const auto& l : langues) {
        GestionShowTextes::InitAbreviations(l.langue, true);
        auto code = [](int16_t p) { return TableAbreviations[p]; };
        QStringList lignes{
            QStringLiteral(
                "' The sensitive points of the personal points (Sun, Moon, Ascendant, Midheaven, lunar node):"),
            QStringLiteral("' every A+B-C of three of them, as the Hamburg School of astrology defines its planetary"),
            QStringLiteral("' pictures (A. Witte, F. Sieggruen). Made by datagen/figures/GenFigures.cpp."),
        };
        for (size_t a = 0; a < kPersonnels.size(); ++a)
            for (size_t b = a + 1; b < kPersonnels.size(); ++b)
                for (size_t c = 0; c < kPersonnels.size(); ++c) {
                    if (c == a || c == b) continue;
                    const QString A = code(kPersonnels[a]), B = code(kPersonnels[b]), C = code(kPersonnels[c]);
                    if (A.size() != 3 || B.size() != 3 || C.size() != 3)
                        Echec(QStringLiteral("a point without its code"));
                    lignes << A + u'+' + B + u'-' + C + u',' + A + u',' + B + QStringLiteral(",-") + C;
                }
        QSaveFile f(dossier + QStringLiteral("/UrFig") + QLatin1String(l.code) + QStringLiteral(".dat"));
        if (!f.open(QIODevice::WriteOnly)) Echec(QStringLiteral("cannot write ") + f.fileName());
        f.write(Cp1252::Encoder(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        if (!f.commit()) Echec(QStringLiteral("cannot write ") + f.fileName());
    }
    return 0;
}
