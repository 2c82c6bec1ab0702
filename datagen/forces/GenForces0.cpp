// Writes Forces0.dat, the weights file of the seven-criteria strengths, into the folder given:
// for each planet Sun to Pluto a section (its French abbreviation and ":") with its twelve sign
// scores and its twelve house scores, two characters a score; for each house I to XII a section
// with its sector scores from the cusp onward; the section "Sexe:" with the sex letters and the
// sizes of their scores. Lines end with CR LF. The values are the program's built-in tables.

#include "techniques/TablesForces0.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray Champs(const int8_t (&v)[12])
{
    QByteArray l;
    for (int8_t x : v) l += x < 0 ? QByteArray::number(x) : QByteArray::number(x).rightJustified(2, '0');
    return l;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_forces0 <data folder>\n");
        return 2;
    }
    static const char* const kRomains[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    QByteArray texte;
    for (int p = 0; p < 10; ++p) {
        texte += QByteArray(FORCES::kClesPlanetesForces0[size_t(p)]) + ":\r\n";
        texte += Champs(FORCES::kSignesForces0[p]) + "\r\n";
        texte += Champs(FORCES::kMaisonsForces0[p]) + "\r\n";
    }
    for (int h = 0; h < 12; ++h)
        texte += QByteArray(kRomains[h]) + ":\r\n" + FORCES::kSecteursForces0[size_t(h)] + "\r\n";
    texte += QByteArray("Sexe:\r\n") + FORCES::kLettresSexeForces0 + "\r\n" + FORCES::kTaillesSexeForces0 + "\r\n";

    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    QSaveFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Forces0.dat")));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size() || !f.commit()) {
        std::fprintf(stderr, "gen_forces0: cannot write Forces0.dat\n");
        return 1;
    }
    return 0;
}
