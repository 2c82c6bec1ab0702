// Makes the angel files of the program from anges.tsv beside this file: one line an angel, its
// number on two digits then its text: its name, the five degrees of the zodiac it rules and the
// twenty minutes of the day it serves, worded in the language of the file. Anges.dat holds the
// French text, AngesUS.dat, AngesIT.dat and AngesSP.dat the English, Italian and Spanish texts.
// Windows-1252 (every character used is in its Latin-1 part), CR LF line ends.
//
// Usage: gen_anges datagen/anges/anges.tsv output-folder

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_anges: %s\n", qPrintable(message));
    std::exit(1);
}

struct Langue {
    const char* fichier;
    const char* signes[12];
    const char* degres;   // "%1" the degrees, "%2" the sign
    const char* heures;   // "%1" and "%2" the start and the end
};

const Langue kLangues[4] = {
    {"Anges.dat",
     {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne",
      "Verseau", "Poissons"},
     "régit %1 %2", "sert de %1 à %2"},
    {"AngesUS.dat",
     {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
      "Aquarius", "Pisces"},
     "rules %1 %2", "serves from %1 to %2"},
    {"AngesIT.dat",
     {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpione", "Sagittario",
      "Capricorno", "Acquario", "Pesci"},
     "governa %1 %2", "serve dalle %1 alle %2"},
    {"AngesSP.dat",
     {"Aries", "Tauro", "Géminis", "Cáncer", "Leo", "Virgo", "Libra", "Escorpio", "Sagitario", "Capricornio",
      "Acuario", "Piscis"},
     "rige %1 %2", "sirve de %1 a %2"},
};

QString Heure(int minutes)
{
    return QStringLiteral("%1h%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) Echec(QStringLiteral("usage: gen_anges anges.tsv output-folder"));
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) Echec(QStringLiteral("cannot read ") + source.fileName());
    QStringList noms;
    for (const QString& ligne : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QString l = ligne.trimmed();
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const QStringList champs = l.split(u'\t');
        if (champs.size() != 2 || champs[0].toInt() != noms.size() + 1 || champs[1].isEmpty())
            Echec(QStringLiteral("bad line: ") + l);
        noms << champs[1];
    }
    if (noms.size() != 72) Echec(QStringLiteral("72 angels expected, %1 read").arg(noms.size()));
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    for (const Langue& langue : kLangues) {
        QString texte;
        for (int n = 0; n < 72; ++n) {
            const int signe = n / 6, debut = (n % 6) * 5;
            const QString degres = QStringLiteral("%1°-%2°").arg(debut).arg(debut + 5);
            texte += QStringLiteral("%1%2, %3, %4\r\n")
                         .arg(n + 1, 2, 10, QChar(u'0'))
                         .arg(noms[n])
                         .arg(QString::fromUtf8(langue.degres).arg(degres, QString::fromUtf8(langue.signes[signe])))
                         .arg(QString::fromUtf8(langue.heures).arg(Heure(n * 20), Heure(n * 20 + 20)));
        }
        QSaveFile sortie(dossier + u'/' + QString::fromLatin1(langue.fichier));
        if (!sortie.open(QIODevice::WriteOnly)) Echec(QStringLiteral("cannot write ") + sortie.fileName());
        sortie.write(texte.toLatin1());
        if (!sortie.commit()) Echec(QStringLiteral("cannot write ") + sortie.fileName());
    }
    return 0;
}
