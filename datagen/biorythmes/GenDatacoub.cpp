// Makes the biorhythm curve file Datacoub.dat by the rule of the three cycles: the physical
// (23 days), emotional (28 days) and intellectual (33 days) cycles are sine waves that start at 0
// rising on the day of birth (position 1). Line p (1 to 33) holds for each cycle, in that order,
// the phase code of position p and the piece of the text curve drawn for it:
// - code 1 ("*", critical day) on the day the wave crosses the axis (it stands on the axis at the
//   day's start, or changes sign during the day), else 0 ("+") above the axis, 2 ("-") below;
// - the piece: 21 characters, the axis "|" in the middle and the cycle's mark at the column of the
//   wave's value at the day's start (-1 at the left, +1 at the right).
// Positions beyond a cycle's period repeat the wave and are never read. Comma-separated values,
// texts quoted, CR LF line ends (plain ASCII).
//
// Usage: gen_datacoub output-folder

#include <QSaveFile>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPeriodes[3] = {23, 28, 33};
constexpr char kMarques[3] = {'P', 'E', 'I'};
constexpr int kLargeur = 21;
constexpr double kPi = 3.14159265358979323846;

double Onde(int periode, double x) { return std::sin(2 * kPi * x / periode); }

int Code(int periode, int p)
{
    const double a = Onde(periode, p - 1), b = Onde(periode, p);
    if (std::fabs(a) < 1e-9) return 1;
    if (std::fabs(b) > 1e-9 && (a > 0) != (b > 0)) return 1;
    return a > 0 ? 0 : 2;
}

QString Morceau(int cycle, int p)
{
    QString t(kLargeur, u' ');
    t[kLargeur / 2] = u'|';
    const double v = Onde(kPeriodes[cycle], p - 1);
    const int colonne = int(std::lround((v + 1) / 2 * (kLargeur - 1)));
    t[colonne] = QChar(kMarques[cycle]);
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_datacoub output-folder\n");
        return 1;
    }
    QString texte;
    for (int p = 1; p <= 33; ++p) {
        QStringList champs;
        for (int c = 0; c < 3; ++c)
            champs << QString::number(Code(kPeriodes[c], p)) << u'"' + Morceau(c, p) + u'"';
        texte += champs.join(u',') + QStringLiteral("\r\n");
    }
    QSaveFile sortie(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Datacoub.dat"));
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(texte.toLatin1()) < 0 || !sortie.commit()) {
        std::fprintf(stderr, "gen_datacoub: cannot write %s\n", qPrintable(sortie.fileName()));
        return 1;
    }
    return 0;
}
